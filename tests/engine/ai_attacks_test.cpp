#include "ai_attacks.h"

#include "ai_fixture.h"
#include "enemy_phase.h"

namespace hv {
namespace {

class Attacks : public test::AiFixture {};

TEST_F(Attacks, ReachEndsOneCellShortOfSpeedPlusRadar) {
  TUnitId u = Enemy(1, 43, 10, 10);  // speed 3, radar 1: reach below 4
  EXPECT_EQ(DistanceIfInReach(u, 14, 10), 0);
  EXPECT_EQ(DistanceIfInReach(u, 13, 10), 3);
  EXPECT_EQ(DistanceIfInReach(u, 12, 12), 3);  // 2.83 rounds to 3
  EXPECT_EQ(DistanceIfInReach(u, 13, 12), 0);  // 3.61 rounds to 4
  EXPECT_EQ(DistanceIfInReach(u, 10, 10), 0);  // on the point itself the distance is 0
}

TEST_F(Attacks, RingsByClass) {
  struct Case { int cls, rings; };
  for (Case c : {Case{20, 1}, {34, 1}, {10, 2}, {43, 2}, {80, 2}, {84, 2}, {50, 3}, {86, 3}, {87, 3}, {60, 4},
                 {88, 4}, {35, 5}, {73, 5}, {2, 0}, {8, 0}, {85, 0}, {89, 0}, {90, 0}, {96, 0}, {100, 0}, {0, 0}}) {
    EXPECT_EQ(ApproachRings(c.cls), c.rings) << c.cls;
  }
}

TEST_F(Attacks, ApproachCellWalksTheRingsInOrder) {
  // A mothership (five rings) next to a target whose every near cell is taken but one far one.
  TUnitId u = Enemy(1, 73, 20, 20);
  UnitTable[u].Speed = 10;
  std::vector<TApproachCell> seen;
  for (int e = 2; e <= 37; ++e) {
    TApproachCell c = FindApproachCell(u, 25, 25);
    ASSERT_NE(c.X, 0) << e;
    EXPECT_EQ(c, (TApproachCell{25 + NeighbourRing[e].DX, 25 + NeighbourRing[e].DY})) << e;
    MapGrid[c.X][c.Y] = 60150;  // taken by a unit
  }
  EXPECT_EQ(FindApproachCell(u, 25, 25), TApproachCell{});
}

TEST_F(Attacks, SmallShipsTakeOnlyOrthogonalNeighbours) {
  TUnitId u = Enemy(1, 25, 20, 20);
  UnitTable[u].Speed = 10;
  for (int e = 2; e <= 5; ++e) MapGrid[25 + NeighbourRing[e].DX][25 + NeighbourRing[e].DY] = 60150;
  EXPECT_EQ(FindApproachCell(u, 25, 25), TApproachCell{});
}

TEST_F(Attacks, ShipsAvoidLandAircraftMayTakeIt) {
  TUnitId ship = Enemy(1, 43, 20, 26);
  TUnitId plane = Enemy(2, 80, 20, 24);
  MapGrid[19][25] = test::kLandCell;  // ring entry 5 (-1, 0) of (20, 25): nearest both can reach
  MapGrid[20][26] = ship;             // entry 4 holds the ship itself
  // Entries 2 and 3 lie beyond the speed of both? (21, 25) is within: make it land too.
  MapGrid[21][25] = test::kLandCell;
  MapGrid[20][24] = plane;
  EXPECT_EQ(FindApproachCell(plane, 20, 25), (TApproachCell{21, 25}));
  TApproachCell c = FindApproachCell(ship, 20, 25);
  EXPECT_EQ(c, (TApproachCell{19, 24}));  // first diagonal within its speed
}

TEST_F(Attacks, CellsBeyondSpeedArePassedOver) {
  TUnitId u = Enemy(1, 43, 10, 10);  // speed 3
  // Target (13, 10): ring 1 entry 2 (13, 9) lies at distance^2 10 > 9; entry 3 (14, 10) 16;
  // entry 4 (13, 11) 10; entry 5 (12, 10) 4: taken.
  EXPECT_EQ(FindApproachCell(u, 13, 10), (TApproachCell{12, 10}));
}

TEST_F(Attacks, ApproachCellStaysOnTheMap) {
  TUnitId u = Enemy(1, 73, 2, 2);
  UnitTable[u].Speed = 10;
  TApproachCell c = FindApproachCell(u, 1, 1);
  EXPECT_EQ(c, (TApproachCell{2, 1}));
  c = FindApproachCell(u, 40, 40);
  EXPECT_EQ(c, TApproachCell{});  // every cell near (40, 40) lies farther than its speed
}

TEST_F(Attacks, MovingUnitListKeepsTenEntries) {
  for (int k = 1; k <= 13; ++k) {
    TUnitId id = Enemy(k, k == 2 ? 80 : 43, k + 2, 5);
    UnitTable[id].DestX = static_cast<std::uint8_t>(20 + k);
  }
  Enemy(14, 43, 30, 30);  // not moving
  TUnitId dead = Enemy(15, 43, 32, 30);
  UnitTable[dead].DestX = 9;
  Kill(dead);
  TMovingUnitList list;
  list.Entries[10].X = 77;
  ListMovingUnits(list);
  EXPECT_EQ(list.Count, 10);
  EXPECT_EQ(list.Entries[1], (TMovingUnit{3, 5, 21}));
  EXPECT_EQ(list.Entries[2], (TMovingUnit{5, 5, 23}));  // the aircraft is not listed
  EXPECT_EQ(list.Entries[10], (TMovingUnit{13, 5, 31}));
}

class Pursuit : public test::AiFixture {
 protected:
  // An unarmed player transporter at (20, 20), destroyed by one shot when shield is 1.
  TUnitId Target(int shield) {
    TUnitId t = Player(1, 3, 20, 20);
    UnitTable[t].Shield = static_cast<std::uint8_t>(shield);
    return t;
  }
};

TEST_F(Pursuit, AircraftGoFirstAndADestroyedTargetDrawsNoMore) {
  Target(1);
  TUnitId ship = Enemy(1, 43, 23, 20);   // in reach, lower id
  TUnitId plane = Enemy(2, 80, 20, 23);  // in reach, first by its band
  SendAttackersToUnit(60001);
  EXPECT_EQ(UnitTable[plane].Acted, 1);
  EXPECT_EQ(UnitTable[plane].TargetX, 20);  // its scan point: the first ring cell, (0, -1)
  EXPECT_EQ(UnitTable[plane].TargetY, 19);
  EXPECT_EQ(UnitTable[60001].Alive, 0);
  EXPECT_EQ(UnitTable[ship].Acted, 0);
  EXPECT_EQ(UnitTable[ship].X, 23);
}

TEST_F(Pursuit, EveryUnitInReachClosesInLowestIdFirst) {
  Target(9);
  TUnitId far = Enemy(1, 43, 30, 30);  // out of reach
  TUnitId a = Enemy(2, 43, 23, 20);
  TUnitId b = Enemy(3, 43, 17, 20);
  TUnitId busy = Enemy(4, 43, 20, 23, 0, OrderAttackStation);  // never diverted
  TUnitId plane = Enemy(5, 80, 20, 17);
  SendAttackersToUnit(60001);
  EXPECT_EQ(UnitTable[far].Acted, 0);
  EXPECT_EQ(UnitTable[busy].Acted, 0);
  EXPECT_EQ(UnitTable[plane].Acted, 1);
  // The aircraft took (20, 19) as its point; the ships then took the first free ring cells by id.
  EXPECT_EQ(UnitTable[a].Acted, 1);
  EXPECT_EQ(UnitTable[b].Acted, 1);
  EXPECT_EQ(MapGrid[21][20], a);
  EXPECT_EQ(MapGrid[19][20], b);
}

TEST_F(Pursuit, NobodyQualifiesNobodyIsSent) {
  Target(9);
  Kill(Enemy(1, 43, 23, 20));
  SendAttackersToUnit(60001);
  SendAttackersToUnit(60001);  // nothing qualifies: the walk ends
  EXPECT_EQ(UnitTable[60001].Alive, 1);
  SendAttackersToUnit(60002);  // a unit that is not on the map draws nobody
  EXPECT_EQ(UnitTable[60201].Acted, 0);
}

// A unit is sent toward a point exactly when its rounded distance is not 0 and below Speed + Radar
// and a ring cell within its speed is free.
TEST_F(Pursuit, PointPursuitFollowsTheReachRuleExactly) {
  for (int sr : {1, 2, 4, 7}) {
    for (int dx = -8; dx <= 8; ++dx) {
      for (int dy = -8; dy <= 8; ++dy) {
        SetUp();
        TUnitId u = Enemy(1, 80, 20, 20);
        UnitTable[u].Speed = static_cast<std::uint8_t>(sr - 1);
        UnitTable[u].Radar = 1;
        const bool expected = DistanceIfInReach(u, 20 + dx, 20 + dy) != 0 && FindApproachCell(u, 20 + dx, 20 + dy).X != 0;
        SendAttackersToPoint(20 + dx, 20 + dy, 0);
        EXPECT_EQ(UnitTable[u].Acted == 1, expected) << "speed + radar " << sr << " offset " << dx << "," << dy;
      }
    }
  }
}

TEST_F(Pursuit, PointCodeLimitsToAntiStealthClasses) {
  TUnitId plain = Enemy(1, 25, 23, 20);
  TUnitId anti = Enemy(2, 43, 17, 20);
  SendAttackersToPoint(20, 20, 31);
  EXPECT_EQ(UnitTable[plain].Acted, 0);
  EXPECT_EQ(UnitTable[anti].Acted, 1);
  SendAttackersToPoint(20, 20, 30);
  EXPECT_EQ(UnitTable[plain].Acted, 1);
}

class StationAttack : public test::AiFixture {
 protected:
  // Zone 5 next to station zones 6 and 7; zone 8 (with a station) next to 6 too.
  void SetUp() override {
    AiFixture::SetUp();
    Zone(5, 12, 2, 2, 0, {6, 7});
    Zone(6, 6, 20, 2, 1, {5});
    Zone(7, 6, 2, 20, 2, {5});
    Zone(8, 6, 30, 2, 3, {6});
    // One station: the planner's draw over the station count always hits it.
    Station(1, 22, 4, OwnerPlayer, 6);
    BuildZoneSectors();
    CurrentScenario.AttackPeriod = 3;
  }
  static void MoreStations() {
    Station(2, 4, 22, OwnerComputer, 7);
    Station(3, 32, 4, OwnerComputer, 8);
  }
  // Runs f with the clock started at each of n times (the planner's draws follow the clock).
  template <typename F>
  void ForClockStarts(int n, F&& f) {
    for (int i = 0; i < n; ++i) {
      TestClock c(36000000u + 7u * static_cast<std::uint32_t>(i), 1);
      SetClock(&c);
      f();
    }
    SetClock(&clock);
  }
};

TEST_F(StationAttack, PlannedOnTheTurnsOfThePeriodOnly) {
  GroupZone(1, 5);
  TUnitId a = Enemy(1, 43, 10, 6, 1, OrderPatrol);
  for (int turn : {0, 1, 2, 4, 5, 7}) {
    TurnNumber = static_cast<std::uint16_t>(turn);
    PlanStationAttack();
    EXPECT_EQ(AiGroups[1].Zone, 5) << turn;
  }
  TurnNumber = 6;
  PlanStationAttack();
  EXPECT_EQ(AiGroups[1].Zone, 6);
  EXPECT_EQ(AiGroups[1].PreviousZone, 5);
  EXPECT_EQ(AiGroups[1].TurnsInZone, 0);
  EXPECT_EQ(UnitTable[a].Order, OrderToZone);
  EXPECT_EQ(UnitTable[a].Zone, 6);
  EXPECT_EQ(UnitTable[a].TargetX, 23);
  EXPECT_EQ(UnitTable[a].TargetY, 5);
}

TEST_F(StationAttack, NoPeriodNoAttack) {
  CurrentScenario.AttackPeriod = 0;
  GroupZone(1, 5);
  Enemy(1, 43, 10, 6, 1, OrderPatrol);
  TurnNumber = 6;
  PlanStationAttack();
  EXPECT_EQ(AiGroups[1].Zone, 5);
}

TEST_F(StationAttack, HeldOrZonelessStationsAreNotChosen) {
  GroupZone(1, 5);
  Enemy(1, 43, 10, 6, 1, OrderPatrol);
  GroupZone(2, 6);
  TUnitId guard = Enemy(2, 43, 21, 3, 2, OrderWaitSector);
  TurnNumber = 3;
  PlanStationAttack();
  EXPECT_EQ(AiGroups[1].Zone, 5);  // station 1's zone holds a live computer unit
  Kill(guard);
  StationTable[1].Zone = 0;
  PlanStationAttack();
  EXPECT_EQ(AiGroups[1].Zone, 5);  // a station without a zone is never a target
  StationTable[1].Zone = 6;
  PlanStationAttack();
  EXPECT_EQ(AiGroups[1].Zone, 6);  // the guard is dead: the zone is open
}

TEST_F(StationAttack, NormalAndComputerStationsAreNotTargets) {
  MoreStations();
  StationTable[1].Rank = RankNormal;
  TurnNumber = 3;
  int launched = 0;
  ForClockStarts(20, [&] {
    AiGroups[1] = TAiGroup{};
    UnitTable[EnemyUnitBase + 1] = TUnitRecord{};
    MapGrid[10][6] = 0;
    GroupZone(1, 5);
    Enemy(1, 43, 10, 6, 1, OrderPatrol);
    PlanStationAttack();
    EXPECT_EQ(AiGroups[1].Zone, 5);  // the only player station is a normal one
    StationTable[2].Owner = OwnerPlayer;  // now a player major station next to zone 5
    PlanStationAttack();
    EXPECT_TRUE(AiGroups[1].Zone == 5 || AiGroups[1].Zone == 7) << int(AiGroups[1].Zone);
    launched += AiGroups[1].Zone == 7;
    StationTable[2].Owner = OwnerComputer;
  });
  // Three draws over three stations for one candidate: most starts launch, not necessarily all.
  EXPECT_GT(launched, 0);
}

TEST_F(StationAttack, OneCandidateAmongTenGetsAtMostTwoDraws) {
  for (int k = 2; k <= 10; ++k) Station(k, 10 + 2 * k, 36, OwnerComputer, 0);
  GroupZone(1, 5);
  Enemy(1, 43, 10, 6, 1, OrderPatrol);
  TurnNumber = 3;
  const std::uint32_t before = clock.Now();
  PlanStationAttack();
  // Each draw re-seeds from the clock once; the group search reads no clock.
  EXPECT_LE(clock.Now() - before, 2u);
}

TEST_F(StationAttack, NearestGroupRules) {
  GroupZone(1, 5);
  TUnitId far = Enemy(1, 43, 2, 30, 1);
  TUnitId near = Enemy(2, 43, 14, 2, 1);
  // The position is the last live member: (14, 2), 6 cells from zone 6's corner (20, 2).
  EXPECT_EQ(NearestGroupToZone(6), 1);
  Kill(near);
  // Now (2, 30): 33 cells away, too far.
  EXPECT_EQ(NearestGroupToZone(6), 0);
  (void)far;
  // A group whose zone has a station never attacks: group 2 in zone 8 next to zone 6.
  GroupZone(2, 8);
  Enemy(3, 43, 26, 3, 2);
  EXPECT_EQ(NearestGroupToZone(6), 0);
  EXPECT_EQ(NearestGroupToZone(0), 0);
}

TEST_F(StationAttack, NearestGroupFirstOfEquals) {
  GroupZone(1, 5);
  Enemy(1, 43, 20, 10, 1);  // 8 from (20, 2)
  GroupZone(2, 5);
  Enemy(2, 43, 12, 2, 2);   // 8 as well
  GroupZone(3, 5);
  Enemy(3, 43, 20, 25, 3);  // 23
  EXPECT_EQ(NearestGroupToZone(6), 1);
  Kill(UnitTable[EnemyUnitBase + 1].Id);
  AiGroups[1].MemberCount = 0;
  EXPECT_EQ(NearestGroupToZone(6), 2);
}

TEST_F(StationAttack, MoreThanTenCandidateGroupsAreAllWeighed) {
  for (int g = 1; g <= 12; ++g) {
    GroupZone(g, 5);
    Enemy(g, 43, g == 12 ? 19 : 2, g == 12 ? 3 : 2 + g, g);
  }
  EXPECT_EQ(NearestGroupToZone(6), 12);
}

TEST_F(StationAttack, TwoPlansInOneTurnTakeTwoStations) {
  MoreStations();
  StationTable[0].X = 2;  // stations 1 and 2 only, both the player's
  StationTable[2].Owner = OwnerPlayer;
  TurnNumber = 9;
  int both = 0;
  ForClockStarts(20, [&] {
    for (int k = 1; k <= 2; ++k) {
      UnitTable[EnemyUnitBase + k] = TUnitRecord{};
      AiGroups[k] = TAiGroup{};
    }
    MapGrid[8][8] = 0;
    MapGrid[10][10] = 0;
    GroupZone(1, 5);
    Enemy(1, 43, 8, 8, 1, OrderPatrol);
    GroupZone(2, 5);
    Enemy(2, 43, 10, 10, 2, OrderPatrol);
    PlanStationAttack();
    // The first call always launches: two candidates, and the first draw finds an untried one.
    EXPECT_TRUE(AiGroups[1].Zone != 5 || AiGroups[2].Zone != 5);
    PlanStationAttack();
    if (AiGroups[1].Zone != 5 && AiGroups[2].Zone != 5) {
      ++both;
      EXPECT_NE(AiGroups[1].Zone, AiGroups[2].Zone);
    }
  });
  EXPECT_GT(both, 0);
}

TEST_F(StationAttack, PlannerGivesUpWhenNoGroupQualifies) {
  // The one candidate has no group near: the planner stops.
  MoreStations();
  for (int k = 4; k <= 10; ++k) Station(k, 30 + k, 30, OwnerComputer, 0);
  GroupZone(1, 8);
  Enemy(1, 43, 31, 3, 1, OrderPatrol);
  TurnNumber = 3;
  PlanStationAttack();
  EXPECT_EQ(AiGroups[1].Zone, 8);
}

TEST_F(StationAttack, CounterattackOrdersLiveMembersThatDoNotHold) {
  MoreStations();
  GroupZone(1, 7);
  TUnitId a = Enemy(1, 43, 3, 21, 1, OrderPatrol);
  TUnitId b = Enemy(2, 43, 5, 21, 1, OrderPatrol);
  TUnitId c = Enemy(3, 43, 3, 23, 1, OrderWaitSector);
  TUnitId d = Enemy(4, 43, 5, 23, 1, OrderHold);
  Kill(a);
  Kill(b);
  AiGroups[1].MemberCount = 2;
  OrderCounterattack(2);
  EXPECT_EQ(UnitTable[a].Order, OrderPatrol);
  EXPECT_EQ(UnitTable[b].Order, OrderPatrol);
  EXPECT_EQ(UnitTable[c].Order, OrderAttackStation);
  EXPECT_EQ(UnitTable[d].Order, OrderHold);
}

TEST_F(StationAttack, CounterattackNeverMatchesAWipedOutGroupThroughZoneZero) {
  // Group 1 wiped out (zone 0); a station without a zone must not reach it.
  MoreStations();
  AiGroupCount = 2;
  TUnitId a = Enemy(1, 43, 3, 21, 2, OrderPatrol);
  GroupZone(2, 5);
  StationTable[2].Zone = 0;
  OrderCounterattack(2);
  EXPECT_EQ(UnitTable[a].Order, OrderPatrol);
  EXPECT_NO_THROW(OrderCounterattack(0));
  EXPECT_NO_THROW(OrderCounterattack(26));
}

}  // namespace
}  // namespace hv
