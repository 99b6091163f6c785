#pragma once
// The cells a unit can reach this turn: shown on the map as the highlight digit of the cell codes
// (+50), or, in the mark-only form, written into ReachGrid for the move itself. The display lets
// hidden enemies through so as not to reveal them; the real move stops at them.
#include <cstdint>

#include "game_state.h"

namespace hv {

// Passes of the search for a unit: min(Speed, Energy), and never beyond the reach window.
int MoveReach(const TUnitRecord& unit);

// markOnly = 0 highlights the reachable cells; 1 only fills ReachGrid.
void FindMoveRange(TUnitId id, std::uint8_t markOnly);
// show != 0: FindMoveRange(id, 0); show = 0: HideMoveRange(id).
void ShowMoveRange(TUnitId id, std::uint8_t show);
// Takes the highlight away in the square the unit's reach covers from its present cell. Call it
// before the unit moves and before its Speed or Energy changes.
void HideMoveRange(TUnitId id);

// The box of the range circle on the map view, in pixels (right and bottom excluded).
struct TRangeCircleBox {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TRangeCircleBox&) const = default;
};
// Only a player main unit whose class has a range factor gets a circle.
bool HasRangeCircle(TUnitId id);
TRangeCircleBox RangeCircleBox(TUnitId id);
// Draws the circle in not-xor (through the host, which uses RangeCircleBox); a second call erases it.
void DrawRangeCircle(TUnitId id);

}  // namespace hv
