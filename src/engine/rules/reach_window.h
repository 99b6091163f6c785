#pragma once
// The reach window around a moving unit as one flat array, for the inner loops of the path search
// and the move range: a border ring one cell beyond the reach stays closed, so a neighbour is
// always inside the array and a step needs no bounds test.
#include <array>
#include <cstdint>

#include "path_search.h"

namespace hv {

constexpr int WindowPad = MaxReach + 1;
constexpr int WindowSide = 2 * WindowPad + 1;
using WindowGrid = std::array<std::uint8_t, WindowSide * WindowSide>;

// The flat index of offset (dx, dy) from the unit; a step of (sx, sy) adds StepIndex(sx, sy).
constexpr int WindowIndex(int dx, int dy) { return (dx + WindowPad) * WindowSide + dy + WindowPad; }
constexpr int StepIndex(int sx, int sy) { return sx * WindowSide + sy; }

// Calls f(dx, dy) for every offset at king distance r (the unit's own cell for r = 0). A flood
// opens ring r + 1 just before the pass that can first reach it, so it reads no more of the map
// than it floods.
template <typename F>
void ForEachRingCell(int r, F&& f) {
  if (r == 0) {
    f(0, 0);
    return;
  }
  for (int d = -r; d <= r; ++d) {
    f(d, -r);
    f(d, r);
  }
  for (int d = -r + 1; d <= r - 1; ++d) {
    f(-r, d);
    f(r, d);
  }
}

}  // namespace hv
