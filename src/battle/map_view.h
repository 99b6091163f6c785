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
  // Also holds ScrollX, ScrollY where the strategic view can show them.
  void DrawStrategicView();
  // One smooth step of the tactical view from origin (x0, y0): the picture that stays visible is
  // shifted one cell, the range circle goes with it, and only the cells that come into view,
  // column or row (dx, dy) of the old origin (-1 or 14), are drawn.
  void ScrollViewStep(int x0, int y0, int dx, int dy);
  // Not-xor: a second drawing erases it.
  void DrawRangeCircle(TUnitId id);
  void DrawExplosionFrame(int frame);
  // The group move's marks in red not-xor: the 7 x 7-cell square round the target, and the line
  // from a member's cell centre to the lower-right corner of its destination's cell.
  void DrawGroupMoveSquare(int tx, int ty);
  void DrawGroupMoveLine(TUnitId id);

  // A cell is composed once per look and then copied: a battle start, which loads the pictures
  // of the battle, forgets them.
  void ForgetComposedCells();

  // What a cell's picture depends on besides the pictures themselves.
  struct TCellLook {
    std::uint64_t Terrain = 0, Unit = 0;
    bool operator==(const TCellLook&) const = default;
  };

 private:
  struct LookHash {
    std::size_t operator()(const TCellLook& l) const { return l.Terrain * 0x9E3779B97F4A7C15ull ^ l.Unit; }
  };
  // Map value v of cell (x, y) into the cell bitmap, from the kept look when it has one.
  void ComposeValue(TMapValue v, int x, int y);
  // The look of map value v of cell (x, y), composed the first time it is asked for.
  const Bitmap& KeptLook(ViewMode view, const TCellLook& look, TMapValue v, int x, int y);
  const Bitmap& HalfSizeLook(const TCellLook& look, TMapValue v, int x, int y);
  void CopyToStrategicCell(int x, int y);
  // Map cell (x, y) at full size onto canvas at (left, top).
  void DrawTacticalCell(Canvas& onto, int x, int y, int left, int top);
  // The range circle of id on canvas, moved by (dx, dy) pixels; not-xor.
  static void DrawRangeCircleOn(Canvas& onto, TUnitId id, int dx, int dy);
  Canvas& target_;
  std::unordered_map<TCellLook, Bitmap, LookHash> composed_;
  std::unordered_map<TCellLook, Bitmap, LookHash> halfSize_;
};

}  // namespace hv
