#include "map_view.h"

#include <algorithm>

#include "cell_drawing.h"
#include "map_grid.h"
#include "move_range.h"
#include "scenario.h"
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

// A terrain cell looks the same wherever it lies, unless hull marks cross it: then it reads the
// hull-mark grid and is composed each time.
bool ComposedOnce(std::uint16_t code) { return code % 10 == 0; }

// Everything a terrain cell's look depends on besides the pictures: code, view, the sides'
// flags, the air-cover overlay of a 24-wide map and the region's station names.
std::uint64_t LookOf(std::uint16_t code, ViewMode view) {
  return std::uint64_t{code} | (std::uint64_t{view == ViewMode::Strategic} << 16) |
         (std::uint64_t{PlayerSide} << 17) | (std::uint64_t{EnemySide} << 25) |
         (std::uint64_t{MapWidth == 24} << 33) | (std::uint64_t{CurrentScenario.Region} << 34);
}

const Rect kWholeCell{0, 0, CellSize, CellSize};

bool IsUnitId(TMapValue v) { return v > PlayerUnitBase && v <= 60400; }
// A unit shows on its cell while it is visible; a hidden one shows the cell it covers.
bool ShowsUnit(TMapValue v) { return IsUnitId(v) && UnitTable[v].Visible == 1; }
std::uint16_t TerrainOf(TMapValue v) { return IsUnitId(v) ? UnitTable[v].Under : v; }

}  // namespace

TViewOrigin ViewOrigin(ViewMode view) {
  const int cells = view == ViewMode::Tactical ? ViewColumns : kStrategicCells;
  return {ClampAxis(ScrollX, MapWidth, cells), ClampAxis(ScrollY, MapHeight, cells)};
}

void MapView::DrawTerrainCell(std::uint16_t code, int x, int y) { ComposeTerrain(code, x, y); }

void MapView::DrawUnit(TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  ComposeTerrain(u.Under, u.X, u.Y);
  if (u.Visible == 1) DrawUnitLayers(CellCanvas(), id);
}

void MapView::ForgetComposedCells() {
  composed_.clear();
  halfSize_.clear();
}

const Bitmap& MapView::TerrainLook(ViewMode view, std::uint16_t code, int x, int y) {
  const std::uint64_t look = LookOf(code, view);
  if (auto it = composed_.find(look); it != composed_.end()) return it->second;
  hv::DrawTerrainCell(CellCanvas(), view, code, x, y);
  return composed_.emplace(look, Pictures.CellBitmap).first->second;
}

void MapView::ComposeTerrain(std::uint16_t code, int x, int y) {
  if (ComposedOnce(code)) {
    CellCanvas().CopyRect(kWholeCell, TerrainLook(CurrentView, code, x, y).GetCanvas(), kWholeCell);
  } else {
    hv::DrawTerrainCell(CellCanvas(), CurrentView, code, x, y);
  }
}

const Bitmap& MapView::HalfSizeTerrain(std::uint16_t code, int x, int y) {
  const std::uint64_t look = LookOf(code, ViewMode::Strategic);
  if (auto it = halfSize_.find(look); it != halfSize_.end()) return it->second;
  Bitmap half(kHalfCell, kHalfCell);
  half.GetCanvas().StretchDraw({0, 0, kHalfCell, kHalfCell}, TerrainLook(ViewMode::Strategic, code, x, y));
  return halfSize_.emplace(look, std::move(half)).first->second;
}

// Values 59901..60000 are cell codes too, composed like any other.
void MapView::ComposeMapCell(int x, int y) {
  const TMapValue v = MapGrid[x][y];
  if (ShowsUnit(v)) {
    DrawUnit(v);
  } else {
    ComposeTerrain(TerrainOf(v), x, y);
  }
}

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
      const int x = o.X + c, y = o.Y + r;
      const int left = CellSize * (c - 1), top = CellSize * (r - 1);
      const Rect place{left, top, left + CellSize, top + CellSize};
      const TMapValue v = MapGrid[x][y];
      const std::uint16_t code = TerrainOf(v);
      // A terrain look goes to the view straight from where it is kept.
      if (!ShowsUnit(v) && ComposedOnce(code)) {
        target_.CopyRect(place, TerrainLook(ViewMode::Tactical, code, x, y).GetCanvas(), kWholeCell);
      } else {
        ComposeMapCell(x, y);
        target_.CopyRect(place, CellCanvas(), kWholeCell);
      }
    }
  }
  if (RangeCircleShown != 0) DrawRangeCircle(SelectedUnit);
}

// Drawn straight onto the view: the picture reaches the screen in one piece at the next flush.
void MapView::DrawStrategicView() {
  Canvas& b = target_;
  const TViewOrigin o = ViewOrigin(ViewMode::Strategic);
  const int offX = StrategicMargin(MapWidth), offY = StrategicMargin(MapHeight);
  // Navy where no cell lies: the margins of a map narrower or lower than the view.
  const int right = offX + kHalfCell * std::min(kStrategicCells, MapWidth);
  const int bottom = offY + kHalfCell * std::min(kStrategicCells, MapHeight);
  b.brush = {clNavy, BrushStyle::Solid};
  b.FillRect({0, 0, b.Width(), offY});
  b.FillRect({0, bottom, b.Width(), b.Height()});
  b.FillRect({0, offY, offX, bottom});
  b.FillRect({right, offY, b.Width(), bottom});
  for (int c = 1; c <= kStrategicCells && c <= MapWidth; ++c) {
    for (int r = 1; r <= kStrategicCells && r <= MapHeight; ++r) {
      const int x = o.X + c, y = o.Y + r;
      const int left = kHalfCell * (c - 1) + offX, top = kHalfCell * (r - 1) + offY;
      const Rect place{left, top, left + kHalfCell, top + kHalfCell};
      const TMapValue v = MapGrid[x][y];
      const std::uint16_t code = TerrainOf(v);
      if (!ShowsUnit(v) && ComposedOnce(code)) {
        b.CopyRect(place, HalfSizeTerrain(code, x, y).GetCanvas(), {0, 0, kHalfCell, kHalfCell});
      } else {
        ComposeMapCell(x, y);
        b.StretchDraw(place, Pictures.CellBitmap);
      }
    }
  }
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
