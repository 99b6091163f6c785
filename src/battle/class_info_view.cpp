/*
 * Builds the panel by painting over one background fill, so ComposeClassInfo must clear first and
 * draw the parts afterwards. Every figure is the class's base value plus the level that
 * OwnerPlayer has reached, read afresh on each call. The part functions share only the canvas and
 * set the pens, brushes and fonts they need, apart from positions that must agree: the labels
 * written here line up with the rows of DrawClassFigures.
 */
#include "class_info_view.h"

#include <algorithm>
#include <string>

#include "game_state.h"
#include "scaled_font.h"
#include "sprite_sheets.h"
#include "tech_levels.h"
#include "unit_classes.h"

namespace hv {

namespace {

constexpr int IconSlots = 10;

// A filled rectangle in one colour, pen and brush.
void Box(Canvas& c, Color colour, int left, int top, int right, int bottom) {
  c.pen = {colour, PenMode::Copy};
  c.brush = {colour, BrushStyle::Solid};
  c.Rectangle(left, top, right, bottom);
}

// Writes text in colour with its shadow: first one pixel right and down in yellow.
void ShadowedText(Canvas& c, int x, int y, const std::string& text, Color colour) {
  // The clear brush matters for the second TextOut, whose background would otherwise cover the
  // shadow.
  c.brush.style = BrushStyle::Clear;
  c.font.color = clYellow;
  c.TextOut(x + 1, y + 1, text);
  c.font.color = colour;
  c.TextOut(x, y, text);
}

// k = 1, 2 and 3 are fire, shield and speed; any other value gives energy.
int ClassFigure(std::uint8_t cls, int k) {
  const TUnitClass& uc = ClassTable[cls];
  switch (k) {
    case 1: return uc.Fire + GetTechLevel(OwnerPlayer, cls, TechFire);
    case 2: return uc.Shield + GetTechLevel(OwnerPlayer, cls, TechShield);
    case 3: return uc.Speed + GetTechLevel(OwnerPlayer, cls, TechSpeed);
    default: return uc.Energy + GetTechLevel(OwnerPlayer, cls, TechEnergy);
  }
}

}  // namespace

void DrawClassPicture(Canvas& c, std::uint8_t cls, int x, int y) {
  const int base = ClassTable[cls].PictureRow * 8;
  if (IsTwoCellClass(cls)) {
    // A two-cell ship takes its left half from the row after its own. With PictureRow 3 the left
    // cell is picture 32 and the right cell picture 24.
    Pictures.UnitImages.Draw(c, x, y, base + 8);
    Pictures.UnitImages.Draw(c, x + CellSize, y, base);
  } else if (IsWarStarClass(cls) || IsRadarStationClass(cls)) {
    Pictures.UnitImages.Draw(c, x + CellSize / 2, y, base + GetPictureVariant(cls));
  } else {
    Pictures.UnitImages.Draw(c, x + CellSize / 2, y, base);
  }
}

void ComposeClassInfo(Canvas& panel, std::uint8_t cls) {
  Box(panel, ClassInfoBackground, 0, 0, ClassInfoWidth, ClassInfoHeight);
  DrawTechLevelIcons(panel, cls);
  Box(panel, clBlack, 1, 31, 85, 70);
  DrawClassPicture(panel, cls, 1, 30);
  Pictures.MarkIcons.Draw(panel, 65, 32, ClassTable[cls].Icon);
  Pictures.FlagImages.Draw(panel, 155, 31, PlayerSide - 1);
  panel.font = ScaledArial(9, true, clYellow);
  ShadowedText(panel, 2, 1, ClassTable[cls].Code.str(), clBlue);
  ShadowedText(panel, 30, 1, ClassTable[cls].Name.str(), clBlue);
  panel.font.bold = false;
  const char* const labels[] = {"FIRE", "SHIELD", "SPEED", "ENERGY"};
  // The labels start at y = 69, 84, 99 and 114, the same heights at which DrawClassFigures writes
  // its numbers; move both together.
  for (int k = 0; k < 4; ++k) ShadowedText(panel, 2, 69 + 15 * k, labels[k], clBlue);
  for (int k = 1; k <= 4; ++k) DrawClassFigures(panel, cls, k);
  DrawRadarPatternPanel(panel, cls);
}

void DrawTechLevelIcons(Canvas& panel, std::uint8_t cls) {
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 5; ++i) {
      panel.pen = {clBlack, PenMode::Copy};
      panel.brush = {clGray, BrushStyle::Solid};
      panel.Rectangle(85 + 14 * i, 31 + 19 * j, 99 + 14 * i, 48 + 19 * j);
    }
  }
  // m counts slots across all kinds, so each kind's icons follow on from the last. Slot 7 lies in
  // the second row at x = 113, y = 50, and icons beyond the tenth slot are dropped.
  int m = 0;
  for (std::uint8_t kind = TechShield; kind <= TechEnergy; ++kind) {
    const int level = GetTechLevel(OwnerPlayer, cls, kind);
    if (level == 0) continue;
    // An energy level is an amount, shown as one icon.
    const int icons = kind == TechEnergy ? 1 : level;
    for (int n = 0; n < icons && m < IconSlots; ++n, ++m)
      Pictures.TechIcons.Draw(panel, 85 + 14 * (m % 5), 31 + 19 * (m / 5), kind - 1);
  }
}

void DrawClassFigures(Canvas& panel, std::uint8_t cls, int k) {
  const int v = ClassFigure(cls, k);
  const int y = 75 + 15 * (k - 1);
  // Clearing the strip first lets a row be drawn again with a smaller value. The energy row has no
  // strip, only the box behind its number.
  if (k <= 3) Box(panel, clSilver, 73, y - 4, 144, y + 8);
  Box(panel, clSilver, 57, y - 4, 72, y + 8);
  panel.font = ScaledArial(9, true, clNavy);
  panel.brush.style = BrushStyle::Clear;
  panel.TextOut(58, y - 6, std::to_string(v));
  // A figure of zero or less shows its number but no bar.
  if (v <= 0) return;
  static constexpr Color kColours[] = {clRed, clNavy, clAqua, clGreen};
  const Color colour = kColours[k - 1];
  if (k <= 3) {
    // A WarStar's shield pips touch.
    const int gap = (k == 2 && IsWarStarClass(cls)) ? 0 : 1;
    // Each pip takes 5 pixels, the last left empty as a gap: pip 1 spans 73 to 77 and pip 4 spans
    // 88 to 92.
    for (int i = 1; i <= v; ++i) Box(panel, colour, 68 + 5 * i, y - 2, 73 + 5 * i - gap, y + 7);
  } else if (!IsAircraftClass(cls) && !IsFixedClass(cls)) {
    // Energy is one plain bar, one pixel per unit; aircraft and fixed classes show the number
    // alone.
    Box(panel, colour, 73, y - 2, 73 + v, y + 7);
  }
}

void DrawRadarPatternPanel(Canvas& panel, std::uint8_t cls) {
  // The squares are 7 pixels wide at a pitch of 8, which leaves the grid lines between them. The
  // leftmost column, dx = -3, starts at x = 146.
  for (int dx = -3; dx <= 3; ++dx)
    for (int dy = -3; dy <= 3; ++dy) Box(panel, clBlack, 170 + 8 * dx, 96 + 8 * dy, 177 + 8 * dx, 103 + 8 * dy);
  // A scenario's starting radar levels are not bounded: the widest pattern stands for any beyond it.
  const int r = std::min(ClassTable[cls].Radar + GetTechLevel(OwnerPlayer, cls, TechRadar), RadarPatterns.High);
  // A class without radar keeps the black grid and gets only the centre square.
  if (HasRadarClass(cls)) {
    const bool antiStealth = AntiStealthClasses.Contains(cls);
    for (int dx = -3; dx <= 3; ++dx) {
      for (int dy = -3; dy <= 3; ++dy) {
        if (RadarPatterns[r][dx][dy] == 0) continue;
        if (antiStealth) {
          // An outline-free rectangle fills one pixel short of its right and bottom edges.
          panel.brush = {clNavy, BrushStyle::Solid};
          panel.FillRect({170 + 8 * dx, 96 + 8 * dy, 177 + 8 * dx, 103 + 8 * dy});
        } else {
          panel.Draw(170 + 8 * dx, 96 + 8 * dy, Pictures.RadarBrushBitmap);
        }
      }
    }
  }
  // Drawn last, so the centre is navy whatever the pattern holds there.
  Box(panel, clNavy, 170, 96, 177, 103);
}

}  // namespace hv
