/*
 * Checks how a radar decides what it sees and what it leaves on the map. BuildRadarPatterns makes
 * the masks, which must be done before RadarPatternFor hands one out; DetectionRule compares
 * classes alone. CanSeeUnit joins mask and class rule for one unit record, AddContact files
 * detected units in ScanContacts, and MarkCoverage and ClearCoverage change the coverage digit of
 * a map cell. The last three groups share the global unit table, contact list and map of a fresh
 * game.
 */
#include <gtest/gtest.h>

#include "contacts.h"
#include "radar_fixture.h"
#include "radar_patterns.h"

namespace hv::test {
namespace {

// Masks are indexed by signed offsets from the observer, -3 to 3 each way. Cells hold 0 or 1, so
// the sum over the 49 cells is the number covered.
int CoveredCells(const TRadarPattern& p) {
  int n = 0;
  for (int dx = -3; dx <= 3; ++dx)
    for (int dy = -3; dy <= 3; ++dy) n += p[dx][dy];
  return n;
}

TEST(RadarPatterns, SixMasksOfTheirSizes) {
  BuildRadarPatterns();
  // The sizes follow from the shapes: a plus has 5 cells, a 3 x 3 square 9, a diamond 13, a 5 x 5
  // square without its corners 21, and a 7 x 7 square without three cells at each corner 49 - 12 =
  // 37.
  const int sizes[6] = {5, 9, 13, 21, 37, 37};
  for (int p = 0; p <= 5; ++p) {
    EXPECT_EQ(CoveredCells(RadarPatterns[p]), sizes[p]) << "pattern " << p;
    EXPECT_EQ(RadarPatterns[p][0][0], 1) << "own cell, pattern " << p;
  }
  EXPECT_EQ(RadarPatterns[4], RadarPatterns[5]);
  for (int p = 0; p <= 5; ++p) {
    EXPECT_EQ(RadarPatterns[p][3][2], 0);
    EXPECT_EQ(RadarPatterns[p][2][3], 0);
    EXPECT_EQ(RadarPatterns[p][3][3], 0);
  }
  // Shapes at their edges.
  EXPECT_EQ(RadarPatterns[0][1][0], 1);
  EXPECT_EQ(RadarPatterns[0][1][1], 0);
  EXPECT_EQ(RadarPatterns[1][1][-1], 1);
  EXPECT_EQ(RadarPatterns[2][2][0], 1);
  EXPECT_EQ(RadarPatterns[2][1][1], 1);
  EXPECT_EQ(RadarPatterns[2][2][1], 0);
  EXPECT_EQ(RadarPatterns[3][2][1], 1);
  EXPECT_EQ(RadarPatterns[3][2][-2], 0);
  EXPECT_EQ(RadarPatterns[4][3][1], 1);
  EXPECT_EQ(RadarPatterns[4][-3][-1], 1);
  EXPECT_EQ(RadarPatterns[4][-2][-2], 1);
}

TEST(RadarPatterns, BuildingAgainGivesTheSameMasks) {
  BuildRadarPatterns();
  auto first = RadarPatterns;
  // Spoils one cell of a finished mask. The second build must write it again rather than rely on
  // what is already there.
  RadarPatterns[2][0][0] = 0;
  BuildRadarPatterns();
  EXPECT_EQ(RadarPatterns, first);
}

// Radar values beyond the table are held at 5, so 255 does not index past the last mask. Addresses
// are compared, which shows that the shared mask itself is returned.
TEST(RadarPatterns, RadarAboveFiveScansWithTheLargestMask) {
  BuildRadarPatterns();
  EXPECT_EQ(&RadarPatternFor(5), &RadarPatterns[5]);
  EXPECT_EQ(&RadarPatternFor(6), &RadarPatterns[5]);
  EXPECT_EQ(&RadarPatternFor(255), &RadarPatterns[5]);
  EXPECT_EQ(&RadarPatternFor(0), &RadarPatterns[0]);
}

struct RuleCase {
  int observer, target;
  bool detected;
};

// Stealth targets need an anti-stealth observer, and aircraft need an anti-air observer or another
// aircraft. Artillery and radars are seen by ordinary observers but not by stealth ones. The
// direction matters: 13 does not see 103, yet it sees 43.
TEST(DetectionRule, StealthAircraftAndFixedTargets) {
  // A plain TEST has no fixture to start a game, so the class table is built here.
  BuildClassTable();
  const RuleCase cases[] = {
      {27, 13, false},   // gunboat vs stealth
      {43, 13, true},    // destroyers are anti-stealth
      {22, 13, true},    // anti-stealth explorer vs stealth
      {36, 16, true},    // anti-stealth WarStar
      {13, 10, false},   // stealth ships never see one another
      {10, 16, false},
      {53, 80, false},   // cruiser vs fighter
      {70, 80, true},    // mothership vs fighter
      {82, 86, true},    // aircraft see aircraft
      {22, 83, false},   // anti-stealth is not anti-air
      {72, 13, true},    // 72 is in both sets
      {72, 84, true},
      {13, 103, false},  // stealth never sees artillery or radars
      {16, 100, false},
      {20, 103, true},
      {80, 106, true},
      {13, 43, true},    // stealth sees ordinary ships
      {43, 53, true},
      {103, 43, true},
  };
  for (const RuleCase& c : cases)
    EXPECT_EQ(DetectionRule(c.observer, c.target), c.detected) << c.observer << " -> " << c.target;
}

class CanSeeUnitTest : public RadarFixture {};

TEST_F(CanSeeUnitTest, MaskCentredOnTheObserver) {
  // The last three numbers are shield, shots and radar value; the radar value picks the mask.
  Place(60001, 43, 10, 10, 5, 2, 0);  // pattern 0: a plus
  Place(60201, 43, 11, 10);
  Place(60202, 43, 11, 11);
  EXPECT_TRUE(CanSeeUnit(60001, 60201));
  EXPECT_FALSE(CanSeeUnit(60001, 60202));  // diagonal is outside the plus
  UnitTable[60001].Radar = 1;
  EXPECT_TRUE(CanSeeUnit(60001, 60202));
}

TEST_F(CanSeeUnitTest, DetectionRuleAndOffMapTargets) {
  // Mask 4 easily covers the next cell, so the first refusal comes from the classes. Changing the
  // observer's class to 22 turns the answer round.
  Place(60001, 27, 10, 10, 5, 2, 4);
  Place(60201, 13, 11, 10);  // stealth next to a gunboat
  EXPECT_FALSE(CanSeeUnit(60001, 60201));
  UnitTable[60001].Class = 22;
  EXPECT_TRUE(CanSeeUnit(60001, 60201));
  // Position (0, 0) stands for a unit that is not on the map. It is not seen, although the classes
  // would allow it.
  UnitTable[60201].X = 0;
  UnitTable[60201].Y = 0;
  EXPECT_FALSE(CanSeeUnit(60001, 60201));
}

// A rear record has the main id plus 100. CanSeeUnit judges just the record it is given, so a
// caller who means the whole ship has to ask for both.
TEST_F(CanSeeUnitTest, TwoCellShipThroughEitherCell) {
  Place(60001, 43, 10, 10, 5, 2, 0);
  Place(60201, 53, 12, 10);  // rear 60301 at (11, 10), main two cells away
  EXPECT_FALSE(CanSeeUnit(60001, 60201));
  EXPECT_TRUE(CanSeeUnit(60001, 60301));
}

TEST_F(CanSeeUnitTest, LargeRadarValueSeesLikeFive) {
  Place(60001, 43, 10, 10, 5, 2, 9);
  Place(60201, 43, 13, 11);  // offset (3, 1): in the octagon
  Place(60202, 43, 13, 12);  // offset (3, 2): never covered
  EXPECT_TRUE(CanSeeUnit(60001, 60201));
  EXPECT_FALSE(CanSeeUnit(60001, 60202));
}

TEST_F(CanSeeUnitTest, MaskCutAtTheMapEdge) {
  // From (1, 1) most of the mask lies off the map. The part that remains must still work: the
  // target is at offset (2, 0).
  Place(60001, 43, 1, 1, 5, 2, 4);
  Place(60201, 43, 3, 1);
  EXPECT_TRUE(CanSeeUnit(60001, 60201));
}

class AddContactTest : public RadarFixture {};

// Element 0 is the count and the ids follow from 1. Here 60301 is filed as 60201, then 60202, and
// the later 60201 is found to be listed already, so the count stays 2.
TEST_F(AddContactTest, MainIdsOnceInOrderMet) {
  Place(60001, 43, 10, 10);
  Place(60201, 53, 12, 10);
  Place(60202, 43, 12, 12);
  AddContact(60001, 60301, false);  // the rear cell stands for its ship
  AddContact(60001, 60202, false);
  AddContact(60001, 60201, false);
  ASSERT_EQ(ScanContacts[0], 2);
  EXPECT_EQ(ScanContacts[1], 60201);
  EXPECT_EQ(ScanContacts[2], 60202);
}

TEST_F(AddContactTest, PlayerTargetsMapRearCellsOfThePlayer) {
  Place(60201, 43, 10, 10);
  Place(60005, 53, 12, 10);
  // The last argument says whose units are the targets. With true, 60105 is taken as the rear of
  // the player's 60005.
  AddContact(60201, 60105, true);
  ASSERT_EQ(ScanContacts[0], 1);
  EXPECT_EQ(ScanContacts[1], 60005);
}

TEST_F(AddContactTest, UndetectedClassIsNotListed) {
  Place(60001, 43, 10, 10);
  Place(60201, 80, 11, 10);
  AddContact(60001, 60201, false);
  EXPECT_EQ(ScanContacts[0], 0);
}

// AddContact does not look at distance: units up to 20 columns away are filed. The twenty-first
// finds the list full and is dropped without disturbing the others.
TEST_F(AddContactTest, FullListKeepsTheFirstTwenty) {
  Place(60001, 43, 1, 1);
  for (int k = 1; k <= 21; ++k) Place(static_cast<TUnitId>(EnemyUnitBase + k), 43, k, 5);
  for (int k = 1; k <= 21; ++k) AddContact(60001, static_cast<TUnitId>(EnemyUnitBase + k), false);
  EXPECT_EQ(ScanContacts[0], 20);
  EXPECT_EQ(ScanContacts[20], EnemyUnitBase + 20);
}

// A map cell is symbol times 100, plus coverage level times 10, plus hull marks in the last digit.
class CoverageTest : public RadarFixture {
 protected:
  static constexpr int kSea = 5;     // symbol 5: not land
  static constexpr int kLand = 300;  // a land tile
  int Level(int x, int y) { return DecodeMapCell(x, y).Coverage; }
};

// The level records which kinds of scanner have passed: 1 plain, 2 anti-stealth, 3 anti-air, 4
// both kinds. Anti-air over land therefore turns 2 into 4; for example 30022 becomes 30042, with
// the last digit untouched.
TEST_F(CoverageTest, LevelsByScannerAndLand) {
  struct Case {
    int symbol, level, cls, expected;
  };
  const Case cases[] = {
      {kSea, 0, 27, 1}, {kSea, 1, 27, 1}, {kSea, 2, 27, 2}, {kSea, 3, 27, 3}, {kSea, 4, 27, 4},
      {kSea, 0, 22, 2}, {kSea, 1, 22, 2}, {kSea, 2, 22, 2}, {kSea, 3, 22, 4}, {kSea, 4, 22, 4},
      // anti-air on sea follows the plain table
      {kSea, 0, 70, 1}, {kSea, 3, 70, 3},
      // anti-air on land: by the old level alone
      {kLand, 0, 70, 3}, {kLand, 1, 70, 3}, {kLand, 2, 70, 4}, {kLand, 3, 70, 3}, {kLand, 4, 70, 4},
      {kLand, 0, 72, 3}, {kLand, 1, 82, 3}, {kLand, 3, 72, 3}, {kLand, 2, 82, 4},
      // land without anti-air follows the plain tables
      {kLand, 0, 27, 1}, {kLand, 3, 22, 4},
  };
  // The scanner stands far from cell (5, 5). MarkCoverage takes the scanner's class from it and
  // does not check its range.
  Place(60001, 27, 20, 20);
  for (const Case& c : cases) {
    UnitTable[60001].Class = static_cast<std::uint8_t>(c.cls);
    MapGrid[5][5] = static_cast<TMapValue>(c.symbol * 100 + c.level * 10 + 2);
    MarkCoverage(5, 5, MapGrid[5][5], 60001);
    EXPECT_EQ(MapGrid[5][5], c.symbol * 100 + c.expected * 10 + 2)
        << "symbol " << c.symbol << " level " << c.level << " class " << c.cls;
  }
}

// The cell runs from 30000 to 30010, stays there on the repeat, then goes to 30020 and 30040, and
// back to 30000. Clearing drops the level in one step, whatever built it up.
TEST_F(CoverageTest, ScansBuildUpThenClear) {
  Place(60001, 27, 20, 20);
  MapGrid[5][5] = kLand * 100;
  MarkCoverage(5, 5, MapGrid[5][5], 60001);
  MarkCoverage(5, 5, MapGrid[5][5], 60001);
  EXPECT_EQ(Level(5, 5), 1);
  UnitTable[60001].Class = 22;
  MarkCoverage(5, 5, MapGrid[5][5], 60001);
  EXPECT_EQ(Level(5, 5), 2);
  UnitTable[60001].Class = 70;
  MarkCoverage(5, 5, MapGrid[5][5], 60001);
  EXPECT_EQ(Level(5, 5), 4);
  ClearCoverage(5, 5, MapGrid[5][5]);
  EXPECT_EQ(MapGrid[5][5], kLand * 100);
  EXPECT_EQ(host.calls.back(), "DrawTerrainCell 30000 5 5");
}

TEST_F(CoverageTest, HighlightIsDroppedWithTheDigit) {
  Place(60001, 27, 20, 20);
  // A highlight adds 5 to the level digit, so 581 means level 3. Marking first takes the 5 off,
  // and a plain scan leaves level 3 as it is, giving 531.
  MapGrid[5][5] = kSea * 100 + (5 + 3) * 10 + 1;  // highlighted, level 3, one hull mark
  MarkCoverage(5, 5, MapGrid[5][5], 60001);
  EXPECT_EQ(MapGrid[5][5], kSea * 100 + 3 * 10 + 1);
}

TEST_F(CoverageTest, UnitCellKeepsItsIdAndTheUnitsUnderChanges) {
  Place(60001, 27, 20, 20);
  // The terrain must be set before the unit is placed, because placing moves the cell's value into
  // Under and writes the id on the map.
  MapGrid[6][6] = kSea * 100;
  Place(60201, 43, 6, 6);
  MarkCoverage(6, 6, MapGrid[6][6], 60001);
  EXPECT_EQ(MapGrid[6][6], 60201);
  EXPECT_EQ(UnitTable[60201].Under, kSea * 100 + 10);
  EXPECT_EQ(host.calls.back(), "DrawUnit 60201");
}

// The map holds 60003, whose Under is 60002, whose Under is the terrain. Marking and clearing must
// follow the ids down to the terrain; writing to the first Under would lose the ship.
TEST_F(CoverageTest, AircraftAboveAShipReachesTheCellUnderTheShip) {
  Place(60001, 27, 20, 20);
  MapGrid[6][6] = kSea * 100;
  Place(60002, 43, 6, 6);
  Place(60003, 80, 6, 6);  // landed on the ship: its Under is the ship's id
  ASSERT_EQ(UnitTable[60003].Under, 60002);
  MarkCoverage(6, 6, MapGrid[6][6], 60001);
  EXPECT_EQ(UnitTable[60003].Under, 60002);
  EXPECT_EQ(UnitTable[60002].Under, kSea * 100 + 10);
  ClearCoverage(6, 6, MapGrid[6][6]);
  EXPECT_EQ(UnitTable[60002].Under, kSea * 100);
  EXPECT_EQ(MapGrid[6][6], 60003);
}

}  // namespace
}  // namespace hv::test
