#pragma once
// Path search: a breadth-first flood over the eight neighbours inside the 21 x 21 window around
// the moving unit. Which cells may be entered comes from ReachGrid, filled just before by the
// move-range search for the same unit.
#include <cstdint>

#include "game_state.h"
#include "table.h"

namespace hv {

using ReachColumn = Table<std::uint8_t, -MaxReach, MaxReach>;
void ClearReachGrid();
// ReachGrid at an offset; offsets outside the window are not reachable.
bool IsReachable(int dx, int dy);

struct TPathStep {
  std::uint8_t X = 0;  // 0: empty entry
  std::uint8_t Y = 0;
  std::uint8_t Heading = 0;  // of the step that enters this cell
  bool operator==(const TPathStep&) const = default;
};
// Entry 0 is the start cell, entries 1..L the steps in walking order, entry L the target.
using TPath = Table<TPathStep, 0, MaxReach>;

// Fills path with the way from the start to the target found in Steps passes (the unit's speed;
// more than ten passes are never made). No path found: entry 0 only, heading 0.
void FindPath(int startX, int startY, int targetX, int targetY, int steps, TPath& path);
// The index of the last entry 1..10 that holds a cell, 0 when there is none.
int PathLength(const TPath& path);

int ClampToMapX(int x);
int ClampToMapY(int y);

}  // namespace hv
