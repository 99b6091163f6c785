#include "fleet_window.h"

#include <string>

#include "game_state.h"
#include "picture_cache.h"
#include "scaled_font.h"
#include "sound_effects.h"
#include "sprite_sheets.h"
#include "unit_classes.h"
#include "unit_thumbnail.h"

namespace hv {

namespace {

constexpr Color SlotColour = Rgb(52, 55, 80);

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// The emblem at half its size, its white left out.
void DrawEmblem(Canvas& c, int x, int y) {
  Bitmap emblem = CachedPicture("\\BMP\\MENI\\QVZNAK.BMP");
  emblem.SetTransparent(true);
  c.StretchDraw({x, y, x + emblem.Width() / 2, y + emblem.Height() / 2}, emblem);
}

// The class picture of the losses page: facing up, or the WarStar's variant; rear: the rear half.
int LossPicture(int cls, bool rear) {
  const int row = ClassTable[cls].PictureRow * 8;
  if (rear) return row + 14;
  return IsWarStarClass(cls) ? row + GetPictureVariant(cls) : row + 6;
}

}  // namespace

TF90_FLOTA::TF90_FLOTA() {
  form.SetBorderless(true);
  form.SetPlacement(Placement::Maximized);
  form.SetFont({"Arial", 16, true, false, false, clYellow});
  btOK.SetFlat(true);
  btOK.SetFont({"Courier New", 21, true, false, false, clRed});
  form.OnPaint = [this] { FormPaint(); };
  btOK.OnClick = [this] { btOKClick(); };
}

void TF90_FLOTA::FormPaint() {
  Canvas& c = form.GetCanvas();
  if (FleetScreenMode == 1) {
    c.Draw(0, 0, CachedPicture("\\BMP\\MENI\\ORDER.JPG"));
    FleetGroupSlots = SetFleetGroupOrigins();
    DrawFleetSlots();
    DrawOrderOfBattle();
  } else {
    c.Draw(0, 0, CachedPicture("\\BMP\\MENI\\GUBICI.JPG"));
    DrawLossTables();
    DrawEmblem(c, 17, 10);
  }
}

void TF90_FLOTA::btOKClick() {
  PlaySoundEffect(253);
  form.Close();
}

void TF90_FLOTA::DrawFleetHeading() {
  Canvas& c = form.GetCanvas();
  c.pen = {clBlue, PenMode::Copy};
  Line(c, 399, 25, 399, 530);
  for (int y : {55, 361}) {
    Line(c, 146, y, 652, y);
    Line(c, 146, y, 146, y == 55 ? 69 : 376);
    Line(c, 652, y, 652, y == 55 ? 69 : 376);
  }
  Line(c, 146, 532, 652, 532);
  c.font = ScaledArial(9, true, clYellow);
  c.brush = {clNavy, BrushStyle::Solid};
  for (int g = 1; g <= FleetGroupCount; ++g) c.TextOut(FleetGroup(g).HeadingAt.x, FleetGroup(g).HeadingAt.y, FleetGroup(g).Heading);
}

void TF90_FLOTA::DrawFleetSlots() {
  DrawFleetHeading();
  Canvas& c = form.GetCanvas();
  c.pen = {clBlue, PenMode::Copy};
  c.brush = {SlotColour, BrushStyle::Solid};
  for (int g = 1; g <= FleetGroupCount; ++g) {
    FleetGroupSlots[g].Count = 0;
    const int height = FleetGroup(g).TwoCell() ? 81 : 39;
    for (int p = 0; p < FleetGroup(g).Capacity; ++p) {
      const Point at = FleetSlotOrigin(g, p);
      c.Rectangle(at.x + 5, at.y + 3, at.x + 37, at.y + height);
    }
  }
}

void TF90_FLOTA::DrawOrderOfBattle() {
  Canvas& c = form.GetCanvas();
  Pictures.FlagImages.Draw(c, 372, 5, PlayerSide - 1);
  for (int g = 1; g <= FleetGroupCount; ++g) FleetGroupSlots[g].Count = 0;
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    const TUnitRecord& u = UnitTable[PlayerUnitBase + k];
    const int g = u.Alive != 0 ? FleetGroupOfClass(u.Class) : 0;
    if (g == 0 || FleetGroupSlots[g].Count >= FleetGroup(g).Capacity) continue;
    const Point at = FleetSlotOrigin(g, FleetGroupSlots[g].Count++);
    const int row = u.Picture * 8;
    Pictures.UnitImages.Draw(c, at.x, at.y, IsWarStarClass(u.Class) ? row + GetPictureVariant(u.Class) : row + 6);
    Pictures.MarkIconsActed.Draw(c, at.x + 27, at.y + 3, ClassTable[u.Class].Icon);
    if (FleetGroup(g).TwoCell()) Pictures.UnitImages.Draw(c, at.x, at.y + 42, (u.Picture + 1) * 8 + 6);
  }
}

void TF90_FLOTA::DrawLossTables() {
  Canvas& c = form.GetCanvas();
  Pictures.FlagImages.Draw(c, 100, 214, PlayerSide - 1);
  Pictures.FlagImages.Draw(c, 499, 214, EnemySide - 1);
  c.font = ScaledArial(9, true, clYellow);
  c.brush.style = BrushStyle::Clear;
  c.TextOut(101, 250, "LOST UNITS");
  c.TextOut(500, 250, "DESTROYED ENEMY UNITS");

  for (int owner = 1; owner <= 2; ++owner) {
    const int base = owner == 1 ? 1 : 400;
    const Color labels = owner == 1 ? clAqua : clRed;
    const ImageList& units = owner == 1 ? Pictures.UnitImages : Pictures.EnemyUnitImages;
    const TLossTally tally = BuildLossTally(owner);
    for (int r = 1; r <= LossRowCount; ++r) {
      const int y = 270 + 22 * (r - 1);
      int x = base + 100;
      for (std::uint8_t cls : tally[r].Pictures) {
        c.StretchDraw({x, y, x + 21, y + 21}, ComposedUnitPicture(units, LossPicture(cls, false), SlotColour));
        if (IsTwoCellClass(cls))
          c.StretchDraw({x, y + 21, x + 21, y + 42}, ComposedUnitPicture(units, LossPicture(cls, true), SlotColour));
        x += 21;
      }
    }
    c.brush = {clBlack, BrushStyle::Solid};
    c.FillRect({base, 270, base + 100, 604});
    c.pen = {clRed, PenMode::Copy};
    c.font = ScaledArial(7, false, labels);
    c.brush.style = BrushStyle::Clear;
    for (int r = 1; r <= LossRowCount; ++r) {
      const int y = 270 + 22 * (r - 1);
      if (r != 3 && r != 5 && r != 7) Line(c, 2, y - 1, 797, y - 1);
      if (r == 5) continue;
      for (int k = 0; k < 4; ++k) {
        const TLossTallyEntry& e = tally[r].Entries[static_cast<std::size_t>(k)];
        if (*e.Code) c.TextOut(base + 25 * k, y, std::string(e.Code) + ":" + std::to_string(e.Count));
      }
    }
    Line(c, 2, 533, 797, 533);
  }
}

}  // namespace hv
