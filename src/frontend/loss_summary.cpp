/*
 * Turns the loss log into two panels of pictures and counts and draws them side by side.
 * LossPanelOf makes one pass over the log for an owner, and DrawPanel then paints the result, so
 * the drawing never touches the log itself. Pictures and counts are placed by separate rules:
 * LossRowOfClass gives the picture row by class range, while LossCodeTable gives the cell of the
 * count. Rows are numbered from 1, and index 0 stays empty in the arrays.
 */
#include "loss_summary.h"

#include <algorithm>
#include <string>

#include "display_mode.h"
#include "game_state.h"
#include "sprite_sheets.h"
#include "unit_classes.h"
#include "unit_thumbnail.h"

namespace hv {

namespace {

constexpr int PanelTop = 270;
constexpr int RowPitch = 22;
constexpr int LabelWidth = 100;
constexpr int Thumb = 21;
constexpr Color ThumbBackground = Rgb(52, 55, 80);
constexpr int FacingUp = 6;

// Row 1 starts at y 270 and row 15 at 270 + 22 * 14 = 578.
int RowTop(int r) { return PanelTop + RowPitch * (r - 1); }


// A unit picture of list, on the panel's dark cell, shrunk into the 21 x 21 square at (x, y).
void DrawThumb(Canvas& canvas, const ImageList& list, int image, int x, int y) {
  canvas.StretchDraw({x, y, x + Thumb, y + Thumb}, ComposedUnitPicture(list, image, ThumbBackground));
}

void DrawPanel(Canvas& canvas, int owner, int left, bool boldLabels) {
  const TLossPanel panel = LossPanelOf(owner);
  const ImageList& list = owner == OwnerPlayer ? Pictures.UnitImages : Pictures.EnemyUnitImages;
  for (int r = 1; r <= LossRows; ++r) {
    int m = 0;
    for (std::uint8_t c : panel.Pictures[r]) {
      ++m;
      const int x = left + LabelWidth + Thumb * (m - 1);
      // The lists hold eight images to a picture row, so picture row 5 with variant 6 is image 46.
      // Classes other than the war stars use the fixed facing.
      const int row = ClassTable[c].PictureRow;
      const int variant = IsWarStarClass(c) ? GetPictureVariant(c) : FacingUp;
      DrawThumb(canvas, list, row * 8 + variant, x, RowTop(r));
      // The second half comes from the next picture row and is drawn one table row lower.
      // LossRowOfClass never returns 3, 5 or 7, which keeps those rows free for the lower halves
      // of rows 2, 4 and 6.
      if (IsTwoCellClass(c)) DrawThumb(canvas, list, (row + 1) * 8 + FacingUp, x, RowTop(r) + RowPitch);
    }
  }

  canvas.pen = {clBlack, PenMode::Copy};
  canvas.brush = {clBlack, BrushStyle::Solid};
  canvas.Rectangle(left, PanelTop, left + LabelWidth, 571);
  canvas.Rectangle(left, PanelTop, left + LabelWidth, 604);
  canvas.brush.style = BrushStyle::Clear;
  canvas.font = {"Arial", ScaledFontPixels(7), boldLabels, false, false, owner == OwnerPlayer ? clAqua : clRed};
  canvas.pen.color = clRed;
  for (int r = 1; r <= LossRows; ++r) {
    // Rows 3, 5 and 7 continue the row above them, so no line is drawn between the two.
    if (r != 3 && r != 5 && r != 7) {
      canvas.MoveTo(2, RowTop(r) - 1);
      canvas.LineTo(797, RowTop(r) - 1);
    }
    if (r == 5) continue;
    for (int e = 0; e < LossCodesPerRow; ++e) {
      const TLossCode& code = LossCodeTable()[r][e];
      // Unused slots have a null code, which must not reach std::string.
      if (!code.Code) continue;
      canvas.TextOut(left + 25 * e, RowTop(r), std::string(code.Code) + ":" + std::to_string(panel.Counts[r][e]));
    }
  }
  canvas.MoveTo(2, 533);
  canvas.LineTo(797, 533);
}

}  // namespace

const std::array<std::array<TLossCode, LossCodesPerRow>, LossRows + 1>& LossCodeTable() {
  // Short codes are not unique: "BS" stands for class 66 in row 4 and class 88 in row 13. Look
  // entries up by class, not by code.
  static const std::array<std::array<TLossCode, LossCodesPerRow>, LossRows + 1> table{{
      {},
      {{{"wG", 38}, {"wP", 37}, {"wA", 36}, {"ws", 35}}},
      {{{"MG", 78}, {"MS", 76}, {"MP", 74}, {"MM", 73}}},
      {{{"MA", 72}, {"ML", 70}}},
      {{{"BG", 68}, {"BS", 66}, {"BP", 64}, {"Bb", 63}}},
      {},
      {{{"CG", 58}, {"CS", 56}, {"CP", 54}, {"Cr", 53}}},
      {{{"CA", 52}, {"CL", 50}}},
      {{{"DS", 46}, {"DP", 44}, {"De", 43}}},
      {{{"DR", 42}, {"DL", 40}}},
      {{{"SS", 16}, {"SP", 14}, {"SU", 13}, {"SL", 10}}},
      {{{"FP", 33}, {"Fr", 32}, {"FL", 30}}},
      {{{"GP", 28}, {"Gb", 27}, {"GL", 25}}},
      {{{"BS", 88}, {"BP", 87}, {"Bo", 86}, {"IP", 84}}},
      {{{"In", 83}, {"IA", 82}, {"FP", 81}, {"Ft", 80}}},
      {{{"TT", 8}, {"Tp", 6}, {"TR", 3}, {"TL", 2}}},
  }};
  return table;
}

int LossRowOfClass(int c) {
  struct Band {
    int low, high, row;
  };
  // Both ends of a band belong to it, and the bands do not overlap, so their order does not
  // matter. Class 45 falls in 43..49 and gives row 8; class 22 is in no band and gives 0.
  static constexpr Band bands[] = {{35, 39, 1},  {70, 79, 2},  {60, 69, 4},  {50, 59, 6},
                                   {43, 49, 8},  {40, 42, 9},  {10, 19, 10}, {30, 34, 11},
                                   {25, 29, 12}, {84, 89, 13}, {80, 83, 14}, {2, 9, 15}};
  for (const Band& b : bands)
    if (c >= b.low && c <= b.high) return b.row;
  return 0;
}

TLossPanel LossPanelOf(int owner) {
  TLossPanel panel;
  // Entry 0 is not a loss: its Class field holds the number of entries, limited here to the log's
  // last index.
  const int n = std::min<int>(LossLog[0].Class, LossLog.High);
  for (int i = 1; i <= n; ++i) {
    const TLossEntry& e = LossLog[i];
    const int r = e.Owner == owner ? LossRowOfClass(e.Class) : 0;
    if (r == 0) continue;
    // Past 14 pictures a loss is only counted. 14 * 21 pixels after the 100 of the labels end at x
    // 395 in the left panel, short of the right one at 400.
    if (panel.Pictures[r].size() < LossPicturesPerRow) panel.Pictures[r].push_back(e.Class);
    // The count can belong to another row than the picture: class 72 has its picture in row 2 but
    // is counted under "MA" in row 3.
    for (int row = 1; row <= LossRows; ++row) {
      const auto& codes = LossCodeTable()[row];
      const auto it = std::find_if(codes.begin(), codes.end(), [&](const TLossCode& k) { return k.Code && k.Class == e.Class; });
      if (it == codes.end()) continue;
      ++panel.Counts[row][static_cast<std::size_t>(it - codes.begin())];
      break;
    }
  }
  return panel;
}

void DrawLossSummary(Canvas& canvas, bool boldLabels) {
  Pictures.FlagImages.Draw(canvas, 100, 214, PlayerSide - 1);
  Pictures.FlagImages.Draw(canvas, 499, 214, EnemySide - 1);
  canvas.brush.style = BrushStyle::Clear;
  canvas.font = {"Arial", ScaledFontPixels(9), true, false, false, clYellow};
  canvas.TextOut(101, 250, "LOST UNITS");
  canvas.TextOut(500, 250, "DESTROYED ENEMY UNITS");
  DrawPanel(canvas, OwnerPlayer, 1, boldLabels);
  DrawPanel(canvas, OwnerComputer, 400, boldLabels);
}

}  // namespace hv
