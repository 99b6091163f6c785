/*
 * Exercises how units come into being, from a side's alliance and entry zone to the purchase queue
 * turned into units. The fixture lays out four home zones; tests then paint land, call CreateUnit
 * or CommitPurchases, and read the result from shared globals such as UnitTable, MapGrid and
 * EnemyForceValue. A player unit has the id 60000 plus its slot, a computer unit 60200 plus its
 * slot, and the rear half of a two-cell ship lies 100 above its main record. Land has to be
 * painted before the call, because CreateUnit places ships at once.
 */
#include <gtest/gtest.h>

#include <set>

#include "errors.h"
#include "loss_log.h"
#include "place_unit.h"
#include "purchase_list.h"
#include "screen_state.h"
#include "setup_fixture.h"
#include "unit_creation.h"
#include "unit_names.h"

namespace hv {
namespace {

using test::kLand;

class UnitCreation : public test::SetupFixture {
 protected:
  void SetUp() override {
    SetupFixture::SetUp();
    // Alliance 1 enters on the left (zones 1 and 3), alliance 2 on the right (zones 2 and 4).
    HomeZone(1, 1, 2, 3, 0);
    // The last three arguments are the entry column, row and heading, so this area starts at (2,
    // 15) and faces right.
    HomeZone(3, 3, 2, 15, 0);
    HomeZone(2, 2, 30, 3, 4);
    HomeZone(4, 4, 30, 15, 4);
  }
};

TEST(Alliance, FollowsTheTableWithTheTwoAgainstElevenException) {
  PlayerSide = 1;
  EnemySide = 2;
  const int alliance[13] = {0, 1, 2, 1, 2, 1, 1, 2, 2, 1, 1, 2, 2};
  for (int side = 0; side <= 12; ++side) EXPECT_EQ(GetAlliance(static_cast<std::uint8_t>(side)), alliance[side]);
  EXPECT_EQ(GetAlliance(13), 0);
  // The table puts sides 2 and 11 both into alliance 2. When they face each other, side 11 moves
  // to alliance 1, whichever of the two the player has.
  for (auto [p, e] : {std::pair{2, 11}, std::pair{11, 2}}) {
    PlayerSide = static_cast<std::uint8_t>(p);
    EnemySide = static_cast<std::uint8_t>(e);
    EXPECT_EQ(GetAlliance(11), 1);
    EXPECT_EQ(GetAlliance(2), 2);
  }
  // Side 11 keeps its table value here, since the exception needs 2 and 11 as the pair.
  PlayerSide = 11;
  EnemySide = 1;
  EXPECT_EQ(GetAlliance(11), 2);
}

// A level is stored twice: added to the class figure, and alone in the matching bonus field.
// Energy level 10 raises Energy by 10 over the class and is kept again in EnergyBonus.
TEST_F(UnitCreation, TakesClassFiguresPlusThePlayersTechnologyLevels) {
  // Destroyers are category 4.
  SetTechLevel(1, 4, TechShield, 2);
  SetTechLevel(1, 4, TechFire, 1);
  SetTechLevel(1, 4, TechSpeed, 1);
  SetTechLevel(1, 4, TechRadar, 1);
  SetTechLevel(1, 4, TechEnergy, 10);
  CreateUnit(60001, 43, 5);
  const TUnitRecord& u = UnitTable[60001];
  const TUnitClass& c = ClassTable[43];
  EXPECT_EQ(u.Alive, 1);
  EXPECT_EQ(u.Class, 43);
  EXPECT_EQ(u.Shield, c.Shield + 2);
  EXPECT_EQ(u.Fire, c.Fire + 1);
  EXPECT_EQ(u.Speed, c.Speed + 1);
  EXPECT_EQ(u.Radar, c.Radar + 1);
  EXPECT_EQ(u.Energy, c.Energy + 10);
  EXPECT_EQ(u.ShieldBonus, 2);
  EXPECT_EQ(u.FireBonus, 1);
  EXPECT_EQ(u.SpeedBonus, 1);
  EXPECT_EQ(u.RadarBonus, 1);
  EXPECT_EQ(u.EnergyBonus, 10);
  EXPECT_EQ(u.Group, 5);
  EXPECT_EQ(u.Picture, c.PictureRow);
  EXPECT_EQ(u.Visible, 1);
  EXPECT_EQ(EnemyForceValue, 0);
  EXPECT_NE(u.X, 0);  // a ship is placed at once
}

TEST_F(UnitCreation, ComputerUnitsAreHiddenAndCountTowardsTheForceValue) {
  CreateUnit(60201, 53, 1);
  CreateUnit(60202, 80, 1);
  EXPECT_EQ(UnitTable[60201].Visible, 0);
  EXPECT_EQ(UnitTable[60301].Alive, 1);  // the rear record of the cruiser
  // The aircraft counts by its price although it is not on the map, and the cruiser counts once:
  // its rear record adds nothing.
  EXPECT_EQ(EnemyForceValue, ClassTable[53].Price + ClassTable[80].Price);
}

TEST_F(UnitCreation, AircraftArtilleryAndRadarsStayOffTheMap) {
  for (int cls : {80, 88, 100, 106, 107, 109}) {
    // Classes 80 and 100 both give id 60001 (remainder 0), so CreateUnit also has to work on a
    // slot that is already alive.
    TUnitId id = static_cast<TUnitId>(60001 + cls % 20);
    CreateUnit(id, static_cast<std::uint8_t>(cls), 0);
    // Columns start at 1, so X = 0 means the unit is not on the map.
    EXPECT_EQ(UnitTable[id].X, 0) << cls;
    EXPECT_EQ(UnitTable[id].Alive, 1) << cls;
  }
}

TEST_F(UnitCreation, RefusesIdsOutsideTheMainBands) {
  // 60000 and 60200 are the bases themselves, 60090 is one past the last player slot, and 60101
  // and 60301 are rear records, which CreateUnit fills itself when it makes their ship.
  for (TUnitId id : {60000, 60090, 60100, 60101, 60200, 60301})
    EXPECT_THROW(CreateUnit(id, 43, 0), RangeError) << id;
}

struct TwoCellCase {
  TUnitId id;
  int main_x, rear_x, heading;
};

TEST_F(UnitCreation, TwoCellShipsFaceIntoTheMapFromEitherEdge) {
  // Player enters at (2, 3) heading 0; computer at (30, 3) heading 4 (first column offset 4).
  const TwoCellCase cases[] = {{60001, 3, 2, 0}, {60201, 34, 35, 4}};
  for (const TwoCellCase& c : cases) {
    CreateUnit(c.id, 63, 1);
    const TUnitRecord& u = UnitTable[c.id];
    const TUnitRecord& rear = UnitTable[c.id + 100];
    // The rear takes the outer cell: column 2 behind 3 on the left, column 35 behind 34 on the
    // right, where 34 is 30 plus the offset 4.
    EXPECT_EQ(u.X, c.main_x) << c.id;
    EXPECT_EQ(rear.X, c.rear_x) << c.id;
    EXPECT_EQ(u.Y, 3);
    EXPECT_EQ(rear.Y, 3);
    EXPECT_EQ(u.Heading, c.heading);
    EXPECT_EQ(rear.Heading, c.heading);
    EXPECT_EQ(rear.Class, 63);
    EXPECT_EQ(rear.Picture, u.Picture + 1);
    EXPECT_EQ(rear.Alive, 1);
  }
  ExpectMapAgreesWithUnits();
}

TEST_F(UnitCreation, OneCellShipsFillTheEntryColumnsInOrder) {
  // The grid is indexed [x][y]. Land at (3, 4) closes the second cell of row 4, so the third unit
  // takes (2, 4) and the fourth goes on to (2, 5).
  MapGrid[3][4] = kLand;
  for (int k = 1; k <= 5; ++k) CreateUnit(static_cast<TUnitId>(60000 + k), 43, 1);
  // (x, y), else (x + 1, y), row by row down the first column offset.
  const int expected[5][2] = {{2, 3}, {3, 3}, {2, 4}, {2, 5}, {3, 5}};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(UnitTable[60000 + k].X, expected[k - 1][0]) << k;
    EXPECT_EQ(UnitTable[60000 + k].Y, expected[k - 1][1]) << k;
    EXPECT_EQ(UnitTable[60000 + k].Heading, 0);
  }
  ExpectMapAgreesWithUnits();
}

TEST_F(UnitCreation, FallsBackToTheSecondAreaThenFurtherIn) {
  // The first area (zone 1) is land: the second (zone 3) takes the unit.
  Fill(1, 1, 40, 10, kLand);
  CreateUnit(60001, 43, 1);
  EXPECT_EQ(UnitTable[60001].X, 2);
  EXPECT_EQ(UnitTable[60001].Y, 15);
  // Second area's columns 2..7 filled too: 4 columns further in (x 6..).
  Fill(1, 11, 7, 30, kLand);
  // Columns 6 and 7 are land as well, so the first open cell is at 8, still in the area's entry
  // row 15.
  CreateUnit(60002, 43, 1);
  EXPECT_EQ(UnitTable[60002].X, 8);
  EXPECT_EQ(UnitTable[60002].Y, 15);
  // Everything on the left but far inside is land: the search goes on inwards.
  Fill(1, 11, 25, 30, kLand);
  CreateUnit(60003, 43, 1);
  // The exact column is left open; it only has to lie past the land, which ends at column 25.
  EXPECT_GT(UnitTable[60003].X, 25);
  EXPECT_EQ(UnitTable[60003].Alive, 1);
  ExpectMapAgreesWithUnits();
}

TEST_F(UnitCreation, AShipWithNoOpenCellAnywhereIsTakenOutOfTheGame) {
  Fill(1, 1, 40, 30, kLand);
  CreateUnit(60201, 53, 1);
  EXPECT_EQ(UnitTable[60201].Alive, 0);
  EXPECT_EQ(UnitTable[60301].Alive, 0);
  EXPECT_EQ(UnitTable[60201].X, 0);
  EXPECT_EQ(EnemyForceValue, 0);
  // The loss log stays empty: a ship that never found a cell is not recorded as a loss.
  EXPECT_EQ(LossLog[0].Class, 0);
}

TEST_F(UnitCreation, EntryCellsOutsideTheMapAreNeverUsed) {
  MapWidth = 32;  // the right-hand area's columns 34, 35 fall off the map
  // ClearMap works within the current extent, so the new width has to be set before it.
  ClearMap();
  CreateUnit(60201, 43, 1);
  const TUnitRecord& u = UnitTable[60201];
  EXPECT_GE(u.X, 1);
  EXPECT_LE(u.X, 32);
  ExpectMapAgreesWithUnits();
}

TEST_F(UnitCreation, PutUnitOnMapKeepsTheCoveredValueAndSetsTheRearFromItsShip) {
  MapGrid[5][5] = 1234;
  CreateUnit(60005, 90, 0);  // placed at the entry area first
  LiftUnit(60005);
  PutUnitOnMap(60005, 5, 5, 2);
  // The cell now holds the unit's id, so the value it had before is kept in Under.
  EXPECT_EQ(UnitTable[60005].Under, 1234);
  EXPECT_EQ(MapGrid[5][5], 60005);
  UnitTable[60010].Class = 66;
  UnitTable[60010].Picture = 16;
  UnitTable[60010].Alive = 1;
  // Only the main record 60010 was filled in. Its rear, 60110, takes the class from it and the
  // picture that follows, 16 + 1 = 17.
  PutUnitOnMap(60110, 6, 6, 0);
  EXPECT_EQ(UnitTable[60110].Class, 66);
  EXPECT_EQ(UnitTable[60110].Picture, 17);
  EXPECT_EQ(UnitTable[60110].Visible, 1);
  PutUnitOnMap(60310, 7, 7, 0);
  // 60310 is the rear of a computer ship, and it comes out hidden where the player's rear is
  // visible.
  EXPECT_EQ(UnitTable[60310].Visible, 0);
}

TEST(PurchaseList, HoldsTheFiftySevenRowsAndFindsClasses) {
  std::set<int> classes;
  for (int r = 1; r <= PurchaseRowCount; ++r) classes.insert(PurchaseList[r].Class);
  // As many different classes as rows means that no class is listed twice.
  EXPECT_EQ(classes.size(), 57u);
  EXPECT_EQ(LookupPurchaseList(1, 0), (std::pair<std::uint8_t, std::uint8_t>{20, 1}));
  EXPECT_EQ(LookupPurchaseList(19, 0), (std::pair<std::uint8_t, std::uint8_t>{50, 2}));
  EXPECT_EQ(LookupPurchaseList(57, 0), (std::pair<std::uint8_t, std::uint8_t>{106, 1}));
  // Row 0 turns the lookup round: it searches by class and gives the row in first, here 35. A
  // class that is not listed gives {0, 0}.
  EXPECT_EQ(LookupPurchaseList(0, 83).first, 35);
  EXPECT_EQ(LookupPurchaseList(0, 3), (std::pair<std::uint8_t, std::uint8_t>{0, 0}));
  EXPECT_EQ(LookupPurchaseList(0, 0), (std::pair<std::uint8_t, std::uint8_t>{0, 0}));
  EXPECT_THROW(LookupPurchaseList(58, 0), RangeError);
}

class Purchases : public UnitCreation {
 protected:
  void SetUp() override {
    UnitCreation::SetUp();
    // Queue sets single entries, so the whole array has to start at 0.
    PurchaseQueueCounts.Fill(0);
  }
  // Counts are kept by purchase row, not by class: Queue(83, 2) sets entry 35 to 2. The class has
  // to be in the list, since an unknown one is looked up as row 0.
  void Queue(int cls, int count) { PurchaseQueueCounts[LookupPurchaseList(0, static_cast<std::uint8_t>(cls)).first] = static_cast<std::uint8_t>(count); }
};

TEST_F(Purchases, TakeFreeSlotsAndCountToTheHighestLiveSlot) {
  for (int k = 1; k <= 6; ++k) CreateUnit(static_cast<TUnitId>(60000 + k), 43, 1);
  UnitTable[60002].Alive = 0;  // destroyed: its slot is free again
  UnitTable[60002].X = 0;
  UnitTable[60006].Alive = 0;
  UnitTable[60006].X = 0;
  PlayerUnitCount = 6;
  Queue(40, 1);
  Queue(83, 2);
  CommitPurchases();
  EXPECT_EQ(UnitTable[60002].Class, 40);
  EXPECT_EQ(UnitTable[60002].Group, 0);
  EXPECT_NE(UnitTable[60002].X, 0);
  EXPECT_EQ(UnitTable[60006].Class, 83);
  EXPECT_EQ(UnitTable[60007].Class, 83);
  EXPECT_EQ(UnitTable[60006].X, 0);  // aircraft wait for deployment
  // The three bought units fill slots 2, 6 and 7. The count becomes the highest live slot, 7, not
  // 6 + 3.
  EXPECT_EQ(PlayerUnitCount, 7);
  EXPECT_EQ(PlayerAircraftCount, 2);
  EXPECT_EQ(DeploymentMode, 1);
  EXPECT_EQ(host.CallsStartingWith("EnableDeploymentTimer").size(), 1u);
}

TEST_F(Purchases, ShipsOnlySwitchDeploymentOff) {
  // Switched on beforehand, so the test shows that CommitPurchases clears it when no unit is
  // waiting.
  DeploymentMode = 1;
  Queue(30, 1);
  CommitPurchases();
  EXPECT_EQ(DeploymentMode, 0);
  EXPECT_TRUE(host.CallsStartingWith("EnableDeploymentTimer").empty());
  EXPECT_EQ(PlayerUnitCount, 1);
}

// Before the first turn the purchase screen can be opened again from the briefing.
TEST_F(Purchases, UnitsStillWaitingKeepDeploymentOnAfterAPurchaseOfShips) {
  Queue(83, 1);
  CommitPurchases();
  ASSERT_EQ(DeploymentMode, 1);
  // Set back to 0 so that the second commit buys only the ship. The aircraft of the first commit
  // is still off the map and keeps deployment on.
  Queue(83, 0);
  Queue(30, 1);
  CommitPurchases();
  EXPECT_EQ(DeploymentMode, 1);
  EXPECT_EQ(host.CallsStartingWith("EnableDeploymentTimer").size(), 2u);
}

TEST_F(Purchases, AnAircraftThatFindsNoSlotLeavesNothingToDeploy) {
  for (int k = 1; k <= MaxPlayerUnits; ++k) test::PlaceUnit(static_cast<TUnitId>(PlayerUnitBase + k), 43, 0, 0);
  Queue(83, 1);
  CommitPurchases();
  // Deployment depends on units really waiting, not on aircraft having been queued.
  EXPECT_EQ(DeploymentMode, 0);
  EXPECT_TRUE(host.CallsStartingWith("EnableDeploymentTimer").empty());
}

TEST_F(Purchases, AnEmptyQueueLeavesTheCountsAlone) {
  PlayerUnitCount = 12;
  PlayerAircraftCount = 3;
  // No units exist here, so a recount would turn 12 and 3 into 0. The counts are left alone when
  // nothing is bought.
  CommitPurchases();
  EXPECT_EQ(PlayerUnitCount, 12);
  EXPECT_EQ(PlayerAircraftCount, 3);
}

TEST_F(Purchases, NoUnitBeyondTheEightyNinthSlot) {
  for (int k = 1; k <= 88; ++k) {
    UnitTable[60000 + k].Alive = 1;
    UnitTable[60000 + k].Class = 43;
  }
  // One slot is left for three units: the first goes to 60089 and the other two are dropped.
  Queue(100, 3);
  CommitPurchases();
  EXPECT_EQ(UnitTable[60089].Class, 100);
  EXPECT_EQ(UnitTable[60090].Alive, 0);
  EXPECT_EQ(PlayerUnitCount, 89);
}

TEST_F(Purchases, BoughtUnitsTakeTheCurrentTechnologyLevels) {
  SetTechLevel(1, 4, TechShield, 2);
  Queue(43, 1);
  CommitPurchases();
  EXPECT_EQ(UnitTable[60001].Shield, ClassTable[43].Shield + 2);
  EXPECT_EQ(UnitTable[60001].ShieldBonus, 2);
}

}  // namespace
}  // namespace hv
