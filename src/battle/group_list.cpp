/*
 * Draws the selected group as rows 25 pixels apart, over a background that covers the previous
 * list. Each row reads its unit from UnitTable, so the panel shows the values of the moment it is
 * drawn.
 */
#include "group_list.h"

#include <algorithm>
#include <string>

#include "picture_cache.h"
#include "screen_state.h"
#include "sprite_sheets.h"
#include "unit_card.h"
#include "unit_classes.h"

namespace hv {

namespace {

// Points 1..value from x0 on line b: a silver shadow, then the coloured box.
void DrawPoints(Canvas& c, int value, int x0, int b, Color colour) {
  // A value of 3 from x0 = 2 puts boxes at 2, 7 and 12; zero draws nothing.
  for (int i = 1; i <= value; ++i) {
    const int x = x0 + 5 * (i - 1);
    c.pen = {clSilver, PenMode::Copy};
    c.brush = {clSilver, BrushStyle::Solid};
    c.Rectangle(x + 1, b + 1, x + 4, b + 4);
    c.pen.color = colour;
    c.brush.color = colour;
    c.Rectangle(x, b, x + 3, b + 3);
  }
}

void DrawMember(Canvas& c, int k, TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  const int y = 25 * (k - 1) + 6;
  c.font = ScaledArial(8, false, clBlack);
  c.brush = {clYellow, BrushStyle::Solid};
  c.TextOut(2, y, " " + ClassTable[u.Class].Code.str() + " ");
  c.font.color = clYellow;
  c.brush.style = BrushStyle::Clear;
  c.TextOut(22, y, " " + u.Name.str());

  const int p = u.Picture;
  const bool variant = IsWarStarClass(u.Class) || IsRadarStationClass(u.Class);
  Pictures.UnitImages.Draw(c, 120, y - 15, p * 8 + (variant ? GetPictureVariant(u.Class) : 4));
  if (IsTwoCellClass(u.Class)) Pictures.UnitImages.Draw(c, 162, y - 15, (p + 1) * 8 + 4);

  const int b = 25 * (k - 1) + 22;
  // At 5 pixels a point, six fire points end before the shield column at 35, and eleven shield
  // points before the speed column at 90.
  DrawPoints(c, u.Fire, 2, b, clRed);
  DrawPoints(c, u.Shield, 35, b, clBlue);
  DrawPoints(c, u.Speed, 90, b, clAqua);
}

}  // namespace

void DrawGroupList(Canvas& panel) {
  const Bitmap& back = CachedPicture("\\BMP\\MENI\\maska.BMP");
  if (back.Width() == 0) return;
  panel.Draw(0, 0, back);
  // Members count from 1; an empty group leaves just the background.
  const int shown = std::min<int>(GroupList.Count, GroupListRows);
  for (int k = 1; k <= shown; ++k) DrawMember(panel, k, GroupList.Members[k]);
}

}  // namespace hv
