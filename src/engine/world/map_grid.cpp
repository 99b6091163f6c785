#include "map_grid.h"

#include <string>

#include "battle_host.h"
#include "errors.h"
#include "map_geometry.h"
#include "screen_state.h"

namespace hv {

namespace {
// Where the cell's own code is kept: the map value, or the Under of the unit standing there; an
// aircraft back over a ship holds the ship's id, so the code is the ship's Under. A stack is
// never deeper than that; a loop is left to DecodeCellCode's error.
std::uint16_t& CodeHolder(int x, int y) {
  std::uint16_t* holder = &MapGrid[x][y];
  for (int depth = 0; *holder >= PlayerUnitBase && depth < 3; ++depth) {
    if (*holder == PlayerUnitBase || *holder > 60400) {
      throw RangeError("map value " + std::to_string(*holder) + " is not a unit");
    }
    holder = &UnitTable[*holder].Under;
  }
  return *holder;
}
}  // namespace

TCellCode CellCodeAt(int x, int y) { return CodeHolder(x, y); }

TCellInfo DecodeCellCode(TMapValue c) {
  if (c >= PlayerUnitBase) throw RangeError("map value " + std::to_string(c) + " is not a cell code");
  TCellInfo info;
  if (c == 0) return info;
  int h = c / 100;
  int r = c % 100;
  int t = r / 10;
  info.Symbol = h;
  info.Highlight = static_cast<std::uint8_t>(t / 5);
  info.Coverage = static_cast<std::uint8_t>(t % 5);
  info.MarkCount = static_cast<std::uint8_t>(r % 10);

  int tile = 0;
  if (h >= 37 && h <= 255) {
    info.ObjectCode = static_cast<std::uint8_t>(h);
    if (h <= 40) info.StationSymbol = static_cast<std::uint8_t>(h - 36);
  } else if (h >= 296 && h <= 366) {
    tile = h - 111;
  } else if (h >= 370 && h <= 374) {
    tile = h - 370;
  } else if (h >= 375 && h <= 509) {
    tile = h - 325;
  } else if (h >= 555 && h <= 599) {
    tile = h - 550;
  }
  info.Land = IsLandCode(c) ? 1 : 0;
  if (tile == 9 || (tile >= 30 && tile <= 55)) info.MiniMapDark = 1;
  if (info.Land == 1 && ((tile >= 0 && tile <= 8) || (tile >= 10 && tile <= 29) || (tile >= 56 && tile <= 59))) {
    info.MiniMapGrey = 1;
  }
  info.Tile = static_cast<std::uint8_t>(tile);
  return info;
}

TCellInfo DecodeMapCell(int x, int y) { return DecodeCellCode(CodeHolder(x, y)); }

void ClearMap() {
  ScrollX = 0;
  ScrollY = 0;
  for (int x = 1; x <= MapWidth; ++x) {
    for (int y = 1; y <= MapHeight; ++y) {
      MapGrid[x][y] = 0;
      HullMarkGrid[x][y] = 0;
      bool vx = x % 8 == 0;
      bool vy = y % 8 == 0;
      if (vx && vy) {
        MapGrid[x][y] = 4300;
      } else if (vx) {
        MapGrid[x][y] = 4100;
      } else if (vy) {
        MapGrid[x][y] = 4200;
      }
    }
  }
}

HullMarkPair DecodeHullMarkCell(int x, int y) {
  HullMarkPair info;
  std::uint16_t v = HullMarkGrid[x][y];
  info[1].Mark = static_cast<std::uint8_t>(v / 100);
  info[2].Mark = static_cast<std::uint8_t>(v % 100);
  if (info[1].Mark == 0 && info[2].Mark == 0) return info;
  for (int i = 1; i <= 2; ++i) {
    THullMarkInfo& e = info[i];
    e.HullCode = e.Mark / 10;
    e.Direction = HullMarkDirection(e.Mark);
    e.Hidden = e.Mark % 10 >= 5 ? 0 : 1;
    if (e.HullCode >= 5) {
      e.Computer = 1;
      e.HullCode = static_cast<std::uint8_t>(e.HullCode - 5);
    }
  }
  return info;
}

void CopyCellToView(int x, int y) { Host().CopyCellToView(ViewPixelX(x), ViewPixelY(y)); }

void RedrawMapCell(int x, int y) {
  TMapValue v = MapGrid[x][y];
  if (v >= PlayerUnitBase) {
    Host().DrawUnit(v);
  } else {
    Host().DrawTerrainCell(v, x, y);
  }
  CopyCellToView(x, y);
}

void RedrawUnit(TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  if (u.X == 0) return;
  Host().DrawUnit(id);
  CopyCellToView(u.X, u.Y);
}

namespace {
struct CrossedCell {
  int dx, dy, direction;
};

// The two cells beside a diagonal ship that its hull crosses, by heading.
bool CrossedCells(int heading, CrossedCell out[2]) {
  switch (heading) {
    case 1: out[0] = {-1, 0, 2}; out[1] = {0, -1, 4}; return true;
    case 3: out[0] = {0, -1, 3}; out[1] = {1, 0, 1}; return true;
    case 5: out[0] = {0, 1, 2}; out[1] = {1, 0, 4}; return true;
    case 7: out[0] = {-1, 0, 3}; out[1] = {0, 1, 1}; return true;
    default: return false;
  }
}

}  // namespace

void UpdateHullMarks(TUnitId id, bool remove) {
  const TUnitRecord& unit = UnitTable[id];
  CrossedCell cells[2];
  if (!CrossedCells(unit.Heading, cells)) return;
  for (const CrossedCell& cell : cells) {
    int cx = unit.X + cell.dx;
    int cy = unit.Y + cell.dy;
    int d = cell.direction;
    int c = CellCodeAt(cx, cy);
    HullMarkPair marks = DecodeHullMarkCell(cx, cy);
    int first = marks[1].Mark;
    int second = marks[2].Mark;

    if (remove) {
      // A cell that counts no mark is out of step with the hull-mark grid: lowering its count
      // would wrap the code into the unit ids.
      if (c % 10 == 0) continue;
      bool taken = false;
      if (first != 0 && second == 0) {
        first = 0;
        taken = true;
      } else if (first == 0 && second != 0) {
        second = 0;
        taken = true;
      } else if (first != 0 && second != 0) {
        if (marks[1].Direction == d) { first = 0; taken = true; }
        if (marks[2].Direction == d) { second = 0; taken = true; }
      }
      // Only a mark really taken away lowers the count; otherwise the coverage digit would suffer.
      if (taken) c -= 1;
    } else {
      int slot = first == 0 ? 1 : 2;
      bool replaces = false;
      if (first != 0 && marks[1].Direction == d) { slot = 1; replaces = true; }
      if (second != 0 && marks[2].Direction == d) { slot = 2; replaces = true; }
      int hull = unit.MarkCode + (IsPlayerUnit(id) ? 0 : 5);
      int mark = 10 * hull + d + (unit.Visible == 1 ? 4 : 0);
      (slot == 1 ? first : second) = mark;
      if (!replaces) c += 1;
    }
    HullMarkGrid[cx][cy] = static_cast<std::uint16_t>(first * 100 + second);
    CodeHolder(cx, cy) = static_cast<TCellCode>(c);
    RedrawMapCell(cx, cy);
  }
}

}  // namespace hv
