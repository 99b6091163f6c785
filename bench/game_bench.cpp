// The data set's largest mission: its set-up, one full enemy phase of it, and a whole headless
// game played to its end by the soak test's scripted player. The screen is silent (Pause costs
// nothing), so the figures are the engine's own work.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ai_groups.h"
#include "game_backup.h"
#include "ai_zones.h"
#include "battle_host.h"
#include "clock.h"
#include "contacts.h"
#include "enemy_phase.h"
#include "fire.h"
#include "game_folder.h"
#include "game_runner.h"
#include "game_state.h"
#include "loss_log.h"
#include "map_grid.h"
#include "mission_setup.h"
#include "mission_start.h"
#include "orders.h"
#include "radar_scan.h"
#include "scenario.h"
#include "screen_state.h"
#include "stations.h"
#include "tech_levels.h"
#include "turn_sequence.h"
#include "unit_classes.h"

namespace hv {
namespace {

// A screen that draws nothing and answers the fire-order wait by firing at the first contact it
// can (the player's artillery scans at the turn start).
class BenchHost : public BattleHost {
 public:
  void WaitForFireOrders() override {
    for (int i = 1; i <= ScanContacts[0]; ++i) {
      const TUnitRecord& e = UnitTable[ScanContacts[i]];
      if (e.Alive && e.X != 0 && FireOrderAtCell(e.X, e.Y)) return;
    }
    throw GameError("no contact to fire at");
  }
};

// The kind of record n of the scenario file (the loaded record leaves its kind out).
std::uint8_t KindOf(std::uint8_t record) { return ReadScenarioFile()[record - 1].Kind; }

void StartGame(std::uint8_t record) {
  BuildClassTable();
  ResetGame();
  ResetCampaign();
  MissionOver = 0;
  GameKind = KindOf(record);
  Difficulty = Captain;
  SelectScenario(record);
  PrepareMission();
}

int LiveUnits(TUnitId base, int count) {
  int n = 0;
  for (int k = 1; k <= count; ++k) n += UnitTable[base + k].Alive == 1;
  return n;
}

// The death match or mission with the most units once set up (computer units first).
struct Largest {
  std::uint8_t record = 0;
  std::string name;
  int enemies = 0, players = 0;
};

const Largest& FindLargest() {
  static const Largest largest = [] {
    Largest best;
    GameFolder = HV_GAME_DIR;
    BenchHost host;
    TestClock clock(36'000'000, 1);
    SetHost(&host);
    SetClock(&clock);
    const std::vector<TScenarioRecord> records = ReadScenarioFile();
    for (const TScenarioRecord& r : records) {
      if (r.Kind != KindDeathMatch && r.Kind != KindMission) continue;
      try {
        StartGame(static_cast<std::uint8_t>(r.Id));
      } catch (const GameError&) {
        continue;
      }
      const int e = LiveUnits(EnemyUnitBase, EnemyUnitCount), p = LiveUnits(PlayerUnitBase, PlayerUnitCount);
      if (e > best.enemies || (e == best.enemies && p > best.players)) best = {static_cast<std::uint8_t>(r.Id), r.Name.str(), e, p};
    }
    SetHost(nullptr);
    SetClock(nullptr);
    return best;
  }();
  return largest;
}


// The largest mission set up for one benchmark, with a silent host and a test clock installed
// for the run; false from Ready() (and the benchmark skipped) when the game folder holds none.
class LargestMissionRun {
 public:
  explicit LargestMissionRun(benchmark::State& state) : largest_(FindLargest()) {
    if (largest_.record == 0) {
      state.SkipWithError("the game folder holds no mission");
      return;
    }
    GameFolder = HV_GAME_DIR;
    SetHost(&host_);
    SetClock(&clock_);
    StartGame(largest_.record);
  }
  ~LargestMissionRun() {
    SetHost(nullptr);
    SetClock(nullptr);
  }
  LargestMissionRun(const LargestMissionRun&) = delete;
  LargestMissionRun& operator=(const LargestMissionRun&) = delete;
  bool Ready() const { return largest_.record != 0; }
  const Largest& largest() const { return largest_; }

 private:
  const Largest& largest_;
  BenchHost host_;
  TestClock clock_{36'000'000, 1};
};

void BM_SetUpMissionLargest(benchmark::State& state) {
  LargestMissionRun run(state);
  if (!run.Ready()) return;
  const Largest& largest = run.largest();
  for (auto _ : state) {
    state.PauseTiming();
    ResetGame();
    SelectScenario(largest.record);
    state.ResumeTiming();
    SetUpMission();
    benchmark::DoNotOptimize(EnemyUnitCount);
  }
  const int units = LiveUnits(EnemyUnitBase, EnemyUnitCount) + LiveUnits(PlayerUnitBase, PlayerUnitCount);
  state.SetLabel(largest.name);
  state.counters["units"] = units;
  state.counters["per_unit"] = benchmark::Counter(units, benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_SetUpMissionLargest)->Unit(benchmark::kMicrosecond);

// The enemy phase of turn 1, started each time from the same battle.
void BM_EnemyPhaseLargestDataSetMission(benchmark::State& state) {
  LargestMissionRun run(state);
  if (!run.Ready()) return;
  const Largest& largest = run.largest();
  CatchMissionEnd([] { StartBattle(); });
  // A quiet player phase: every unit has acted where it stands, and what the artillery revealed
  // is hidden again, as at the end of the phase.
  for (int k = 1; k <= PlayerUnitCount; ++k) UnitTable[PlayerUnitBase + k].Acted = 1;
  HideEnemies();
  const GameBackup start;  // every run starts from the same battle
  const int enemies = LiveUnits(EnemyUnitBase, EnemyUnitCount);
  for (auto _ : state) {
    state.PauseTiming();
    start.Restore();
    state.ResumeTiming();
    CatchMissionEnd([] { RunEnemyPhase(); });
  }
  state.SetLabel(largest.name);
  state.counters["computer_units"] = enemies;
  state.counters["per_unit"] = benchmark::Counter(enemies, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnemyPhaseLargestDataSetMission)->Unit(benchmark::kMicrosecond);

// A whole game of the largest mission, from the game selection to the end of the mission. With
// checks: the soak test's way, the invariants checked after every order and every enemy phase and
// every screen call recorded; without: a host that does nothing, the engine's own cost. The
// difference is what the soak test's checking costs.
void BM_WholeHeadlessGame(benchmark::State& state) {
  const Largest& largest = FindLargest();
  if (largest.record == 0) {
    state.SkipWithError("the game folder holds no mission");
    return;
  }
  soak::GameSetup setup;
  setup.game_folder = HV_GAME_DIR;
  setup.record = largest.record;
  setup.difficulty = Captain;
  setup.seed = 1;
  setup.turn_cap = 60;
  setup.time_cap_seconds = 600;
  GameFolder = HV_GAME_DIR;
  setup.kind = KindOf(largest.record);
  setup.checks = state.range(0) != 0;
  soak::GameReport report;
  for (auto _ : state) {
    report = soak::PlayGame(setup);
    if (!report.faults.empty()) {
      state.SkipWithError(report.faults.front().c_str());
      break;
    }
  }
  state.SetLabel(largest.name);
  state.counters["turns"] = report.turns;
  state.counters["orders"] = report.orders;
  state.counters["per_turn"] = benchmark::Counter(report.turns, benchmark::Counter::kIsIterationInvariantRate |
                                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeHeadlessGame)->Arg(0)->Arg(1)->ArgNames({"checks"})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace hv
