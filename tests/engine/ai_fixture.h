#pragma once
// A small battlefield for the computer-opponent tests: a fresh game on an empty 40 x 40 map,
// zones and units written in code, the recording host and a test clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "ai_groups.h"
#include "ai_sectors.h"
#include "ai_zones.h"
#include "fresh_game.h"
#include "game_state.h"
#include "map_grid.h"
#include "place_unit.h"
#include "radar_patterns.h"
#include "recording_host.h"
#include "scenario.h"
#include "stations.h"
#include "unit_classes.h"

namespace hv::test {

constexpr TMapValue kLandCell = 37000;  // symbol 370: a land tile

// Zone z of the given size with its corner on (x, y); a normal zone (above 4) counts among the
// zones in use.
inline void LayZone(int z, int size, int x, int y, int station, std::initializer_list<int> neighbours,
                    int home_code) {
  TAiZone& zone = AiZones[z];
  zone.Size = static_cast<std::uint8_t>(size);
  zone.X = static_cast<std::uint8_t>(x);
  zone.Y = static_cast<std::uint8_t>(y);
  zone.Station = static_cast<std::uint8_t>(station);
  zone.HomeCode = static_cast<std::uint8_t>(home_code);
  int slot = 1;
  for (int n : neighbours) zone.Neighbours[slot++] = static_cast<std::uint8_t>(n);
  if (z > 4 && z - 4 > AiZoneCount) AiZoneCount = static_cast<std::uint8_t>(z - 4);
}

class AiFixture : public GameTest {
 protected:
  AiFixture() : GameTest({.kind = KindDeathMatch, .clock_start = 36000000, .map_width = 40, .map_height = 40}) {}

  static void Zone(int z, int size, int x, int y, int station = 0, std::initializer_list<int> neighbours = {},
                   int home_code = 1) {
    LayZone(z, size, x, y, station, neighbours, home_code);
  }

  static void Station(int k, int x, int y, int owner, int zone, int rank = RankMajor) {
    TStation& s = StationTable[k];
    s.X = static_cast<std::uint8_t>(x);
    s.Y = static_cast<std::uint8_t>(y);
    s.Owner = static_cast<std::uint8_t>(owner);
    s.Zone = static_cast<std::uint8_t>(zone);
    s.Rank = static_cast<std::uint8_t>(rank);
    StationTable[0].X = static_cast<std::uint8_t>(std::max<int>(StationTable[0].X, k));
  }

  // A unit standing on (x, y) with its class's figures (x 0: off the map). A two-cell ship's rear
  // is the test's to lay, where its heading wants it.
  static TUnitId Unit(TUnitId id, int cls, int x, int y) {
    PlaceUnit(id, cls, x, y, 0, Rear::LeftToTheTest);
    return id;
  }
  static TUnitId Enemy(int k, int cls, int x, int y, int group = 0, int order = 0, int zone = 0) {
    TUnitId id = Unit(static_cast<TUnitId>(EnemyUnitBase + k), cls, x, y);
    TUnitRecord& u = UnitTable[id];
    u.Group = static_cast<std::uint8_t>(group);
    u.Order = static_cast<std::uint8_t>(order);
    u.Zone = static_cast<std::uint8_t>(zone != 0 ? zone : (group != 0 ? AiGroups[group].Zone : 0));
    EnemyUnitCount = static_cast<std::uint8_t>(std::max(static_cast<int>(EnemyUnitCount), k));
    if (group != 0) {
      TAiGroup& g = AiGroups[group];
      for (int slot = 1; slot <= 4; ++slot)
        if (g.Members[slot] == 0) {
          g.Members[slot] = id;
          break;
        }
      ++g.MemberCount;
      AiGroupCount = static_cast<std::uint8_t>(std::max(static_cast<int>(AiGroupCount), group));
    }
    return id;
  }
  static TUnitId Player(int k, int cls, int x, int y) {
    TUnitId id = Unit(static_cast<TUnitId>(PlayerUnitBase + k), cls, x, y);
    UnitTable[id].Visible = 1;
    PlayerUnitCount = static_cast<std::uint8_t>(std::max(static_cast<int>(PlayerUnitCount), k));
    return id;
  }
  static void GroupZone(int g, int zone) {
    AiGroups[g].Zone = static_cast<std::uint8_t>(zone);
    AiGroups[g].PreviousZone = static_cast<std::uint8_t>(zone);
    AiGroupCount = static_cast<std::uint8_t>(std::max(static_cast<int>(AiGroupCount), g));
  }
  static void Kill(TUnitId id) {
    TUnitRecord& u = UnitTable[id];
    if (u.X != 0) MapGrid[u.X][u.Y] = u.Under;
    u.X = 0;
    u.Y = 0;
    u.Alive = 0;
  }
};

}  // namespace hv::test
