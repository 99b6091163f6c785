// Path search and the move range at speed 10, on an open map and on a crowded one, beside the
// straightforward searches the engine's flat ones are tested against.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "game_state.h"
#include "map_grid.h"
#include "map_geometry.h"
#include "move_range.h"
#include "path_search.h"
#include "straightforward_search.h"
#include "unit_classes.h"

namespace hv {
namespace {

constexpr TUnitId Mover = 60001;

// A 96 x 96 map with the mover at (48, 48), speed and energy 10. Crowded: every third cell of the
// window holds a computer unit or land, with hull marks here and there, so the floods wind round.
void SetUpMap(bool crowded) {
  BuildClassTable();
  GameKind = KindMission;
  ResetGame();
  MapWidth = 96;
  MapHeight = 96;
  for (int x = 1; x <= MapWidth; ++x)
    for (int y = 1; y <= MapHeight; ++y) MapGrid[x][y] = 0;
  TUnitRecord& u = UnitTable[Mover];
  u.Class = 40;
  u.X = 48;
  u.Y = 48;
  u.Speed = 10;
  u.Energy = 10;
  u.Alive = 1;
  u.Visible = 1;
  MapGrid[48][48] = Mover;
  if (!crowded) return;
  int enemy = 1;
  for (int dx = -10; dx <= 10; ++dx) {
    for (int dy = -10; dy <= 10; ++dy) {
      const int x = 48 + dx, y = 48 + dy;
      const int k = (dx * 7 + dy * 13 + 200) % 9;
      if ((dx == 0 && dy == 0) || (dx == 10 && dy == 10)) continue;
      if (k == 0 && enemy <= 100) {
        TUnitId id = static_cast<TUnitId>(EnemyUnitBase + enemy++);
        UnitTable[id].Class = 40;
        UnitTable[id].X = static_cast<std::uint8_t>(x);
        UnitTable[id].Y = static_cast<std::uint8_t>(y);
        UnitTable[id].Visible = static_cast<std::uint8_t>(enemy % 2);
        MapGrid[x][y] = id;
      } else if (k == 4) {
        MapGrid[x][y] = 37000;  // land
      } else if (k == 7) {
        HullMarkGrid[x][y] = 3;
      }
    }
  }
}

using PathFinder = void (*)(int, int, int, int, int, TPath&);
using RangeMarker = void (*)(TUnitId);

void MarkRange(TUnitId id) { FindMoveRange(id, 1); }

// The reachable cell farthest out (the last in scan order among the farthest), or the first one
// exactly `distance` out.
TCell PathTarget(int distance) {
  TCell target{48, 48};
  int far = 0;
  for (int dx = -10; dx <= 10; ++dx)
    for (int dy = -10; dy <= 10; ++dy) {
      if (ReachGrid[dx][dy] != 1) continue;
      const int d = std::max(std::abs(dx), std::abs(dy));
      if (distance > 0 ? d == distance && far == 0 : d >= far) {
        far = d;
        target = {48 + dx, 48 + dy};
      }
    }
  return target;
}

// Arguments: crowded map, target distance (0: the farthest reachable cell, -1: a cell the move
// range did not reach).
void FindPathOn(benchmark::State& state, PathFinder find) {
  SetUpMap(state.range(0) != 0);
  FindMoveRange(Mover, 1);
  const int distance = static_cast<int>(state.range(1));
  TCell target = PathTarget(std::max(distance, 0));
  if (distance < 0) {
    target = {50, 48};
    ReachGrid[2][0] = 0;
  }
  TPath path;
  for (auto _ : state) {
    find(48, 48, target.X, target.Y, 10, path);
    benchmark::DoNotOptimize(path);
  }
  state.counters["steps"] = PathLength(path);
}
BENCHMARK_CAPTURE(FindPathOn, FindPath, FindPath)
    ->ArgsProduct({{0, 1}, {0, 3, -1}})
    ->ArgNames({"crowded", "distance"});
BENCHMARK_CAPTURE(FindPathOn, Straightforward, test::StraightforwardFindPath)
    ->ArgsProduct({{0, 1}, {0, 3, -1}})
    ->ArgNames({"crowded", "distance"});

void MoveRangeMarkOnly(benchmark::State& state, RangeMarker mark) {
  SetUpMap(state.range(0) != 0);
  for (auto _ : state) {
    mark(Mover);
    benchmark::DoNotOptimize(ReachGrid);
  }
}
BENCHMARK_CAPTURE(MoveRangeMarkOnly, FindMoveRange, MarkRange)->Arg(0)->Arg(1)->ArgNames({"crowded"});
BENCHMARK_CAPTURE(MoveRangeMarkOnly, Straightforward, test::StraightforwardMarkMoveRange)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"crowded"});

void BM_MoveRangeShowAndHide(benchmark::State& state) {
  SetUpMap(state.range(0) != 0);
  for (auto _ : state) {
    ShowMoveRange(Mover, 1);
    ShowMoveRange(Mover, 0);
    benchmark::DoNotOptimize(MapGrid);
  }
}
BENCHMARK(BM_MoveRangeShowAndHide)->Arg(0)->Arg(1)->ArgNames({"crowded"});

}  // namespace
}  // namespace hv
