// The difficulty screen shown offscreen: CAPTAIN at every showing, the choice kept over a second
// activation, the level buttons' fonts, the three panels of the panel file where the layout puts
// them, a broken panel file reported once, and OK into the game selection.
#include "difficulty_window.h"

#include <gtest/gtest.h>

#include <string>

#include "campaign_state.h"
#include "colors.h"
#include "new_game_fixture.h"
#include "unit_classes.h"

namespace hv {
namespace {

constexpr Color kPanel = Rgb(52, 55, 80);
constexpr Color kFrame = Rgb(128, 128, 128);

class DifficultyWindowTest : public test::NewGameTest {
 protected:
  TF130_TEKST& screen = windows.F130_TEKST;

  // Shows the screen modally; look runs inside its loop, after its first paint, and closes it.
  void ShowAndLook(const std::function<void()>& look) {
    test::Later([&] {
      screen.form.Repaint();
      look();
      screen.form.Close();
    });
    screen.form.ShowModal();
  }
  Color At(int x, int y) { return screen.form.GetCanvas().Pixel(x, y); }
  static Color UnitPicture(int image) { return test::PictureColour(test::PictureList::Unit, image); }
  // The coloured patch of a unit picture drawn with its top-left corner at (x, y).
  Color UnitPatchAt(int x, int y) {
    const test::Patch p = test::PatchOf(test::PictureList::Unit);
    return At(x + p.x, y + p.y);
  }
};

void ExpectChosen(const TF130_TEKST& s, int level) {
  const SpeedButton* buttons[] = {&s.SBtCAD, &s.SBtCAP, &s.SBtADM};
  for (int l = 1; l <= 3; ++l) {
    const Font& f = buttons[l - 1]->GetFont();
    EXPECT_EQ(f.color, l == level ? clYellow : clRed) << "level " << l;
    EXPECT_EQ(f.height, PointsToPixels(l == level ? 14 : 10)) << "level " << l;
    EXPECT_TRUE(f.bold);
  }
  EXPECT_EQ(Difficulty, level);
}

TEST_F(DifficultyWindowTest, EveryShowingStartsAtCaptainAndTheButtonsChooseTheLevel) {
  WriteFile("BAZE/LEVEL.TXT", "");
  ShowAndLook([&] {
    ExpectChosen(screen, Captain);
    test::Click(screen.SBtCAD);
    ExpectChosen(screen, Cadet);
    test::Click(screen.SBtADM);
    ExpectChosen(screen, Admiral);
  });
  EXPECT_EQ(Difficulty, Admiral) << "closing keeps the choice";
  ShowAndLook([&] {
    ExpectChosen(screen, Captain);
    test::Click(screen.SBtCAD);
  });
  EXPECT_EQ(Difficulty, Cadet);
}

TEST_F(DifficultyWindowTest, ASecondActivationKeepsThePlayersChoiceAndTheButtons) {
  WriteFile("BAZE/LEVEL.TXT", "");
  ShowAndLook([&] {
    test::Click(screen.SBtADM);
    screen.form.BecomeActive(true);  // an error box closing over it, or the player coming back
    ExpectChosen(screen, Admiral);
    for (const SpeedButton* b : {&screen.SBtCAD, &screen.SBtCAP, &screen.SBtADM}) EXPECT_TRUE(b->Visible());
    EXPECT_TRUE(screen.LbTEZINA.Visible());
    EXPECT_EQ(screen.PanelTop, PanelTopActive);
  });
}

TEST_F(DifficultyWindowTest, ThePanelsAndTheirItemsAreDrawnWhereTheFileLaysThemOut) {
  BuildClassTable();
  const int row25 = ClassTable[25].PictureRow, row63 = ClassTable[63].PictureRow;
  WriteFile("BAZE/LEVEL.TXT",
            "1 1 2 25 a soldier\r\n"
            "31 80 52 3\r\n"
            "10 0 74 10\r\n"
            "3 1 5 63\r\n");
  ShowAndLook([&] {
    EXPECT_EQ(screen.PanelTop, 78);
    // The squares: 42, 294 and 546 pixels from the left, 3 pixels round 5 x 5 cells.
    for (int i = 1; i <= 3; ++i) {
      const int left = 42 * (6 * i - 5) - 3, right = 252 * i + 3;
      SCOPED_TRACE(i);
      EXPECT_EQ(At(left + 10, 75), kPanel);
      EXPECT_EQ(At(right - 1, 290), kPanel);
      EXPECT_EQ(At(left - 1, 100), clBlack);
      EXPECT_EQ(At(right, 100), clBlack);
      if (i < 3) {  // panel 3 ends over the picture
        EXPECT_EQ(At(left + 10, 291), clBlack);
      }
    }
    // Class 25 in column 1, row 2 of panel 1, facing up.
    EXPECT_EQ(UnitPatchAt(42, 78 + 42), UnitPicture(row25 * 8 + 6));
    // Badge 3 of MR_CIN (51 x 15 at a pitch of 16) on panel 3, at pixel offsets 80, 52.
    const Canvas& sheet = CachedPicture("\\BMP\\MR_CIN.BMP").GetCanvas();
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{25, 7}, std::pair{50, 14}}) {
      EXPECT_EQ(At(42 * 13 + 80 + x, 78 - 74 + 52 + y), sheet.Pixel(x, 16 * 3 + y)) << x << "," << y;
    }
    // The frame of 10 0 74 10: panel 1's top-left corner, 3 pixels wide round the 51 x 15 area.
    for (const auto& [x, y] : {std::pair{41, 77}, std::pair{42, 78}, std::pair{43, 79}, std::pair{93, 93},
                               std::pair{92, 85}, std::pair{60, 92}}) {
      EXPECT_EQ(At(x, y), kFrame) << x << "," << y;
    }
    EXPECT_EQ(At(60, 85), kPanel) << "the frame's brush is clear";
    EXPECT_EQ(At(40, 85), kPanel) << "the frame reaches one pixel outside its area";
    EXPECT_EQ(At(60, 95), kPanel);
    // A two-cell class in row 5: its rear half below the panel, over the window's background.
    EXPECT_EQ(UnitPatchAt(42 * 13, 78 + 42 * 4), UnitPicture(row63 * 8 + 6));
    EXPECT_EQ(UnitPatchAt(42 * 13, 78 + 42 * 5), UnitPicture(row63 * 8 + 14));
  });
  EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text;
}

TEST_F(DifficultyWindowTest, ARepaintDrawsThePanelsAgainFromTheFileReadOnce) {
  BuildClassTable();
  WriteFile("BAZE/LEVEL.TXT", "1 1 2 25\r\n");
  const Color unit = UnitPicture(ClassTable[25].PictureRow * 8 + 6);
  ShowAndLook([&] {
    ASSERT_EQ(UnitPatchAt(42, 120), unit);
    std::filesystem::remove(Folder() / "BAZE/LEVEL.TXT");
    screen.form.Repaint();  // erases the window first
    EXPECT_EQ(UnitPatchAt(42, 120), unit);
  });
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(DifficultyWindowTest, ABrokenPanelFileIsReportedOnceAndTheButtonsStillWork) {
  WriteFile("BAZE/LEVEL.TXT", "1 1 2 25\r\n4 1 1 25\r\n");
  ShowAndLook([&] {
    screen.form.Repaint();
    EXPECT_EQ(At(45, 100), kPanel) << "the squares are drawn before the file is read";
    EXPECT_NE(UnitPatchAt(42, 120), UnitPicture(ClassTable[25].PictureRow * 8 + 6)) << "no half of a broken file";
    test::Click(screen.SBtADM);
    ExpectChosen(screen, Admiral);
  });
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find("LEVEL.TXT"), std::string::npos) << dialogs.shown[0].text;
  EXPECT_NE(dialogs.shown[0].text.find("line 2"), std::string::npos) << dialogs.shown[0].text;
}

TEST_F(DifficultyWindowTest, OkFillsTheListOfTheKindAndOpensTheSelection) {
  WriteFile("BAZE/LEVEL.TXT", "");
  std::vector<TScenarioRecord> records(3);
  for (int i = 0; i < 3; ++i) {
    records[i].Id = static_cast<std::uint16_t>(i + 1);
    records[i].Code = static_cast<std::uint8_t>(40 + i);
    records[i].Kind = i == 1 ? KindMission : KindCampaign;
    records[i].Name = "Campaign " + std::to_string(i + 1);
    records[i].PlayerSide = static_cast<std::uint8_t>(4 + i);
    records[i].Missions[1] = static_cast<std::uint8_t>(70 + i);
  }
  WriteScenarios(records);
  test::StartNewGameAsTheMenuDoes(KindCampaign);
  screen.form.Show();  // a campaign's difficulty screen does not wait
  screen.form.Repaint();
  test::Click(screen.SBtCAD);
  bool selectionShown = false;
  test::Later([&] {
    selectionShown = windows.F04_SIDE.form.Visible();
    EXPECT_FALSE(screen.form.Visible());
    EXPECT_EQ(ScenarioListTable.Count, 2);
    EXPECT_EQ(ScenarioListTable.Rows[2].Name, "Campaign 3");
    windows.F04_SIDE.form.Close();
  });
  test::Click(screen.Button1);
  EXPECT_TRUE(selectionShown);
  EXPECT_EQ(Difficulty, Cadet);
}

}  // namespace
}  // namespace hv
