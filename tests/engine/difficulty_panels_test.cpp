/*
 * Checks how the items of the difficulty panels are read, validated and turned into drawing
 * positions. The fixture writes a text into a scratch folder and sets GameFolder first, because
 * the file's path depends on it. Reading groups numbers by four, cuts each to a byte and then
 * tests the ranges; a bad value raises IoError naming the file and line. DifficultyPanelItems
 * keeps its result between calls, and PlacePanelItem works on one item at a time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "difficulty_panels.h"
#include "errors.h"
#include "fresh_game.h"
#include "game_folder.h"
#include "scratch_folder.h"
#include "unit_classes.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

class DifficultyPanelFile : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    fs::create_directories(scratch_.path() / "BAZE");
    GameFolder = scratch_.path().string();
  }
  void Write(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the read. Binary mode keeps the line ends exactly as the test gives them.
    std::ofstream(scratch_.path() / "BAZE" / "LEVEL.TXT", std::ios::binary | std::ios::trunc) << text;
  }
  std::vector<TPanelItem> Read(const std::string& text) {
    Write(text);
    return ReadDifficultyPanelFile(DifficultyPanelFilePath());
  }
  // The message of the error that reading text raises; empty when it reads.
  std::string ErrorOf(const std::string& text) {
    try {
      Read(text);
    } catch (const IoError& e) {
      return e.what();
    }
    return "";
  }

  test::ScratchFolder scratch_{"level"};
};

TEST_F(DifficultyPanelFile, NumbersSkipBlanksAndLineEndsAndTheRestOfALineIsSkipped) {
  const std::vector<TPanelItem> items =
      Read("  1 1 2 25 these words are skipped\r\n\r\n\t10\t 80\r\n  52 1 99 junk\n\n3 5 5 73");
  // An item may run over a line end: 10 80 is completed by 52 1 from the next line, and the 99
  // after the fourth number is skipped with the words.
  const std::vector<TPanelItem> expected = {{1, 1, 2, 25}, {10, 80, 52, 1}, {3, 5, 5, 73}};
  EXPECT_EQ(items, expected);
  EXPECT_TRUE(Read("").empty());
  EXPECT_TRUE(Read(" \r\n\r\n  \n").empty());
}

TEST_F(DifficultyPanelFile, EachNumberKeepsItsLowEightBits) {
  // For example 257 - 256 = 1 and -226 + 256 = 30.
  const std::vector<TPanelItem> expected = {{1, 3, 2, 25}, {30, 200, 1, 7}};
  EXPECT_EQ(Read("257 259 258 281\n-226 200 -255 263\n"), expected);
}

TEST_F(DifficultyPanelFile, ANonNumberIsRefusedWithTheFileAndTheLine) {
  const std::string error = ErrorOf("1 1 2 25\n1 x 2 25\n");
  EXPECT_NE(error.find("LEVEL.TXT, line 2"), std::string::npos) << error;
  EXPECT_NE(error.find("\"x\""), std::string::npos) << error;
}

struct BadLine {
  const char* line;
  const char* fault;
};

class DifficultyPanelRanges : public DifficultyPanelFile, public ::testing::WithParamInterface<BadLine> {};

TEST_P(DifficultyPanelRanges, AValueOutsideWhatTheScreenDrawsRefusesTheFileAtItsLine) {
  const std::string error = ErrorOf(std::string("1 1 1 25\n20 80 52 4\n") + GetParam().line + "\n3 3 3 44\n");
  EXPECT_NE(error.find("LEVEL.TXT, line 3: "), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().fault), std::string::npos) << error;
}

// A first number below 10 is a unit's panel; from 10 up, its tens give the panel of a badge or
// frame, so 40 means panel 4 and 255 panel 25. Ranges are tested after the cut to a byte, which is
// why class 256 is refused as class 0.
INSTANTIATE_TEST_SUITE_P(Lines, DifficultyPanelRanges,
                         ::testing::Values(BadLine{"0 1 1 25", "panel 0"}, BadLine{"4 1 1 25", "panel 4"},
                                           BadLine{"1 0 1 25", "column 0"}, BadLine{"2 6 1 25", "column 6"},
                                           BadLine{"3 1 0 25", "row 0"}, BadLine{"1 1 6 25", "row 6"},
                                           BadLine{"1 1 1 0", "class 0"}, BadLine{"1 1 1 120", "class 120"},
                                           BadLine{"1 1 1 256", "class 0"}, BadLine{"40 0 0 10", "panel 4"},
                                           BadLine{"255 0 0 1", "panel 25"}, BadLine{"10 0 0 8", "badge 8"},
                                           BadLine{"39 0 0 11", "badge 11"}));

TEST_F(DifficultyPanelFile, IsReadOnceAndAMissingFileIsReportedOnce) {
  Write("1 1 1 25\n");
  const std::vector<TPanelItem> first = DifficultyPanelItems();
  ASSERT_EQ(first.size(), 1u);
  Write("1 1 1 25\n2 2 2 43\n");
  EXPECT_EQ(DifficultyPanelItems(), first);

  test::ScratchFolder empty{"level_missing"};
  GameFolder = empty.path().string();
  try {
    DifficultyPanelItems();
    ADD_FAILURE() << "a missing file reads";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("LEVEL.TXT"), std::string::npos) << e.what();
  }
  // The failure is kept as an empty list for the new folder, so a second call neither throws nor
  // returns the earlier folder's items.
  EXPECT_TRUE(DifficultyPanelItems().empty());
}

struct PlaceCase {
  TPanelItem item;
  TPanelItemPlace place;
};

TEST_F(DifficultyPanelFile, ItemsArePlacedOnTheirPanels) {
  const int row25 = ClassTable[25].PictureRow;
  const int row73 = ClassTable[73].PictureRow;
  // Panels start at x 42, 294 and 546. A unit stands at x = 42 * (column + 6 * (panel - 1)), so
  // panel 2, column 5 gives 42 * 11, and each row after the first adds 42 to y. Badges and frames
  // carry pixel offsets: 80 and 52 on panel 2 give 294 + 80 and 52 + 4 = 56. The last figure is
  // the rear half's picture, or -1 for none.
  const PlaceCase cases[] = {
      // the frame round the top-left 51 x 15 pixels of panel 1
      {{10, 0, 74, 10}, {PanelItemKind::Frame, 42, 78, 0, -1}},
      {{29, 80, 52, 4}, {PanelItemKind::Badge, 294 + 80, 56, 4, -1}},
      {{30, 0, 0, 0}, {PanelItemKind::Badge, 546, 4, 0, -1}},
      {{1, 1, 1, 25}, {PanelItemKind::Unit, 42, 78, row25 * 8 + 6, -1}},
      {{2, 5, 3, 25}, {PanelItemKind::Unit, 42 * 11, 78 + 84, row25 * 8 + 6, -1}},
      // a two-cell ship in row 5: its rear half lies below the panel, from pixel row 288
      {{3, 3, 5, 73}, {PanelItemKind::Unit, 42 * 15, 78 + 168, row73 * 8 + 6, row73 * 8 + 14}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.item.A} << " " << int{c.item.B} << " " << int{c.item.C} << " "
                                    << int{c.item.D});
    EXPECT_EQ(PlacePanelItem(c.item, PanelTopActive), c.place);
  }
  // The same frame stands ten pixels lower with this top, 88 against 78.
  EXPECT_EQ(PlacePanelItem({10, 0, 74, 10}, PanelTopAtStart).Y, 88);
}

TEST_F(DifficultyPanelFile, TheDataSetsFileFillsEveryPanel) {
  GameFolder = HV_TEST_GAME_DIR;
  const std::vector<TPanelItem> items = ReadDifficultyPanelFile(DifficultyPanelFilePath());
  for (int panel = 1; panel <= 3; ++panel) {
    int units = 0, badges = 0;
    for (const TPanelItem& item : items) {
      if (item.A == panel) ++units;
      // A unit's first number is below 10 and divides to 0, so it cannot count as a badge.
      if (item.A / 10 == panel && item.D != PanelFrameItem) ++badges;
    }
    EXPECT_GT(units, 0) << "panel " << panel;
    EXPECT_EQ(badges, 1) << "panel " << panel;
  }
}

}  // namespace
}  // namespace hv
