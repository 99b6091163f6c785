/*
 * Checks how a unit standing on a station changes its owner, and what follows from that: payment,
 * notice, orders for the computer's groups and the end of the mission. The fixture enters a
 * station in StationTable and on MapGrid; a unit placed over it keeps the station's cell code in
 * its Under field, and a capture rewrites that code along with the owner. The second argument of
 * CheckCaptures is the side whose stations may be taken. Tests that use one cell for several units
 * have to hand the covered code over themselves.
 */
#include <gtest/gtest.h>

#include "ai_groups.h"
#include "battle_fixture.h"
#include "objectives.h"
#include "screen_state.h"
#include "station_capture.h"
#include "stations.h"

namespace hv {
namespace {

class StationCapture : public test::BattleFixture {
 protected:
  // Entry 0 of StationTable keeps the station count in its X, so the new station goes into slot
  // count + 1. Call this before placing a unit on the cell, because it overwrites the map there.
  int AddStation(int x, int y, int owner, int rank, int held = 0) {
    int k = ++StationTable[0].X;
    StationTable[k] = TStation{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                               static_cast<std::uint8_t>(owner), static_cast<std::uint8_t>(owner), 0,
                               static_cast<std::uint8_t>(rank), static_cast<std::uint8_t>(held)};
    // The cell code is symbol * 100 + 10: a normal station reads 3910 for the player and 4010 for
    // the computer.
    int symbol = rank == RankMajor ? (owner == 1 ? 37 : 38) : (owner == 1 ? 39 : 40);
    MapGrid[x][y] = static_cast<TMapValue>(symbol * 100 + 10);
    return k;
  }
};

TEST_F(StationCapture, RearCellOfACruiserCaptures) {
  int k = AddStation(9, 10, OwnerComputer, RankNormal);
  Place(60001, 53, 10, 10, 0);  // heading +x: rear on (9, 10)
  CheckCaptures(60001, OwnerComputer);
  EXPECT_EQ(StationTable[k].Owner, OwnerPlayer);
  // The rear cell has its own record at id + 100, so the station's new code lies under 60101 and
  // not under 60001.
  EXPECT_EQ(UnitTable[60101].Under, 3910);
  EXPECT_EQ(NoticeCode, k + 100);
  EXPECT_EQ(host.CallsStartingWith("ShowNotice").size(), 1u);
}

TEST_F(StationCapture, LightClassesDoNotCapture) {
  int k = AddStation(5, 5, OwnerComputer, RankNormal);
  for (int cls : {2, 13, 20, 80, 90}) {
    Place(60001, cls, 5, 5);
    EXPECT_FALSE(CheckCaptureAt(60001, OwnerComputer)) << cls;
    EXPECT_EQ(StationTable[k].Owner, OwnerComputer) << cls;
    // Puts the station's code back on the map, so that the next class again stands on a station
    // and not on the previous unit.
    MapGrid[5][5] = UnitTable[60001].Under;
  }
}

TEST_F(StationCapture, FirstLiberationPaysOnce) {
  int normal = AddStation(5, 5, OwnerComputer, RankNormal);
  int major = AddStation(7, 5, OwnerComputer, RankMajor);
  ProductionPoints = 0;
  Place(60001, 43, 5, 5);
  CheckCaptures(60001, OwnerComputer);
  EXPECT_EQ(ProductionPoints, 150);
  Place(60201, 43, 5, 5);  // the computer takes it back...
  MapGrid[5][5] = 60201;
  // The cell held 60001 when 60201 was placed, so the station's code is copied across by hand.
  UnitTable[60201].Under = UnitTable[60001].Under;
  CheckCaptures(60201, OwnerPlayer);
  EXPECT_EQ(StationTable[normal].Owner, OwnerComputer);
  EXPECT_EQ(NoticeCode, normal + 130);
  EXPECT_EQ(UnitTable[60201].Under, 4010);
  UnitTable[60201].Under = 4010;
  MapGrid[5][5] = 60001;
  UnitTable[60001].Under = 4010;
  CheckCaptures(60001, OwnerComputer);  // ...and the player again: no second payment
  EXPECT_EQ(ProductionPoints, 150);
  EXPECT_EQ(StationTable[normal].Owner, OwnerPlayer);

  Place(60002, 43, 7, 5);
  CheckCaptures(60002, OwnerComputer);
  // The major station pays 300 on top of the 150 from the normal one.
  EXPECT_EQ(ProductionPoints, 450);
  EXPECT_EQ(StationTable[major].HeldByPlayer, 1);
}

TEST_F(StationCapture, PlayersOwnMajorStationPaysNothingBack) {
  int k = AddStation(5, 5, OwnerComputer, RankMajor, 1);
  ProductionPoints = 0;
  Place(60001, 43, 5, 5);
  CheckCaptures(60001, OwnerComputer);
  EXPECT_EQ(StationTable[k].Owner, OwnerPlayer);
  EXPECT_EQ(ProductionPoints, 0);
}

TEST_F(StationCapture, ComputerCaptureGarrisonsOnlyInStationMissions) {
  for (int kind : {ObjectiveTakeMajorStations, ObjectiveDestroyAll}) {
    // Clearing the table also clears the count in entry 0, so each round starts again with station
    // 1.
    StationTable.Fill(TStation{});
    int k = AddStation(5, 5, OwnerPlayer, RankNormal);
    StationTable[k].Zone = 9;
    Objectives[1].Kind = static_cast<std::uint8_t>(kind);
    AiGroupCount = 1;
    AiGroups[1].Zone = 9;
    Place(60202, 43, 20, 20);
    AiGroups[1].Members[1] = 60202;
    Place(60201, 43, 5, 5);
    CheckCaptures(60201, OwnerPlayer);
    EXPECT_EQ(StationTable[k].Owner, OwnerComputer);
    bool garrison = kind == ObjectiveTakeMajorStations;
    // In the station mission the capturing unit holds the station while the member of its zone's
    // group waits in the sector; in the other kind neither gets an order.
    EXPECT_EQ(UnitTable[60201].Order, garrison ? OrderHold : OrderNone) << kind;
    EXPECT_EQ(UnitTable[60202].Order, garrison ? OrderWaitSector : OrderNone) << kind;
  }
}

// A player unit taking a computer major station draws the counterattack of that zone's group
// in the station missions, and the last major station taken ends a kind-1 mission at once.
TEST_F(StationCapture, TakingAMajorStationDrawsACounterattackAndChecksTheGoal) {
  for (int kind : {ObjectiveTakeMajorStations, ObjectiveDestroyClass}) {
    StationTable.Fill(TStation{});
    int k = AddStation(5, 5, OwnerComputer, RankMajor);
    StationTable[k].Zone = 6;
    Objectives[1] = TObjective{};
    Objectives[1].Kind = static_cast<std::uint8_t>(kind);
    Objectives[1].Major = 5;
    Objectives[1].Victory = 7;
    Objectives[1].Minor = 9;
    Objectives[1].TargetClass = 80;
    Objectives[1].TargetCount = 1;
    // Turn 4 is within the limit of 5 for a major victory. The second kind asks for a destroyed
    // unit of class 80, so there the capture leaves the mission running.
    TurnNumber = 4;
    MissionOver = 0;
    MissionResult = ResultDefeat;
    AiGroupCount = 1;
    AiGroups[1].Zone = 6;
    AiGroups[1].MemberCount = 1;
    Place(60202, 43, 20, 20);
    AiGroups[1].Members[1] = 60202;
    Place(60001, 43, 5, 5);
    CheckCaptures(60001, OwnerComputer);
    EXPECT_EQ(StationTable[k].Owner, OwnerPlayer) << kind;
    bool stations = kind == ObjectiveTakeMajorStations;
    EXPECT_EQ(UnitTable[60202].Order, stations ? OrderAttackStation : OrderNone) << kind;
    EXPECT_EQ(MissionOver, stations ? 1 : 0) << kind;
    EXPECT_EQ(MissionResult, stations ? ResultMajorVictory : ResultDefeat) << kind;
    MapGrid[5][5] = UnitTable[60001].Under;
  }
}

TEST_F(StationCapture, GarrisonOfTheOwnZonesMajorStation) {
  int k = AddStation(5, 5, OwnerComputer, RankMajor);
  StationTable[k].Zone = 6;
  Objectives[1].Kind = ObjectiveHoldMajorStations;
  AiGroupCount = 2;
  AiGroups[2].Zone = 6;
  Place(60203, 43, 20, 20);
  // The group is the second and its member sits in slot 3, so a search that stopped at the first
  // group or slot would miss it.
  AiGroups[2].Members[3] = 60203;
  TUnitRecord& u = Place(60201, 43, 4, 5);
  u.Zone = 6;
  CheckStationGarrison(60201);
  EXPECT_EQ(u.Order, OrderNone);  // not on the station yet
  MapGrid[4][5] = u.Under;
  Stand(60201, 5, 5);
  CheckStationGarrison(60201);
  EXPECT_EQ(u.Order, OrderHold);
  EXPECT_EQ(UnitTable[60203].Order, OrderWaitSector);
}

}  // namespace
}  // namespace hv
