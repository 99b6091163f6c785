#include "map_view.h"

#include <algorithm>
#include <optional>

#include "cell_drawing.h"
#include "map_geometry.h"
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

// Everything a terrain code's look depends on besides the pictures: code, view, the sides' flags,
// the air-cover overlay of a 24-wide map and the region's station names.
std::uint64_t TerrainLookOf(std::uint16_t code, ViewMode view) {
  return std::uint64_t{code} | (std::uint64_t{view == ViewMode::Strategic} << 16) |
         (std::uint64_t{PlayerSide} << 17) | (std::uint64_t{EnemySide} << 25) |
         (std::uint64_t{MapWidth == 24} << 33) | (std::uint64_t{CurrentScenario.Region} << 34);
}

// What a unit draws over its terrain depends on: its band (own or computer, main or rear cell,
// special target), class, heading, picture row, shield, selection square and whether it acted.
std::uint64_t UnitLookOf(TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  const std::uint64_t band = id > EnemyUnitBase + RearCellOffset        ? 1
                             : id > EnemyUnitBase                       ? 2
                             : id > PlayerUnitBase + RearCellOffset     ? 3
                             : IsSpecialTarget(id)                      ? 4
                                                                        : 5;
  const bool square = u.Selected == 1 || u.Selected == 2;
  return band | (std::uint64_t{u.Class} << 3) | (std::uint64_t{u.Heading} << 11) | (std::uint64_t{u.Picture} << 14) |
         (std::uint64_t{u.Shield} << 30) | (std::uint64_t{square} << 38) | (std::uint64_t{u.Acted != 0} << 39);
}

const Rect kWholeCell{0, 0, CellSize, CellSize};

bool IsUnitId(TMapValue v) { return v > PlayerUnitBase && v <= 60400; }
// A unit shows on its cell while it is visible; a hidden one shows the cell it covers.
bool ShowsUnit(TMapValue v) { return IsUnitId(v) && UnitTable[v].Visible == 1; }
std::uint16_t TerrainOf(TMapValue v) { return IsUnitId(v) ? UnitTable[v].Under : v; }

// A cell crossed by hull marks reads the hull-mark grid: it is composed each time.
std::optional<MapView::TCellLook> LookOfValue(TMapValue v, ViewMode view) {
  const std::uint16_t code = TerrainOf(v);
  if (code % 10 != 0) return std::nullopt;
  return MapView::TCellLook{TerrainLookOf(code, view), ShowsUnit(v) ? UnitLookOf(v) : 0};
}

}  // namespace

TViewOrigin ViewOrigin(ViewMode view) {
  const int cells = view == ViewMode::Tactical ? ViewColumns : kStrategicCells;
  return {ClampAxis(ScrollX, MapWidth, cells), ClampAxis(ScrollY, MapHeight, cells)};
}

void MapView::DrawTerrainCell(std::uint16_t code, int x, int y) { ComposeValue(code, x, y); }

void MapView::DrawUnit(TUnitId id) { ComposeValue(id, UnitTable[id].X, UnitTable[id].Y); }

void MapView::ForgetComposedCells() {
  composed_.clear();
  halfSize_.clear();
}

const Bitmap& MapView::KeptLook(ViewMode view, const TCellLook& look, TMapValue v, int x, int y) {
  if (auto it = composed_.find(look); it != composed_.end()) return it->second;
  hv::DrawTerrainCell(CellCanvas(), view, TerrainOf(v), x, y);
  if (ShowsUnit(v)) DrawUnitLayers(CellCanvas(), v);
  return composed_.emplace(look, Pictures.CellBitmap).first->second;
}

const Bitmap& MapView::HalfSizeLook(const TCellLook& look, TMapValue v, int x, int y) {
  if (auto it = halfSize_.find(look); it != halfSize_.end()) return it->second;
  Bitmap half(kHalfCell, kHalfCell);
  half.GetCanvas().StretchDraw({0, 0, kHalfCell, kHalfCell}, KeptLook(ViewMode::Strategic, look, v, x, y));
  return halfSize_.emplace(look, std::move(half)).first->second;
}

// Values 59901..60000 are cell codes too, composed like any other.
void MapView::ComposeValue(TMapValue v, int x, int y) {
  if (const std::optional<TCellLook> look = LookOfValue(v, CurrentView)) {
    CellCanvas().CopyRect(kWholeCell, KeptLook(CurrentView, *look, v, x, y).GetCanvas(), kWholeCell);
    return;
  }
  hv::DrawTerrainCell(CellCanvas(), CurrentView, TerrainOf(v), x, y);
  if (ShowsUnit(v)) DrawUnitLayers(CellCanvas(), v);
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

void MapView::DrawTacticalCell(Canvas& onto, int x, int y, int left, int top) {
  const Rect place{left, top, left + CellSize, top + CellSize};
  const TMapValue v = MapGrid[x][y];
  // A kept look goes to the view straight from where it is kept.
  if (const std::optional<TCellLook> look = LookOfValue(v, ViewMode::Tactical)) {
    onto.CopyRect(place, KeptLook(ViewMode::Tactical, *look, v, x, y).GetCanvas(), kWholeCell);
  } else {
    ComposeValue(v, x, y);
    onto.CopyRect(place, CellCanvas(), kWholeCell);
  }
}

void MapView::DrawTacticalView() {
  const TViewOrigin o = ViewOrigin(ViewMode::Tactical);
  for (int c = 1; c <= ViewColumns && o.X + c <= MapWidth; ++c) {
    for (int r = 1; r <= ViewRows && o.Y + r <= MapHeight; ++r) {
      DrawTacticalCell(target_, o.X + c, o.Y + r, CellSize * (c - 1), CellSize * (r - 1));
    }
  }
  if (RangeCircleShown != 0) DrawRangeCircle(SelectedUnit);
}

void MapView::ScrollViewStep(int x0, int y0, int dx, int dy) {
  const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
  const int w = target_.Width(), h = target_.Height();
  Canvas& back = Pictures.ViewBitmap.GetCanvas();
  // What stays visible, one cell further over.
  const Rect kept{std::max(0, sx) * CellSize, std::max(0, sy) * CellSize, w - std::max(0, -sx) * CellSize,
                  h - std::max(0, -sy) * CellSize};
  back.CopyRect({kept.left - sx * CellSize, kept.top - sy * CellSize, kept.right - sx * CellSize,
                 kept.bottom - sy * CellSize},
                target_, kept);
  // The carried circle is erased where it landed and drawn again over the new cells.
  const bool circle = RangeCircleShown != 0 && SelectedUnit != 0;
  if (circle) DrawRangeCircleOn(back, SelectedUnit, -sx * CellSize, -sy * CellSize);
  for (int k = 0; k < ViewColumns; ++k) {
    const int x = sx != 0 ? x0 + dx + 1 : x0 + k + 1;
    const int y = sx != 0 ? y0 + k + 1 : y0 + dy + 1;
    if (!OnMap(x, y)) continue;
    const int column = sx != 0 ? (sx < 0 ? 0 : ViewColumns - 1) : k;
    const int row = sx != 0 ? k : (sy < 0 ? 0 : ViewRows - 1);
    DrawTacticalCell(back, x, y, column * CellSize, row * CellSize);
  }
  if (circle) DrawRangeCircleOn(back, SelectedUnit, -sx * CellSize, -sy * CellSize);
  target_.CopyRect({0, 0, w, h}, back, {0, 0, w, h});
  back.pen = {clBlack, PenMode::Copy};
  back.brush = {clWhite, BrushStyle::Solid};
  back.Rectangle(0, 0, back.Width(), back.Height());
}

// Drawn straight onto the view: the picture reaches the screen in one piece at the next flush.
void MapView::DrawStrategicView() {
  Canvas& b = target_;
  const TViewOrigin o = ViewOrigin(ViewMode::Strategic);
  // Centring on a unit allows the tactical range; the return to the tactical view adds 7 to this.
  ScrollX = o.X;
  ScrollY = o.Y;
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
      if (const std::optional<TCellLook> look = LookOfValue(v, ViewMode::Strategic)) {
        b.CopyRect(place, HalfSizeLook(*look, v, x, y).GetCanvas(), {0, 0, kHalfCell, kHalfCell});
      } else {
        ComposeValue(v, x, y);
        b.StretchDraw(place, Pictures.CellBitmap);
      }
    }
  }
}

void MapView::DrawRangeCircle(TUnitId id) { DrawRangeCircleOn(target_, id, 0, 0); }

void MapView::DrawRangeCircleOn(Canvas& onto, TUnitId id, int dx, int dy) {
  if (!HasRangeCircle(id)) return;
  const Pen pen = onto.pen;
  const Brush brush = onto.brush;
  const TRangeCircleBox box = RangeCircleBox(id);
  onto.pen = {clBlack, PenMode::NotXor};
  onto.brush.style = BrushStyle::Clear;
  onto.Ellipse(box.Left + dx, box.Top + dy, box.Right + dx, box.Bottom + dy);
  onto.pen = pen;
  onto.brush = brush;
}

void MapView::DrawExplosionFrame(int frame) { Pictures.ExplosionImages.Draw(CellCanvas(), 0, 0, frame); }

void MapView::DrawGroupMoveSquare(int tx, int ty) {
  const Pen pen = target_.pen;
  const Brush brush = target_.brush;
  target_.pen = {clRed, PenMode::NotXor};
  target_.brush.style = BrushStyle::Clear;
  target_.Rectangle(ViewPixelX(tx - 3), ViewPixelY(ty - 3), ViewPixelX(tx + 3) + CellSize, ViewPixelY(ty + 3) + CellSize);
  target_.pen = pen;
  target_.brush = brush;
}

void MapView::DrawGroupMoveLine(TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  const Pen pen = target_.pen;
  target_.pen = {clRed, PenMode::NotXor};
  target_.MoveTo(ViewPixelX(u.X) + CellSize / 2, ViewPixelY(u.Y) + CellSize / 2);
  target_.LineTo(ViewPixelX(u.DestX) + CellSize, ViewPixelY(u.DestY) + CellSize);
  target_.pen = pen;
}

}  // namespace hv
