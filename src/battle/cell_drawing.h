#pragma once
// One map cell composed into a 42 x 42 bitmap from engine state and the pictures: the terrain of
// a cell code (background by coverage, label, station, grid line, silhouette or tile, air-cover
// overlay, hull marks, the move-range dot), or a unit's cell (its terrain, marking icon, sprite,
// WarStar flag, strength pips, selection square). The views copy the composed cell.
#include <cstdint>

#include "canvas.h"
#include "game_state.h"
#include "view_mode.h"

namespace hv {

// (x, y) is the map cell, whose hull marks are drawn.
void DrawTerrainCell(Canvas& cell, ViewMode view, std::uint16_t code, int x, int y);
// The main or the rear cell of a unit; a hidden unit composes as the terrain it covers.
void DrawUnit(Canvas& cell, ViewMode view, TUnitId id);
// What DrawUnit draws over the terrain of a visible unit.
void DrawUnitLayers(Canvas& cell, TUnitId id);
void DrawStrengthPips(Canvas& cell, TUnitId id);
void DrawMarkIcon(Canvas& cell, TUnitId id, int heading);

// The class behind a silhouette symbol: the first class 1..79 whose WreckSymbol + 36 is h.
struct TSilhouetteClass {
  int Family = 0;
  int Class = 0;
};
TSilhouetteClass ClassByObjectCode(int h);

}  // namespace hv
