#pragma once
// A small battlefield for the radar and fire tests: a reset game, the class table, the masks and
// a recording host with a test clock. Units are placed by hand.
#include <gtest/gtest.h>

#include <string>

#include "clock.h"
#include "game_state.h"
#include "map_grid.h"
#include "radar_patterns.h"
#include "recording_host.h"
#include "screen_state.h"
#include "unit_classes.h"

namespace hv::test {

class RadarFixture : public ::testing::Test {
 protected:
  RecordingHost host;
  TestClock clock;
  ScopedHost scoped{host, &clock};

  void SetUp() override {
    host.clock = &clock;
    ResetGame();
    ResetCampaign();
    BuildClassTable();
    BuildRadarPatterns();
    MapWidth = 30;
    MapHeight = 30;
    ScanContacts.Fill(0);
    SightedPlayerUnits.Fill(0);
    Difficulty = Captain;
  }

  // Puts a unit on the map (and the rear record of a two-cell ship, on the cell to the left).
  TUnitRecord& Place(TUnitId id, int cls, int x, int y, int shield = 5, int fire = 0, int radar = -1) {
    TUnitRecord& u = UnitTable[id];
    u.Id = id;
    u.Class = static_cast<std::uint8_t>(cls);
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Alive = 1;
    u.Shield = static_cast<std::uint8_t>(shield);
    u.Fire = static_cast<std::uint8_t>(fire);
    u.Radar = static_cast<std::uint8_t>(radar < 0 ? ClassTable[cls].Radar : radar);
    u.Name = "  Unit " + std::to_string(id % 1000) + " ";
    u.Under = MapGrid[x][y];
    MapGrid[x][y] = id;
    if (id > EnemyUnitBase && id <= EnemyUnitBase + 100 && EnemyUnitCount < id - EnemyUnitBase)
      EnemyUnitCount = static_cast<std::uint8_t>(id - EnemyUnitBase);
    if (id > PlayerUnitBase && id < PlayerUnitBase + 90 && PlayerUnitCount < id - PlayerUnitBase)
      PlayerUnitCount = static_cast<std::uint8_t>(id - PlayerUnitBase);
    if (IsTwoCellClass(cls)) {
      auto rear = static_cast<TUnitId>(id + RearCellOffset);
      TUnitRecord& r = UnitTable[rear];
      r = u;
      r.Id = rear;
      r.X = static_cast<std::uint8_t>(x - 1);
      r.Under = MapGrid[x - 1][y];
      MapGrid[x - 1][y] = rear;
    }
    return u;
  }

  static std::string Cell(int x, int y) {
    return "CopyCellToView " + std::to_string((x - ScrollX - 1) * 42) + " " + std::to_string((y - ScrollY - 1) * 42);
  }
};

}  // namespace hv::test
