/*
 * Pins down the state the engine shares: the class table and sets, the resets, the cell codes and
 * the hull marks. The fixture builds the tables and resets game and campaign; tests then write
 * globals by hand and check what a reset, decoder or update makes of them. A map cell holds either
 * a code, with the symbol in the hundreds, coverage in the tens and the number of hull marks in
 * the last digit, or the id of a unit that keeps the covered value in Under. Hull marks have a
 * grid of their own, which has to stay in step with that last digit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ai_groups.h"
#include "campaign_state.h"
#include "game_state.h"
#include "map_grid.h"
#include "recording_host.h"
#include "screen_state.h"
#include "stations.h"
#include "tech_levels.h"
#include "unit_classes.h"

namespace hv {
namespace {

class WorldModel : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before ResetGame, which reads it: in a campaign PlayerSide would be kept.
    GameKind = KindDeathMatch;
    BuildClassTable();
    ResetGame();
    ResetCampaign();
  }
};

TEST_F(WorldModel, NamedClassesCarryTheirFigures) {
  const TUnitClass& ws = ClassTable[35];
  EXPECT_EQ(ws.Name, "WarStar");
  EXPECT_EQ(ws.Code, "ws");
  EXPECT_EQ(ws.Speed, 1);
  EXPECT_EQ(ws.Radar, 5);
  EXPECT_EQ(ws.Shield, 14);
  EXPECT_EQ(ws.Fire, 5);
  EXPECT_EQ(ws.Price, 900);
  EXPECT_FLOAT_EQ(ws.RangeFactor, 3.0f);
  EXPECT_EQ(ws.PictureRow, 13);
  EXPECT_EQ(ws.Icon, 54);
  EXPECT_EQ(ws.WreckSymbol, 36);
  EXPECT_EQ(ws.Family, 14);
  EXPECT_EQ(ClassTable[53].HullMark, 2);
  EXPECT_EQ(ClassTable[64].HullMark, 3);
  EXPECT_EQ(ClassTable[73].HullMark, 0);  // motherships are two-cell ships without a hull mark
  // A HullMark of 0 therefore does not mean a one-cell ship; ask IsTwoCellClass.
  EXPECT_TRUE(IsTwoCellClass(73));
}

// Energy goes by class number, even where a class has no name: 1, 11 and 101 get 30 too. Class 42
// has 45 although its neighbour 43 has 30, and 0, 110 and 150 get none.
TEST_F(WorldModel, EnergyByBandWithClass42Apart) {
  struct Case { int cls; int energy; };
  for (Case c : {Case{42, 45}, {43, 30}, {1, 30}, {11, 30}, {51, 45}, {79, 45}, {90, 99}, {96, 99}, {101, 30},
                 {0, 0}, {110, 0}, {150, 0}}) {
    EXPECT_EQ(ClassTable[c.cls].Energy, c.energy) << c.cls;
  }
}

TEST_F(WorldModel, UnnamedClassesAreEmptyButForEnergy) {
  for (int c : {1, 11, 101, 0, 110, 150}) {
    const TUnitClass& k = ClassTable[c];
    EXPECT_TRUE(k.Name.empty()) << c;
    EXPECT_EQ(k.Speed + k.Radar + k.Shield + k.Fire + k.Price, 0) << c;
    EXPECT_EQ(k.RangeFactor, 0.0f) << c;
    EXPECT_EQ(k.WreckSymbol, 0) << c;
  }
  // The table runs from 0 to 150, so 151 is the first index past its end.
  EXPECT_THROW(ClassTable[151], RangeError);
}

// Eleven letters, a blank and eight more make 20. The rest is dropped without an error, so
// comparing with the full name would fail.
TEST_F(WorldModel, NamesAreCutAtTwentyCharacters) {
  EXPECT_EQ(ClassTable[72].Name, "AntiStealth MotherSh");
  EXPECT_EQ(ClassTable[82].Name, "AntiStealth Intercep");
}

TEST_F(WorldModel, SixtyOneNamedClassesWithUniqueWreckSymbols) {
  int named = 0;
  bool seen[64] = {};
  for (int c = 0; c <= 150; ++c) {
    if (ClassTable[c].Name.empty()) continue;
    ++named;
    int w = ClassTable[c].WreckSymbol;
    if (w == 0) continue;
    // Asserted rather than expected, because w is used as an index into seen just below.
    ASSERT_GE(w, 8);
    ASSERT_LE(w, 57);
    EXPECT_FALSE(seen[w]) << "wreck symbol " << w << " twice";
    seen[w] = true;
  }
  EXPECT_EQ(named, 61);
  // Symbols 8 to 57 are 50 in number and each is used once, so 11 of the 61 named classes have
  // none.
  for (int w = 8; w <= 57; ++w) EXPECT_TRUE(seen[w]) << w;
}

// The sets overlap, as 72 and 82 are in both, and they are not ranges: 70 and 72 are in the
// anti-air set but 71 is not.
TEST_F(WorldModel, ClassSets) {
  for (int c : {22, 30, 32, 33, 36, 40, 42, 43, 44, 46, 52, 72, 82, 108}) EXPECT_TRUE(AntiStealthClasses.Contains(c));
  for (int c : {70, 72, 73, 74, 76, 78, 80, 81, 82, 83, 84, 86, 87, 88}) EXPECT_TRUE(AntiAirClasses.Contains(c));
  EXPECT_FALSE(AntiStealthClasses.Contains(35));
  EXPECT_FALSE(AntiAirClasses.Contains(71));
  EXPECT_FALSE(AntiAirClasses.Contains(89));
}

// Index 1 is the cell itself, and the distance grows with the index: 9 is still a direct
// neighbour, 14 and 25 lie two cells away, 26 and 37 three.
TEST_F(WorldModel, NeighbourRingGroups) {
  EXPECT_EQ(NeighbourRing[1], (TRingOffset{0, 0}));
  EXPECT_EQ(NeighbourRing[2], (TRingOffset{0, -1}));
  EXPECT_EQ(NeighbourRing[9], (TRingOffset{-1, 1}));
  EXPECT_EQ(NeighbourRing[14], (TRingOffset{-1, -2}));
  EXPECT_EQ(NeighbourRing[25], (TRingOffset{-2, 2}));
  EXPECT_EQ(NeighbourRing[26], (TRingOffset{-1, -3}));
  EXPECT_EQ(NeighbourRing[37], (TRingOffset{-3, 1}));
}

TEST_F(WorldModel, BuildingTwiceChangesNothing) {
  // Copies are taken first because the second build writes to the same globals; it has to
  // overwrite entries, not add to them.
  auto classes = ClassTable;
  auto ring = NeighbourRing;
  auto stealth = AntiStealthClasses;
  BuildClassTable();
  EXPECT_TRUE(ClassTable == classes);
  EXPECT_TRUE(NeighbourRing == ring);
  EXPECT_TRUE(AntiStealthClasses == stealth);
}

// Classes 35 to 38 give columns 0 to 3, and 103 to 109 give the class less 102, so 1 to 7. The
// others tried here, 39 among them, give 0.
TEST_F(WorldModel, PictureVariants) {
  struct Case { int cls; int column; };
  for (Case c : {Case{35, 0}, {36, 1}, {37, 2}, {38, 3}, {39, 0}, {100, 0}, {103, 1}, {104, 2}, {105, 3},
                 {106, 4}, {107, 5}, {108, 6}, {109, 7}, {53, 0}, {0, 0}}) {
    EXPECT_EQ(GetPictureVariant(c.cls), c.column) << c.cls;
  }
}

// Rear records belong to the player too, so 60101 and 60199 count while the base 60100 does not.
TEST_F(WorldModel, PlayerUnitBands) {
  for (TUnitId id : {60000, 60090, 60100, 60200, 60201, 60301, 0}) EXPECT_FALSE(IsPlayerUnit(id)) << id;
  for (TUnitId id : {60001, 60089, 60101, 60199}) EXPECT_TRUE(IsPlayerUnit(id)) << id;
}

// Each band's predicate at the classes on and just past its edges.
TEST_F(WorldModel, ClassBandEdges) {
  struct Case {
    const char* band;
    bool (*in)(int);
    std::vector<int> inside, outside;
  };
  // The bands overlap: class 35 is a WarStar, a small ship, an armed ship and a supply class at
  // once. Supply is no plain range either, since 90, 93 and 96 are in and 91 is out.
  const Case cases[] = {
      {"transporter", IsTransporterClass, {1, 2, 8, 9}, {0, 10}},
      {"stealth", IsStealthClass, {10, 16, 19}, {9, 20}},
      {"explorer", IsExplorerClass, {20, 24}, {19, 25}},
      {"WarStar", IsWarStarClass, {35, 38, 39}, {34, 40}},
      {"two-cell", IsTwoCellClass, {50, 64, 79}, {49, 80}},
      {"mothership", IsMothershipClass, {70, 79}, {69, 80}},
      {"aircraft", IsAircraftClass, {80, 88, 89}, {79, 90}},
      {"auxiliary", IsAuxiliaryClass, {90, 96, 99}, {89, 100}},
      {"artillery", IsArtilleryClass, {100, 106}, {99, 107}},
      {"radar station", IsRadarStationClass, {107, 109}, {106, 110}},
      {"fixed", IsFixedClass, {100, 109}, {99, 110}},
      {"small ship", IsSmallShipClass, {1, 49}, {0, 50}},
      {"armed ship", IsArmedShipClass, {10, 79}, {9, 80}},
      {"supply", IsSupplyClass, {35, 39, 90, 93, 96}, {34, 40, 91, 99}},
      {"has radar", HasRadarClass, {10, 89, 100, 109}, {1, 9, 90, 99}},
      {"never captures", NeverCapturesStations, {1, 19, 24, 80, 99}, {25, 79, 100, 109}},
  };
  for (const Case& c : cases) {
    for (int cls : c.inside) EXPECT_TRUE(c.in(cls)) << c.band << " " << cls;
    for (int cls : c.outside) EXPECT_FALSE(c.in(cls)) << c.band << " " << cls;
  }
}

TEST_F(WorldModel, ResetGameEmptiesTheBattle) {
  MapWidth = 20;
  MapHeight = 12;
  // This cell lies far outside the 20 x 12 extent set above: the reset has to clear the whole
  // array, not just the part in play.
  MapGrid[99][99] = 37000;
  HullMarkGrid[50][50] = 1234;
  UnitTable[60005].Alive = 1;
  UnitTable[60005].Name = "Vega";
  StationTable[0].X = 3;
  StationTable[2].Owner = 1;
  AiGroups[7].Zone = 9;
  AiGroups[7].Status = 'H';
  TurnNumber = 12;
  PlayerSide = 4;
  EnemySide = 5;
  ProductionPoints = 900;

  ResetGame();
  EXPECT_EQ(MapWidth, 96);
  EXPECT_EQ(MapHeight, 96);
  EXPECT_EQ(MapGrid[99][99], 0);
  EXPECT_EQ(HullMarkGrid[50][50], 0);
  EXPECT_TRUE(UnitTable[60005] == TUnitRecord{});
  EXPECT_EQ(StationCount(), 0);
  EXPECT_TRUE(StationTable[2] == TStation{});
  // A group is not simply zeroed: it gets its own index back as Number, and its Status becomes a
  // blank.
  EXPECT_EQ(AiGroups[7].Number, 7);
  EXPECT_EQ(AiGroups[7].Zone, 0);
  EXPECT_EQ(AiGroups[7].Status, ' ');
  EXPECT_EQ(TurnNumber, 0);
  // Cleared because the fixture plays a death match; a campaign keeps the player's side.
  EXPECT_EQ(PlayerSide, 0);
  EXPECT_EQ(EnemySide, 0);
  EXPECT_EQ(ProductionPoints, 900);  // kept for the campaign rules
}

// What a mission leaves that the battle's reset used to miss; a second mission in the same run
// must not find it.
struct LeftOver {
  const char* what;
  // The lambdas below capture nothing, so they convert to this plain function pointer.
  void (*leave)();
};
// Each row dirties one part of the battle or screen state. The test only notices a forgotten field
// if some row has changed it, so new state needs a row here.
const LeftOver kLeftOvers[] = {
    {"sightings", [] { SightedPlayerUnits[0] = 1; SightedPlayerUnits[3] = 60004; }},
    {"scan contacts", [] { ScanContacts[0] = 1; ScanContacts[1] = 60203; }},
    {"zones", [] { AiZones[7].Station = 3; AiZones[7].SectorCount = 4; }},
    {"scenario", [] { CurrentScenario.AttackPeriod = 5; }},
    {"technology", [] { TechLevels[OwnerComputer][0][TechFire] = 2; }},
    {"tile set", [] { TileSetNumber = 3; }},
    {"purchase queue", [] { PurchaseQueueCounts[4] = 2; PurchaseQueuePictures[1][4] = 88; }},
    {"reach", [] { ReachGrid[2][-1] = 1; }},
    {"mission over", [] { MissionOver = 1; }},
    {"resuming", [] { ResumingSavedGame = 1; }},
    {"selection blink", [] { SelectionBlink = 1; }},
    {"new contact", [] { NewContactSeen = 1; }},
};

TEST_F(WorldModel, ResetGameLeavesNothingOfTheMissionBefore) {
  // The state after the fixture's reset is the yardstick, so both copies have to be taken before
  // the first row runs. Comparing whole structures also shows damage outside the part a row has
  // changed.
  const TBattle fresh = Battle;
  const TScreenState fresh_screen = Screen;
  for (const LeftOver& c : kLeftOvers) {
    c.leave();
    ResetGame();
    EXPECT_TRUE(Battle == fresh) << c.what;
    EXPECT_TRUE(Screen == fresh_screen) << c.what;
  }
}

TEST_F(WorldModel, ResetGameKeepsThePlayerSideInACampaign) {
  GameKind = KindCampaign;
  PlayerSide = 6;
  ResetGame();
  EXPECT_EQ(PlayerSide, 6);
  // PlayerSide is still 6 at this point, so the second reset has to clear what the first one kept.
  GameKind = KindMission;
  ResetGame();
  EXPECT_EQ(PlayerSide, 0);
}

TEST_F(WorldModel, ResetCampaignLeavesKindScenarioAndMap) {
  GameKind = KindCampaign;
  ScenarioNumber = 7;
  MapNumber = 3;
  MapGrid[5][5] = 555;
  Difficulty = Admiral;
  CampaignState.Name = "Long War";
  CampaignState.Missions[16].Score = 40;
  ProductionPoints = 1200;
  ResetCampaign();
  EXPECT_EQ(GameKind, KindCampaign);
  EXPECT_EQ(ScenarioNumber, 7);
  EXPECT_EQ(MapNumber, 3);
  EXPECT_EQ(MapGrid[5][5], 555);
  EXPECT_EQ(Difficulty, Captain);
  // ResetGame leaves the production points alone; clearing them is the task of ResetCampaign.
  EXPECT_EQ(ProductionPoints, 0);
  EXPECT_TRUE(CampaignState == TCampaignState{});
}

TEST_F(WorldModel, DecodeCellCodes) {
  EXPECT_TRUE(DecodeCellCode(0) == TCellInfo{});

  // 51 splits into symbol 0, tens digit 5 and last digit 1. A tens digit of 5 means highlighted
  // with coverage 0.
  TCellInfo c51 = DecodeCellCode(51);
  EXPECT_EQ(c51.Symbol, 0);
  EXPECT_EQ(c51.Highlight, 1);
  EXPECT_EQ(c51.Coverage, 0);
  EXPECT_EQ(c51.MarkCount, 1);

  // Symbol 370 is tile 0 and symbol 559 is tile 9 (559 - 550). Both are land, but the mini map
  // shows the first grey and the second dark.
  TCellInfo land = DecodeCellCode(37000);
  EXPECT_EQ(land.Land, 1);
  EXPECT_EQ(land.Tile, 0);
  EXPECT_EQ(land.MiniMapGrey, 1);

  TCellInfo tile9 = DecodeCellCode(55900);
  EXPECT_EQ(tile9.Tile, 9);
  EXPECT_EQ(tile9.Land, 1);
  EXPECT_EQ(tile9.MiniMapDark, 1);
  EXPECT_EQ(tile9.MiniMapGrey, 0);

  // Symbols 510 to 554 stand for no tile, object or station. The symbol is still reported, and the
  // last two digits, 23, are decoded as usual.
  for (int h = 510; h <= 554; ++h) {
    TCellInfo none = DecodeCellCode(static_cast<TMapValue>(h * 100 + 23));
    EXPECT_EQ(none.Symbol, h);
    EXPECT_EQ(none.Tile + none.Land + none.ObjectCode + none.StationSymbol, 0) << h;
    EXPECT_EQ(none.Coverage, 2);
    EXPECT_EQ(none.MarkCount, 3);
  }
}

// Each band of symbols has its own step to the tile number: 296 - 111 = 185, 371 - 370 = 1, 375 -
// 325 = 50 and 555 - 550 = 5. Together the land bands cover tiles 0 to 255 without overlap.
// Symbols 37 to 40 are stations 1 to 4, and an object code equals its symbol.
TEST_F(WorldModel, DecodeSymbolBands) {
  struct Case { int h; int tile; int object; int station; int land; };
  for (Case c : {Case{37, 0, 37, 1, 0}, {40, 0, 40, 4, 0}, {41, 0, 41, 0, 0}, {44, 0, 44, 0, 0}, {255, 0, 255, 0, 0},
                 {296, 185, 0, 0, 1}, {366, 255, 0, 0, 1}, {371, 1, 0, 0, 1}, {374, 4, 0, 0, 1},
                 {375, 50, 0, 0, 1}, {509, 184, 0, 0, 1}, {555, 5, 0, 0, 1}, {599, 49, 0, 0, 1}, {20, 0, 0, 0, 0}}) {
    TCellInfo info = DecodeCellCode(static_cast<TMapValue>(c.h * 100));
    EXPECT_EQ(info.Tile, c.tile) << c.h;
    EXPECT_EQ(info.ObjectCode, c.object) << c.h;
    EXPECT_EQ(info.StationSymbol, c.station) << c.h;
    EXPECT_EQ(info.Land, c.land) << c.h;
  }
}

TEST_F(WorldModel, CellUnderAUnitDecodesAsWhatIsUnder) {
  UnitTable[60003].Under = 3910;  // a player station with coverage 1
  MapGrid[4][4] = 60003;
  // The cell itself holds only the id, so the decoder reads the unit's Under: 3910 is symbol 39,
  // station 39 - 36 = 3, with tens digit 1.
  TCellInfo info = DecodeMapCell(4, 4);
  EXPECT_EQ(info.StationSymbol, 3);
  EXPECT_EQ(info.Coverage, 1);
}

// An aircraft back on its take-off cell can stand over a ship: the aircraft's Under is the ship's
// id, and the cell's own code is the ship's Under.
TEST_F(WorldModel, AnAircraftOverAShipDecodesTheCellBelowBoth) {
  UnitTable[60001].Under = 3910;   // the ship, on a player station with coverage 1
  UnitTable[60002].Under = 60001;  // the aircraft over it
  MapGrid[4][4] = 60002;
  EXPECT_EQ(CellCodeAt(4, 4), 3910);
  TCellInfo info = DecodeMapCell(4, 4);
  EXPECT_EQ(info.StationSymbol, 3);
  EXPECT_EQ(info.Coverage, 1);
  EXPECT_EQ(info.MarkCount, 0);
  UnitTable[60001].Under = 60002;  // a loop is no cell code
  // 60002 leads to 60001 and back again. Following Under has to end with an error here instead of
  // running on for ever.
  EXPECT_THROW(DecodeMapCell(4, 4), RangeError);
}

TEST_F(WorldModel, ValuesThatAreNeitherCodeNorUnitAreRangeErrors) {
  // 60000 lies just below the first unit id, and 60401 lies past the range of ids.
  MapGrid[2][2] = 60000;
  EXPECT_THROW(DecodeMapCell(2, 2), RangeError);
  MapGrid[2][2] = 60401;
  EXPECT_THROW(DecodeMapCell(2, 2), RangeError);
  // Coordinates count from 1, so column 0 is refused, and so is row 101.
  EXPECT_THROW(DecodeMapCell(0, 1), RangeError);
  EXPECT_THROW(DecodeMapCell(1, 101), RangeError);
}

TEST_F(WorldModel, ClearMapDrawsSectorLinesWithinTheExtent) {
  // Column 21 and, below, row 13 are one step past the 20 x 12 extent, so ClearMap has to leave
  // both values standing.
  MapGrid[21][3] = 777;
  MapGrid[3][13] = 778;
  MapGrid[5][5] = 999;
  HullMarkGrid[5][5] = 1;
  MapWidth = 20;
  MapHeight = 12;
  ClearMap();
  EXPECT_EQ(MapGrid[21][3], 777);
  EXPECT_EQ(MapGrid[3][13], 778);
  EXPECT_EQ(MapGrid[5][5], 0);
  EXPECT_EQ(HullMarkGrid[5][5], 0);
  // Sector lines run along every eighth column and row: 4100 on a column line, 4200 on a row line
  // and 4300 where they cross.
  EXPECT_EQ(MapGrid[8][8], 4300);
  EXPECT_EQ(MapGrid[16][8], 4300);
  EXPECT_EQ(MapGrid[8][1], 4100);
  EXPECT_EQ(MapGrid[1][8], 4200);
}

TEST_F(WorldModel, HullMarkDecoding) {
  // One cell holds two marks, the first in the hundreds and the second in the last two digits. In
  // 26 the tens digit is the hull code 2, and the 6 is direction 2 plus 4 for visible. In 72 the 7
  // is hull code 2 plus 5 for the computer, and the 2 is direction 2, hidden.
  HullMarkGrid[3][3] = 26 * 100 + 72;  // a visible player cruiser mark, a hidden computer one
  HullMarkPair m = DecodeHullMarkCell(3, 3);
  EXPECT_EQ(m[1].Mark, 26);
  EXPECT_EQ(m[1].HullCode, 2);
  EXPECT_EQ(m[1].Direction, 2);
  EXPECT_EQ(m[1].Hidden, 0);
  EXPECT_EQ(m[1].Computer, 0);
  EXPECT_EQ(m[2].HullCode, 2);
  EXPECT_EQ(m[2].Direction, 2);
  EXPECT_EQ(m[2].Hidden, 1);
  EXPECT_EQ(m[2].Computer, 1);
  HullMarkGrid[3][3] = 5;
  m = DecodeHullMarkCell(3, 3);
  EXPECT_EQ(m[1].Hidden, 1);  // an empty entry reads hidden
  EXPECT_EQ(m[1].Mark, 0);
}

// Puts one cruiser diagonally on the map, so that its hull cuts across two cells it does not
// occupy. Marks are kept for those two cells.
class HullMarks : public WorldModel {
 protected:
  void SetUp() override {
    WorldModel::SetUp();
    // ResetGame in the base SetUp puts the extent back to 96 x 96, so the small map is set after
    // it, and ClearMap comes after that.
    MapWidth = 20;
    MapHeight = 20;
    ClearMap();
    TUnitRecord& ship = UnitTable[60001];
    ship.Class = 53;
    ship.MarkCode = 2;
    ship.Heading = 1;  // main (10,10), rear (9,9): crosses (9,10) and (10,9)
    ship.X = 10;
    ship.Y = 10;
    ship.Visible = 1;
    ship.Alive = 1;
    // The crossed cells start with different codes, 10 and 0, so a test can tell a changed mark
    // count from a changed coverage digit.
    MapGrid[9][10] = 10;  // coverage 1
    MapGrid[10][9] = 0;
  }
  test::RecordingHost host;
};

TEST_F(HullMarks, AddTwiceCountsOnceAndRemoveRestores) {
  test::ScopedHost scoped(host);
  UpdateHullMarks(60001, false);
  EXPECT_EQ(MapGrid[9][10], 11);
  EXPECT_EQ(MapGrid[10][9], 1);
  // Direction 2 plus 4 for visible gives 26, and direction 4 gives 28. A first mark goes into the
  // hundreds.
  EXPECT_EQ(HullMarkGrid[9][10], 26 * 100);
  EXPECT_EQ(HullMarkGrid[10][9], 28 * 100);

  UnitTable[60001].Visible = 0;  // visibility change: marks replaced, count unchanged
  // The mark of the same hull and direction is replaced, 26 by 22, so the cell code stays at 11.
  UpdateHullMarks(60001, false);
  EXPECT_EQ(MapGrid[9][10], 11);
  EXPECT_EQ(HullMarkGrid[9][10], 22 * 100);

  UpdateHullMarks(60001, true);
  EXPECT_EQ(MapGrid[9][10], 10);
  EXPECT_EQ(MapGrid[10][9], 0);
  EXPECT_EQ(HullMarkGrid[9][10], 0);
  EXPECT_EQ(HullMarkGrid[10][9], 0);
}

TEST_F(HullMarks, RemovingWithoutAMarkLeavesTheCodeAlone) {
  // No mark was added before. Simply taking 1 from the cell code would turn 10 into 9, which reads
  // as coverage 0 with nine marks.
  UpdateHullMarks(60001, true);
  EXPECT_EQ(MapGrid[9][10], 10);  // coverage digit intact
  EXPECT_EQ(MapGrid[10][9], 0);
}

// A grid out of step: the hull-mark grid holds a mark the cell code does not count.
TEST_F(HullMarks, RemovingFromACellThatCountsNoMarkChangesNothing) {
  HullMarkGrid[10][9] = 28 * 100;
  HullMarkGrid[9][10] = 26 * 100;
  // The count in the cell code decides: where it is 0, both grids are left as they are.
  UpdateHullMarks(60001, true);
  EXPECT_EQ(MapGrid[10][9], 0);   // not 65535, which reads as a unit id
  EXPECT_EQ(MapGrid[9][10], 10);  // the coverage digit is not lowered either
  EXPECT_EQ(HullMarkGrid[10][9], 28 * 100);
  EXPECT_EQ(HullMarkGrid[9][10], 26 * 100);
}

TEST_F(HullMarks, ComputerShipAndStandingUnit) {
  test::ScopedHost scoped(host);
  TUnitRecord& ship = UnitTable[60201];
  // Copied before 60001 is emptied, so the computer ship takes over the same place and heading and
  // is the only ship left with marks.
  ship = UnitTable[60001];
  ship.Visible = 0;
  UnitTable[60001] = TUnitRecord{};
  UnitTable[60002].Under = 20;
  MapGrid[9][10] = 60002;  // a unit stands on a crossed cell
  UpdateHullMarks(60201, false);
  // The crossed cell holds an id, so the mark is counted in the standing unit's Under: 20 becomes
  // 21.
  EXPECT_EQ(UnitTable[60002].Under, 21);
  EXPECT_EQ(MapGrid[9][10], 60002);
  EXPECT_EQ(HullMarkGrid[9][10], 72 * 100);  // (2 + 5) x 10 + 2, hidden
  // The standing unit is redrawn, the bare cell from its code, each copied to the view.
  auto draws = host.CallsStartingWith("Draw");
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0], "DrawUnit 60002");
  EXPECT_EQ(draws[1], "DrawTerrainCell 1 10 9");
  // The position is in pixels, 42 to a cell: for (9, 10) that is 8 x 42 = 336 and 9 x 42 = 378.
  EXPECT_EQ(host.CallsStartingWith("CopyCellToView")[0], "CopyCellToView 336 378");
}

TEST_F(HullMarks, ACrossedCellUnderAnAircraftOverAShip) {
  test::ScopedHost scoped(host);
  UnitTable[60002].Under = 10;     // a ship on the crossed cell (9, 10)
  UnitTable[60003].Under = 60002;  // an aircraft over it
  MapGrid[9][10] = 60003;
  // The update has to follow Under twice, from 60003 to 60002 and on to the code 10, and may only
  // change that last value.
  UpdateHullMarks(60001, false);
  EXPECT_EQ(UnitTable[60002].Under, 11);     // the mark is counted in the cell's own code
  EXPECT_EQ(UnitTable[60003].Under, 60002);  // the aircraft still stands over the ship
  EXPECT_EQ(MapGrid[9][10], 60003);
  UpdateHullMarks(60001, true);
  EXPECT_EQ(UnitTable[60002].Under, 10);
}

TEST_F(HullMarks, TwoShipsShareACell) {
  // A second ship whose hull crosses (9,10) from another quarter.
  UpdateHullMarks(60001, false);
  TUnitRecord& other = UnitTable[60002];
  // The copy takes over class, mark code and visibility, so only place and heading tell the two
  // ships' marks apart.
  other = UnitTable[60001];
  other.X = 9;
  other.Y = 9;
  other.Heading = 5;  // crosses (9,10) dir 2 and (10,9) dir 4, like the first ship
  UpdateHullMarks(60002, false);
  // Same directions as the first ship on both cells: replaced, not counted again.
  EXPECT_EQ(MapGrid[9][10], 11);
  other.Heading = 3;  // main (9,11): crosses (9,10) dir 3 and (10,11) dir 1
  other.X = 9;
  other.Y = 11;
  UpdateHullMarks(60002, false);
  EXPECT_EQ(MapGrid[9][10], 12);
  // Direction 3 plus 4 for visible gives 27. The hundreds are taken by 26, so the new mark goes
  // into the last two digits and the cell now counts two.
  EXPECT_EQ(HullMarkGrid[9][10], 26 * 100 + 27);
  UpdateHullMarks(60001, true);  // both set: only the matching direction goes
  EXPECT_EQ(MapGrid[9][10], 11);
  // Removing the first mark empties the hundreds; the second stays in its own place and does not
  // move up.
  EXPECT_EQ(HullMarkGrid[9][10], 27);
}

}  // namespace
}  // namespace hv
