// One full enemy phase of a large mission: 96 x 96 map, 16 zones, 20 groups of three, 100 computer
// units (40 of them artillery) and 40 player units, through the real orders, scans and fire.
#include <benchmark/benchmark.h>

#include <random>

#include "ai_groups.h"
#include "ai_sectors.h"
#include "ai_zones.h"
#include "game_backup.h"
#include "battle_host.h"
#include "clock.h"
#include "enemy_phase.h"
#include "game_state.h"
#include "map_grid.h"
#include "orders.h"
#include "radar_patterns.h"
#include "scenario.h"
#include "stations.h"
#include "unit_classes.h"
#include "unit_creation.h"

namespace hv {
namespace {

TUnitId Place(TUnitId id, int cls, int x, int y) {
  TUnitRecord& u = UnitTable[id];
  const TUnitClass& c = ClassTable[cls];
  u.Id = id;
  u.Alive = 1;
  u.Class = static_cast<std::uint8_t>(cls);
  u.Speed = c.Speed;
  u.Radar = c.Radar;
  u.Shield = static_cast<std::uint8_t>(c.Shield + 20);  // long-lived, so every phase has the same work
  u.Fire = c.Fire;
  u.Energy = c.Energy;
  u.X = static_cast<std::uint8_t>(x);
  u.Y = static_cast<std::uint8_t>(y);
  u.Under = MapGrid[x][y];
  MapGrid[x][y] = id;
  return id;
}

void SetUpLargeMission() {
  BuildClassTable();
  BuildRadarPatterns();
  GameKind = KindMission;
  ResetGame();
  AiZones.Fill(TAiZone{});
  CurrentScenario = TScenarioRecord{};
  CurrentScenario.AttackPeriod = 1;
  MapWidth = 96;
  MapHeight = 96;
  std::mt19937 rng(7);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int x = 1; x <= 96; ++x)
    for (int y = 1; y <= 96; ++y) MapGrid[x][y] = pick(0, 99) < 10 ? 37000 : 0;

  EnemySide = 3;
  AiZones[1].Size = 6;
  AiZones[1].X = 1;
  AiZones[1].Y = 1;
  AiZones[1].HomeCode = GetAlliance(EnemySide);
  AiZones[1].Neighbours[1] = 5;
  // A 4 x 4 grid of 24-cell zones 5..20; every fourth one a station zone of six cells.
  AiZoneCount = 16;
  int station = 0;
  for (int i = 0; i < 16; ++i) {
    TAiZone& z = AiZones[5 + i];
    const int gx = i % 4, gy = i / 4;
    const bool guard = i % 4 == 3;
    z.Size = guard ? 6 : 24;
    z.X = static_cast<std::uint8_t>(1 + 24 * gx);
    z.Y = static_cast<std::uint8_t>(1 + 24 * gy);
    int slot = 1;
    if (gx > 0) z.Neighbours[slot++] = static_cast<std::uint8_t>(5 + i - 1);
    if (gx < 3) z.Neighbours[slot++] = static_cast<std::uint8_t>(5 + i + 1);
    if (gy > 0) z.Neighbours[slot++] = static_cast<std::uint8_t>(5 + i - 4);
    if (gy < 3) z.Neighbours[slot++] = static_cast<std::uint8_t>(5 + i + 4);
    if (guard) {
      ++station;
      z.Station = static_cast<std::uint8_t>(station);
      TStation& s = StationTable[station];
      s.X = static_cast<std::uint8_t>(z.X + 2);
      s.Y = static_cast<std::uint8_t>(z.Y + 2);
      s.Owner = station % 2 ? OwnerPlayer : OwnerComputer;
      s.Rank = RankMajor;
      s.Zone = static_cast<std::uint8_t>(5 + i);
      MapGrid[s.X][s.Y] = 0;
    }
  }
  StationTable[0].X = static_cast<std::uint8_t>(station);
  BuildZoneSectors();

  const int classes[] = {25, 30, 43, 46, 40, 20, 13, 80, 83, 90};
  int k = 0;
  AiGroupCount = 20;
  for (int g = 1; g <= 20; ++g) {
    const int zone = g == 1 ? 1 : 5 + (g % 16);
    TAiGroup& group = AiGroups[g];
    group.Zone = static_cast<std::uint8_t>(zone);
    group.PreviousZone = group.Zone;
    // Three members: a group of four live members never finds a sector with enough lanes and holds.
    for (int m = 1; m <= 3; ++m) {
      const TAiZone& z = AiZones[zone];
      int x, y;
      do {
        x = z.X + pick(0, z.Size - 1);
        y = z.Y + pick(0, z.Size - 1);
      } while (MapGrid[x][y] != 0);
      TUnitId id = Place(static_cast<TUnitId>(EnemyUnitBase + ++k), classes[pick(0, 9)], x, y);
      UnitTable[id].Group = static_cast<std::uint8_t>(g);
      UnitTable[id].Zone = static_cast<std::uint8_t>(zone);
      UnitTable[id].Order = zone <= 4 ? OrderNone : OrderWaitSector;
      group.Members[m] = id;
      ++group.MemberCount;
    }
  }
  while (k < 100) {
    int x, y;
    do {
      x = pick(1, 96);
      y = pick(1, 96);
    } while (MapGrid[x][y] != 0);
    Place(static_cast<TUnitId>(EnemyUnitBase + ++k), 103, x, y);
  }
  EnemyUnitCount = 100;
  for (int p = 1; p <= 40; ++p) {
    int x, y;
    do {
      x = pick(1, 96);
      y = pick(1, 96);
    } while (MapGrid[x][y] != 0);
    Place(static_cast<TUnitId>(PlayerUnitBase + p), p % 3 ? 96 : 3, x, y);  // unarmed: no return fire
    UnitTable[PlayerUnitBase + p].Visible = 1;
  }
  PlayerUnitCount = 40;
}

void BM_EnemyPhaseLargeMission(benchmark::State& state) {
  TestClock clock(36000000, 1);
  SetClock(&clock);
  SetUpLargeMission();
  // Warm up a few phases so that groups hold sectors and patrol, as in the middle of a battle.
  for (int t = 1; t <= 3; ++t) {
    TurnNumber = static_cast<std::uint16_t>(t);
    CatchMissionEnd([] { RunEnemyPhase(); });
  }
  TurnNumber = 4;
  const GameBackup start;  // every run starts from the same battle
  for (auto _ : state) {
    state.PauseTiming();
    start.Restore();
    state.ResumeTiming();
    CatchMissionEnd([] { RunEnemyPhase(); });
  }
  int moving = 0;
  for (int k = 1; k <= EnemyUnitCount; ++k) {
    const int order = UnitTable[EnemyUnitBase + k].Order;
    moving += order == 1 || order == 2 || order == 10;
  }
  state.counters["moving_units"] = moving;
  SetClock(nullptr);
}
BENCHMARK(BM_EnemyPhaseLargeMission)->Unit(benchmark::kMicrosecond);

void BM_BuildZoneSectors(benchmark::State& state) {
  SetUpLargeMission();
  for (auto _ : state) {
    BuildZoneSectors();
    benchmark::DoNotOptimize(AiZones[5].SectorCount);
  }
}
BENCHMARK(BM_BuildZoneSectors)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hv
