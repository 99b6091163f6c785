/*
 * Draws the unit card: a blank background, then tech marks, picture, flag, texts, stat bars,
 * attack marks and radar pattern. ShowUnitCard composes it in the bitmap card_ and copies it to
 * the panel in one step, at the top for the player's unit and at EnemyCardTop for the computer's.
 * The free DrawStatBar serves both the whole card and a single row redrawn straight on the panel;
 * its top argument shifts the row. Later layers lie over earlier ones, so the drawing order
 * counts.
 */
#include "unit_card.h"

#include "card_figures.h"
#include "group_list.h"
#include "radar_patterns.h"
#include "screen_state.h"
#include "sprite_sheets.h"
#include "unit_classes.h"

namespace hv {

namespace {

bool IsComputerId(TUnitId id) { return id > EnemyUnitBase; }

void Box(Canvas& c, Color pen, Color brush, int left, int top, int right, int bottom) {
  c.pen = {pen, PenMode::Copy};
  c.brush = {brush, BrushStyle::Solid};
  c.Rectangle(left, top, right, bottom);
}

// Yellow at (x, y), then the text's colour one pixel up and left of it.
void ShadowedText(Canvas& c, int x, int y, const std::string& text, Color colour) {
  c.brush.style = BrushStyle::Clear;
  c.font.color = clYellow;
  c.TextOut(x, y, text);
  c.font.color = colour;
  c.TextOut(x - 1, y - 1, text);
}

void DrawCardTechLevels(Canvas& card, std::uint8_t owner, std::uint8_t cls) {
  for (int r = 0; r < 2; ++r) {
    // All ten boxes are drawn first, so places without a mark still show as empty gray ones.
    for (int col = 0; col < 5; ++col) Box(card, clBlack, clGray, 85 + 14 * col, 31 + 19 * r, 99 + 14 * col, 48 + 19 * r);
  }
  const std::vector<TTechKind> marks = CardTechMarks(owner, cls);
  for (std::size_t s = 0; s < marks.size(); ++s) {
    // Five marks to a row: the seventh, s = 6, gets column 1 of the second row, at 99, 50. Kinds
    // count from 1, images from 0.
    const int col = static_cast<int>(s % 5), r = static_cast<int>(s / 5);
    Pictures.TechIcons.Draw(card, 85 + 14 * col, 31 + 19 * r, marks[s] - 1);
  }
}

void DrawUnitPicture(Canvas& card, TUnitId id) {
  const int cls = UnitTable[id].Class;
  const int p = ClassTable[cls].PictureRow;
  // Both lists use the same picture numbers, so only the list depends on the side.
  const ImageList& images = IsPlayerUnit(id) ? Pictures.UnitImages : Pictures.EnemyUnitImages;
  // Two cells fill the field from 1 to 85 with the next row's picture on the left; a single cell
  // is centred at 22.
  if (IsTwoCellClass(cls)) {
    images.Draw(card, 1, 30, (p + 1) * 8);
    images.Draw(card, 43, 30, p * 8);
  } else if (IsWarStarClass(cls) || IsRadarStationClass(cls)) {
    // For these classes the column is a picture variant; the others are shown in column 0.
    images.Draw(card, 22, 30, p * 8 + GetPictureVariant(cls));
  } else {
    images.Draw(card, 22, 30, p * 8);
  }
}

void DrawAttackMarks(Canvas& card, TUnitId id) {
  const TAttackMarkSlots slots = CardAttackMarks(id);
  for (std::size_t s = 0; s < slots.size(); ++s) {
    // A negative slot is empty but keeps its place: slot 2 is drawn at x = 185 whatever slots 0
    // and 1 hold.
    if (slots[s] >= 0) Pictures.DamageImages.Draw(card, 145 + 20 * static_cast<int>(s), 2, slots[s]);
  }
}

void DrawCardRadarPattern(Canvas& card, TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  // A 7 x 7 field around the unit's cell at 170, 96, from x = 146 to 201. Cells are 7 pixels wide
  // on a pitch of 8, which leaves a line between them.
  for (int i = -3; i <= 3; ++i) {
    for (int j = -3; j <= 3; ++j) Box(card, clBlack, clBlack, 170 + 8 * i, 96 + 8 * j, 177 + 8 * i, 103 + 8 * j);
  }
  // Box left the brush black; the navy set here serves the anti-stealth cells and the centre cell
  // at the end.
  card.brush = {clNavy, BrushStyle::Solid};
  if (HasRadarClass(u.Class)) {
    const TRadarPattern& pattern = RadarPatternFor(u.Radar);
    const bool antiStealth = AntiStealthClasses.Contains(u.Class);
    for (int i = -3; i <= 3; ++i) {
      for (int j = -3; j <= 3; ++j) {
        if (pattern[i][j] == 0) continue;
        if (antiStealth) {
          // A rectangle without an outline fills one pixel short of its right and bottom edges.
          card.FillRect({170 + 8 * i, 96 + 8 * j, 177 + 8 * i, 103 + 8 * j});
        } else {
          card.Draw(170 + 8 * i, 96 + 8 * j, Pictures.RadarBrushBitmap);
        }
      }
    }
  }
  // The unit's own cell is filled last, over the pattern, and also for a class without radar.
  card.FillRect({170, 96, 177, 103});
}

}  // namespace

void ComposeUnitCard(Canvas& card, TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  const TUnitClass& cls = ClassTable[u.Class];
  const bool own = IsPlayerUnit(id);
  DrawCardTechLevels(card, CardTechOwner(id), u.Class);
  // The black ground must come before the picture, and the picture before the mark icon, which
  // overlaps it at 65, 32.
  Box(card, clBlack, clBlack, 1, 31, 85, 70);
  DrawUnitPicture(card, id);
  (own ? Pictures.MarkIcons : Pictures.MarkIconsEnemy).Draw(card, 65, 32, cls.Icon);
  Pictures.FlagImages.Draw(card, 155, 31, (own ? PlayerSide : EnemySide) - 1);

  const Color classColour = own ? clBlue : clRed, nameColour = own ? clAqua : clRed;
  card.font = ScaledArial(9, true, classColour);
  ShadowedText(card, 3, 2, cls.Code.str(), classColour);
  ShadowedText(card, 31, 2, cls.Name.str(), classColour);
  card.font = ScaledArial(10, true, nameColour);
  ShadowedText(card, 3, 16, u.Name.str(), nameColour);
  card.font = ScaledArial(9, false, classColour);
  const char* labels[] = {"FIRE", "SHIELD", "SPEED", "ENERGY"};
  for (int k = 0; k < 4; ++k) ShadowedText(card, 3, 70 + 15 * k, labels[k], classColour);

  for (StatRow row : {StatRow::Fire, StatRow::Shield, StatRow::Speed, StatRow::Energy}) {
    DrawStatBar(card, id, row, StatBarLayout::Card, 0);
  }
  DrawAttackMarks(card, id);
  DrawCardRadarPattern(card, id);
}

void DrawStatBar(Canvas& c, TUnitId id, StatRow row, StatBarLayout layout, int top) {
  // The narrow layout makes each box one pixel slimmer: the first spans 73..76 instead of 73..77.
  const int gap = layout == StatBarLayout::Narrow ? 2 : 1;
  // Rows must be numbered 1 to 4, as the colour table below also needs: row 3 gives top + 105.
  const int y = top + 75 + 15 * (static_cast<int>(row) - 1);
  const TStatFigures f = StatFigures(id, row);
  // Wipes the old boxes, so that a lower value leaves none behind when a row is redrawn alone.
  if (row != StatRow::Energy) Box(c, clSilver, clSilver, 73, y - 4, 144, y + 8);
  Box(c, clSilver, clSilver, 57, y - 4, 72, y + 8);
  c.font = ScaledArial(9, true, IsPlayerUnit(id) ? clNavy : clRed);
  c.brush.style = BrushStyle::Clear;
  c.TextOut(58, y - 6, std::to_string(f.Value));

  constexpr Color kColours[] = {clRed, clNavy, clAqua, clGreen};
  const Color colour = kColours[static_cast<int>(row) - 1];
  if (row == StatRow::Energy) {
    if (f.HasBar) Box(c, colour, colour, 73, y - 2, 73 + f.BarPixels, y + 7);
    return;
  }
  // Both series start at the first box, and the low ones cover only the foot of the tall ones in
  // the same colour. With 3 tall and 5 low, boxes 4 and 5 are the ones that show as low.
  for (int i = 1; i <= f.TallBoxes; ++i) Box(c, colour, colour, 68 + 5 * i, y - 2, 73 + 5 * i - gap, y + 7);
  for (int i = 1; i <= f.LowBoxes; ++i) Box(c, colour, colour, 68 + 5 * i, y + 4, 73 + 5 * i - gap, y + 7);
}

void UnitCard::ShowUnitCard(TUnitId id, bool show) {
  panel_.SetSize(205, 290);
  Canvas& card = card_.GetCanvas();
  card.pen = {clGray, PenMode::Copy};
  card.brush = {clGray, BrushStyle::Solid};
  // Covers the card of the unit shown before; ComposeUnitCard does not clear the whole bitmap.
  card.Draw(0, 0, id < EnemyUnitBase ? backOwn_ : backEnemy_);
  Canvas& panel = panel_.GetCanvas();
  // Hiding paints the blank background over this side's place only and leaves the other card
  // alone.
  if (!show) {
    if (IsComputerId(id)) {
      panel.Draw(0, EnemyCardTop, backEnemy_);
    } else {
      panel.Draw(0, 0, backOwn_);
    }
    // The blank enemy card covered part of the list.
    if (GroupMode > 0 && IsComputerId(id) && OrderMode != 2) ShowGroupList();
    return;
  }
  ComposeUnitCard(card, id);
  panel.Draw(0, IsComputerId(id) ? EnemyCardTop : 0, card_);
}

// Draws on the panel, so card_ keeps the old figures until the next ShowUnitCard. The hv:: is
// needed because this member hides the free function of the same name.
void UnitCard::DrawStatBar(TUnitId id, StatRow row, StatBarLayout layout) {
  // One pixel above the computer's card: the row as the fire redraws it.
  hv::DrawStatBar(panel_.GetCanvas(), id, row, layout, IsComputerId(id) ? EnemyCardTop - 1 : 0);
}

void UnitCard::ShowGroupList() { DrawGroupList(panel_.GetCanvas()); }

}  // namespace hv
