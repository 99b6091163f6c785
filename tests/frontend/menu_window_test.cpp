// The main menu shown offscreen: each button clicked through the window, the click sound first,
// one road at a time, LOAD GAME with a scripted dialog (into the briefing and the battle, or
// cancelled with nothing changed), HELP that cannot open, and EXIT with the display mode.
#include "menu_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dialogs.h"
#include "frontend_fixture.h"
#include "mission_start.h"
#include "picture_cache.h"
#include "save_game.h"
#include "scratch_folder.h"
#include "shell_mail.h"
#include "ui_test_support.h"
#include "unit_classes.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

// Clicks the main menu's buttons and checks which window opens, whether it is modal and which game
// state changed. A modal window holds up the click that opens it, so ClickAndClose queues its
// closing beforehand, while tests that go on inside a window queue their own function with Later.
// DialogScript stands in for message and file dialogs and keeps those shown; the fixture's log
// holds the sounds, where each button's click sound comes first.
class MenuTest : public test::FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    windows->F2_MENI.form.Show();
  }
  void TearDown() override {
    // The openers set by the tests capture local variables of the test body, so none may stay
    // installed after it.
    SetDesktopOpener({});
    FrontEndTest::TearDown();
  }

  // Clicks a menu button; a window it shows modally is written down and closed.
  void ClickAndClose(SpeedButton& button) {
    // Must be queued before the click, which does not return while a modal window is open. When
    // the menu itself is still the active form, nothing is recorded and modalShown stays null.
    test::Later([this] {
      if (Form* f = ActiveForm(); f && f != &windows->F2_MENI.form) {
        modalShown = f;
        // Read before Close, while the window is still being shown.
        wasModal = f->Modal();
        f->Close();
      }
    });
    test::Click(button, 10, 10);
    // If the click opened nothing modal, the queued function has not run yet; this runs it now,
    // before the caller's checks.
    QCoreApplication::processEvents();
  }

  Form* modalShown = nullptr;
  bool wasModal = false;
};

struct NewGameCase {
  const char* name;
  // A pointer to member, because the cases are built before a test has created its windows.
  SpeedButton TF2_MENI::*button;
  std::uint8_t kind;
  std::uint8_t scenarioAfter;  // ScenarioNumber 9 before the click
  bool modal;
};

class MenuNewGame : public MenuTest, public testing::WithParamInterface<NewGameCase> {};

TEST_P(MenuNewGame, SetsTheGameKindAndOpensTheDifficultyScreen) {
  const NewGameCase& c = GetParam();
  // Values that a new game has to replace, so a button that did nothing would be noticed.
  ScenarioNumber = 9;
  MissionOver = 1;
  windows->Form1.status.sbtSTR.SetCaption("TAC");
  // The campaign's screen does not block, and ClickAndClose would close it before the checks that
  // it is still visible.
  if (c.modal) ClickAndClose(windows->F2_MENI.*c.button);
  else test::Click(windows->F2_MENI.*c.button, 10, 10);
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log().front(), "sound 253");
  EXPECT_EQ(GameKind, c.kind);
  // Mission and death match go back to scenario 1; the campaign button leaves the 9 as it was.
  EXPECT_EQ(ScenarioNumber, c.scenarioAfter);
  EXPECT_EQ(MissionOver, 0);
  EXPECT_EQ(windows->Form1.status.sbtSTR.Caption(), "STR");
  if (c.modal) {
    EXPECT_EQ(modalShown, &windows->F130_TEKST.form);
    EXPECT_TRUE(wasModal);
  } else {
    EXPECT_EQ(modalShown, nullptr) << "the campaign's difficulty screen does not wait";
    EXPECT_TRUE(windows->F130_TEKST.form.Visible());
    EXPECT_FALSE(windows->F130_TEKST.form.Modal());
    windows->F130_TEKST.form.Close();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuNewGame,
    testing::Values(NewGameCase{"NewMission", &TF2_MENI::BTsSCEN, KindMission, 1, true},
                    NewGameCase{"DeathMatch", &TF2_MENI::SBtDEATH, KindDeathMatch, 1, true},
                    NewGameCase{"NewCampaign", &TF2_MENI::SBtCAMP, KindCampaign, 9, false}),
    [](const testing::TestParamInfo<NewGameCase>& i) { return std::string(i.param.name); });

// The campaign's screen is not modal, so the menu still takes clicks. The three other ways into a
// game must then change nothing and only bring the open screen forward.
TEST_F(MenuTest, WhileTheCampaignsDifficultyScreenIsOpenNoSecondRoadStarts) {
  TF2_MENI& menu = windows->F2_MENI;
  test::Click(menu.SBtCAMP, 10, 10);
  ASSERT_TRUE(windows->F130_TEKST.form.Visible());
  ASSERT_EQ(GameKind, KindCampaign);
  test::Click(menu.SBtDEATH, 10, 10);
  test::Click(menu.BTsSCEN, 10, 10);
  DialogScript dialogs;
  test::Click(menu.SBtLOAD, 10, 10);
  EXPECT_EQ(GameKind, KindCampaign);
  EXPECT_TRUE(dialogs.shown.empty()) << "no load dialog";
  EXPECT_TRUE(windows->F130_TEKST.form.Visible());
  EXPECT_FALSE(windows->F130_TEKST.form.Modal());
  EXPECT_EQ(ActiveForm(), &windows->F130_TEKST.form) << "the open road comes to the front";
  // Four clicks, four sounds: CAMPAIGN and the three refused ones. A refused button still sounds,
  // and nothing else is logged.
  EXPECT_EQ(Log(), (std::vector<std::string>(4, "sound 253")));
  // The other buttons stay usable.
  ClickAndClose(menu.SBtABOUT);
  EXPECT_EQ(modalShown, &windows->F70_PORUKA.form);
  EXPECT_EQ(NoticeCode, 53);
  windows->F130_TEKST.form.Close();
}

struct ModalCase {
  const char* name;
  SpeedButton TF2_MENI::*button;
  // A function, since the window's address is known only once the test has its own TWindows.
  Form* (*window)(TWindows&);
  int noticeAfter;     // NoticeCode 0 before the click
  int scoreKindAfter;  // ScoreTableKind 3 before the click
};

class MenuModal : public MenuTest, public testing::WithParamInterface<ModalCase> {};

TEST_P(MenuModal, OpensItsWindowModally) {
  const ModalCase& c = GetParam();
  // Starting values unlike the expected changes: only the hall of fame button turns 3 into 1, and
  // only ABOUT turns 0 into 53.
  NoticeCode = 0;
  ScoreTableKind = 3;
  ClickAndClose(windows->F2_MENI.*c.button);
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log().front(), "sound 253");
  EXPECT_EQ(modalShown, c.window(*windows));
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(NoticeCode, c.noticeAfter);
  EXPECT_EQ(ScoreTableKind, c.scoreKindAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuModal,
    testing::Values(ModalCase{"Tutorial", &TF2_MENI::sbtTUTOR, [](TWindows& w) { return &w.FTUTOR.form; }, 0, 3},
                    ModalCase{"HallOfFame", &TF2_MENI::sbSKOR, [](TWindows& w) { return &w.F88_SKOR.form; }, 0, 1},
                    ModalCase{"About", &TF2_MENI::SBtABOUT, [](TWindows& w) { return &w.F70_PORUKA.form; }, 53, 3}),
    [](const testing::TestParamInfo<ModalCase>& i) { return std::string(i.param.name); });

TEST_F(MenuTest, HelpOpensThePageOfTheGameFolder) {
  std::vector<std::string> opened;
  // Returning true tells the menu that the page was opened, so no message may follow.
  SetDesktopOpener([&](const std::string& what) {
    opened.push_back(what);
    return true;
  });
  DialogScript dialogs;
  test::Click(windows->F2_MENI.SBtHELP, 10, 10);
  EXPECT_EQ(Log(), std::vector<std::string>{"sound 253"});
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(fs::path(opened[0]), GamePath("\\help\\help.htm"));
  EXPECT_TRUE(fs::exists(opened[0]));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MenuTest, HelpThatCannotOpenSaysSo) {
  test::ScratchFolder folder{"menu_help"};
  bool asked = false;
  // The comma notes the call and then returns false, as when no program opens the page.
  SetDesktopOpener([&](const std::string&) { return asked = true, false; });
  DialogScript dialogs;
  test::Click(windows->F2_MENI.SBtHELP, 10, 10);  // no program for the page
  ASSERT_TRUE(asked);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find("help.htm"), std::string::npos) << dialogs.shown[0].text;

  // The scratch folder has no help page. The menu finds that out before it calls the opener, and
  // its message names the folder.
  GameFolder = folder.path().string();  // no page at all: the opener is not asked
  asked = false;
  test::Click(windows->F2_MENI.SBtHELP, 10, 10);
  EXPECT_FALSE(asked);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_NE(dialogs.shown[1].text.find("MISSING"), std::string::npos) << dialogs.shown[1].text;
  EXPECT_NE(dialogs.shown[1].text.find(folder.path().string()), std::string::npos) << dialogs.shown[1].text;
}

TEST_F(MenuTest, ExitOnAnEightHundredBySixHundredDesktopChangesNoDisplayMode) {
  CheckDisplayMode(nullptr);
  TurnNumber = 3;  // a battle in progress
  windows->Form1.form.Show();
  // Drops whatever showing the battle window may have logged, so the exact comparison below covers
  // the EXIT click alone.
  Log().clear();
  test::Click(windows->F2_MENI.SBtEXIT, 10, 10);
  EXPECT_EQ(Log(), std::vector<std::string>{"sound 253"});
  EXPECT_TRUE(Terminated());
  EXPECT_FALSE(windows->Form1.form.Visible());
  // The desktop already had the wanted size, so neither the check nor EXIT touched the display.
  EXPECT_TRUE(display.log.empty());
}

TEST_F(MenuTest, ExitPutsBackTheModeTheSplashChanged) {
  // The first mode is the current one. Of the two 800 x 600 modes, the switch takes the one at
  // 60000, whose last field is the 2 seen in "ChangeMode 2".
  const std::vector<DisplayMode> modes = {DisplayMode{1280, 1024, 24, 60000, 1}, DisplayMode{800, 600, 24, 60000, 2},
                                          DisplayMode{800, 600, 24, 75000, 3}};
  test::FakeDisplay larger(modes, 0);
  SetDisplayBackend(&larger);
  ASSERT_EQ(CheckDisplayMode(nullptr), DisplayCheck::Switched);
  test::Click(windows->F2_MENI.SBtEXIT, 10, 10);
  EXPECT_TRUE(Terminated());
  EXPECT_EQ(larger.log, (std::vector<std::string>{"ChangeMode 2", "RestoreEarlierMode"}));
  EXPECT_EQ(larger.CurrentMode(), modes[0]);
  // The local display is gone when this body ends, so the fixture's own is put back before then.
  SetDisplayBackend(&display);
}

TEST_F(MenuTest, TheWindowManagersCloseIsTheWayOutToo) {
  // Calling an empty handler would throw, so the test stops here if none is set.
  ASSERT_TRUE(windows->F2_MENI.form.OnCloseRequest);
  windows->F2_MENI.form.OnCloseRequest();
  EXPECT_TRUE(Terminated());
}

TEST_F(MenuTest, LoadGameCancelledChangesNothing) {
  SelectScenario(test::FirstRecordOf(KindMission));
  PrepareMission();
  // Copies taken before the click, to compare the whole state afterwards rather than single
  // fields.
  const TBattle battle = Battle;
  const TCampaignCarry carry = Carry;
  const TScreenState screen = Screen;
  const TUnitClass destroyer = ClassTable[43];
  // Blanked on purpose: LOAD GAME rebuilds the class table before it asks for a file, so the entry
  // comes back even though the dialog is cancelled.
  ClassTable[43] = TUnitClass{};
  DialogScript dialogs;  // nothing queued: the dialog is cancelled
  test::Click(windows->F2_MENI.SBtLOAD, 10, 10);
  EXPECT_TRUE(ClassTable[43] == destroyer) << "the class table is built again first";
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, DialogRecord::Open);
  EXPECT_EQ(dialogs.shown[0].caption, "Tesk  load game");
  EXPECT_EQ(Log(), std::vector<std::string>{"sound 253"});
  EXPECT_TRUE(Battle == battle);
  EXPECT_TRUE(Carry == carry);
  EXPECT_TRUE(Screen == screen);
  EXPECT_FALSE(windows->F08_UVOD.form.Visible());
  EXPECT_EQ(ActiveForm(), &windows->F2_MENI.form);
}

TEST_F(MenuTest, LoadGameGoesThroughTheBriefingIntoTheSavedBattle) {
  test::ScratchFolder folder{"menu_load"};
  SelectScenario(test::FirstRecordOf(KindMission));
  PrepareMission();
  // Turn 4 goes into the file. The briefing shows "4. TURN", and the battle window then moves on
  // to turn 5.
  TurnNumber = 4;
  const std::string name = CurrentScenario.Name.str();
  const TUnitRecord first = UnitTable[PlayerUnitBase + 1];
  const fs::path file = folder.path() / "saved.sav";
  WriteSaveFile(file);
  // Replaces the running game with one of another kind, so the name, turn and unit checked below
  // have to come from the file.
  test::StartFreshGame(KindDeathMatch);
  GameFolder = HV_TEST_GAME_DIR;

  DialogScript dialogs;
  dialogs.AnswerFile(file.string());
  TF08_UVOD& briefing = windows->F08_UVOD;
  bool briefed = false;
  // Runs while the modal briefing is open. Its OK click ends the briefing and lets the LOAD GAME
  // click go on into the battle window.
  test::Later([&] {
    briefed = briefing.form.Visible() && briefing.form.Modal();
    EXPECT_EQ(BattleJustLoaded, 1);
    // Set only for the way through the briefing: it hides the purchase button here and is 0 again
    // once the battle is open.
    EXPECT_EQ(ResumingSavedGame, 1);
    EXPECT_FALSE(briefing.SBTproduct.Visible()) << "no purchases in a resumed game";
    EXPECT_EQ(briefing.LbIMEsc.Caption(), name);
    EXPECT_EQ(briefing.LBvreme.Caption(), "4. TURN");
    test::Click(briefing.SBTok, 10, 10);
  });
  test::Click(windows->F2_MENI.SBtLOAD, 10, 10);
  EXPECT_TRUE(briefed);
  EXPECT_FALSE(briefing.form.Visible());
  EXPECT_TRUE(windows->Form1.form.Visible());
  EXPECT_EQ(ResumingSavedGame, 0);
  EXPECT_EQ(BattleJustLoaded, 0) << "the battle window took the load";
  EXPECT_EQ(TurnNumber, 5) << "the file holds the turn before the one whose notice saved it";
  EXPECT_EQ(UnitTable[PlayerUnitBase + 1].Class, first.Class);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 1].X, first.X);
  EXPECT_EQ(Log().front(), "sound 253");
}

TEST_F(MenuTest, ABrokenSavedGameIsReportedByNameAndLeavesTheMenuAsItWas) {
  test::ScratchFolder folder{"menu_broken"};
  const fs::path file = folder.path() / "broken.sav";
  std::ofstream(file, std::ios::binary) << "not a saved game";
  const TBattle battle = Battle;
  DialogScript dialogs;
  dialogs.AnswerFile(file.string());
  test::Click(windows->F2_MENI.SBtLOAD, 10, 10);
  // The first entry is the file dialog itself, the second the error message.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_NE(dialogs.shown[1].text.find("broken.sav"), std::string::npos) << dialogs.shown[1].text;
  // The file is refused without a trace in the running battle.
  EXPECT_TRUE(Battle == battle);
  EXPECT_FALSE(windows->F08_UVOD.form.Visible());
}

TEST_F(MenuTest, ActivatingTheMenuAgainShowsNoSplashAndLoadsNothing) {
  int splashes = 0;
  // Takes the place of the splash window's own handler and counts the times it is shown.
  windows->F0_KARA.form.OnShow = [&] { ++splashes; };
  // Emptied as a marker: a second load would fill the list again.
  Pictures.FlagImages.Clear();
  windows->F2_MENI.form.Hide();
  windows->F2_MENI.form.Show();
  EXPECT_EQ(splashes, 0);
  EXPECT_EQ(Pictures.FlagImages.Count(), 0) << "the pictures are not loaded again";
  // The fixture loads the graphics once for the whole run, so the list emptied above has to be
  // filled again for later tests.
  LoadGraphics();
}

TEST_F(MenuTest, PaintsItsPicturesAndTitle) {
  TF2_MENI& menu = windows->F2_MENI;
  menu.form.Repaint();
  EXPECT_EQ(menu.lbVERZIJA.Caption(), "Ver 1.08");
  const Bitmap& background = CachedPicture("\\BMP\\MENI\\QVmeni.bmp");
  ASSERT_GT(background.Width(), 0);
  const Canvas& c = menu.form.GetCanvas();
  // The picture starts 15 pixels from the left edge, so window point 215 is its column 200, and
  // point 5 lies outside it.
  EXPECT_EQ(c.Pixel(15 + 200, 300), background.GetCanvas().Pixel(200, 300));
  EXPECT_EQ(c.Pixel(5, 300), clBlack) << "left of the menu picture";
  EXPECT_EQ(menu.form.Width(), 800);
  EXPECT_EQ(menu.SBtEXIT.Top(), 541);
  EXPECT_EQ(menu.titleBlock.title.Caption(), "Halvernost");
}

}  // namespace
}  // namespace hv
