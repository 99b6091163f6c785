// Cutting the sprite sheets of the built game folder into the image lists: the splash's load
// and the terrain tiles of one battle start.
#include <benchmark/benchmark.h>

#include "game_folder.h"
#include "sprite_sheets.h"

namespace hv {
namespace {

void BM_LoadGraphics(benchmark::State& state) {
  GameFolder = HV_BENCH_GAME_DIR;
  for (auto _ : state) {
    LoadGraphics();
    benchmark::DoNotOptimize(Pictures.UnitImages.Count());
  }
}
BENCHMARK(BM_LoadGraphics)->Unit(benchmark::kMillisecond);

void BM_LoadTerrainTiles(benchmark::State& state) {
  GameFolder = HV_BENCH_GAME_DIR;
  for (auto _ : state) {
    LoadTerrainTiles(1);
    benchmark::DoNotOptimize(Pictures.TerrainImages.Count());
  }
}
BENCHMARK(BM_LoadTerrainTiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hv
