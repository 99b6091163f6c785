#pragma once
// A small battle built in code: a clear map, units put straight onto it, a recording host and a
// test clock installed for the test's life.
#include <gtest/gtest.h>

#include "game_state.h"
#include "ai_zones.h"
#include "contacts.h"
#include "map_grid.h"
#include "radar_patterns.h"
#include "recording_host.h"
#include "scenario.h"
#include "tech_levels.h"
#include "unit_classes.h"

namespace hv::test {

class BattleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GameKind = KindDeathMatch;
    BuildClassTable();
    BuildRadarPatterns();
    ResetGame();
    ResetCampaign();
    // What a new game starts from, beyond the resets.
    MissionOver = 0;
    ClearTechLevels();
    CurrentScenario = TScenarioRecord{};
    AiZones.Fill(TAiZone{});
    ScanContacts.Fill(0);
    SightedPlayerUnits.Fill(0);
    MapWidth = 30;
    MapHeight = 30;
    ClearMap();
    host.clock = &clock;
    SetHost(&host);
    SetClock(&clock);
  }
  void TearDown() override {
    SetHost(nullptr);
    SetClock(nullptr);
  }

  // Puts a live unit of class cls on (x, y) with its class figures; a two-cell ship gets its rear
  // cell one step behind it against its heading.
  TUnitRecord& Place(TUnitId id, int cls, int x, int y, int heading = 0) {
    TUnitRecord& u = UnitTable[id];
    const TUnitClass& k = ClassTable[cls];
    u = TUnitRecord{};
    u.Class = static_cast<std::uint8_t>(cls);
    u.Speed = k.Speed;
    u.Radar = k.Radar;
    u.Shield = k.Shield;
    u.Fire = k.Fire;
    u.Energy = k.Energy;
    u.MarkCode = k.HullMark;
    u.Picture = k.PictureRow;
    u.Heading = static_cast<std::uint8_t>(heading);
    u.Alive = 1;
    u.Visible = IsPlayerUnit(id) ? 1 : 0;
    u.Name = "U" + std::to_string(id);
    Stand(id, x, y);
    bool player = id < EnemyUnitBase;
    int slot = id - (player ? PlayerUnitBase : EnemyUnitBase);
    if (player && slot > PlayerUnitCount) PlayerUnitCount = static_cast<std::uint8_t>(slot);
    if (!player && slot > EnemyUnitCount) EnemyUnitCount = static_cast<std::uint8_t>(slot);
    if (IsTwoCellClass(cls)) {
      static const int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
      static const int dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
      TUnitRecord& rear = UnitTable[id + RearCellOffset];
      rear = TUnitRecord{};
      rear.Class = u.Class;
      rear.Heading = u.Heading;
      rear.Visible = u.Visible;
      rear.Picture = static_cast<std::uint16_t>(u.Picture + 1);
      rear.Alive = 1;
      Stand(static_cast<TUnitId>(id + RearCellOffset), x - dx[heading], y - dy[heading]);
    }
    return u;
  }

  void Stand(TUnitId id, int x, int y) {
    TUnitRecord& u = UnitTable[id];
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Under = MapGrid[x][y];
    MapGrid[x][y] = id;
  }

  RecordingHost host;
  TestClock clock{0, 1};
};

}  // namespace hv::test
