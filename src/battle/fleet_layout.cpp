#include "fleet_layout.h"

#include <array>

namespace hv {

namespace {

// Motherships, battleships and cruisers above, destroyers, frigates and stealth ships in the
// middle, aircraft and WarStars in one row each at the foot. The WarStars' row holds no more
// than its frames: a ninth would fall off the screen.
const std::array<TFleetGroup, FleetGroupCount> Groups{{
    {70, 79, "MOTHERSHIPS", {114, 40}, {41, 70}, 5, 15, 84},
    {60, 69, "BATTLESHIPS", {358, 40}, {294, 70}, 5, 15, 84},
    {50, 59, "CRUISERS", {627, 40}, {547, 70}, 5, 15, 84},
    {40, 49, "DESTROYERS", {109, 346}, {41, 376}, 5, 15, 42},
    {25, 34, "FREGATES/GUNBOATS", {318, 346}, {294, 376}, 5, 15, 42},
    {10, 19, "STEALTH SHIPS", {607, 346}, {547, 376}, 5, 15, 42},
    {80, 89, "FIGHTERS/BOMBERS/INTERCEPTORS", {141, 517}, {41, 547}, 8, 8, 42},
    {35, 39, "WARSTARS", {532, 517}, {420, 547}, 8, 8, 42},
}};

}  // namespace

const TFleetGroup& FleetGroup(int g) { return Groups.at(static_cast<std::size_t>(g - 1)); }

int FleetGroupOfClass(int cls) {
  for (int g = 1; g <= FleetGroupCount; ++g)
    if (cls >= FleetGroup(g).FirstClass && cls <= FleetGroup(g).LastClass) return g;
  return 0;
}

Point FleetSlotOrigin(int g, int p) {
  const TFleetGroup& group = FleetGroup(g);
  return {group.Origin.x + (p % group.PerRow) * 42, group.Origin.y + (p / group.PerRow) * group.RowPitch};
}

TFleetGroupSlots SetFleetGroupOrigins() {
  TFleetGroupSlots slots;
  for (int g = 1; g <= FleetGroupCount; ++g) slots[g] = {FleetGroup(g).Origin.x, FleetGroup(g).Origin.y, 0};
  return slots;
}

}  // namespace hv
