// The mouse on the battle window's map view and the order buttons, offscreen: cells under the
// pixels, selection with its move range, the move, the rubber band and the group move, STAND.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <string>

#include "U1_GLAVNI.h"
#include "battle_window_fixture.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "mission_goals.h"
#include "screen_host.h"
#include "ui_test_support.h"

namespace hv {
namespace {

// Drives the battle window with mouse events on its map view and checks the outcome in the game's
// global tables: SelectedUnit, UnitTable, MapGrid and GroupList. The fixture sets up the battle
// and zeroes the scroll, so that PixelX and PixelY can turn a cell into the pixel to press. A
// plain click goes through Press, while a rubber band calls the handlers itself in the order down,
// move, up. Pictures of the canvas then show whether outlines and marks are gone.
class MapMouseTest : public test::BattleWindowFixture<ScreenHost> {
 protected:
  void SetUp() override {
    BattleWindowFixture::SetUp();
    TwoAgainstOne();
    battle.form.Show();
    // Zeroed after Show and followed by a repaint, so that the drawn cells agree with what PixelX
    // and PixelY compute.
    ScrollX = ScrollY = 0;
    battle.form.Repaint();
  }
  // No test here expects a message box.
  void TearDown() override {
    // The text after << is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text;
    BattleWindowFixture::TearDown();
  }
  // The centre pixel of map cell (x, y) in the tactical view.
  static int PixelX(int x) { return ViewPixelX(x) + CellSize / 2; }
  static int PixelY(int y) { return ViewPixelY(y) + CellSize / 2; }
  void Press(int x, int y, Qt::MouseButton b) { test::Click(battle.EKR, PixelX(x), PixelY(y), b); }
  // A deep copy: later drawing on the canvas does not change a picture already taken.
  QImage View() { return battle.EKR.GetCanvas().Image().copy(); }
  QImage FreshView() {
    battle.mapView.DrawMapView();
    return View();
  }
};

struct PixelCase {
  int scrollX, scrollY, px, py, cellX, cellY;
};

class MapMousePixelTest : public MapMouseTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(MapMousePixelTest, TheLabelsShowTheCellUnderTheMouseKeptOnTheMap) {
  const PixelCase& c = GetParam();
  ScrollX = c.scrollX;
  ScrollY = c.scrollY;
  battle.EKRMouseMove(0, c.px, c.py);
  EXPECT_EQ(battle.status.lbX.Caption(), std::to_string(c.cellX));
  EXPECT_EQ(battle.status.lbY.Caption(), std::to_string(c.cellY));
  EXPECT_EQ(battle.status.lbT.Caption(), std::to_string(TurnNumber) + ". turn");
}

// Cells are 42 pixels wide and pixel 42 still belongs to cell 1, pixel 43 to cell 2. With the
// scroll at 16, pixel 620 would be cell 16 + 15 = 31 and is held at 30; pixels left of or above
// the view give cell 1.
INSTANTIATE_TEST_SUITE_P(Pixels, MapMousePixelTest,
                         ::testing::Values(PixelCase{0, 0, 42, 42, 1, 1}, PixelCase{0, 0, 43, 43, 2, 2},
                                           PixelCase{4, 2, 3, 3, 5, 3}, PixelCase{0, 0, -20, -7, 1, 1},
                                           PixelCase{0, 0, 2000, 900, 30, 22}, PixelCase{16, 16, 620, 589, 30, 30}));

TEST_F(MapMouseTest, ALeftClickSelectsAnOwnUnitAndShowsItsMoveRange) {
  Press(8, 6, Qt::LeftButton);
  EXPECT_EQ(SelectedUnit, PlayerUnitBase + 2);
  EXPECT_NE(DecodeMapCell(9, 6).Highlight, 0);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 1].Selected, 0);
}

TEST_F(MapMouseTest, ARightClickOnAHighlightedCellMovesTheUnitThere) {
  Press(8, 6, Qt::LeftButton);
  // Without the highlight the right click would do nothing, and the checks below would fail for
  // the wrong reason.
  ASSERT_NE(DecodeMapCell(9, 7).Highlight, 0);
  Press(9, 7, Qt::RightButton);
  const TUnitRecord& u = UnitTable[PlayerUnitBase + 2];
  EXPECT_EQ(u.X, 9);
  EXPECT_EQ(u.Y, 7);
  EXPECT_EQ(u.Acted, 1);
  // The grid holds the unit's index in UnitTable at the cell where it stands.
  EXPECT_EQ(MapGrid[9][7], PlayerUnitBase + 2);
}

TEST_F(MapMouseTest, ARightClickOffTheRangeDoesNothing) {
  Press(8, 6, Qt::LeftButton);
  ASSERT_EQ(DecodeMapCell(20, 20).Highlight, 0);
  Press(20, 20, Qt::RightButton);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 2].X, 8);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 2].Acted, 0);
}

TEST_F(MapMouseTest, TheRubberBandGathersAGroupAndLeavesNoOutline) {
  battle.EKRMouseDown(MouseButton::Left, 0, PixelX(3), PixelY(3));
  ASSERT_EQ(RubberBandActive, 1);
  battle.EKRMouseMove(0, PixelX(7), PixelY(9));
  // Taken with the band at its first size, to show that the next move redraws it.
  const QImage drawn = View();
  battle.EKRMouseMove(0, PixelX(10), PixelY(8));
  EXPECT_NE(View(), drawn);
  battle.EKRMouseUp(MouseButton::Left, 0, PixelX(10), PixelY(8));
  EXPECT_EQ(RubberBandActive, 0);
  EXPECT_EQ(GroupMode, 1);
  // The band spans cells (3, 3) to (10, 8), which takes in the units at (5, 5) and (8, 6). Members
  // are counted from 1.
  ASSERT_EQ(GroupList.Count, 2);
  EXPECT_EQ(GroupList.Members[1], PlayerUnitBase + 1);
  EXPECT_EQ(GroupList.Members[2], PlayerUnitBase + 2);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 2].Selected, 1);
  // The picture must be taken before FreshView redraws the canvas, or a leftover outline would be
  // wiped before the comparison.
  const QImage after = View();
  EXPECT_EQ(after, FreshView());
}

TEST_F(MapMouseTest, ABandOverNoOwnUnitHandsTheSelectionOn) {
  SelectedUnit = PlayerUnitBase + 2;
  battle.EKRMouseDown(MouseButton::Left, 0, PixelX(12), PixelY(12));
  battle.EKRMouseUp(MouseButton::Left, 0, PixelX(13), PixelY(13));
  EXPECT_EQ(GroupMode, 0);
  EXPECT_EQ(GroupList.Count, 0);
  // Which unit comes next is left open; there just has to be one.
  EXPECT_NE(SelectedUnit, 0);
}

TEST_F(MapMouseTest, ARightClickMovesTheGroupKeepingItsShapeAndErasesItsMarks) {
  // A third unit outside the band keeps the turn going after the group's move.
  Place(PlayerUnitBase + 3, 43, 20, 3);
  battle.EKRMouseDown(MouseButton::Left, 0, PixelX(3), PixelY(3));
  battle.EKRMouseUp(MouseButton::Left, 0, PixelX(10), PixelY(8));
  ASSERT_EQ(GroupList.Count, 2);
  // The box of the group is centred on (6, 5); each member keeps its offset from it.
  Press(9, 8, Qt::RightButton);
  EXPECT_EQ(GroupMode, 0);
  EXPECT_EQ(GroupList.Count, 0);
  const TUnitRecord& a = UnitTable[PlayerUnitBase + 1];
  const TUnitRecord& b = UnitTable[PlayerUnitBase + 2];
  EXPECT_EQ(a.Acted, 1);
  EXPECT_EQ(b.Acted, 1);
  // The target minus the centre plus the old place: 9 + 5 - 6 = 8 here and 9 + 8 - 6 = 11 for the
  // other, so they stay three columns apart. The centre is rounded down from (5 + 8) / 2.
  EXPECT_EQ(a.X, 9 + 5 - 6);
  EXPECT_EQ(b.X, 9 + 8 - 6);
  EXPECT_EQ(a.Y, 8 + 5 - 5);
  EXPECT_EQ(b.Y, 8 + 6 - 5);
  // The two group members have acted, so the selection passes to the unit added above.
  EXPECT_EQ(SelectedUnit, PlayerUnitBase + 3);
  const QImage after = View();
  EXPECT_EQ(after, FreshView());
}

TEST_F(MapMouseTest, StandKeepsTheSelectedUnitInPlaceAndHandsTheTurnOn) {
  SelectedUnit = PlayerUnitBase + 1;
  test::Click(battle.status.btSTAND, 20, 8);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 1].Acted, 1);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 1].X, 5);
  EXPECT_EQ(SelectedUnit, PlayerUnitBase + 2);
}

}  // namespace
}  // namespace hv
