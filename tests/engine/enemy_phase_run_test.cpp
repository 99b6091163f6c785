// Whole enemy phases, headless, through the real orders, scans and fire.
#include <random>
#include <string>

#include "ai_fixture.h"
#include "contacts.h"
#include "enemy_phase.h"
#include "map_geometry.h"
#include "objectives.h"
#include "orders.h"
#include "screen_state.h"
#include "unit_creation.h"

namespace hv {
namespace {

class EnemyPhaseRunBase : public test::AiFixture {
 protected:
  // Home zone 1 -> zone 5 (12 cells) -> zone 7 (12 cells); zone 6 guards the player's major station.
  void Mission() {
    EnemySide = 3;
    const int alliance = GetAlliance(EnemySide);
    Zone(1, 6, 1, 1, 0, {5}, alliance);
    Zone(5, 12, 10, 6, 0, {6, 7, 1});
    Zone(6, 6, 30, 30, 1, {5, 7});
    Zone(7, 12, 26, 6, 0, {5, 6});
    Station(1, 32, 32, OwnerPlayer, 6);
    MapGrid[32][32] = 3700;  // the station symbol (major, player)
    BuildZoneSectors();
  }

  // Every unit on the map stands on its cell, and every unit value on the map is a unit there.
  static void ExpectConsistent() {
    for (int id = 60001; id <= 60400; ++id) {
      const TUnitRecord& u = UnitTable[id];
      if (u.X == 0) continue;
      ASSERT_TRUE(OnMap(u.X, u.Y)) << id;
      ASSERT_EQ(MapGrid[u.X][u.Y], id) << id << " at " << int(u.X) << "," << int(u.Y);
    }
    for (int x = 1; x <= MapWidth; ++x)
      for (int y = 1; y <= MapHeight; ++y) {
        TMapValue v = MapGrid[x][y];
        if (v <= PlayerUnitBase) continue;
        ASSERT_LE(v, 60400);
        ASSERT_EQ(UnitTable[v].X, x) << v;
        ASSERT_EQ(UnitTable[v].Y, y) << v;
      }
  }
};

class EnemyPhaseRun : public EnemyPhaseRunBase {};

TEST_F(EnemyPhaseRun, OpensWithTheTurnLineAndEndsInactive) {
  Mission();
  GroupZone(1, 5);
  Enemy(1, 43, 14, 10, 1, OrderWaitSector);
  TurnNumber = 4;
  RunEnemyPhase();
  ASSERT_GE(host.calls.size(), 2u);
  EXPECT_EQ(host.calls[0], "Pause 300");
  EXPECT_EQ(host.calls[1], "AddLogLine --------------------------End of 4. turn");
  EXPECT_EQ(EnemyPhaseActive, 0);
}

TEST_F(EnemyPhaseRun, GroupsTakeSectorsAndPatrolTheirLanes) {
  Mission();
  GroupZone(1, 5);
  TUnitId a = Enemy(1, 43, 14, 10, 1, OrderWaitSector);
  TUnitId b = Enemy(2, 43, 18, 12, 1, OrderWaitSector);
  TurnNumber = 2;
  RunEnemyPhase();
  const int s = AiGroups[1].Sector;
  ASSERT_GE(s, 1);
  EXPECT_EQ(AiZones[5].Sectors[s].Occupant, 1);
  for (TUnitId id : {a, b}) {
    const TUnitRecord& u = UnitTable[id];
    EXPECT_TRUE(u.Order == OrderToLane || u.Order == OrderPatrol) << int(u.Order);
    const TAiLane& lane = AiZones[5].Sectors[s].Lanes[u.Lane];
    EXPECT_TRUE((u.TargetX == lane.X1 && u.TargetY == lane.Y1) || (u.TargetX == lane.X2 && u.TargetY == lane.Y2));
    EXPECT_EQ(u.Acted, 1);
    EXPECT_EQ(u.DestX, 0);
  }
  // Phases go on: every unit ends up patrolling and turning at its lane's ends.
  int passes = 0;
  for (int t = 0; t < 14; ++t) {
    ++TurnNumber;
    RunEnemyPhase();
    ExpectConsistent();
    passes += UnitTable[a].PatrolPasses + UnitTable[b].PatrolPasses;
  }
  EXPECT_GT(passes, 0);
  EXPECT_EQ(AiGroups[1].Age, 15u);
}

TEST_F(EnemyPhaseRun, WaitingUnitMovesTowardItsLaneNotTheCorner) {
  Mission();
  GroupZone(1, 5);
  TUnitId a = Enemy(1, 43, 16, 12, 1, OrderWaitSector);
  TurnNumber = 2;
  RunEnemyPhase();
  const TUnitRecord& u = UnitTable[a];
  const int before = std::abs(16 - u.TargetX) + std::abs(12 - u.TargetY);
  const int after = std::abs(u.X - u.TargetX) + std::abs(u.Y - u.TargetY);
  EXPECT_LT(after, before);
}

TEST_F(EnemyPhaseRun, HomeGroupLeavesForANeighbourZone) {
  Mission();
  GroupZone(1, 1);
  TUnitId a = Enemy(1, 43, 3, 3, 1, OrderNone);
  TurnNumber = 2;
  RunEnemyPhase();
  EXPECT_EQ(AiGroups[1].Zone, 5);
  EXPECT_EQ(AiGroups[1].PreviousZone, 1);
  EXPECT_EQ(AiGroups[1].TurnsInZone, 1);  // 0 at the move, +1 at the phase's end
  EXPECT_EQ(UnitTable[a].Order, OrderToZone);
  EXPECT_NE(UnitTable[a].X * 100 + UnitTable[a].Y, 303);
  // It reaches the centre of zone 5, waits for a sector and takes one.
  for (int t = 0; t < 12 && UnitTable[a].Order == OrderToZone; ++t) {
    ++TurnNumber;
    RunEnemyPhase();
  }
  EXPECT_NE(UnitTable[a].Order, OrderToZone);
  ++TurnNumber;
  RunEnemyPhase();
  EXPECT_GE(AiGroups[1].Sector, 1);
  ExpectConsistent();
}

TEST_F(EnemyPhaseRun, UnitAtOrderZeroThatStaysDoesNothing) {
  Mission();
  AiZones[1].Neighbours[1] = 0;  // nowhere to go from the home zone
  GroupZone(1, 1);
  TUnitId a = Enemy(1, 43, 3, 3, 1, OrderNone);
  Player(1, 43, 4, 4);  // within its radar: it would see this unit if it scanned
  TurnNumber = 2;
  RunEnemyPhase();
  EXPECT_EQ(UnitTable[a].Acted, 0);
  EXPECT_EQ(UnitTable[a].X, 3);
  EXPECT_EQ(SightedPlayerUnits[0], 0);
}

TEST_F(EnemyPhaseRun, SightedPlayerUnitDrawsAttackers) {
  Mission();
  TUnitId art = Enemy(1, 100, 15, 12);  // scans in the first pass and sights p
  GroupZone(2, 5);
  TUnitId b = Enemy(2, 43, 17, 13, 2, OrderWaitSector);
  GroupZone(3, 7);
  TUnitId far = Enemy(3, 43, 30, 12, 3, OrderWaitSector);
  TUnitId p = Player(1, 96, 15, 11);  // an auxiliary: no shots back
  UnitTable[p].Shield = 40;
  TurnNumber = 2;
  RunEnemyPhase();
  EXPECT_EQ(SightedPlayerUnits[1], p);
  // b's turn opens with the reaction: it is sent next to p, fires, and skips its own order step.
  const int dx = std::abs(UnitTable[b].X - 15), dy = std::abs(UnitTable[b].Y - 11);
  EXPECT_LE(dx + dy, 2);
  EXPECT_EQ(UnitTable[b].Order, OrderWaitSector);
  EXPECT_EQ(AiGroups[2].Sector, 0);
  EXPECT_LE(UnitTable[p].Shield, 40 - ClassTable[100].Fire - ClassTable[43].Fire);
  // Out of reach: the far unit followed its own order.
  EXPECT_NE(UnitTable[far].Order, OrderWaitSector);
  (void)art;
  ExpectConsistent();
}

TEST_F(EnemyPhaseRun, ArtilleryAndHoldingUnitsScanFirstAndNeverMove) {
  Mission();
  TUnitId art = Enemy(1, 100, 20, 20);
  GroupZone(1, 5);
  TUnitId hold = Enemy(2, 43, 14, 10, 1, OrderHold);
  TUnitId p = Player(1, 96, 21, 21);
  UnitTable[p].Shield = 40;
  TurnNumber = 2;
  RunEnemyPhase();
  EXPECT_EQ(UnitTable[art].X, 20);
  EXPECT_EQ(UnitTable[hold].X, 14);
  EXPECT_EQ(UnitTable[hold].Y, 10);
  EXPECT_EQ(UnitTable[hold].Acted, 1);
  EXPECT_LT(UnitTable[p].Shield, 40);
}

TEST_F(EnemyPhaseRun, ShotsComeBackForUnitsOnTheMapOnly) {
  Mission();
  GroupZone(1, 5);
  TUnitId a = Enemy(1, 43, 14, 10, 1, OrderWaitSector);
  TUnitId off = Enemy(2, 43, 0, 0, 1, OrderWaitSector);
  UnitTable[a].Fire = 0;
  UnitTable[off].Fire = 0;
  UnitTable[off].Alive = 0;
  TurnNumber = 2;
  RunEnemyPhase();
  EXPECT_EQ(UnitTable[a].Fire, ClassTable[43].Fire);
  EXPECT_EQ(UnitTable[off].Fire, 0);
}

TEST_F(EnemyPhaseRun, HitUnitMakesItsGroupDrawANewSectorFirst) {
  Mission();
  GroupZone(1, 5);
  TUnitId a = Enemy(1, 43, 14, 10, 1, OrderWaitSector);
  TurnNumber = 2;
  RunEnemyPhase();
  const int first = AiGroups[1].Sector;
  ASSERT_NE(first, 0);
  UnitTable[a].Order = OrderPatrol;
  UnitTable[a].PatrolPasses = 100;
  ++TurnNumber;
  RunEnemyPhase();
  EXPECT_EQ(AiZones[5].Sectors[first].Occupant == 1, AiGroups[1].Sector == first);
  EXPECT_LT(UnitTable[a].PatrolPasses, 5);
}

TEST_F(EnemyPhaseRun, StationAttackOnThePeriodEndsAtTheStation) {
  Mission();
  CurrentScenario.AttackPeriod = 2;
  GroupZone(1, 7);
  TUnitId a = Enemy(1, 43, 28, 24, 1, OrderPatrol);
  TurnNumber = 1;
  RunEnemyPhase();
  EXPECT_EQ(AiGroups[1].Zone, 7);
  TurnNumber = 2;
  RunEnemyPhase();
  EXPECT_EQ(AiGroups[1].Zone, 6);
  EXPECT_EQ(UnitTable[a].Order, OrderToZone);
  for (int t = 0; t < 12 && UnitTable[a].Order == OrderToZone; ++t) {
    ++TurnNumber;
    RunEnemyPhase();
  }
  EXPECT_EQ(UnitTable[a].Order, OrderAttackStation);
  ExpectConsistent();
}

TEST_F(EnemyPhaseRun, AircraftScanAroundAPatrolPoint) {
  Mission();
  GroupZone(1, 5);
  TUnitId f = Enemy(1, 80, 20, 20, 1, OrderWaitSector);
  TurnNumber = 2;
  RunEnemyPhase();
  EXPECT_EQ(UnitTable[f].X, 20);  // computer aircraft do not move
  const int dx = std::abs(UnitTable[f].TargetX - 20), dy = std::abs(UnitTable[f].TargetY - 20);
  EXPECT_TRUE(dx == 5 || dy == 5 || dx == 2 || dy == 2);
  EXPECT_EQ(UnitTable[f].Acted, 1);
}

// Many phases on several random maps: nothing hangs, nothing leaves a table, the map stays true.
TEST_F(EnemyPhaseRun, LongRunsStayConsistent) {
  for (int map = 0; map < 4; ++map) {
    ResetGame();
    AiZones.Fill(TAiZone{});
    MapWidth = 48;
    MapHeight = 48;
    std::mt19937 rng(1234 + map);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int x = 1; x <= 48; ++x)
      for (int y = 1; y <= 48; ++y)
        if (pick(0, 99) < 12) MapGrid[x][y] = test::kLandCell;
    EnemySide = static_cast<std::uint8_t>(pick(1, 12));
    const int alliance = GetAlliance(EnemySide);
    Zone(1, 6, 1, 1, 0, {5}, alliance);
    Zone(2, 6, 42, 42, 0, {8}, alliance);
    Zone(5, 12, 8, 2, 0, {6, 7, 1});
    Zone(6, 12, 24, 2, 0, {5, 8, 9});
    Zone(7, 6, 8, 20, 1, {5, 8});
    Zone(8, 18, 22, 20, 0, {6, 7, 9, 2});
    Zone(9, 6, 40, 4, 2, {6, 8});
    for (int k : {1, 2}) {
      const TAiZone& z = AiZones[k == 1 ? 7 : 9];
      Station(k, z.X + 2, z.Y + 2, pick(1, 2), k == 1 ? 7 : 9);
      MapGrid[z.X + 2][z.Y + 2] = 0;
    }
    BuildZoneSectors();
    CurrentScenario.AttackPeriod = 3;
    const int classes[] = {25, 30, 43, 46, 53, 80, 83, 20, 13, 3, 90};
    int k = 0;
    for (int g = 1; g <= 8; ++g) {
      const int zone = g <= 2 ? 1 : (g <= 4 ? 5 : (g <= 6 ? 8 : 7));
      GroupZone(g, zone);
      const int members = pick(1, 3);
      for (int m = 0; m < members; ++m) {
        const int cls = classes[pick(0, 10)];
        int x, y;
        do {
          x = AiZones[zone].X + pick(0, AiZones[zone].Size - 1);
          y = AiZones[zone].Y + pick(1, AiZones[zone].Size - 1);
        } while (MapGrid[x][y] != 0 || (IsTwoCellClass(cls) && MapGrid[x][y - 1] != 0));
        TUnitId id = Enemy(++k, cls, x, y, g, zone <= 4 ? OrderNone : OrderWaitSector);
        if (IsTwoCellClass(cls)) {
          TUnitRecord& rear = UnitTable[id + RearCellOffset];
          rear = UnitTable[id];
          rear.Id = static_cast<TUnitId>(id + RearCellOffset);
          rear.Y = static_cast<std::uint8_t>(y - 1);
          rear.Under = MapGrid[x][y - 1];
          MapGrid[x][y - 1] = rear.Id;
          UnitTable[id].Heading = 2;
          rear.Heading = 2;
        }
      }
    }
    Enemy(++k, 100, 12, 30);
    for (int p = 1; p <= 6; ++p) {
      int x, y;
      do {
        x = pick(1, 48);
        y = pick(1, 48);
      } while (MapGrid[x][y] != 0);
      TUnitId id = Player(p, p % 2 ? 96 : 3, x, y);
      UnitTable[id].Shield = 30;
    }
    bool ended = false;
    for (int t = 1; t <= 120 && !ended; ++t) {
      TurnNumber = static_cast<std::uint16_t>(t);
      ended = CatchMissionEnd([] { RunEnemyPhase(); });
      if (ended) break;
      ASSERT_NO_FATAL_FAILURE(ExpectConsistent()) << "map " << map << " turn " << t;
      // A group's sector number may still be that of its old zone; occupants are always groups.
      for (int z = 5; z <= 9; ++z)
        for (int s = 1; s <= AiZones[z].SectorCount; ++s) ASSERT_LE(AiZones[z].Sectors[s].Occupant, AiGroupCount);
    }
    EXPECT_EQ(EnemyPhaseActive, 0);
  }
}

}  // namespace
}  // namespace hv

namespace hv {
namespace {

// A unit whose step has no destination of its own (target 0, 0) stands and scans where it is;
// it never walks toward the map's corner.
class NoDestination : public EnemyPhaseRunBase, public ::testing::WithParamInterface<int> {};

TEST_P(NoDestination, TheUnitStandsWhereItIs) {
  Mission();
  GroupZone(1, 5);
  TUnitId a = Enemy(1, 43, 14, 10, 1, GetParam());
  UnitTable[a].TargetX = 0;
  UnitTable[a].TargetY = 0;
  TurnNumber = 2;
  RunEnemyPhase();
  EXPECT_EQ(UnitTable[a].X, 14);
  EXPECT_EQ(UnitTable[a].Y, 10);
  ExpectConsistent();
}

INSTANTIATE_TEST_SUITE_P(Orders, NoDestination, ::testing::Values(OrderToLane, OrderToZone, OrderAttackStation));

}  // namespace
}  // namespace hv
