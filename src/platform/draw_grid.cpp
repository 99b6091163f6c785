/*
 * Paints a grid of cells into a backing image and keeps the current row, the scroll position and
 * two scroll bars in step. Fixed rows and columns stay in place; painting and hit testing both
 * skip the cells between them and topRow_ or leftCol_, and must keep doing so alike. Changes of
 * size or count go through Changed, which recomputes the bars before it paints. Scrolling by the
 * user comes back from the bars through Scrolled and ScrolledAcross, which only move the origin
 * and repaint.
 */
#include "draw_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "canvas_widget.h"
#include "error_boundary.h"
#include "qt_bridge.h"

namespace hv {

namespace {

constexpr int ScrollBarWidth = 16;

class GridWidget : public qt::CanvasWidget {
 public:
  // Runs before the DrawGrid behind grid is constructed, so the pointer may only be stored here,
  // not used.
  GridWidget(QWidget* parent, DrawGrid* grid)
      : CanvasWidget(parent), grid_(grid), bar(new QScrollBar(Qt::Vertical, this)), across(new QScrollBar(Qt::Horizontal, this)) {
    setFocusPolicy(Qt::StrongFocus);
    for (QScrollBar* b : {bar, across}) {
      b->setTracking(true);  // the cells follow the thumb while it is dragged
      b->hide();
    }
    QObject::connect(bar, &QScrollBar::valueChanged, [this](int v) { RunHandler([&] { grid_->Scrolled(v); }); });
    QObject::connect(across, &QScrollBar::valueChanged, [this](int v) { RunHandler([&] { grid_->ScrolledAcross(v); }); });
  }
  DrawGrid* grid_;
  QScrollBar* bar;
  QScrollBar* across;

  // The bars along the right and bottom edges; where both show, neither covers the other.
  void PlaceBars() {
    // isVisibleTo also answers correctly before the grid is first shown, when isVisible is still
    // false. With both bars in a 200 x 100 grid, the vertical one is 16 x 84 at x 184 and the
    // horizontal one 184 x 16 at y 84.
    const int belowBar = across->isVisibleTo(this) ? ScrollBarWidth : 0;
    const int besideBar = bar->isVisibleTo(this) ? ScrollBarWidth : 0;
    bar->setGeometry(width() - ScrollBarWidth, 0, ScrollBarWidth, height() - belowBar);
    across->setGeometry(0, height() - ScrollBarWidth, width() - besideBar, ScrollBarWidth);
  }

 protected:
  // Qt's default double click handler calls this as well, so a double click reaches Clicked twice.
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) RunHandler([&] { grid_->Clicked(e->position().toPoint().x(), e->position().toPoint().y()); });
  }
  void wheelEvent(QWheelEvent* e) override {
    const bool sideways = e->angleDelta().x() != 0;
    QScrollBar* b = sideways ? across : bar;
    const int delta = sideways ? e->angleDelta().x() : e->angleDelta().y();
    // Only the sign of the turn counts: a delta of 120 moves topRow_ from 5 to 4. The bar keeps
    // the value within its range.
    if (b->isVisible()) b->setValue(b->value() + (delta > 0 ? -1 : 1));
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Up) RunHandler([&] { grid_->Moved(-1); });
    else if (e->key() == Qt::Key_Down) RunHandler([&] { grid_->Moved(1); });
    else if (e->key() == Qt::Key_Left) RunHandler([&] { grid_->SetLeftCol(grid_->LeftCol() - 1); });
    else if (e->key() == Qt::Key_Right) RunHandler([&] { grid_->SetLeftCol(grid_->LeftCol() + 1); });
    else CanvasWidget::keyPressEvent(e);
  }
  void resizeEvent(QResizeEvent* e) override {
    CanvasWidget::resizeEvent(e);
    PlaceBars();
  }
  // Changed does not paint a hidden grid, so the image can be out of date when the widget appears.
  void showEvent(QShowEvent*) override { RunHandler([&] { grid_->Refresh(); }); }
};

}  // namespace

struct DrawGrid::Impl {
  GridWidget* widget;
  Canvas canvas;
  // The canvas keeps the address of the widget's image. Fit assigns a new picture to that same
  // QImage object, so the pointer stays valid after a resize.
  explicit Impl(GridWidget* w) : widget(w), canvas(&w->image, w) {}
};

DrawGrid::DrawGrid(Control& parent, int left, int top, int width, int height)
    : Control(new GridWidget(parent.Widget(), this), false) {
  impl_ = std::make_unique<Impl>(static_cast<GridWidget*>(Widget()));
  // The bars cover part of the grid and receive the mouse there, so they need the filter too.
  ListenTo(impl_->widget->bar);
  ListenTo(impl_->widget->across);
  SetBounds(left, top, width, height);
  colWidths_.assign(5, defaultColWidth_);
  rowHeights_.assign(5, defaultRowHeight_);
}

DrawGrid::~DrawGrid() = default;

void DrawGrid::SetColCount(int n) {
  // Existing columns keep their widths and added ones get the default; a negative count becomes 0.
  colWidths_.resize(static_cast<std::size_t>(std::max(n, 0)), defaultColWidth_);
  Changed();
}

void DrawGrid::SetRowCount(int n) {
  rowHeights_.resize(static_cast<std::size_t>(std::max(n, 0)), defaultRowHeight_);
  // With one fixed row, going from 10 rows to 4 moves current row 7 to 3. The inner max keeps the
  // upper bound from dropping below the lower one when no row follows the fixed ones.
  row_ = std::clamp(row_, fixedRows_, std::max(fixedRows_, RowCount() - 1));
  Changed();
}

void DrawGrid::SetFixedCols(int n) {
  fixedCols_ = n;
  leftCol_ = std::max(leftCol_, n);
  Changed();
}

void DrawGrid::SetFixedRows(int n) {
  fixedRows_ = n;
  row_ = std::max(row_, n);
  topRow_ = std::max(topRow_, n);
  Changed();
}

void DrawGrid::SetDefaultColWidth(int w) {
  defaultColWidth_ = w;
  // Overwrites widths set one by one, so SetColWidth has to come after this.
  colWidths_.assign(colWidths_.size(), w);
  Changed();
}

void DrawGrid::SetDefaultRowHeight(int h) {
  defaultRowHeight_ = h;
  rowHeights_.assign(rowHeights_.size(), h);
  Changed();
}

void DrawGrid::SetColWidth(int col, int w) {
  if (col < 0 || col >= ColCount()) return;
  colWidths_[static_cast<std::size_t>(col)] = w;
  Changed();
}

void DrawGrid::SetRowHeight(int row, int h) {
  if (row < 0 || row >= RowCount()) return;
  rowHeights_[static_cast<std::size_t>(row)] = h;
  Changed();
}

void DrawGrid::SetFixedColor(Color c) {
  fixedColor_ = c;
  Changed();
}

void DrawGrid::SetRow(int row) {
  if (row < fixedRows_ || row >= RowCount() || row == row_) return;
  // Asked before anything changes, so a handler that returns false leaves row and scroll position
  // as they were.
  if (OnSelectCell && !OnSelectCell(fixedCols_, row)) return;
  row_ = row;
  // Keep the current row in sight.
  if (row_ < topRow_) topRow_ = row_;
  // Scrolls down until the fixed rows and topRow_ to row_ fit. With rows of 20, one fixed, a
  // visible height of 100 and topRow_ 1, selecting row 7 ends at topRow_ 4: one fixed and four
  // scrolled rows fill the 100. A row too tall to fit stops the loop as the top row.
  while (topRow_ < row_) {
    int h = 0;
    for (int r = 0; r < fixedRows_; ++r) h += rowHeights_[static_cast<std::size_t>(r)];
    for (int r = topRow_; r <= row_; ++r) h += rowHeights_[static_cast<std::size_t>(r)];
    if (h <= VisibleHeight()) break;
    ++topRow_;
  }
  Changed();
}

// Compares with the full width, not with VisibleWidth, which itself depends on this result through
// VisibleHeight; the reverse call would recurse without end.
bool DrawGrid::WiderThanGrid() const {
  int total = 0;
  for (int w : colWidths_) total += w;
  return total > Width();
}

// The cells beneath a horizontal bar are hidden by it.
int DrawGrid::VisibleHeight() const { return Height() - (WiderThanGrid() ? ScrollBarWidth : 0); }

// The vertical bar covers the right edge of the cells when the rows need it.
int DrawGrid::VisibleWidth() const {
  // The horizontal bar can make the vertical one necessary: rows totalling 90 fit a height of 100,
  // but not the 84 left above the bar.
  int total = 0;
  for (int h : rowHeights_) total += h;
  return Width() - (total > VisibleHeight() ? ScrollBarWidth : 0);
}

void DrawGrid::SetLeftCol(int col) {
  QScrollBar* across = impl_->widget->across;
  // Bar values count from the first column that scrolls: with 2 fixed columns, column 5 is value
  // 3. The maximum is the one UpdateAcrossBar set last.
  const int value = std::clamp(col - fixedCols_, 0, across->maximum());
  if (value + fixedCols_ == leftCol_) return;
  across->setValue(value);  // scrolls through ScrolledAcross
}

void DrawGrid::Clicked(int x, int y) {
  if (y >= VisibleHeight()) return;
  int top = 0, row = -1;
  // Adds up heights in painting order. With rows of 20, one fixed and topRow_ 4, y = 45 passes row
  // 0 at 0..19 and row 4 at 20..39 and hits row 5.
  for (int r = 0; r < RowCount() && row < 0; ++r) {
    if (r >= fixedRows_ && r < topRow_) continue;
    const int h = rowHeights_[static_cast<std::size_t>(r)];
    if (y >= top && y < top + h) row = r;
    top += h;
  }
  // Catches header rows and also a click below the last row, where row is still -1.
  if (row < fixedRows_) return;
  int left = 0;
  // Only a header column cancels the click; one to the right of the last column still selects the
  // row.
  for (int c = 0; c < ColCount(); ++c) {
    if (c >= fixedCols_ && c < leftCol_) continue;
    const int w = colWidths_[static_cast<std::size_t>(c)];
    if (x >= left && x < left + w && c < fixedCols_) return;  // a header column
    left += w;
  }
  // A click on the current row asks again, so that the screen can show it anew.
  if (row == row_ && OnSelectCell) {
    OnSelectCell(fixedCols_, row);
    return;
  }
  SetRow(row);
}

void DrawGrid::Scrolled(int value) {
  const int top = fixedRows_ + value;
  if (top == topRow_) return;
  // The current row stays as it is, so scrolling can move it out of sight.
  topRow_ = top;
  Render();
}

void DrawGrid::ScrolledAcross(int value) {
  const int left = fixedCols_ + value;
  if (left == leftCol_) return;
  leftCol_ = left;
  Render();
}

void DrawGrid::Moved(int delta) { SetRow(row_ + delta); }

void DrawGrid::UpdateScrollBar() {
  QScrollBar* bar = impl_->widget->bar;
  int total = 0, maxTop = fixedRows_;
  for (int r = 0; r < RowCount(); ++r) total += rowHeights_[static_cast<std::size_t>(r)];
  // The last top row that still fills the grid.
  int h = 0;
  for (int r = 0; r < fixedRows_ && r < RowCount(); ++r) h += rowHeights_[static_cast<std::size_t>(r)];
  // Adds rows from the end upwards until the view is full. Ten rows of 20 with one fixed, in a
  // height of 100, fit rows 9 to 6, so maxTop is 6 and the bar runs 0..5.
  for (int r = RowCount() - 1; r >= fixedRows_; --r) {
    h += rowHeights_[static_cast<std::size_t>(r)];
    if (h > VisibleHeight()) break;
    maxTop = r;
  }
  const bool needed = total > VisibleHeight();
  bar->setVisible(needed);
  // Without this, setRange and setValue could emit valueChanged and start a Render through
  // Scrolled in the middle of the update.
  const QSignalBlocker quiet(bar);
  bar->setRange(0, std::max(0, maxTop - fixedRows_));
  topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, maxTop));
  bar->setValue(topRow_ - fixedRows_);
  UpdateAcrossBar();
  // Comes last because each bar's length depends on whether the other one shows.
  impl_->widget->PlaceBars();
}

void DrawGrid::UpdateAcrossBar() {
  QScrollBar* across = impl_->widget->across;
  // The last left column that still fills the grid.
  int w = 0, maxLeft = fixedCols_;
  for (int c = 0; c < fixedCols_ && c < ColCount(); ++c) w += colWidths_[static_cast<std::size_t>(c)];
  // With ten columns of 40, one fixed, and 184 pixels beside the vertical bar, columns 9 to 7 fit
  // at 160 and column 6 would make 200; maxLeft is 7.
  for (int c = ColCount() - 1; c >= fixedCols_; --c) {
    w += colWidths_[static_cast<std::size_t>(c)];
    if (w > VisibleWidth()) break;
    maxLeft = c;
  }
  across->setVisible(WiderThanGrid());
  const QSignalBlocker quiet(across);
  across->setRange(0, std::max(0, maxLeft - fixedCols_));
  leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, maxLeft));
  across->setValue(leftCol_ - fixedCols_);
}

void DrawGrid::Changed() {
  UpdateScrollBar();
  if (Widget()->isVisible()) Render();
}

void DrawGrid::Refresh() {
  UpdateScrollBar();
  Render();
}

void DrawGrid::Render() {
  GridWidget* w = impl_->widget;
  // Has to come first, so that the image has the widget's present size before the loops below
  // measure the canvas.
  w->Fit();
  Canvas& c = impl_->canvas;
  c.brush = {GetColor(), BrushStyle::Solid};
  c.FillRect({0, 0, c.Width(), c.Height()});
  int top = 0;
  for (int r = 0; r < RowCount() && top < c.Height(); ++r) {
    if (r >= fixedRows_ && r < topRow_) continue;
    const int h = rowHeights_[static_cast<std::size_t>(r)];
    int left = 0;
    for (int col = 0; col < ColCount() && left < c.Width(); ++col) {
      if (col >= fixedCols_ && col < leftCol_) continue;
      const int cw = colWidths_[static_cast<std::size_t>(col)];
      // Right and bottom are exclusive, so neighbouring cells share no pixel.
      const Rect cell{left, top, left + cw, top + h};
      unsigned state = 0;
      Color fill = GetColor();
      // Tested before the current row, so a header cell in that row keeps the fixed colour.
      if (r < fixedRows_ || col < fixedCols_) {
        state |= gdFixed;
        fill = fixedColor_;
      } else if (r == row_) {
        // The whole row is the selection: all its cells outside the fixed columns get both flags.
        state |= gdSelected | gdFocused;
        fill = clNavy;
      }
      // Brush and font are set anew for each cell, so what OnDrawCell leaves in them does not
      // reach the next. The fill is already there when the handler runs, so it need only draw the
      // content.
      c.brush = {fill, BrushStyle::Solid};
      c.FillRect(cell);
      c.font = GetFont();
      if (OnDrawCell) RunHandler([&] { OnDrawCell(col, r, cell, state); });
      left += cw;
    }
    top += h;
  }
  // Only schedules the repaint; paintEvent copies the image to the screen later.
  w->update();
}

Canvas& DrawGrid::GetCanvas() { return impl_->canvas; }

}  // namespace hv
