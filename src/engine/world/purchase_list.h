#pragma once
// The classes that can be bought, in the purchase screen's row order, and the queue of one visit
// to that screen, which CommitPurchases turns into units.
#include <cstdint>
#include <utility>

#include "table.h"

namespace hv {

constexpr int PurchaseRowCount = 57;

struct TPurchaseRow {
  std::uint8_t Class = 0;
  std::uint8_t RowColour = 0;  // 1 navy, 2 grey
  bool operator==(const TPurchaseRow&) const = default;
};

extern const Table<TPurchaseRow, 1, PurchaseRowCount> PurchaseList;

constexpr int PurchaseQueueSlots = 28;
constexpr std::uint16_t EmptyQueueSlot = 20000;

// Pictures of the queued units, by slot and row: the n-th unit of a one-cell class in slot n, of a
// two-cell class in slots 2n - 1 (rear half) and 2n (front half). Slot 0 is not used.
using TQueuePictures = Table<Table<std::uint16_t, 0, PurchaseRowCount>, 0, PurchaseQueueSlots>;
constexpr TQueuePictures EmptyQueuePictures() {
  TQueuePictures pictures;
  for (auto& slot : pictures) slot.Fill(EmptyQueueSlot);
  return pictures;
}

// Row 1..57: (Class, RowColour) of that row. Row 0 and a class: (the first row holding the class, 0),
// or (0, 0) when the class is not on the list. Rows above 57 are a RangeError.
std::pair<std::uint8_t, std::uint8_t> LookupPurchaseList(int row, std::uint8_t cls);

}  // namespace hv
