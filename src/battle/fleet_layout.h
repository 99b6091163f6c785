#pragma once
// What the fleet list shows, apart from the drawing: the eight order-of-battle groups with their
// slots, and the tally of one side's losses by class, row by row.
#include <array>
#include <cstdint>
#include <vector>

#include "geometry.h"
#include "table.h"

namespace hv {

struct TFleetGroup {
  int FirstClass = 0, LastClass = 0;
  const char* Heading = "";
  Point HeadingAt;
  Point Origin;  // the first slot's top-left corner
  int PerRow = 0;
  int Capacity = 0;
  int RowPitch = 0;
  // Cruisers, battleships and motherships: two cells of height per slot.
  bool TwoCell() const { return RowPitch == 84; }
};

constexpr int FleetGroupCount = 8;
// Groups 1..8.
const TFleetGroup& FleetGroup(int g);
// The group of a class, or 0 when the order of battle leaves the class out.
int FleetGroupOfClass(int cls);
// Top-left corner of slot p (0-based) of group g.
Point FleetSlotOrigin(int g, int p);

// The slots of the order of battle as one drawing fills them.
struct TFleetGroupSlot {
  std::int32_t X = 0, Y = 0;
  std::uint8_t Count = 0;
};
using TFleetGroupSlots = Table<TFleetGroupSlot, 1, FleetGroupCount>;
// Origins from the group table, every count 0.
TFleetGroupSlots SetFleetGroupOrigins();

struct TLossTallyEntry {
  const char* Code = "";  // empty: no entry
  std::uint8_t Class = 0;
  std::uint8_t Count = 0;
};
struct TLossRow {
  std::array<TLossTallyEntry, 4> Entries;
  // The classes pictured in the row, in order of loss; a row holds as many as fit in its
  // owner's half of the page.
  std::vector<std::uint8_t> Pictures;
};
constexpr int LossRowCount = 15;
constexpr int LossPicturesPerRow = 14;
using TLossTally = Table<TLossRow, 1, LossRowCount>;

// The row whose pictures show the class, or 0.
int LossRowOfClass(int cls);
// The losses of owner (1 the player, 2 the computer) from the loss log. Every loss is counted
// in its entry, however many pictures its row has room for.
TLossTally BuildLossTally(int owner);

}  // namespace hv
