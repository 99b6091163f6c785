// The card panel of the battle window on a real mission, offscreen, through the screen host:
// the current unit's card after the battle start, a computer unit's card while the mouse rests
// on it and its blank when the mouse leaves, the stat rows redrawn during fire, the group list
// of a rubber band, and the status strip.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "U1_GLAVNI.h"
#include "card_figures.h"
#include "dialogs.h"
#include "game_folder_fixture.h"
#include "map_geometry.h"
#include "open_battle.h"
#include "picture_cache.h"
#include "screen_host.h"
#include "sprite_sheets.h"

namespace hv {
namespace {

// The turn notice is not shown: its window is not part of these tests.
class QuietHost : public ScreenHost {
 public:
  using ScreenHost::ScreenHost;
  void ShowNotice() override {}
};

int CountColour(const QImage& image, const QRect& r, Color colour) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += (image.pixel(x, y) & 0xFFFFFFu) == colour ? 1 : 0;
  }
  return n;
}

class UnitCardWindowTest : public test::GameFolderFixture<> {
 protected:
  void SetUp() override {
    GameFolderFixture::SetUp();
    LoadGraphics();
    OpenBattle({});
    SetHost(&screen);
    battle.form.Show();
    ASSERT_NE(SelectedUnit, 0);
    ASSERT_TRUE(dialogs.shown.empty());
  }
  void TearDown() override {
    battle.form.Hide();
    Pictures = PictureState{};
    GameFolderFixture::TearDown();
  }
  QImage Panel() { return battle.ISPIS.GetCanvas().Image().copy(); }
  static QImage Picture(const char* file) { return CachedPicture(file).GetCanvas().Image().copy(); }
  // A live computer unit, made visible, with the view scrolled so that it shows.
  TUnitId ShownEnemy() {
    for (int k = 1; k <= EnemyUnitCount; ++k) {
      const auto id = static_cast<TUnitId>(EnemyUnitBase + k);
      TUnitRecord& u = UnitTable[id];
      if (u.Alive == 0 || u.X == 0) continue;
      u.Visible = 1;
      ScrollX = std::clamp(u.X - 7, 0, std::max(MapWidth - ViewColumns, 0));
      ScrollY = std::clamp(u.Y - 7, 0, std::max(MapHeight - ViewRows, 0));
      return id;
    }
    return 0;
  }
  // Moves the mouse over map cell (x, y).
  void MouseOver(int x, int y) { battle.EKRMouseMove(0, ViewPixelX(x) + 21, ViewPixelY(y) + 21); }
  // An empty cell of the view.
  TCell EmptyCell() {
    for (int y = ScrollY + 1; y <= ScrollY + ViewRows; ++y) {
      for (int x = ScrollX + 1; x <= ScrollX + ViewColumns; ++x) {
        if (MapGrid[x][y] < PlayerUnitBase) return {x, y};
      }
    }
    return {0, 0};
  }

  TForm1 battle;
  QuietHost screen{battle};
};

TEST_F(UnitCardWindowTest, TheCurrentUnitsCardIsOnThePanel) {
  const TUnitRecord& u = UnitTable[SelectedUnit];
  const QImage p = Panel();
  EXPECT_EQ(battle.ISPIS.Width(), 205);
  EXPECT_EQ(battle.ISPIS.Height(), 290);
  // The class line in blue over its yellow shadow, the name in aqua.
  EXPECT_GT(CountColour(p, QRect(0, 0, 144, 15), clBlue), 20);
  EXPECT_GT(CountColour(p, QRect(0, 0, 144, 15), clYellow), 20);
  EXPECT_GT(CountColour(p, QRect(0, 15, 84, 15), clAqua), 20);
  // Each row: the silver number box with the figure in navy, the points in the row's colour.
  const Color colours[] = {clRed, clNavy, clAqua, clGreen};
  for (StatRow row : {StatRow::Fire, StatRow::Shield, StatRow::Speed, StatRow::Energy}) {
    const int k = static_cast<int>(row), y = 75 + 15 * (k - 1);
    const TStatFigures f = StatFigures(SelectedUnit, row);
    EXPECT_EQ(p.pixel(71, y + 7) & 0xFFFFFFu, clSilver) << "row " << k;
    EXPECT_GT(CountColour(p, QRect(57, y - 4, 15, 12), clNavy), 3) << "row " << k;
    const int tall = row == StatRow::Energy ? (f.BarPixels > 0 ? 1 : 0) : f.TallBoxes;
    EXPECT_EQ(CountColour(p, QRect(74, y - 1, 1, 1), colours[k - 1]), tall > 0 ? 1 : 0) << "row " << k;
  }
  // The own cell of the radar grid, and the flag of the player's side.
  EXPECT_EQ(p.pixel(173, 99) & 0xFFFFFFu, clNavy);
  EXPECT_EQ(CountColour(p, QRect(85, 31, 70, 36), clGray) > 0, CardTechMarks(OwnerPlayer, u.Class).size() < 10);
  Bitmap flag(50, 35);
  Pictures.FlagImages.Draw(flag.GetCanvas(), 0, 0, PlayerSide - 1);
  EXPECT_EQ(p.copy(155, 31, 50, 35), flag.GetCanvas().Image());
}

TEST_F(UnitCardWindowTest, HoveringAComputerUnitShowsItsCardBelowAndLeavingBlanksIt) {
  const TUnitId enemy = ShownEnemy();
  ASSERT_NE(enemy, 0);
  battle.form.Repaint();
  const QImage own = Panel();
  const TUnitRecord& e = UnitTable[enemy];
  MouseOver(e.X, e.Y);
  EXPECT_EQ(HoveredEnemy, enemy);
  const QImage hovered = Panel();
  EXPECT_EQ(hovered.copy(0, 0, 205, 130), own.copy(0, 0, 205, 130));
  EXPECT_GT(CountColour(hovered, QRect(0, 130, 144, 15), clRed), 20);
  EXPECT_EQ(CountColour(hovered, QRect(0, 130, 144, 15), clBlue), 0);
  EXPECT_EQ(hovered.pixel(71, 130 + 75 + 7) & 0xFFFFFFu, clSilver);
  Bitmap flag(50, 35);
  Pictures.FlagImages.Draw(flag.GetCanvas(), 0, 0, EnemySide - 1);
  EXPECT_EQ(hovered.copy(155, 130 + 31, 50, 35), flag.GetCanvas().Image());

  // A shot at it redraws its shield row on the panel, one pixel above the card's row.
  screen.DrawStatBar(enemy, StatRow::Shield, StatBarLayout::Narrow);
  const QImage shot = Panel();
  const int y = 129 + 90;
  EXPECT_EQ(shot.pixel(73, y) & 0xFFFFFFu, e.Shield >= 1 ? clNavy : clSilver);
  EXPECT_EQ(shot.pixel(76, y) & 0xFFFFFFu, clSilver);  // the narrow gap
  EXPECT_EQ(shot.copy(0, 0, 205, 130), own.copy(0, 0, 205, 130));

  const TCell empty = EmptyCell();
  ASSERT_NE(empty.X, 0);
  MouseOver(empty.X, empty.Y);
  EXPECT_EQ(HoveredEnemy, 0);
  const QImage left = Panel();
  EXPECT_EQ(left.copy(0, 0, 205, 130), own.copy(0, 0, 205, 130));
  EXPECT_EQ(left.copy(0, 130, 205, 160), Picture("\\BMP\\MENI\\maska2.BMP").copy(0, 0, 205, 160));
}

TEST_F(UnitCardWindowTest, ARubberBandShowsTheGroupListWhichAHoverCannotSpoil) {
  // A band over the whole view, from a corner that holds no own unit.
  const TUnitRecord& u = UnitTable[SelectedUnit];
  ScrollX = std::clamp(u.X - 7, 0, std::max(MapWidth - ViewColumns, 0));
  ScrollY = std::clamp(u.Y - 7, 0, std::max(MapHeight - ViewRows, 0));
  battle.form.Repaint();
  ASSERT_LT(MapGrid[ScrollX + 1][ScrollY + 1], PlayerUnitBase);
  battle.EKRMouseDown(MouseButton::Left, 0, 3, 3);
  battle.EKRMouseMove(0, 300, 300);
  battle.EKRMouseUp(MouseButton::Left, 0, 586, 586);
  ASSERT_EQ(GroupMode, 1);
  ASSERT_GT(GroupList.Count, 0);
  const QImage list = Panel();
  const TUnitRecord& first = UnitTable[GroupList.Members[1]];
  EXPECT_EQ(list.pixel(3, 7) & 0xFFFFFFu, clYellow);
  EXPECT_GT(CountColour(list, QRect(22, 6, 98, 14), clYellow), 20);
  EXPECT_EQ((list.pixel(3, 23) & 0xFFFFFFu) == clRed, first.Fire > 0);
  EXPECT_EQ((list.pixel(36, 23) & 0xFFFFFFu) == clBlue, first.Shield > 0);
  const int rows = std::min<int>(GroupList.Count, 10);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ((list.pixel(3, 25 * (k - 1) + 7) & 0xFFFFFFu) == clYellow, k <= rows) << k;

  const TUnitId enemy = ShownEnemy();
  ASSERT_NE(enemy, 0);
  MouseOver(UnitTable[enemy].X, UnitTable[enemy].Y);
  EXPECT_NE(Panel(), list);
  const TCell empty = EmptyCell();
  ASSERT_NE(empty.X, 0);
  MouseOver(empty.X, empty.Y);
  EXPECT_EQ(Panel(), list);
}

TEST_F(UnitCardWindowTest, TheStripShowsTheLiveUnitsAndFillsAsTheyAct) {
  int live = 0;
  for (int k = 1; k <= PlayerUnitCount; ++k) live += UnitTable[PlayerUnitBase + k].Alive != 0 ? 1 : 0;
  ASSERT_GT(live, 1);
  for (int k = 1; k <= PlayerUnitCount; ++k) UnitTable[PlayerUnitBase + k].Acted = 0;
  screen.DrawStatusStrip();
  auto inside = [&](int n) { return battle.form.GetCanvas().Pixel(12 * n + 1, 594); };
  for (int n = 1; n <= std::min(live, StatusStripBoxes); ++n) EXPECT_EQ(inside(n), clNavy) << n;
  EXPECT_EQ(inside(live + 1), clGray);
  UnitTable[SelectedUnit].Acted = 1;
  screen.DrawStatusStrip();
  EXPECT_EQ(inside(1), clSilver);
  EXPECT_EQ(inside(2), clNavy);
}

}  // namespace
}  // namespace hv
