#pragma once
// The map view EKR: the tactical view (14 x 14 cells of 42 pixels) or the strategic view (up to
// 28 x 28 cells of 21 pixels, navy around a map narrower than that), drawn whole from the map or
// cell by cell as the rules change cells. Cells are composed into the cell bitmap first.
#include <cstdint>
#include <unordered_map>

#include "bitmap.h"
#include "canvas.h"
#include "game_state.h"
#include "view_mode.h"

namespace hv {

// The origin the view of that mode shows: ScrollX, ScrollY held inside the map, so that no view
// reads a cell beyond it (an axis of 24 cells always 0 in the strategic view).
struct TViewOrigin {
  int X = 0, Y = 0;
  bool operator==(const TViewOrigin&) const = default;
};
TViewOrigin ViewOrigin(ViewMode view);

class MapView {
 public:
  // target: the map view's canvas, 588 x 588.
  explicit MapView(Canvas& target) : target_(target) {}

  // Compose into the cell bitmap, for the view that shows.
  void DrawTerrainCell(std::uint16_t code, int x, int y);
  void DrawUnit(TUnitId id);
  // The composed cell to the tactical view's pixel (px, py); while the strategic view shows, to
  // the place that view has for that cell, or nowhere when it lies outside it.
  void CopyCellToView(int px, int py);
  // The whole view of the mode that shows.
  void DrawMapView();
  void DrawTacticalView();
  void DrawStrategicView();
  // Not-xor: a second drawing erases it.
  void DrawRangeCircle(TUnitId id);
  void DrawExplosionFrame(int frame);

  // Terrain cells are composed once per look and then copied: a battle start, which loads the
  // pictures of the battle, forgets them.
  void ForgetComposedCells();

 private:
  // Map cell (x, y) into the cell bitmap; a terrain cell (or a hidden unit's) from the store.
  void ComposeMapCell(int x, int y);
  void ComposeTerrain(std::uint16_t code, int x, int y);
  // The look of a terrain code that no hull mark crosses, composed the first time it is asked for.
  const Bitmap& TerrainLook(ViewMode view, std::uint16_t code, int x, int y);
  // The half-size picture of terrain code for the strategic view.
  const Bitmap& HalfSizeTerrain(std::uint16_t code, int x, int y);
  void CopyToStrategicCell(int x, int y);
  Canvas& target_;
  std::unordered_map<std::uint64_t, Bitmap> composed_;
  std::unordered_map<std::uint64_t, Bitmap> halfSize_;
};

}  // namespace hv
