#pragma once
// The reach window around a moving unit as one flat array, for the inner loops of the path search
// and the move range: a border ring one cell beyond the reach stays closed, so a neighbour is
// always inside the array and a step needs no bounds test.
#include <array>
#include <cstdint>
#include <string>

#include "errors.h"
#include "game_state.h"
#include "map_grid.h"
#include "path_search.h"

namespace hv {

constexpr int WindowPad = MaxReach + 1;
constexpr int WindowSide = 2 * WindowPad + 1;
using WindowGrid = std::array<std::uint8_t, WindowSide * WindowSide>;

// The flat index of offset (dx, dy) from the unit; a step of (sx, sy) adds StepIndex(sx, sy).
constexpr int WindowIndex(int dx, int dy) { return (dx + WindowPad) * WindowSide + dy + WindowPad; }
constexpr int StepIndex(int sx, int sy) { return sx * WindowSide + sy; }

// The floods read the map grids through raw column pointers: the map extent must lie inside them
// (the map reader allows no more).
inline void RequireMapInsideGrid() {
  if (MapWidth > MapGrid.High || MapHeight > MapColumn::High)
    throw RangeError("map extent " + std::to_string(MapWidth) + " x " + std::to_string(MapHeight) + " beyond the grid");
}

// Offsets of a flat index.
constexpr int WindowDx(int cell) { return cell / WindowSide - WindowPad; }
constexpr int WindowDy(int cell) { return cell % WindowSide - WindowPad; }

// The ring of offsets at king distance r (the unit's own cell for r = 0), column by column:
// f(dx, step) for each column dx of the ring, whose cells are dy = -r, -r + step, .., r. A flood
// opens ring r + 1 just before the pass that can first reach it, so it reads no more of the map
// than it floods.
template <typename F>
void ForEachRingColumn(int r, F&& f) {
  for (int dx = -r; dx <= r; ++dx) f(dx, dx == -r || dx == r ? 1 : 2 * r);
}

}  // namespace hv
