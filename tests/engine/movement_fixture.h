#pragma once
// A small open battlefield for the movement tests: a fresh game on an empty 40 x 40 map, units
// placed by hand, a recording host and a test clock that stands still.
#include <gtest/gtest.h>

#include "fresh_game.h"
#include "game_state.h"
#include "map_grid.h"
#include "objectives.h"
#include "path_search.h"
#include "place_unit.h"
#include "radar_patterns.h"
#include "recording_host.h"
#include "screen_state.h"
#include "unit_classes.h"

namespace hv::test {

class MovementTest : public GameTest {
 protected:
  MovementTest() : GameTest({.kind = KindMission, .clock_step = 0, .map_width = 40, .map_height = 40}) {
    host.battle_window_active = false;  // the turn does not hand over unless a test wants it
  }

  // Every cell open sea with no sector lines, so that cell codes are plain.
  static void OpenSea() {
    for (int x = 1; x <= MapWidth; ++x)
      for (int y = 1; y <= MapHeight; ++y) MapGrid[x][y] = 0;
  }

  // A unit of the class with its class figures, on the map at (x, y). A two-cell ship's rear
  // goes on the cell behind it (heading 0: to the west) and carries the main record's figures,
  // so that a test sees a step never charges the rear.
  static TUnitRecord& Place(TUnitId id, int cls, int x, int y, int visible = 1) {
    TUnitRecord& u = PlaceUnit(id, cls, x, y);
    u.Visible = static_cast<std::uint8_t>(visible);
    if (IsTwoCellClass(cls)) CopyMainIntoRear(id);
    return u;
  }

  static void PutOnMap(TUnitId id, int x, int y) { StandUnit(id, x, y); }

  // Every cell of the window reachable.
  static void OpenReach() {
    for (auto& column : ReachGrid) column.Fill(1);
    ReachGrid[0][0] = 0;
  }
};

constexpr TUnitId P1 = 60001, P2 = 60002, P3 = 60003;
constexpr TUnitId E1 = 60201, E2 = 60202, E3 = 60203;

}  // namespace hv::test
