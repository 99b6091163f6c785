// The fire-order wait of the battle window, offscreen: the player's clicks arrive as window
// events handled inside the wait, as they do in play; the STAND and REPAIR buttons with the
// lines they write.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <string>

#include "U1_GLAVNI.h"
#include "application.h"
#include "battle_window_fixture.h"
#include "buttons.h"
#include "dialogs.h"
#include "errors.h"
#include "fire.h"
#include "map_geometry.h"
#include "mission_goals.h"
#include "orders.h"
#include "screen_host.h"
#include "scripted_wait_host.h"
#include "ui_test_support.h"
#include "window.h"

namespace hv {
namespace {

constexpr TUnitId P1 = PlayerUnitBase + 1, P2 = PlayerUnitBase + 2, E1 = EnemyUnitBase + 1;

class FireOrderWaitTest : public test::BattleWindowFixture<test::ScriptedWaitHost> {
 protected:
  void SetUp() override {
    BattleWindowFixture::SetUp();
    DestroyAllGoal();
    Place(P1, 43, 5, 5);
    Place(P2, 43, 12, 12);
    Place(E1, 43, 6, 5);
    battle.form.Show();
    // The turn start may have refuelled and rearmed: one shot, so that one fire ends the wait.
    UnitTable[P1].Fire = 1;
    UnitTable[E1].Shield = 3;
    ASSERT_EQ(SelectedUnit, P1);
    ASSERT_EQ(UnitTable[E1].Visible, 0);
  }
  static int PixelX(int x) { return ViewPixelX(x) + CellSize / 2; }
  static int PixelY(int y) { return ViewPixelY(y) + CellSize / 2; }
  void RightClick(int x, int y) { test::Click(battle.EKR, PixelX(x), PixelY(y), Qt::RightButton); }
};

TEST_F(FireOrderWaitTest, ARightClickOnTheContactInsideTheWaitFiresOnceAndEndsTheWait) {
  screen.Then([this] {
    EXPECT_EQ(OrderMode, 2);
    EXPECT_FALSE(battle.status.btHQ.Enabled());
    RightClick(6, 5);
  });
  test::Click(battle.status.btSTAND, 20, 8);
  EXPECT_EQ(screen.waits, 1);
  EXPECT_TRUE(screen.Dry());
  EXPECT_EQ(UnitTable[E1].Shield, 2);
  EXPECT_EQ(UnitTable[P1].Fire, 0);
  EXPECT_EQ(UnitTable[P1].Acted, 1);
  EXPECT_EQ(OrderMode, 1);
  EXPECT_TRUE(battle.status.btHQ.Enabled());
  // The order went on after the wait and handed the turn to the next unit.
  EXPECT_EQ(SelectedUnit, P2);
  EXPECT_TRUE(dialogs.shown.empty());
  // STAND's scan wrote the contact at the top of the log.
  ASSERT_GE(battle.log.LBinfo.Count(), 1);
  EXPECT_EQ(battle.log.LBinfo.Item(0), "New contact: " + ClassTable[43].Code.str() + " " + TrimmedName(UnitTable[E1]));
}

// The press that moved stays on the stack while the wait handles the press that fires; its own
// fire test afterwards reads the same cell, now a seen enemy, and must not fire a second time.
TEST_F(FireOrderWaitTest, TheMovePressAfterItsOrderDoesNotFireAgainAtTheCellItWasGivenOn) {
  // The contact hides on a cell of the move range; the move meets it, the scan reveals it.
  MapGrid[6][5] = UnitTable[E1].Under;
  UnitTable[E1].X = 8;
  UnitTable[E1].Under = MapGrid[8][5];
  MapGrid[8][5] = E1;
  test::Click(battle.EKR, PixelX(5), PixelY(5));
  ASSERT_NE(DecodeMapCell(8, 5).Highlight, 0);
  screen.Then([this] { RightClick(8, 5); });
  RightClick(8, 5);
  EXPECT_EQ(screen.waits, 1);
  EXPECT_EQ(UnitTable[E1].Visible, 1);
  EXPECT_EQ(UnitTable[E1].Shield, 2);
  EXPECT_EQ(OrderMode, 1);
  EXPECT_NE(UnitTable[P1].X, 5);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FireOrderWaitTest, AClickOnAnEnemyTheUnitCannotFireAtLeavesTheWaitWaiting) {
  Place(EnemyUnitBase + 2, 43, 20, 20).Visible = 1;
  screen.Then([this] { RightClick(20, 20); });
  screen.Then([this] { RightClick(6, 5); });
  test::Click(battle.status.btSTAND, 20, 8);
  EXPECT_EQ(screen.waits, 2);
  EXPECT_EQ(UnitTable[EnemyUnitBase + 2].Shield, ClassTable[43].Shield);
  EXPECT_EQ(UnitTable[E1].Shield, 2);
  EXPECT_EQ(OrderMode, 1);
}

// The wait sleeps until an event comes: with the click 50 ms away and the window's own timers
// stopped, it is entered a handful of times, not thousands.
TEST_F(FireOrderWaitTest, TheWaitBlocksUntilAnEventArrives) {
  battle.TMavion.SetEnabled(false);
  battle.Tblink.SetEnabled(false);
  screen.Then([this] { RightClick(6, 5); }, 50);
  test::Click(battle.status.btSTAND, 20, 8);
  EXPECT_EQ(UnitTable[E1].Shield, 2);
  EXPECT_LE(screen.waits, 5);
}

// A handler inside the wait that ends the mission is unwound at the platform's boundary, and
// the end-of-mission window has already reset the game: the order that waited still unwinds,
// and nothing of it runs after the mission's end.
TEST_F(FireOrderWaitTest, AMissionEndedByAHandlerInsideTheWaitUnwindsTheOrderThatWaited) {
  Form other{200, 100};
  Button exitButton{other, 10, 10, 80, 20, "EXIT"};
  exitButton.OnClick = [] {
    MissionResult = ResultAborted;
    MissionOver = 1;
    EndMissionAndUnwind();
  };
  other.Show();
  screen.Then([&] { test::Click(exitButton, 5, 5); });
  test::Click(battle.status.btSTAND, 20, 8);
  EXPECT_EQ(screen.endsShown, 1);
  EXPECT_EQ(screen.callsAfterEnd, 0);
  EXPECT_EQ(SelectedUnit, P1);
  EXPECT_EQ(UnitTable[E1].Shield, 3);
  EXPECT_TRUE(dialogs.shown.empty());
  other.Hide();
}

TEST_F(FireOrderWaitTest, AltF4InsideTheWaitEndsItAndThePendingOrderStops) {
  screen.Then([this] {
    QTest::keyPress(test::WindowOf(battle.EKR), Qt::Key_F4, Qt::AltModifier);
    QTest::keyRelease(test::WindowOf(battle.EKR), Qt::Key_F4, Qt::AltModifier);
  });
  test::Click(battle.status.btSTAND, 20, 8);
  EXPECT_TRUE(Terminated());
  EXPECT_EQ(MissionOver, 1);
  EXPECT_EQ(SelectedUnit, P1);
  EXPECT_EQ(UnitTable[E1].Shield, 3);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "GAME OVER. NEXT TIME USE EXIT BUTTON");
}

TEST_F(FireOrderWaitTest, TheWaitStopsWhenTheProgramTerminates) {
  OrderMode = 2;
  QTimer::singleShot(0, [] { Terminate(); });
  EXPECT_THROW(
      {
        while (OrderMode == 2) screen.ScreenHost::WaitForFireOrders();
      },
      MissionEnded);
}

TEST_F(FireOrderWaitTest, RepairTakesTheSupplyShipsPointsAndWritesItsTwoLines) {
  UnitTable[P1].Shield = static_cast<std::uint8_t>(ClassTable[43].Shield - 2);
  Place(PlayerUnitBase + 3, 90, 4, 5);  // a supply ship gives 3 points
  test::Click(battle.EKR, PixelX(5), PixelY(5));
  ASSERT_EQ(SelectedUnit, P1);
  ASSERT_TRUE(battle.status.BtREPAIR.Enabled());
  test::Click(battle.status.BtREPAIR, 20, 8);
  EXPECT_EQ(UnitTable[P1].Shield, ClassTable[43].Shield);
  EXPECT_EQ(UnitTable[P1].Acted, 1);
  EXPECT_FALSE(battle.status.BtREPAIR.Enabled());
  ASSERT_GE(battle.log.LBinfo.Count(), 2);
  EXPECT_EQ(battle.log.LBinfo.Item(0), ClassTable[43].Code.str() + " " + TrimmedName(UnitTable[P1]));
  EXPECT_EQ(battle.log.LBinfo.Item(1), "           repaired for 2 armor");
  EXPECT_NE(SelectedUnit, P1);
}

TEST_F(FireOrderWaitTest, StandDoesNothingForAUnitThatHasActed) {
  UnitTable[P1].Acted = 1;
  test::Click(battle.status.btSTAND, 20, 8);
  EXPECT_EQ(screen.waits, 0);
  EXPECT_EQ(UnitTable[E1].Visible, 0);
  EXPECT_EQ(SelectedUnit, P1);
}

}  // namespace
}  // namespace hv
