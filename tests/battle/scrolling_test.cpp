// Scrolling the battle window's map view offscreen: the edge strips and their timer, one smooth
// step against a full redraw, the mini-map click and the switch to the strategic view and back.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <string>

#include "U1_GLAVNI.h"
#include "battle_window_fixture.h"
#include "dialogs.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "scripted_wait_host.h"
#include "turn_sequence.h"
#include "ui_test_support.h"
#include "window.h"

namespace hv {
namespace {

constexpr TUnitId P1 = PlayerUnitBase + 1;

class ScrollingTest : public test::BattleWindowFixture<test::ScriptedWaitHost> {
 protected:
  void SetUp() override {
    BattleWindowFixture::SetUp();
    DestroyAllGoal();
    // Every cell differs from its neighbours, so a picture shifted wrongly shows.
    for (int x = 1; x <= MapWidth; ++x)
      for (int y = 1; y <= MapHeight; ++y)
        MapGrid[x][y] = static_cast<TMapValue>(((x * 3 + y) % 7) * 100 + ((x * 7 + y * 3) % 3) * 10);
    Place(P1, 43, 12, 12);
    Place(PlayerUnitBase + 2, 43, 14, 8);
    Place(PlayerUnitBase + 3, 53, 18, 23);
    // The cells that come into view from origin (8, 8): column 8 and 23, row 8 and 23.
    Place(EnemyUnitBase + 1, 43, 8, 12);                // hidden: the terrain under it shows
    Place(EnemyUnitBase + 2, 43, 23, 15).Visible = 1;   // seen
    Place(EnemyUnitBase + 3, 43, 13, 12);               // next to P1, for the fire-order wait
    battle.form.Show();
    ASSERT_TRUE(battle.form.Active());
    SelectedUnit = P1;
    // The tests tick the scroll timer by hand; its own ticks would come when the events are handled.
    battle.T1SKROL.SetInterval(24 * 60 * 60 * 1000);
    // A blink of the selected unit between a click and the look at the view is not a fault.
    battle.Tblink.SetEnabled(false);
  }
  QImage View() { return battle.EKR.GetCanvas().Image().copy(); }
  QImage Minimap() { return battle.SMPBox.GetCanvas().Image().copy(); }
  // The view and the mini-map as a full redraw at the present origin would show them.
  void ExpectViewsAsRedrawnWhole() {
    const QImage view = View(), minimap = Minimap();
    battle.mapView.DrawMapView();
    EXPECT_TRUE(View() == view) << "the map view differs from a full redraw at " << ScrollX << "," << ScrollY;
    battle.minimap.DrawMinimap();
    EXPECT_TRUE(Minimap() == minimap) << "the mini-map's frame differs from a full redraw";
  }
  void ShowAt(int x, int y) {
    ScrollX = x;
    ScrollY = y;
    battle.mapView.DrawMapView();
    battle.minimap.DrawMinimap();
  }
  // Qt drops a move to where the mouse already is (a case before may have left it there), so
  // the mouse comes from the next pixel.
  void MoveOver(const Control& c, int x, int y) {
    QTest::mouseMove(test::WindowOf(c), test::InWindow(c, x + 1, y));
    QTest::mouseMove(test::WindowOf(c), test::InWindow(c, x, y));
  }
  // The pixel of the mini-map inside 1-based map cell (x, y).
  void ClickMinimapCell(int x, int y) {
    test::Click(battle.SMPBox, (x - 1) * MiniMapScale + 1, (y - 1) * MiniMapScale + 1);
  }
  void SwitchView() { test::Click(battle.status.sbtSTR, 5, 5); }
};

enum class Strip { Left, Right, Top, Bottom };

struct StripCase {
  Strip strip;
  int scrollX, scrollY;
  bool starts;
  int afterX, afterY;  // the origin after one tick
};

class ScrollStripTest : public ScrollingTest, public ::testing::WithParamInterface<StripCase> {
 protected:
  PaintBox& StripBox(Strip s) {
    switch (s) {
      case Strip::Left: return battle.Plevi;
      case Strip::Right: return battle.Pdesni;
      case Strip::Top: return battle.Pgore;
      default: return battle.Pdole;
    }
  }
};

TEST_P(ScrollStripTest, TheMouseOnAStripScrollsTheViewOneCellPerTickWhereTheMapGoesOn) {
  const StripCase& c = GetParam();
  ShowAt(c.scrollX, c.scrollY);
  MoveOver(StripBox(c.strip), 2, 2);
  EXPECT_EQ(battle.T1SKROL.Enabled(), c.starts);
  if (!c.starts) return;
  battle.T1SKROLTimer();
  EXPECT_EQ(ScrollX, c.afterX);
  EXPECT_EQ(ScrollY, c.afterY);
  ExpectViewsAsRedrawnWhole();
}

INSTANTIATE_TEST_SUITE_P(Strips, ScrollStripTest,
                         ::testing::Values(StripCase{Strip::Left, 0, 5, false, 0, 5},
                                           StripCase{Strip::Left, 5, 5, true, 4, 5},
                                           StripCase{Strip::Top, 5, 0, false, 5, 0},
                                           StripCase{Strip::Top, 5, 5, true, 5, 4},
                                           StripCase{Strip::Bottom, 5, 16, false, 5, 16},
                                           StripCase{Strip::Bottom, 5, 5, true, 5, 6},
                                           StripCase{Strip::Right, 16, 5, false, 16, 5},
                                           StripCase{Strip::Right, 5, 5, true, 6, 5}));

TEST_F(ScrollingTest, AtTheRightEdgeTheRightStripKeepsTheScrollThatRuns) {
  ShowAt(16, 5);
  MoveOver(battle.Pdole, 700, 2);
  MoveOver(battle.Pdesni, 2, 580);
  ASSERT_TRUE(battle.T1SKROL.Enabled());
  battle.T1SKROLTimer();
  EXPECT_EQ(ScrollX, 16);
  EXPECT_EQ(ScrollY, 6);
  // Coming from anywhere else, it does not scroll.
  MoveOver(battle.EKR, 300, 300);
  MoveOver(battle.Pdesni, 2, 300);
  EXPECT_FALSE(battle.T1SKROL.Enabled());
}

TEST_F(ScrollingTest, EveryOtherControlStopsTheScroll) {
  struct Stopper {
    const char* name;
    const Control& control;
    int x, y;
  };
  const Stopper stoppers[] = {
      {"window", battle.form, 589, 300},    {"map view", battle.EKR, 300, 300},
      {"mini-map", battle.SMPBox, 5, 5},    {"panel", battle.status.Panel1, 5, 60},
      {"log", battle.log.LBinfo, 20, 20},   {"HQ", battle.status.btHQ, 5, 5},
      {"view switch", battle.status.sbtSTR, 5, 5}, {"STAND", battle.status.btSTAND, 5, 5},
      {"REPAIR", battle.status.BtREPAIR, 5, 5},
  };
  ShowAt(5, 5);
  battle.status.SetRepairEnabled(true);  // a disabled button has no mouse of its own
  for (const Stopper& s : stoppers) {
    MoveOver(battle.Plevi, 2, 100);
    ASSERT_TRUE(battle.T1SKROL.Enabled());
    MoveOver(s.control, s.x, s.y);
    EXPECT_FALSE(battle.T1SKROL.Enabled()) << s.name;
  }
}

TEST_F(ScrollingTest, TheTimerDoesNotScrollUnderAnotherWindowNorInTheStrategicView) {
  ShowAt(5, 5);
  MoveOver(battle.Plevi, 2, 100);
  Form notice{200, 100};
  notice.Show();
  ASSERT_FALSE(battle.form.Active());
  battle.T1SKROLTimer();
  EXPECT_EQ(ScrollX, 5);
  notice.Hide();
  battle.form.BecomeActive(true);
  SwitchView();
  ASSERT_EQ(CurrentView, ViewMode::Strategic);
  const int x = ScrollX;
  battle.T1SKROLTimer();
  EXPECT_EQ(ScrollX, x);
}

struct StepCase {
  int dx, dy;  // the column or row that comes into view
  bool circle;
};

class ScrollStepTest : public ScrollingTest, public ::testing::WithParamInterface<StepCase> {};

// The step shifts the picture and draws only the 14 new cells; it must still show what a full
// redraw at the new origin shows, the range circle once at the unit's new place included.
TEST_P(ScrollStepTest, OneStepShowsWhatAFullRedrawAtTheNewOriginShows) {
  const StepCase& c = GetParam();
  RangeCircleShown = c.circle ? 1 : 0;
  ShowAt(8, 8);
  const QImage before = View();
  battle.mapView.ScrollViewStep(8, 8, c.dx, c.dy);
  ScrollX = 8 + (c.dx > 0) - (c.dx < 0);
  ScrollY = 8 + (c.dy > 0) - (c.dy < 0);
  ASSERT_FALSE(View() == before);
  const QImage stepped = View();
  battle.mapView.DrawMapView();
  EXPECT_TRUE(View() == stepped);
  // The work bitmap is left white inside its black outline for the next step.
  const Canvas& back = Pictures.ViewBitmap.GetCanvas();
  EXPECT_EQ(back.Pixel(1, 1), clWhite);
  EXPECT_EQ(back.Pixel(300, 300), clWhite);
  EXPECT_EQ(back.Pixel(586, 586), clWhite);
}

INSTANTIATE_TEST_SUITE_P(Steps, ScrollStepTest,
                         ::testing::Values(StepCase{-1, 0, false}, StepCase{14, 0, false}, StepCase{0, -1, false},
                                           StepCase{0, 14, false}, StepCase{-1, 0, true}, StepCase{14, 0, true},
                                           StepCase{0, -1, true}, StepCase{0, 14, true}));

struct MinimapCase {
  bool strategic;
  int cellX, cellY;
  int originX, originY;
};

class MinimapClickTest : public ScrollingTest, public ::testing::WithParamInterface<MinimapCase> {};

TEST_P(MinimapClickTest, AClickCentresTheViewOnTheCellKeptInsideTheMap) {
  const MinimapCase& c = GetParam();
  ShowAt(5, 5);
  if (c.strategic) SwitchView();
  ClickMinimapCell(c.cellX, c.cellY);
  EXPECT_EQ(ScrollX, c.originX);
  EXPECT_EQ(ScrollY, c.originY);
  ExpectViewsAsRedrawnWhole();
}

INSTANTIATE_TEST_SUITE_P(Clicks, MinimapClickTest,
                         ::testing::Values(MinimapCase{false, 1, 1, 0, 0}, MinimapCase{false, 30, 30, 16, 16},
                                           MinimapCase{false, 15, 20, 7, 12}, MinimapCase{true, 1, 1, 0, 0},
                                           MinimapCase{true, 30, 30, 2, 2}, MinimapCase{true, 16, 17, 1, 2}));

TEST_F(ScrollingTest, AMinimapClickWithoutAScaleLeavesTheViewAlone) {
  ShowAt(5, 5);
  MiniMapScale = 0;
  const QImage before = View();
  test::Click(battle.SMPBox, 20, 20);
  EXPECT_EQ(ScrollX, 5);
  EXPECT_EQ(ScrollY, 5);
  EXPECT_TRUE(View() == before);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ScrollingTest, TheViewSwitchKeepsTheCentreAndComesBack) {
  ShowAt(10, 12);
  SwitchView();
  EXPECT_EQ(CurrentView, ViewMode::Strategic);
  EXPECT_EQ(battle.status.sbtSTR.Caption(), "TAC");
  EXPECT_FALSE(battle.status.btSTAND.Enabled());
  EXPECT_EQ(ScrollX, 2);  // 10 - 7 = 3, but the strategic view ends at 30 - 28 = 2
  EXPECT_EQ(ScrollY, 2);
  ExpectViewsAsRedrawnWhole();
  SwitchView();
  EXPECT_EQ(CurrentView, ViewMode::Tactical);
  EXPECT_EQ(battle.status.sbtSTR.Caption(), "STR");
  EXPECT_TRUE(battle.status.btSTAND.Enabled());
  EXPECT_EQ(ScrollX, 9);
  EXPECT_EQ(ScrollY, 9);
  ExpectViewsAsRedrawnWhole();
  // From the top-left corner the strategic origin is clamped to 0, and the return adds 7.
  ShowAt(0, 0);
  SwitchView();
  EXPECT_EQ(ScrollX, 0);
  SwitchView();
  EXPECT_EQ(ScrollX, 7);
  EXPECT_EQ(ScrollY, 7);
}

// Centring on a unit allows the tactical range while the strategic view shows: the redraw that
// follows holds the origin where the strategic view ends.
TEST_F(ScrollingTest, AStrategicRedrawKeepsTheOriginWhereTheStrategicViewCanShowIt) {
  ShowAt(5, 5);
  SwitchView();
  CentreViewOnUnit(PlayerUnitBase + 3);  // (18, 23): the tactical origin would be (11, 16)
  EXPECT_EQ(ScrollX, 2);
  EXPECT_EQ(ScrollY, 2);
  ExpectViewsAsRedrawnWhole();
  SwitchView();
  EXPECT_EQ(ScrollX, 9);
  EXPECT_EQ(ScrollY, 9);
}

TEST_F(ScrollingTest, TheReturnToTheTacticalViewKeepsTheOriginOnTheMap) {
  ShowAt(5, 5);
  SwitchView();
  battle.minimap.DrawMinimapFrame();
  ScrollX = ScrollY = 16;
  battle.minimap.DrawMinimapFrame();
  SwitchView();
  EXPECT_EQ(ScrollX, 16);
  EXPECT_EQ(ScrollY, 16);
  ExpectViewsAsRedrawnWhole();
}

TEST_F(ScrollingTest, OnAMap24CellsWideTheStrategicOriginIsAlwaysTheFirstColumn) {
  MapWidth = 24;
  battle.minimap.LayOutMinimap();
  ShowAt(9, 9);
  SwitchView();
  EXPECT_EQ(ScrollX, 0);
  EXPECT_EQ(ScrollY, 2);
  ClickMinimapCell(24, 20);
  EXPECT_EQ(ScrollX, 0);
  EXPECT_EQ(ScrollY, 2);
  SwitchView();
  EXPECT_EQ(ScrollX, 0);
  EXPECT_EQ(ScrollY, 9);
  ExpectViewsAsRedrawnWhole();
}

// While the scan's range circle shows in the fire-order wait the view stays tactical, so the
// circle the order erases afterwards is the one on the view.
TEST_F(ScrollingTest, TheViewSwitchIsRefusedWhileTheFireOrderWaitShowsTheRangeCircle) {
  test::Click(battle.EKR, ViewPixelX(12) + 20, ViewPixelY(12) + 20);
  ASSERT_EQ(SelectedUnit, P1);
  UnitTable[P1].Fire = 1;
  screen.Then([this] {
    ASSERT_EQ(OrderMode, 2);
    ASSERT_EQ(RangeCircleShown, 1);
    SwitchView();
    EXPECT_EQ(CurrentView, ViewMode::Tactical);
    EXPECT_EQ(battle.status.sbtSTR.Caption(), "STR");
    test::Click(battle.EKR, ViewPixelX(13) + 20, ViewPixelY(12) + 20, Qt::RightButton);
  });
  test::Click(battle.status.btSTAND, 20, 8);
  EXPECT_TRUE(screen.Dry());
  EXPECT_EQ(UnitTable[EnemyUnitBase + 3].Shield, ClassTable[43].Shield - 1);
  EXPECT_EQ(RangeCircleShown, 0);
  ExpectViewsAsRedrawnWhole();
}

}  // namespace
}  // namespace hv
