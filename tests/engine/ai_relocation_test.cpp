/*
 * Checks the rules that decide when a computer group leaves its zone, which neighbour it takes,
 * and how its members are sent there and arrive. A test lays zones and stations, has
 * BuildZoneSectors cut them, and then adds groups; everything lives in shared global tables. The
 * unit-based calls reach the group through the unit's record and the zone through the group's, so
 * a test can break either link by writing one field. RelocateGroup changes the group,
 * SendGroupToZoneCentre gives its members their orders, and CheckZoneArrival ends the trip unit by
 * unit.
 */
#include "ai_relocation.h"

#include "ai_attacks.h"
#include "ai_fixture.h"
#include "ai_sectors.h"
#include "enemy_phase.h"
#include "errors.h"
#include "random.h"

namespace hv {
namespace {

class Relocation : public test::AiFixture {
 protected:
  // Zone 5 (12 cells) next to 6 and 7 (12 cells each), 8 a station zone; home zone 1 next to 5.
  void Layout() {
    Zone(1, 6, 1, 1, 0, {5});
    Zone(5, 12, 2, 10, 0, {6, 7, 1});
    Zone(6, 12, 20, 10, 0, {5});
    Zone(7, 12, 2, 26, 0, {5});
    // The link runs one way: zone 8 names 6, but 6 does not name 8, so zone 8 is not offered to a
    // group leaving 6.
    Zone(8, 6, 30, 30, 1, {6});
    Station(1, 32, 32, OwnerComputer, 8);
    // Comes last because it cuts the zones laid above. The home zone gets no sectors, 5 to 7 get
    // ten each and the station zone two.
    BuildZoneSectors();
  }
  // Members stand in every second column of the zone's second row; three in zone 5 get (3, 11),
  // (5, 11) and (7, 11). Groups present together need different first_k values, or the later one
  // takes over the earlier one's unit records.
  TUnitId GroupIn(int g, int zone, int members = 1, int first_k = 1) {
    // Must precede the units, because Enemy copies the group's zone into each unit record.
    GroupZone(g, zone);
    const TAiZone& z = AiZones[zone];
    TUnitId first = 0;
    for (int i = 0; i < members; ++i) {
      TUnitId id = Enemy(first_k + i, 43, z.X + 1 + 2 * i, z.Y + 1, g, OrderPatrol);
      if (i == 0) first = id;
    }
    return first;
  }
};

TEST_F(Relocation, LongStayMovesAfterTwelvePhases) {
  Layout();
  TUnitId u = GroupIn(1, 5);
  // Any turn but the first will do, since on turn 1 a random draw takes part in the answer.
  TurnNumber = 5;
  AiGroups[1].TurnsInZone = 12;
  EXPECT_FALSE(WantsRelocation(u));
  AiGroups[1].TurnsInZone = 13;
  EXPECT_TRUE(WantsRelocation(u));
}

TEST_F(Relocation, WithOneStationlessZoneOnlyHomeZonesAreLeft) {
  Zone(1, 6, 1, 1, 0, {5});
  Zone(5, 12, 2, 10, 0, {1, 6});
  Zone(6, 6, 30, 30, 1, {5});
  Station(1, 32, 32, OwnerComputer, 6);
  BuildZoneSectors();
  TUnitId u = GroupIn(1, 5);
  // Far past the limit of 12, so the refusals below come from zone 5 being the one normal zone
  // without a station.
  AiGroups[1].TurnsInZone = 40;
  for (TurnNumber = 1; TurnNumber <= 3; ++TurnNumber) EXPECT_FALSE(WantsRelocation(u)) << TurnNumber;
  // The group in the home zone has no long stay behind it and the loop has left TurnNumber at 4,
  // so neither the stay nor the first-turn draw explains its move.
  TUnitId h = GroupIn(2, 1, 1, 5);
  EXPECT_TRUE(WantsRelocation(h));
}

TEST_F(Relocation, StationZoneGroupsNeverMove) {
  Layout();
  TUnitId u = GroupIn(1, 8);
  AiGroups[1].TurnsInZone = 200;
  for (TurnNumber = 1; TurnNumber <= 30; ++TurnNumber) EXPECT_FALSE(WantsRelocation(u));
}

TEST_F(Relocation, FirstTurnDrawFollowsTheGenerator) {
  Layout();
  TUnitId u = GroupIn(1, 5);
  TurnNumber = 1;
  int moved = 0;
  for (std::uint32_t start = 36000000; start < 36000040; ++start) {
    // The probe clock seeds the generator and the draw is read directly. A second clock with the
    // same start then lets WantsRelocation seed itself alike, so both sides judge the same number.
    TestClock probe(start, 1);
    SetClock(&probe);
    Randomize();
    const bool expected = RandomReal() > 0.5;
    TestClock run(start, 1);
    SetClock(&run);
    EXPECT_EQ(WantsRelocation(u), expected) << start;
    // Adds 1 for each start that should move; the bounds after the loop show that the forty starts
    // produced both answers.
    moved += expected;
  }
  // The loop's clocks are gone by now, so the fixture's clock must be back before anything asks
  // for the time.
  SetClock(&clock);
  EXPECT_GT(moved, 0);
  EXPECT_LT(moved, 40);
  TurnNumber = 2;
  EXPECT_FALSE(WantsRelocation(u));
}

TEST_F(Relocation, UnsetGroupOrZoneNeverMoves) {
  Layout();
  TUnitId u = GroupIn(1, 5);
  UnitTable[u].Group = 0;
  EXPECT_FALSE(WantsRelocation(u));
  EXPECT_FALSE(HasFreeNeighbourZone(u));
  EXPECT_NO_THROW(RelocateGroup(u));
  UnitTable[u].Group = 1;
  AiGroups[1].Zone = 0;
  EXPECT_FALSE(WantsRelocation(u));
  EXPECT_NO_THROW(RelocateGroup(u));
  EXPECT_NO_THROW(SendGroupToZoneCentre(1));
  EXPECT_NO_THROW(SendGroupToZoneCentre(0));
  EXPECT_EQ(UnitTable[u].Order, OrderPatrol);
}

TEST_F(Relocation, RoomNeedsSpareSectorsAndEnoughLanes) {
  Layout();
  GroupIn(1, 6);
  // A station zone of two sectors has room only while no group is in it.
  GroupIn(2, 5, 1, 2);
  EXPECT_TRUE(ZoneHasRoom(8, 2));
  // Group 3 merely has zone 8 as its zone and holds no sector, yet that is enough to use up the
  // spare one.
  GroupIn(3, 8, 1, 3);
  EXPECT_FALSE(ZoneHasRoom(8, 2));
  // A group of three does not fit where the free sectors have two usable lanes.
  TUnitId t = GroupIn(4, 5, 3, 10);
  (void)t;
  for (int s = 1; s <= AiZones[7].SectorCount; ++s) AiZones[7].Sectors[s].UsableLanes = 2;
  EXPECT_FALSE(ZoneHasRoom(7, 4));
  EXPECT_TRUE(ZoneHasRoom(7, 2));
  // One free sector with three usable lanes is enough for the group of three.
  AiZones[7].Sectors[3].UsableLanes = 3;
  EXPECT_TRUE(ZoneHasRoom(7, 4));
  // A nonzero occupant takes the sector out of the count, leaving only two-lane sectors again.
  AiZones[7].Sectors[3].Occupant = 9;
  EXPECT_FALSE(ZoneHasRoom(7, 4));
  EXPECT_FALSE(ZoneHasRoom(0, 4));
}

TEST_F(Relocation, OnlyNeighbourWithRoomOfSizeSixIsNeverTaken) {
  Zone(5, 12, 2, 10, 0, {8, 6});
  Zone(6, 12, 20, 10, 0, {5});
  Zone(8, 6, 30, 30, 1, {5});
  Station(1, 32, 32, OwnerComputer, 8);
  BuildZoneSectors();
  GroupIn(2, 6, 1, 5);  // zone 6 has room still, so fill its free sectors
  for (int s = 1; s <= AiZones[6].SectorCount; ++s) AiZones[6].Sectors[s].Occupant = 7;
  TUnitId u = GroupIn(1, 5);
  AiGroups[1].TurnsInZone = 13;
  TurnNumber = 4;
  // The station zone counts as free here although the draw will not take it, so the two functions
  // may disagree.
  EXPECT_TRUE(HasFreeNeighbourZone(u));
  RelocateGroup(u);
  // With no zone to take, the group stays in 5, but its stay still restarts from 0, which puts off
  // the next attempt.
  EXPECT_EQ(AiGroups[1].Zone, 5);
  EXPECT_EQ(AiGroups[1].PreviousZone, 5);
  EXPECT_EQ(AiGroups[1].TurnsInZone, 0);
  SendGroupToZoneCentre(1);
  EXPECT_EQ(UnitTable[u].Order, OrderToZone);
  // The centre is the corner plus half the size: 2 + 12 / 2 = 8 across and 10 + 6 = 16 down.
  EXPECT_EQ(UnitTable[u].TargetX, 8);
  EXPECT_EQ(UnitTable[u].TargetY, 16);
}

TEST_F(Relocation, DrawReachesEligibleZoneInAnyNeighbourSlot) {
  // Slots 1..4 hold station zones; the one zone of another size stands in slot 5.
  Zone(5, 12, 2, 2, 0, {6, 7, 8, 9, 10});
  for (int z = 6; z <= 9; ++z) {
    Zone(z, 6, 2 + 7 * (z - 6), 20, z - 5);
    Station(z - 5, 3 + 7 * (z - 6), 21, OwnerComputer, z);
  }
  Zone(10, 12, 20, 2, 0, {5});
  BuildZoneSectors();
  TUnitId u = GroupIn(1, 5);
  RelocateGroup(u);
  EXPECT_EQ(AiGroups[1].Zone, 10);
  EXPECT_EQ(AiGroups[1].PreviousZone, 5);
  EXPECT_EQ(AiGroups[1].TurnsInZone, 0);
}

TEST_F(Relocation, RelocationPicksOnlyNeighboursWithRoom) {
  Layout();
  for (int s = 1; s <= AiZones[6].SectorCount; ++s) AiZones[6].Sectors[s].Occupant = 9;
  // The pick is random, so it is repeated to give a wrongly eligible neighbour a chance to show
  // up.
  for (int i = 0; i < 10; ++i) {
    TUnitId u = GroupIn(1, 5);
    RelocateGroup(u);
    EXPECT_EQ(AiGroups[1].Zone, 7);  // 6 is full and home zone 1 is of size 6
    // Empties the member slots so that the next GroupIn starts again at slot 1; the group number
    // is lost with them and has to be put back.
    AiGroups[1] = TAiGroup{};
    AiGroups[1].Number = 1;
  }
}

// 0 is an empty member slot or no group; any other id outside its table is corrupt state, which
// the tables report instead of the rules passing over it.
TEST_F(Relocation, CorruptGroupAndMemberIdsAreReported) {
  struct Case {
    const char* what;
    void (*corrupt)(TUnitId unit);
    void (*run)(TUnitId unit);
  };
  const Case cases[] = {
      {"member beyond the unit table", [](TUnitId) { AiGroups[1].Members[2] = 60401; },
       [](TUnitId) { SendGroupToZoneCentre(1); }},
      {"member beyond the unit table, sector draw", [](TUnitId) { AiGroups[1].Members[2] = 60401; },
       [](TUnitId) { SendGroupToLanes(1); }},
      {"group beyond the group table", [](TUnitId u) { UnitTable[u].Group = 21; },
       [](TUnitId u) { RelocateGroup(u); }},
      {"group beyond the group table, sector", [](TUnitId u) { UnitTable[u].Group = 21; },
       [](TUnitId u) { AssignSector(UnitTable[u].Group); }},
      {"unit beyond the unit table", [](TUnitId) {}, [](TUnitId) { CheckZoneArrival(60401); }},
      {"member beyond the unit table, lanes", [](TUnitId) { AiGroups[1].Members[2] = 60401; },
       [](TUnitId) { AssignLanes(1); }},
      {"sighted unit beyond the unit table", [](TUnitId) {}, [](TUnitId) { SendAttackersToUnit(60401); }},
  };
  for (const Case& c : cases) {
    // Each case damages the global tables, so the next one needs a new game and layout.
    test::StartFreshGame(KindDeathMatch);
    Layout();
    const TUnitId u = GroupIn(1, 5, 1);
    c.corrupt(u);
    EXPECT_THROW(c.run(u), RangeError) << c.what;
  }
}

TEST_F(Relocation, ZoneCentreOrdersLiveMembersOnly) {
  Layout();
  TUnitId a = GroupIn(1, 5, 3);
  TUnitId b = static_cast<TUnitId>(a + 1);
  TUnitId c = static_cast<TUnitId>(a + 2);
  // Kill leaves the id in the group's member slot, so sending has to look at the unit itself.
  Kill(b);
  UnitTable[a].PatrolPasses = 100;
  UnitTable[a].Sector = 3;
  // Written directly, without RelocateGroup, so the members' new zone can only come from the group
  // record.
  AiGroups[1].Zone = 6;
  SendGroupToZoneCentre(1);
  for (TUnitId id : {a, c}) {
    EXPECT_EQ(UnitTable[id].Order, OrderToZone);
    EXPECT_EQ(UnitTable[id].PatrolPasses, 0);
    EXPECT_EQ(UnitTable[id].Zone, 6);
    EXPECT_EQ(UnitTable[id].TargetX, 26);
    EXPECT_EQ(UnitTable[id].TargetY, 16);
  }
  EXPECT_EQ(UnitTable[a].Sector, 3);  // kept until the group draws a sector of the new zone
  EXPECT_EQ(UnitTable[b].Order, OrderPatrol);
}

TEST_F(Relocation, ArrivalWithinThreeCellsOnBothAxes) {
  Layout();
  Zone(9, 6, 20, 30, 2, {6});
  Station(2, 22, 32, OwnerPlayer, 9);
  TUnitId u = GroupIn(1, 6);
  // Order 10 means still under way, 11 arrived in a stationless or computer-held zone, and 12
  // arrived where the player owns the station. Three cells off on both axes still counts; four on
  // either does not.
  struct Case { int zone, dx, dy, order; };
  for (Case c : {Case{6, 3, 3, 11}, {6, -3, 0, 11}, {6, 4, 0, 10}, {6, 0, -4, 10}, {8, 3, -3, 11}, {9, 2, 2, 12},
                 {9, 4, 2, 10}}) {
    TUnitRecord& r = UnitTable[u];
    r.Order = OrderToZone;
    r.Zone = static_cast<std::uint8_t>(c.zone);
    r.TargetX = 20;
    r.TargetY = 20;
    r.X = static_cast<std::uint8_t>(20 + c.dx);
    r.Y = static_cast<std::uint8_t>(20 + c.dy);
    CheckZoneArrival(u);
    EXPECT_EQ(r.Order, c.order) << c.zone << " " << c.dx << "," << c.dy;
  }
}

TEST_F(Relocation, SingleLargeZoneArrivesAtOnce) {
  Zone(5, 12, 2, 10, 0, {6});
  Zone(6, 6, 30, 30, 1, {5});
  Station(1, 32, 32, OwnerPlayer, 6);
  BuildZoneSectors();
  TUnitId u = GroupIn(1, 5);
  UnitTable[u].Order = OrderToZone;
  // The target is far from the unit at (3, 11), so arrival here cannot come from distance.
  UnitTable[u].TargetX = 39;
  UnitTable[u].TargetY = 39;
  CheckZoneArrival(u);
  EXPECT_EQ(UnitTable[u].Order, OrderWaitSector);
  // A unit that is not on its way to a zone keeps its order.
  UnitTable[u].Order = OrderHold;
  CheckZoneArrival(u);
  EXPECT_EQ(UnitTable[u].Order, OrderHold);
}

}  // namespace
}  // namespace hv
