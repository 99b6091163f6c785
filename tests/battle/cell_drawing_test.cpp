// Composing one map cell: every layer where the cell drawing puts it, drawn from test sheets in
// which every picture has its own colour.
#include "cell_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle_fixture.h"
#include "map_file.h"
#include "map_grid.h"
#include "test_pictures.h"
#include "unit_classes.h"

namespace hv {
namespace {

using test::PatchOf;
using test::PictureColour;
using test::PictureList;

class CellDrawingTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // Two different sides, so that a flag shows whose it is: picture 2 for the player, picture 6
    // for the enemy.
    PlayerSide = 3;
    EnemySide = 7;
  }
  Canvas& Cell() { return cell_.GetCanvas(); }
  Color At(int x, int y) { return Cell().Pixel(x, y); }
  // One pixel inside the patch that the test sheets colour for this list, clear of the patch's
  // edge.
  Color PatchAt(PictureList list) { return At(PatchOf(list).x + 1, PatchOf(list).y + 1); }
  // Compose the map cell (x, y) as the views do.
  void Compose(int x, int y) {
    // Grid values above PlayerUnitBase are unit ids; the others are cell codes and go to the
    // terrain drawing.
    const TMapValue v = MapGrid[x][y];
    if (v > PlayerUnitBase) {
      DrawUnit(Cell(), ViewMode::Tactical, v);
    } else {
      DrawTerrainCell(Cell(), ViewMode::Tactical, v, x, y);
    }
  }

  test::TestPictures pictures_;
  Bitmap cell_{42, 42};
};

Color Background(int i) { return PictureColour(PictureList::Background, i); }

// What one coverage digit must give in one view.
struct CoverageCase {
  int coverage;
  ViewMode view;
  int background;
};

class BackgroundTest : public CellDrawingTest, public ::testing::WithParamInterface<CoverageCase> {};

TEST_P(BackgroundTest, CoverageChoosesTheBackgroundOfTheView) {
  const CoverageCase& c = GetParam();
  // The coverage is the tens digit of the cell code: 3 becomes 30, which gives background 1 in the
  // tactical view and 4 in the strategic one.
  DrawTerrainCell(Cell(), c.view, static_cast<std::uint16_t>(c.coverage * 10), 5, 5);
  EXPECT_EQ(At(0, 0), Background(c.background));
  // The opposite corner too, so the background must reach across the cell.
  EXPECT_EQ(At(41, 41), Background(c.background));
}

INSTANTIATE_TEST_SUITE_P(EveryCoverage, BackgroundTest,
                         ::testing::Values(CoverageCase{0, ViewMode::Tactical, 0}, CoverageCase{1, ViewMode::Tactical, 1},
                                           CoverageCase{2, ViewMode::Tactical, 2}, CoverageCase{3, ViewMode::Tactical, 1},
                                           CoverageCase{4, ViewMode::Tactical, 2}, CoverageCase{0, ViewMode::Strategic, 5},
                                           CoverageCase{1, ViewMode::Strategic, 4}, CoverageCase{2, ViewMode::Strategic, 3},
                                           CoverageCase{3, ViewMode::Strategic, 4}, CoverageCase{4, ViewMode::Strategic, 3}));

TEST_F(CellDrawingTest, StationsShowTheirSymbolAndTheOwnersSmallFlag) {
  for (int h = 37; h <= 40; ++h) {
    SCOPED_TRACE(h);
    // The object symbol stands in the hundreds: 37 becomes 3700 and draws marker picture 0.
    DrawTerrainCell(Cell(), ViewMode::Tactical, static_cast<std::uint16_t>(h * 100), 5, 5);
    EXPECT_EQ(PatchAt(PictureList::Marker), PictureColour(PictureList::Marker, h - 37));
    const int side = (h == 37 || h == 39) ? PlayerSide : EnemySide;
    // The flag's first and last pixels, (13, 29) and (29, 40), make it 17 x 12. The pixels just
    // left and right of it must still be background.
    EXPECT_EQ(At(13, 29), PictureColour(PictureList::SmallFlag, side - 1));
    EXPECT_EQ(At(29, 40), PictureColour(PictureList::SmallFlag, side - 1));
    EXPECT_EQ(At(12, 29), Background(0));
    EXPECT_EQ(At(30, 40), Background(0));
  }
}

TEST_F(CellDrawingTest, GridLinesAndSilhouettes) {
  for (int h = 41; h <= 43; ++h) {
    DrawTerrainCell(Cell(), ViewMode::Tactical, static_cast<std::uint16_t>(h * 100), 8, 8);
    EXPECT_EQ(PatchAt(PictureList::Marker), PictureColour(PictureList::Marker, h - 37)) << h;
  }
  // A last-seen destroyer: its family's silhouette and the class's enemy marking icon at (15, 32).
  const TUnitClass& k = ClassTable[43];
  // Goes from the class to its symbol and checks the way back, since the drawing has the symbol
  // alone to find the class by.
  const int h = k.WreckSymbol + 36;
  ASSERT_EQ(ClassByObjectCode(h).Class, 43);
  DrawTerrainCell(Cell(), ViewMode::Tactical, static_cast<std::uint16_t>(h * 100), 5, 5);
  EXPECT_EQ(PatchAt(PictureList::Marker), PictureColour(PictureList::Marker, k.Family - 1));
  EXPECT_EQ(At(15, 32), PictureColour(PictureList::IconEnemy, k.Icon));
  // The icon's last pixel: 14 x 8 pixels from (15, 32) end at (28, 39).
  EXPECT_EQ(At(28, 39), PictureColour(PictureList::IconEnemy, k.Icon));
  EXPECT_EQ(At(14, 32), Background(0));
  // An object symbol that no class leaves draws neither.
  EXPECT_EQ(ClassByObjectCode(250).Class, 0);
  DrawTerrainCell(Cell(), ViewMode::Tactical, 25000, 5, 5);
  EXPECT_EQ(PatchAt(PictureList::Marker), Background(0));
  EXPECT_EQ(At(15, 32), Background(0));
}

// A cell code and the pictures expected for it. The width is part of the case because the
// strategic view of a 24-wide map picks its tiles differently.
struct TileCase {
  int code;
  ViewMode view;
  int map_width;
  int tile;     // -1: no tile picture
  int overlay;  // -1: no air cover
};

class TileTest : public CellDrawingTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TileTest, TilesAndTheirAirCover) {
  const TileCase& c = GetParam();
  MapWidth = c.map_width;
  DrawTerrainCell(Cell(), c.view, static_cast<std::uint16_t>(c.code), 5, 5);
  // The codes in the list have coverage 1 or 3, and both give background 1 in the tactical view
  // and 4 in the strategic one.
  const Color bg = Background(c.view == ViewMode::Tactical ? 1 : 4);
  EXPECT_EQ(PatchAt(PictureList::Terrain), c.tile < 0 ? bg : PictureColour(PictureList::Terrain, c.tile));
  EXPECT_EQ(PatchAt(PictureList::AirCover), c.overlay < 0 ? bg : PictureColour(PictureList::AirCover, c.overlay));
}

// The codes read as object, coverage, marks: 29610 is object 296, coverage 1, no marks.
INSTANTIATE_TEST_SUITE_P(
    Symbols, TileTest,
    ::testing::Values(TileCase{29610, ViewMode::Tactical, 30, 185, -1},     // 296 -> tile 185, radar cover
                      TileCase{37130, ViewMode::Tactical, 30, 1, 0},        // 371 -> tile 1, anti-air
                      TileCase{37530, ViewMode::Strategic, 24, 50, 1},      // strategic on a 24-wide map
                      TileCase{55530, ViewMode::Strategic, 30, 5, 2},       // any other strategic view
                      TileCase{37010, ViewMode::Tactical, 30, -1, -1},      // 370: land without a picture
                      TileCase{51010, ViewMode::Tactical, 30, -1, -1}));    // 510: nothing

TEST_F(CellDrawingTest, VisibleHullMarksAndTheHighlightDot) {
  // Two marks: hull 2 direction 3 shown, hull 1 direction 2 of a hidden ship.
  HullMarkGrid[5][5] = (2 * 10 + 3 + 4) * 100 + (1 * 10 + 2);
  DrawTerrainCell(Cell(), ViewMode::Tactical, 2, 5, 5);
  // Four directions to a hull, counted from 1: 2 * 4 + 3 - 1 is picture 10.
  EXPECT_EQ(PatchAt(PictureList::HullMark), PictureColour(PictureList::HullMark, 2 * 4 + 3 - 1));
  HullMarkGrid[5][5] = 1 * 10 + 2;
  DrawTerrainCell(Cell(), ViewMode::Tactical, 1, 5, 5);
  EXPECT_EQ(PatchAt(PictureList::HullMark), Background(0));

  // Coverage digit 5 puts the dot on background 0. The loops look one pixel beyond its 3 x 3
  // square on each side, so a larger dot would fail.
  DrawTerrainCell(Cell(), ViewMode::Tactical, 50, 5, 5);
  for (int y = 18; y <= 22; ++y)
    for (int x = 18; x <= 22; ++x) {
      const bool dot = x >= 19 && x <= 21 && y >= 19 && y <= 21;
      EXPECT_EQ(At(x, y), dot ? clAqua : Background(0)) << x << "," << y;
    }
}

TEST_F(CellDrawingTest, AMarksDigitWithoutPictureStillComposesItsOwnCell) {
  // Fuchsia stands for what was drawn in the bitmap before; the cell must cover it even when one
  // of its layers has no picture.
  Cell().brush = {clFuchsia, BrushStyle::Solid};
  Cell().FillRect({0, 0, 42, 42});
  // Object 371, coverage 1, marks digit 7: background and tile are drawn as if the last digit were
  // not there.
  DrawTerrainCell(Cell(), ViewMode::Tactical, 37117, 5, 5);
  EXPECT_EQ(At(0, 0), Background(1));
  EXPECT_EQ(PatchAt(PictureList::Terrain), PictureColour(PictureList::Terrain, 1));
}

TEST_F(CellDrawingTest, ALabelWritesItsStationNameInYellow) {
  CurrentScenario.Region = 1;
  // With an empty name there would be no yellow to count.
  ASSERT_FALSE(GetStationName(1).First.str().empty());
  // Code 100 is object symbol 1, the label of station 1.
  DrawTerrainCell(Cell(), ViewMode::Tactical, 100, 5, 5);
  int yellow = 0;
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) yellow += At(x, y) == clYellow;
  // A low bound instead of exact pixels, as the shape of the letters depends on the font. The
  // bottom row must stay free of text.
  EXPECT_GT(yellow, 10);
  for (int x = 0; x < 42; ++x) EXPECT_EQ(At(x, 41), Background(0));
}

TEST_F(CellDrawingTest, AHiddenUnitComposesAsItsTerrain) {
  // Written before the unit is placed on the cell, so that there is terrain under the unit to
  // show.
  MapGrid[6][6] = 37130;
  TUnitRecord& u = Place(EnemyUnitBase + 1, 43, 6, 6);
  u.Visible = 0;
  // The grid holds the unit's id here, so this goes through DrawUnit and must still match the
  // plain terrain pixel by pixel.
  Compose(6, 6);
  Bitmap terrain(42, 42);
  DrawTerrainCell(terrain.GetCanvas(), ViewMode::Tactical, 37130, 6, 6);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) ASSERT_EQ(At(x, y), terrain.GetCanvas().Pixel(x, y)) << x << "," << y;
  u.Visible = 1;
  Compose(6, 6);
  EXPECT_EQ(PatchAt(PictureList::EnemyUnit), PictureColour(PictureList::EnemyUnit, u.Picture * 8));
}

// For a class and heading, the top left corner of the shield pips and that of the marking icon.
struct LayoutCase {
  int cls;
  int heading;
  int pip_x, pip_y;
  int icon_x, icon_y;
};

class UnitLayoutTest : public CellDrawingTest, public ::testing::WithParamInterface<LayoutCase> {};

// One shield pip: a 2 x 2 silver pip on its black strip at the origin; the marking icon at its offset.
TEST_P(UnitLayoutTest, PipOriginAndIconOffsetByClassAndHeading) {
  const LayoutCase& c = GetParam();
  // These cases set the heading directly for classes of one and two cells; the helper is told to
  // leave the rear cell alone.
  TUnitRecord& u = test::PlaceUnit(PlayerUnitBase + 1, c.cls, 10, 10, c.heading, test::Rear::LeftToTheTest);
  u.Shield = 1;
  Compose(10, 10);
  // A pip is two pixels wide with a black pixel after it. The strip also begins one pixel before
  // the first pip, which can be seen when the origin is not at the left edge.
  EXPECT_EQ(At(c.pip_x, c.pip_y), clSilver);
  EXPECT_EQ(At(c.pip_x + 1, c.pip_y), clSilver);
  EXPECT_EQ(At(c.pip_x + 2, c.pip_y), clBlack);
  if (c.pip_x > 0) {
    EXPECT_EQ(At(c.pip_x - 1, c.pip_y), clBlack);
  }
  const Color icon = PictureColour(PictureList::Icon, ClassTable[c.cls].Icon);
  // The icon's far corner, held inside the cell: an icon at (30, 1) would end at x = 43 and is cut
  // off at 41.
  EXPECT_EQ(At(std::min(c.icon_x + 13, 41), std::min(c.icon_y + 7, 41)), icon);
  EXPECT_EQ(At(c.icon_x + 6, c.icon_y + 4), icon);
}

std::vector<LayoutCase> LayoutCases() {
  // One class standing for its layout, with a pip origin and an icon offset for each heading from
  // 0 to 7.
  struct Band {
    int cls;
    int pips[8][2];
    int icons[8][2];
  };
  // Classes 16 and 13 share one layout; 43 differs from them in the icon at heading 0 alone, (0,
  // 0) instead of (28, 0).
  const Band bands[] = {
      {35, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
       {{30, 1}, {30, 1}, {30, 1}, {30, 1}, {30, 1}, {30, 1}, {30, 1}, {30, 1}}},
      {53, {{0, 0}, {0, 29}, {0, 39}, {0, 31}, {0, 0}, {0, 15}, {0, 0}, {0, 14}},
       {{20, 3}, {0, 21}, {0, 29}, {0, 21}, {0, 4}, {1, 19}, {0, 4}, {26, 18}}},
      {74, {{0, 0}, {0, 39}, {0, 39}, {0, 41}, {0, 0}, {0, 4}, {0, 0}, {0, 4}},
       {{28, 3}, {0, 31}, {0, 31}, {0, 31}, {0, 4}, {1, 8}, {0, 2}, {26, 8}}},
      {100, {{16, 0}, {16, 0}, {16, 0}, {16, 0}, {16, 0}, {16, 0}, {16, 0}, {16, 0}},
       {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {16, {{0, 0}, {16, 39}, {16, 39}, {16, 0}, {16, 0}, {0, 0}, {16, 0}, {16, 0}},
       {{28, 0}, {0, 34}, {0, 34}, {0, 0}, {0, 0}, {28, 0}, {0, 0}, {0, 0}}},
      {13, {{16, 0}, {16, 39}, {16, 39}, {16, 0}, {16, 0}, {0, 0}, {16, 0}, {16, 0}},
       {{28, 0}, {0, 34}, {0, 34}, {0, 0}, {0, 0}, {28, 0}, {0, 0}, {0, 0}}},
      {43, {{16, 0}, {16, 39}, {16, 39}, {16, 0}, {16, 0}, {0, 0}, {16, 0}, {16, 0}},
       {{0, 0}, {0, 34}, {0, 34}, {0, 0}, {0, 0}, {28, 0}, {0, 0}, {0, 0}}},
  };
  std::vector<LayoutCase> cases;
  // Seven bands of eight headings make 56 cases.
  for (const Band& b : bands)
    for (int h = 0; h < 8; ++h) cases.push_back({b.cls, h, b.pips[h][0], b.pips[h][1], b.icons[h][0], b.icons[h][1]});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryBandAndHeading, UnitLayoutTest, ::testing::ValuesIn(LayoutCases()));

TEST_F(CellDrawingTest, TheIconListFollowsOwnerAndActed) {
  struct Case {
    TUnitId id;
    int acted;
    PictureList list;
  };
  // Ids 91 and 99 above PlayerUnitBase take the enemy's icons although they lie in the player's
  // range, so comparing with PlayerUnitBase is not enough to choose the list.
  const Case cases[] = {{PlayerUnitBase + 1, 0, PictureList::Icon},
                        {PlayerUnitBase + 1, 1, PictureList::IconActed},
                        {EnemyUnitBase + 1, 0, PictureList::IconEnemy},
                        {PlayerUnitBase + 91, 0, PictureList::IconEnemy},
                        {PlayerUnitBase + 99, 0, PictureList::IconEnemy}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TUnitRecord& u = Place(c.id, 43, 12, 12);
    u.Visible = 1;
    u.Acted = static_cast<std::uint8_t>(c.acted);
    Compose(12, 12);
    EXPECT_EQ(At(6, 4), PictureColour(c.list, ClassTable[43].Icon));
    // The next case puts another unit on this cell, which has to be empty again.
    MapGrid[12][12] = 0;
  }
}

TEST_F(CellDrawingTest, SpritesByHeadingOrVariant) {
  struct Case {
    int cls;
    int heading;
    int column;
  };
  // The sheet has eight columns to a picture. Class 43 takes the heading as its column, while 36
  // at heading 5 draws column 1 and 109 at heading 2 draws column 7.
  const Case cases[] = {{43, 3, 3}, {43, 6, 6}, {36, 5, 1}, {109, 2, 7}, {100, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    const TUnitRecord& u = test::PlaceUnit(PlayerUnitBase + 2, c.cls, 3, 3, c.heading, test::Rear::LeftToTheTest);
    Compose(3, 3);
    EXPECT_EQ(PatchAt(PictureList::Unit), PictureColour(PictureList::Unit, u.Picture * 8 + c.column));
    MapGrid[3][3] = 0;
  }
}

TEST_F(CellDrawingTest, ARearCellShowsTheRearSpriteWithoutIconOrPips) {
  const TUnitRecord& ship = Place(PlayerUnitBase + 3, 53, 10, 10, 0);
  const TUnitRecord& rear = UnitTable[PlayerUnitBase + 3 + RearCellOffset];
  ASSERT_EQ(rear.X, 9);
  // A shield on the rear record, so that pips would show if the rear cell drew any.
  UnitTable[PlayerUnitBase + 3 + RearCellOffset].Shield = 5;
  Compose(9, 10);
  // The rear sprite is the picture after the bow's: its row begins at (Picture + 1) * 8, and
  // heading 0 takes the first column.
  EXPECT_EQ(PatchAt(PictureList::Unit), PictureColour(PictureList::Unit, (ship.Picture + 1) * 8));
  EXPECT_EQ(At(1, 1), Background(0));     // no pips at (0, 0)
  EXPECT_EQ(At(26, 6), Background(0));    // no icon at (20, 3)
}

TEST_F(CellDrawingTest, AWarStarCarriesItsSidesSmallFlagInAYellowFrame) {
  for (TUnitId id : {TUnitId(PlayerUnitBase + 4), TUnitId(EnemyUnitBase + 4)}) {
    SCOPED_TRACE(id);
    TUnitRecord& u = Place(id, 35, 4, 4);
    u.Visible = 1;
    // No shield, hence no pips that could cover the pixels read below.
    u.Shield = 0;
    Compose(4, 4);
    const int side = id > EnemyUnitBase ? EnemySide : PlayerSide;
    // The flag begins at (12, 16), one pixel inside the frame, whose corner is at (11, 15). Side 3
    // draws picture 2 and side 7 picture 6.
    EXPECT_EQ(At(12, 16), PictureColour(PictureList::SmallFlag, side - 1));
    EXPECT_EQ(At(11, 15), clYellow);
    EXPECT_EQ(At(28, 28), clYellow);
    EXPECT_EQ(At(20, 20), PictureColour(PictureList::SmallFlag, side - 1));
    MapGrid[4][4] = 0;
  }
  // A side with a higher number: 12 must reach picture 11.
  EnemySide = 12;
  Place(EnemyUnitBase + 4, 35, 4, 4).Visible = 1;
  Compose(4, 4);
  EXPECT_EQ(At(12, 16), PictureColour(PictureList::SmallFlag, 11));
}

TEST_F(CellDrawingTest, SelectionSquareOnlyForSelectedOneOrTwo) {
  for (int selected : {0, 1, 2, 3}) {
    SCOPED_TRACE(selected);
    TUnitRecord& u = Place(PlayerUnitBase + 5, 43, 7, 7, 5);  // heading 5: pips at (0, 0) would
    u.Shield = 0;                                             // share the corner
    u.Selected = static_cast<std::uint8_t>(selected);
    Compose(7, 7);
    // The square fills pixels 0 to 5 both ways, yellow at the edge and navy inside; (6, 6) is the
    // first pixel beyond it.
    const bool square = selected == 1 || selected == 2;
    EXPECT_EQ(At(0, 0), square ? clYellow : Background(0));
    EXPECT_EQ(At(5, 5), square ? clYellow : Background(0));
    EXPECT_EQ(At(2, 2), square ? clNavy : Background(0));
    EXPECT_EQ(At(6, 6), Background(0));
    MapGrid[7][7] = 0;
  }
}

TEST_F(CellDrawingTest, ShieldPipsComputerRedAndClippedAtTheEdge) {
  TUnitRecord& u = Place(EnemyUnitBase + 6, 43, 8, 8, 5);  // origin (0, 0)
  u.Visible = 1;
  u.Shield = 15;
  Compose(8, 8);
  // Pips follow each other every 3 pixels. Fourteen fit in 42, the last at x = 39; the fifteenth
  // would begin at 42 and falls outside the cell.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(At(3 * i, 0), clRed) << i;
  EXPECT_EQ(At(41, 2), clBlack);
  // Without a shield the black strip goes too, not just the pips.
  u.Shield = 0;
  Compose(8, 8);
  EXPECT_EQ(At(0, 0), Background(0));
}

TEST_F(CellDrawingTest, CellCodesAboveTheLastSymbolComposeTheirBackground) {
  Cell().brush = {clFuchsia, BrushStyle::Solid};
  Cell().FillRect({0, 0, 42, 42});
  // Object 599 has no picture, but coverage 3 still has to paint background 1 over the fuchsia.
  DrawTerrainCell(Cell(), ViewMode::Tactical, 59930, 9, 9);
  EXPECT_EQ(At(0, 0), Background(1));
}

}  // namespace
}  // namespace hv
