// The battle window shown offscreen: the battle start at its activation, the paint, the blink,
// Alt+F4 and the window manager's close.
#include "U1_GLAVNI.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>

#include "application.h"
#include "battle_window_fixture.h"
#include "dialogs.h"
#include "display_mode.h"
#include "fake_display.h"
#include "game_folder.h"
#include "map_geometry.h"
#include "mission_end.h"
#include "mission_goals.h"
#include "scratch_folder.h"
#include "screen_host.h"
#include "test_pictures.h"
#include "ui_test_support.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

// The screen host, with the turn notice standing in for the modal notice window: closing it
// activates the battle window again, inside the battle start.
class NoticeHost : public ScreenHost {
 public:
  explicit NoticeHost(TForm1& battle) : ScreenHost(battle), battle_(battle) {}
  void ShowNotice() override {
    ++notices;
    battle_.form.BecomeActive(true);
  }
  int notices = 0;

 private:
  TForm1& battle_;
};

// Each test starts with the window not yet shown, so it can set the turn, the map or the pictures
// before Show starts the battle.
class BattleWindowTest : public test::BattleWindowFixture<NoticeHost> {
 protected:
  void SetUp() override {
    BattleWindowFixture::SetUp();
    TwoAgainstOne();
  }
  // A copy of the game's pictures without one of them.
  void UsePicturesWithout(const std::string& missing) {
    // The recursive copy creates MENI but not its parent, so BMP has to exist first.
    fs::create_directories(scratch.path() / "BMP");
    fs::copy(fs::path(HV_TEST_GAME_DIR) / "BMP" / "MENI", scratch.path() / "BMP" / "MENI", fs::copy_options::recursive);
    fs::remove(scratch.path() / "BMP" / "MENI" / missing);
    // Takes effect for pictures loaded after this, so it is called before the window is shown.
    GameFolder = scratch.path().string();
  }
  Color MapPixel(int x, int y) { return battle.EKR.GetCanvas().Pixel(x, y); }

  test::ScratchFolder scratch{"battle_window"};
};

TEST_F(BattleWindowTest, ANewBattleStartsOnceThoughTheTurnNoticeActivatesTheWindowAgain) {
  // A leftover line, to show that the battle start empties the log.
  battle.log.AddLogLine("left from the last battle");
  battle.form.Show();
  EXPECT_EQ(TurnNumber, 1);
  // NoticeHost activates the window from within the start. A second start there would raise the
  // turn to 2 and show a second notice.
  EXPECT_EQ(screen.notices, 1);
  EXPECT_EQ(SelectedUnit, PlayerUnitBase + 1);
  EXPECT_EQ(battle.log.LBinfo.Count(), 0);
  EXPECT_TRUE(battle.status.sbtSTR.Enabled());
  EXPECT_EQ(battle.status.sbtSTR.Caption(), "STR");
  EXPECT_EQ(battle.status.LBpare.Caption(), "PP: " + std::to_string(ProductionPoints));
  // Plain activations later in the battle must not start it again either.
  battle.form.BecomeActive(true);
  battle.form.BecomeActive(true);
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_EQ(screen.notices, 1);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BattleWindowTest, TheTurnsFirstLinesStayInTheLog) {
  // A line written inside the turn start, as refuelling and the fixed units write theirs.
  struct LoggingHost : NoticeHost {
    using NoticeHost::NoticeHost;
    void ShowNotice() override {
      AddLogLine("first line of the turn");
      NoticeHost::ShowNotice();
    }
  } logging{battle};
  // Replaces the fixture's host before Show, because the start asks the host for its notice.
  SetHost(&logging);
  battle.form.Show();
  // The log is emptied before the turn's first lines are written; emptying it afterwards would
  // leave a count of 0.
  ASSERT_EQ(battle.log.LBinfo.Count(), 1);
  EXPECT_EQ(battle.log.LBinfo.Item(0), "first line of the turn");
  // logging is a local object, so the host is switched back before it goes.
  SetHost(&screen);
}

TEST_F(BattleWindowTest, ALoadedGameAtTurnSevenStartsOnceAndGetsItsHullMarksBackOnce) {
  // The start adds one to the saved turn, 7 to 8, and clears BattleJustLoaded, so the activations
  // that follow count as ordinary ones.
  TurnNumber = 7;
  BattleJustLoaded = 1;
  const TUnitRecord& ship = Place(PlayerUnitBase + 3, 53, 15, 15, 1);  // diagonal: two crossed cells
  battle.form.Show();
  EXPECT_EQ(TurnNumber, 8);
  EXPECT_EQ(BattleJustLoaded, 0);
  EXPECT_EQ(screen.notices, 1);
  // Heading 1 crosses the cells left of and above the bow.
  EXPECT_NE(HullMarkGrid[ship.X - 1][ship.Y], 0);
  EXPECT_EQ(CellCodeAt(ship.X - 1, ship.Y) % 10, 1);
  EXPECT_EQ(CellCodeAt(ship.X, ship.Y - 1) % 10, 1);
  // Activated and painted once more: the last digit of the cell code must still be 1, as the marks
  // are not added a second time.
  battle.form.BecomeActive(true);
  battle.form.Repaint();
  EXPECT_EQ(TurnNumber, 8);
  EXPECT_EQ(CellCodeAt(ship.X - 1, ship.Y) % 10, 1);
}

// A picture file to leave out, and whether the battle comes from a saved game instead of starting
// new.
struct MissingPicture {
  const char* file;
  bool loaded;
};

class MissingPictureTest : public BattleWindowTest, public ::testing::WithParamInterface<MissingPicture> {};

TEST_P(MissingPictureTest, AMissingPictureIsReportedOnceAndTheBattleStartsOnce) {
  UsePicturesWithout(GetParam().file);
  if (GetParam().loaded) {
    TurnNumber = 7;
    BattleJustLoaded = 1;
  }
  // Taken before Show, so one expectation serves both kinds of start; for the loaded game it is 7
  // + 1 = 8.
  const int turn = TurnNumber + 1;
  battle.form.Show();
  // Further activations and paints meet the same missing file. They must neither report it again
  // nor repeat the start.
  for (int i = 0; i < 3; ++i) {
    battle.form.BecomeActive(true);
    battle.form.Repaint();
  }
  EXPECT_EQ(TurnNumber, turn);
  EXPECT_EQ(screen.notices, 1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find(GetParam().file), std::string::npos) << dialogs.shown[0].text;
}

INSTANTIATE_TEST_SUITE_P(Pictures, MissingPictureTest,
                         ::testing::Values(MissingPicture{"maska.BMP", false}, MissingPicture{"MALIbrod.BMP", false},
                                           MissingPicture{"maska2.BMP", true}, MissingPicture{"MALIbrod.BMP", true}));

// Guards against pictures kept from the battle before: the source list changes between two
// battles, and the second must draw from the new one.
TEST_F(BattleWindowTest, TheNextBattleShowsItsOwnPictures) {
  battle.form.Show();
  // An empty cell far from the units: background 0 of the tactical view.
  ASSERT_EQ(MapGrid[1][1], 0);
  // Unscrolled, pixel (30, 30) lies in the map's first cell, which is 42 pixels wide and high.
  ScrollX = ScrollY = 0;
  battle.form.Repaint();
  ASSERT_EQ(MapPixel(30, 30), test::PictureColour(test::PictureList::Background, 0));
  // The next battle's backgrounds differ.
  Bitmap navy(42, 42);
  navy.GetCanvas().brush = {clNavy, BrushStyle::Solid};
  navy.GetCanvas().FillRect({0, 0, 42, 42});
  Pictures.BackgroundSourceImages.Clear();
  for (int i = 0; i < 7; ++i) Pictures.BackgroundSourceImages.Add(navy);
  // Turn 0 makes the next activation a battle start, without closing the window.
  TurnNumber = 0;
  battle.form.BecomeActive(true);
  // Set again after the start, so that the pixel read below belongs to the same cell as before.
  ScrollX = ScrollY = 0;
  battle.form.Repaint();
  EXPECT_EQ(MapPixel(30, 30), clNavy);
}

TEST_F(BattleWindowTest, StandAndRepairLieAboveTheStatusPanel) {
  battle.form.Show();
  int stands = 0, repairs = 0;
  // Counters take the place of the game's handlers, so a click gives no order to a unit.
  battle.status.btSTAND.OnClick = [&] { ++stands; };
  battle.status.BtREPAIR.OnClick = [&] { ++repairs; };
  // A disabled button would not take the click, whatever its place in the window.
  battle.status.SetRepairEnabled(true);
  // Clicks at the buttons' places in the window: whatever lies on top there takes them.
  test::Click(battle.status.btSTAND, 20, 8);
  test::Click(battle.status.BtREPAIR, 25, 8);
  EXPECT_EQ(stands, 1);
  EXPECT_EQ(repairs, 1);
}

TEST_F(BattleWindowTest, AMapEighteenCellsHighHasNoStrategicView) {
  // Set before Show, because the battle start decides whether the button is enabled. The first
  // test sees it enabled at the fixture's own height.
  MapHeight = 18;
  battle.form.Show();
  EXPECT_FALSE(battle.status.sbtSTR.Enabled());
}

TEST_F(BattleWindowTest, TheBlinkAlternatesTheSelectedUnitsSquareOnlyWhileTheWindowIsActive) {
  battle.form.Show();
  const TUnitRecord& u = UnitTable[SelectedUnit];
  // Two pixels into the unit's cell is the navy inside of the selection square, so this pixel
  // tells whether the square is drawn.
  const int px = ViewPixelX(u.X) + 2, py = ViewPixelY(u.Y) + 2;
  ASSERT_EQ(MapPixel(px, py), clNavy);
  battle.TblinkTimer();
  EXPECT_NE(MapPixel(px, py), clNavy);
  // The blink changes the picture; the unit itself is still selected afterwards.
  EXPECT_EQ(u.Selected, 1);
  battle.TblinkTimer();
  EXPECT_EQ(MapPixel(px, py), clNavy);

  Form other(100, 100);
  // Showing a second window takes the activation away. The square was drawn last, and a tick that
  // did its work would remove it.
  other.Show();
  ASSERT_FALSE(battle.form.Active());
  battle.TblinkTimer();
  EXPECT_EQ(MapPixel(px, py), clNavy);
  other.Hide();
  ASSERT_TRUE(battle.form.Active());

  // Nor during a group, the enemy phase or the strategic view.
  for (int which = 0; which < 3; ++which) {
    GroupMode = which == 0 ? 1 : 0;
    EnemyPhaseActive = which == 1 ? 1 : 0;
    CurrentView = which == 2 ? ViewMode::Strategic : ViewMode::Tactical;
    battle.TblinkTimer();
    EXPECT_EQ(MapPixel(px, py), clNavy) << which;
  }
  GroupMode = EnemyPhaseActive = 0;
  CurrentView = ViewMode::Tactical;
  // With all three conditions gone the next tick blinks again, so it was they that held it back.
  battle.TblinkTimer();
  EXPECT_NE(MapPixel(px, py), clNavy);
}

TEST_F(BattleWindowTest, AltF4EndsTheMissionAndTheProgram) {
  battle.form.Show();
  // With Ctrl held as well the key must do nothing; the same key with Alt alone then ends the
  // mission.
  QTest::keyPress(test::WindowOf(battle.EKR), Qt::Key_F4, Qt::AltModifier | Qt::ControlModifier);
  QTest::keyRelease(test::WindowOf(battle.EKR), Qt::Key_F4, Qt::AltModifier | Qt::ControlModifier);
  EXPECT_EQ(MissionOver, 0);
  EXPECT_TRUE(battle.form.Visible());
  QTest::keyPress(test::WindowOf(battle.EKR), Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(MissionOver, 1);
  EXPECT_FALSE(battle.form.Visible());
  EXPECT_TRUE(Terminated());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "GAME OVER. NEXT TIME USE EXIT BUTTON");
  EXPECT_FALSE(battle.CardBitmapsMade);
}

TEST_F(BattleWindowTest, AltF4PutsBackTheDesktopsModeOnlyWhenTheStartUpChangedIt) {
  // One mode of 800 x 600, the current one. The fake writes down the calls it gets.
  test::FakeDisplay display{{DisplayMode{800, 600, 32, 60000, 1}}, 0};
  SetDisplayBackend(&display);
  for (int changed : {0, 1}) {
    SCOPED_TRACE(changed);
    DisplayModeChanged = static_cast<std::uint8_t>(changed);
    // The round before ended the program, and the flag would still be set.
    ClearTerminated();
    battle.form.Show();
    QTest::keyPress(test::WindowOf(battle.EKR), Qt::Key_F4, Qt::AltModifier);
    QTest::keyRelease(test::WindowOf(battle.EKR), Qt::Key_F4, Qt::AltModifier);
    // The count is the flag itself: an empty log for 0, a single restore for 1.
    EXPECT_EQ(display.log, std::vector<std::string>(static_cast<std::size_t>(changed), "RestoreEarlierMode"));
  }
  DisplayModeChanged = 0;
  // display is a local object, so the backend is taken away before it goes.
  SetDisplayBackend(nullptr);
}

TEST_F(BattleWindowTest, TheWindowManagersCloseTakesTheRoadOfAltF4) {
  battle.form.Show();
  QCloseEvent e;
  // The event goes straight to the window's widget, as Qt delivers it when the window manager asks
  // for a close.
  QCoreApplication::sendEvent(battle.form.Widget(), &e);
  EXPECT_EQ(MissionOver, 1);
  EXPECT_FALSE(battle.form.Visible());
  EXPECT_TRUE(Terminated());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "GAME OVER. NEXT TIME USE EXIT BUTTON");
}

TEST_F(BattleWindowTest, TheFireOrderWaitHandlesInputUntilAHandlerEndsIt) {
  battle.form.Show();
  // The timer fires once events are handled, so the loop below ends only if the wait lets them
  // through.
  OrderMode = 2;
  // The player's fire order arrives as an event, handled inside the wait.
  QTimer::singleShot(0, [] { OrderMode = 1; });
  while (OrderMode == 2) Host().WaitForFireOrders();
  EXPECT_EQ(OrderMode, 1);
  // A mission ended by a handler inside the wait unwinds the order that waited.
  OrderMode = 2;
  // OrderMode stays 2 here, which leaves the exception as the way out of the loop.
  QTimer::singleShot(0, [] { MissionOver = 1; });
  EXPECT_THROW(
      {
        while (OrderMode == 2) Host().WaitForFireOrders();
      },
      MissionEnded);
}

TEST_F(BattleWindowTest, TheHostForwardsToTheViews) {
  battle.form.Show();
  Host().SetBanner(" ENEMY PHASE ", clRed, clYellow, true);
  EXPECT_TRUE(battle.status.lbENDTURNPORUKA.Visible());
  EXPECT_EQ(battle.status.lbENDTURNPORUKA.Caption(), " ENEMY PHASE ");
  Host().SetBanner("", clBlack, clBlack, false);
  EXPECT_FALSE(battle.status.lbENDTURNPORUKA.Visible());
  // The newest line stands at the top: after "one" and "two", item 0 is "two".
  Host().AddLogLine("one");
  Host().AddLogLine("two");
  EXPECT_EQ(battle.log.LBinfo.Item(0), "two");
  Host().SetRepairEnabled(true);
  EXPECT_TRUE(battle.status.BtREPAIR.Enabled());
  Host().SetHQEnabled(false);
  EXPECT_FALSE(battle.status.btHQ.Enabled());
  Host().SetPointsLabel("PP:12");
  EXPECT_EQ(battle.status.LBpare.Caption(), "PP:12");
  EXPECT_TRUE(Host().IsBattleWindowActive());
  Host().MessageBox("FATAL ERROR LOADING FILE");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "FATAL ERROR LOADING FILE");
}

}  // namespace
}  // namespace hv
