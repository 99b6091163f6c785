#pragma once
// A small battlefield for the radar and fire tests: a fresh game on a 30 x 30 map, a recording
// host and a test clock. Units are placed by hand.
#include <gtest/gtest.h>

#include <string>

#include "clock.h"
#include "fresh_game.h"
#include "game_state.h"
#include "map_grid.h"
#include "place_unit.h"
#include "radar_patterns.h"
#include "recording_host.h"
#include "screen_state.h"
#include "unit_classes.h"

namespace hv::test {

class RadarFixture : public GameTest {
 protected:
  RadarFixture() : GameTest({.map_width = 30, .map_height = 30}) {}  // at Captain, as a fresh game is

  // Puts a unit on the map (and the rear record of a two-cell ship, a copy of it, on the cell to
  // the left) with the shield, shots and radar a test asks for.
  TUnitRecord& Place(TUnitId id, int cls, int x, int y, int shield = 5, int fire = 0, int radar = -1) {
    TUnitRecord& u = PlaceUnit(id, cls, x, y);
    u.Shield = static_cast<std::uint8_t>(shield);
    u.Fire = static_cast<std::uint8_t>(fire);
    u.Radar = static_cast<std::uint8_t>(radar < 0 ? ClassTable[cls].Radar : radar);
    u.Name = "  Unit " + std::to_string(id % 1000) + " ";
    if (IsTwoCellClass(cls)) CopyMainIntoRear(id);  // the rear's shield takes hits of its own
    return u;
  }

  static std::string Cell(int x, int y) {
    return "CopyCellToView " + std::to_string((x - ScrollX - 1) * 42) + " " + std::to_string((y - ScrollY - 1) * 42);
  }
};

}  // namespace hv::test
