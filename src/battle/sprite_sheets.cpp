#include "sprite_sheets.h"

#include "game_folder.h"

#include <string>

namespace hv {

PictureState Pictures;

namespace {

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
// appended row by row through the work bitmap, whose pixel format they take.
void CutSheet(const Bitmap& sheet, int rows, int cols, Bitmap& work, ImageList& list) {
  const int w = list.Width(), h = list.Height();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const int x = c * (w + 1), y = r * (h + 1);
      work.GetCanvas().CopyRect({0, 0, w, h}, sheet.GetCanvas(), {x, y, x + w, y + h});
      list.Add(work);
    }
  }
}

void ResetList(ImageList& list, int w, int h, bool masked) {
  list.SetSize(w, h);
  list.SetMasked(masked);
  list.Clear();
}

}  // namespace

void SetLoadProgress(LoadProgress* progress) { Progress = progress; }

void LoadGraphics() {
  PictureState& p = Pictures;
  ResetList(p.UnitImages, CellSize, CellSize, true);
  ResetList(p.EnemyUnitImages, CellSize, CellSize, true);
  ResetList(p.MarkerImages, CellSize, CellSize, true);
  ResetList(p.HullMarkImages, CellSize, CellSize, true);
  ResetList(p.BackgroundSourceImages, CellSize, CellSize, true);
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
  Bitmap cellWork = LoadBitmap("\\BMP\\qv0.BMP");
  StepProgress(1);

  Bitmap flagWork(50, 35), damageWork(17, 17), smallFlagWork(17, 12), iconWork(14, 8), techWork(13, 15);
  struct Sheet {
    const char* file;
    ImageList* list;
    Bitmap* work;
    int rows, cols, stepsAfter;
  };
  const Sheet sheets[] = {
      {"\\BMP\\qvMR_POZ.BMP", &p.BackgroundSourceImages, &cellWork, 1, 7, 1},
      {"\\BMP\\MR_SIM.BMP", &p.MarkerImages, &cellWork, 1, 19, 1},
      {"\\BMP\\MR_COSAK.BMP", &p.HullMarkImages, &cellWork, 4, 4, 0},
      {"\\BMP\\ZASTAVE.BMP", &p.FlagImages, &flagWork, 1, FlagCount, 1},
      {"\\BMP\\qvMR_OZN.BMP", &p.MarkIcons, &iconWork, 21, 3, 1},
      {"\\BMP\\qvMR_OZN2.BMP", &p.MarkIconsActed, &iconWork, 21, 3, 1},
      {"\\BMP\\qvMR_OZNpc.BMP", &p.MarkIconsEnemy, &iconWork, 21, 3, 1},
      {"\\BMP\\qvMR_OBJ.BMP", &p.UnitImages, &cellWork, 16, 8, 0},
      {"\\BMP\\qvMR_OBJ2.BMP", &p.UnitImages, &cellWork, 17, 8, 1},
      {"\\BMP\\qvMR_OBJ3.BMP", &p.UnitImages, &cellWork, 22, 8, 2},
      {"\\BMP\\qvMR_OBJpc.BMP", &p.EnemyUnitImages, &cellWork, 16, 8, 1},
      {"\\BMP\\qvMR_OBJ2pc.BMP", &p.EnemyUnitImages, &cellWork, 17, 8, 0},
      {"\\BMP\\qvMR_OBJ3pc.BMP", &p.EnemyUnitImages, &cellWork, 22, 8, 1},
      {"\\BMP\\MR_SARA.BMP", &p.AirCoverImages, &cellWork, 1, 3, 2},
      {"\\BMP\\MR_BUM.BMP", &p.ExplosionImages, &cellWork, 3, 5, 1},
      {"\\BMP\\MR_MZAS.BMP", &p.SmallFlagImages, &smallFlagWork, 1, 12, 1},
      {"\\BMP\\MR_STETA.BMP", &p.DamageImages, &damageWork, 1, 4, 0},
      {"\\BMP\\qvMR_TECH.BMP", &p.TechIcons, &techWork, 1, 5, 0},
  };
  for (const Sheet& s : sheets) {
    const Bitmap sheet = LoadBitmap(s.file);
    CutSheet(sheet, s.rows, s.cols, *s.work, *s.list);
    StepProgress(s.stepsAfter);
  }
}

void LoadTerrainTiles(std::uint8_t n) {
  Pictures.TerrainImages.Clear();
  Bitmap work = LoadBitmap("\\BMP\\qv0.BMP");
  const Bitmap sheet = LoadBitmap("\\BMP\\qvMR_ZEM" + std::to_string(n) + ".BMP");
  CutSheet(sheet, 25, 10, work, Pictures.TerrainImages);
}

void LoadBackgroundImages() {
  ImageList& to = Pictures.BackgroundImages;
  const ImageList& from = Pictures.BackgroundSourceImages;
  to.Clear();
  to.SetSize(CellSize, CellSize);
  to.SetMasked(false);
  for (int i = 0; i < from.Count(); ++i) to.Add(from.GetImage(i));
}

void CreateViewBitmaps() {
  Pictures.ViewBitmap = Bitmap(CellSize * ViewColumns, CellSize * ViewRows);
  Pictures.ViewBitmap.SetTransparent(false);
  Pictures.CellBitmap = Bitmap(CellSize, CellSize);
  Pictures.CellBitmap.GetCanvas().brush.color = clRed;
}

}  // namespace hv
