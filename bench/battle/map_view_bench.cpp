// Redrawing the map view of a real mission: the tactical view (196 cells composed and copied,
// every layer) and the strategic view (784 cells stretched into the back buffer), each against a
// memcpy of the view's 588 x 588 pixels in the same run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "game_folder.h"
#include "game_state.h"
#include "map_file.h"
#include "map_view.h"
#include "mission_end.h"
#include "mission_start.h"
#include "scenario.h"
#include "screen_state.h"
#include "sprite_sheets.h"
#include "unit_classes.h"

namespace hv {
namespace {

// The first death match of the data set, set up and started as the battle window does.
struct RealMission {
  RealMission() {
    GameFolder = HV_BENCH_GAME_DIR;
    BuildClassTable();
    ResetGame();
    ResetCampaign();
    LoadGraphics();
    int record = 1;
    for (const TScenarioRecord& r : ReadScenarioFile())
      if (r.Kind == KindDeathMatch) {
        record = r.Id;
        break;
      }
    GameKind = KindDeathMatch;
    Difficulty = Captain;
    SelectScenario(static_cast<std::uint8_t>(record));
    PrepareMission();
    LoadTerrainTiles(TileSetNumber);
    CreateViewBitmaps();
    LoadBackgroundImages();
    CatchMissionEnd([] { StartBattle(); });
    RangeCircleShown = SelectedUnit != 0 ? 1 : 0;
  }
};

RealMission& Mission() {
  static RealMission mission;
  return mission;
}

void BM_TacticalRedraw(benchmark::State& state) {
  Mission();
  Bitmap screen(588, 588);
  MapView view(screen.GetCanvas());
  CurrentView = ViewMode::Tactical;
  for (auto _ : state) {
    view.DrawMapView();
    benchmark::DoNotOptimize(screen.GetCanvas().Pixel(300, 300));
  }
}
BENCHMARK(BM_TacticalRedraw)->Unit(benchmark::kMicrosecond);

void BM_StrategicRedraw(benchmark::State& state) {
  Mission();
  Bitmap screen(588, 588);
  MapView view(screen.GetCanvas());
  CurrentView = ViewMode::Strategic;
  for (auto _ : state) {
    view.DrawMapView();
    benchmark::DoNotOptimize(screen.GetCanvas().Pixel(300, 300));
  }
  CurrentView = ViewMode::Tactical;
}
BENCHMARK(BM_StrategicRedraw)->Unit(benchmark::kMicrosecond);

// The yardstick: the same number of pixels copied once with memcpy.
void BM_MemcpyOfTheView(benchmark::State& state) {
  std::vector<std::uint32_t> from(588 * 588, 0x123456), to(588 * 588);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyOfTheView)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hv
