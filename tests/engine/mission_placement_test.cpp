/*
 * Checks where units stand at the start of a mission and which zone and order their groups
 * receive. Units are created first and joined by BuildAIGroups, which puts the computer's groups
 * in its home zone; then DeployGroupsInZones, GarrisonEnemyStations or PlaceMissionAircraft moves
 * those that qualify. These functions share global state, namely UnitTable, AiGroups, AiZones, the
 * unit counts and the map, so a test must set the counts itself after calling CreateUnit directly.
 * Most end by comparing the map with the unit records, since a move has to change both.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ai_groups.h"
#include "errors.h"
#include "loss_log.h"
#include "mission_setup.h"
#include "objectives.h"
#include "scenario.h"
#include "setup_fixture.h"
#include "unit_creation.h"

namespace hv {
namespace {

using test::kLand;

class Placement : public test::SetupFixture {
 protected:
  void SetUp() override {
    SetupFixture::SetUp();
    CurrentScenario = TScenarioRecord{};
    HomeZone(1, 1, 2, 3, 0);
    HomeZone(3, 3, 2, 15, 0);
    HomeZone(2, 2, 32, 3, 4);
    HomeZone(4, 4, 32, 15, 4);
  }
  // Computer force groups made straight away: each a list of classes.
  void ComputerGroups(const std::vector<std::vector<int>>& groups) {
    // k runs on through all groups, so ids rise without a gap from EnemyUnitBase + 1, while group
    // numbers are g + 1. The counts are set before BuildAIGroups, which gets no arguments.
    int k = 0;
    for (std::size_t g = 0; g < groups.size(); ++g)
      for (int cls : groups[g])
        CreateUnit(static_cast<TUnitId>(EnemyUnitBase + ++k), static_cast<std::uint8_t>(cls),
                   static_cast<std::uint8_t>(g + 1));
    EnemyUnitCount = static_cast<std::uint8_t>(k);
    AiGroupCount = static_cast<std::uint8_t>(groups.size());
    BuildAIGroups();
  }
  int ZoneOfCell(int x, int y) {
    for (int z = 5; z <= 4 + AiZoneCount; ++z) {
      const TAiZone& zone = AiZones[z];
      if (x >= zone.X && x < zone.X + zone.Size && y >= zone.Y && y < zone.Y + zone.Size) return z;
    }
    return 0;
  }
};

TEST_F(Placement, BuildAIGroupsJoinsUnitsToTheirGroupsInTheComputersHomeZone) {
  ComputerGroups({{43, 43}, {53, 80, 40}});
  UnitTable[60206].Alive = 0;  // not made here; shows a dead unit taking a slot uncounted
  CreateUnit(60206, 100, 2);   // artillery never joins
  EnemyUnitCount = 6;
  // ComputerGroups has already built the groups once; they are emptied so that the second call
  // starts from nothing.
  for (auto& g : AiGroups) g = TAiGroup{};
  BuildAIGroups();
  EXPECT_EQ(AiGroups[1].MemberCount, 2);
  EXPECT_EQ(AiGroups[1].Members[1], 60201);
  EXPECT_EQ(AiGroups[1].Members[2], 60202);
  EXPECT_EQ(AiGroups[2].MemberCount, 3);
  EXPECT_EQ(AiGroups[2].Members[3], 60205);
  EXPECT_EQ(AiGroups[2].Members[4], 0);
  // Computer side 2 is alliance 2: the last of the home zones with that code (zone 2).
  EXPECT_EQ(AiGroups[1].Zone, 2);
  EXPECT_EQ(AiGroups[1].PreviousZone, 2);
}

// A group has four member slots, 1 to 4, so 60205 is created but left out of the list.
TEST_F(Placement, AFifthUnitOfAForceGroupFindsNoSlot) {
  ComputerGroups({{43, 43, 43, 43, 43}});
  EXPECT_EQ(AiGroups[1].Members[4], 60204);
  for (TUnitId id : AiGroups[1].Members) EXPECT_NE(id, 60205);
}

class ZoneDeployment : public Placement {
 protected:
  void SetUp() override {
    Placement::SetUp();
    NormalZone(5, 10, 8, 2);
    NormalZone(6, 10, 20, 2);
    NormalZone(7, 6, 14, 13, 0);  // a station zone: never drawn
    NormalZone(8, 10, 8, 19);
    NormalZone(9, 10, 20, 19);
    CurrentScenario.DeployClasses1 = 140;  // 40..49
  }
};

// Six of the eight groups qualify by their first unit, and six groups over four large zones need
// at most two in each. Group 3 shows that the leader decides: its second unit, class 53, is
// outside 40..49 and still moves along.
TEST_F(ZoneDeployment, TheQuotaFillsEveryZoneBeforeAnyGetsASecondGroup) {
  ComputerGroups({{43}, {40}, {42, 53}, {43}, {44}, {46}, {30}, {80, 43}});
  DeployGroupsInZones();
  std::map<int, int> per_zone;
  std::vector<int> order;
  for (int g = 1; g <= 6; ++g) {
    int z = AiGroups[g].Zone;
    ASSERT_TRUE(z == 5 || z == 6 || z == 8 || z == 9) << g << " in " << z;
    ++per_zone[z];
    order.push_back(z);
    EXPECT_EQ(AiGroups[g].PreviousZone, z);
  }
  EXPECT_EQ(std::set<int>(order.begin(), order.begin() + 4).size(), 4u);
  for (auto [z, n] : per_zone) EXPECT_LE(n, 2) << z;
  // Not of the classes, or led by an aircraft: at home.
  EXPECT_EQ(AiGroups[7].Zone, 2);
  EXPECT_EQ(AiGroups[8].Zone, 2);
  for (int g = 1; g <= 6; ++g) {
    const TAiZone& zone = AiZones[AiGroups[g].Zone];
    for (TUnitId id : AiGroups[g].Members) {
      if (id == 0) continue;
      const TUnitRecord& u = UnitTable[id];
      EXPECT_EQ(u.Order, OrderWaitSector);
      EXPECT_EQ(u.Heading, 2);
      EXPECT_EQ(u.Zone, AiGroups[g].Zone);
      // zone.X + 5 is the middle of a zone of size 10, so a unit up to 4 cells away is still
      // inside.
      EXPECT_LE(std::abs(u.X - (zone.X + 5)), 4);
      EXPECT_LE(std::abs(u.Y - (zone.Y + 5)), 4);
    }
  }
  const TUnitRecord& cruiser = UnitTable[60204];
  // 60204 is the second unit of group 3 and 60304 its rear, numbered 100 higher. Heading 2 points
  // down, so the rear lies one row above.
  EXPECT_EQ(UnitTable[60304].X, cruiser.X);
  EXPECT_EQ(UnitTable[60304].Y, cruiser.Y - 1);
  ExpectMapAgreesWithUnits();
}

TEST_F(ZoneDeployment, WithoutALargeNormalZoneTheGroupsStayAtHome) {
  for (int z : {5, 6, 8, 9}) AiZones[z].Size = 6;
  ComputerGroups({{43}, {40}});
  DeployGroupsInZones();  // no quota of m div 0
  EXPECT_EQ(AiGroups[1].Zone, 2);
  EXPECT_EQ(AiGroups[2].Zone, 2);
}

// The order of steps matters: the first ship is taken out for lack of water, then one cell is
// opened for the second. Zone 5 has no water, so 60202 keeps its cell, but its group, zone and
// order change as if it had moved.
TEST_F(ZoneDeployment, AZoneWithoutWaterLeavesTheMemberWhereItIsAndOnItsWay) {
  AiZoneCount = 1;
  Fill(1, 1, 40, 30, kLand);
  ComputerGroups({{43}});  // taken out: no water at the entry either
  EXPECT_EQ(UnitTable[60201].Alive, 0);
  MapGrid[36][3] = 0;  // one cell of water, which the next ship takes
  CreateUnit(60202, 43, 2);
  ASSERT_EQ(UnitTable[60202].X, 36);
  EnemyUnitCount = 2;
  AiGroupCount = 2;
  for (auto& g : AiGroups) g = TAiGroup{};
  BuildAIGroups();
  TUnitRecord before = UnitTable[60202];
  DeployGroupsInZones();
  EXPECT_EQ(AiGroups[2].Zone, 5);
  EXPECT_EQ(UnitTable[60202].X, before.X);
  EXPECT_EQ(UnitTable[60202].Zone, 5);
  EXPECT_EQ(UnitTable[60202].Order, OrderWaitSector);
  ExpectMapAgreesWithUnits();
}

class Garrisons : public Placement {
 protected:
  void SetUp() override {
    Placement::SetUp();
    // Three computer stations in zones 5, 6, 7 (size 6); the middle one is not major.
    NormalZone(5, 6, 10, 2, 1);
    NormalZone(6, 6, 10, 12, 2);
    NormalZone(7, 6, 20, 12, 3);
    AddStation(12, 4, 2, 1, 5);
    AddStation(12, 14, 2, 2, 6);
    AddStation(22, 14, 2, 1, 7);
  }
};

struct GarrisonCase {
  int kind;
  int garrison_flag;
  std::set<int> zones;  // zones that receive a group
  int order;
};

// Kinds 1 and 2 guard the major stations in zones 5 and 7 and differ in the order given. Kind 5
// follows the GarrisonStations flag, which here means all three stations or none.
TEST_F(Garrisons, TheObjectiveDecidesWhichStationsAndWhichOrder) {
  const GarrisonCase cases[] = {
      {1, 0, {5, 7}, 12},
      {2, 0, {5, 7}, 11},
      {5, 1, {5, 6, 7}, 11},
      {5, 0, {}, 0},
  };
  for (const GarrisonCase& c : cases) {
    SCOPED_TRACE(c.kind);
    // Ids up to 60400 include the rear records, so nothing of the previous case is left on the
    // map.
    for (int id = 60201; id <= 60400; ++id) LiftUnitForTest(id);
    for (auto& g : AiGroups) g = TAiGroup{};
    Objectives[1].Kind = static_cast<std::uint8_t>(c.kind);
    CurrentScenario.GarrisonStations = static_cast<std::uint8_t>(c.garrison_flag);
    ComputerGroups({{43, 43, 40}, {40, 42}, {43}, {30}});
    GarrisonEnemyStations();
    std::set<int> zones;
    for (int g = 1; g <= 4; ++g) {
      int z = AiGroups[g].Zone;
      // Zones 1 to 4 are home zones, so this group was not sent out.
      if (z <= 4) continue;
      EXPECT_TRUE(zones.insert(z).second) << "two groups in zone " << z;
      for (TUnitId id : AiGroups[g].Members) {
        if (id == 0) continue;
        EXPECT_EQ(UnitTable[id].Order, c.order);
        EXPECT_EQ(UnitTable[id].Zone, z);
        EXPECT_EQ(UnitTable[id].Heading, 2);
      }
    }
    EXPECT_EQ(zones, c.zones);
    ExpectMapAgreesWithUnits();
  }
}

// The leader alone does not decide here: in group 3 the transporter comes second, behind a class
// that qualifies, and the group still stays home.
TEST_F(Garrisons, StealthAircraftAndTransporterGroupsStayHome) {
  Objectives[1].Kind = 1;
  ComputerGroups({{13, 43}, {80, 43}, {43, 3}, {43}});
  GarrisonEnemyStations();
  EXPECT_EQ(AiGroups[1].Zone, 2);
  EXPECT_EQ(AiGroups[2].Zone, 2);
  EXPECT_EQ(AiGroups[3].Zone, 2);
  EXPECT_GE(AiGroups[4].Zone, 5);  // the only group fit for it; the second major station goes unguarded
}

TEST_F(Garrisons, MembersStartAtTheirOffsetsAndWalkAlongTheRow) {
  Objectives[1].Kind = 1;
  AiZones[7].X = 0;  // a zone without an origin is skipped
  MapGrid[11][3] = kLand;  // member 1's start (10 + 1, 2 + 1) is land: it walks right to 12
  ComputerGroups({{43, 40, 42, 44}});
  GarrisonEnemyStations();
  ASSERT_EQ(AiGroups[1].Zone, 5);
  // From the zone corner (10, 2) the four members start at offsets (1, 1), (4, 1), (1, 4) and (4,
  // 4). Member 2, for example, stands at (10 + 4, 2 + 1) = (14, 3).
  EXPECT_EQ(UnitTable[60201].X, 12);
  EXPECT_EQ(UnitTable[60201].Y, 3);
  EXPECT_EQ(UnitTable[60202].X, 14);
  EXPECT_EQ(UnitTable[60202].Y, 3);
  EXPECT_EQ(UnitTable[60203].X, 11);
  EXPECT_EQ(UnitTable[60203].Y, 6);
  EXPECT_EQ(UnitTable[60204].X, 14);
  EXPECT_EQ(UnitTable[60204].Y, 6);
  ExpectMapAgreesWithUnits();
}

// Walking along the row cannot help when all of row 3 is land, so the unit takes an open cell in
// another row. Both cells of the ship need water, hence the look at 60301.
TEST_F(Garrisons, ARowWithoutWaterFallsBackToTheNearestOpenCell) {
  Objectives[1].Kind = 1;
  AiZones[7].X = 0;
  Fill(1, 3, 40, 3, kLand);  // member 1's whole row
  ComputerGroups({{53}});
  GarrisonEnemyStations();
  const TUnitRecord& u = UnitTable[60201];
  EXPECT_EQ(u.Zone, 5);
  EXPECT_EQ(u.Order, OrderAttackStation);
  EXPECT_NE(u.Y, 3);
  EXPECT_NE(UnitTable[60301].Y, 3);  // nor its rear cell
  ExpectMapAgreesWithUnits();
}

class Aircraft : public Placement {};

// For an aircraft Zone holds a station number. Two aircraft take the player's two stations and the
// third shares one; station 2 belongs to the computer and stays out. The dead 60004 is still
// within PlayerUnitCount and must be passed over.
TEST_F(Aircraft, TakeDistinctStationsFirstThenShare) {
  Fill(1, 1, 40, 30, kLand);
  int s1 = AddStation(5, 5, 1);
  AddStation(20, 20, 2);
  int s3 = AddStation(30, 10, 1);
  for (int k = 1; k <= 3; ++k) CreateUnit(static_cast<TUnitId>(60000 + k), 83, 0);
  CreateUnit(60004, 43, 0);  // a ship: taken out, no water on this map
  PlayerUnitCount = 4;
  PlaceMissionAircraft();
  std::set<int> first_two = {UnitTable[60001].Zone, UnitTable[60002].Zone};
  EXPECT_EQ(first_two, (std::set<int>{s1, s3}));
  EXPECT_TRUE(UnitTable[60003].Zone == s1 || UnitTable[60003].Zone == s3);
  for (int k = 1; k <= 3; ++k) {
    const TUnitRecord& u = UnitTable[60000 + k];
    const TStation& s = StationTable[u.Zone];
    EXPECT_EQ(u.Heading, 6);
    EXPECT_LE(std::abs(u.X - s.X), 3);
    EXPECT_LE(std::abs(u.Y - s.Y), 3);
    EXPECT_EQ(u.Under, kLand);
  }
  ExpectMapAgreesWithUnits();
}

TEST_F(Aircraft, WithoutARoomyStationOfItsSideAnAircraftIsTakenOut) {
  AddStation(5, 5, 1);
  Fill(18, 18, 22, 22, kLand);
  AddStation(20, 20, 1);
  CreateUnit(60201, 80, 1);  // the computer has no station
  EnemyUnitCount = 1;
  CreateUnit(60001, 80, 0);
  CreateUnit(60002, 80, 0);
  PlayerUnitCount = 2;
  TestClock frozen(99, 0);
  SetClock(&frozen);
  PlaceMissionAircraft();
  // Put back before frozen goes out of scope, or the engine would be left with a pointer to a
  // destroyed clock.
  SetClock(&clock);
  // Taking out a unit for want of a station also removes its force value, but it is not a loss, so
  // the log stays empty.
  EXPECT_EQ(UnitTable[60201].Alive, 0);
  EXPECT_EQ(EnemyForceValue, 0);
  // The station at (5, 5) has no land: both player aircraft share the other.
  EXPECT_EQ(UnitTable[60001].Zone, 2);
  EXPECT_EQ(UnitTable[60002].Zone, 2);
  EXPECT_EQ(LossLog[0].Class, 0);
}

TEST_F(Aircraft, AnAircraftMovedByAGroupLeavesItsOldCell) {
  Fill(1, 1, 40, 30, kLand);
  AddStation(10, 10, 1);
  CreateUnit(60001, 80, 0);
  PlayerUnitCount = 1;
  // The aircraft is put over a cell whose Under is 0 while the rest of the map is land. A 0 at
  // (30, 25) afterwards therefore proves that the cell was restored from Under.
  UnitTable[60001].Under = 0;
  UnitTable[60001].X = 30;
  UnitTable[60001].Y = 25;
  MapGrid[30][25] = 60001;
  PlaceMissionAircraft();
  EXPECT_EQ(MapGrid[30][25], 0);
  ExpectMapAgreesWithUnits();
}

// A class with 100 added means the computer's units, so 163 names 60201 of class 63.
// NameSpecialUnits also takes the 100 off in CurrentScenario, so the field has changed after the
// call.
TEST_F(Placement, SpecialNamesGoToTheFirstUnitOfTheirClass) {
  CreateUnit(60001, 43, 1);
  CreateUnit(60002, 53, 1);
  CreateUnit(60003, 53, 1);
  PlayerUnitCount = 3;
  CreateUnit(60201, 63, 1);
  EnemyUnitCount = 1;
  CurrentScenario.SpecialClass1 = 53;
  CurrentScenario.SpecialName1 = "Flagship Nine";
  CurrentScenario.SpecialClass2 = 163;
  CurrentScenario.SpecialName2 = "Dread";
  NameSpecialUnits();
  EXPECT_EQ(UnitTable[60002].Name, "Flagship Nine");
  EXPECT_EQ(UnitTable[60003].Name, "");
  EXPECT_EQ(UnitTable[60201].Name, "Dread");
  EXPECT_EQ(CurrentScenario.SpecialClass2, 63);
}

}  // namespace
}  // namespace hv

namespace hv {
namespace {

// The only open water lies in row 1, where a two-cell ship heading down would have its rear cell
// above the map: the member keeps its cell instead.
TEST_F(ZoneDeployment, AShipIsNeverSetOnRowOneWithItsRearAboveTheMap) {
  // This leaves zone 5 alone in play. The map is turned to land after the ship has its place, so
  // the deployment finds just row 1 open.
  AiZoneCount = 1;
  CurrentScenario.DeployClasses1 = 150;  // 50..59
  ComputerGroups({{53}});
  const TUnitRecord& ship = UnitTable[60201];
  ASSERT_EQ(ship.Alive, 1);
  ASSERT_GT(ship.Y, 2);
  Fill(1, 2, 40, 30, kLand);
  // A copy is needed, since ship is a reference into UnitTable and would show the new position.
  const TUnitRecord before = ship;
  EXPECT_NO_THROW(DeployGroupsInZones());
  EXPECT_EQ(ship.X, before.X);
  EXPECT_EQ(ship.Y, before.Y);
  EXPECT_GE(UnitTable[60301].Y, 1);
  ExpectMapAgreesWithUnits();
}

}  // namespace
}  // namespace hv
