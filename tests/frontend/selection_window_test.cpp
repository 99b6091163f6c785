// The game selection shown offscreen with a scenario file and maps built in code: the map
// preview's geometry and colours, the first row selected at every showing, BACK leaving the game
// as it was, the side flags, and the technology list within the window.
#include "selection_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign_state.h"
#include "colors.h"
#include "game_state.h"
#include "map_grid.h"
#include "map_text.h"
#include "new_game_fixture.h"
#include "technology_table.h"
#include "unit_classes.h"

namespace hv {
namespace {

// Builds scenario records and map files in a scratch folder, shows the selection window modally
// and reads back single pixels, captions and game globals. Prepare writes the files and fills the
// list, ShowAndLook runs the checks inside the modal loop and leaves by BACK, and ExpectNoErrors
// looks for messages afterwards. Prepare has to come before any showing, because selecting a row
// loads that row's map. Records and map files are matched by one numbering, record i + 1 with map
// 501 + i.
constexpr Color kPanel = Rgb(52, 55, 80);
// The preview box's top left corner in window pixels; the box is 300 pixels square.
constexpr int kPreviewLeft = 446, kPreviewTop = 9;

struct MapSize {
  int width, height;
};

// Death matches 1.., each on its own map 501.. of the size given.
std::vector<TScenarioRecord> DeathMatches(const std::vector<MapSize>& maps) {
  std::vector<TScenarioRecord> records;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    TScenarioRecord r;
    r.Id = static_cast<std::uint16_t>(i + 1);
    // Id, code, sides and map number run in separate ranges, so a mixed-up field shows: the first
    // record has id 1, code 20, sides 3 and 8, map 501 and 1000 points, the second id 2, code 21,
    // sides 4 and 9, map 502 and 2000 points.
    r.Code = static_cast<std::uint8_t>(20 + i);
    r.Kind = KindDeathMatch;
    r.Name = "Death match " + std::to_string(i + 1);
    r.PlayerSide = static_cast<std::uint8_t>(3 + i);
    r.EnemySide = static_cast<std::uint8_t>(8 + i % 4);
    r.MapNumber = static_cast<std::uint16_t>(501 + i);
    r.ProductionPoints = static_cast<std::uint16_t>(1000 * (i + 1));
    records.push_back(r);
  }
  return records;
}

class SelectionWindowTest : public test::NewGameTest {
 protected:
  TF04_SIDE& side = windows.F04_SIDE;

  // The game kind has to be set before the list is filled, since the list takes in the records of
  // that kind. The maps must be in the same order as the records, because entry i becomes map file
  // 501 + i.
  void Prepare(std::uint8_t kind, const std::vector<TScenarioRecord>& records, const std::vector<MapSize>& maps) {
    for (std::size_t i = 0; i < maps.size(); ++i) {
      test::WriteMapFile(Folder(), static_cast<int>(501 + i), test::MapText{}.Text(maps[i].width, maps[i].height));
    }
    WriteScenarios(records);
    test::StartNewGameAsTheMenuDoes(kind);
    FillScenarioList();
  }
  // Shows the selection modally; look runs inside its loop, after its first paint; BACK closes it.
  void ShowAndLook(const std::function<void()>& look) {
    test::Later([&] {
      side.form.Repaint();
      look();
      test::Click(side.SBtBACK);
    });
    side.form.ShowModal();
  }
  Color At(int x, int y) { return side.form.GetCanvas().Pixel(x, y); }
  Color PreviewAt(int x, int y) { return At(kPreviewLeft + x, kPreviewTop + y); }
  // Messages can come out two ways, through the scripted dialogs or through a MessageBox call on
  // the host, so both are searched.
  void ExpectNoErrors() {
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text;
    for (const std::string& call : host.calls) EXPECT_EQ(call.find("MessageBox"), std::string::npos) << call;
  }
};

// The expected layout: cell is the side of one map cell in pixels, and x0, y0 is the map's top
// left corner within the box.
struct PreviewCase {
  int row;
  MapSize map;
  int cell, x0, y0;
};

TEST_F(SelectionWindowTest, ThePreviewFitsEveryMapInItsBoxWhateverWasPreviewedBefore) {
  const std::vector<MapSize> maps{{96, 96}, {60, 60}, {40, 40}, {20, 100}};
  Prepare(KindDeathMatch, DeathMatches(maps), maps);
  // The longer side sets the cell and the map is centred. 96 cells at 3 pixels make 288, leaving
  // (300 - 288) / 2 = 6; 40 cells at 5 make 200, leaving 50; 20 x 100 at 3 fills the height and
  // leaves (300 - 60) / 2 = 120 at the sides. Row 1 comes back at the end to show that nothing
  // remains of the maps drawn in between.
  const PreviewCase cases[] = {
      {1, {96, 96}, 3, 6, 6},   {3, {40, 40}, 5, 50, 50}, {2, {60, 60}, 5, 0, 0},
      {4, {20, 100}, 3, 120, 0}, {1, {96, 96}, 3, 6, 6},
  };
  ShowAndLook([&] {
    for (const PreviewCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "row " << c.row << ", " << c.map.width << " x " << c.map.height);
      // The window opens with row 1 selected, so the first case needs no click.
      if (side.dg1.Row() != c.row) test::ClickListRow(side, c.row);
      ASSERT_EQ(side.dg1.Row(), c.row);
      ASSERT_EQ(MapWidth, c.map.width);
      ASSERT_EQ(MapHeight, c.map.height);
      // Both are one past the last pixel of the map: for 96 x 96, 6 + 96 * 3 = 294, so 293 still
      // belongs to the map and 294 to the margin.
      const int right = c.x0 + c.map.width * c.cell, bottom = c.y0 + c.map.height * c.cell;
      EXPECT_LE(right, 300);
      EXPECT_LE(bottom, 300);
      // The map's square in the panel colour, the rest of the box black (the size text sits at
      // the bottom right).
      EXPECT_EQ(PreviewAt(c.x0, c.y0), kPanel);
      EXPECT_EQ(PreviewAt(right - 1, c.y0), kPanel);
      EXPECT_EQ(PreviewAt(c.x0, bottom - 1), kPanel);
      // A map that starts at 0 has no margin to probe, and column 0 belongs to the box's outline,
      // so the margin is looked at only where it is wider than one pixel.
      if (c.x0 > 1) {
        EXPECT_EQ(PreviewAt(c.x0 - 1, c.y0 + 10), clBlack);
        EXPECT_EQ(PreviewAt(right, c.y0 + 10), clBlack);
      }
      if (c.y0 > 1) {
        EXPECT_EQ(PreviewAt(c.x0 + 10, c.y0 - 1), clBlack);
        EXPECT_EQ(PreviewAt(c.x0 + 10, bottom), clBlack);
      }
      // Column 0 has the panel colour in every case, as the outline or as the map itself when the
      // map fills the box; the pixel just left of it is outside and black.
      EXPECT_EQ(PreviewAt(0, 150), kPanel) << "the box's outline";
      EXPECT_EQ(At(kPreviewLeft - 1, kPreviewTop + 150), clBlack);
    }
  });
  ExpectNoErrors();
}

TEST_F(SelectionWindowTest, ThePreviewColoursLandDarkGreyAndBothSidesStations) {
  const std::vector<MapSize> maps{{60, 60}};
  // The same record as for a death match with its kind changed, since the list for a mission would
  // leave a death match out.
  Prepare(KindMission, [&] {
    auto r = DeathMatches(maps);
    r[0].Kind = KindMission;
    return r;
  }(), maps);
  struct CellCase {
    int x, y;
    TMapValue code;
    Color fill, outline;
  };
  // Cells lie in the corners and the middle of a 60 x 60 map, so an offset of one or swapped axes
  // would show. Land has its outline in the fill colour, stations have a yellow one, and the grid
  // mark leaves the panel colour untouched.
  const CellCase cells[] = {
      {1, 1, 29600, Rgb(0, 128, 0), Rgb(0, 128, 0)},       // land
      {2, 1, 37500, Rgb(72, 72, 72), Rgb(72, 72, 72)},     // dark land
      {3, 1, 37000, Rgb(128, 128, 128), Rgb(128, 128, 128)},  // grey land
      {60, 1, 3700, Rgb(0, 0, 128), clYellow},             // a player station
      {1, 60, 3800, Rgb(255, 0, 0), clYellow},             // a computer station
      {30, 30, 4300, kPanel, kPanel},                      // a grid mark: not drawn
  };
  ShowAndLook([&] {
    // Written once the window is up, because selecting the first row loads the map; the preview
    // then has to be drawn again by hand.
    for (const CellCase& c : cells) MapGrid[c.x][c.y] = c.code;
    side.DrawMapPreview();
    for (const CellCase& c : cells) {
      SCOPED_TRACE(testing::Message() << "cell " << c.x << "," << c.y);
      // Map cells count from 1 and are 5 pixels wide here: cell 60,1 starts at 295,0, has its
      // centre at 297,2 and its far corner at 299,4.
      const int left = (c.x - 1) * 5, top = (c.y - 1) * 5;
      EXPECT_EQ(PreviewAt(left + 2, top + 2), c.fill);
      EXPECT_EQ(PreviewAt(left, top), c.outline);
      EXPECT_EQ(PreviewAt(left + 4, top + 4), c.outline);
    }
  });
  ExpectNoErrors();
}

TEST_F(SelectionWindowTest, EveryShowingSelectsTheFirstRowSoThatStartGameCanStartIt) {
  const std::vector<MapSize> maps{{40, 40}, {60, 60}};
  const std::vector<TScenarioRecord> records = DeathMatches(maps);
  Prepare(KindDeathMatch, records, maps);
  // The same window is shown three times. The first showing ends on row 2, so the second proves
  // that the selection goes back to row 1, and the third follows a showing that ended on row 1
  // already.
  for (int showing = 1; showing <= 3; ++showing) {
    SCOPED_TRACE(showing);
    // No record has code 0, so the code found below must have been set by this showing.
    ScenarioCode = 0;
    ShowAndLook([&] {
      EXPECT_EQ(side.dg1.Row(), 1);
      EXPECT_TRUE(side.SBtNEXT.Enabled());
      EXPECT_EQ(ScenarioCode, records[0].Code);
      EXPECT_EQ(ScenarioNumber, 1);
      EXPECT_EQ(MapWidth, 40);
      // Nothing of the one-pixel header row or the hidden columns shows beside the names.
      const Canvas& grid = side.dg1.GetCanvas();
      // Forty pixel rows cover the header at 0, list row 1 at 1 to 20 and nearly all of list row
      // 2.
      for (int y = 0; y < 40; ++y)
        for (int x = 276; x < grid.Width(); ++x) ASSERT_EQ(grid.Pixel(x, y), clBlack) << x << "," << y;
      side.form.BecomeActive(true);  // a second activation changes nothing
      EXPECT_TRUE(side.SBtNEXT.Enabled());
      EXPECT_EQ(side.dg1.Row(), 1);
      if (showing == 1) {
        test::ClickListRow(side, 2);
        EXPECT_EQ(ScenarioCode, records[1].Code);
      }
    });
  }
  ExpectNoErrors();
}

TEST_F(SelectionWindowTest, AnEmptyListSelectsNothingAndCannotStart) {
  const std::vector<MapSize> maps{{40, 40}};
  // The file holds a death match only, so the list for a campaign comes out empty although the
  // file is not.
  Prepare(KindCampaign, DeathMatches(maps), maps);
  ASSERT_EQ(ScenarioListTable.Count, 0);
  ShowAndLook([&] {
    EXPECT_FALSE(side.SBtNEXT.Enabled());
    // The header row is what remains.
    EXPECT_EQ(side.dg1.RowCount(), 1);
  });
}

TEST_F(SelectionWindowTest, BackLeavesTheGameAsTheLastSelectionLeftIt) {
  const std::vector<MapSize> maps{{40, 40}, {96, 96}, {60, 60}, {50, 50}};
  std::vector<TScenarioRecord> records = DeathMatches(maps);  // records 1, 3 campaigns, 2, 4 death matches
  records[0].Kind = KindCampaign;
  records[0].Missions[1] = 77;
  records[2].Kind = KindCampaign;
  records[2].Missions[1] = 78;
  // Each kind has two rows in the list: for a death match they are records 2 and 4, for a campaign
  // records 1 and 3.
  for (std::uint8_t kind : {KindDeathMatch, KindCampaign}) {
    SCOPED_TRACE(int{kind});
    Prepare(kind, records, maps);
    // The defaulted comparison takes in each member, so a change to one of these globals is enough
    // to fail. The order of the members is the order in which take fills them.
    struct Snapshot {
      std::uint8_t kind, difficulty, scenarioNumber, scenarioCode, player, enemy;
      std::uint16_t map;
      std::int32_t points, width, height;
      TCampaignState campaign;
      TScenarioRecord scenario;
      bool operator==(const Snapshot&) const = default;
    };
    auto take = [] {
      return Snapshot{GameKind, Difficulty, ScenarioNumber, ScenarioCode, PlayerSide, EnemySide, MapNumber,
                      ProductionPoints, MapWidth, MapHeight, CampaignState, CurrentScenario};
    };
    Snapshot before;
    test::Later([&] {
      side.form.Repaint();
      test::ClickListRow(side, 2);
      ASSERT_EQ(side.dg1.Row(), 2);
      // Taken after the click and not before the showing: selecting a row does change the game,
      // and BACK is expected neither to undo that nor to add to it.
      before = take();
      test::Click(side.SBtBACK);
    });
    side.form.ShowModal();
    EXPECT_FALSE(side.form.Visible());
    EXPECT_TRUE(take() == before) << "BACK changed the game";
    // Proves that row 2 really was selected: it is the record with id 4 among the death matches
    // and id 3 among the campaigns.
    EXPECT_EQ(kind == KindCampaign ? CampaignState.RecordNo : ScenarioNumber, kind == KindCampaign ? 3 : 4);
  }
  ExpectNoErrors();
}

TEST_F(SelectionWindowTest, SideFlagsAreDrawnOnlyForSidesThatHaveOne) {
  const std::vector<MapSize> maps{{40, 40}};
  std::vector<TScenarioRecord> records = DeathMatches(maps);
  records[0].PlayerSide = 5;
  records[0].EnemySide = 12;
  Prepare(KindDeathMatch, records, maps);
  // Sides count from 1 and the sheet's pictures from 0, so side 5 has picture 4.
  auto flag = [](int s) { return test::PictureColour(test::PictureList::Flag, s - 1); };
  ShowAndLook([&] {
    EXPECT_EQ(side.IM1zastava.GetCanvas().Pixel(25, 17), flag(5));
    EXPECT_EQ(side.IM2zastava.GetCanvas().Pixel(25, 17), flag(12));
    EXPECT_EQ(side.lbIME1.Caption(), SideName(5));
    EXPECT_EQ(side.lbIME2.Caption(), SideName(12));
    // The scenario reader refuses such sides; the drawing does not trust it.
    side.DrawSideFlags(0, 13);
    EXPECT_EQ(side.IM1zastava.GetCanvas().Pixel(25, 17), clBlack) << "side 0 has no flag";
    EXPECT_EQ(side.IM1zastava.GetCanvas().Pixel(0, 0), clYellow) << "the frame stays";
    EXPECT_EQ(side.IM2zastava.GetCanvas().Pixel(25, 17), clBlack) << "no side 13";
    // Valid sides after the refused ones, to show that the flags come back; 12 and 1 are the two
    // ends of the range.
    side.DrawSideFlags(12, 1);
    EXPECT_EQ(side.IM1zastava.GetCanvas().Pixel(25, 17), flag(12));
    EXPECT_EQ(side.IM2zastava.GetCanvas().Pixel(25, 17), flag(1));
  });
  ExpectNoErrors();
}

TEST_F(SelectionWindowTest, TheTechnologyListKeepsToTheWindowAndSurvivesARepaint) {
  const std::vector<MapSize> maps{{40, 40}};
  std::vector<TScenarioRecord> records = DeathMatches(maps);
  TScenarioTechList& techs = records[0].StartTechs[1];
  techs[1] = {1, TechFire, 0};  // a line and a picture, no pips
  techs[2] = {0, TechFire, 3};  // no line
  // Entry 2 gives no line, so entry i stands on line i - 1 from here on. The level of 9 is beyond
  // the three pips a line can show, and the eight entries are more than fit in the window.
  for (int i = 3; i <= 10; ++i) techs[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(1 + i % 5), 9};
  Prepare(KindDeathMatch, records, maps);
  auto lineTop = [](int k) { return 480 + 16 * k; };
  auto pip = [](int kind) { return test::PictureColour(test::PictureList::Tech, kind - 1); };
  auto check = [&] {
    EXPECT_EQ(At(193, lineTop(1)), clBlack) << "level 0 draws no pips";
    // The last line's picture (a line's picture is taller than the pitch): class 70 of category
    // 7, a two-cell class with its rear half to the left.
    const int row = ClassTable[GetCategoryClasses(7)[1]].PictureRow;
    ASSERT_TRUE(IsTwoCellClass(GetCategoryClasses(7)[1]));
    // The sheet holds eight pictures to a row, so row * 8 is the first picture of the class's row;
    // the rear half comes from the row after it and is drawn 21 pixels further left.
    EXPECT_EQ(At(72 + 18, lineTop(6) + 17), test::PictureColour(test::PictureList::Unit, row * 8));
    EXPECT_EQ(At(51 + 18, lineTop(6) + 17), test::PictureColour(test::PictureList::Unit, (row + 1) * 8));
    for (int k = 2; k <= 6; ++k) {
      SCOPED_TRACE(k);
      const int kind = 1 + (k + 1) % 5;  // entry k + 1
      // The pips start at 193, 209 and 225; the next check looks where a fourth would be, from 241
      // on.
      for (int p = 0; p < 3; ++p) EXPECT_EQ(At(193 + 16 * p, lineTop(k)), pip(kind)) << "pip " << p + 1;
      EXPECT_NE(At(193 + 16 * 3 + 2, lineTop(k) + 2), pip(kind)) << "a level above 3 draws three pips";
    }
    EXPECT_EQ(At(193, lineTop(7)), clBlack) << "a line below the window's bottom is not drawn";
    EXPECT_EQ(At(193, 599), clBlack);
  };
  ShowAndLook([&] {
    check();
    // The list has to be part of the window's own painting, or a repaint would wipe it out.
    side.form.Repaint();
    check();
  });
  ExpectNoErrors();
}

}  // namespace
}  // namespace hv
