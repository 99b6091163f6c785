/*
 * Checks the scenario selection list and the geometry of the map preview. Most list tests encode
 * made-up records into the scenario file of a scratch folder, read it back filtered by kind, and
 * compare the rows with what RowOf derives from the same records; two tests read the data set's
 * own file instead. FillScenarioList takes the kind from the global GameKind and fills the global
 * ScenarioListTable, which SelectScenarioListRow then reads, so a test must set GameKind, have a
 * file in place and fill the list before it selects a row. The MapPreview tests need no file or
 * fixture, since the geometry follows from width and height alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "campaign_state.h"
#include "errors.h"
#include "fresh_game.h"
#include "game_folder.h"
#include "game_state.h"
#include "map_preview.h"
#include "scenario.h"
#include "scenario_list.h"
#include "scratch_folder.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

// Derives the fields from id, so that a row built from the wrong record or the wrong field shows
// up in a comparison. Id 4 gives code 14, sides 5 and 10, map 304, 60004 points and missions 104
// and 105. The sides stay within 1 to 12 and always differ, being five apart modulo 12.
TScenarioRecord Record(std::uint16_t id, std::uint8_t kind) {
  TScenarioRecord r;
  r.Id = id;
  r.Code = static_cast<std::uint8_t>(id + 10);
  r.Kind = kind;
  r.Name = "Record " + std::to_string(id);
  r.PlayerSide = static_cast<std::uint8_t>(1 + id % 12);
  r.EnemySide = static_cast<std::uint8_t>(1 + (id + 5) % 12);
  r.MapNumber = static_cast<std::uint16_t>(id + 300);
  r.ProductionPoints = static_cast<std::uint16_t>(60000 + id);
  r.Missions[1] = static_cast<std::uint8_t>(id + 100);
  r.Missions[2] = static_cast<std::uint8_t>(id + 101);
  return r;
}

// The row the selection lists for rec.
TScenarioListRow RowOf(const TScenarioRecord& rec) {
  TScenarioListRow row;
  row.Id = rec.Id;
  row.Code = rec.Code;
  row.Name = rec.Name;
  row.PlayerSide = rec.PlayerSide;
  row.EnemySide = rec.EnemySide;
  // Record fills the map, the points and the missions whatever the kind, so this choice matters: a
  // campaign row keeps the default map and points, and other rows keep the default FirstMission.
  if (rec.Kind == KindCampaign) {
    row.FirstMission = rec.Missions[1];
  } else {
    row.MapNumber = rec.MapNumber;
    row.ProductionPoints = rec.ProductionPoints;
  }
  return row;
}

class ScenarioListTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The output stream in WriteRecords creates a file but no folders, so the path must exist
    // first.
    fs::create_directories(scratch_.path() / "BAZE" / "SCEN");
    GameFolder = scratch_.path().string();
    // The table is global, so rows filled by one test would otherwise still be there for the next.
    ScenarioListTable = TScenarioList{};
  }
  void TearDown() override {
    ScenarioListTable = TScenarioList{};
    GameTest::TearDown();
  }
  // Replaces the whole file. The extra bytes follow the last record; any number that is not a
  // multiple of the record size makes the file end inside a record.
  static void WriteRecords(const std::vector<TScenarioRecord>& records, std::size_t extraBytes = 0) {
    std::ofstream out(ScenarioFilePath(), std::ios::binary | std::ios::trunc);
    for (const TScenarioRecord& r : records) {
      const auto image = EncodeScenarioRecord(r);
      out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
    out << std::string(extraBytes, '\0');
  }
  // Records 1..count, every third one of kind other and the rest of kind kind.
  static std::vector<TScenarioRecord> Mixed(int ofKind, std::uint8_t kind, std::uint8_t other) {
    std::vector<TScenarioRecord> records;
    int listed = 0;
    // Runs until ofKind records of the wanted kind exist, so the file is longer than ofKind once
    // id reaches 3. Mixed(4, ...) writes records 1 to 5 with record 3 of the other kind; Mixed(57,
    // ...) writes 85, of which 28 are of the other kind.
    for (std::uint16_t id = 1; listed < ofKind; ++id) {
      const bool odd_one = id % 3 == 0;
      records.push_back(Record(id, odd_one ? other : kind));
      if (!odd_one) ++listed;
    }
    return records;
  }

  test::ScratchFolder scratch_{"scenlist"};
};

TEST_F(ScenarioListTest, TheDataSetsFileListsEveryRecordOfEachKindInFileOrder) {
  GameFolder = HV_TEST_GAME_DIR;
  const std::vector<TScenarioRecord> all = ReadScenarioFile();
  for (std::uint8_t kind : {KindDeathMatch, KindMission, KindCampaign}) {
    SCOPED_TRACE(testing::Message() << "kind " << int{kind});
    const TScenarioList list = ReadScenarioList(kind);
    int n = 0;
    for (const TScenarioRecord& rec : all) {
      if (rec.Kind != kind) continue;
      // Rows count from 1, so n is raised before it is used as an index. The assertion below stops
      // the test before it compares a row past the end of the list.
      ++n;
      ASSERT_LE(n, list.Count);
      EXPECT_EQ(list.Rows[n], RowOf(rec)) << "row " << n;
    }
    EXPECT_EQ(list.Count, n);
    EXPECT_GT(list.Count, 0);
  }
}

TEST_F(ScenarioListTest, EveryFieldOfARowComesFromItsRecord) {
  WriteRecords(Mixed(4, KindCampaign, KindMission));
  const TScenarioList campaigns = ReadScenarioList(KindCampaign);
  ASSERT_EQ(campaigns.Count, 4);
  EXPECT_EQ(campaigns.Rows[3].Id, 4);  // records 1, 2, 4, 5: record 3 is a mission
  EXPECT_EQ(campaigns.Rows[3].Name, "Record 4");
  EXPECT_EQ(campaigns.Rows[3].FirstMission, 104);
  EXPECT_EQ(campaigns.Rows[3].MapNumber, 0);  // a campaign's map comes from its first mission
  const TScenarioList missions = ReadScenarioList(KindMission);
  ASSERT_EQ(missions.Count, 1);
  EXPECT_EQ(missions.Rows[1], RowOf(Record(3, KindMission)));
  // 60003 does not fit a signed 16-bit number, so this also shows that the points stay unsigned on
  // their way through the file.
  EXPECT_EQ(missions.Rows[1].ProductionPoints, 60003);
  EXPECT_EQ(ReadScenarioList(KindDeathMatch).Count, 0);
}

// The upper limit itself is still accepted. Row 56 is record 83, because 27 of the first 83 ids
// are multiples of 3 and belong to the other kind.
TEST_F(ScenarioListTest, FiftySixRecordsOfAKindFillTheList) {
  WriteRecords(Mixed(56, KindDeathMatch, KindMission));
  const TScenarioList list = ReadScenarioList(KindDeathMatch);
  ASSERT_EQ(list.Count, 56);
  EXPECT_EQ(list.Rows[56], RowOf(Record(83, KindDeathMatch)));
}

TEST_F(ScenarioListTest, AFiftySeventhRecordOfAKindIsRefusedAndLeavesTheListEmpty) {
  WriteRecords(Mixed(57, KindMission, KindDeathMatch));
  try {
    ReadScenarioList(KindMission);
    // Reached only when nothing was thrown; without it the test would pass silently if a 57th row
    // were accepted.
    ADD_FAILURE() << "57 missions listed";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("SCENARIO.FLS holds more than 56 missions"), std::string::npos) << e.what();
  }
  // The other kind still lists.
  EXPECT_EQ(ReadScenarioList(KindDeathMatch).Count, 28);

  // The list is first filled with 28 good rows, so that finding it empty after the failed fill
  // proves it was cleared and not merely never filled.
  GameKind = KindDeathMatch;
  FillScenarioList();
  ASSERT_EQ(ScenarioListTable.Count, 28);
  GameKind = KindMission;
  EXPECT_THROW(FillScenarioList(), IoError);
  EXPECT_EQ(ScenarioListTable, TScenarioList{});
}

TEST_F(ScenarioListTest, AReadErrorLeavesAnEmptyListNotTheRowsOfBefore) {
  GameKind = KindMission;
  WriteRecords(Mixed(3, KindMission, KindCampaign));
  FillScenarioList();
  ASSERT_EQ(ScenarioListTable.Count, 3);

  // Mixed(3, ...) gives four whole records, and the 100 bytes are the start of a fifth that is
  // never completed. The earlier fill left three rows that must not survive the error.
  WriteRecords(Mixed(3, KindMission, KindCampaign), 100);  // ends inside a record
  EXPECT_THROW(FillScenarioList(), IoError);
  EXPECT_EQ(ScenarioListTable, TScenarioList{});

  WriteRecords(Mixed(3, KindMission, KindCampaign));
  FillScenarioList();
  ASSERT_EQ(ScenarioListTable.Count, 3);
  // The second kind of failure: the file is gone altogether, again after a good fill.
  fs::remove(ScenarioFilePath());
  EXPECT_THROW(FillScenarioList(), IoError);
  EXPECT_EQ(ScenarioListTable.Count, 0);
}

TEST_F(ScenarioListTest, SelectingACampaignRowStartsTheCampaignAndLeavesMapAndEnemyAsTheyWere) {
  GameKind = KindCampaign;
  WriteRecords(Mixed(2, KindCampaign, KindMission));
  FillScenarioList();
  // Record 2 itself holds enemy side 8 and map 302, so the values 7 and 12 can only remain if the
  // selection leaves both globals alone.
  EnemySide = 7;
  MapNumber = 12;
  SelectScenarioListRow(2);
  // For a campaign ScenarioCode becomes the code of its first mission, 100 + 2, while the
  // campaign's own code, 10 + 2, goes to CampaignState.
  EXPECT_EQ(ScenarioCode, 102);
  EXPECT_EQ(PlayerSide, Record(2, KindCampaign).PlayerSide);
  EXPECT_EQ(CampaignState.Name, "Record 2");
  EXPECT_EQ(CampaignState.MissionIndex, 1);
  EXPECT_EQ(CampaignState.RecordNo, 2);
  EXPECT_EQ(CampaignState.CampaignCode, 12);
  EXPECT_EQ(EnemySide, 7);
  EXPECT_EQ(MapNumber, 12);
}

TEST_F(ScenarioListTest, SelectingADataSetRowCopiesItsRecordAndLoadsItsMap) {
  GameFolder = HV_TEST_GAME_DIR;
  for (std::uint8_t kind : {KindDeathMatch, KindMission}) {
    GameKind = kind;
    FillScenarioList();
    const int last = ScenarioListTable.Count;
    // Copied before the selection, so the globals are compared with the row as it was listed.
    const TScenarioListRow row = ScenarioListTable.Rows[last];
    SelectScenarioListRow(last);
    EXPECT_EQ(ScenarioNumber, row.Id);
    EXPECT_EQ(ScenarioCode, row.Code);
    EXPECT_EQ(MapNumber, row.MapNumber);
    EXPECT_EQ(PlayerSide, row.PlayerSide);
    EXPECT_EQ(EnemySide, row.EnemySide);
    EXPECT_EQ(ProductionPoints, row.ProductionPoints);
    EXPECT_EQ(CurrentScenario.Code, row.Code);
    // The geometry refuses sizes outside 1 to 100, so not throwing shows that the selection has
    // set a usable map width and height.
    EXPECT_NO_THROW(MapPreviewGeometry(MapWidth, MapHeight));
  }
}

TEST_F(ScenarioListTest, ARowOutsideTheListIsRefusedAndChangesNothing) {
  GameKind = KindCampaign;
  WriteRecords(Mixed(2, KindCampaign, KindMission));
  FillScenarioList();
  const TCampaignState before = CampaignState;
  // With two rows listed, 0 and 3 lie just outside either end, and 57 lies beyond the 56 rows a
  // list can hold.
  for (int row : {0, 3, -1, 57}) EXPECT_THROW(SelectScenarioListRow(row), RangeError) << row;
  EXPECT_EQ(CampaignState, before);
  EXPECT_EQ(ScenarioCode, 0);
}

// The geometry is written as cell size, left origin, top origin. The box is 300 pixels wide and
// high: 96 cells of 3 pixels take 288 and leave 6 on each side, while 61 cells of 5 would take
// 305, so 3 is used and the origin is (300 - 183) / 2 = 58, rounded down.
struct PreviewCase {
  int width, height;
  TPreviewGeometry geometry;
};

TEST(MapPreview, CellSizeAndOriginOfTypicalMaps) {
  const PreviewCase cases[] = {
      {96, 96, {3, 6, 6}},                           // a 6-pixel margin on each side
      {60, 60, {5, 0, 0}},                           // fills the box
      {40, 40, {5, 50, 50}},                         // whatever was previewed before
      {20, 96, {3, 120, 6}},                         // tall and narrow: the height decides
      {96, 20, {3, 6, 120}}, {61, 61, {3, 58, 58}},  // 5 pixels would overflow
      {100, 100, {3, 0, 0}}, {1, 1, {5, 147, 147}}, {18, 36, {5, 105, 60}},
  };
  for (const PreviewCase& c : cases) {
    EXPECT_EQ(MapPreviewGeometry(c.width, c.height), c.geometry) << c.width << " x " << c.height;
  }
}

TEST(MapPreview, EveryMapSizeFitsTheBoxCentred) {
  for (int w = 1; w <= 100; ++w)
    for (int h = 1; h <= 100; ++h) {
      const TPreviewGeometry g = MapPreviewGeometry(w, h);
      ASSERT_GT(g.CellSize, 0) << w << " x " << h;
      ASSERT_GE(g.X0, 0) << w << " x " << h;
      ASSERT_GE(g.Y0, 0) << w << " x " << h;
      // When the free space is odd, the spare pixel goes to the right or bottom. A 1 x 1 map with
      // a 5-pixel cell leaves 295: 147 before it and 148 after.
      const int right_margin = MapPreviewBox - (g.X0 + w * g.CellSize);
      const int bottom_margin = MapPreviewBox - (g.Y0 + h * g.CellSize);
      ASSERT_TRUE(right_margin == g.X0 || right_margin == g.X0 + 1) << w << " x " << h;
      ASSERT_TRUE(bottom_margin == g.Y0 || bottom_margin == g.Y0 + 1) << w << " x " << h;
    }
}

TEST(MapPreview, SquareMapsOfTheListedWidthsKeepTheirCellSize) {
  for (int w = 1; w <= 100; ++w) {
    // Widths outside these ranges are not checked for a particular cell size here; the test above
    // still requires their maps to fit and be centred.
    const bool five = (w >= 18 && w <= 36) || (w >= 42 && w <= 48) || (w >= 54 && w <= 60);
    const bool three = w >= 66 && w <= 96;
    if (five) {
      EXPECT_EQ(MapPreviewGeometry(w, w).CellSize, 5) << w;
    }
    if (three) {
      EXPECT_EQ(MapPreviewGeometry(w, w).CellSize, 3) << w;
    }
  }
}

// Each pair breaks the range in one dimension only, so both width and height must be checked. The
// ends 1 and 100 are accepted by the tests above.
TEST(MapPreview, ASizeOutsideOneToAHundredIsRefused) {
  for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {101, 50}, {50, 101}, {-3, 5}}) {
    EXPECT_THROW(MapPreviewGeometry(w, h), RangeError) << w << " x " << h;
  }
}

}  // namespace
}  // namespace hv
