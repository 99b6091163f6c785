// The tactical and the strategic map view drawn whole and cell by cell from test sheets.
#include "map_view.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "cell_drawing.h"
#include "map_grid.h"
#include "move_range.h"
#include "screen_state.h"
#include "test_pictures.h"
#include "unit_classes.h"

namespace hv {
namespace {

using test::PictureColour;
using test::PictureList;

Color Background(int i) { return PictureColour(PictureList::Background, i); }

// The rules' redraws of single cells reach the view through the host.
class ViewHost : public BattleHost {
 public:
  explicit ViewHost(MapView& view) : view_(view) {}
  void DrawTerrainCell(std::uint16_t code, int x, int y) override { view_.DrawTerrainCell(code, x, y); }
  void DrawUnit(std::uint16_t id) override { view_.DrawUnit(id); }
  void CopyCellToView(int px, int py) override { view_.CopyCellToView(px, py); }

 private:
  MapView& view_;
};

class MapViewTest : public test::BattleFixture {
 protected:
  void TearDown() override {
    CurrentView = ViewMode::Tactical;
    BattleFixture::TearDown();
  }
  Color At(int x, int y) { return screen_.GetCanvas().Pixel(x, y); }
  void Fill(Bitmap& b, Color c) {
    b.GetCanvas().brush = {c, BrushStyle::Solid};
    b.GetCanvas().FillRect({0, 0, b.Width(), b.Height()});
  }
  // Cells with something of everything: coverage, tiles, stations, units seen and hidden.
  void BusyMap() {
    for (int x = 1; x <= MapWidth; ++x)
      for (int y = 1; y <= MapHeight; ++y) MapGrid[x][y] = static_cast<TMapValue>(((x * 7 + y * 3) % 5) * 10);
    MapGrid[4][4] = 37130;
    MapGrid[6][3] = 3700;
    MapGrid[8][9] = 55510;
    Place(PlayerUnitBase + 1, 43, 5, 5, 2).Selected = 1;
    Place(EnemyUnitBase + 1, 43, 7, 7, 4).Visible = 1;
    Place(EnemyUnitBase + 2, 27, 9, 9, 1).Visible = 0;
    Place(PlayerUnitBase + 2, 53, 11, 12, 0);
  }
  void ExpectSamePixels(const Bitmap& a, const Bitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        ASSERT_EQ(a.GetCanvas().Pixel(x, y), b.GetCanvas().Pixel(x, y)) << x << "," << y;
  }

  test::TestPictures pictures_;
  Bitmap screen_{588, 588};
  MapView view_{screen_.GetCanvas()};
};

TEST_F(MapViewTest, AStrategicViewOfA24CellMapHasANavyMarginAllRound) {
  EmptyMap(24, 24);
  CurrentView = ViewMode::Strategic;
  ScrollX = ScrollY = 5;  // a 24-cell axis always shows from its first cell
  MapGrid[1][1] = 10;     // coverage 1: background 4 in the strategic view
  view_.DrawMapView();
  EXPECT_EQ(At(41, 41), clNavy);
  EXPECT_EQ(At(42, 42), Background(4));
  EXPECT_EQ(At(62, 62), Background(4));
  EXPECT_EQ(At(63, 63), Background(5));
  EXPECT_EQ(At(545, 545), Background(5));
  EXPECT_EQ(At(546, 300), clNavy);
  EXPECT_EQ(At(300, 546), clNavy);
}

TEST_F(MapViewTest, AStrategicViewOfAn18CellMapLeavesNavyRightAndBelow) {
  EmptyMap(18, 18);
  CurrentView = ViewMode::Strategic;
  view_.DrawStrategicView();
  EXPECT_EQ(At(0, 0), Background(5));
  EXPECT_EQ(At(377, 377), Background(5));
  EXPECT_EQ(At(378, 10), clNavy);
  EXPECT_EQ(At(10, 378), clNavy);
  EXPECT_EQ(At(587, 587), clNavy);
}

TEST_F(MapViewTest, TheStrategicOriginStaysInsideTheMap) {
  EmptyMap(96, 96);
  CurrentView = ViewMode::Strategic;
  MapGrid[69][69] = 10;
  MapGrid[96][96] = 20;
  ScrollX = ScrollY = 68;
  view_.DrawStrategicView();
  EXPECT_EQ(At(0, 0), Background(4));
  EXPECT_EQ(At(587, 587), Background(3));
  // Centring on a unit allows an origin up to MapWidth - 14 while this view shows.
  ScrollX = ScrollY = 82;
  EXPECT_EQ(ViewOrigin(ViewMode::Strategic), (TViewOrigin{68, 68}));
  Fill(screen_, clFuchsia);
  view_.DrawStrategicView();
  EXPECT_EQ(At(0, 0), Background(4));
  EXPECT_EQ(At(587, 587), Background(3));
  ScrollX = -3;
  EXPECT_EQ(ViewOrigin(ViewMode::Tactical).X, 0);
  ScrollX = 90;
  EXPECT_EQ(ViewOrigin(ViewMode::Tactical).X, 82);
}

TEST_F(MapViewTest, AFullRedrawAndCellByCellUpdatesGiveTheSamePixels) {
  EmptyMap(30, 30);
  BusyMap();
  ScrollX = 2;
  ScrollY = 1;
  for (ViewMode mode : {ViewMode::Tactical, ViewMode::Strategic}) {
    SCOPED_TRACE(mode == ViewMode::Tactical ? "tactical" : "strategic");
    CurrentView = mode;
    Fill(screen_, clFuchsia);
    view_.DrawMapView();
    const Bitmap whole = screen_;
    // The same cells redrawn one at a time by the rules' own redraw, in a fresh view.
    Fill(screen_, clFuchsia);
    MapView fresh(screen_.GetCanvas());
    ViewHost redraws(fresh);
    SetHost(&redraws);
    for (int x = 1; x <= MapWidth; ++x)
      for (int y = 1; y <= MapHeight; ++y) RedrawMapCell(x, y);
    SetHost(&host);
    ExpectSamePixels(whole, screen_);
  }
}

TEST_F(MapViewTest, AKeptLookFollowsEveryChangeOfTheUnit) {
  EmptyMap(30, 30);
  TUnitRecord& u = Place(PlayerUnitBase + 1, 43, 1, 1, 0);  // pips from (16, 0), icon at (0, 0)
  u.Shield = 3;
  view_.DrawTacticalView();
  const Bitmap before = screen_;
  EXPECT_EQ(At(22, 0), clSilver);  // the third pip
  u.Shield = 2;
  view_.DrawTacticalView();
  EXPECT_EQ(At(22, 0), Background(0));
  u.Acted = 1;
  view_.DrawTacticalView();
  EXPECT_EQ(At(6, 4), PictureColour(PictureList::IconActed, ClassTable[43].Icon));
  u.Selected = 1;
  view_.DrawTacticalView();
  EXPECT_EQ(At(2, 2), clNavy);
  u.Heading = 3;
  view_.DrawTacticalView();
  EXPECT_EQ(At(37, 35), PictureColour(PictureList::Unit, u.Picture * 8 + 3));
  u.Visible = 0;
  view_.DrawTacticalView();
  EXPECT_EQ(At(37, 35), Background(0));
  // Back to where it started: the first look again, pixel for pixel.
  u.Shield = 3;
  u.Acted = 0;
  u.Selected = 0;
  u.Heading = 0;
  u.Visible = 1;
  view_.DrawTacticalView();
  ExpectSamePixels(before, screen_);
}

TEST_F(MapViewTest, CellValuesBetweenCodesAndUnitsComposeAsTerrain) {
  EmptyMap(30, 30);
  MapGrid[1][1] = 59930;
  MapGrid[2][1] = 60000;
  Fill(screen_, clFuchsia);
  view_.DrawTacticalView();
  EXPECT_EQ(At(0, 0), Background(1));
  EXPECT_EQ(At(42, 0), Background(0));
}

TEST_F(MapViewTest, ACellCopiedWhileTheStrategicViewShowsLandsAtItsHalfSizePlaceOrNowhere) {
  EmptyMap(60, 60);
  CurrentView = ViewMode::Strategic;
  ScrollX = ScrollY = 10;
  view_.DrawStrategicView();
  const Bitmap before = screen_;
  // Cell (15, 13): view column 5, row 3 of the strategic view.
  MapGrid[15][13] = 20;
  view_.DrawTerrainCell(20, 15, 13);
  view_.CopyCellToView((15 - ScrollX) * 42 - 42, (13 - ScrollY) * 42 - 42);
  EXPECT_EQ(At(84, 42), Background(3));
  EXPECT_EQ(At(104, 62), Background(3));
  EXPECT_EQ(At(105, 62), Background(5));
  EXPECT_EQ(At(83, 42), Background(5));
  // A cell left of the view is not drawn anywhere.
  view_.DrawTerrainCell(20, 9, 13);
  view_.CopyCellToView((9 - ScrollX) * 42 - 42, (13 - ScrollY) * 42 - 42);
  MapGrid[15][13] = 0;
  view_.DrawTerrainCell(0, 15, 13);
  view_.CopyCellToView((15 - ScrollX) * 42 - 42, (13 - ScrollY) * 42 - 42);
  ExpectSamePixels(before, screen_);
}

TEST_F(MapViewTest, TheRangeCircleComesBackWithATacticalRedrawOnlyWhileShown) {
  EmptyMap(30, 30);
  Place(PlayerUnitBase + 1, 43, 6, 6);  // range factor 1.0
  SelectedUnit = PlayerUnitBase + 1;
  view_.DrawTacticalView();
  const Bitmap plain = screen_;
  RangeCircleShown = 1;
  view_.DrawTacticalView();
  const TRangeCircleBox box = RangeCircleBox(SelectedUnit);
  const int cy = (box.Top + box.Bottom) / 2;
  EXPECT_NE(screen_.GetCanvas().Pixel(box.Left, cy), plain.GetCanvas().Pixel(box.Left, cy));
  // Not-xor: the second drawing erases it, pixel for pixel.
  view_.DrawRangeCircle(SelectedUnit);
  ExpectSamePixels(plain, screen_);
  // A computer unit never gets one.
  Place(EnemyUnitBase + 1, 43, 8, 8).Visible = 1;
  view_.DrawRangeCircle(EnemyUnitBase + 1);
  ExpectSamePixels(plain, screen_);
}

TEST_F(MapViewTest, AnExplosionFrameGoesOverTheComposedCell) {
  EmptyMap(30, 30);
  view_.DrawTerrainCell(0, 3, 3);
  view_.DrawExplosionFrame(7);
  const test::Patch p = test::PatchOf(PictureList::Explosion);
  EXPECT_EQ(Pictures.CellBitmap.GetCanvas().Pixel(p.x, p.y), PictureColour(PictureList::Explosion, 7));
  EXPECT_EQ(Pictures.CellBitmap.GetCanvas().Pixel(0, 0), Background(0));
}

}  // namespace
}  // namespace hv
