#pragma once
// A small open battlefield for the movement tests: an empty map, the class table, units placed
// by hand, a recording host and a test clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_state.h"
#include "map_grid.h"
#include "objectives.h"
#include "path_search.h"
#include "radar_patterns.h"
#include "recording_host.h"
#include "screen_state.h"
#include "unit_classes.h"

namespace hv::test {

class MovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildClassTable();
    BuildRadarPatterns();
    GameKind = KindMission;
    ResetGame();
    MapWidth = 40;
    MapHeight = 40;
    ClearReachGrid();
    host.clock = &clock;
    host.battle_window_active = false;  // the turn does not hand over unless a test wants it
  }
  void TearDown() override { ResetGame(); }

  // Every cell open sea with no sector lines, so that cell codes are plain.
  static void OpenSea() {
    for (int x = 1; x <= MapWidth; ++x)
      for (int y = 1; y <= MapHeight; ++y) MapGrid[x][y] = 0;
  }

  // A unit of the class with its class figures, on the map at (x, y). A two-cell ship's rear
  // goes on the cell behind it (heading 0: to the west).
  static TUnitRecord& Place(TUnitId id, int cls, int x, int y, int visible = 1) {
    TUnitRecord& u = UnitTable[id];
    u = TUnitRecord{};
    u.Id = id;
    u.Class = static_cast<std::uint8_t>(cls);
    u.Speed = ClassTable[cls].Speed;
    u.Energy = ClassTable[cls].Energy;
    u.Shield = ClassTable[cls].Shield;
    u.Radar = ClassTable[cls].Radar;
    u.MarkCode = ClassTable[cls].HullMark;
    u.Alive = 1;
    u.Visible = static_cast<std::uint8_t>(visible);
    PutOnMap(id, x, y);
    if (IsTwoCellClass(cls)) {
      TUnitId rear = static_cast<TUnitId>(id + RearCellOffset);
      TUnitRecord& r = UnitTable[rear];
      r = u;
      r.Id = rear;
      PutOnMap(rear, x - 1, y);
    }
    if (id < EnemyUnitBase) {
      PlayerUnitCount = std::max<std::uint8_t>(PlayerUnitCount, static_cast<std::uint8_t>(id - PlayerUnitBase));
    } else if (id < EnemyUnitBase + RearCellOffset) {
      EnemyUnitCount = std::max<std::uint8_t>(EnemyUnitCount, static_cast<std::uint8_t>(id - EnemyUnitBase));
    }
    return u;
  }

  static void PutOnMap(TUnitId id, int x, int y) {
    TUnitRecord& u = UnitTable[id];
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Under = MapGrid[x][y];
    MapGrid[x][y] = id;
  }

  // Every cell of the window reachable.
  static void OpenReach() {
    for (auto& column : ReachGrid) column.Fill(1);
    ReachGrid[0][0] = 0;
  }

  RecordingHost host;
  TestClock clock{0, 0};
  ScopedHost scoped{host, &clock};
};

constexpr TUnitId P1 = 60001, P2 = 60002, P3 = 60003;
constexpr TUnitId E1 = 60201, E2 = 60202, E3 = 60203;

}  // namespace hv::test
