/*
 * Keeps the text inside the object as N bytes plus a length. Each text constructor goes through
 * Assign, and comparison and conversion read through view(), which covers only the first length_
 * bytes.
 */
#pragma once
// A short string with a fixed capacity: assigning a longer text cuts it, so record images
// keep their exact size.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace hv {

template <std::size_t N>
class ShortString {
  static_assert(N > 0 && N < 256);

 public:
  static constexpr std::size_t Capacity = N;

  ShortString() = default;
  ShortString(std::string_view text) { Assign(text); }  // NOLINT: implicit like a Pascal string
  ShortString(const char* text) { Assign(text); }      // NOLINT
  ShortString(const std::string& text) { Assign(text); }  // NOLINT

  void Assign(std::string_view text) {
    // With N = 15, a text of 20 characters keeps its first 15 and length_ becomes 15.
    length_ = text.size() < N ? text.size() : N;
    // Leaves no old characters behind a shorter text. The fill runs before the copy, so text must
    // not view this object's own characters.
    chars_.fill('\0');
    for (std::size_t i = 0; i < length_; ++i) chars_[i] = text[i];
  }

  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  // Points into this object, so the view must not outlive it or be held across an Assign.
  std::string_view view() const { return std::string_view(chars_.data(), length_); }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }  // NOLINT
  char operator[](std::size_t i) const { return i < length_ ? chars_[i] : '\0'; }

  bool operator==(const ShortString& other) const { return view() == other.view(); }
  bool operator==(std::string_view other) const { return view() == other; }
  bool operator==(const char* other) const { return view() == std::string_view(other); }

 private:
  std::array<char, N> chars_{};
  std::size_t length_ = 0;
};

template <std::size_t N>
std::string operator+(const std::string& a, const ShortString<N>& b) {
  return a + b.str();
}
template <std::size_t N>
std::string operator+(const ShortString<N>& a, const std::string& b) {
  return a.str() + b;
}

}  // namespace hv
