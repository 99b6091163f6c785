/*
 * Wraps a std::array and shifts each index by Lo. Both subscript operators go through Offset,
 * which throws RangeError outside the bounds; Fill and iteration use the array directly, in order
 * from Lo to Hi.
 */
#pragma once
// Tables indexed from Lo to Hi, as the game counts things; every index is checked.
#include <array>
#include <cstddef>
#include <string>

#include "errors.h"

namespace hv {

template <typename T, int Lo, int Hi>
class Table {
  static_assert(Lo <= Hi);

 public:
  static constexpr int Low = Lo;
  static constexpr int High = Hi;
  static constexpr std::size_t Size = static_cast<std::size_t>(Hi - Lo + 1);

  // Takes long long so that a wide index is compared whole, not first cut to int.
  static constexpr bool InRange(long long i) { return i >= Lo && i <= Hi; }

  constexpr T& operator[](long long i) { return items_[Offset(i)]; }
  constexpr const T& operator[](long long i) const { return items_[Offset(i)]; }

  constexpr void Fill(const T& value) { items_.fill(value); }

  constexpr auto begin() { return items_.begin(); }
  constexpr auto end() { return items_.end(); }
  constexpr auto begin() const { return items_.begin(); }
  constexpr auto end() const { return items_.end(); }

  bool operator==(const Table&) const = default;

 private:
  static constexpr std::size_t Offset(long long i) {
    if (!InRange(i)) {
      throw RangeError("index " + std::to_string(i) + " outside " + std::to_string(Lo) + ".." +
                       std::to_string(Hi));
    }
    // In a table 1..15, index 1 is slot 0 and 15 is slot 14.
    return static_cast<std::size_t>(i - Lo);
  }

  std::array<T, Size> items_{};
};

}  // namespace hv
