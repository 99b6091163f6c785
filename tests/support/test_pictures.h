#pragma once
// Test sheets for the drawing tests: every picture of every list has its own colour, so a pixel
// tells which image of which list was drawn there. Opaque lists and the backgrounds are solid;
// the images of a masked list are white (transparent) but for a 4 x 4 patch at the list's own
// place, so that the layers beneath stay visible. TestPictures fills the global lists for the
// life of a test and empties them afterwards.
#include "sprite_sheets.h"

namespace hv::test {

enum class PictureList {
  Unit = 1, EnemyUnit, Marker, HullMark, Background, AirCover, Terrain, Explosion, Flag, SmallFlag,
  Icon, IconActed, IconEnemy, Damage, Tech
};

// Never white, never one of the named colours the drawing uses.
inline Color PictureColour(PictureList list, int index) {
  return Rgb(static_cast<int>(list) * 8 + 1, 1 + index / 256, index % 256);
}

struct Patch {
  int x, y;
};
// Where the coloured patch of a masked list's images lies.
inline Patch PatchOf(PictureList list) {
  switch (list) {
    case PictureList::Unit:
    case PictureList::EnemyUnit: return {36, 34};
    case PictureList::Marker: return {2, 24};
    case PictureList::HullMark: return {8, 24};
    case PictureList::Terrain: return {30, 12};
    case PictureList::AirCover: return {24, 24};
    default: return {30, 24};  // explosions
  }
}

// A bitmap of w x h in one colour.
inline Bitmap SolidBitmap(int w, int h, Color colour) {
  Bitmap b(w, h);
  b.GetCanvas().brush = {colour, BrushStyle::Solid};
  b.GetCanvas().FillRect({0, 0, w, h});
  return b;
}

class TestPictures {
 public:
  TestPictures() {
    PictureState& p = Pictures;
    Fill(p.UnitImages, PictureList::Unit, 440);
    Fill(p.EnemyUnitImages, PictureList::EnemyUnit, 440);
    Fill(p.MarkerImages, PictureList::Marker, 19);
    Fill(p.HullMarkImages, PictureList::HullMark, 16);
    Fill(p.AirCoverImages, PictureList::AirCover, 3);
    Fill(p.TerrainImages, PictureList::Terrain, 250);
    Fill(p.ExplosionImages, PictureList::Explosion, 15);
    Fill(p.BackgroundImages, PictureList::Background, 7, false);
    Fill(p.BackgroundSourceImages, PictureList::Background, 7, false);  // the battle start copies them
    Fill(p.FlagImages, PictureList::Flag, 12);
    Fill(p.SmallFlagImages, PictureList::SmallFlag, 12);
    Fill(p.MarkIcons, PictureList::Icon, 63);
    Fill(p.MarkIconsActed, PictureList::IconActed, 63);
    Fill(p.MarkIconsEnemy, PictureList::IconEnemy, 63);
    Fill(p.DamageImages, PictureList::Damage, 4);
    Fill(p.TechIcons, PictureList::Tech, 5);
    CreateViewBitmaps();
  }
  ~TestPictures() { Pictures = PictureState{}; }
  TestPictures(const TestPictures&) = delete;
  TestPictures& operator=(const TestPictures&) = delete;

 private:
  static void Fill(ImageList& list, PictureList which, int count, bool masked) {
    list.Clear();
    list.SetMasked(masked);
    for (int i = 0; i < count; ++i) {
      Bitmap b(list.Width(), list.Height());
      Canvas& c = b.GetCanvas();
      const Color colour = PictureColour(which, i);
      c.brush = {colour, BrushStyle::Solid};
      if (masked) {
        const Patch at = PatchOf(which);
        c.FillRect({at.x, at.y, at.x + 4, at.y + 4});
      } else {
        c.FillRect({0, 0, list.Width(), list.Height()});
      }
      list.Add(b);
    }
  }
  static void Fill(ImageList& list, PictureList which, int count) { Fill(list, which, count, list.Masked()); }
};

}  // namespace hv::test
