// The mini-map: its layout for every map size, stations, units and the view frame.
#include "minimap.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "map_grid.h"
#include "screen_state.h"
#include "stations.h"
#include "window.h"

namespace hv {
namespace {

// Checks how the mini-map is scaled, placed and painted, by reading pixels back from its paint
// box. Layout sets the map size and then lays out the box, which has to happen before DrawMinimap
// because drawing uses the resulting global scale. Tests then put stations and units into the
// global tables, draw, and compare single pixels or a whole Snapshot. The view frame is drawn so
// that a second drawing removes it, which the frame tests use to get a plain map.
struct LayoutCase {
  int w, h;
  TMinimapLayout layout;
};

class MinimapLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MinimapLayoutTest, ScaleOffsetsAndBox) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(MinimapLayoutFor(c.w, c.h), c.layout);
}

// The layout values are scale, offset x and y, box left and top, width and height. For 96 x 60 the
// longer side allows scale 2, giving 192 x 120; the offsets centre that in 200 x 200, (200 - 192)
// / 2 = 4 and (200 - 120) / 2 = 40, and the box starts at 594 + 4 and 3 + 40. The scale stops at 4
// even where a larger one would fit, as for 18 x 18.
INSTANTIATE_TEST_SUITE_P(MapSizes, MinimapLayoutTest,
                         ::testing::Values(LayoutCase{48, 48, {4, 4, 4, 598, 7, 192, 192}},
                                           LayoutCase{66, 66, {3, 1, 1, 595, 4, 198, 198}},
                                           LayoutCase{96, 60, {2, 4, 40, 598, 43, 192, 120}},
                                           LayoutCase{36, 24, {4, 28, 52, 622, 55, 144, 96}},
                                           LayoutCase{18, 18, {4, 64, 64, 658, 67, 72, 72}},
                                           LayoutCase{72, 96, {2, 28, 4, 622, 7, 144, 192}}));

TEST(MinimapLayout, EveryMapSizeFitsTheArea) {
  for (int w = 1; w <= 100; ++w)
    for (int h = 1; h <= 100; ++h) {
      const TMinimapLayout l = MinimapLayoutFor(w, h);
      // At the largest size, 100 cells, scale 2 fills the 200 pixels exactly.
      ASSERT_GE(l.Scale, 2) << w << "x" << h;
      ASSERT_GE(l.OffsetX, 0) << w << "x" << h;
      ASSERT_GE(l.OffsetY, 0) << w << "x" << h;
      ASSERT_LE(l.Width, 200);
      ASSERT_LE(l.Height, 200);
    }
}

class MinimapTest : public test::BattleFixture {
 protected:
  void TearDown() override {
    // The view mode is global, so a test that switched to the strategic view must not hand it on
    // to the next one.
    CurrentView = ViewMode::Tactical;
    BattleFixture::TearDown();
  }
  void Layout(int w, int h) {
    EmptyMap(w, h);
    minimap_.LayOutMinimap();
  }
  Color At(int x, int y) { return box_.GetCanvas().Pixel(x, y); }
  // The colour of map cell (x, y)'s square, at its centre.
  Color CellAt(int x, int y) {
    // Cells count from 1. At scale 4, cell 10 covers pixels 36 to 39 and is read at 38; at scale 3
    // it is read at 28.
    const int s = MiniMapScale;
    return At(s * (x - 1) + s / 2, s * (y - 1) + s / 2);
  }
  Bitmap Snapshot() {
    Canvas& c = box_.GetCanvas();
    Bitmap b(c.Width(), c.Height());
    b.GetCanvas().CopyRect({0, 0, c.Width(), c.Height()}, c, {0, 0, c.Width(), c.Height()});
    return b;
  }
  void ExpectUnchanged(const Bitmap& before) {
    for (int y = 0; y < before.Height(); ++y)
      for (int x = 0; x < before.Width(); ++x) ASSERT_EQ(At(x, y), before.GetCanvas().Pixel(x, y)) << x << "," << y;
  }
  void AddStation(int x, int y, int symbol) {
    MapGrid[x][y] = static_cast<TMapValue>(symbol * 100);
    // Entry 0 keeps the number of stations in its X, so the stations themselves start at entry 1.
    const int k = ++StationTable[0].X;
    StationTable[k].X = static_cast<std::uint8_t>(x);
    StationTable[k].Y = static_cast<std::uint8_t>(y);
  }

  // The order matters: the box needs the window, and the mini-map needs both. The box's first
  // place and size are replaced by the layout.
  Form window_{800, 600};
  PaintBox box_{window_, 608, 32, 81, 73};
  Minimap minimap_{box_, window_.GetCanvas()};
};

TEST_F(MinimapTest, TheLayoutPlacesTheBoxAndPaintsTheAreaAroundIt) {
  Layout(96, 60);
  EXPECT_EQ(MiniMapScale, 2);
  EXPECT_EQ(MiniMapOffsetX, 4);
  EXPECT_EQ(MiniMapOffsetY, 40);
  EXPECT_EQ(box_.Left(), 598);
  EXPECT_EQ(box_.Top(), 43);
  EXPECT_EQ(box_.Width(), 192);
  EXPECT_EQ(box_.Height(), 120);
  // Both pixels lie outside the box, which covers x 598 to 789 and y 43 to 162, so the window's
  // own canvas is what gets painted here.
  EXPECT_EQ(window_.GetCanvas().Pixel(591, 3), Rgb(52, 55, 80));
  EXPECT_EQ(window_.GetCanvas().Pixel(796, 202), Rgb(52, 55, 80));
}

TEST_F(MinimapTest, StationsAtScaleFourAndInARingAtSmallerScales) {
  Layout(48, 48);
  AddStation(10, 10, 37);
  AddStation(20, 20, 40);
  minimap_.DrawMinimap();
  EXPECT_EQ(At(36, 36), clYellow);  // outline of the major station's square
  EXPECT_EQ(At(37, 37), clAqua);
  // The square of cell 20 starts at 4 * 19 = 76, so 76 is its outline and 77 its inside.
  EXPECT_EQ(At(77, 77), clRed);
  EXPECT_EQ(At(76, 76), clSilver);
  EXPECT_EQ(CellAt(11, 10), clBlack);

  Layout(66, 66);
  // Restarts the station count, so that the station added next takes entry 1 and is the only one
  // listed.
  StationTable[0].X = 0;
  AddStation(10, 10, 38);
  minimap_.DrawMinimap();
  EXPECT_EQ(CellAt(10, 10), clRed);
  // At scale 3 the outline colour fills the eight cells around the station instead of an edge
  // inside its own square.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx != 0 || dy != 0) {
        EXPECT_EQ(CellAt(10 + dx, 10 + dy), clYellow) << dx << "," << dy;
      }
  EXPECT_EQ(CellAt(12, 10), clBlack);
}

TEST_F(MinimapTest, TerrainColours) {
  Layout(36, 24);
  MapGrid[2][2] = 38500;  // tile 60: land
  MapGrid[3][2] = 37400;  // tile 4: land, grey
  MapGrid[4][2] = 55900;  // tile 9: dark
  MapGrid[5][2] = 4100;   // a sector line
  minimap_.DrawMinimap();
  EXPECT_EQ(CellAt(2, 2), clGreen);
  EXPECT_EQ(CellAt(3, 2), clGray);
  EXPECT_EQ(CellAt(4, 2), Rgb(72, 72, 72));
  EXPECT_EQ(CellAt(5, 2), clBlack);
}

TEST_F(MinimapTest, AFullRedrawPaintsUnitsAsTheCellUpdatesDo) {
  Layout(48, 48);
  AddStation(12, 12, 39);
  Place(PlayerUnitBase + 1, 43, 12, 12);
  Place(PlayerUnitBase + 91, 43, 5, 6);
  Place(EnemyUnitBase + 1, 43, 7, 7).Visible = 1;
  Place(EnemyUnitBase + 2, 43, 30, 30).Visible = 0;
  Place(PlayerUnitBase + 2, 53, 20, 8, 0);
  minimap_.DrawMinimap();
  EXPECT_EQ(CellAt(12, 12), clAqua);
  EXPECT_EQ(CellAt(5, 6), clYellow);
  EXPECT_EQ(CellAt(7, 7), clRed);
  EXPECT_EQ(CellAt(30, 30), clBlack);
  // The unit placed at (20, 8) also colours the cell to its left.
  EXPECT_EQ(CellAt(19, 8), clAqua);
  const Bitmap whole = Snapshot();
  // Each shown unit's cell updated as a placement would, the hidden one's from its terrain.
  for (const auto& [x, y] : {std::pair{12, 12}, {5, 6}, {7, 7}, {20, 8}, {19, 8}}) minimap_.UpdateMinimapCells(x, y, x, y);
  // Zeros as the second pair mean that no unit is painted, only what lies beneath.
  minimap_.UpdateMinimapCells(30, 30, 0, 0);
  ExpectUnchanged(whole);
  // The own unit leaves the station: the cell is the station again.
  minimap_.UpdateMinimapCells(12, 12, 0, 0);
  EXPECT_EQ(CellAt(12, 12), clAqua);
  // Aqua alone would prove nothing, since the own unit and this station share it. The silver
  // outline at 4 * 11 = 44 tells them apart.
  EXPECT_EQ(At(44, 44), clSilver);
}

TEST_F(MinimapTest, TheFrameDrawnTwiceLeavesTheMapAsItWas) {
  Layout(48, 48);
  Place(PlayerUnitBase + 1, 43, 3, 3);
  minimap_.DrawMinimap();
  minimap_.DrawMinimapFrame();  // the redraw drew one: this takes it away
  const Bitmap plain = Snapshot();
  // Scrolled only after the old frame is gone: it has to be erased at the place where it was
  // drawn.
  ScrollX = 5;
  ScrollY = 2;
  for (ViewMode mode : {ViewMode::Tactical, ViewMode::Strategic}) {
    CurrentView = mode;
    minimap_.DrawMinimapFrame();
    EXPECT_NE(At(4 * 5, 4 * 2), plain.GetCanvas().Pixel(20, 8));  // the frame's top-left corner
    minimap_.DrawMinimapFrame();
    ExpectUnchanged(plain);
  }
}

TEST_F(MinimapTest, TheStrategicFrameOfA24CellAxisCoversItWhole) {
  Layout(24, 36);
  minimap_.DrawMinimap();
  // Removes the tactical frame before the view mode changes, as a frame of another size would not
  // cancel it.
  minimap_.DrawMinimapFrame();
  const Bitmap plain = Snapshot();
  CurrentView = ViewMode::Strategic;
  ScrollX = 3;
  ScrollY = 4;
  minimap_.DrawMinimapFrame();
  // 24 wide: the whole width from x 0; 36 high: 28 cells from row 4 (origin clamped to 8).
  EXPECT_NE(At(0, 4 * 4), plain.GetCanvas().Pixel(0, 16));
  EXPECT_NE(At(4 * 24 - 1, 4 * 4), plain.GetCanvas().Pixel(95, 16));
  // The last row of the frame is 16 + 112 - 1 = 127. The origin may go up to 36 - 28 = 8, so row 4
  // stands as it is.
  EXPECT_NE(At(10, 4 * 4 + 4 * 28 - 1), plain.GetCanvas().Pixel(10, 4 * 4 + 4 * 28 - 1));
}

}  // namespace
}  // namespace hv
