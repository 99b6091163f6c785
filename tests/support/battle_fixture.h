#pragma once
// A small battle built in code: a fresh game on a clear 30 x 30 map, units put straight onto it,
// a recording host and a test clock installed for the test's life.
#include <gtest/gtest.h>

#include "fresh_game.h"
#include "game_state.h"
#include "map_grid.h"
#include "place_unit.h"
#include "recording_host.h"
#include "tech_levels.h"

namespace hv::test {

class BattleFixture : public GameTest {
 protected:
  BattleFixture() : GameTest({.kind = KindDeathMatch, .map_width = 30, .map_height = 30, .clear_map = true}) {}

  // Puts a live unit of class cls on (x, y) with its class figures; a two-cell ship gets its rear
  // cell one step behind it against its heading.
  TUnitRecord& Place(TUnitId id, int cls, int x, int y, int heading = 0) {
    return PlaceUnit(id, cls, x, y, heading);
  }

  void Stand(TUnitId id, int x, int y) { StandUnit(id, x, y); }

  // A map of w x h cells of open space, every cell code 0.
  static void EmptyMap(int w, int h) {
    MapWidth = w;
    MapHeight = h;
    for (int x = 1; x <= 100; ++x) MapGrid[x].Fill(0);
  }
};

// The same battle with every technology level of both sides at 0, before and after the test.
class NoTechFixture : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ClearTechLevels();
  }
  void TearDown() override {
    ClearTechLevels();
    BattleFixture::TearDown();
  }
};

}  // namespace hv::test
