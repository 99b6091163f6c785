/*
 * Runs the purchase screen as a view over the shared purchase list, queue and production points.
 * FormShow only marks an opening, and the first FormActivate after it sizes the grid and empties
 * the queue. From then on the selected row names the class that the info panel shows and the two
 * purchase buttons act on, and the grid is redrawn from the shared tables after each click.
 * Finishing asks the rules for an exit, which decides whether the window stays or which one
 * follows.
 */
#include "purchase_window.h"

#include <string>

#include "briefing_texts.h"
#include "class_info_view.h"
#include "game_state.h"
#include "picture_cache.h"
#include "purchase_list.h"
#include "purchase_rules.h"
#include "radar_patterns.h"
#include "scenario.h"
#include "sprite_sheets.h"
#include "tech_levels.h"
#include "unit_classes.h"
#include "windows.h"

namespace hv {

namespace {

// Eight columns of class data, then 20 for the queued units.
constexpr int ColumnCount = 28;
constexpr int FirstQueueColumn = 8;
constexpr int ColumnWidths[FirstQueueColumn] = {88, 130, 45, 45, 45, 45, 50, 40};
constexpr int QueueColumnWidth = 42;
constexpr int HeaderHeight = 20;
constexpr int RowHeight = 42;
constexpr int ClassInfoBitmapHeight = 145;

const char* const Headers[FirstQueueColumn] = {"", " Type", " Fire", " Armor", " Speed", " Fuel", "ST radar", " Price"};

Color RowColour(int row) { return PurchaseList[row].RowColour == 1 ? clNavy : clGray; }

// The figure columns: the class figure, the technology kind that adds to it, the box colour.
struct FigureColumn {
  int col;
  std::uint8_t kind;
  Color colour;
};
constexpr FigureColumn FireColumn{2, TechFire, clSilver};
// Ordered by grid column without gaps, because the drawing finds an entry by col - 2; a new figure
// column must keep this order.
constexpr FigureColumn FigureColumns[] = {FireColumn, {3, TechShield, clRed}, {4, TechSpeed, clBlue}, {5, TechEnergy, clAqua}};
constexpr int FuelColumn = 5;

int BaseFigure(const TUnitClass& uc, int col) {
  switch (col) {
    case 2: return uc.Fire;
    case 3: return uc.Shield;
    case 4: return uc.Speed;
    // Column 5, the fuel: the one caller passes columns 2 to 5 only.
    default: return uc.Energy;
  }
}

}  // namespace

TF6_KUPI::TF6_KUPI() {
  form.SetBorderless(true);
  form.SetPlacement(Placement::Maximized);
  form.SetColor(clBlack);
  lbIMEZEM.SetFont({"Arial", 12, true, false, false, clYellow});
  Label1.SetFont({"Arial", 19, true, false, false, clYellow});
  DG1.SetHint("CLICK ANY ROW TO SELECT UNIT FOR PURCHASING");
  DG1.SetFont({"Arial", 12, true, false, false, clYellow});
  DG1.SetColor(clBlack);
  DG1.SetFixedColor(clTeal);
  DG1.SetFixedCols(1);
  DG1.SetFixedRows(1);
  Label2.SetFont({"Arial", 15, true, false, false, clYellow});
  LbLOVA.SetFont({"Courier New", 16, true, false, false, clRed});
  for (Label* l : {&Label2, &LbLOVA}) l->SetHint("CURRENT AMOUNT OF PRODUCTION POINTS");
  lbTXrest.SetFont({"Arial", 15, true, false, false, clYellow});
  for (Label* l : {&lbREST1, &lbREST2}) l->SetFont({"Courier New", 13, true, false, false, clRed});
  for (Label* l : {&lbTXrest, &lbREST1, &lbREST2}) l->SetHint("Types of purchase restrictions in current mission");
  for (Button* b : {&btKUPI, &btVRATI}) b->SetFont({"Courier New", 13, true, false, false, clBlack});
  btKUPI.SetHint("PURCHASE SELECTED UNIT");
  btVRATI.SetHint("REMOVE SELECTED UNIT FROM THE LIST");
  BTfinish.SetFont({"Arial", 12, true, false, false, clBlack});
  BTfinish.SetHint("FINISH PURCHASING AND BACK TO BATTLE");
  pbISPIS.SetColor(clBlack);

  form.OnShow = [this] { FormShow(); };
  form.OnActivate = [this] { FormActivate(); };
  form.OnPaint = [this] { FormPaint(); };
  form.OnClose = [this] { FormClose(); };
  DG1.OnDrawCell = [this](int col, int row, const Rect& cell, unsigned) { DG1DrawCell(col, row, cell); };
  DG1.OnSelectCell = [this](int, int row) { return DG1SelectCell(row); };
  btKUPI.OnClick = [this] { btKUPIClick(); };
  btVRATI.OnClick = [this] { btVRATIClick(); };
  BTfinish.OnClick = [this] { BTfinishClick(); };
}

void TF6_KUPI::FormShow() {
  form.SetColor(clBlack);
  // Made before the row is set, so that a selection raised by SetRow finds a bitmap to compose
  // into.
  ClassInfoBitmap = Bitmap(ClassInfoWidth, ClassInfoBitmapHeight);
  DG1.SetRow(1);
  // Tells the next activation that this is a fresh showing; later activations find it false and
  // leave the queue alone.
  opening_ = true;
}

// Once per opening: the queue and the points spent on it stay while notices come and go.
void TF6_KUPI::FormActivate() {
  if (!opening_) return;
  opening_ = false;
  DG1.SetColCount(ColumnCount);
  // One row more than the list for the header, so that grid row n is PurchaseList[n].
  DG1.SetRowCount(PurchaseRowCount + 1);
  DG1.SetDefaultRowHeight(RowHeight);
  DG1.SetRowHeight(0, HeaderHeight);
  for (int c = 0; c < ColumnCount; ++c) DG1.SetColWidth(c, c < FirstQueueColumn ? ColumnWidths[c] : QueueColumnWidth);
  DG1.SetLeftCol(1);
  ClearPurchaseQueue();
  const TRestrictionText rest = GetRestrictionText(CurrentScenario.Restriction);
  lbREST1.SetCaption(rest.Line1);
  lbREST2.SetCaption(rest.Line2);
  ShowPoints();
  BuildRadarPatterns();
  // The info panel is empty until a row is selected.
  Canvas& info = pbISPIS.GetCanvas();
  info.brush = {clBlack, BrushStyle::Solid};
  info.FillRect({0, 0, info.Width(), info.Height()});
  pbISPIS.Repaint();
  DG1.Refresh();
}

void TF6_KUPI::ShowPoints() { LbLOVA.SetCaption(std::to_string(ProductionPoints)); }

void TF6_KUPI::FormPaint() {
  BTfinish.SetCaption("FINISH");
  form.GetCanvas().Draw(315, 400, CachedPicture("\\BMP\\MENI\\QVSATURN.BMP"));
  // Sides count from 1 and the flag images from 0.
  Pictures.FlagImages.Draw(IMzastava.GetCanvas(), 0, 0, PlayerSide - 1);
  IMzastava.Repaint();
  lbIMEZEM.SetCaption(SideName(PlayerSide));
}

std::uint8_t TF6_KUPI::CurrentClass() const {
  const int row = DG1.Row();
  // Returns 0 when the grid stands on no row of the list; the click handlers pass that on to the
  // rules as it is.
  return row >= 1 && row <= PurchaseRowCount ? PurchaseList[row].Class : 0;
}

void TF6_KUPI::DG1DrawCell(int col, int row, const Rect& cell) {
  Canvas& c = DG1.GetCanvas();
  const int left = cell.left, top = cell.top;
  // The header has to return before the list is read, as row 0 is no entry in it. Queue columns
  // stay without a title, since Headers ends at column 7.
  if (row == 0) {
    if (col < FirstQueueColumn) c.TextOut(left + 1, top, Headers[col]);
    return;
  }
  const std::uint8_t cls = PurchaseList[row].Class;
  const TUnitClass& uc = ClassTable[cls];
  c.brush = {RowColour(row), BrushStyle::Solid};
  c.FillRect(cell);
  // The picture column goes back to black over the row's fill and keeps the row colour only as a
  // line along its top.
  if (col == 0) {
    c.brush.color = clBlack;
    c.FillRect(cell);
    c.pen = {RowColour(row), PenMode::Copy};
    c.MoveTo(left, top);
    c.LineTo(cell.right, top);
    DrawClassPicture(c, cls, left, top);
    // War star classes show their picture without a mark icon.
    if (!IsWarStarClass(cls)) Pictures.MarkIcons.Draw(c, left + 60, top + 1, uc.Icon);
    return;
  }
  if (col == 1) {
    c.TextOut(left + 1, top + 3, uc.Name.str());
  } else if (col <= FuelColumn) {
    // Columns 2 to 5 become entries 0 to 3: column 4 gives entry 2, the speed.
    const FigureColumn& f = FigureColumns[col - FireColumn.col];
    DrawStatBoxes(cell, col, BaseFigure(uc, col), GetTechLevel(OwnerPlayer, cls, f.kind));
  } else if (col == 6) {
    if (AntiStealthClasses.Contains(cls)) c.TextOut(left + 1, top + 4, "   YES");
  } else if (col == 7) {
    c.TextOut(left + 10, top + 4, std::to_string(uc.Price));
  } else {
    // Queue slots count from 1, so column 8 shows slot 1 and column 27 slot 20.
    const std::uint16_t picture = PurchaseQueuePictures[col - FirstQueueColumn + 1][row];
    if (picture != EmptyQueueSlot) Pictures.UnitImages.Draw(c, left, top, picture);
  }
}

// Boxes past the cell's right edge are covered by the next cell.
void TF6_KUPI::DrawStatBoxes(const Rect& cell, int col, int base, int bonus) {
  Canvas& c = DG1.GetCanvas();
  const int left = cell.left, top = cell.top;
  const int w = col == FuelColumn ? 1 : 2;
  // A narrower gap lets high fire values fit the 45-pixel column: 12 boxes at a step of 4 would
  // start the last one at pixel 46, at a step of 3 it starts at 35. The choice looks at the base
  // figure, not at the bonus.
  const int g = (col == FireColumn.col && base > 10) ? 1 : 2;
  c.font.bold = true;
  // A base of 6 with a bonus of 2 reads "6+2"; without a bonus the base stands alone.
  c.TextOut(left + 2, top + 4, bonus > 0 ? std::to_string(base) + "+" + std::to_string(bonus) : std::to_string(base));
  const Color colour = FigureColumns[col - FireColumn.col].colour;
  for (int i = 0; i < base + bonus; ++i) {
    // The base comes first in the column's colour and the bonus follows in yellow: for 6+2, boxes
    // 0 to 5 and then 6 and 7.
    const Color fill = i < base ? colour : clYellow;
    c.pen = {fill, PenMode::Copy};
    c.brush = {fill, BrushStyle::Solid};
    const int x = left + 2 + i * (w + g);
    c.Rectangle(x, top + 21, x + w + 1, top + 25 + w);
  }
}

bool TF6_KUPI::DG1SelectCell(int row) {
  // The header row shows no class, yet the selection is accepted whatever the row.
  if (row >= 1 && row <= PurchaseRowCount) ShowClassInfo(PurchaseList[row].Class);
  return true;
}

void TF6_KUPI::ShowClassInfo(std::uint8_t cls) {
  // A selection can arrive while the bitmap is empty, before the first showing or after a close,
  // so it is made here on demand.
  if (ClassInfoBitmap.Width() == 0) ClassInfoBitmap = Bitmap(ClassInfoWidth, ClassInfoBitmapHeight);
  pbISPIS.SetSize(ClassInfoWidth, ClassInfoHeight);
  ComposeClassInfo(ClassInfoBitmap.GetCanvas(), cls);
  pbISPIS.GetCanvas().Draw(0, 0, ClassInfoBitmap);
  pbISPIS.Repaint();
}

void TF6_KUPI::btKUPIClick() {
  // The label is rewritten only when the rules report success, while the grid is refreshed either
  // way.
  if (PurchaseClick(CurrentClass())) ShowPoints();
  DG1.Refresh();
}

void TF6_KUPI::btVRATIClick() {
  if (RemoveClick(CurrentClass())) ShowPoints();
  DG1.Refresh();
}

void TF6_KUPI::BTfinishClick() {
  // Making and naming the units takes a while: the caption says so before it starts.
  BTfinish.SetCaption("GENERATING NAMES...");
  // Painted at once, because FinishPurchasing runs inside this handler and an ordinary repaint
  // would wait until it returns.
  BTfinish.Repaint();
  const PurchaseExit exit = FinishPurchasing();
  BTfinish.SetCaption("FINISH");
  // The purchase goes on in the same window, with the caption already put back and the queue
  // untouched by this handler.
  if (exit == PurchaseExit::StayOpen) return;
  // Closing comes before the next window is shown and also frees the info bitmap through
  // FormClose.
  form.Close();
  if (exit == PurchaseExit::Briefing) Windows().F08_UVOD.form.Show();
  else Windows().F95_HQ.form.Show();
}

// An empty bitmap has width 0, which is what ShowClassInfo tests before composing.
void TF6_KUPI::FormClose() { ClassInfoBitmap = Bitmap(); }

}  // namespace hv
