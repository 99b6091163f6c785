/*
 * Checks whole radar scans, from the first cell marked to the silhouettes left afterwards. A
 * player's scan marks coverage, reveals contacts and, while shots and reachable contacts remain,
 * waits for fire orders; a computer's scan sorts its contacts, fires by itself and remembers the
 * survivors. RadarScan, ProcessContacts and FireOrderAtCell share ScanContacts and OrderMode,
 * where 2 means that a fire order is awaited. The recording host plays the player: each wait runs
 * the next scripted action, and a wait without one throws. HideEnemies then ends the phase.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "contacts.h"
#include "fire.h"
#include "objectives.h"
#include "orders.h"
#include "radar_fixture.h"
#include "radar_scan.h"

namespace hv::test {
namespace {

class RadarScanTest : public RadarFixture {
 protected:
  // Adds one scripted order, used up by one wait. The action runs later, inside the scan, so it
  // keeps its own copies of x and y.
  void FireAt(int x, int y) {
    host.fire_order_script.push_back([x, y] { FireOrderAtCell(x, y); });
  }
  int CountCalls(const std::string& prefix) { return static_cast<int>(host.CallsStartingWith(prefix).size()); }
};

// The two flags are reset before the scanner is checked for life, and the contact list after it: a
// dead scanner leaves the old count of 3 standing.
TEST_F(RadarScanTest, DeadScannerChangesOnlyTheFlags) {
  Place(60001, 43, 10, 10, 5, 2);
  Place(60201, 43, 11, 10);
  UnitTable[60001].Alive = 0;
  ScanContacts[0] = 3;
  OrderMode = 2;
  NewContactSeen = 1;
  auto map = MapGrid;
  RadarScan(60001, 1);
  EXPECT_EQ(OrderMode, 1);
  EXPECT_EQ(NewContactSeen, 0);
  EXPECT_EQ(ScanContacts[0], 3);
  EXPECT_EQ(MapGrid, map);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(RadarScanTest, PlayerScanMarksCoverageAndRevealsContacts) {
  Place(60001, 27, 10, 10, 5, 0, 1);  // plain radar, 3 x 3; no shot left: no wait
  Place(60201, 53, 12, 11);        // rear 60301 at (11, 11) inside the 3 x 3 mask
  // The range circle taken off and redrawn around a new contact belongs to the selected unit, so
  // the scanner is selected first.
  SelectedUnit = 60001;
  RadarScan(60001, 1);
  for (int x = 9; x <= 11; ++x)
    for (int y = 9; y <= 11; ++y) EXPECT_EQ(DecodeMapCell(x, y).Coverage, 1) << x << "," << y;
  EXPECT_EQ(DecodeMapCell(12, 11).Coverage, 0);
  // Just the rear is inside the mask, yet both cells of the ship are redrawn and revealed.
  EXPECT_EQ(CountCalls("CopyCellToView"), 9 + 2);  // the mask, then both cells of the contact
  EXPECT_EQ(UnitTable[60201].Visible, 1);
  EXPECT_EQ(UnitTable[60301].Visible, 1);
  EXPECT_EQ(NewContactSeen, 1);
  EXPECT_EQ(RangeCircleShown, 1);
  ASSERT_EQ(host.message_log.size(), 1u);
  // The name is stored with blanks at both ends; the message shows it trimmed, after the class's
  // short name.
  EXPECT_EQ(host.message_log[0], "New contact: Cr Unit 201");
  EXPECT_EQ(CountCalls("WaitForFireOrders"), 0);
  EXPECT_EQ(OrderMode, 1);
}

TEST_F(RadarScanTest, RevealedContactIsNotReportedAgain) {
  Place(60001, 43, 10, 10, 5, 0);
  // A contact that is already visible is not new: it gives no message, and the flag stays 0.
  Place(60201, 43, 11, 10).Visible = 1;
  RadarScan(60001, 1);
  EXPECT_TRUE(host.message_log.empty());
  EXPECT_EQ(NewContactSeen, 0);
}

// The circle taken off and put back around a new contact is the selected unit's, and only a unit
// that has a circle gets one: no selection, or a class without a range factor, draws nothing.
TEST_F(RadarScanTest, NewContactTogglesOnlyARealRangeCircle) {
  struct Case {
    TUnitId selected;
    int circles;
  };
  // Two circles are one removal and one redraw. A count of 1 would mean a circle left on the map
  // or wiped off it.
  for (const Case& c : {Case{0, 0}, Case{60002, 0}, Case{60001, 2}}) {
    // Called by hand to start a fresh game for each case, so the enemy is hidden again and has to
    // be reported anew.
    SetUp();
    host.calls.clear();
    Place(60001, 43, 10, 10, 5, 0);  // a destroyer: range factor 1.0
    Place(60002, 3, 20, 20, 5, 0);   // a transporter: no range factor
    Place(60201, 43, 11, 10);
    SelectedUnit = c.selected;
    ReportNewContact(60201);
    EXPECT_EQ(CountCalls("DrawRangeCircle"), c.circles) << "selected " << c.selected;
    EXPECT_EQ(UnitTable[60201].Visible, 1);
  }
}

TEST_F(RadarScanTest, ClearingScanWipesCoverageWithoutContacts) {
  Place(60001, 43, 10, 10, 5, 0);
  Place(60201, 43, 11, 10);
  RadarScan(60001, 1);
  host.calls.clear();
  // Hidden again, so a contact found by the clearing scan would count as new.
  UnitTable[60201].Visible = 0;
  RadarScan(60001, 0);
  for (int x = 9; x <= 11; ++x)
    for (int y = 9; y <= 11; ++y) EXPECT_EQ(DecodeMapCell(x, y).Coverage, 0);
  EXPECT_EQ(CountCalls("DrawRangeCircle"), 0);
  EXPECT_EQ(CountCalls("WaitForFireOrders"), 0);
}

// The single hit takes the shield from 1 to nothing and the shots from 2 to 1. The wait ends with
// a shot left because no contact remains, and HQ is switched off and on exactly once around it.
TEST_F(RadarScanTest, FireWaitEndsWhenTheContactIsDestroyed) {
  Place(60001, 43, 10, 10, 5, 2);
  Place(60201, 43, 11, 10, 1);
  SelectedUnit = 60001;
  FireAt(11, 10);
  RadarScan(60001, 1);
  EXPECT_EQ(CountCalls("WaitForFireOrders"), 1);
  EXPECT_EQ(UnitTable[60201].Alive, 0);
  EXPECT_EQ(UnitTable[60001].Fire, 1);
  EXPECT_EQ(OrderMode, 1);
  auto hq = host.CallsStartingWith("SetHQEnabled");
  EXPECT_EQ(hq, (std::vector<std::string>{"SetHQEnabled 0", "SetHQEnabled 1"}));
}

// The miss costs no shot, so three waits fire two: the shield falls from 3 to 1 and the shots from
// 2 to 0. The wait then ends for lack of shots, although the contact lives.
TEST_F(RadarScanTest, FireWaitGoesOnWhileShotsAndContactsRemain) {
  Place(60001, 43, 10, 10, 5, 2);
  Place(60201, 43, 11, 10, 3);
  SelectedUnit = 60001;
  host.fire_order_script.push_back([] { FireOrderAtCell(5, 5); });  // an empty cell fires nothing
  FireAt(11, 10);
  FireAt(11, 10);
  RadarScan(60001, 1);
  EXPECT_EQ(CountCalls("WaitForFireOrders"), 3);
  EXPECT_EQ(UnitTable[60201].Shield, 1);
  EXPECT_EQ(UnitTable[60001].Fire, 0);
}

// One shot and a living contact remain after the scripted order, so the scan waits again and the
// host throws. This is what makes the wait counts of the other tests meaningful: a wait too many
// cannot pass unnoticed.
TEST_F(RadarScanTest, WaitThatWouldGoOnFailsWhenTheScriptRunsDry) {
  Place(60001, 43, 10, 10, 5, 2);
  Place(60201, 43, 11, 10, 5);
  SelectedUnit = 60001;
  FireAt(11, 10);
  EXPECT_THROW(RadarScan(60001, 1), RecordingHost::ScriptRanDry);
}

TEST_F(RadarScanTest, ScanInsideTheWaitEndsItAndTheOuterScanKeepsItsContacts) {
  Place(60001, 43, 10, 10, 5, 2);
  Place(60201, 43, 11, 10, 5);
  Place(60002, 43, 20, 20, 5, 2);  // nothing around it
  SelectedUnit = 60001;
  // The inner scan finds nothing, resets the shared contact list and puts OrderMode back to 1. The
  // outer scan must go by contacts of its own and start another wait; the two shots that follow
  // take the shield from 5 to 3.
  host.fire_order_script.push_back([] { RadarScan(60002, 1); });
  FireAt(11, 10);
  FireAt(11, 10);
  RadarScan(60001, 1);
  EXPECT_EQ(CountCalls("WaitForFireOrders"), 3);
  EXPECT_EQ(UnitTable[60201].Shield, 3);
  EXPECT_EQ(UnitTable[60001].Fire, 0);
}

// The end of the mission arrives as an exception out of the wait. The scan must let it pass and
// not take it for an ended wait.
TEST_F(RadarScanTest, MissionEndInsideTheWaitUnwindsThroughTheScan) {
  Place(60001, 43, 10, 10, 5, 2);
  Place(60201, 43, 11, 10, 5);
  SelectedUnit = 60001;
  host.fire_order_script.push_back([] { throw MissionEnded{}; });
  EXPECT_THROW(RadarScan(60001, 1), MissionEnded);
}

// Each refusal has one cause: a hidden target, a target outside the mask, a cell off the map, and
// no order awaited. Once these are out of the way the shot is fired, and OrderMode returns to 1 to
// end the wait.
TEST_F(RadarScanTest, FireOrderNeedsAVisibleSeenTargetAndTheWait) {
  Place(60001, 43, 10, 10, 5, 2);
  Place(60201, 43, 11, 10, 5);
  Place(60202, 43, 14, 10, 5).Visible = 1;  // outside the mask
  SelectedUnit = 60001;
  OrderMode = 2;
  EXPECT_FALSE(FireOrderAtCell(11, 10));  // hidden
  EXPECT_FALSE(FireOrderAtCell(14, 10));  // not in the mask
  EXPECT_FALSE(FireOrderAtCell(0, 10));
  UnitTable[60201].Visible = 1;
  OrderMode = 1;
  EXPECT_FALSE(FireOrderAtCell(11, 10));  // no fire order awaited
  OrderMode = 2;
  EXPECT_TRUE(FireOrderAtCell(11, 10));
  EXPECT_EQ(UnitTable[60201].Shield, 4);
  EXPECT_EQ(OrderMode, 1);
}

// The player is not held in the wait by a contact that no right click can fire at.
TEST_F(RadarScanTest, ScanWhoseOnlyContactCannotBeFiredAtDoesNotWait) {
  Place(60001, 43, 10, 10, 5, 2);
  Place(60201, 43, 14, 10, 5);
  ASSERT_FALSE(CanSeeUnit(60001, 60201));
  SelectedUnit = 60001;
  // The list is filled by hand, because a scan would not list a unit at offset (4, 0), beyond the
  // reach of the masks.
  ScanContacts[0] = 1;
  ScanContacts[1] = 60201;
  ProcessContacts(60001);
  EXPECT_EQ(UnitTable[60201].Visible, 1);  // reported all the same
  EXPECT_EQ(CountCalls("WaitForFireOrders"), 0);
  EXPECT_EQ(CountCalls("SetHQEnabled"), 0);
  EXPECT_NE(OrderMode, 2);
}

// After the first contact is destroyed two shots and one living contact remain. That contact is
// out of sight, so no order could use the shots, and the loop must look at reach as well as life.
TEST_F(RadarScanTest, WaitEndsWhenTheContactsLeftCannotBeFiredAt) {
  Place(60001, 43, 10, 10, 5, 3);
  Place(60201, 43, 11, 10, 1);
  Place(60202, 43, 14, 10, 5);  // out of the scanner's sight
  SelectedUnit = 60001;
  ScanContacts[0] = 2;
  ScanContacts[1] = 60201;
  ScanContacts[2] = 60202;
  FireAt(11, 10);
  ProcessContacts(60001);
  EXPECT_EQ(CountCalls("WaitForFireOrders"), 1);
  EXPECT_EQ(UnitTable[60201].Alive, 0);
  EXPECT_EQ(UnitTable[60001].Fire, 2);
  EXPECT_EQ(OrderMode, 1);
}

TEST_F(RadarScanTest, ShipSeenOnlyByItsRearCellHoldsTheWaitAndIsFiredAtThere) {
  Place(60001, 43, 10, 10, 5, 1);
  const TRadarPattern& mask = RadarPatternFor(UnitTable[60001].Radar);
  // The reach is read from the mask, so the test holds whatever radar value the class has. The
  // limit of 3 keeps the index inside the mask.
  int reach = 0;
  while (reach < 3 && mask[reach + 1][0] != 0) ++reach;
  // The ship's rear stands on the last cell the scanner sees to the east, its main cell beyond.
  Place(60201, 50, 10 + reach + 1, 10, 5);
  ASSERT_FALSE(CanSeeUnit(60001, 60201));
  ASSERT_TRUE(CanSeeUnit(60001, 60301));
  SelectedUnit = 60001;
  FireAt(10 + reach, 10);
  RadarScan(60001, 1);
  EXPECT_EQ(CountCalls("WaitForFireOrders"), 1);
  EXPECT_EQ(UnitTable[60001].Fire, 0);
}

// The first shot destroys 60001, and the other two go to 60002, taking its shield from 5 to 3.
// Both are of the same class, so the order in which they were met decides who is fired at first.
TEST_F(RadarScanTest, ComputerUsesLeftoverShotsOnTheNextContact) {
  Place(60201, 43, 10, 10, 5, 3);
  Place(60001, 43, 9, 10, 1);  // met first
  Place(60002, 43, 11, 10, 5);
  RadarScan(60201, 1);
  EXPECT_EQ(UnitTable[60001].Alive, 0);
  EXPECT_EQ(UnitTable[60002].Shield, 3);
  EXPECT_EQ(UnitTable[60201].Fire, 0);
  // One "-under" report per contact, each after the first shot at it.
  std::vector<std::string> lines(host.message_log.begin(), host.message_log.end());
  std::vector<std::string> expected = {
      "De Unit 2",
      "          -under ship attack",
      "De Unit 1",
      "          -under ship attack",
      "De Unit 1     destroyed at 9-10",
  };
  EXPECT_EQ(lines, expected);
  auto pauses = host.CallsStartingWith("Pause 1560");
  EXPECT_EQ(pauses.size(), 1u);
  EXPECT_EQ(host.CallsStartingWith("Pause 466").size(), 2u);
  // Computer scans draw nothing on the map.
  EXPECT_EQ(DecodeMapCell(10, 11).Coverage, 0);
  // The survivor is remembered, the destroyed unit is not.
  EXPECT_EQ(SightedPlayerUnits[0], 1);
  EXPECT_EQ(SightedPlayerUnits[1], 60002);
}

TEST_F(RadarScanTest, ComputerWithoutShotsOnlyRemembers) {
  Place(60201, 43, 10, 10, 5, 0);
  Place(60001, 43, 9, 10, 1);
  RadarScan(60201, 1);
  EXPECT_EQ(UnitTable[60001].Shield, 1);
  EXPECT_EQ(CountCalls("PlaySoundEffect"), 0);
  EXPECT_EQ(SightedPlayerUnits[1], 60001);
}

// The list of sightings outlives a single scan. The second scanner finds 60001 there already, so
// the count stays 1 and slot 2 stays empty.
TEST_F(RadarScanTest, SightingsAreListedOnceAcrossScanners) {
  Place(60201, 43, 10, 10, 5, 0);
  Place(60202, 43, 12, 10, 5, 0);
  Place(60001, 43, 11, 10, 5);
  RadarScan(60201, 1);
  RadarScan(60202, 1);
  EXPECT_EQ(SightedPlayerUnits[0], 1);
  EXPECT_EQ(SightedPlayerUnits[1], 60001);
  EXPECT_EQ(SightedPlayerUnits[2], 0);
}

// An aircraft scans around TargetX and TargetY, not around its own cell: the ship next to (10, 10)
// is remembered, the one next to the aircraft at (20, 20) is not.
TEST_F(RadarScanTest, ComputerAircraftScansAroundItsScanPoint) {
  TUnitRecord& plane = Place(60201, 80, 20, 20, 5, 0);
  plane.TargetX = 10;
  plane.TargetY = 10;
  Place(60001, 43, 10, 11);
  Place(60002, 43, 20, 21);
  RadarScan(60201, 1);
  EXPECT_EQ(SightedPlayerUnits[0], 1);
  EXPECT_EQ(SightedPlayerUnits[1], 60001);
}

class SortContactsTest : public RadarScanTest {
 protected:
  void SetContacts(std::initializer_list<TUnitId> ids) {
    // Old ids are wiped first, so a sort that ran past the count would not find leftovers from the
    // list before.
    ScanContacts.Fill(0);
    int i = 0;
    for (TUnitId id : ids) ScanContacts[++i] = id;
    ScanContacts[0] = static_cast<TUnitId>(i);
  }
  std::vector<TUnitId> Contacts() {
    std::vector<TUnitId> out;
    for (int i = 1; i <= ScanContacts[0]; ++i) out.push_back(ScanContacts[i]);
    return out;
  }
};

// The classes come in as 43, 53, 70, 53, 43 and leave as 70, 53, 53, 43, 43. Units of equal class
// keep their order, so the sort must be stable.
TEST_F(SortContactsTest, HighestClassFirstEqualsInOrderMet) {
  Place(60001, 43, 5, 5);
  Place(60002, 70, 8, 5);
  Place(60003, 53, 11, 5);
  Place(60004, 53, 14, 5);
  Place(60005, 43, 17, 5);
  SetContacts({60001, 60003, 60002, 60004, 60005});
  SortContacts();
  EXPECT_EQ(Contacts(), (std::vector<TUnitId>{60002, 60003, 60004, 60001, 60005}));
}

// Each unit of the wanted class goes to the front as it is found, so 60002 is overtaken by 60003
// and the higher class 70 comes last.
TEST_F(SortContactsTest, EscortClassFirstTheLastFoundLeading) {
  Place(60001, 70, 8, 5);
  Place(60002, 53, 11, 5);
  Place(60003, 53, 14, 5);
  Objectives[1].Kind = ObjectiveEscort;
  Objectives[1].TargetClass = 53;
  Objectives[1].Destination = 1;
  SetContacts({60001, 60002, 60003});
  SortContacts();
  EXPECT_EQ(Contacts(), (std::vector<TUnitId>{60003, 60002, 60001}));
  // Without a destination the class alone counts.
  Objectives[1].Destination = 0;
  SetContacts({60001, 60002, 60003});
  SortContacts();
  EXPECT_EQ(Contacts(), (std::vector<TUnitId>{60001, 60002, 60003}));
}

TEST_F(SortContactsTest, ComputerFiresInPriorityOrder) {
  // Just a class and a destination are set, and in slot 2, so the sort has to look beyond the
  // first objective.
  Objectives[2].TargetClass = 53;
  Objectives[2].Destination = 2;
  // Three shots for three ships of shield 1: each shot destroys one, and the order of destruction
  // is the order of firing.
  Place(60201, 43, 10, 10, 5, 3, 4);
  Place(60001, 70, 12, 8, 1);   // rear (11, 8): met first
  Place(60002, 53, 12, 10, 1);  // rear (11, 10)
  Place(60003, 53, 12, 12, 1);  // rear (11, 12): met last
  RadarScan(60201, 1);
  std::vector<std::string> destroyed;
  // Read from the back, because the newest line stands at the front of the log.
  for (auto it = host.message_log.rbegin(); it != host.message_log.rend(); ++it)
    if (it->find("destroyed") != std::string::npos) destroyed.push_back(*it);
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Cr Unit 3     destroyed at 12-12", "Cr Unit 2     destroyed at 12-10",
                                                 "ML Unit 1     destroyed at 12-8"}));
}

class MarkerTest : public RadarScanTest {
 protected:
  static constexpr int kSea = 5;
  // Writes the terrain before placing the unit, so that it ends up in Under, for the rear cell as
  // well. Both records are made visible, since HideEnemies acts on visible units.
  TUnitRecord& Enemy(TUnitId id, int cls, int x, int y, TCellCode under) {
    MapGrid[x][y] = under;
    if (IsTwoCellClass(cls)) MapGrid[x - 1][y] = under;
    TUnitRecord& u = Place(id, cls, x, y);
    u.Visible = 1;
    if (IsTwoCellClass(cls)) UnitTable[id + RearCellOffset].Visible = 1;
    return u;
  }
  // The hidden unit moves on: its Under goes back to the map.
  void Leave(TUnitId id) {
    // Puts back whatever Under holds by now, which after HideEnemies is the silhouette and not the
    // old terrain. This is how a marker gets onto the open map.
    TUnitRecord& u = UnitTable[id];
    MapGrid[u.X][u.Y] = u.Under;
    u.X = 25;
    u.Y = 25;
    u.Under = 0;
    MapGrid[25][25] = id;
  }
};

TEST_F(MarkerTest, HiddenShipLeavesItsSilhouetteUntilTheNextPhase) {
  Enemy(60201, 43, 5, 5, kSea * 100 + 12);
  HideEnemies();
  // Only the symbol changes; the last two digits, coverage 1 and mark 2, are carried over. The
  // marker keeps the old symbol 5, which is all that is needed to restore the cell.
  const int silhouette = ClassTable[43].WreckSymbol + 36;
  EXPECT_EQ(UnitTable[60201].Visible, 0);
  EXPECT_EQ(UnitTable[60201].Under, silhouette * 100 + 12);
  EXPECT_EQ(LastSeenMarkers[0].X, 1);
  EXPECT_EQ(LastSeenMarkers[1], (TLastSeenMarker{5, 5, kSea}));
  EXPECT_EQ(host.CallsStartingWith("DrawTerrainCell").back(),
            "DrawTerrainCell " + std::to_string(silhouette * 100 + 12) + " 5 5");
  Leave(60201);
  EXPECT_EQ(MapGrid[5][5], silhouette * 100 + 12);
  // Old markers are taken back before new ones are made. The cell's digits are kept again, so the
  // value returns to 512.
  HideEnemies();  // the next phase's end: the marker goes, no new one (the unit is hidden)
  EXPECT_EQ(MapGrid[5][5], kSea * 100 + 12);
  EXPECT_EQ(LastSeenMarkers[0].X, 0);
}

TEST_F(MarkerTest, RestoreUnderAUnitThatStandsOnTheMarker) {
  Enemy(60201, 43, 5, 5, kSea * 100 + 10);
  HideEnemies();
  // The ship must leave before the player's ship is placed, so that the newcomer takes the
  // silhouette into its Under. Restoring then has to change that Under and leave the id on the
  // map.
  Leave(60201);
  Place(60001, 43, 5, 5);  // a player ship now stands on the marker
  HideEnemies();
  EXPECT_EQ(MapGrid[5][5], 60001);
  EXPECT_EQ(UnitTable[60001].Under, kSea * 100 + 10);
}

TEST_F(MarkerTest, RestoreUnderAnAircraftThatLandedOnAShip) {
  Enemy(60201, 43, 5, 5, kSea * 100 + 10);
  HideEnemies();
  Leave(60201);
  Place(60001, 43, 5, 5);
  // The silhouette now lies two steps down, under the ship that is under the aircraft. Restoring
  // follows the ids just as coverage marking does.
  Place(60002, 80, 5, 5);  // its Under is the ship's id
  HideEnemies();
  EXPECT_EQ(MapGrid[5][5], 60002);
  EXPECT_EQ(UnitTable[60002].Under, 60001);
  EXPECT_EQ(UnitTable[60001].Under, kSea * 100 + 10);
}

// The unit is hidden like any other ship, but the station keeps its own symbol, and no marker is
// filed that would have to be restored.
TEST_F(MarkerTest, NoMarkerOnAStation) {
  Enemy(60201, 43, 5, 5, 3800);  // station symbol 38
  HideEnemies();
  EXPECT_EQ(UnitTable[60201].Visible, 0);
  EXPECT_EQ(UnitTable[60201].Under, 3800);
  EXPECT_EQ(LastSeenMarkers[0].X, 0);
}

// Both records are hidden, but only the main cell at x 6 gets a silhouette. The rear's Under stays
// plain sea.
TEST_F(MarkerTest, TwoCellShipLeavesOneMarkerOnItsMainCell) {
  Enemy(60201, 53, 6, 5, kSea * 100);
  HideEnemies();
  EXPECT_EQ(LastSeenMarkers[0].X, 1);
  EXPECT_EQ(LastSeenMarkers[1].X, 6);
  EXPECT_EQ(UnitTable[60301].Visible, 0);
  EXPECT_EQ(UnitTable[60301].Under, kSea * 100);
}

TEST_F(MarkerTest, AircraftAndFixedUnitsStayVisible) {
  Enemy(60201, 80, 5, 5, kSea * 100);
  Enemy(60202, 103, 7, 5, kSea * 100);
  // A dead ship of a class that would otherwise leave a marker; it must not add to the count.
  Enemy(60203, 43, 9, 5, kSea * 100).Alive = 0;
  HideEnemies();
  EXPECT_EQ(UnitTable[60201].Visible, 1);
  EXPECT_EQ(UnitTable[60202].Visible, 1);
  EXPECT_EQ(LastSeenMarkers[0].X, 0);
}

// There is room for 29 markers. The last ship is still hidden, but its Under stays unchanged: a
// silhouette without a marker could not be taken back later.
TEST_F(MarkerTest, ThirtiethShipIsHiddenWithoutAMarker) {
  for (int k = 1; k <= 30; ++k) Enemy(static_cast<TUnitId>(EnemyUnitBase + k), 43, k, 7, kSea * 100);
  HideEnemies();
  EXPECT_EQ(LastSeenMarkers[0].X, 29);
  EXPECT_EQ(UnitTable[EnemyUnitBase + 29].Under, (ClassTable[43].WreckSymbol + 36) * 100);
  EXPECT_EQ(UnitTable[EnemyUnitBase + 30].Visible, 0);
  EXPECT_EQ(UnitTable[EnemyUnitBase + 30].Under, kSea * 100);
}

}  // namespace
}  // namespace hv::test
