/*
 * Fills the shared store Pictures from bitmap files. LoadGraphics empties the lists, then walks
 * the table of GraphicsSheets, cuts each sheet into the list its member pointer names and steps
 * the progress bar. LoadBackgroundImages copies a list that LoadGraphics fills, so it has to run
 * after it; the terrain tiles come from a numbered sheet of their own.
 */
#include "sprite_sheets.h"

#include "game_folder.h"

#include <string>

namespace hv {

PictureState Pictures;

namespace {

// Borrowed, not owned: the bar must outlive the loading it watches, or be taken back with nullptr.
LoadProgress* Progress = nullptr;

void StepProgress(int steps) {
  for (int i = 0; i < steps; ++i)
    if (Progress) Progress->Step();
}

Bitmap LoadBitmap(const std::string& relative) {
  Bitmap b;
  b.LoadFromFile(GamePath(relative));
  return b;
}

// Image (row r, column c) of a sheet is the w x h rectangle at (c(w + 1), r(h + 1)); images are
// appended row by row, each copied straight from the sheet (black where a short sheet ends).
void CutSheet(const Bitmap& sheet, int rows, int cols, ImageList& list) {
  // With 42 x 42 images, row 1, column 2 starts at x = 86, y = 43: the pitch is one pixel more
  // than the image.
  const int w = list.Width(), h = list.Height();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) list.Add(sheet, {c * (w + 1), r * (h + 1)});
}

// The blank cell picture all 42 x 42 images once went through; every list now has the one pixel
// format of the layer, but a game folder without it still stops loading at it.
void RequireBlankCell() { LoadBitmap("\\BMP\\qv0.BMP"); }

// Clearing matters on a second load: CutSheet only appends, so the old images would keep the low
// numbers.
void ResetList(ImageList& list, int w, int h, bool masked) {
  list.SetSize(w, h);
  list.SetMasked(masked);
  list.Clear();
}

}  // namespace

void SetLoadProgress(LoadProgress* progress) { Progress = progress; }

std::span<const SpriteSheet> GraphicsSheets() {
  // Sheets that share a list are appended in this order, which fixes the image numbers: the first
  // unit sheet gives 16 x 8 images, so row 16 starts at image 128 with the second sheet.
  static const SpriteSheet sheets[] = {
    {"\\BMP\\qvMR_POZ.BMP", &PictureState::BackgroundSourceImages, 1, 7, 1},
    {"\\BMP\\MR_SIM.BMP", &PictureState::MarkerImages, 1, 19, 1},
    {"\\BMP\\MR_COSAK.BMP", &PictureState::HullMarkImages, 4, 4, 0},
    {"\\BMP\\ZASTAVE.BMP", &PictureState::FlagImages, 1, FlagCount, 1},
    {"\\BMP\\qvMR_OZN.BMP", &PictureState::MarkIcons, 21, 3, 1},
    {"\\BMP\\qvMR_OZN2.BMP", &PictureState::MarkIconsActed, 21, 3, 1},
    {"\\BMP\\qvMR_OZNpc.BMP", &PictureState::MarkIconsEnemy, 21, 3, 1},
    {"\\BMP\\qvMR_OBJ.BMP", &PictureState::UnitImages, 16, 8, 0},
    {"\\BMP\\qvMR_OBJ2.BMP", &PictureState::UnitImages, 17, 8, 1},
    {"\\BMP\\qvMR_OBJ3.BMP", &PictureState::UnitImages, 22, 8, 2},
    {"\\BMP\\qvMR_OBJpc.BMP", &PictureState::EnemyUnitImages, 16, 8, 1},
    {"\\BMP\\qvMR_OBJ2pc.BMP", &PictureState::EnemyUnitImages, 17, 8, 0},
    {"\\BMP\\qvMR_OBJ3pc.BMP", &PictureState::EnemyUnitImages, 22, 8, 1},
    {"\\BMP\\MR_SARA.BMP", &PictureState::AirCoverImages, 1, 3, 2},
    {"\\BMP\\MR_BUM.BMP", &PictureState::ExplosionImages, 3, 5, 1},
    {"\\BMP\\MR_MZAS.BMP", &PictureState::SmallFlagImages, 1, 12, 1},
    {"\\BMP\\MR_STETA.BMP", &PictureState::DamageImages, 1, 4, 0},
    {"\\BMP\\qvMR_TECH.BMP", &PictureState::TechIcons, 1, 5, 0},
};
  return sheets;
}

void LoadGraphics() {
  PictureState& p = Pictures;
  ResetList(p.UnitImages, CellSize, CellSize, true);
  ResetList(p.EnemyUnitImages, CellSize, CellSize, true);
  ResetList(p.MarkerImages, CellSize, CellSize, true);
  ResetList(p.HullMarkImages, CellSize, CellSize, true);
  ResetList(p.BackgroundSourceImages, CellSize, CellSize, true);
  // Emptied here but not filled by the table, like TerrainImages: after a reload
  // LoadBackgroundImages and LoadTerrainTiles have to run again.
  ResetList(p.BackgroundImages, CellSize, CellSize, true);
  ResetList(p.AirCoverImages, CellSize, CellSize, true);
  ResetList(p.TerrainImages, CellSize, CellSize, true);
  ResetList(p.ExplosionImages, CellSize, CellSize, true);
  ResetList(p.FlagImages, 50, 35, false);
  ResetList(p.SmallFlagImages, 17, 12, false);
  ResetList(p.MarkIcons, 14, 8, false);
  ResetList(p.MarkIconsActed, 14, 8, false);
  ResetList(p.MarkIconsEnemy, 14, 8, false);
  ResetList(p.DamageImages, 17, 17, false);
  ResetList(p.TechIcons, 13, 15, false);

  p.RadarBrushBitmap = LoadBitmap("\\BMP\\qvBRUSH2.BMP");
  RequireBlankCell();
  // This step and the 15 of the table make up the bar's 16.
  StepProgress(1);

  for (const SpriteSheet& s : GraphicsSheets()) {
    const Bitmap sheet = LoadBitmap(s.file);
    CutSheet(sheet, s.rows, s.cols, p.*s.list);
    StepProgress(s.stepsAfter);
  }
}

void LoadTerrainTiles(std::uint8_t n) {
  // Emptied before the files are read, so a load that throws leaves no tiles rather than the old
  // set.
  Pictures.TerrainImages.Clear();
  RequireBlankCell();
  const Bitmap sheet = LoadBitmap("\\BMP\\qvMR_ZEM" + std::to_string(n) + ".BMP");
  CutSheet(sheet, 25, 10, Pictures.TerrainImages);
}

void LoadBackgroundImages() {
  ImageList& to = Pictures.BackgroundImages;
  const ImageList& from = Pictures.BackgroundSourceImages;
  to.Clear();
  to.SetSize(CellSize, CellSize);
  to.SetMasked(false);
  for (int i = 0; i < from.Count(); ++i) to.Add(from.GetImage(i));
}

// Replaces both bitmaps outright: what was drawn in the old ones is gone and the view has to be
// drawn again.
void CreateViewBitmaps() {
  Pictures.ViewBitmap = Bitmap(CellSize * ViewColumns, CellSize * ViewRows);
  Pictures.ViewBitmap.SetTransparent(false);
  Pictures.CellBitmap = Bitmap(CellSize, CellSize);
  Pictures.CellBitmap.GetCanvas().brush.color = clRed;
}

}  // namespace hv
