#include <gtest/gtest.h>

#include "ai_groups.h"
#include "defences.h"
#include "loss_log.h"
#include "map_text.h"
#include "mission_setup.h"
#include "objectives.h"
#include "scenario.h"
#include "setup_fixture.h"

namespace hv {
namespace {

using test::MapText;

std::string Entry(int key, const std::string& groups) {
  return std::to_string(key) + " entry\r\n0 " + groups + "\r\n";
}

// The rest of the 80 numbers of an entry as zeros.
std::string Groups(const std::vector<int>& numbers) {
  std::string out;
  for (std::size_t i = 0; i < 80; ++i) out += " " + std::to_string(i < numbers.size() ? numbers[i] : 0);
  return out;
}

class SetUpMissionRun : public test::SetupFixture {
 protected:
  void SetUp() override {
    SetupFixture::SetUp();
    GameKind = KindMission;
    MapNumber = 7;
    CurrentScenario = TScenarioRecord{};
    CurrentScenario.Code = 30;
    CurrentScenario.FixedHeading = 6;
    WriteAllNames("USA", "P");
    WriteAllNames("GER", "C");
  }
  void WriteMap(const MapText& map, int w = 40, int h = 30) { test::WriteMapFile(folder, 7, map.Text(w, h)); }

  // Every live unit stands on the map, and the map and the records agree.
  void ExpectEveryLiveUnitPlaced() {
    for (int k = 1; k <= PlayerUnitCount; ++k) {
      const TUnitRecord& u = UnitTable[PlayerUnitBase + k];
      if (u.Alive == 1) {
        EXPECT_NE(u.X, 0) << "player unit " << k;
      }
    }
    for (int k = 1; k <= EnemyUnitCount; ++k) {
      const TUnitRecord& u = UnitTable[EnemyUnitBase + k];
      if (u.Alive == 1) {
        EXPECT_NE(u.X, 0) << "computer unit " << k;
      }
    }
    ExpectMapAgreesWithUnits();
  }
  // Each AI group counts exactly its live units (a unit taken out at set-up is not a member).
  void ExpectGroupsCountTheirLiveUnits() {
    for (int g = 1; g <= 20; ++g) {
      int live = 0;
      for (int k = 1; k <= EnemyUnitCount; ++k) {
        const TUnitRecord& u = UnitTable[EnemyUnitBase + k];
        if (u.Alive == 1 && u.Group == g && !IsFixedClass(u.Class)) ++live;
      }
      EXPECT_EQ(AiGroups[g].MemberCount, live) << "group " << g;
    }
  }
};

TEST_F(SetUpMissionRun, BuildsTheWholeMissionFromTheFiles) {
  MapText map;
  map.Object(1, 6, 25);   // the player's major station
  map.Object(2, 20, 6);   // the computer's
  map.Object(4, 30, 26);  // a second computer station
  for (int x = 18; x <= 22; ++x) map.Object(8, x, 8);  // land below the computer station
  for (int x = 4; x <= 8; ++x) map.Object(8, x, 27);
  for (int x = 28; x <= 32; ++x) map.Object(8, x, 28);
  map.Zone(1, 0, 2, 3, 1, 0);
  map.Zone(2, 4, 32, 3, 2, 0);
  map.Zone(3, 0, 2, 15, 3, 0);
  map.Zone(4, 4, 32, 15, 4, 0);
  map.Zone(5, 6, 17, 3, 0, 2);   // the computer station's zone
  map.Zone(6, 12, 10, 12, 0, 0);
  map.Zone(7, 6, 27, 23, 0, 3);
  WriteMap(map);
  WriteFile("BAZE/TAKT.TXT", Entry(30, Groups({43, 2, 30, 1, 80, 2, 0, 0, 53, 1, 0, 0})) +
                                 Entry(31, Groups({43, 2, 0, 0, 40, 1, 42, 1, 80, 1, 0, 0, 100, 1, 0, 0})));
  Objectives[1].Kind = ObjectiveTakeMajorStations;
  CurrentScenario.DeployClasses1 = 140;
  CurrentScenario.FixedUnits[1] = TFixedUnit{53, 10, 20};
  CurrentScenario.SpecialClass1 = 30;
  CurrentScenario.SpecialName1 = "Pathfinder";

  SetUpMission();

  ASSERT_EQ(PlayerUnitCount, 6);
  EXPECT_EQ(UnitTable[60006].Class, 53);
  EXPECT_EQ(UnitTable[60006].X, 10);  // fixed
  EXPECT_EQ(UnitTable[60006].Y, 20);
  EXPECT_EQ(UnitTable[60003].Name, "Pathfinder");
  EXPECT_EQ(UnitTable[60001].Name.str().substr(0, 4), "P43-");
  EXPECT_EQ(UnitTable[60201].Name.str().substr(0, 4), "C43-");
  // Aircraft next to their side's stations.
  EXPECT_EQ(UnitTable[60004].Zone, 1);
  EXPECT_EQ(UnitTable[60005].Zone, 1);
  EXPECT_EQ(UnitTable[60004].Heading, 6);
  ASSERT_EQ(EnemyUnitCount, 6);
  EXPECT_EQ(AiGroupCount, 4);
  const TUnitRecord& computer_aircraft = UnitTable[60205];
  EXPECT_TRUE(computer_aircraft.Zone == 2 || computer_aircraft.Zone == 3);
  // The force list's artillery has no place: out of the game.
  EXPECT_EQ(UnitTable[60206].Class, 100);
  EXPECT_EQ(UnitTable[60206].Alive, 0);
  // The major computer station is garrisoned (objective kind 1) by one group, Order 12; the group
  // of the 40 and 42 or of the 43s, whichever was drawn; the other is spread into zone 6.
  int garrisons = 0, spread = 0;
  for (int g = 1; g <= 2; ++g) {
    if (AiGroups[g].Zone == 5) ++garrisons;
    if (AiGroups[g].Zone == 6) ++spread;
  }
  EXPECT_EQ(garrisons + spread, 2);
  EXPECT_LE(garrisons, 1);
  for (TUnitId id : AiGroups[1].Members) {
    if (id != 0) {
      EXPECT_EQ(UnitTable[id].Order, AiGroups[1].Zone == 5 ? OrderAttackStation : OrderWaitSector);
    }
  }
  ExpectEveryLiveUnitPlaced();
  ExpectGroupsCountTheirLiveUnits();
  EXPECT_EQ(LossLog[0].Class, 0);
}

// A computer aircraft without a computer station is taken out after the groups are built: its
// group no longer counts it, so the group's lane needs are those of its ships.
TEST_F(SetUpMissionRun, AUnitTakenOutLeavesItsGroupsCount) {
  MapText map;
  map.Object(1, 6, 25);  // the player's station only
  for (int x = 4; x <= 8; ++x) map.Object(8, x, 27);
  map.Zone(1, 0, 2, 3, 1, 0);
  map.Zone(2, 4, 32, 3, 2, 0);
  map.Zone(3, 0, 2, 15, 3, 0);
  map.Zone(4, 4, 32, 15, 4, 0);
  WriteMap(map);
  WriteFile("BAZE/TAKT.TXT", Entry(30, Groups({43, 1})) + Entry(31, Groups({43, 2, 80, 2})));
  SetUpMission();
  ASSERT_EQ(EnemyUnitCount, 4);
  EXPECT_EQ(UnitTable[60203].Alive, 0);
  EXPECT_EQ(UnitTable[60204].Alive, 0);
  EXPECT_EQ(AiGroups[1].MemberCount, 2);
  ExpectGroupsCountTheirLiveUnits();
  ExpectEveryLiveUnitPlaced();
}

TEST_F(SetUpMissionRun, OtherGameKindsDoNothing) {
  GameKind = 0;
  MapWidth = 12;
  SetUpMission();
  EXPECT_EQ(MapWidth, 12);
  EXPECT_EQ(PlayerUnitCount, 0);
}

TEST_F(SetUpMissionRun, AMissingForceListStopsTheSetUp) {
  MapText map;
  map.Zone(1, 0, 2, 3, 1, 0);
  WriteMap(map);
  EXPECT_THROW(SetUpMission(), IoError);
  EXPECT_EQ(MapWidth, 40);  // the map was loaded before
}

// A map built so that every search fails: all land but for the entry areas' first cells,
// stations without land around them, zones without water, a clock that never moves.
TEST_F(SetUpMissionRun, EverySearchFailingStillEndsWithEveryUnitPlacedOrTakenOut) {
  TestClock frozen(12345, 0);
  SetClock(&frozen);
  MapText map;
  map.Object(1, 3, 3);
  map.Object(2, 35, 3);
  map.Object(4, 35, 20);
  for (int x = 1; x <= 40; ++x)
    for (int y = 1; y <= 30; ++y) {
      bool water = (y == 3 && (x == 2 || x == 36)) || (x == 3 && y == 3) || (x == 35 && (y == 3 || y == 20));
      if (!water) map.Object(13, x, y);  // tile 5 land
    }
  map.Zone(1, 0, 2, 3, 1, 0);
  map.Zone(2, 4, 32, 3, 2, 0);
  map.Zone(3, 0, 2, 15, 3, 0);
  map.Zone(4, 4, 32, 15, 4, 0);
  map.Zone(5, 6, 33, 1, 0, 2);
  map.Zone(6, 10, 10, 10, 0, 0);
  map.Zone(7, 6, 33, 18, 0, 3);
  WriteMap(map);
  WriteFile("BAZE/TAKT.TXT", Entry(30, Groups({43, 3, 80, 2, 53, 1})) +
                                 Entry(31, Groups({43, 3, 80, 1, 40, 2, 0, 0, 53, 2, 0, 0, 106, 2})));
  CurrentScenario.GarrisonStations = 1;
  Objectives[1].Kind = ObjectiveDestroyAll;
  CurrentScenario.DeployClasses1 = 210;
  CurrentScenario.DeployClasses2 = 150;
  CurrentScenario.FixedUnits[1] = TFixedUnit{53, 1, 1};
  CurrentScenario.FixedUnits[2] = TFixedUnit{43, 2, 3};
  CurrentScenario.FixedHeading = 0;

  SetUpMission();
  PlaceTile59Defences(100, 5);
  PlaceStationDefences(900, 5);
  PlaceTile8Defences(255, 5);
  SetClock(&clock);

  int live = 0;
  for (int k = 1; k <= EnemyUnitCount; ++k) live += UnitTable[EnemyUnitBase + k].Alive;
  EXPECT_GE(live, 1);  // the entry's one water cell
  ExpectEveryLiveUnitPlaced();
  ExpectGroupsCountTheirLiveUnits();
  EXPECT_EQ(LossLog[0].Class, 0);
}

}  // namespace
}  // namespace hv
