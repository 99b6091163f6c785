// Path search and the move range at speed 10, on an open map and on a crowded one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "game_state.h"
#include "map_grid.h"
#include "move_range.h"
#include "path_search.h"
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

void BM_FindPath(benchmark::State& state) {
  SetUpMap(state.range(0) != 0);
  FindMoveRange(Mover, 1);
  // The target: the reachable cell farthest out (the last in scan order among the farthest).
  int tx = 48, ty = 48, far = 0;
  for (int dx = -10; dx <= 10; ++dx)
    for (int dy = -10; dy <= 10; ++dy)
      if (ReachGrid[dx][dy] == 1 && std::max(std::abs(dx), std::abs(dy)) >= far) {
        far = std::max(std::abs(dx), std::abs(dy));
        tx = 48 + dx;
        ty = 48 + dy;
      }
  TPath path;
  for (auto _ : state) {
    FindPath(48, 48, tx, ty, 10, path);
    benchmark::DoNotOptimize(path);
  }
  state.counters["steps"] = PathLength(path);
}
BENCHMARK(BM_FindPath)->Arg(0)->Arg(1)->ArgNames({"crowded"});

void BM_MoveRangeMarkOnly(benchmark::State& state) {
  SetUpMap(state.range(0) != 0);
  for (auto _ : state) {
    FindMoveRange(Mover, 1);
    benchmark::DoNotOptimize(ReachGrid);
  }
}
BENCHMARK(BM_MoveRangeMarkOnly)->Arg(0)->Arg(1)->ArgNames({"crowded"});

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
