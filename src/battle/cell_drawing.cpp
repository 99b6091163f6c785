/*
 * Composes a map cell in layers, where each later draw covers the earlier ones. DrawTerrainCell
 * takes the cell code apart by decimal digits and paints background, content, hull marks and dot
 * in that order. DrawUnit first paints the terrain kept in the unit's record, then hands a visible
 * unit to DrawUnitLayers for icon, sprite, pips and selection square. The functions read the
 * shared unit, class and picture tables and keep nothing between calls, so changed state shows
 * only when the cell is composed again.
 */
#include "cell_drawing.h"

#include <string>

#include "display_mode.h"
#include "errors.h"
#include "map_file.h"
#include "map_grid.h"
#include "sprite_sheets.h"
#include "unit_classes.h"

namespace hv {

namespace {

struct Offset {
  int x, y;
};
using HeadingRow = Offset[8];

// Pixel offset of the first strength pip within the cell, one entry per heading 0..7.
const HeadingRow kPipsWarStar = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
const HeadingRow kPipsCruiser = {{0, 0}, {0, 29}, {0, 39}, {0, 31}, {0, 0}, {0, 15}, {0, 0}, {0, 14}};
const HeadingRow kPipsMothership = {{0, 0}, {0, 39}, {0, 39}, {0, 41}, {0, 0}, {0, 4}, {0, 0}, {0, 4}};
const HeadingRow kPipsFixed = {{16, 0}, {16, 0}, {16, 0}, {16, 0}, {16, 0}, {16, 0}, {16, 0}, {16, 0}};
const HeadingRow kPipsStarStealth = {{0, 0}, {16, 39}, {16, 39}, {16, 0}, {16, 0}, {0, 0}, {16, 0}, {16, 0}};
const HeadingRow kPipsOther = {{16, 0}, {16, 39}, {16, 39}, {16, 0}, {16, 0}, {0, 0}, {16, 0}, {16, 0}};

// Pixel offset of the marking icon, again by heading; {26, 18} at heading 7 puts a cruiser's icon
// 26 right and 18 down.
const HeadingRow kIconCruiser = {{20, 3}, {0, 21}, {0, 29}, {0, 21}, {0, 4}, {1, 19}, {0, 4}, {26, 18}};
const HeadingRow kIconMothership = {{28, 3}, {0, 31}, {0, 31}, {0, 31}, {0, 4}, {1, 8}, {0, 2}, {26, 8}};
const HeadingRow kIconFixed = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
const HeadingRow kIconWarStar = {{30, 1}, {30, 1}, {30, 1}, {30, 1}, {30, 1}, {30, 1}, {30, 1}, {30, 1}};
const HeadingRow kIconStealth = {{28, 0}, {0, 34}, {0, 34}, {0, 0}, {0, 0}, {28, 0}, {0, 0}, {0, 0}};
const HeadingRow kIconOther = {{0, 0}, {0, 34}, {0, 34}, {0, 0}, {0, 0}, {28, 0}, {0, 0}, {0, 0}};

// A heading outside 0..7 throws instead of reading past the eight entries.
Offset ByHeading(const HeadingRow& row, int heading) {
  if (heading < 0 || heading > 7) throw RangeError("heading " + std::to_string(heading) + " outside 0..7");
  return row[heading];
}

// The first matching test wins, so the order matters: a class that is both a mothership and
// two-cell takes the mothership row.
Offset PipOrigin(int cls, int heading) {
  if (IsWarStarClass(cls)) return ByHeading(kPipsWarStar, heading);
  if (IsMothershipClass(cls)) return ByHeading(kPipsMothership, heading);
  if (IsTwoCellClass(cls)) return ByHeading(kPipsCruiser, heading);
  if (IsFixedClass(cls)) return ByHeading(kPipsFixed, heading);
  // This row differs from kPipsOther only at heading 0, where the pips start at the left edge
  // instead of 16 pixels in.
  if (cls >= 16 && cls <= 19) return ByHeading(kPipsStarStealth, heading);
  return ByHeading(kPipsOther, heading);
}

// As in PipOrigin, the mothership test must stay ahead of the two-cell test, or such a class would
// take the cruiser offsets.
Offset IconOffset(int cls, int heading) {
  if (IsMothershipClass(cls)) return ByHeading(kIconMothership, heading);
  if (IsTwoCellClass(cls)) return ByHeading(kIconCruiser, heading);
  if (IsFixedClass(cls)) return ByHeading(kIconFixed, heading);
  if (IsWarStarClass(cls)) return ByHeading(kIconWarStar, heading);
  if (IsStealthClass(cls)) return ByHeading(kIconStealth, heading);
  return ByHeading(kIconOther, heading);
}

// Both bounds are exclusive: the base number itself is no unit, and ids from base + RearCellOffset
// up are rear cells. Pips and icon hang on this test, so a two-cell ship shows them once.
bool IsMainCell(TUnitId id) {
  return (id > PlayerUnitBase && id < PlayerUnitBase + RearCellOffset) ||
         (id > EnemyUnitBase && id < EnemyUnitBase + RearCellOffset);
}

bool IsComputerUnit(TUnitId id) { return id > EnemyUnitBase; }

// Background by coverage 0..4, tactical then strategic.
constexpr int kBackground[2][5] = {{0, 1, 2, 1, 2}, {5, 4, 3, 4, 3}};

// Leaves its pen and brush set on the canvas; a caller that needs the old ones must save them
// first.
void Box(Canvas& c, Color pen, Color brush, int left, int top, int right, int bottom) {
  c.pen = {pen, PenMode::Copy};
  c.brush = {brush, BrushStyle::Solid};
  c.Rectangle(left, top, right, bottom);
}

void DrawLabel(Canvas& cell, int h) {
  const TStationName name = GetStationName(static_cast<std::uint8_t>(h));
  // With a clear brush the text does not blot out the background already drawn.
  cell.brush.style = BrushStyle::Clear;
  cell.font = {"Arial", ScaledFontPixels(8), false, false, false, clYellow};
  cell.TextOut(0, 2, name.First.str());
  if (!name.Second.str().empty()) cell.TextOut(0, 12, name.Second.str());
}

// The ranges of h are tested from low to high, and a code outside them falls through to the land
// tile. For example h = 38 draws marker picture 1 with the enemy's flag, while h = 42 draws marker
// picture 5 and no flag.
void DrawContent(Canvas& cell, ViewMode view, int h, int coverage, const TCellInfo& info) {
  const PictureState& p = Pictures;
  if (h >= 1 && h <= 36) {
    DrawLabel(cell, h);
  } else if (h >= 37 && h <= 40) {
    p.MarkerImages.Draw(cell, 0, 0, h - 37);
    const int side = (h == 37 || h == 39) ? PlayerSide : EnemySide;
    p.SmallFlagImages.Draw(cell, 13, 29, side - 1);
  } else if (h >= 41 && h <= 43) {
    p.MarkerImages.Draw(cell, 0, 0, h - 37);
  } else if (h >= 44 && h <= 295) {
    const TSilhouetteClass k = ClassByObjectCode(h);
    // Class 0 means that no class has this symbol. Family would then be 0 and the picture index
    // -1, so nothing is drawn.
    if (k.Class != 0) {
      p.MarkerImages.Draw(cell, 0, 0, k.Family - 1);
      p.MarkIconsEnemy.Draw(cell, 15, 32, ClassTable[k.Class].Icon);
    }
  } else if (info.Land == 1) {
    if (info.Tile > 0) p.TerrainImages.Draw(cell, 0, 0, info.Tile);
    // Only coverage 3 and 4 get the overlay, and only on land cells. The tactical view uses
    // picture 0; the strategic view uses 1 on a map 24 wide and 2 on other widths.
    if (coverage >= 3) {
      const int overlay = view == ViewMode::Tactical ? 0 : (MapWidth == 24 ? 1 : 2);
      p.AirCoverImages.Draw(cell, 0, 0, overlay);
    }
  }
}

}  // namespace

TSilhouetteClass ClassByObjectCode(int h) {
  for (int c = 1; c <= 79; ++c) {
    if (ClassTable[c].WreckSymbol + 36 == h) return {ClassTable[c].Family, c};
  }
  return {};
}

// A marks digit above 2 has no picture of its own; the cell still composes from its hull-mark
// grid, so it never shows what was composed before it.
void DrawTerrainCell(Canvas& cell, ViewMode view, std::uint16_t code, int x, int y) {
  const Color savedPen = cell.pen.color;
  // Code 1273, for example, gives h = 12, t = 7 and marks = 3. The tens digit holds two values: t
  // % 5 = 2 is the coverage, and t / 5 = 1 asks for the dot drawn at the end.
  const int h = code / 100;
  const int t = (code % 100) / 10;
  const int marks = code % 10;
  const int coverage = t % 5;
  // Values from PlayerUnitBase up are not decoded as terrain; they are read as code 0.
  const TCellInfo info = DecodeCellCode(code < PlayerUnitBase ? code : 0);

  Pictures.BackgroundImages.Draw(cell, 0, 0, kBackground[view == ViewMode::Tactical ? 0 : 1][coverage]);
  DrawContent(cell, view, h, coverage, info);
  if (marks != 0) {
    const HullMarkPair pair = DecodeHullMarkCell(x, y);
    for (int i = 1; i <= 2; ++i) {
      const THullMarkInfo& m = pair[i];
      // Each hull code has four pictures, one per direction counted from 1: HullCode 2 with
      // Direction 3 is picture 10. An empty or hidden mark is skipped.
      if (m.Mark != 0 && m.Hidden == 0) Pictures.HullMarkImages.Draw(cell, 0, 0, m.HullCode * 4 + m.Direction - 1);
    }
  }
  if (t / 5 == 1) Box(cell, clAqua, clAqua, 19, 19, 22, 22);
  cell.pen.color = savedPen;
}

void DrawUnit(Canvas& cell, ViewMode view, TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  DrawTerrainCell(cell, view, u.Under, u.X, u.Y);
  if (u.Visible == 1) DrawUnitLayers(cell, id);
}

// The marking icon goes before the sprite, so that the sprite's transparent pixels let it show.
void DrawUnitLayers(Canvas& cell, TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  if (IsMainCell(id)) DrawMarkIcon(cell, id, u.Heading);
  const ImageList& sprites = IsComputerUnit(id) ? Pictures.EnemyUnitImages : Pictures.UnitImages;
  const bool variant = IsWarStarClass(u.Class) || IsRadarStationClass(u.Class);
  // A picture row holds eight sprites: Picture 3 at heading 5 is sprite 29. WarStars and radar
  // stations use the place for their variant, not their heading.
  sprites.Draw(cell, 0, 0, u.Picture * 8 + (variant ? GetPictureVariant(u.Class) : u.Heading));
  if (IsWarStarClass(u.Class)) {
    cell.pen = {clYellow, PenMode::Copy};
    // The frame goes over the flag, so its brush must be clear or the rectangle would fill the
    // flag in.
    cell.brush.style = BrushStyle::Clear;
    Pictures.SmallFlagImages.Draw(cell, 12, 16, (IsComputerUnit(id) ? EnemySide : PlayerSide) - 1);
    cell.Rectangle(11, 15, 29, 29);
  }
  DrawStrengthPips(cell, id);
  if (u.Selected == 1 || u.Selected == 2) Box(cell, clYellow, clNavy, 0, 0, 6, 6);
}

void DrawStrengthPips(Canvas& cell, TUnitId id) {
  if (!IsMainCell(id)) return;
  const TUnitRecord& u = UnitTable[id];
  const Offset o = PipOrigin(u.Class, u.Heading);
  const Pen pen = cell.pen;
  const Brush brush = cell.brush;
  // Pips stand 3 pixels apart, each with black around it to keep it readable on the sprite. With
  // Shield 3 and o.x = 16 the coloured squares start at x = 16, 19 and 22; Shield 0 draws none.
  for (int i = 0; i < u.Shield; ++i) Box(cell, clBlack, clBlack, o.x + 3 * i - 1, o.y, o.x + 3 * i + 3, o.y + 3);
  const Color pip = IsPlayerUnit(id) ? clSilver : clRed;
  for (int i = 0; i < u.Shield; ++i) Box(cell, pip, pip, o.x + 3 * i, o.y, o.x + 3 * i + 2, o.y + 2);
  cell.pen = pen;
  cell.brush = brush;
}

void DrawMarkIcon(Canvas& cell, TUnitId id, int heading) {
  const TUnitRecord& u = UnitTable[id];
  const Offset o = IconOffset(u.Class, heading);
  // Side is tested before Acted, so an enemy unit or special target keeps the enemy icon whether
  // or not it has acted.
  const ImageList& icons = (IsComputerUnit(id) || IsSpecialTarget(id)) ? Pictures.MarkIconsEnemy
                           : u.Acted != 0                               ? Pictures.MarkIconsActed
                                                                        : Pictures.MarkIcons;
  icons.Draw(cell, o.x, o.y, ClassTable[u.Class].Icon);
}

}  // namespace hv
