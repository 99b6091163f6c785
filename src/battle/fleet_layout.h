#pragma once
// The fleet list's order of battle apart from the drawing: the eight groups with their slots.
// (Its losses page is the loss summary the end-of-mission window shows too.)
#include <cstdint>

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

}  // namespace hv
