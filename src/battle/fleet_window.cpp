/*
 * Paints one of two full pages, chosen by FleetScreenMode at each paint: the order of battle for
 * 1, the loss tables otherwise. For the order of battle, FormPaint sets the group origins first,
 * then draws headings and empty frames, and last the live units over them, so these calls must
 * keep their order. FleetGroupSlots counts how many slots of each group are filled and is cleared
 * before units are placed.
 */
#include "fleet_window.h"

#include <string>

#include "game_state.h"
#include "loss_summary.h"
#include "picture_cache.h"
#include "scaled_font.h"
#include "sound_effects.h"
#include "sprite_sheets.h"
#include "unit_classes.h"

namespace hv {

namespace {

constexpr Color SlotColour = Rgb(52, 55, 80);

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// The emblem at half its size, its white left out.
void DrawEmblem(Canvas& c, int x, int y) {
  // A local copy, so the transparency set next stays off the cached picture.
  Bitmap emblem = CachedPicture("\\BMP\\MENI\\QVZNAK.BMP");
  emblem.SetTransparent(true);
  c.StretchDraw({x, y, x + emblem.Width() / 2, y + emblem.Height() / 2}, emblem);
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
    // A frame for two-cell units reaches 42 pixels lower, 81 against 39, to hold the second
    // picture that DrawOrderOfBattle draws 42 pixels down.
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
    // A dead unit has group 0 and is passed over. Once a group is full its later units are left
    // out, so none lands beyond the frames.
    if (g == 0 || FleetGroupSlots[g].Count >= FleetGroup(g).Capacity) continue;
    const Point at = FleetSlotOrigin(g, FleetGroupSlots[g].Count++);
    const int row = u.Picture * 8;
    // The sheet has eight pictures to a row: Picture 3 starts at 24, so a plain unit takes 30 and
    // its second cell, if it has one, 38.
    Pictures.UnitImages.Draw(c, at.x, at.y, IsWarStarClass(u.Class) ? row + GetPictureVariant(u.Class) : row + 6);
    Pictures.MarkIconsActed.Draw(c, at.x + 27, at.y + 3, ClassTable[u.Class].Icon);
    if (FleetGroup(g).TwoCell()) Pictures.UnitImages.Draw(c, at.x, at.y + 42, (u.Picture + 1) * 8 + 6);
  }
}

void TF90_FLOTA::DrawLossTables() { DrawLossSummary(form.GetCanvas(), false); }

}  // namespace hv
