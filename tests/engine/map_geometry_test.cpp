#include <gtest/gtest.h>

#include "fresh_game.h"
#include "map_geometry.h"

namespace hv {
namespace {

struct CellCase {
  int x, y;
  bool onMap, visible, visibleWithMargin, onScreen;
};

// A 30 x 24 map, the view from (10, 5): visible cells 11..24 x 6..19.
constexpr CellCase kCells[] = {
    {11, 6, true, true, true, true},        // the view's first cell
    {24, 19, true, true, true, true},       // its last cell
    {10, 5, true, false, true, true},       // left of and above the view: on screen, not visible
    {10, 12, true, false, true, true},      // the column left of the view
    {25, 12, true, false, true, false},     // the column right of the view
    {12, 20, true, false, true, false},     // the row below the view
    {9, 12, true, false, false, false},     // two columns out: beyond the margin of one
    {26, 12, true, false, false, false},    // two columns right
    {30, 24, true, false, false, false},    // the map's last cell
    {31, 12, false, false, false, false},   // right of the map
    {12, 25, false, false, false, false},   // below the map
    {0, 12, false, false, false, false},    // the map has no column 0
    {12, 0, false, false, false, false},    // nor row 0
    {-1, -1, false, false, false, false},
};

class MapGeometry : public ::testing::TestWithParam<CellCase> {
 protected:
  void SetUp() override {
    test::StartFreshGame(KindDeathMatch);
    MapWidth = 30;
    MapHeight = 24;
    ScrollX = 10;
    ScrollY = 5;
  }
};

TEST_P(MapGeometry, TellsWhereACellLies) {
  const CellCase& c = GetParam();
  EXPECT_EQ(OnMap(c.x, c.y), c.onMap);
  EXPECT_EQ(IsVisibleCell(c.x, c.y), c.visible);
  EXPECT_EQ(IsVisibleCell(c.x, c.y, 1), c.visibleWithMargin);
  EXPECT_EQ(IsOnScreen(c.x, c.y), c.onScreen);
}

INSTANTIATE_TEST_SUITE_P(Cells, MapGeometry, ::testing::ValuesIn(kCells));

TEST(MapGeometryPixels, AVisibleCellsCornerFollowsTheScroll) {
  ScrollX = 10;
  ScrollY = 5;
  EXPECT_EQ(ViewPixelX(11), 0);
  EXPECT_EQ(ViewPixelY(6), 0);
  EXPECT_EQ(ViewPixelX(13), 2 * CellSize);
  EXPECT_EQ(ViewPixelY(19), 13 * CellSize);
  EXPECT_EQ(ViewPixelX(10), -CellSize);  // the column left of the view is clipped by the view
  ScrollX = ScrollY = 0;
}

}  // namespace
}  // namespace hv
