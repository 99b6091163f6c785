#include "move_range.h"

#include <algorithm>
#include <array>

#include "battle_host.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "path_search.h"
#include "rounding.h"
#include "screen_state.h"
#include "unit_classes.h"

namespace hv {

int MoveReach(const TUnitRecord& unit) { return std::min({int{unit.Speed}, int{unit.Energy}, MaxReach}); }

namespace {

struct TFrontierCell {
  std::int32_t X = 0, Y = 0;
};

// One frontier of the flood. Each cell is reached once, so a list never holds more than the window.
class Frontier {
 public:
  void Clear() { size_ = 0; }
  void Add(int x, int y) {
    if (size_ >= cells_.size()) throw RangeError("move-range frontier overflow");
    cells_[size_++] = {x, y};
  }
  std::size_t Size() const { return size_; }
  const TFrontierCell& operator[](std::size_t i) const { return cells_[i]; }

 private:
  std::array<TFrontierCell, 400> cells_{};
  std::size_t size_ = 0;
};


// The hull mark of the frontier cell that a diagonal step out of it would cross.
int CornerDirection(int dx, int dy) {
  if (dx == -1 && dy == -1) return 1;
  if (dx == 1 && dy == -1) return 2;
  if (dx == 1 && dy == 1) return 3;
  if (dx == -1 && dy == 1) return 4;
  return 0;
}

}  // namespace

void FindMoveRange(TUnitId id, std::uint8_t markOnly) {
  const TUnitRecord& unit = UnitTable[id];
  if (unit.Speed == 0) return;
  const bool display = markOnly == 0;
  const bool flies = IsAircraftClass(unit.Class);
  const int ux = unit.X;
  const int uy = unit.Y;

  std::array<Frontier, 2> lists;
  int now = 0;
  ClearReachGrid();
  lists[0].Add(ux, uy);

  const int passes = MoveReach(unit);
  for (int pass = 0; pass < passes; ++pass) {
    const Frontier& current = lists[static_cast<std::size_t>(now)];
    Frontier& next = lists[static_cast<std::size_t>(1 - now)];
    for (std::size_t c = 0; c < current.Size(); ++c) {
      const int x = current[c].X;
      const int y = current[c].Y;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (!OnMap(nx, ny)) continue;

          const TMapValue v = MapGrid[nx][ny];
          bool hiddenEnemy = false;
          if (v >= PlayerUnitBase) {
            // The display passes only hidden computer units, so that it does not reveal them.
            hiddenEnemy = v > EnemyUnitBase && UnitTable[v].Visible == 0;
            if (!display || !hiddenEnemy) continue;
          }

          // The mark-only form knows a reached cell without decoding it: most neighbours are.
          if (!display && ReachGrid[nx - ux][ny - uy] == 1) continue;
          const TCellInfo info = DecodeMapCell(nx, ny);
          if (display && info.Highlight == 1) continue;
          if (info.Land == 1 && !flies) continue;

          if (const int corner = CornerDirection(dx, dy)) {
            HullMarkPair marks = DecodeHullMarkCell(x, y);
            bool refused = false;
            for (int m = 1; m <= 2; ++m) {
              if (marks[m].Direction != corner) continue;
              if (!display || marks[m].Hidden == 0) refused = true;
            }
            if (refused) continue;
          }

          next.Add(nx, ny);
          if (display) {
            const auto code = static_cast<TCellCode>(info.Symbol * 100 + (info.Coverage + 5) * 10 + info.MarkCount);
            if (hiddenEnemy) {
              UnitTable[v].Under = code;
              Host().DrawUnit(v);
            } else {
              MapGrid[nx][ny] = code;
              Host().DrawTerrainCell(code, nx, ny);
            }
            CopyCellToView(nx, ny);
          } else {
            ReachGrid[nx - ux][ny - uy] = 1;
          }
        }
      }
    }
    lists[static_cast<std::size_t>(now)].Clear();
    now = 1 - now;
  }
}

void ShowMoveRange(TUnitId id, std::uint8_t show) {
  if (show != 0) {
    FindMoveRange(id, 0);
  } else {
    HideMoveRange(id);
  }
}

void HideMoveRange(TUnitId id) {
  const TUnitRecord& unit = UnitTable[id];
  const int r = MoveReach(unit);
  for (int dx = -r; dx <= r; ++dx) {
    for (int dy = -r; dy <= r; ++dy) {
      const int x = unit.X + dx;
      const int y = unit.Y + dy;
      if (!OnMap(x, y)) continue;
      const TMapValue v = MapGrid[x][y];
      const TCellInfo info = DecodeMapCell(x, y);
      if (info.Highlight != 1) continue;
      const auto code = static_cast<TCellCode>(info.Symbol * 100 + info.Coverage * 10 + info.MarkCount);
      if (v < PlayerUnitBase) {
        MapGrid[x][y] = code;
        Host().DrawTerrainCell(code, x, y);
        CopyCellToView(x, y);
      } else if (v > EnemyUnitBase || (v > PlayerUnitBase + 90 && v < PlayerUnitBase + 100)) {
        UnitTable[v].Under = code;
        Host().DrawUnit(v);
        CopyCellToView(x, y);
      }
    }
  }
}

bool HasRangeCircle(TUnitId id) {
  if (id <= PlayerUnitBase || id >= PlayerUnitBase + 90) return false;
  return ClassTable[UnitTable[id].Class].RangeFactor != 0.0f;
}

TRangeCircleBox RangeCircleBox(TUnitId id) {
  const TUnitRecord& unit = UnitTable[id];
  const int r = static_cast<int>(Round(CellSize * static_cast<double>(ClassTable[unit.Class].RangeFactor)));
  const int cx = ViewPixelX(unit.X);
  const int cy = ViewPixelY(unit.Y);
  return {cx - r, cy - r, cx + CellSize + r, cy + CellSize + r};
}

void DrawRangeCircle(TUnitId id) {
  if (!HasRangeCircle(id)) return;
  Host().DrawRangeCircle(id);
}

}  // namespace hv
