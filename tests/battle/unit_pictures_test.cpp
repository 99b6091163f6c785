// What the generated unit pictures must show for the map to read right: two-cell ships that join
// at every heading, hull pieces that continue them, and the two sides in clearly other colours.
#include "sprite_sheets.h"

#include "game_folder.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

class UnitPicturesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    GameFolder = HV_TEST_GAME_DIR;
    LoadGraphics();
  }
};

// Image index drawn over magenta, so transparent pixels read magenta.
Bitmap DrawnOver(const ImageList& list, int index) {
  Bitmap b(list.Width(), list.Height());
  b.GetCanvas().brush = {clFuchsia, BrushStyle::Solid};
  b.GetCanvas().FillRect({0, 0, list.Width(), list.Height()});
  list.Draw(b.GetCanvas(), 0, 0, index);
  return b;
}

bool Opaque(const ImageList& list, int index, int x, int y) {
  return DrawnOver(list, index).GetCanvas().Pixel(x, y) != clFuchsia;
}

struct TwoCellRow { int row, hullCode; };
// The picture rows of the cruisers, battleships and motherships (the rear half is row + 1).
const TwoCellRow kTwoCellRows[] = {{2, 2},  {5, 2},  {50, 2}, {52, 2}, {20, 3}, {8, 3},
                                   {16, 3}, {48, 0}, {26, 0}, {22, 0}, {28, 0}};

TEST_F(UnitPicturesTest, TwoCellShipsJoinAcrossTheSharedEdgeAtOrthogonalHeadings) {
  // Pixel on the main cell's edge towards the rear cell and the rear cell's matching pixel.
  struct Edge { int heading, mx, my, rx, ry; };
  const Edge edges[] = {{0, 0, 21, 41, 21}, {2, 21, 0, 21, 41}, {4, 41, 21, 0, 21}, {6, 21, 41, 21, 0}};
  for (const ImageList* list : {&Pictures.UnitImages, &Pictures.EnemyUnitImages}) {
    for (const TwoCellRow& s : kTwoCellRows) {
      for (const Edge& e : edges) {
        SCOPED_TRACE(testing::Message() << "row " << s.row << " heading " << e.heading);
        EXPECT_TRUE(Opaque(*list, s.row * 8 + e.heading, e.mx, e.my));
        EXPECT_TRUE(Opaque(*list, (s.row + 1) * 8 + e.heading, e.rx, e.ry));
      }
    }
  }
}

TEST_F(UnitPicturesTest, DiagonalTwoCellShipsMeetTheirHullPiecesAtTheSharedCorner) {
  // Heading: the main cell's corner at the rear cell, the rear cell's, and the hull pieces'
  // (first and second crossed cell, with their direction).
  struct Corner { int heading, mx, my, rx, ry, d1, x1, y1, d2, x2, y2; };
  const Corner corners[] = {{1, 0, 0, 41, 41, 2, 41, 0, 4, 0, 41},
                            {3, 41, 0, 0, 41, 3, 41, 41, 1, 0, 0},
                            {5, 41, 41, 0, 0, 2, 41, 0, 4, 0, 41},
                            {7, 0, 41, 41, 0, 3, 41, 41, 1, 0, 0}};
  for (const TwoCellRow& s : kTwoCellRows) {
    for (const Corner& c : corners) {
      SCOPED_TRACE(testing::Message() << "row " << s.row << " heading " << c.heading);
      EXPECT_TRUE(Opaque(Pictures.UnitImages, s.row * 8 + c.heading, c.mx, c.my));
      EXPECT_TRUE(Opaque(Pictures.UnitImages, (s.row + 1) * 8 + c.heading, c.rx, c.ry));
      EXPECT_TRUE(Opaque(Pictures.HullMarkImages, s.hullCode * 4 + c.d1 - 1, c.x1, c.y1));
      EXPECT_TRUE(Opaque(Pictures.HullMarkImages, s.hullCode * 4 + c.d2 - 1, c.x2, c.y2));
      // The piece only fills its own corner: the opposite corner stays clear.
      EXPECT_FALSE(Opaque(Pictures.HullMarkImages, s.hullCode * 4 + c.d1 - 1, 41 - c.x1, 41 - c.y1));
    }
  }
}

TEST_F(UnitPicturesTest, PlayerPicturesAreBlueAndComputerPicturesRed) {
  // Over every used picture (rows 1..54), the player's opaque pixels lean to blue and the
  // computer's to red.
  long playerBlue = 0, playerRed = 0, enemyBlue = 0, enemyRed = 0;
  for (int i = 8; i < 440; ++i) {
    for (int side = 0; side < 2; ++side) {
      const Bitmap b = DrawnOver(side == 0 ? Pictures.UnitImages : Pictures.EnemyUnitImages, i);
      for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 42; ++x) {
          const Color c = b.GetCanvas().Pixel(x, y);
          if (c == clFuchsia) continue;
          const int r = int(c >> 16), bl = int(c & 255);
          (side == 0 ? playerRed : enemyRed) += r;
          (side == 0 ? playerBlue : enemyBlue) += bl;
        }
    }
  }
  EXPECT_GT(playerBlue, playerRed * 5 / 4);
  EXPECT_GT(enemyRed, enemyBlue * 5 / 4);
}

TEST_F(UnitPicturesTest, EveryUsedPictureShowsSomething) {
  for (const ImageList* list : {&Pictures.UnitImages, &Pictures.EnemyUnitImages}) {
    for (int i = 8; i < 440; ++i) {
      const Bitmap b = DrawnOver(*list, i);
      int opaque = 0;
      for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 42; ++x) opaque += b.GetCanvas().Pixel(x, y) != clFuchsia;
      EXPECT_GT(opaque, 40) << "picture " << i;
    }
  }
}

}  // namespace
}  // namespace hv
