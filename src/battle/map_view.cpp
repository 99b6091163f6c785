#include "map_view.h"

#include <algorithm>

#include "cell_drawing.h"
#include "map_grid.h"
#include "move_range.h"
#include "screen_state.h"
#include "sprite_sheets.h"

namespace hv {

namespace {

constexpr int kStrategicCells = 2 * ViewColumns;
constexpr int kHalfCell = CellSize / 2;

int ClampAxis(int origin, int mapSize, int cells) {
  if (mapSize == 24 && cells == kStrategicCells) return 0;
  return std::clamp(origin, 0, std::max(mapSize - cells, 0));
}

// The strategic view centres a 24-cell axis with a margin of one tactical cell.
int StrategicMargin(int mapSize) { return mapSize == 24 ? CellSize : 0; }

Canvas& CellCanvas() { return Pictures.CellBitmap.GetCanvas(); }

}  // namespace

TViewOrigin ViewOrigin(ViewMode view) {
  const int cells = view == ViewMode::Tactical ? ViewColumns : kStrategicCells;
  return {ClampAxis(ScrollX, MapWidth, cells), ClampAxis(ScrollY, MapHeight, cells)};
}

void MapView::DrawTerrainCell(std::uint16_t code, int x, int y) { hv::DrawTerrainCell(CellCanvas(), CurrentView, code, x, y); }

void MapView::DrawUnit(TUnitId id) { hv::DrawUnit(CellCanvas(), CurrentView, id); }

void MapView::ComposeMapCell(int x, int y) { DrawMapValue(CellCanvas(), CurrentView, MapGrid[x][y], x, y); }

void MapView::CopyCellToView(int px, int py) {
  if (CurrentView == ViewMode::Tactical) {
    target_.CopyRect({px, py, px + CellSize, py + CellSize}, CellCanvas(), {0, 0, CellSize, CellSize});
    return;
  }
  // The rules place cells by the tactical formula ((x - ScrollX) x 42 - 42); undo it.
  const int x = ScrollX + 1 + (px >= 0 ? px / CellSize : -((-px + CellSize - 1) / CellSize));
  const int y = ScrollY + 1 + (py >= 0 ? py / CellSize : -((-py + CellSize - 1) / CellSize));
  CopyToStrategicCell(x, y);
}

void MapView::CopyToStrategicCell(int x, int y) {
  const TViewOrigin o = ViewOrigin(ViewMode::Strategic);
  const int c = x - o.X, r = y - o.Y;
  if (c < 1 || c > kStrategicCells || r < 1 || r > kStrategicCells || x > MapWidth || y > MapHeight) return;
  const int left = kHalfCell * (c - 1) + StrategicMargin(MapWidth);
  const int top = kHalfCell * (r - 1) + StrategicMargin(MapHeight);
  target_.StretchDraw({left, top, left + kHalfCell, top + kHalfCell}, Pictures.CellBitmap);
}

void MapView::DrawMapView() {
  if (CurrentView == ViewMode::Tactical) {
    DrawTacticalView();
  } else {
    DrawStrategicView();
  }
}

void MapView::DrawTacticalView() {
  const TViewOrigin o = ViewOrigin(ViewMode::Tactical);
  for (int c = 1; c <= ViewColumns && o.X + c <= MapWidth; ++c) {
    for (int r = 1; r <= ViewRows && o.Y + r <= MapHeight; ++r) {
      ComposeMapCell(o.X + c, o.Y + r);
      const int left = CellSize * (c - 1), top = CellSize * (r - 1);
      target_.CopyRect({left, top, left + CellSize, top + CellSize}, CellCanvas(), {0, 0, CellSize, CellSize});
    }
  }
  if (RangeCircleShown != 0) DrawRangeCircle(SelectedUnit);
}

void MapView::DrawStrategicView() {
  Bitmap& back = Pictures.ViewBitmap;
  Canvas& b = back.GetCanvas();
  b.brush = {clNavy, BrushStyle::Solid};
  b.FillRect({0, 0, back.Width(), back.Height()});
  const TViewOrigin o = ViewOrigin(ViewMode::Strategic);
  const int offX = StrategicMargin(MapWidth), offY = StrategicMargin(MapHeight);
  for (int c = 1; c <= kStrategicCells && c <= MapWidth; ++c) {
    for (int r = 1; r <= kStrategicCells && r <= MapHeight; ++r) {
      ComposeMapCell(o.X + c, o.Y + r);
      const int left = kHalfCell * (c - 1) + offX, top = kHalfCell * (r - 1) + offY;
      b.StretchDraw({left, top, left + kHalfCell, top + kHalfCell}, Pictures.CellBitmap);
    }
  }
  target_.Draw(0, 0, back);
}

void MapView::DrawRangeCircle(TUnitId id) {
  if (!HasRangeCircle(id)) return;
  const Pen pen = target_.pen;
  const Brush brush = target_.brush;
  const TRangeCircleBox box = RangeCircleBox(id);
  target_.pen = {clBlack, PenMode::NotXor};
  target_.brush.style = BrushStyle::Clear;
  target_.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
  target_.pen = pen;
  target_.brush = brush;
}

void MapView::DrawExplosionFrame(int frame) { Pictures.ExplosionImages.Draw(CellCanvas(), 0, 0, frame); }

}  // namespace hv
