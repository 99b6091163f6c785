/*
 * Exercises the steps of a computer-run group one call at a time. A group draws a free sector of
 * its zone, its members get lanes there and are sent to a lane end, and a unit that has arrived
 * patrols between the ends; aircraft draw patrol points around themselves instead. The tests write
 * the shared tables AiGroups, AiZones and UnitTable directly, call a step and read the tables
 * back. The last tests build the groups from the unit table, for a new and a loaded game.
 */
#include "enemy_phase.h"

#include <set>

#include "ai_fixture.h"
#include "unit_creation.h"

namespace hv {
namespace {

// Zone 5 covers cells 10 to 21 on both axes and zone 6 cells 30 to 35, which is where the lane
// ends in the tests come from. BuildZoneSectors() runs last because it works on the zones laid out
// before it.
class GroupSteps : public test::AiFixture {
 protected:
  void SetUp() override {
    AiFixture::SetUp();
    Zone(5, 12, 10, 10);          // ten sectors
    Zone(6, 6, 30, 30, 1);        // station zone: two sectors
    Station(1, 32, 32, OwnerComputer, 6);
    BuildZoneSectors();
  }
};

TEST_F(GroupSteps, SectorDrawTakesAFreeSectorWithEnoughLanes) {
  GroupZone(1, 5);
  TUnitId a = Enemy(1, 43, 12, 12, 1, OrderWaitSector);
  TUnitId b = Enemy(2, 53, 14, 12, 1, OrderWaitSector);
  // Only sector 7 is free with two usable lanes.
  for (int s = 1; s <= 10; ++s) AiZones[5].Sectors[s].Occupant = 9;
  // Sector 3 is free but has one usable lane for two units, so the draw must pass it over.
  AiZones[5].Sectors[3].Occupant = 0;
  AiZones[5].Sectors[3].UsableLanes = 1;
  AiZones[5].Sectors[7].Occupant = 0;
  AiZones[5].Sectors[7].UsableLanes = 2;
  AssignSector(1);
  EXPECT_EQ(AiGroups[1].Sector, 7);
  EXPECT_EQ(AiZones[5].Sectors[7].Occupant, 1);
  EXPECT_EQ(UnitTable[a].Lane, 1);
  EXPECT_EQ(UnitTable[b].Lane, 3);
  EXPECT_EQ(UnitTable[a].Order, OrderWaitSector);  // orders come with SendGroupToLanes

  // The next draw frees sector 7 first; with nothing else free the group holds.
  AiZones[5].Sectors[7].UsableLanes = 1;
  // Sector 7 now has one usable lane as well, so no sector fits the pair and both units hold.
  AssignSector(1);
  EXPECT_EQ(UnitTable[a].Order, OrderHold);
  EXPECT_EQ(UnitTable[b].Order, OrderHold);
  EXPECT_EQ(AiZones[5].Sectors[7].Occupant, 1);  // a failed draw frees nothing
}

// The draw is random, so the test checks rules instead of exact sectors: the number stays within 1
// to 10, one sector is marked for the group after each draw, and forty draws reach more than three
// different ones.
TEST_F(GroupSteps, SectorDrawsSpreadOverTheFreeSectors) {
  GroupZone(1, 5);
  Enemy(1, 43, 12, 12, 1, OrderWaitSector);
  std::set<int> taken;
  for (int i = 0; i < 40; ++i) {
    AssignSector(1);
    ASSERT_GE(AiGroups[1].Sector, 1);
    ASSERT_LE(AiGroups[1].Sector, 10);
    taken.insert(AiGroups[1].Sector);
    int occupied = 0;
    for (int s = 1; s <= 10; ++s) occupied += AiZones[5].Sectors[s].Occupant == 1;
    EXPECT_EQ(occupied, 1);  // the old sector is freed each time
  }
  EXPECT_GT(taken.size(), 3u);
}

TEST_F(GroupSteps, GroupOfFourLiveMembersHolds) {
  GroupZone(1, 5);
  for (int k = 1; k <= 4; ++k) Enemy(k, 25, 10 + 2 * k, 12, 1, OrderWaitSector);
  AssignSector(1);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(UnitTable[EnemyUnitBase + k].Order, OrderHold);
}

TEST_F(GroupSteps, GroupWithoutZoneUsesItsFirstMembersZoneOrHolds) {
  AiGroupCount = 1;
  // GroupZone() is not used, so the group's Zone stays 0 and the 5 passed here is the unit's own
  // zone. AssignSector() draws from that zone without copying it into the group.
  TUnitId a = Enemy(1, 43, 12, 12, 1, OrderWaitSector, 5);
  AssignSector(1);
  EXPECT_EQ(AiGroups[1].Zone, 0);
  EXPECT_GE(AiGroups[1].Sector, 1);
  EXPECT_EQ(AiZones[5].Sectors[AiGroups[1].Sector].Occupant, 1);
  // Without a zone anywhere there is no sector: hold.
  AiGroups[1].Sector = 0;
  UnitTable[a].Zone = 0;
  AssignSector(1);
  EXPECT_EQ(UnitTable[a].Order, OrderHold);
  EXPECT_NO_THROW(AssignSector(0));
  EXPECT_NO_THROW(SendGroupToLanes(0));
}

TEST_F(GroupSteps, MembersHeadForTheFarEndOfTheirLanes) {
  GroupZone(1, 5);
  TUnitId a = Enemy(1, 43, 12, 11, 1, OrderWaitSector);
  TUnitId b = Enemy(2, 53, 20, 14, 1, OrderHold);
  TUnitId c = Enemy(3, 43, 25, 25, 1, OrderWaitSector);
  Kill(c);  // dead members are sent too, from (0, 0)
  AiGroups[1].Sector = 1;  // "H": rows 10, 13, 15 from x 10 to 21
  UnitTable[a].Lane = 1;
  UnitTable[b].Lane = 3;
  UnitTable[c].Lane = 2;
  UnitTable[a].PatrolPasses = 7;
  // The farther end is chosen. Unit a at (12,11) has a squared distance of 5 to (10,10) and 82 to
  // (21,10), so it heads for x 21. Unit b at (20,14) is close to x 21 and gets x 10.
  SendGroupToLanes(1);
  EXPECT_EQ(UnitTable[a].Order, OrderToLane);
  EXPECT_EQ(UnitTable[a].Sector, 1);
  EXPECT_EQ(UnitTable[a].PatrolPasses, 0);
  EXPECT_EQ(UnitTable[a].TargetX, 21);
  EXPECT_EQ(UnitTable[a].TargetY, 10);
  EXPECT_EQ(UnitTable[b].Order, OrderHold);  // holding stays
  EXPECT_EQ(UnitTable[b].TargetX, 10);
  EXPECT_EQ(UnitTable[b].TargetY, 15);
  EXPECT_EQ(UnitTable[c].TargetX, 21);
  EXPECT_EQ(UnitTable[c].TargetY, 13);
}

TEST_F(GroupSteps, EqualDistancesGoToEndOne) {
  GroupZone(1, 5);
  TUnitId a = Enemy(1, 43, 15, 16, 1);  // halfway along "V" column 15 (y 10..21)? 15-10=5, 21-15=6
  AiGroups[1].Sector = 4;               // "V" columns 16, 19, 21
  UnitTable[a].Lane = 1;
  UnitTable[a].X = 16;
  UnitTable[a].Y = 16;  // ends (16,10) and (16,21): 36 against 25
  SendGroupToLanes(1);
  EXPECT_EQ(UnitTable[a].TargetY, 10);
  // A lane of one cell: both ends equal, end 1.
  AiZones[5].Sectors[4].Lanes[1].Y2 = 10;
  SendGroupToLanes(1);
  EXPECT_EQ(UnitTable[a].TargetY, 10);
}

TEST_F(GroupSteps, LaneNeverSetPatrolsLaneOne) {
  GroupZone(1, 5);
  TUnitId a = Enemy(1, 80, 12, 11, 1);
  TUnitId b = Enemy(2, 81, 12, 12, 1);
  TUnitId c = Enemy(3, 43, 12, 13, 1);
  AssignLanes(1);  // weight 1: slots 2 and 3 keep lane 0
  EXPECT_EQ(UnitTable[b].Lane, 0);
  AiGroups[1].Sector = 1;
  SendGroupToLanes(1);
  // Row 10 is lane 1 of this sector, while lanes 2 and 3 are rows 13 and 15, so a stored lane of 0
  // is treated as lane 1.
  EXPECT_EQ(UnitTable[b].TargetY, 10);
  EXPECT_EQ(UnitTable[c].TargetY, 10);
  (void)a;
}

// The unit stands at (20,20). In the "H" sector only rows count: target (5,21) is 1 row off and
// reached, (20,22) is 2 off and not. The "V" sector does the same with columns. In the "K" sector
// (22,22) is near enough, but the targets 3 cells off on one axis are not. Expected order 2 means
// arrived.
TEST_F(GroupSteps, OnLaneByKind) {
  GroupZone(1, 5);
  TUnitId u = Enemy(1, 43, 20, 20, 1, OrderToLane);
  struct Case { int sector, tx, ty, order; };
  // Sectors: 1 "H", 3 "V", 5 "K".
  for (Case c : {Case{1, 5, 21, 2}, {1, 20, 22, 1}, {3, 21, 5, 2}, {3, 22, 20, 1}, {5, 22, 22, 2}, {5, 23, 22, 1},
                 {5, 22, 17, 1}}) {
    UnitTable[u].Order = OrderToLane;
    UnitTable[u].Sector = static_cast<std::uint8_t>(c.sector);
    UnitTable[u].TargetX = static_cast<std::uint8_t>(c.tx);
    UnitTable[u].TargetY = static_cast<std::uint8_t>(c.ty);
    CheckOnLane(u);
    EXPECT_EQ(UnitTable[u].Order, c.order) << c.sector << " " << c.tx << "," << c.ty;
  }
  UnitTable[u].Sector = 0;
  UnitTable[u].Order = OrderToLane;
  CheckOnLane(u);
  EXPECT_EQ(UnitTable[u].Order, OrderToLane);
}

// At x 12 the unit is 2 cells from the end at x 10 and is sent to x 21; at x 13 nothing happens.
// Across the lane the reach is 3 rows: y 13 still turns, y 14 does not. An expected target of
// (0,0) means the cleared target was left alone.
TEST_F(GroupSteps, PatrolTurnsAtTheLaneEnds) {
  GroupZone(1, 5);
  TUnitId u = Enemy(1, 43, 12, 10, 1, OrderPatrol);
  UnitTable[u].Sector = 1;  // "H" lane 1: (10,10)..(21,10); margin 2 without a station
  UnitTable[u].Lane = 1;
  struct Case { int x, y, tx, ty, passes; };
  for (Case c : {Case{12, 10, 21, 10, 1}, {13, 10, 0, 0, 0}, {12, 13, 21, 10, 1}, {12, 14, 0, 0, 0},
                 {19, 7, 10, 10, 1}, {18, 10, 0, 0, 0}}) {
    TUnitRecord& r = UnitTable[u];
    r.X = static_cast<std::uint8_t>(c.x);
    r.Y = static_cast<std::uint8_t>(c.y);
    r.TargetX = 0;
    r.TargetY = 0;
    r.PatrolPasses = 0;
    PatrolLane(u);
    EXPECT_EQ(r.TargetX, c.tx) << c.x << "," << c.y;
    EXPECT_EQ(r.TargetY, c.ty) << c.x << "," << c.y;
    EXPECT_EQ(r.PatrolPasses, c.passes) << c.x << "," << c.y;
  }
}

// Y 32 is 2 cells from the end at y 30, which would turn the unit in a zone without a station but
// not here; y 31 does turn it.
TEST_F(GroupSteps, PatrolMarginIsOneInAStationZone) {
  GroupZone(1, 6);
  TUnitId u = Enemy(1, 43, 32, 33, 1, OrderPatrol);
  UnitTable[u].Sector = 2;  // "V" lane 1: (30,30)..(30,35)
  UnitTable[u].Lane = 1;
  UnitTable[u].X = 30;
  UnitTable[u].Y = 32;
  PatrolLane(u);
  EXPECT_EQ(UnitTable[u].PatrolPasses, 0);
  UnitTable[u].Y = 31;
  PatrolLane(u);
  EXPECT_EQ(UnitTable[u].TargetY, 35);
  EXPECT_EQ(UnitTable[u].PatrolPasses, 1);
}

// X 31 is 1 cell from both ends. Both end checks fire in one call: end 1 sends the unit to x 32,
// then end 2 sends it back to x 30, so two passes are counted and the later target stands.
TEST_F(GroupSteps, ShortLaneTurnsTwiceAndHeadsForEndOne) {
  GroupZone(1, 6);
  TUnitId u = Enemy(1, 43, 31, 30, 1, OrderPatrol);
  UnitTable[u].Sector = 1;
  UnitTable[u].Lane = 1;
  AiZones[6].Sectors[1].Lanes[1].X2 = 32;  // lane (30,30)..(32,30)
  PatrolLane(u);
  EXPECT_EQ(UnitTable[u].TargetX, 30);
  EXPECT_EQ(UnitTable[u].PatrolPasses, 2);
}

TEST_F(GroupSteps, DiagonalPatrolTurnsNearEitherEnd) {
  GroupZone(1, 5);
  TUnitId u = Enemy(1, 43, 12, 13, 1, OrderPatrol);
  UnitTable[u].Sector = 5;  // (10,10)..(21,21)
  UnitTable[u].Lane = 1;
  PatrolLane(u);
  EXPECT_EQ(UnitTable[u].TargetX, 21);
  EXPECT_EQ(UnitTable[u].TargetY, 21);
  // (18,24) is 3 cells from (21,21) on both axes, which still counts as near. The pass count is
  // not cleared between the calls, hence 2.
  UnitTable[u].X = 18;
  UnitTable[u].Y = 24;
  PatrolLane(u);
  EXPECT_EQ(UnitTable[u].TargetX, 10);
  EXPECT_EQ(UnitTable[u].PatrolPasses, 2);
}

TEST_F(GroupSteps, AircraftPatrolPointLiesSOrHalfSAway) {
  TUnitId a = Enemy(1, 80, 20, 20);  // speed 5
  std::set<std::pair<int, int>> points;
  for (int i = 0; i < 300; ++i) {
    ChooseAircraftPatrol(a);
    const int dx = UnitTable[a].TargetX - 20, dy = UnitTable[a].TargetY - 20;
    const int ax = std::abs(dx), ay = std::abs(dy);
    EXPECT_TRUE((ax == 5 || ax == 2 || ax == 0) && (ay == 5 || ay == 2 || ay == 0) && (ax == 0 || ay == 0 || ax == ay))
        << dx << "," << dy;
    EXPECT_FALSE(ax == 0 && ay == 0);
    points.insert({dx, dy});
  }
  // Eight directions times two distances, 5 and 5 div 2 = 2, make sixteen points.
  EXPECT_EQ(points.size(), 16u);
}

TEST_F(GroupSteps, AircraftPatrolAvoidsLandAndTheMapEdge) {
  TUnitId a = Enemy(1, 80, 3, 3);
  MapGrid[8][3] = test::kLandCell;
  for (int i = 0; i < 100; ++i) {
    ChooseAircraftPatrol(a);
    const int x = UnitTable[a].TargetX, y = UnitTable[a].TargetY;
    EXPECT_TRUE(x >= 1 && y >= 1);
    EXPECT_FALSE(x == 8 && y == 3);
  }
}

TEST_F(GroupSteps, AircraftWithNoPatrolPointLooksAroundItself) {
  MapWidth = 5;
  MapHeight = 5;
  TUnitId a = Enemy(1, 80, 3, 3);
  // From (3,3) the distances 6 and 3 lead to -3, 0, 6 or 9, all outside 1 to 5. At speed 5 the
  // points 2 cells away would still fit.
  UnitTable[a].Speed = 6;  // every point, S or S div 2 away, is off a 5 x 5 map
  const std::uint32_t before = clock.Now();
  ChooseAircraftPatrol(a);
  EXPECT_EQ(UnitTable[a].TargetX, 3);
  EXPECT_EQ(UnitTable[a].TargetY, 3);
  EXPECT_EQ(clock.Now(), before);  // no draw at all
  // Only one point fits: found whatever the draws give.
  MapWidth = 40;
  MapHeight = 40;
  // Land covers the candidates 3 and 6 cells away that lie on the map. Only empty cells are
  // overwritten, so the aircraft's own cell keeps its unit. (9,9), 6 cells off diagonally, is then
  // opened again.
  for (int x = 1; x <= 12; ++x)
    for (int y = 1; y <= 12; ++y)
      if (MapGrid[x][y] == 0) MapGrid[x][y] = test::kLandCell;
  MapGrid[9][9] = 0;
  ChooseAircraftPatrol(a);
  EXPECT_EQ(UnitTable[a].TargetX, 9);
  EXPECT_EQ(UnitTable[a].TargetY, 9);
}

class GroupBuilding : public test::AiFixture {};

TEST_F(GroupBuilding, UnitsJoinTheirForceGroupInTheHomeZoneOfTheirAlliance) {
  EnemySide = 3;
  const int alliance = GetAlliance(EnemySide);
  Zone(1, 6, 1, 1, 0, {}, 3 - alliance);
  Zone(2, 6, 10, 1, 0, {}, alliance);
  Zone(3, 6, 20, 1, 0, {}, alliance);  // the last matching home zone wins
  // Zone 4 comes later still but belongs to the other alliance, so it must not win over zone 3.
  Zone(4, 6, 30, 1, 0, {}, 3 - alliance);
  // Fills the unit record directly, without placing the unit on the map. EnemyUnitCount follows k,
  // so units have to be made in rising order.
  auto make = [](int k, int cls, int group, bool alive) {
    TUnitRecord& u = UnitTable[EnemyUnitBase + k];
    u.Class = static_cast<std::uint8_t>(cls);
    u.Group = static_cast<std::uint8_t>(group);
    u.Alive = alive ? 1 : 0;
    u.Order = OrderWaitSector;
    EnemyUnitCount = static_cast<std::uint8_t>(k);
  };
  make(1, 43, 1, true);
  make(2, 100, 0, true);  // artillery joins no group
  make(3, 53, 1, false);  // a destroyed unit takes its slot but does not count
  make(4, 43, 2, true);
  for (int k = 5; k <= 9; ++k) make(k, 25, 3, true);
  AiGroupCount = 3;
  BuildAIGroups();
  EXPECT_EQ(AiGroups[1].Zone, 3);
  EXPECT_EQ(AiGroups[1].PreviousZone, 3);
  // Units 1 and 3 fill two slots, but only the live unit 1 is counted.
  EXPECT_EQ(AiGroups[1].MemberCount, 1);
  EXPECT_EQ(AiGroups[1].Members[1], EnemyUnitBase + 1);
  EXPECT_EQ(AiGroups[1].Members[2], EnemyUnitBase + 3);
  EXPECT_EQ(AiGroups[2].MemberCount, 1);
  // A fifth unit: no slot, it holds, and it counts among the live members.
  EXPECT_EQ(AiGroups[3].Members[4], EnemyUnitBase + 8);
  EXPECT_EQ(AiGroups[3].MemberCount, 5);
  EXPECT_EQ(UnitTable[EnemyUnitBase + 9].Order, OrderHold);
  EXPECT_EQ(UnitTable[EnemyUnitBase + 8].Order, OrderWaitSector);
}

// A group whose last member was lost before the save: a new game puts it at home with its dead,
// a loaded one leaves it wiped out, as the loss did.
TEST_F(GroupBuilding, ALoadedGroupWithNoLiveMemberStaysWipedOut) {
  EnemySide = 3;
  Zone(2, 6, 10, 1, 0, {}, GetAlliance(EnemySide));
  for (int k = 1; k <= 3; ++k) {
    TUnitRecord& u = UnitTable[EnemyUnitBase + k];
    u.Class = 43;
    u.Group = k == 3 ? 2 : 1;
    u.Alive = k == 3 ? 1 : 0;
    u.Zone = 2;
  }
  EnemyUnitCount = 3;
  AiGroupCount = 2;
  for (std::uint8_t resuming : {0, 1}) {
    SCOPED_TRACE(int{resuming});
    // Clears the groups of the first round, so that leftover members cannot pass for the result of
    // the second.
    ClearAiGroups();
    ResumingSavedGame = resuming;
    BuildAIGroups();
    const TAiGroup& lost = AiGroups[1];
    EXPECT_EQ(lost.MemberCount, 0);
    EXPECT_EQ(lost.Zone, resuming ? 0 : 2);
    EXPECT_EQ(lost.Status, resuming ? 'H' : ' ');
    EXPECT_EQ(lost.Members[1], resuming ? 0 : EnemyUnitBase + 1);
    EXPECT_EQ(lost.Members[2], resuming ? 0 : EnemyUnitBase + 2);
    EXPECT_EQ(AiGroups[2].Zone, 2);
    EXPECT_EQ(AiGroups[2].Members[1], EnemyUnitBase + 3);
  }
  // The flag is a global, so it is put back for the tests that follow.
  ResumingSavedGame = 0;
}

}  // namespace
}  // namespace hv
