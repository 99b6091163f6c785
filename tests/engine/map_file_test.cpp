/*
 * Loads small hand-written map texts and compares the engine's global tables with them. A test
 * writes a numbered map into a scratch game folder, calls LoadMapFile with the same number, then
 * looks at MapGrid, StationTable, AiZones and the size globals; recorded message boxes tell
 * whether the load failed. Globals set beforehand matter too: the objective kinds decide what a
 * station code becomes, and leftovers from an earlier map show what the loader clears or keeps.
 * Some tests use no file and check code sizes, station names and station labels directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ai_zones.h"
#include "fresh_game.h"
#include "game_folder.h"
#include "map_file.h"
#include "map_grid.h"
#include "map_text.h"
#include "objectives.h"
#include "recording_host.h"
#include "scratch_folder.h"
#include "scenario.h"
#include "stations.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

class MapFileTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();  // an empty grid: no sector lines to tell apart from what the file places
    fs::create_directories(root_ / "BAZE" / "ZEM");
    GameFolder = root_.string();
    // This must be set before the load: codes 1 and 2 give major stations when one of the first
    // two objectives is about major stations, and normal ones otherwise.
    Objectives[1].Kind = ObjectiveTakeMajorStations;
  }

  void WriteMap(int n, const std::string& text) { test::WriteMapFile(root_, n, text); }
  int Boxes() const { return static_cast<int>(host_.CallsStartingWith("MessageBox FATAL ERROR LOADING FILE").size()); }
  // A cell holds its symbol times 100 plus two lower digits, so 4100 gives 41.
  static int Symbol(int x, int y) { return MapGrid[x][y] / 100; }

  test::RecordingHost& host_ = host;
  test::ScratchFolder scratch_{"map"};
  fs::path root_ = scratch_.path();
};

// The header lines of the zone section carry a number each, whose value does not count.
const std::string kZoneHeader = "1 zones\n\n2 z size x y n1 n2 n3 n4 n5 home station\n3\n";

TEST_F(MapFileTest, ReadsSizeObjectsStationsAndZones) {
  // An object line is kind, code, x, y; words after the numbers are ignored. Kind 1 with a code
  // other than 0 places something, and a kind 0 line ends the section. A zone line is number,
  // size, corner x and y, five neighbours, home code and guarded station; zone number 0 ends the
  // list.
  WriteMap(7,
           "40 30 3 size line\n"
           "1 1 5 6 BASE\n"
           "1 2 30 20 ENEMY\n"
           "1 3 7 8\n"
           "1 4 33 22 OUTPOST\n"
           "1 5 9 9\n"
           "1 8 10 10\n"
           "1 13 11 10\n"
           "1 101 5 7 LABEL\n"
           "1 102 30 21\n"
           "2 4 12 12 SKIPPED\n"
           "1 0 13 13 NOTHING\n"
           "0 0 0 0 END\n" +
               kZoneHeader +
               "1 0 1 10 5 0 0 0 0 1 0\n"
               "5 6 4 4 6 0 0 0 0 2 1\n"
               "6 3 28 18 5 0 0 0 0 2 2\n"
               "7 6 30 20 5 6 0 0 0 2 4\n"
               "0\n");
  LoadMapFile(7);

  EXPECT_EQ(Boxes(), 0);
  EXPECT_EQ(MapWidth, 40);
  EXPECT_EQ(MapHeight, 30);
  EXPECT_EQ(TileSetNumber, 3);

  EXPECT_EQ(Symbol(5, 6), 37);
  EXPECT_EQ(Symbol(30, 20), 38);
  EXPECT_EQ(Symbol(7, 8), 39);
  EXPECT_EQ(Symbol(33, 22), 40);
  EXPECT_EQ(MapGrid[9][9], 4100);  // sector-line symbol 41, lower digits 0
  EXPECT_EQ(Symbol(10, 10), 370);
  EXPECT_EQ(Symbol(11, 10), 555);
  EXPECT_EQ(Symbol(5, 7), 1);
  EXPECT_EQ(Symbol(30, 21), 2);
  EXPECT_EQ(StationLabelCount, 2);
  EXPECT_EQ(MapGrid[12][12], 0);  // kind 2
  EXPECT_EQ(MapGrid[13][13], 0);  // code 0

  ASSERT_EQ(StationCount(), 4);
  // The fifth value is the zone. Zones 5 and 7 have size 6 and guard stations 1 and 4, which take
  // their numbers; zone 6 names station 2 but has size 3, so that station stays at 0.
  const TStation expected[4] = {
      {5, 6, 1, 1, 5, RankMajor, 1},
      {30, 20, 2, 2, 0, RankMajor, 0},
      {7, 8, 1, 1, 0, RankNormal, 0},
      {33, 22, 2, 2, 7, RankNormal, 0},
  };
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(StationTable[k], expected[k - 1]) << "station " << k;

  // The count comes from the last zone number, 7 - 4 = 3, although four zone lines were read.
  EXPECT_EQ(AiZoneCount, 3);
  EXPECT_EQ(AiZones[1].Size, 0);
  EXPECT_EQ(AiZones[1].X, 1);
  EXPECT_EQ(AiZones[1].Y, 10);
  EXPECT_EQ(AiZones[1].Neighbours[1], 5);
  EXPECT_EQ(AiZones[7].Neighbours[2], 6);
  EXPECT_EQ(AiZones[7].HomeCode, 2);
  EXPECT_EQ(AiZones[7].Station, 4);
  EXPECT_EQ(AiZones[26].HomeCode, 1);  // reset value of a zone the file does not name
}

// Codes 1 and 2 end up here with symbols 39 and 40, like codes 3 and 4. The side survives the
// change: station 1 keeps owner 1 and station 2 owner 2, which is why the loop can compare Owner
// with k.
TEST_F(MapFileTest, WithoutStationObjectivesMajorCodesBecomeNormalStations) {
  Objectives[1].Kind = ObjectiveDestroyAll;
  Objectives[2].Kind = ObjectiveEscort;
  WriteMap(3, "20 20 1\n1 1 2 2\n1 2 10 10\n0 0 0 0\n");
  LoadMapFile(3);
  ASSERT_EQ(StationCount(), 2);
  EXPECT_EQ(Symbol(2, 2), 39);
  EXPECT_EQ(Symbol(10, 10), 40);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(StationTable[k].Rank, RankNormal);
    EXPECT_EQ(StationTable[k].HeldByPlayer, 0);
    EXPECT_EQ(StationTable[k].Owner, k);
  }
}

TEST_F(MapFileTest, HoldObjectiveInSecondPlaceKeepsMajorStations) {
  Objectives[1].Kind = ObjectiveDestroyAll;
  Objectives[2].Kind = ObjectiveHoldMajorStations;
  WriteMap(3, "20 20 1\n1 1 2 2\n0 0 0 0\n");
  LoadMapFile(3);
  EXPECT_EQ(StationTable[1].Rank, RankMajor);
  EXPECT_EQ(StationTable[1].HeldByPlayer, 1);
}

TEST_F(MapFileTest, TerrainBodiesCoverTheirBlockAndAreCutAtTheEdges) {
  // 58: size 5 at x = 1 (column 0 lost); 63: size 2 at the far corner; 131: size 3 (base 254).
  WriteMap(4, "20 15 1\n1 58 1 1\n1 63 20 15\n1 131 10 5\n1 60 15 2\n0 0 0 0\n");
  LoadMapFile(4);
  EXPECT_EQ(Boxes(), 0);

  // Size 5: columns x - 1..x + 3, rows y..y + 4, no corners.
  EXPECT_EQ(Symbol(1, 1), 238 + 58);
  // A cell's symbol is base + code + column offset from x + 10 * row offset from y. Here that is
  // 238 + 58 + 2 = 298, and at (4, 2) it is 296 + 3 + 10 = 309.
  EXPECT_EQ(Symbol(3, 1), 238 + 58 + 2);
  EXPECT_EQ(Symbol(4, 1), 0);  // corner (x + 3, y)
  EXPECT_EQ(Symbol(4, 2), 238 + 58 + 3 + 10);
  EXPECT_EQ(Symbol(1, 5), 238 + 58 + 40);
  EXPECT_EQ(Symbol(4, 5), 0);  // corner (x + 3, y + 4)
  EXPECT_EQ(Symbol(1, 6), 0);
  int covered = 0;
  for (int x = 1; x <= 5; ++x)
    for (int y = 1; y <= 6; ++y)
      if (MapGrid[x][y] != 0) ++covered;
  EXPECT_EQ(covered, 21 - 3);  // the lost column held 3 of the 21 cells

  EXPECT_EQ(Symbol(20, 15), 238 + 63);
  EXPECT_EQ(MapGrid[20][16], 0);
  EXPECT_EQ(MapGrid[21][15], 0);

  for (int dr = 0; dr < 3; ++dr)
    for (int dc = 0; dc < 3; ++dc) EXPECT_EQ(Symbol(10 + dc, 5 + dr), 254 + 131 + dc + 10 * dr);
  EXPECT_EQ(Symbol(13, 5), 0);

  EXPECT_EQ(Symbol(15, 2), 238 + 60);  // size 1
  EXPECT_EQ(Symbol(16, 2), 0);
}

TEST_F(MapFileTest, BodiesReachingPastTheRightAndBottomEdgesAreCut) {
  // 212: size 5 (base 254) at x = 19 of a 20-wide map; 131: size 3 in the bottom-right corner.
  WriteMap(15, "20 15 1\n1 212 19 1\n1 131 19 14\n0 0 0 0\n");
  LoadMapFile(15);
  EXPECT_EQ(Boxes(), 0);
  // The scan covers more than the 20 x 15 map, so a cell written past an edge is noticed. The
  // bodies lie in rows 1 to 5 and 14 to 15, which lets y <= 5 tell them apart.
  int body5 = 0, body3 = 0;
  for (int x = 1; x <= 100; ++x) {
    for (int y = 1; y <= 100; ++y) {
      if (MapGrid[x][y] == 0) continue;
      EXPECT_LE(x, 20);
      EXPECT_LE(y, 15);
      (y <= 5 ? body5 : body3)++;
    }
  }
  EXPECT_EQ(body5, 3 + 5 + 5);  // columns 18 (corners left out), 19 and 20
  EXPECT_EQ(body3, 4);
  // Size 5 starts one column left of x, hence the -1: 254 + 212 - 1 + 10 = 475.
  EXPECT_EQ(Symbol(18, 2), 254 + 212 - 1 + 10);
  EXPECT_EQ(Symbol(20, 5), 254 + 212 + 1 + 40);
  EXPECT_EQ(Symbol(20, 15), 254 + 131 + 1 + 10);
}

// Sizes go by single codes, not by ranges: 63 and 65 are size 2, while 64 between them is size 1.
TEST(ObjectSize, TheListedCodes) {
  for (int code : {58, 212}) EXPECT_EQ(GetObjectSize(static_cast<std::uint8_t>(code)), 5) << code;
  for (int code : {131, 134, 137, 161, 164, 167, 216}) EXPECT_EQ(GetObjectSize(static_cast<std::uint8_t>(code)), 3);
  for (int code : {63, 65, 83, 85, 191, 193, 195, 197, 199, 219, 239})
    EXPECT_EQ(GetObjectSize(static_cast<std::uint8_t>(code)), 2) << code;
  for (int code : {0, 59, 64, 100, 130, 211, 255}) EXPECT_EQ(GetObjectSize(static_cast<std::uint8_t>(code)), 1);
}

// Map number 0 returns before the clearing that other loads begin with, so the old tables and
// counts must survive. StationTable[0] is no station: its X holds the number of stations.
TEST_F(MapFileTest, MapZeroChangesNothing) {
  StationTable[0].X = 1;
  StationTable[1] = TStation{4, 4, 1, 1, 0, RankMajor, 1};
  StationLabelCount = 3;
  MapWidth = 50;
  LoadMapFile(0);
  EXPECT_EQ(StationTable[1], (TStation{4, 4, 1, 1, 0, RankMajor, 1}));
  EXPECT_EQ(StationLabelCount, 3);
  EXPECT_EQ(MapWidth, 50);
  EXPECT_EQ(Boxes(), 0);
}

// The objects may end with the file, even without a final line break, and the last line still
// counts. The zones are then reset, but AiZoneCount keeps its old 9, since no zone line gives a
// new one.
TEST_F(MapFileTest, WithoutKindZeroLineZonesResetAndCountKept) {
  AiZoneCount = 9;
  AiZones[5].Size = 6;
  AiZones[5].HomeCode = 3;
  WriteMap(5, "20 20 2\n1 3 4 4\n1 5 6 6");
  LoadMapFile(5);
  EXPECT_EQ(Boxes(), 0);
  EXPECT_EQ(StationCount(), 1);
  EXPECT_EQ(MapGrid[6][6], 4100);
  EXPECT_EQ(AiZoneCount, 9);
  EXPECT_EQ(AiZones[5].Size, 0);
  EXPECT_EQ(AiZones[5].HomeCode, 1);
}

// Reading stops at the third object line. What came before stays on the map, the object after it
// is not placed, and even the zone reset is skipped, in contrast to a file that simply ends after
// its objects.
TEST_F(MapFileTest, NonNumberMidwayShowsTheBoxAndKeepsWhatWasRead) {
  WriteMap(6, "25 20 2\n1 3 4 4\n1 13 5 5\n1 x 6 6\n1 4 7 7\n0 0 0 0\n" + kZoneHeader + "5 6 1 1 0 0 0 0 0 2 1\n0\n");
  AiZoneCount = 2;
  AiZones[5].Size = 9;
  LoadMapFile(6);
  EXPECT_EQ(Boxes(), 1);
  EXPECT_EQ(MapWidth, 25);
  EXPECT_EQ(StationCount(), 1);
  EXPECT_EQ(Symbol(5, 5), 555);
  EXPECT_EQ(MapGrid[7][7], 0);
  // The zone section was never reached.
  EXPECT_EQ(AiZoneCount, 2);
  EXPECT_EQ(AiZones[5].Size, 9);
  EXPECT_EQ(StationTable[1].Zone, 0);
}

TEST_F(MapFileTest, MissingFileShowsTheBox) {
  StationTable[0].X = 2;
  LoadMapFile(99);
  EXPECT_EQ(Boxes(), 1);
  EXPECT_EQ(StationCount(), 0);  // cleared before the file was opened
}

// The count is |last zone number - 4|: a list ending in zone 12 gives 8, and zone 1 alone gives 3,
// not -3.
TEST_F(MapFileTest, ZoneCountIsDistanceOfLastZoneFromFour) {
  std::string zones;
  for (int z = 1; z <= 12; ++z) zones += std::to_string(z) + " 6 1 1 0 0 0 0 0 1 0\n";
  WriteMap(8, "30 30 1\n0 0 0 0\n" + kZoneHeader + zones + "0 0\n");
  LoadMapFile(8);
  EXPECT_EQ(Boxes(), 0);
  EXPECT_EQ(AiZoneCount, 8);

  WriteMap(9, "30 30 1\n0 0 0 0\n" + kZoneHeader + "1 0 1 1 0 0 0 0 0 1 0\n0\n");
  LoadMapFile(9);
  EXPECT_EQ(AiZoneCount, 3);
}

// Zone 5 has size 6 and links station 1. Zone 6 has size 4, so station 2 keeps its 11. Zone 7 has
// size 6 but names station 0, and that slot holds the count, so it must stay untouched.
TEST_F(MapFileTest, StationsTakeTheZoneOfSizeSixOnlyAndKeepTheirOldZoneOtherwise) {
  StationTable[2].Zone = 11;  // from an earlier map: kept, as the loader clears everything but Zone
  WriteMap(10, "30 30 1\n1 3 2 2\n1 4 20 20\n1 4 25 25\n0 0 0 0\n" + kZoneHeader +
                   "5 6 1 1 0 0 0 0 0 2 1\n"
                   "6 4 18 18 0 0 0 0 0 2 2\n"
                   "7 6 24 24 0 0 0 0 0 2 0\n"
                   "0\n");
  LoadMapFile(10);
  EXPECT_EQ(StationTable[1].Zone, 5);
  EXPECT_EQ(StationTable[2].Zone, 11);
  EXPECT_EQ(StationTable[3].Zone, 0);
  EXPECT_EQ(StationTable[0].Zone, 0);  // a zone guarding no station links nothing
}

struct BadMap {
  const char* what;
  std::string text;
};

class MapLimitsTest : public MapFileTest, public ::testing::WithParamInterface<BadMap> {};

// Puts normal stations side by side in row 1 at x = 1..n, so the map must be at least n wide if
// their number is the limit under test.
std::string Stations(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "1 3 " + std::to_string(i) + " 1\n";
  return s;
}

// The load must report the failure once and leave the tables within bounds: 25 stations, zone
// numbers up to 26 and so at most 26 - 4 = 22 counted zones. The checks look at a partly loaded
// state, because lines before the bad one stay in effect.
TEST_P(MapLimitsTest, BreakingALimitIsAReadError) {
  WriteMap(11, GetParam().text);
  EXPECT_FALSE(LoadMapFile(11));
  EXPECT_EQ(Boxes(), 1) << GetParam().what;
  EXPECT_LE(StationCount(), 25);
  EXPECT_LE(AiZoneCount, 22);
  // The box tells the file and the line under its fixed text.
  const std::string box = host_.CallsStartingWith("MessageBox FATAL ERROR LOADING FILE").at(0);
  EXPECT_NE(box.find("A11_OST.TXT, line "), std::string::npos) << box;
  // Nothing lies outside the size the file declared.
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      if (x > MapWidth || y > MapHeight) {
        EXPECT_EQ(MapGrid[x][y], 0) << GetParam().what << " " << x << "," << y;
      }
  for (int k = 1; k <= StationCount(); ++k) {
    EXPECT_LE(StationTable[k].X, MapWidth);
    EXPECT_LE(StationTable[k].Y, MapHeight);
  }
  for (int z = 1; z <= 26; ++z)
    for (int n : AiZones[z].Neighbours) EXPECT_LE(n, 26) << GetParam().what;
}

// The 26 stations stand on a map 30 wide, so that just their number is wrong. A body whose own x
// or y lies off the map is an error, such as y = 25 on height 20, while one that starts on the map
// and reaches past the edge is cut without a message.
INSTANTIATE_TEST_SUITE_P(
    Map, MapLimitsTest,
    ::testing::Values(BadMap{"width 0", "0 20 1\n0 0 0 0\n"}, BadMap{"width 101", "101 20 1\n0 0 0 0\n"},
                      BadMap{"height 0", "20 0 1\n0 0 0 0\n"}, BadMap{"empty file", ""},
                      BadMap{"x 0", "20 20 1\n1 13 0 5\n0 0 0 0\n"},
                      BadMap{"y 101", "20 20 1\n1 13 5 101\n0 0 0 0\n"},
                      BadMap{"26 stations", "30 30 1\n" + Stations(26) + "0 0 0 0\n"},
                      BadMap{"zone 27", "30 30 1\n0 0 0 0\n" + kZoneHeader + "27 6 1 1 0 0 0 0 0 1 0\n0\n"},
                      BadMap{"station outside the declared size", "36 36 1\n1 3 90 90\n0 0 0 0\n"},
                      BadMap{"tile beyond the width", "20 30 1\n1 13 25 5\n0 0 0 0\n"},
                      BadMap{"body beyond the height", "30 20 1\n1 58 5 25\n0 0 0 0\n"},
                      BadMap{"label beyond the height", "30 20 1\n1 101 5 21\n0 0 0 0\n"},
                      BadMap{"zone corner outside", "36 36 1\n0 0 0 0\n" + kZoneHeader + "5 6 200 3 0 0 0 0 0 1 0\n0\n"},
                      BadMap{"zone row outside", "36 36 1\n0 0 0 0\n" + kZoneHeader + "5 6 3 37 0 0 0 0 0 1 0\n0\n"},
                      BadMap{"zone neighbour 47", "36 36 1\n0 0 0 0\n" + kZoneHeader + "5 6 1 1 6 47 0 0 0 1 0\n0\n"},
                      BadMap{"zone station above count",
                             "30 30 1\n1 3 5 5\n0 0 0 0\n" + kZoneHeader + "5 6 1 1 0 0 0 0 0 1 2\n0\n"}),
    [](const ::testing::TestParamInfo<BadMap>& param) {
      // gtest wants letters, digits and underscores in these names, so "width 0" becomes width_0.
      // Two entries must therefore still differ after the replacement.
      std::string name = param.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_F(MapFileTest, TwentyFiveStationsAreAccepted) {
  WriteMap(12, "30 30 1\n" + Stations(25) + "0 0 0 0\n");
  LoadMapFile(12);
  EXPECT_EQ(Boxes(), 0);
  EXPECT_EQ(StationCount(), 25);
  EXPECT_EQ(StationTable[25].X, 25);
}

// The limit is checked before anything is written: the 26th station leaves neither a table entry
// nor a symbol at (29, 29).
TEST_F(MapFileTest, ATwentySixthStationLeavesTheTableAndGridAlone) {
  WriteMap(13, "30 30 1\n" + Stations(25) + "1 4 29 29\n0 0 0 0\n");
  LoadMapFile(13);
  EXPECT_EQ(Boxes(), 1);
  EXPECT_EQ(StationCount(), 25);
  EXPECT_EQ(MapGrid[29][29], 0);
}

TEST_F(MapFileTest, NumbersKeepTheirLowEightBits) {
  WriteMap(14, "20 20 257\n1 269 3 3\n0 0 0 0\n");  // 269 -> code 13
  LoadMapFile(14);
  EXPECT_EQ(TileSetNumber, 1);
  EXPECT_EQ(Symbol(3, 3), 555);
}

// Region and station number together pick the name. The second part may be "Station", a word of
// its own as in New Miami, or empty; region 0 or 18 and station 0 or 11 give two empty strings.
TEST(StationNames, RegionsAndOwnSecondParts) {
  struct Case {
    int region, k;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {1, 1, "Alpha", "Station"},    {1, 10, "King", "Station"},   {5, 2, "New Alaska", ""},
      {8, 2, "New", "Miami"},        {8, 4, "Blue", "Texax"},      {8, 5, "Elba", ""},
      {8, 9, "", ""},                {9, 3, "Gemini", ""},         {9, 5, "", ""},
      {13, 8, "Roma", "Station"},    {14, 9, "Kiev", ""},          {15, 1, "", ""},
      {17, 10, "", ""},              {1, 11, "", ""},              {0, 1, "", ""},
      {18, 1, "", ""},               {1, 0, "", ""},
  };
  for (const Case& c : cases) {
    CurrentScenario.Region = static_cast<std::uint8_t>(c.region);
    const TStationName name = GetStationName(static_cast<std::uint8_t>(c.k));
    EXPECT_EQ(name.First, c.first) << c.region << "/" << c.k;
    EXPECT_EQ(name.Second, c.second) << c.region << "/" << c.k;
  }
  // The names chosen for the gaps of the table are there.
  CurrentScenario.Region = 9;
  EXPECT_FALSE(GetStationName(4).First.empty());
  CurrentScenario.Region = 14;
  EXPECT_FALSE(GetStationName(1).First.empty());
  EXPECT_FALSE(GetStationName(10).First.empty());
}

// A label uses the name when k is within StationLabelCount and the region has a name for it,
// otherwise the coordinates. Since X = k and Y = 40, a text such as "Station 6-40" also proves
// that the right entry was read.
TEST(StationLabels, NameOrCoordinates) {
  ResetGame();
  StationTable[0].X = 12;
  for (int k = 1; k <= 12; ++k) StationTable[k] = TStation{static_cast<std::uint8_t>(k), 40, 1, 1, 0, RankNormal, 0};
  StationTable[1].Rank = RankMajor;
  StationTable[12].X = 12;
  struct Case {
    int region, labels, k;
    const char* text;
  };
  const Case cases[] = {
      {1, 0, 12, "Station 12-40"},              // above StationLabelCount
      {1, 5, 6, "Station 6-40"},                // above StationLabelCount
      {1, 5, 1, "Major Station Alpha"},         // second part "Station" is not repeated
      {1, 5, 2, "Station Bravo"},
      {5, 5, 2, "Station New Alaska "},         // an empty second part leaves a trailing blank
      {8, 5, 2, "Station New Miami"},
      {8, 10, 9, "Station 9-40"},               // no name: coordinates
      {1, 12, 11, "Station 11-40"},             // no names above 10
      {0, 5, 1, "Major Station 1-40"},          // no region
  };
  for (const Case& c : cases) {
    CurrentScenario.Region = static_cast<std::uint8_t>(c.region);
    StationLabelCount = static_cast<std::uint8_t>(c.labels);
    EXPECT_EQ(GetStationLabel(static_cast<std::uint8_t>(c.k)), c.text);
  }
  // The capture notices reach stations 26..30, which do not exist.
  for (int k : {0, 26, 30, 255}) EXPECT_EQ(GetStationLabel(static_cast<std::uint8_t>(k)), "") << k;
}

}  // namespace
}  // namespace hv
