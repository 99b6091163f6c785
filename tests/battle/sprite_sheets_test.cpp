// Loading the generated sprite sheets into the image lists.
#include "sprite_sheets.h"

#include "errors.h"
#include "game_folder.h"
#include "orders.h"  // the map view draws what the orders move: both headers meet in one file
#include "scratch_folder.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace hv {
namespace {

namespace fs = std::filesystem;

// Loads the sprite sheets from the built game folder, or from a scratch copy with one file taken
// out, and inspects the image lists in the global Pictures. The fixture registers this counter
// with the loader, so a test can also tell how far loading came. Most checks draw an image on a
// fuchsia bitmap: what is still fuchsia afterwards was not painted. Pictures outlives each test,
// so tests about emptied lists fill them first and then provoke the failure.
class CountingProgress : public LoadProgress {
 public:
  void Step() override { ++steps; }
  int steps = 0;
};

// Points GameFolder at a folder for one test and back at the built game folder afterwards.
class SpriteSheetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameFolder = HV_TEST_GAME_DIR;
    SetLoadProgress(&progress);
  }
  // The counter is a member of the fixture and dies with it, so the loader has to let go of it
  // here.
  void TearDown() override {
    SetLoadProgress(nullptr);
    GameFolder = HV_TEST_GAME_DIR;
  }
  // A copy of the built BMP folder without the named file.
  void UseGameFolderWithout(const std::string& missing) {
    // Works on a copy because the built folder is shared by the other tests. An empty name removes
    // nothing and gives a complete copy to which files can be added.
    fs::copy(fs::path(HV_TEST_GAME_DIR) / "BMP", scratch / "BMP", fs::copy_options::recursive);
    if (!missing.empty()) fs::remove(scratch / "BMP" / missing);
    GameFolder = scratch.string();
  }
  CountingProgress progress;
  // Has to stay above scratch: members are initialised in the order of declaration, and scratch
  // reads folder.path().
  test::ScratchFolder folder{"sheets"};
  const fs::path scratch = folder.path();
};

struct ListCase {
  const char* name;
  // A pointer to member, so the table names a list without an object; Pictures.*(c.list) picks the
  // actual one.
  ImageList PictureState::*list;
  int count, width, height;
  bool masked;
};

// The state expected after LoadGraphics alone. BackgroundImages and TerrainImages count 0 because
// LoadBackgroundImages and LoadTerrainTiles fill them. Unit lists hold eight headings a row, so
// 440 images are 55 rows.
const ListCase kLists[] = {
    {"UnitImages", &PictureState::UnitImages, 440, 42, 42, true},
    {"EnemyUnitImages", &PictureState::EnemyUnitImages, 440, 42, 42, true},
    {"MarkerImages", &PictureState::MarkerImages, 19, 42, 42, true},
    {"HullMarkImages", &PictureState::HullMarkImages, 16, 42, 42, true},
    {"BackgroundSourceImages", &PictureState::BackgroundSourceImages, 7, 42, 42, true},
    {"BackgroundImages", &PictureState::BackgroundImages, 0, 42, 42, true},
    {"AirCoverImages", &PictureState::AirCoverImages, 3, 42, 42, true},
    {"TerrainImages", &PictureState::TerrainImages, 0, 42, 42, true},
    {"ExplosionImages", &PictureState::ExplosionImages, 15, 42, 42, true},
    {"FlagImages", &PictureState::FlagImages, 12, 50, 35, false},
    {"SmallFlagImages", &PictureState::SmallFlagImages, 12, 17, 12, false},
    {"MarkIcons", &PictureState::MarkIcons, 63, 14, 8, false},
    {"MarkIconsActed", &PictureState::MarkIconsActed, 63, 14, 8, false},
    {"MarkIconsEnemy", &PictureState::MarkIconsEnemy, 63, 14, 8, false},
    {"DamageImages", &PictureState::DamageImages, 4, 17, 17, false},
    {"TechIcons", &PictureState::TechIcons, 5, 13, 15, false},
};

// Counts exact matches only. With clFuchsia on a fuchsia bitmap the result is the number of pixels
// a drawing left alone.
int CountPixels(const Bitmap& b, Color c) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += b.GetCanvas().Pixel(x, y) == c;
  return n;
}

// Gives clFuchsia where the image is transparent and also where nothing was drawn, as with an
// index outside the list.
Color PixelOf(const ImageList& list, int index, int x, int y) {
  Bitmap b = test::SolidBitmap(list.Width(), list.Height(), clFuchsia);
  list.Draw(b.GetCanvas(), 0, 0, index);
  return b.GetCanvas().Pixel(x, y);
}

TEST_F(SpriteSheetsTest, EveryListHasItsCountSizeAndTransparency) {
  LoadGraphics();
  for (const ListCase& c : kLists) {
    SCOPED_TRACE(c.name);
    const ImageList& list = Pictures.*(c.list);
    EXPECT_EQ(list.Count(), c.count);
    EXPECT_EQ(list.Width(), c.width);
    EXPECT_EQ(list.Height(), c.height);
    EXPECT_EQ(list.Masked(), c.masked);
  }
  EXPECT_EQ(Pictures.RadarBrushBitmap.Width(), 8);
  EXPECT_EQ(Pictures.RadarBrushBitmap.Height(), 8);
  EXPECT_EQ(progress.steps, 16);
}

TEST_F(SpriteSheetsTest, LoadingAgainRecreatesTheListsInsteadOfAppending) {
  LoadGraphics();
  LoadGraphics();
  // Appending would give 880 units and 24 flags.
  EXPECT_EQ(Pictures.UnitImages.Count(), 440);
  EXPECT_EQ(Pictures.FlagImages.Count(), 12);
  // The counter is not reset between the loads, so 16 steps twice make 32.
  EXPECT_EQ(progress.steps, 32);
}

TEST_F(SpriteSheetsTest, WhiteIsTransparentInMaskedListsOnly) {
  LoadGraphics();
  // The corner of a destroyer sprite (row 4, heading 0) is pure white in the sheet: the cell
  // beneath shows; its middle is hull.
  EXPECT_EQ(PixelOf(Pictures.UnitImages, 4 * 8, 0, 0), clFuchsia);
  EXPECT_NE(PixelOf(Pictures.UnitImages, 4 * 8, 21, 21), clFuchsia);
  // Excluded separately, since a white pixel painted opaquely would also pass as not fuchsia.
  EXPECT_NE(PixelOf(Pictures.UnitImages, 4 * 8, 21, 21), clWhite);
  // Opaque lists cover every pixel they are drawn on.
  for (const ListCase& c : kLists) {
    if (c.masked) continue;
    SCOPED_TRACE(c.name);
    const ImageList& list = Pictures.*(c.list);
    for (int i = 0; i < list.Count(); ++i) {
      Bitmap b = test::SolidBitmap(list.Width(), list.Height(), clFuchsia);
      list.Draw(b.GetCanvas(), 0, 0, i);
      EXPECT_EQ(CountPixels(b, clFuchsia), 0) << "image " << i;
    }
  }
}

TEST_F(SpriteSheetsTest, AnIndexOutsideAListDrawsNothing) {
  LoadGraphics();
  // LoadGraphics leaves the terrain list empty; with a tile set loaded, 250 is the first index
  // past its end.
  LoadTerrainTiles(1);
  struct Case { const ImageList* list; int index; };
  const Case cases[] = {{&Pictures.UnitImages, 440},    {&Pictures.UnitImages, -1},
                        {&Pictures.TerrainImages, 250}, {&Pictures.FlagImages, 12},
                        {&Pictures.MarkIcons, 63},      {&Pictures.ExplosionImages, 15}};
  for (const Case& c : cases) {
    Bitmap b = test::SolidBitmap(c.list->Width(), c.list->Height(), clFuchsia);
    c.list->Draw(b.GetCanvas(), 0, 0, c.index);
    EXPECT_EQ(CountPixels(b, clFuchsia), b.Width() * b.Height()) << "index " << c.index;
  }
}

TEST_F(SpriteSheetsTest, SideTwelveHasALargeFlag) {
  LoadGraphics();
  Bitmap b = test::SolidBitmap(50, 35, clFuchsia);
  // Sides count from 1 and images from 0, so side 12 is image 11, the last of the twelve.
  Pictures.FlagImages.Draw(b.GetCanvas(), 0, 0, 12 - 1);
  EXPECT_EQ(CountPixels(b, clFuchsia), 0);
  // and it is not the same picture as side 11's
  Bitmap eleven = test::SolidBitmap(50, 35, clFuchsia);
  Pictures.FlagImages.Draw(eleven.GetCanvas(), 0, 0, 11 - 1);
  int differing = 0;
  for (int y = 0; y < 35; ++y)
    for (int x = 0; x < 50; ++x) differing += b.GetCanvas().Pixel(x, y) != eleven.GetCanvas().Pixel(x, y);
  // Out of 50 * 35 = 1750 pixels; a few stray differences would not make it another flag.
  EXPECT_GT(differing, 200);
}

TEST_F(SpriteSheetsTest, TerrainTilesOfEveryBuiltTileSet) {
  // Follows the numbers from 1 up to the first file that does not exist, so no count of tile sets
  // has to be kept here.
  for (int n = 1; fs::exists(fs::path(HV_TEST_GAME_DIR) / "BMP" / ("qvMR_ZEM" + std::to_string(n) + ".BMP")); ++n) {
    SCOPED_TRACE(n);
    LoadTerrainTiles(static_cast<std::uint8_t>(n));
    EXPECT_EQ(Pictures.TerrainImages.Count(), 250);
    EXPECT_TRUE(Pictures.TerrainImages.Masked());
    // Tile 0 carries no picture; a rock (tile 1) does.
    EXPECT_EQ(PixelOf(Pictures.TerrainImages, 0, 21, 21), clFuchsia);
    Bitmap b = test::SolidBitmap(42, 42, clFuchsia);
    Pictures.TerrainImages.Draw(b.GetCanvas(), 0, 0, 1);
    // Fewer than all 1764 pixels are still fuchsia, so the rock painted at least one.
    EXPECT_LT(CountPixels(b, clFuchsia), 42 * 42);
  }
}

TEST_F(SpriteSheetsTest, TileSetNumbersAreWrittenWithoutPadding) {
  UseGameFolderWithout("");
  // Set 1 under a two-digit number: the load succeeds only if the name is built as "12", without
  // leading zeros or blanks.
  fs::copy_file(scratch / "BMP" / "qvMR_ZEM1.BMP", scratch / "BMP" / "qvMR_ZEM12.BMP");
  LoadTerrainTiles(12);
  EXPECT_EQ(Pictures.TerrainImages.Count(), 250);
  EXPECT_THROW(LoadTerrainTiles(0), IoError);  // "qvMR_ZEM0.BMP" does not exist
}

TEST_F(SpriteSheetsTest, AMissingTileSetLeavesTheTerrainListEmpty) {
  // Filled first, so that the count of 0 below shows the failed load emptying the list, not a list
  // that never had tiles.
  LoadTerrainTiles(1);
  ASSERT_EQ(Pictures.TerrainImages.Count(), 250);
  EXPECT_THROW(LoadTerrainTiles(200), IoError);
  EXPECT_EQ(Pictures.TerrainImages.Count(), 0);
  EXPECT_TRUE(Pictures.TerrainImages.Masked());
}

TEST_F(SpriteSheetsTest, AMissingSheetStopsLoadingThere) {
  UseGameFolderWithout("MR_SARA.BMP");
  EXPECT_THROW(LoadGraphics(), IoError);
  // Everything before the missing sheet is in, it and everything after stays empty.
  EXPECT_EQ(Pictures.UnitImages.Count(), 440);
  EXPECT_EQ(Pictures.EnemyUnitImages.Count(), 440);
  EXPECT_EQ(Pictures.FlagImages.Count(), 12);
  EXPECT_EQ(Pictures.AirCoverImages.Count(), 0);
  EXPECT_EQ(Pictures.ExplosionImages.Count(), 0);
  EXPECT_EQ(Pictures.SmallFlagImages.Count(), 0);
  EXPECT_EQ(Pictures.DamageImages.Count(), 0);
  EXPECT_EQ(Pictures.TechIcons.Count(), 0);
  // A full load makes 16 steps; this one ended after 12.
  EXPECT_EQ(progress.steps, 12);
  // The empty lists keep their sizes and draw nothing.
  EXPECT_EQ(Pictures.SmallFlagImages.Width(), 17);
  EXPECT_EQ(PixelOf(Pictures.ExplosionImages, 0, 21, 21), clFuchsia);
}

TEST_F(SpriteSheetsTest, AMissingPlayerSheetLeavesThePlayerListIncomplete) {
  UseGameFolderWithout("qvMR_OBJ2.BMP");
  EXPECT_THROW(LoadGraphics(), IoError);
  // The first player sheet brought 16 rows of 8 headings, 128 images, and stays in the list
  // although the second is missing.
  EXPECT_EQ(Pictures.UnitImages.Count(), 16 * 8);
  EXPECT_EQ(Pictures.EnemyUnitImages.Count(), 0);
  EXPECT_EQ(Pictures.MarkIconsEnemy.Count(), 63);
}

TEST_F(SpriteSheetsTest, AMissingRadarBrushStopsBeforeAnyList) {
  // Fills the lists, so the zeros below prove that they are emptied before the brush is read.
  LoadGraphics();
  UseGameFolderWithout("qvBRUSH2.BMP");
  // The complete load above has already counted its 16 steps.
  progress.steps = 0;
  EXPECT_THROW(LoadGraphics(), IoError);
  for (const ListCase& c : kLists) EXPECT_EQ((Pictures.*(c.list)).Count(), 0) << c.name;
  EXPECT_EQ(progress.steps, 0);
}

TEST_F(SpriteSheetsTest, BackgroundImagesAreAnOpaqueCopyOfTheSource) {
  LoadGraphics();
  LoadBackgroundImages();
  // The second call must replace the seven copies; appending would make 14.
  LoadBackgroundImages();
  const ImageList& bg = Pictures.BackgroundImages;
  EXPECT_EQ(bg.Count(), 7);
  EXPECT_FALSE(bg.Masked());
  EXPECT_EQ(bg.Width(), 42);
  for (int i = 0; i < 7; ++i) {
    Bitmap b = test::SolidBitmap(42, 42, clFuchsia);
    bg.Draw(b.GetCanvas(), 0, 0, i);
    EXPECT_EQ(CountPixels(b, clFuchsia), 0) << i;
    // PixelOf gives fuchsia for a transparent source pixel, which the check above rules out in the
    // copy, so equality here means the same picture colour.
    EXPECT_EQ(b.GetCanvas().Pixel(10, 10), PixelOf(Pictures.BackgroundSourceImages, i, 10, 10)) << i;
  }
}

TEST_F(SpriteSheetsTest, ViewBitmapsAreMadeAnewAtEveryBattleStart) {
  CreateViewBitmaps();
  EXPECT_EQ(Pictures.ViewBitmap.Width(), 588);
  EXPECT_EQ(Pictures.ViewBitmap.Height(), 588);
  EXPECT_FALSE(Pictures.ViewBitmap.Transparent());
  EXPECT_EQ(Pictures.CellBitmap.Width(), 42);
  EXPECT_EQ(Pictures.CellBitmap.Height(), 42);
  EXPECT_EQ(Pictures.CellBitmap.GetCanvas().brush.color, clRed);
  // Marks both bitmaps, so that the second call can be seen to replace them rather than keep them.
  Pictures.ViewBitmap.GetCanvas().SetPixel(5, 5, clFuchsia);
  Pictures.CellBitmap.GetCanvas().brush.color = clBlue;
  CreateViewBitmaps();
  EXPECT_NE(Pictures.ViewBitmap.GetCanvas().Pixel(5, 5), clFuchsia);
  EXPECT_EQ(Pictures.CellBitmap.GetCanvas().brush.color, clRed);
}

TEST_F(SpriteSheetsTest, TheViewBitmapHoldsExactlyTheVisibleCells) {
  CreateViewBitmaps();
  ScrollX = 5;
  ScrollY = 9;
  EXPECT_EQ(ViewPixelX(ScrollX + 1), 0);
  EXPECT_EQ(ViewPixelY(ScrollY + 1), 0);
  // The first visible column is ScrollX + 1. With 14 columns of 42 pixels the last starts at 13 *
  // 42 = 546 and ends at 588, the bitmap's width.
  EXPECT_EQ(ViewPixelX(ScrollX + ViewColumns) + CellSize, Pictures.ViewBitmap.Width());
  EXPECT_EQ(ViewPixelY(ScrollY + ViewRows) + CellSize, Pictures.ViewBitmap.Height());
  EXPECT_TRUE(IsVisibleCell(ScrollX + ViewColumns, ScrollY + ViewRows));
  EXPECT_FALSE(IsVisibleCell(ScrollX + ViewColumns + 1, ScrollY + 1));
  EXPECT_EQ(Pictures.CellBitmap.Width(), CellSize);
  // The scroll position is global; other tests expect it at the origin.
  ScrollX = ScrollY = 0;
}

}  // namespace
}  // namespace hv
