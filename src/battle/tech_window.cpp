/*
 * Shows one page of technologies in a grid and buys the current row. Activation prepares the list,
 * and the page buttons refill it through ShowTechPage; the entry count that comes back, plus one
 * for the header, is the grid's row count. Grid row and list index are therefore the same number.
 * Cells read TechDisplayList as they are drawn, so a change in it shows after a Refresh, while
 * legend and description are painted on the form itself.
 */
#include "tech_window.h"

#include <string>

#include "game_state.h"
#include "picture_cache.h"
#include "scaled_font.h"
#include "sprite_sheets.h"
#include "technology_rules.h"
#include "technology_table.h"
#include "unit_thumbnail.h"
#include "unit_classes.h"

namespace hv {

namespace {

// One width per column, ColumnCount in all; together they take 431 of the grid's 450 pixels.
constexpr int ColumnWidths[] = {2, 50, 2, 120, 52, 110, 55, 40};
constexpr int ColumnCount = 8;
constexpr int HeaderHeight = 20;
constexpr int RowHeight = 24;
constexpr int GridWidth = 450;

constexpr Color PanelColour = Rgb(17, 18, 20);
constexpr int PanelX = 500, PanelY = 50;

Color StatusColour(std::uint8_t status) {
  switch (status) {
    case TechOwned: return clTeal;
    case TechPreviousNeeded: return clGray;
    default: return clSilver;
  }
}

// Category 5 has no case and gets navy, like any number not listed.
Color MarkFrameColour(int category) {
  switch (category) {
    case 1: return clYellow;
    case 2: return clRed;
    case 3: return clGreen;
    case 4: return clBlue;
    case 6: return clBlack;
    default: return clNavy;
  }
}

// The words are indexed by kind, so the kinds must keep this order; the test stops a kind above
// TechEnergy from reading past the table.
const char* DescriptionWord(std::uint8_t kind) {
  static const char* const kWords[] = {"", "shield", "fire", "speed", "radar range", "energy"};
  return kind <= TechEnergy ? kWords[kind] : "";
}

std::string DescriptionSentence(const TTechListEntry& e) {
  // An amount of 1 ends in "1 point.", 2 in "2 points."
  return "Increases default unit`s " + std::string(DescriptionWord(e.Kind)) + " for " + std::to_string(e.Amount) +
         " point" + (e.Amount >= 2 ? "s" : "") + ".";
}

// A unit picture shrunk to half a cell, on navy.
void DrawHalfPicture(Canvas& c, int x, int y, int index) {
  c.StretchDraw({x, y, x + CellSize / 2, y + CellSize / 2}, ComposedUnitPicture(Pictures.UnitImages, index, clNavy));
}

const char* const LegendTexts[] = {"Owned technology", "Avaliable technology", "Previous technology needed"};
constexpr Color LegendColours[] = {clTeal, clSilver, clGray};

}  // namespace

TF_TECH::TF_TECH() {
  form.SetBorderless(true);
  form.SetPlacement(Placement::Maximized);
  form.SetColor(clBlack);
  Label1.SetFont({"Arial", 16, true, false, false, clYellow});
  lbPare.SetFont({"Arial", 13, true, false, false, clYellow});
  lbPare.SetTransparent(false);
  lbPare.SetColor(clBlue);
  for (Button* b : {&btOKL, &btFIR, &btV, &btRANGE, &btFuel}) b->SetFont({"MS Sans Serif", 11, false, false, false, clBlack});
  btOKL.SetFontColor(clNavy);
  btFIR.SetFontColor(clRed);
  DG1.SetFont({"Arial", 12, true, false, false, clYellow});
  DG1.SetColor(clSilver);
  DG1.SetFixedColor(clSilver);
  DG1.SetFixedCols(1);
  DG1.SetFixedRows(1);
  DG1.SetDefaultRowHeight(RowHeight);
  btKUPI.SetFont({"Arial", 12, true, false, false, clGreen});
  btKraj.SetFont({"Arial", 12, true, false, false, clBlack});

  // The handlers hold this, so the window must stay where it was built; the class forbids copying
  // for that reason.
  form.OnActivate = [this] { FormActivate(); };
  form.OnPaint = [this] { FormPaint(); };
  DG1.OnDrawCell = [this](int col, int row, const Rect& cell, unsigned) { DG1DrawCell(col, row, cell); };
  DG1.OnSelectCell = [this](int, int row) { return DG1SelectCell(row); };
  btOKL.OnClick = [this] { ShowPage(TechShield); };
  btFIR.OnClick = [this] { ShowPage(TechFire); };
  btV.OnClick = [this] { ShowPage(TechSpeed); };
  btRANGE.OnClick = [this] { ShowPage(TechRadar); };
  btFuel.OnClick = [this] { ShowPage(TechEnergy); };
  btKUPI.OnClick = [this] { btKUPIClick(); };
  btKraj.OnClick = [this] { btKrajClick(); };
}

// Also after a refusal's message or notice closed: the SHIELD page again, row 1.
void TF_TECH::FormActivate() {
  // Has to come first: it supplies the count that sizes the grid.
  const int count = PrepareTechnologyCentre();
  DG1.SetSize(GridWidth, DG1.Height());
  DG1.SetColCount(ColumnCount);
  DG1.SetRowCount(count + 1);
  DG1.SetRowHeight(0, HeaderHeight);
  for (int c = 0; c < ColumnCount; ++c) DG1.SetColWidth(c, ColumnWidths[c]);
  // Row 0 is the fixed header, so the first entry is row 1. It is set after the row count, which
  // must already include it.
  DG1.SetRow(1);
  DG1.Refresh();
  ShowPoints();
  // The repaint also writes the description again, now for row 1.
  form.Invalidate();
}

void TF_TECH::ShowPoints() { lbPare.SetCaption(" Available Production Points: " + std::to_string(ProductionPoints) + " PP "); }

void TF_TECH::FormPaint() {
  form.GetCanvas().Draw(2, 250, CachedPicture("\\BMP\\MENI\\qvTECH.JPG"));
  DrawLegend();
  // The description is only pixels on the form, so each repaint has to write it again for the
  // current row.
  ShowTechDescription(DG1.Row());
}

void TF_TECH::DrawLegend() {
  Canvas& c = form.GetCanvas();
  c.font = ScaledArial(8, false, clYellow);
  for (int i = 0; i < 3; ++i) {
    c.brush = {LegendColours[i], BrushStyle::Solid};
    c.FillRect({280, 302 + 15 * i, 320, 312 + 15 * i});
    // Keeps the text from getting a box in the swatch's colour behind it. Lines are 15 pixels
    // apart: the third swatch starts at 332, its text at 330.
    c.brush.style = BrushStyle::Clear;
    c.TextOut(325, 300 + 15 * i, LegendTexts[i]);
  }
}

void TF_TECH::DG1DrawCell(int col, int row, const Rect& cell) {
  Canvas& c = DG1.GetCanvas();
  const int left = cell.left, top = cell.top;
  if (row == 0) {
    static const char* const kHeaders[] = {"", "", "", "Class", "Mark", "Description", "", "Price"};
    c.TextOut(left + 1, top + 2, kHeaders[col]);
    return;
  }
  const TTechListEntry& e = TechDisplayList[row];
  c.brush = {StatusColour(e.Status), BrushStyle::Solid};
  c.pen = {c.brush.color, PenMode::Copy};
  c.FillRect(cell);
  // An entry of kind 0 is blank: its cells get the status colour and nothing more.
  if (e.Kind == 0) return;
  switch (col) {
    case 1: {
      // The first class of the category stands for all of it; the class slots count from 1.
      const int cls = GetCategoryClasses(e.Category)[1];
      c.brush.color = clNavy;
      c.FillRect({left, top + 1, left + CellSize, top + 22});
      const int picture = ClassTable[cls].PictureRow * 8;
      // A two-cell class needs two pictures side by side: its own row goes into the right half at
      // left + 21, the next row into the left half.
      if (IsTwoCellClass(cls)) {
        DrawHalfPicture(c, left + CellSize / 2, top + 1, picture);
        DrawHalfPicture(c, left, top + 1, (ClassTable[cls].PictureRow + 1) * 8);
      } else {
        // A 21 pixel picture in the 42 pixel field: 10 pixels in centres it.
        DrawHalfPicture(c, left + 10, top + 1, picture);
      }
      break;
    }
    case 3: c.TextOut(left + 1, top + 3, e.CategoryName.str()); break;
    case 4:
      for (int m = 0; m < e.Mark; ++m) {
        // One icon per mark level, 17 pixels apart. Three of them end at left + 49 and fit the
        // column's 52; a fourth would run out of it.
        Pictures.TechIcons.Draw(c, left + 2 + 17 * m, top + 3, TechPageKind - 1);
        c.pen = {MarkFrameColour(e.Category), PenMode::Copy};
        // A solid brush would make the frame below fill over the icon just drawn.
        c.brush.style = BrushStyle::Clear;
        c.Rectangle(left + 1 + 17 * m, top + 2, left + 15 + 17 * m, top + 18);
      }
      break;
    case 5: c.TextOut(left + 2, top + 2, e.Name.str()); break;
    case 7: c.TextOut(left + 7, top + 2, std::to_string(e.Price)); break;
    default: break;
  }
}

bool TF_TECH::DG1SelectCell(int row) {
  // Uses the row handed in rather than DG1.Row(), which may not have moved yet.
  ShowTechDescription(row);
  return true;
}

void TF_TECH::ShowTechDescription(int row) {
  // A row outside the list leaves the description as it was.
  if (!TechDisplayList.InRange(row)) return;
  const TTechListEntry& e = TechDisplayList[row];
  Canvas& c = form.GetCanvas();
  c.pen = {PanelColour, PenMode::Copy};
  c.brush = {PanelColour, BrushStyle::Solid};
  // Wipes the old name, description and price. The heading at 140 lies below, but its text never
  // changes and is just written over itself.
  c.Rectangle(PanelX, PanelY, 800, 140);
  const Font heading = ScaledArial(10, false, clAqua);
  const Font value = ScaledArial(10, true, clYellow);
  // From here text goes on without a background box; the wipe above needed the solid brush.
  c.brush.style = BrushStyle::Clear;
  const auto write = [&c](const Font& f, int y, const std::string& text) {
    c.font = f;
    c.TextOut(PanelX, y, text);
  };
  write(heading, 50, "Technology name:");
  write(value, 65, e.Name.str());
  write(heading, 80, "Description:");
  write(value, 95, DescriptionSentence(e));
  write(heading, 110, "Price:");
  write(value, 125, std::to_string(e.Price) + " PP");
  write(heading, 140, "Applies to:");
  const TCategoryClasses classes = GetCategoryClasses(e.Category);
  for (int i = 1; i <= 8; ++i) {
    // Each slot is wiped before the test for an empty one, so a category with fewer classes leaves
    // no pictures or names of the last one. Slot 1 starts at y = 162, slot 8 at 456.
    c.brush = {PanelColour, BrushStyle::Solid};
    c.FillRect({500, 120 + 42 * i, 584, 162 + 42 * i});
    c.FillRect({589, 128 + 42 * i, 739, 148 + 42 * i});
    const int cls = classes[i];
    if (cls == 0) continue;
    Pictures.UnitImages.Draw(c, 542, 120 + 42 * i, ClassTable[cls].PictureRow * 8);
    // The second picture goes one cell to the left of the first, 500 against 542, which is why the
    // wipe is 84 pixels wide.
    if (IsTwoCellClass(cls)) Pictures.UnitImages.Draw(c, 500, 120 + 42 * i, (ClassTable[cls].PictureRow + 1) * 8);
    c.brush.style = BrushStyle::Clear;
    c.font = value;
    c.TextOut(589, 132 + 42 * i, ClassTable[cls].Name.str());
  }
}

void TF_TECH::ShowPage(std::uint8_t kind) {
  // ShowTechPage runs before the redraw, as it refills the list the cells read and gives its new
  // length.
  DG1.SetRowCount(ShowTechPage(kind) + 1);
  DG1.Refresh();
}

void TF_TECH::btKUPIClick() {
  // On any other verdict the window stays as it is; a purchase can change both the points and the
  // row colours, so both are shown again.
  if (BuyTechnology(DG1.Row()) != TechVerdict::Accepted) return;
  ShowPoints();
  DG1.Refresh();
}

void TF_TECH::btKrajClick() { form.Close(); }

}  // namespace hv
