#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle_fixture.h"
#include "campaign_state.h"
#include "contacts.h"
#include "errors.h"
#include "game_folder.h"
#include "loss_log.h"
#include "map_file.h"
#include "objectives.h"
#include "save_game.h"
#include "scenario.h"
#include "scratch_folder.h"
#include "stations.h"
#include "tech_levels.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

class SavedGames : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    fs::create_directories(folder / "BAZE" / "SCEN");
    fs::create_directories(folder / "BAZE" / "ZEM");
    fs::create_directories(folder / "SAVE");
    GameFolder = folder.string();

    TScenarioRecord rec;
    rec.Id = 1;
    rec.Code = 30;
    rec.Kind = KindMission;
    rec.Name = "Operation Test/One";
    rec.MapNumber = 7;
    rec.Region = 1;
    rec.PlayerSide = 1;
    rec.EnemySide = 11;
    rec.Objective1.Kind = ObjectiveTakeMajorStations;
    rec.Objective1.Major = 10;
    rec.Objective1.Victory = 15;
    rec.Objective1.Minor = 20;
    std::ofstream scen(folder / "BAZE" / "SCEN" / "SCENARIO.FLS", std::ios::binary);
    auto image = EncodeScenarioRecord(rec);
    scen.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    scen.close();
    std::ofstream map(folder / "BAZE" / "ZEM" / "A7_OST.TXT");
    map << "30 30 1\n1 1 3 3 HOME\n1 2 20 20 BASE\n1 4 25 5 POST\n1 3 5 25 OWN\n0 0 0 0 END\n0\n0\n0\n0\n";
    map.close();

    GameKind = KindMission;
    Difficulty = Captain;
    ScenarioNumber = 1;
    ScenarioCode = 30;
    MapNumber = 7;
    PlayerSide = 1;
    EnemySide = 11;
    LoadScenarioRecord(1);
    ClearMap();
    ASSERT_TRUE(LoadMapFile(7));
  }
  void TearDown() override {
    GameFolder.clear();
    BattleFixture::TearDown();
  }

  // A game in the middle of a mission, with something of every kind the file stores.
  void BuildGame() {
    Place(60001, 53, 10, 10, 1);            // diagonal cruiser
    UnitTable[60001].Name = "Vanguard";
    TUnitRecord& waiting = UnitTable[60002];  // a bought fighter waiting for deployment
    waiting.Class = 80;
    waiting.Alive = 1;
    waiting.Shield = ClassTable[80].Shield;
    waiting.MarkCode = 1;
    waiting.DestY = 1;
    PlayerUnitCount = 3;
    UnitTable[60003].Class = 43;              // destroyed
    Place(60004, 43, 12, 12);
    Place(60201, 63, 15, 15, 3);            // diagonal battleship
    UnitTable[60201].Group = 1;
    UnitTable[60201].Order = OrderWaitSector;
    Place(60202, 80, 20, 20);               // a computer aircraft over its station
    AiGroupCount = 1;

    // A last-seen marker under player unit 60004, and one on an empty cell.
    LastSeenMarkers[0].X = 2;
    LastSeenMarkers[1] = {12, 12, 0};
    UnitTable[60004].Under = 6310;
    LastSeenMarkers[2] = {14, 3, 0};
    MapGrid[14][3] = 6320;

    LossLog[0].Class = 2;
    LossLog[1] = {43, OwnerPlayer};
    LossLog[2] = {27, OwnerComputer};
    StationTable[4].Owner = OwnerComputer;  // the player's normal station was taken
    MapGrid[5][25] = 4000;
    StationTable[2].HeldByPlayer = 1;
    SetTechLevel(OwnerPlayer, 5, TechShield, 2);
    SetTechLevel(OwnerComputer, 4, TechSpeed, 1);
    SetTechLevel(OwnerComputer, 12, TechRadar, 3);
    Objectives[1].Arrived = 3;
    MissionScore = 321;
    EnemyForceValue = 4400;
    ProductionPoints = -1200;
    TurnNumber = 301;
    CampaignState.CampaignCode = 200;
    CampaignState.Name = "A Very Long Campaign Name";
    CampaignState.MissionIndex = 2;
    CampaignState.Missions[1] = {2, 410, 600};
  }

  test::ScratchFolder scratch{"save"};
  fs::path folder = scratch.path();
};

TEST_F(SavedGames, RoundTripRestoresTheGame) {
  BuildGame();
  fs::path file = folder / "SAVE" / "round.sav";
  WriteSaveFile(file);
  EXPECT_EQ(fs::file_size(file) % SaveRecordSize, 0u);
  EXPECT_EQ(fs::file_size(file), (91u + 4 + 1 + 2 + 1) * SaveRecordSize);  // 4 player and 2 computer slots, 2 rears

  auto units = UnitTable;
  auto losses = LossLog;
  auto stations = StationTable;
  auto markers = LastSeenMarkers;
  auto techs = TechLevels;

  GameKind = KindDeathMatch;
  ResetGame();
  ResetCampaign();
  ClearTechLevels();
  ReadSaveFile(file);

  EXPECT_EQ(GameKind, KindMission);
  EXPECT_EQ(TurnNumber, 301 % 256);
  EXPECT_EQ(ProductionPoints, -1200);
  EXPECT_EQ(ScenarioNumber, 1);
  EXPECT_EQ(MapNumber, 7);
  EXPECT_EQ(MapWidth, 30);
  EXPECT_EQ(PlayerUnitCount, 3 + 1);
  EXPECT_EQ(EnemyUnitCount, 2);
  EXPECT_EQ(AiGroupCount, 1);
  EXPECT_EQ(MissionScore, 321);
  EXPECT_EQ(EnemyForceValue, 4400);
  EXPECT_EQ(Objectives[1].Arrived, 3);
  EXPECT_TRUE(LossLog == losses);
  EXPECT_TRUE(StationTable == stations);
  EXPECT_TRUE(LastSeenMarkers == markers);
  EXPECT_TRUE(TechLevels == techs);
  EXPECT_EQ(CampaignState.Name, "A Very Long Cam");  // cut to 15
  EXPECT_EQ(CampaignState.Missions[1].MaxScore, 600);

  for (TUnitId id = 60001; id <= 60400; ++id) {
    TUnitRecord want = units[id];
    if (want.Class != 0 || want.Alive) want.Id = id;
    if (id == 60004) want.Under = 0;  // the covered symbol, without the marker's; no coverage digit
    if (id >= 60101 && id <= 60199 && !IsTwoCellClass(units[id - 100].Class)) continue;
    if (id >= 60301 && !IsTwoCellClass(units[id - 100].Class)) continue;
    if (id == 60101 || id == 60301) want.Id = 0;  // rear records carry only their own fields
    EXPECT_TRUE(UnitTable[id] == want) << id;
  }
  EXPECT_EQ(MapGrid[10][10], 60001);
  EXPECT_EQ(MapGrid[9][9], 60101);
  EXPECT_EQ(MapGrid[16][14], 60301);
  EXPECT_EQ(MapGrid[12][12], 60004);
  EXPECT_EQ(MapGrid[14][3], 6300);   // the marker cell keeps the marker, not the saved coverage
  EXPECT_EQ(MapGrid[5][25], 4000);   // the saved owner drawn on the station
  EXPECT_EQ(UnitTable[60002].X, 0);  // waiting units stay off the map
}

// An aircraft back on its take-off cell stands over the ship that moved there (the ship is its
// Under); the load puts the aircraft on top whichever of the two comes first in the file.
TEST_F(SavedGames, AnAircraftOverAShipLoadsOnTop) {
  Place(60002, 43, 8, 8);
  Place(60001, 80, 8, 8);        // aircraft in an earlier slot than the ship under it
  Place(60003, 53, 12, 8, 0);    // cruiser with its rear on (11, 8)
  Place(60004, 80, 11, 8);       // aircraft in a later slot, over the rear cell
  ASSERT_EQ(UnitTable[60001].Under, 60002);
  ASSERT_EQ(UnitTable[60004].Under, 60103);
  auto units = UnitTable;
  fs::path file = folder / "SAVE" / "stacked.sav";
  WriteSaveFile(file);

  ResetGame();
  ReadSaveFile(file);
  EXPECT_EQ(MapGrid[8][8], 60001);
  EXPECT_EQ(MapGrid[11][8], 60004);
  EXPECT_EQ(MapGrid[12][8], 60003);
  EXPECT_EQ(UnitTable[60001].Under, 60002);
  EXPECT_EQ(UnitTable[60002].Under, units[60002].Under);
  EXPECT_EQ(UnitTable[60004].Under, 60103);
  EXPECT_EQ(UnitTable[60103].Under, units[60103].Under);
}

// Two units on one cell that do not stand on each other are a broken file.
TEST_F(SavedGames, TwoUnitsOnOneCellAreRefused) {
  Place(60001, 43, 8, 8);
  Place(60002, 43, 9, 8);
  fs::path file = folder / "SAVE" / "clash.sav";
  WriteSaveFile(file);
  std::vector<char> bytes(fs::file_size(file));
  std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes[92 * 62 + 2] = 8;  // the second unit's X: both on (8, 8)
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  auto map = MapGrid;
  EXPECT_THROW(ReadSaveFile(file), IoError);
  EXPECT_TRUE(MapGrid == map);
}

TEST_F(SavedGames, SuggestedNames) {
  TurnNumber = 12;
  EXPECT_EQ(SuggestedSaveName(), "Operation Test_One T12");  // no separator in a file name
  GameKind = KindCampaign;
  PlayerSide = 2;
  EXPECT_EQ(SuggestedSaveName(), "Cm_GER_Operation Test_One T12");
  PlayerSide = 7;
  EXPECT_EQ(SuggestedSaveName(), "Operation Test_One T12");
  PlayerSide = 3;
  CurrentScenario.Name = "Twenty Five Characters Ok";
  EXPECT_EQ(SuggestedSaveName(), "Cm_UK_Twenty Five Characters Ok T12");
  CurrentScenario.Name = "Twenty Five Characters Xy";
  PlayerSide = 1;
  EXPECT_EQ(SuggestedSaveName(), "Cm_US_Twenty Five Characters Xy T12");
  PlayerSide = 2;
  EXPECT_EQ(SuggestedSaveName(), "Cm_GER_Twenty Five Characters Xy T12");
}

TEST_F(SavedGames, FileNamesGetLowerCaseAndTheSuffix) {
  EXPECT_EQ(SaveFilePathFor("My Game"), folder / "SAVE" / "my game.sav");
  EXPECT_EQ(SaveFilePathFor("/tmp/Some/Dir/Game.SAV"), fs::path("/tmp/Some/Dir/game.sav.sav"));
}

TEST_F(SavedGames, SaveAndLoadThroughTheDialogs) {
  BuildGame();
  host.save_answer = (folder / "SAVE" / "Mine").string();
  SaveGame();
  EXPECT_TRUE(fs::exists(folder / "SAVE" / "mine.sav"));
  EXPECT_EQ(host.CallsStartingWith("AskSaveFileName")[0],
            "AskSaveFileName " + (folder / "SAVE").string() + " | Operation Test_One T301 | Tesk  Save game");
  host.open_answer = "";
  EXPECT_FALSE(LoadGame());
  host.open_answer = (folder / "SAVE" / "mine.sav").string();
  ResetGame();
  EXPECT_TRUE(LoadGame());
  EXPECT_EQ(UnitTable[60001].Name, "Vanguard");
}

TEST_F(SavedGames, BadFilesAreRefusedAndChangeNothing) {
  BuildGame();
  fs::path good = folder / "SAVE" / "good.sav";
  WriteSaveFile(good);
  std::vector<char> bytes(fs::file_size(good));
  std::ifstream(good, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  auto write = [&](const std::string& name, const std::vector<char>& content) {
    fs::path p = folder / "SAVE" / name;
    std::ofstream(p, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    return p;
  };
  auto corrupt = [&](std::size_t offset, char value) {
    std::vector<char> c = bytes;
    c[offset] = value;
    return c;
  };
  std::vector<char> random(62 * 120);
  unsigned v = 12345;
  for (char& c : random) c = static_cast<char>((v = v * 1103515245 + 12345) >> 16);
  std::vector<char> truncated(bytes.begin(), bytes.end() - 30);
  std::vector<char> no_rear(bytes.begin(), bytes.end() - 2 * 62);  // the last ship's rear record is gone

  std::vector<fs::path> bad = {
      write("empty.sav", {}),
      write("truncated.sav", truncated),
      write("short.sav", std::vector<char>(bytes.begin(), bytes.begin() + 62 * 50)),
      write("random.sav", random),
      write("norear.sav", no_rear),
      write("badid.sav", corrupt(91 * 62 + 1, 0x01)),                    // unit id far outside the bands
      write("badcell.sav", corrupt(91 * 62 + 2, 99)),                    // unit beyond the 30 x 30 map
      write("badscenario.sav", corrupt(23, 9)),                          // no record 9
      write("badcount.sav", corrupt(53, 120)),                           // 120 player units
      write("badmarker.sav", corrupt(50 * 62 + 2, 77)),                  // marker off the map
      write("nomap.sav", corrupt(50, 8)),                                // its map A8 is missing
      write("badrank.sav", corrupt(36 * 62 + 2, 0)),                     // station 1 of no rank
      write("noshield.sav", corrupt(91 * 62 + 36, 0)),                   // a live cruiser of shield 0
      write("overshield.sav", corrupt(91 * 62 + 36, 60)),                // a shield no repair reaches
      write("deadoncell.sav", [&] {                                      // destroyed unit 60003 on a cell
        std::vector<char> c = bytes;
        for (std::size_t r = 91; r < c.size() / 62; ++r)
          if (static_cast<unsigned char>(c[r * 62]) == 60003 % 256 && static_cast<unsigned char>(c[r * 62 + 1]) == 60003 / 256)
            c[r * 62 + 2] = c[r * 62 + 3] = 5;
        return c;
      }()),
      write("badmission.sav", corrupt(19 * 62 + 3, 17)),                 // campaign mission 17
      write("nomission.sav", [&] {                                       // a campaign at mission 0
        std::vector<char> c = corrupt(2, KindCampaign);
        c[19 * 62 + 3] = 0;
        return c;
      }()),
      folder / "SAVE" / "missing.sav",
  };
  ScrollX = 4;
  ScrollY = 7;
  SelectedUnit = 60004;
  const TBattle battle = Battle;
  const TCampaignCarry carry = Carry;
  const TScreenState screen = Screen;
  for (const fs::path& p : bad) {
    EXPECT_THROW(ReadSaveFile(p), IoError) << p;
    EXPECT_TRUE(Battle == battle) << p;
    EXPECT_TRUE(Carry == carry) << p;
    EXPECT_TRUE(Screen == screen) << p;
  }
  try {
    ReadSaveFile(folder / "SAVE" / "random.sav");
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("random.sav"), std::string::npos) << e.what();
  }
}

TEST_F(SavedGames, AFailedSaveKeepsTheOldFile) {
  BuildGame();
  fs::path file = folder / "SAVE" / "keep.sav";
  WriteSaveFile(file);
  auto size = fs::file_size(file);
  fs::create_directories(folder / "SAVE" / "keep.sav.part");  // the temporary file cannot be made
  Place(60005, 43, 3, 20);
  EXPECT_THROW(WriteSaveFile(file), IoError);
  EXPECT_EQ(fs::file_size(file), size);
}

}  // namespace
}  // namespace hv

namespace hv {
namespace {

TEST_F(SavedGames, HullMarksComeBackCountedOnce) {
  BuildGame();
  Place(60005, 43, 9, 10);  // stands on a cell the diagonal cruiser's hull crosses
  UpdateHullMarks(60001, false);
  UpdateHullMarks(60201, false);
  auto map = MapGrid;
  auto marks = HullMarkGrid;
  auto under = UnitTable[60005].Under;
  ASSERT_EQ(under % 10, 1);
  fs::path file = folder / "SAVE" / "marks.sav";
  WriteSaveFile(file);

  ResetGame();
  ReadSaveFile(file);
  RestoreHullMarks();
  EXPECT_EQ(UnitTable[60005].Under, under);
  EXPECT_TRUE(HullMarkGrid == marks);
  for (int x = 1; x <= MapWidth; ++x)
    for (int y = 1; y <= MapHeight; ++y) EXPECT_EQ(MapGrid[x][y] % 10, map[x][y] % 10) << x << "," << y;
}

}  // namespace
}  // namespace hv
