// The HQ window shown offscreen over the battle window, with every window of the program made by
// the windows' owner: the status panel and roster where the layout puts them, the windows it
// opens taking input over it, RETURN TO GAME, HELP, and the two exits with what runs after them.
#include "hq_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "application.h"
#include "dialogs.h"
#include "display_mode.h"
#include "fake_display.h"
#include "game_folder.h"
#include "game_folder_fixture.h"
#include "later.h"
#include "mission_end.h"
#include "objectives.h"
#include "scaled_font.h"
#include "shell_mail.h"
#include "test_pictures.h"
#include "ui_test_support.h"
#include "windows.h"

namespace hv {
namespace {

using test::Later;

// Runs work inside the modal loop of form, once it runs; gives up (failing) after many tries.
void InsideModal(Form& form, std::function<void()> work, int triesLeft = 2000) {
  Later([&form, work, triesLeft] {
    if (form.Modal()) work();
    else if (triesLeft > 0) InsideModal(form, work, triesLeft - 1);
    else ADD_FAILURE() << "the window never became modal";
  });
}

// The screen host with the end of a mission recorded instead of shown: what was still open, and
// whether any window's modal loop was still on the stack, when the mission ended.
class EndRecordingHost : public ScreenHost {
 public:
  explicit EndRecordingHost(TWindows& w) : ScreenHost(w.Form1, &w.F70_PORUKA), windows_(w) {}
  struct End {
    int result;
    bool hqShown;
    bool battleShown;
    bool anyModal;
  };
  void ShowEndOfMission() override {
    TWindows& w = windows_;
    const bool modal = w.F95_HQ.form.Modal() || w.F70_PORUKA.form.Modal() || w.FTUTOR.form.Modal() ||
                       w.F_TECH.form.Modal();
    ends.push_back({MissionResult, w.F95_HQ.form.Visible(), w.Form1.form.Visible(), modal});
  }
  std::vector<End> ends;

 private:
  TWindows& windows_;
};

class HQWindowTest : public test::GameFolderFixture<> {
 protected:
  void SetUp() override {
    GameFolderFixture::SetUp();
    SetHost(&screen);
    PlayerSide = 3;
    EnemySide = 7;
    TurnNumber = 3;  // a battle under way: showing its window starts nothing
    DestroyAllGoal();
    Place(PlayerUnitBase + 1, 43, 5, 5);
    Place(PlayerUnitBase + 2, 53, 8, 6);
    Place(EnemyUnitBase + 1, 43, 25, 25);
    Place(EnemyUnitBase + 2, 43, 26, 25);
    SetDesktopOpener([this](const std::string& what) {
      opened.push_back(what);
      return true;
    });
  }
  void TearDown() override {
    SetDesktopOpener({});
    SetDisplayBackend(nullptr);
    DisplayModeChanged = 0;
    for (Form* f : {&windows.F90_FLOTA.form, &windows.F08_UVOD.form, &windows.F6_KUPI.form, &windows.Form1.form, &menu})
      f->Hide();
    GameFolderFixture::TearDown();
  }
  // The menu under the battle, then the battle window.
  void ShowBattle() {
    menu.Show();
    windows.Form1.form.Show();
  }
  // Clicks the battle window's HQ button; inside the HQ's loop, work runs. An HQ left open is
  // closed, so that a failing check cannot hang the test.
  void FromTheHQ(const std::function<void()>& work) {
    Later([this, work] {
      hqWasModal = windows.F95_HQ.form.Modal();
      work();
      if (windows.F95_HQ.form.Modal() && windows.F95_HQ.form.ModalResult() == mrNone) windows.F95_HQ.form.Close();
    });
    test::Click(windows.Form1.status.btHQ, 20, 8);
  }
  // An order that waits for the player's fire orders: the mission's end must unwind it, and
  // nothing of it may run after the wait.
  static testing::AssertionResult WaitingOrderUnwound() {
    bool wentOn = false;
    const bool unwound = CatchMissionEnd([&] {
      OrderMode = 2;
      while (OrderMode == 2) Host().WaitForFireOrders();
      wentOn = true;
    });
    if (wentOn) return testing::AssertionFailure() << "the order went on after the wait";
    if (!unwound) return testing::AssertionFailure() << "no end of mission unwound the order";
    return testing::AssertionSuccess();
  }
  bool TakesInput(const Form& f) { return f.Visible() && f.TakesInput(); }

  test::TestPictures pictures;
  TWindows windows;
  EndRecordingHost screen{windows};
  Form menu{800, 600};  // stands in for the main menu, which shows under every battle
  std::vector<std::string> opened;
  bool hqWasModal = false;
};

TEST_F(HQWindowTest, TheBattlesHQButtonShowsTheHQModallyAndRETURNTOGAMEGoesBack) {
  ShowBattle();
  bool looked = false;
  FromTheHQ([&] {
    looked = true;
    TF95_HQ& hq = windows.F95_HQ;
    EXPECT_TRUE(hq.form.Active());
    EXPECT_FALSE(windows.Form1.form.TakesInput());
    EXPECT_EQ(hq.form.Width(), 800);  // maximised on the 800 x 600 screen
    EXPECT_EQ(hq.btRETURN.Left(), 649);
    EXPECT_EQ(hq.btRETURN.Top(), 529);
    hq.form.Repaint();
    EXPECT_EQ(hq.LBIMEZEMLJE.Caption(), SideName(3));
    test::Click(hq.btRETURN, 20, 10);
    EXPECT_EQ(hq.form.ModalResult(), mrCancel);
  });
  EXPECT_TRUE(looked);
  EXPECT_TRUE(hqWasModal);
  EXPECT_FALSE(windows.F95_HQ.form.Visible());
  EXPECT_TRUE(windows.Form1.form.Active());
  EXPECT_TRUE(windows.Form1.form.TakesInput());
  EXPECT_EQ(MissionOver, 0);
  EXPECT_TRUE(screen.ends.empty());

  // A disabled HQ button opens nothing.
  Host().SetHQEnabled(false);
  looked = false;
  FromTheHQ([&] { looked = true; });
  EXPECT_FALSE(windows.F95_HQ.form.Visible());
  QCoreApplication::processEvents();
  EXPECT_TRUE(looked);
  EXPECT_FALSE(hqWasModal);
}

TEST_F(HQWindowTest, TheWindowsOpenedWithoutWaitingTakeInputOverTheModalHQ) {
  ShowBattle();
  TF95_HQ& hq = windows.F95_HQ;
  FromTheHQ([&] {
    test::Click(hq.BTobj, 20, 10);
    EXPECT_TRUE(TakesInput(windows.F08_UVOD.form));
    EXPECT_TRUE(windows.F08_UVOD.form.Active());

    test::Click(hq.btORDER, 20, 10);
    TF90_FLOTA& fleet = windows.F90_FLOTA;
    EXPECT_EQ(fleet.FleetScreenMode, 1);
    EXPECT_TRUE(TakesInput(fleet.form));
    test::Click(hq.btLOSSES, 20, 10);  // the HQ takes input too, and shows the other page
    EXPECT_EQ(fleet.FleetScreenMode, 2);
    EXPECT_TRUE(fleet.form.Active());
    test::Click(fleet.btOK, 20, 10);
    EXPECT_FALSE(fleet.form.Visible());

    test::Click(hq.btBUY, 20, 10);
    EXPECT_FALSE(windows.Form1.form.Visible());
    EXPECT_TRUE(TakesInput(windows.F6_KUPI.form));
    EXPECT_TRUE(windows.F6_KUPI.form.Active());
    EXPECT_TRUE(hq.form.Visible());
    EXPECT_TRUE(hq.form.Modal());

    test::Click(hq.btRETURN, 20, 10);
  });
  EXPECT_TRUE(windows.Form1.form.Visible());
  EXPECT_FALSE(hq.form.Visible());
}

TEST_F(HQWindowTest, TheTechnologyCentreAndTheTutorialAreModalOverTheHQ) {
  ShowBattle();
  TF95_HQ& hq = windows.F95_HQ;
  bool inTech = false, inTutorial = false;
  FromTheHQ([&] {
    Later([&] {
      inTech = windows.F_TECH.form.Modal() && windows.F_TECH.form.Active();
      EXPECT_FALSE(hq.form.TakesInput());
      windows.F_TECH.form.Close();
    });
    test::Click(hq.sbtTECH, 20, 10);
    EXPECT_FALSE(windows.F_TECH.form.Visible());
    EXPECT_TRUE(hq.form.TakesInput());

    Later([&] {
      TFTUTOR& tutor = windows.FTUTOR;
      inTutorial = tutor.form.Modal();
      EXPECT_EQ(tutor.PC.ActivePage(), 0);
      test::Click(tutor.btNEXT, 10, 10);
      EXPECT_EQ(tutor.PC.ActivePage(), 1);
      test::Click(tutor.btCLOSE, 10, 10);
      if (tutor.form.ModalResult() == mrNone) tutor.form.Close();
    });
    test::Click(hq.sbtTUTOR, 20, 10);
    EXPECT_FALSE(windows.FTUTOR.form.Visible());
    EXPECT_TRUE(hq.form.Active());
  });
  EXPECT_TRUE(inTech);
  EXPECT_TRUE(inTutorial);
}

TEST_F(HQWindowTest, HELPOpensTheHelpPageWithTheDesktopsOpener) {
  ShowBattle();
  FromTheHQ([&] {
    test::Click(windows.F95_HQ.btHELP, 20, 10);
    EXPECT_TRUE(windows.F95_HQ.form.Visible());
  });
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], GamePath("\\help\\help.htm").string());
  EXPECT_TRUE(std::filesystem::exists(opened[0])) << opened[0];
}

TEST_F(HQWindowTest, EXITTOMENUAnsweredNoLeavesTheHQOpenAndTheBattleAsItWas) {
  ShowBattle();
  const TBattle before = Battle;
  FromTheHQ([&] {
    test::Click(windows.F95_HQ.btEND, 20, 10);
    EXPECT_TRUE(windows.F95_HQ.form.Visible());
    EXPECT_EQ(windows.F95_HQ.form.ModalResult(), mrNone);
  });
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Are you sure you want to quit the mission?");
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
  EXPECT_TRUE(Battle == before);
  EXPECT_TRUE(screen.ends.empty());
  EXPECT_TRUE(windows.Form1.form.Visible());
}

TEST_F(HQWindowTest, EXITTOMENUEndsTheMissionAbortedOnceTheHQsLoopIsOverAndTheMenuIsActiveAgain) {
  for (int mission = 1; mission <= 2; ++mission) {
    SCOPED_TRACE(mission);
    MissionOver = 0;
    ShowBattle();
    dialogs.Answer(mrYes);
    FromTheHQ([&] { test::Click(windows.F95_HQ.btEND, 20, 10); });
    ASSERT_EQ(screen.ends.size(), static_cast<std::size_t>(mission));
    const EndRecordingHost::End& end = screen.ends.back();
    EXPECT_EQ(end.result, ResultAborted);
    EXPECT_FALSE(end.hqShown);
    EXPECT_FALSE(end.battleShown);
    EXPECT_FALSE(end.anyModal) << "the end of the mission would run inside an old loop";
    EXPECT_EQ(MissionOver, 1);
    EXPECT_FALSE(windows.Form1.form.Visible());
    EXPECT_TRUE(menu.Active());
  }
}

TEST_F(HQWindowTest, EXITTOMENUShowsTheEndOfMissionAbortedAndItsOKLeavesTheMenuActive) {
  SetHost(&windows.host);  // the program's own end of mission
  ShowBattle();
  dialogs.Answer(mrYes);
  bool ended = false;
  FromTheHQ([&] {
    InsideModal(windows.F85_KRAJ.form, [&] {
      TF85_KRAJ& end = windows.F85_KRAJ;
      ended = end.form.Modal();
      EXPECT_FALSE(windows.F95_HQ.form.Modal()) << "the HQ's loop is over before the end of the mission";
      EXPECT_FALSE(windows.Form1.form.Visible());
      end.form.Repaint();
      EXPECT_EQ(end.lbTEXT.Caption(), "MISSION ABORTED");
      test::Click(end.SBtOK, 10, 10);
      if (end.form.Modal() && end.form.ModalResult() == mrNone) end.form.Close();
    });
    test::Click(windows.F95_HQ.btEND, 20, 10);
  });
  EXPECT_TRUE(ended);
  EXPECT_FALSE(windows.F85_KRAJ.form.Visible());
  EXPECT_TRUE(menu.Active());
}

TEST_F(HQWindowTest, EXITTOMENUDuringTheFireOrderWaitUnwindsTheOrderThatWaited) {
  ShowBattle();
  dialogs.Answer(mrYes);
  Later([&] {
    // The HQ button is clicked while the order waits for the player's fire orders.
    FromTheHQ([&] { test::Click(windows.F95_HQ.btEND, 20, 10); });
  });
  EXPECT_TRUE(WaitingOrderUnwound());
  ASSERT_EQ(screen.ends.size(), 1u);
  EXPECT_EQ(screen.ends[0].result, ResultAborted);
}

TEST_F(HQWindowTest, EXITTOWINDOWSQuitsFromEveryNestedLoopAndRunsNoGameCodeAfter) {
  test::FakeDisplay display{{DisplayMode{1024, 768, 32, 60000, 1}}, 0};
  SetDisplayBackend(&display);
  DisplayModeChanged = 1;
  ShowBattle();
  int menuActivations = 0;
  menu.OnActivate = [&] { ++menuActivations; };
  dialogs.Answer(mrYes);
  Later([&] { FromTheHQ([&] { test::Click(windows.F95_HQ.btWIN, 20, 10); }); });
  EXPECT_TRUE(WaitingOrderUnwound());
  EXPECT_TRUE(Terminated());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Are you sure you want to quit the game?");
  EXPECT_EQ(display.log, std::vector<std::string>{"RestoreEarlierMode"});
  EXPECT_EQ(MissionOver, 1);
  EXPECT_TRUE(screen.ends.empty()) << "no end of mission after the quit";
  EXPECT_EQ(menuActivations, 0) << "the window left showing is not activated after the quit";
  EXPECT_FALSE(windows.F95_HQ.form.Visible());
  EXPECT_FALSE(windows.Form1.form.Visible());
}

// The status panel drawn on the HQ's canvas, against the same texts drawn apart.
class HQStatusTest : public HQWindowTest {
 protected:
  Canvas& Paint() {
    windows.F95_HQ.form.Show();
    windows.F95_HQ.form.Repaint();
    return windows.F95_HQ.form.GetCanvas();
  }
  // The shadowed objective line as the panel should show it, on black.
  static Bitmap ObjectiveLine(const Font& font, const std::string& text) {
    Bitmap b(800, 600);
    Canvas& c = b.GetCanvas();
    c.brush = {clBlack, BrushStyle::Solid};
    c.FillRect({0, 0, 800, 600});
    c.brush.style = BrushStyle::Clear;
    c.font = font;
    c.font.color = clYellow;
    c.TextOut(180, 26, text);
    c.font.color = clBlue;
    c.TextOut(179, 25, text);
    return b;
  }
  static bool SameBand(const Canvas& a, const Canvas& b) {
    for (int y = 20; y < 48; ++y)
      for (int x = 170; x < 500; ++x)
        if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
  }
  void TearDown() override {
    windows.F95_HQ.form.Hide();
    HQWindowTest::TearDown();
  }
};

TEST_F(HQStatusTest, TheObjectiveLineCountsTheLiveEnemyUnitsOrTheEscortedShips) {
  UnitTable[EnemyUnitBase + 2].Alive = 0;
  EXPECT_TRUE(SameBand(Paint(), ObjectiveLine(ScaledArial(11, true, clBlue), "TOTAL ACTIVE ENEMY UNITS: 1").GetCanvas()));
  UnitTable[EnemyUnitBase + 1].Alive = 0;
  EXPECT_TRUE(SameBand(Paint(), ObjectiveLine(ScaledArial(11, true, clBlue), "TOTAL ACTIVE ENEMY UNITS: 0").GetCanvas()));
  Objectives[1].Kind = ObjectiveEscort;
  Objectives[1].Arrived = 2;
  EXPECT_TRUE(SameBand(Paint(),
                       ObjectiveLine(ScaledArial(10, false, clBlue), "MISSION OBJECTIVE: Safely escorted ships: 2")
                           .GetCanvas()));
  Objectives[1].Kind = ObjectiveTakeMajorStations;
  Bitmap black = ObjectiveLine(ScaledArial(10, false, clBlack), "");
  EXPECT_TRUE(SameBand(Paint(), black.GetCanvas()));
}

TEST_F(HQStatusTest, EachRosterRowShowsTheUnitsPictureAndOnePipPerPoint) {
  TUnitRecord& destroyer = UnitTable[PlayerUnitBase + 1];
  destroyer.Fire = 0;
  destroyer.Shield = 3;
  destroyer.Speed = 2;
  Canvas& c = Paint();
  // Row 0 at y 72: no fire pip, three shield pips, two speed pips.
  EXPECT_NE(c.Pixel(182, 79), clRed);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.Pixel(216 + 4 * i, 79), clBlue) << i;
  EXPECT_NE(c.Pixel(216 + 12, 79), clBlue);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(c.Pixel(269 + 4 * i, 79), clAqua) << i;
  EXPECT_NE(c.Pixel(269 + 8, 79), clAqua);
  // The picture facing right, shrunk to half into (151, 70)-(172, 91).
  EXPECT_EQ(c.Pixel(151 + 18, 70 + 17), test::PictureColour(test::PictureList::Unit, ClassTable[43].PictureRow * 8));
  // Row 1: the cruiser's front and its rear half beside it.
  const TUnitRecord& cruiser = UnitTable[PlayerUnitBase + 2];
  for (int i = 0; i < cruiser.Fire; ++i) EXPECT_EQ(c.Pixel(183 + 4 * i, 104), clRed) << i;
  EXPECT_EQ(c.Pixel(151 + 18, 95 + 17), test::PictureColour(test::PictureList::Unit, ClassTable[53].PictureRow * 8));
  EXPECT_EQ(c.Pixel(130 + 18, 95 + 17),
            test::PictureColour(test::PictureList::Unit, (ClassTable[53].PictureRow + 1) * 8));
  // The class code on yellow.
  EXPECT_EQ(c.Pixel(10, 72), clYellow);
}

TEST_F(HQStatusTest, TheSecondColumnStartsWithTheTwentySecondLiveUnitAndTheListStopsAtIndex42) {
  // 21 live units: one column, no second legend, no dividing line.
  for (int k = 3; k <= 22; ++k) Place(PlayerUnitBase + k, 43, 1 + k % 20, 10 + k / 20);
  UnitTable[PlayerUnitBase + 5].Alive = 0;
  const int lastRow = 72 + 25 * 20;
  Canvas& one = Paint();
  EXPECT_EQ(one.Pixel(10, lastRow), clYellow);  // the 21st live unit in the first column's last row
  EXPECT_NE(one.Pixel(328, 300), clRed);
  EXPECT_NE(one.Pixel(340, 72), clYellow);

  // The 22nd live unit (index 23, as 5 is gone) starts the second column.
  Place(PlayerUnitBase + 23, 43, 3, 20);
  for (int k = 43; k <= 45; ++k) Place(PlayerUnitBase + k, 43, k - 40, 22);  // never listed
  Canvas& two = Paint();
  EXPECT_EQ(two.Pixel(328, 300), clRed);
  EXPECT_EQ(two.Pixel(340, 72), clYellow);
  EXPECT_NE(two.Pixel(340, 72 + 25), clYellow);
  EXPECT_NE(two.Pixel(10, lastRow + 25), clYellow);  // nothing below the first column
}

}  // namespace
}  // namespace hv
