#include "move_range.h"

#include <algorithm>
#include <array>

#include "battle_host.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "path_search.h"
#include "reach_window.h"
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
constexpr int CornerDirection(int dx, int dy) {
  if (dx == -1 && dy == -1) return 1;
  if (dx == 1 && dy == -1) return 2;
  if (dx == 1 && dy == 1) return 3;
  if (dx == -1 && dy == 1) return 4;
  return 0;
}

// The eight steps out of a cell, each with the bit of the hull-mark direction of the cell
// stepped from that refuses it.
struct TRangeStep {
  int cell;
  unsigned refusedBy;
};
constexpr std::array<TRangeStep, 8> RangeSteps = [] {
  std::array<TRangeStep, 8> steps{};
  std::size_t i = 0;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      const int corner = CornerDirection(dx, dy);
      steps[i++] = {StepIndex(dx, dy), corner != 0 ? 1u << corner : 0u};
    }
  return steps;
}();

// The mark-only flood on flat local grids: a cell is entered at most once, so the lists of the
// passes are consecutive runs of one array.
void MarkMoveRange(const TUnitRecord& unit) {
  RequireMapInsideGrid();
  const bool flies = IsAircraftClass(unit.Class);
  const int ux = unit.X;
  const int uy = unit.Y;
  // 1 for a cell the move may still enter: on the map, no unit on it, sea unless the unit flies,
  // not entered yet.
  WindowGrid free{};
  const int height = MapHeight;
  const auto openRing = [&](int r) {
    ForEachRingColumn(r, [&](int dx, int step) {
      const int x = ux + dx;
      if (x < 1 || x > MapWidth) return;
      const auto column = MapGrid.begin()[x - 1].begin();  // by y - 1
      for (int dy = -r; dy <= r; dy += step) {
        const int y = uy + dy;
        if (y < 1 || y > height) continue;
        const TMapValue v = column[y - 1];
        free[static_cast<std::size_t>(WindowIndex(dx, dy))] = v < PlayerUnitBase && (flies || !IsLandCode(v)) ? 1 : 0;
      }
    });
  };
  // The entered cells in the order entered; entry 0 is the start.
  std::array<std::int16_t, WindowSide * WindowSide> cells;
  cells[0] = static_cast<std::int16_t>(WindowIndex(0, 0));
  int count = 1;
  openRing(0);

  const int passes = MoveReach(unit);
  // A unit whose own cell holds no unit value steps back onto it in the first pass; what it
  // reaches from there again it has reached already.
  if (passes > 0 && free[static_cast<std::size_t>(WindowIndex(0, 0))] != 0) {
    free[static_cast<std::size_t>(WindowIndex(0, 0))] = 0;
    cells[static_cast<std::size_t>(count++)] = static_cast<std::int16_t>(WindowIndex(0, 0));
  }
  for (int pass = 0, first = 0; pass < passes && first < count; ++pass) {
    openRing(pass + 1);
    const int last = count;
    for (int c = first; c < last; ++c) {
      const int from = cells[static_cast<std::size_t>(c)];
      const int fx = ux + WindowDx(from), fy = uy + WindowDy(from);
      const unsigned marks = OnMap(fx, fy) ? HullMarkDirectionBits(HullMarkGrid.begin()[fx - 1].begin()[fy - 1]) : 0;
      for (const TRangeStep& step : RangeSteps) {
        const auto cell = static_cast<std::size_t>(from + step.cell);
        if (free[cell] == 0 || (marks & step.refusedBy) != 0) continue;
        free[cell] = 0;
        cells[static_cast<std::size_t>(count++)] = static_cast<std::int16_t>(cell);
      }
    }
    first = last;
  }
  ClearReachGrid();
  const auto reach = ReachGrid.begin();
  for (int n = 1; n < count; ++n) {
    const int cell = cells[static_cast<std::size_t>(n)];
    reach[WindowDx(cell) + MaxReach].begin()[WindowDy(cell) + MaxReach] = 1;
  }
}

// The display floods through the map itself: a highlighted cell is a reached one.
void ShowReach(const TUnitRecord& unit) {
  const bool flies = IsAircraftClass(unit.Class);
  std::array<Frontier, 2> lists;
  int now = 0;
  ClearReachGrid();
  lists[0].Add(unit.X, unit.Y);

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
            // Only hidden computer units are passed, so that the display does not reveal them.
            hiddenEnemy = v > EnemyUnitBase && UnitTable[v].Visible == 0;
            if (!hiddenEnemy) continue;
          }

          const TCellInfo info = DecodeMapCell(nx, ny);
          if (info.Highlight == 1) continue;
          if (info.Land == 1 && !flies) continue;

          if (const int corner = CornerDirection(dx, dy)) {
            HullMarkPair marks = DecodeHullMarkCell(x, y);
            bool refused = false;
            for (int m = 1; m <= 2; ++m)
              if (marks[m].Direction == corner && marks[m].Hidden == 0) refused = true;
            if (refused) continue;
          }

          next.Add(nx, ny);
          const auto code = static_cast<TCellCode>(info.Symbol * 100 + (info.Coverage + 5) * 10 + info.MarkCount);
          if (hiddenEnemy) {
            UnitTable[v].Under = code;
            Host().DrawUnit(v);
          } else {
            MapGrid[nx][ny] = code;
            Host().DrawTerrainCell(code, nx, ny);
          }
          CopyCellToView(nx, ny);
        }
      }
    }
    lists[static_cast<std::size_t>(now)].Clear();
    now = 1 - now;
  }
}

}  // namespace

void FindMoveRange(TUnitId id, std::uint8_t markOnly) {
  const TUnitRecord& unit = UnitTable[id];
  if (unit.Speed == 0) return;
  if (markOnly != 0)
    MarkMoveRange(unit);
  else
    ShowReach(unit);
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
