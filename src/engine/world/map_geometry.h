#pragma once
// Cells of the map and of the tactical view over it: the one place for the view's size, the
// on-map test and the cell type.
#include "game_state.h"
#include "screen_state.h"

namespace hv {

// The tactical view: ViewColumns x ViewRows cells of CellSize pixels from the 0-based origin
// (ScrollX, ScrollY); its top-left cell is (ScrollX + 1, ScrollY + 1).
inline constexpr int ViewColumns = 14;
inline constexpr int ViewRows = 14;
inline constexpr int CellSize = 42;

// A map cell; (0, 0) is no cell.
struct TCell {
  int X = 0, Y = 0;
  bool operator==(const TCell&) const = default;
};

// A cell inside the map extent in force.
inline bool OnMap(int x, int y) { return x >= 1 && x <= MapWidth && y >= 1 && y <= MapHeight; }

// One of the cells the view shows, widened by margin cells on every side.
inline bool IsVisibleCell(int x, int y, int margin = 0) {
  return ScrollX - margin < x && x <= ScrollX + ViewColumns + margin && ScrollY - margin < y &&
         y <= ScrollY + ViewRows + margin;
}

// Unlike IsVisibleCell, this also takes the column left of and the row above the view (bounds
// included): a step onto them is drawn too.
inline bool IsOnScreen(int x, int y) {
  return ScrollX <= x && x <= ScrollX + ViewColumns && ScrollY <= y && y <= ScrollY + ViewRows;
}

// Top-left pixel of map cell (x, y) in the tactical view.
inline int ViewPixelX(int x) { return (x - ScrollX - 1) * CellSize; }
inline int ViewPixelY(int y) { return (y - ScrollY - 1) * CellSize; }

}  // namespace hv
