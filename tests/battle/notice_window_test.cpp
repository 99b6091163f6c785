// The notice window shown offscreen through the screen host: its texts where the layout puts
// them, its picture and flag, closing by click or key, the about notice's link, SAVE GAME, and a
// notice shown over one whose modal loop is still running.
#include "notice_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "U1_GLAVNI.h"
#include "application.h"
#include "dialogs.h"
#include "game_folder.h"
#include "game_folder_fixture.h"
#include "later.h"
#include "objectives.h"
#include "open_battle.h"
#include "save_game.h"
#include "scratch_folder.h"
#include "screen.h"
#include "screen_host.h"
#include "shell_mail.h"
#include "test_pictures.h"
#include "ui_test_support.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

using test::Later;

// Shows notices through the host and checks them from inside their modal loop. ShowNotice does not
// return until the notice is closed, so each look and each closing input is queued with Later
// before the call. The texts depend on globals such as TurnNumber, the sides and Objectives[1],
// which SetUp fills. Message boxes and file dialogs are recorded in dialogs, and links in opened,
// for the tests to inspect. The save tests go on to compare the written file with a save image
// built in memory.
class NoticeWindowTest : public test::GameFolderFixture<> {
 protected:
  void SetUp() override {
    GameFolderFixture::SetUp();
    SetHost(&host);
    PlayerSide = 3;
    EnemySide = 7;
    TurnNumber = 4;
    Objectives[1].Kind = ObjectiveTakeMajorStations;
    Objectives[1].Major = 10;
    Objectives[1].Victory = 12;
    Objectives[1].Minor = 14;
    // Links are recorded instead of being opened on the desktop; true reports success to the
    // caller.
    SetDesktopOpener([this](const std::string& what) {
      opened.push_back(what);
      return true;
    });
  }
  void TearDown() override {
    // The opener captures this fixture, so it is taken out before the fixture goes away.
    SetDesktopOpener({});
    notice.form.Hide();
    battle.form.Hide();
    GameFolderFixture::TearDown();
  }
  // Shows the notice of code through the host; inside its loop, look runs and then input closes it.
  void ShowNotice(int code, const std::function<void()>& look, const std::function<void()>& input) {
    NoticeCode = static_cast<std::uint8_t>(code);
    // Queued first, because the call below blocks. The captures by reference stay valid for the
    // same reason: this frame lives until the notice has closed.
    Later([&] {
      // The looks read pixels, so the window has to be painted before they run.
      notice.form.Repaint();
      look();
      input();
    });
    host.ShowNotice();
  }
  void ShowAndLook(int code, const std::function<void()>& look) {
    ShowNotice(code, look, [this] { test::Click(notice.form, 20, 200); });
  }
  std::vector<std::string> Captions() {
    // In the order of TNoticeTexts::Lines, so that the two can be compared as a whole.
    return {notice.LB1.Caption(), notice.LB2.Caption(), notice.LB3.Caption(), notice.LB4.Caption(),
            notice.lb5.Caption()};
  }

  // Members are built in this order: the pictures come before the forms, and the host after the
  // two forms it is given.
  test::TestPictures pictures;
  TForm1 battle;
  TF70_PORUKA notice;
  ScreenHost host{battle, &notice};
  std::vector<std::string> opened;
};

// The two captions are written out because comparing the window with BuildNoticeTexts alone would
// not notice a wrong text in both.
struct CodeCase {
  int code;
  const char* picture;
  int flagSide;  // 1 = the player's, 2 = the computer's
  bool save;
  const char* lb1;
  const char* lb3;
};

TEST_F(NoticeWindowTest, EachNoticeShowsItsTextsPictureAndFlagWhereTheLayoutPutsThem) {
  const CodeCase cases[] = {
      {1, "\\BMP\\MENI\\PORUKA.JPG", 1, true, "TURN 4", "MAJOR VICTORY: 7 TURNS"},
      {51, "\\BMP\\MENI\\AVIO.JPG", 1, false, "INFORMATION", "Artillery and radar units will be"},
      {103, "\\BMP\\MENI\\LUKAPC.JPG", 1, false, "4. TURN", "You have liberated"},
      {133, "\\BMP\\MENI\\LUKA.JPG", 2, false, "4. TURN", "Enemy has conquered"},
      {250, "\\BMP\\MENI\\PORUKA.JPG", 1, false, "WARNING", "near your stations to deploy units."},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.code);
    // Shows that the look really ran; otherwise a case could pass without checking anything.
    bool looked = false;
    ShowAndLook(c.code, [&] {
      looked = true;
      const TNoticeTexts texts = BuildNoticeTexts(static_cast<std::uint8_t>(c.code), {});
      EXPECT_EQ(Captions(), std::vector<std::string>(texts.Lines.begin(), texts.Lines.end()));
      EXPECT_EQ(notice.LB1.Caption(), c.lb1);
      EXPECT_EQ(notice.LB3.Caption(), c.lb3);
      EXPECT_EQ(notice.LB1.GetFont().color, texts.Colors[0]);
      EXPECT_EQ(notice.LB4.GetFont().color, texts.Colors[3]);
      EXPECT_EQ(notice.BTsave.Visible(), c.save);

      // Centred on the screen, the labels at their places.
      EXPECT_EQ(notice.form.Widget()->x(), ScreenOriginX() + (800 - 346) / 2);
      EXPECT_EQ(notice.form.Widget()->y(), ScreenOriginY() + (600 - 240) / 2);
      EXPECT_EQ(notice.form.Width(), 346);
      EXPECT_EQ(notice.LB2.Left(), 9);
      EXPECT_EQ(notice.LB2.Top(), 81);
      EXPECT_EQ(notice.lb5.Top(), 152);
      EXPECT_EQ(notice.lb5.Width(), 330);

      Bitmap picture;
      picture.LoadFromFile(GamePath(c.picture));
      // Compared at points that the texts, the flag and the button leave free, where the picture
      // shows unchanged.
      for (auto [x, y] : {std::pair{4, 60}, std::pair{300, 200}, std::pair{340, 235}})
        EXPECT_EQ(notice.form.GetCanvas().Pixel(x, y), picture.GetCanvas().Pixel(x, y)) << x << "," << y;
      const int side = c.flagSide == 1 ? PlayerSide : EnemySide;
      // Sides count from 1 and flag pictures from 0, so side 3 has picture 2 and side 7 picture 6.
      EXPECT_EQ(notice.IMzastava.GetCanvas().Pixel(25, 17), test::PictureColour(test::PictureList::Flag, side - 1));
    });
    EXPECT_TRUE(looked);
    EXPECT_FALSE(notice.form.Visible());
  }
  EXPECT_TRUE(dialogs.shown.empty());  // every picture was there
}

TEST_F(NoticeWindowTest, TheTurnNoticeCountsTheTurnsLeft) {
  // The current turn counts as one of those left: with the limit at 10, turn 9 gives 10 - 9 + 1 =
  // 2, turn 10 is the last, and turn 11 is past it.
  const std::pair<int, const char*> cases[] = {
      {9, "MAJOR VICTORY: 2 TURNS"}, {10, "MAJOR VICTORY: LAST TURN"}, {11, "MAJOR VICTORY: -"}};
  for (auto [turn, line] : cases) {
    TurnNumber = static_cast<std::uint16_t>(turn);
    ShowAndLook(1, [&] {
      EXPECT_EQ(notice.LB1.Caption(), "TURN " + std::to_string(turn));
      EXPECT_EQ(notice.LB3.Caption(), line);
    });
  }
  // This kind of objective has a single time limit, shown in the second line instead.
  Objectives[1].Kind = ObjectiveHoldMajorStations;
  Objectives[1].TurnLimit = 20;
  TurnNumber = 20;
  ShowAndLook(1, [&] { EXPECT_EQ(notice.LB2.Caption(), "Time left: LAST TURN"); });
}

TEST_F(NoticeWindowTest, AClickOnTheWindowALabelOrTheFlagOrAnyKeyClosesIt) {
  const std::vector<std::pair<const char*, std::function<void()>>> inputs = {
      {"window", [this] { test::Click(notice.form, 20, 200); }},
      {"LB1", [this] { test::Click(notice.LB1, 100, 5); }},
      {"LB2", [this] { test::Click(notice.LB2, 100, 5); }},
      {"lb5", [this] { test::Click(notice.lb5, 100, 5); }},
      {"flag", [this] { test::Click(notice.IMzastava, 10, 10); }},
      {"key", [this] { QTest::keyClick(test::WindowOf(notice.form), Qt::Key_A); }},
      {"Enter", [this] { QTest::keyClick(test::WindowOf(notice.form), Qt::Key_Return); }},
  };
  for (const auto& [name, input] : inputs) {
    SCOPED_TRACE(name);
    bool wasOpen = false;
    ShowNotice(
        51, [&] { wasOpen = notice.form.Visible(); },
        [&] {
          input();
          // Read while the loop is still running, straight after the input.
          EXPECT_EQ(notice.form.ModalResult(), mrCancel);  // closed by the input itself
          // If the input did not close the notice, this does, so that the test fails instead of
          // hanging in the loop.
          if (notice.form.ModalResult() == mrNone) notice.form.Close();
        });
    EXPECT_TRUE(wasOpen);
  }
  // LB2 was clicked too, but in this notice it carries no link.
  EXPECT_TRUE(opened.empty());
}

TEST_F(NoticeWindowTest, TheAboutNoticesLinkOpensTheSettingsAddressAndLeavesTheNoticeOpen) {
  test::ScratchFolder config{"notice_config"};
  fs::create_directories(config.path() / "halvernost");
  // The stream is a temporary, so the file is written and closed at the end of the statement,
  // before the notice needs it. The address has an equals sign and a comma of its own, so it comes
  // through whole only if the line is split at the first equals sign alone.
  std::ofstream(config.path() / "halvernost" / "halvernost.ini")
      << "HomePageAddress=http://news.example/halvernost?a=1,b=2\n";
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // Copied now, because setenv may invalidate the pointer that getenv returned.
  const std::string kept = old ? old : "";
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  ShowNotice(
      53,
      [&] {
        EXPECT_EQ(notice.LB2.Caption(), "http://news.example/halvernost?a=1,b=2");
        EXPECT_TRUE(notice.LB2.GetFont().underline);
        EXPECT_EQ(notice.LB2.GetFont().color, clAqua);
      },
      [&] {
        test::Click(notice.LB2, 100, 5);
        // The link leaves the loop running; the click on LB3 after it is what closes the notice.
        EXPECT_EQ(notice.form.ModalResult(), mrNone);
        test::Click(notice.LB3, 100, 5);
      });
  // A variable that was not set before is removed again, which is not the same as leaving it
  // empty.
  if (old) setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
  else unsetenv("XDG_CONFIG_HOME");
  // One entry exactly: the closing click on LB3 opened nothing.
  EXPECT_EQ(opened, std::vector<std::string>{"http://news.example/halvernost?a=1,b=2"});
  EXPECT_FALSE(notice.form.Visible());

  // Another notice's second line is no link.
  ShowAndLook(51, [&] { EXPECT_FALSE(notice.LB2.GetFont().underline); });
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(NoticeWindowTest, ANoticeShownWhileAnOtherIsOpenReplacesIt) {
  battle.form.Show();
  std::vector<std::string> firstLines;
  int innerDone = 0;
  NoticeCode = 51;
  Later([&] {
    // Kept before the second notice overwrites the labels, since both use the same form.
    firstLines = Captions();
    // A station falls while the deployment notice is still up: its loop is on the stack.
    NoticeCode = 103;
    Later([&] {
      EXPECT_EQ(notice.LB3.Caption(), "You have liberated");
      EXPECT_TRUE(notice.form.Visible());
      // The battle window stays blocked while a notice is up.
      EXPECT_FALSE(battle.form.TakesInput());
      test::Click(notice.form, 20, 200);
    });
    // Runs a second loop inside the first and returns after the click queued above.
    host.ShowNotice();
    ++innerDone;
    // Closing the second notice hides the shared form and makes the battle window active, although
    // the first loop has not returned yet.
    EXPECT_FALSE(notice.form.Visible());
    EXPECT_TRUE(battle.form.Active());
  });
  host.ShowNotice();
  // The outer call came back without a click of its own, and the nested one ran to its end once.
  EXPECT_EQ(innerDone, 1);
  EXPECT_EQ(firstLines[0], "INFORMATION");
  EXPECT_EQ(firstLines[1], "Unit deployment is complete.");
  EXPECT_FALSE(notice.form.Visible());
  EXPECT_TRUE(battle.form.TakesInput());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(NoticeWindowTest, AMissingPictureIsReportedOnce) {
  test::ScratchFolder folder{"notice_pictures"};
  // The new folder is empty, so no notice finds its picture there.
  GameFolder = folder.path().string();
  ShowAndLook(51, [] {});
  ShowAndLook(54, [] {});
  // Two notices were shown, yet there is one message, and it names the first one's picture.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find("AVIO.JPG"), std::string::npos) << dialogs.shown[0].text;
}

// The first turn's notice comes from inside the battle window's activation, before the window's
// first paint: the battle is drawn behind the notice all the same, not left white (or showing the
// battle played before).
TEST_F(NoticeWindowTest, TheBattleIsDrawnBehindTheFirstTurnsNotice) {
  DestroyAllGoal();
  Place(PlayerUnitBase + 1, 43, 5, 5);
  Place(EnemyUnitBase + 1, 43, 25, 25);
  // Showing the battle window starts turn 1 from here, and that brings up the notice.
  TurnNumber = 0;
  // Guards against a loop that skips all the cells and so checks nothing.
  int cellsLookedAt = 0;
  // Has to be queued before Show, which does not return until the notice is closed.
  Later([&] {
    EXPECT_TRUE(notice.form.Visible());
    // Every empty cell of the view out of the units' radar shows the plain background.
    for (int vx = 0; vx < 14; ++vx)
      for (int vy = 0; vy < 14; ++vy) {
        const int x = ScrollX + vx + 1, y = ScrollY + vy + 1;
        // The distance is the larger of the two axes, so the squares from 1 to 9 and from 21 to 29
        // are left out.
        const bool nearUnit = std::max(std::abs(x - 5), std::abs(y - 5)) <= 4 ||
                              std::max(std::abs(x - 25), std::abs(y - 25)) <= 4;
        if (nearUnit || MapGrid[x][y] != 0) continue;
        ++cellsLookedAt;
        // Two pixels into the 42-pixel cell on both axes.
        EXPECT_EQ(battle.EKR.GetCanvas().Pixel(vx * 42 + 2, vy * 42 + 2),
                  test::PictureColour(test::PictureList::Background, 0))
            << x << "," << y;
      }
    test::Click(notice.form, 20, 200);
  });
  battle.form.Show();
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_GT(cellsLookedAt, 0);
  EXPECT_FALSE(notice.form.Visible());
}

// SAVE GAME on a real mission's turn notice.
class NoticeSaveTest : public NoticeWindowTest {
 protected:
  void SetUp() override {
    NoticeWindowTest::SetUp();
    OpenBattle({});
    // Set after the mission is opened, so that the tests start from a known turn.
    TurnNumber = 6;
  }
  // Clicks SAVE GAME in the turn notice, which closes it.
  void SaveFromTheNotice(const fs::path& answer) {
    // The answer has to be ready before the click opens the file dialog.
    dialogs.AnswerFile(answer.string());
    ShowNotice(
        1, [&] { EXPECT_TRUE(notice.BTsave.Visible()); },
        [&] {
          test::Click(notice.BTsave, 5, 5);
          EXPECT_FALSE(notice.BTsave.Visible());  // not again after the dialog closed
          EXPECT_EQ(notice.form.ModalResult(), mrCancel);
          if (notice.form.ModalResult() == mrNone) notice.form.Close();
        });
  }
  test::ScratchFolder scratch{"notice_save"};
};

TEST_F(NoticeSaveTest, SaveGameWritesAFileThatLoadsBackToTheSameGame) {
  // A copy, not a reference: the table is cleared and loaded again below.
  const TUnitRecord first = UnitTable[PlayerUnitBase + 1];
  ASSERT_GT(PlayerUnitCount, 0);
  TurnNumber = 5;
  // Built with the turn at 5 and then set back, to get the bytes that a save from the notice of
  // turn 6 should write.
  const std::vector<std::uint8_t> image = BuildSaveImage();  // the file holds the turn before
  TurnNumber = 6;

  SaveFromTheNotice(scratch.path() / "Notice Save");
  EXPECT_EQ(TurnNumber, 6);
  // The name is put in lower case and gets the .sav ending.
  const fs::path file = scratch.path() / "notice save.sav";
  ASSERT_TRUE(fs::exists(file));
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, image);
  // One record, the save dialog itself, so no error message followed.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, DialogRecord::Save);

  // Clears the game first, so that the checks below see loaded values and not leftovers.
  ResetGame();
  ReadSaveFile(file);
  EXPECT_EQ(TurnNumber, 5);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 1].Class, first.Class);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 1].X, first.X);
  EXPECT_EQ(BuildSaveImage(), image);  // the game loaded is the game saved
}

TEST_F(NoticeSaveTest, AFailingSaveLeavesTheTurnNumberRight) {
  // A folder with the temporary file's name stands in its way.
  fs::create_directories(scratch.path() / "broken.sav.part");  // the temporary file cannot be made
  SaveFromTheNotice(scratch.path() / "broken");
  // The file stores the turn before, so the number must be back at 6 even when writing fails.
  EXPECT_EQ(TurnNumber, 6);
  EXPECT_FALSE(fs::exists(scratch.path() / "broken.sav"));
  // The save dialog comes first, then the error message.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].kind, DialogRecord::Message);
  EXPECT_NE(dialogs.shown[1].text.find("broken.sav"), std::string::npos) << dialogs.shown[1].text;
}

TEST_F(NoticeSaveTest, ACancelledSaveClosesTheNoticeWithTheTurnNumberKept) {
  SaveFromTheNotice("");
  EXPECT_EQ(TurnNumber, 6);
  // Neither a save nor a temporary file is left behind.
  EXPECT_TRUE(fs::is_empty(scratch.path()));
}

}  // namespace
}  // namespace hv
