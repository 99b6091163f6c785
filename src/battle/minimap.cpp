/*
 * Draws the whole map as small squares in layers: terrain and stations first, units over them, and
 * last the not-xor frame of what the map view shows. LayOutMinimap has to run first for a map,
 * because the drawing methods read the shared MiniMapScale it sets. Between full drawings,
 * UpdateMinimapCells repaints single cells and DrawMinimapFrame toggles the frame.
 */
#include "minimap.h"

#include <optional>

#include "game_state.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "map_view.h"
#include "rounding.h"
#include "screen_state.h"
#include "stations.h"

namespace hv {

namespace {

constexpr Color kPanelColour = Rgb(52, 55, 80);
constexpr Color kDark = Rgb(72, 72, 72);
constexpr int kArea = 200;

bool MajorStation(int symbol) { return symbol == 1 || symbol == 2; }
bool OtherStation(int symbol) { return symbol == 3 || symbol == 4; }

// A unit's square on the mini-map; a hidden computer unit has none.
std::optional<Color> UnitColour(TMapValue v) {
  if (v > EnemyUnitBase) {
    if (UnitTable[v].Visible == 0) return std::nullopt;
    return clRed;
  }
  return IsSpecialTarget(v) ? clYellow : clAqua;
}

}  // namespace

TMinimapLayout MinimapLayoutFor(int mapWidth, int mapHeight) {
  const int m = std::max(mapWidth, mapHeight);
  TMinimapLayout l;
  // A longer axis of 50 cells still gets 4 pixels (200), 51 to 66 get 3 (66 makes 198), and from
  // 67 on it is 2 without a further test.
  l.Scale = 4 * m <= kArea ? 4 : 3 * m <= kArea ? 3 : 2;
  // Centres the map in the area: 60 x 40 cells at scale 3 take 180 x 120 pixels, so the offsets
  // are 10 and 40.
  l.OffsetX = (kArea - l.Scale * mapWidth) / 2;
  l.OffsetY = (kArea - l.Scale * mapHeight) / 2;
  l.Left = 594 + l.OffsetX;
  l.Top = 3 + l.OffsetY;
  l.Width = l.Scale * mapWidth;
  l.Height = l.Scale * mapHeight;
  return l;
}

void Minimap::PaintBackground() {
  window_.pen = {kPanelColour, PenMode::Copy};
  window_.brush = {kPanelColour, BrushStyle::Solid};
  window_.Rectangle(591, 3, 797, 203);
}

void Minimap::LayOutMinimap() {
  PaintBackground();
  const TMinimapLayout l = MinimapLayoutFor(MapWidth, MapHeight);
  MiniMapScale = static_cast<std::uint8_t>(l.Scale);
  MiniMapOffsetX = l.OffsetX;
  MiniMapOffsetY = l.OffsetY;
  box_.SetBounds(l.Left, l.Top, l.Width, l.Height);
}

void Minimap::Square(int x, int y, Color pen, Color fill) {
  Canvas& c = box_.GetCanvas();
  const int s = MiniMapScale;
  c.pen = {pen, PenMode::Copy};
  c.brush = {fill, BrushStyle::Solid};
  // Cells count from 1 and pixels from 0: at scale 4, cell (3, 1) runs from (8, 0) to (12, 4).
  c.Rectangle(s * (x - 1), s * (y - 1), s * x, s * y);
}

void Minimap::UpdateMinimapCells(int ox, int oy, int nx, int ny) {
  // A zero in either old coordinate skips the terrain part, and 0, 0 as the new cell skips the
  // occupant, so one call can do either half alone.
  if (ox != 0 && oy != 0) {
    const TCellInfo info = DecodeMapCell(ox, oy);
    Color fill = clBlack;
    // Later tests override earlier ones, so a station's colour wins over grey, grey over dark, and
    // dark over land.
    if (info.Land) fill = clGreen;
    if (info.MiniMapDark) fill = kDark;
    if (info.MiniMapGrey) fill = clGray;
    if (info.StationSymbol == 1 || info.StationSymbol == 3) fill = clAqua;
    if (info.StationSymbol == 2 || info.StationSymbol == 4) fill = clRed;
    Color outline = fill;
    // Only four-pixel squares carry the station's mark as their own outline; smaller ones take it
    // from the neighbouring cells.
    if (MiniMapScale == 4) {
      if (MajorStation(info.StationSymbol)) outline = clYellow;
      if (OtherStation(info.StationSymbol)) outline = clSilver;
    } else {
      // At the smaller scales a station is ringed by eight cells of its mark's colour.
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          // The centre is skipped so that a station keeps its owner's colour, and OnMap stops the
          // decoding from reaching past the map's edge.
          if ((dx == 0 && dy == 0) || !OnMap(ox + dx, oy + dy)) continue;
          const int symbol = DecodeMapCell(ox + dx, oy + dy).StationSymbol;
          if (MajorStation(symbol)) fill = outline = clYellow;
          if (OtherStation(symbol)) fill = outline = clSilver;
        }
      }
    }
    Square(ox, oy, outline, fill);
  }
  if (nx != 0 || ny != 0) {
    // The occupant is coloured by its value alone; Visible is not consulted here as it is in
    // UnitColour.
    const TMapValue v = MapGrid[nx][ny];
    const Color c = v > EnemyUnitBase ? clRed : IsSpecialTarget(v) ? clYellow : clAqua;
    Square(nx, ny, c, c);
  }
}

void Minimap::DrawMinimap() {
  PaintBackground();
  Canvas& c = box_.GetCanvas();
  const int s = MiniMapScale;
  c.pen = {clBlack, PenMode::Copy};
  c.brush = {clBlack, BrushStyle::Solid};
  c.Rectangle(0, 0, MapWidth * s, MapHeight * s);
  // Cells of value 0 are left out because the black rectangle already shows them.
  for (int x = 1; x <= MapWidth; ++x)
    for (int y = 1; y <= MapHeight; ++y)
      if (MapGrid[x][y] != 0) UpdateMinimapCells(x, y, 0, 0);
  // A station's ring may fall on cells of value 0, which the pass above skipped, so the nine cells
  // round each station are drawn again.
  if (s != 4) {
    for (int k = 1; k <= StationCount(); ++k)
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const int x = StationTable[k].X + dx, y = StationTable[k].Y + dy;
          if (OnMap(x, y)) UpdateMinimapCells(x, y, 0, 0);
        }
  }
  // Units come after all terrain and rings, which would otherwise paint over their squares.
  for (int x = 1; x <= MapWidth; ++x)
    for (int y = 1; y <= MapHeight; ++y) {
      const TMapValue v = MapGrid[x][y];
      if (!IsUnitValue(v)) continue;
      if (const std::optional<Color> colour = UnitColour(v)) Square(x, y, *colour, *colour);
    }
  DrawMinimapFrame();
}

void Minimap::DrawMinimapFrame() {
  Canvas& c = box_.GetCanvas();
  const int s = MiniMapScale;
  // The strategic view spans twice as many cells per axis, so 14 columns become 28.
  const double f = CurrentView == ViewMode::Tactical ? 1.0 : 2.0;
  const TViewOrigin o = ViewOrigin(CurrentView);
  const int cells = static_cast<int>(Round(f * ViewColumns));
  int w = cells, x0 = s * o.X;
  // On an axis shorter than the view, the frame covers just the map and starts at its edge.
  if (MapWidth < cells) {
    w = MapWidth;
    x0 = 0;
  }
  int h = cells, y0 = s * o.Y;
  if (MapHeight < cells) {
    h = MapHeight;
    y0 = 0;
  }
  const Pen pen = c.pen;
  const Brush brush = c.brush;
  c.pen = {clRed, PenMode::NotXor};
  // With a clear brush only the outline is inverted and the cells inside stay as drawn.
  c.brush.style = BrushStyle::Clear;
  c.Rectangle(x0, y0, x0 + s * w, y0 + s * h);
  c.pen = pen;
  c.brush = brush;
}

}  // namespace hv
