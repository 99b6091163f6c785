// Redrawing the map view of a real mission: the tactical view (196 cells composed and copied,
// every layer), the strategic view (784 cells stretched into the back buffer) and one smooth
// scroll step, each against a memcpy of the view's 588 x 588 pixels in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "errors.h"
#include "game_folder.h"
#include "game_state.h"
#include "map_file.h"
#include "map_grid.h"
#include "map_view.h"
#include "mission_end.h"
#include "mission_start.h"
#include "radar_scan.h"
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
    // The fleet's scans lay radar coverage under it, as after the first orders.
    for (int k = 1; k <= PlayerUnitCount; ++k) {
      CatchMissionEnd([k] {
        try {
          RadarScan(static_cast<TUnitId>(PlayerUnitBase + k), 1);
        } catch (const GameError&) {
          // A contact would wait for the player's fire orders; the coverage is laid by then.
        }
      });
    }
    RangeCircleShown = SelectedUnit != 0 ? 1 : 0;
  }
};

// What the tactical view shows, cell by cell: the layers the redraw composes.
void CountLayers(benchmark::State& state) {
  int units = 0, covered = 0, antiAir = 0, tiles = 0, lines = 0, stations = 0, labels = 0, highlight = 0;
  for (int x = ScrollX + 1; x <= ScrollX + ViewColumns; ++x)
    for (int y = ScrollY + 1; y <= ScrollY + ViewRows; ++y) {
      const TMapValue v = MapGrid[x][y];
      units += v > PlayerUnitBase;
      const TCellInfo c = DecodeMapCell(x, y);
      covered += c.Coverage != 0;
      antiAir += c.Coverage >= 3;
      tiles += c.Tile != 0;
      lines += c.ObjectCode >= 41 && c.ObjectCode <= 43;
      stations += c.StationSymbol != 0;
      labels += c.Symbol >= 1 && c.Symbol <= 36;
      highlight += c.Highlight;
    }
  state.counters["units"] = units;
  state.counters["covered"] = covered;
  state.counters["antiair"] = antiAir;
  state.counters["tiles"] = tiles;
  state.counters["lines"] = lines;
  state.counters["stations"] = stations;
  state.counters["labels"] = labels;
  state.counters["reach"] = highlight;
}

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
  CountLayers(state);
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

// One smooth scroll step of the tactical view, right and back left in turn: the picture shifted
// through the back buffer, 14 new cells, the range circle carried; against the full redraw above.
void BM_ScrollStep(benchmark::State& state) {
  Mission();
  Bitmap screen(588, 588);
  MapView view(screen.GetCanvas());
  CurrentView = ViewMode::Tactical;
  const int savedX = ScrollX;
  ScrollX = std::min(ScrollX, MapWidth - ViewColumns - 1);
  view.DrawMapView();
  bool right = true;
  for (auto _ : state) {
    view.ScrollViewStep(ScrollX, ScrollY, right ? ViewColumns : -1, 0);
    ScrollX += right ? 1 : -1;
    right = !right;
    benchmark::DoNotOptimize(screen.GetCanvas().Pixel(300, 300));
  }
  ScrollX = savedX;
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMicrosecond);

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
