#pragma once
// A draw grid: rows and columns of cells that the screen draws itself in OnDrawCell, with fixed
// header rows and columns, whole-row selection and scroll bars that follow their thumbs: a
// vertical one when the rows are taller than the grid, a horizontal one along the bottom when the
// columns are wider; the fixed rows and columns stay in place while the others scroll.
// Before OnDrawCell the grid fills the cell: fixed cells in the fixed colour, the selected row
// in navy, others in the grid's colour; the canvas brush is left at that colour.
#include <functional>
#include <memory>
#include <vector>

#include "canvas.h"
#include "control.h"

namespace hv {

enum GridDrawState : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };

class DrawGrid : public Control {
 public:
  DrawGrid(Control& parent, int left, int top, int width, int height);
  ~DrawGrid() override;

  void SetColCount(int n);
  void SetRowCount(int n);
  int ColCount() const { return static_cast<int>(colWidths_.size()); }
  int RowCount() const { return static_cast<int>(rowHeights_.size()); }
  void SetFixedCols(int n);
  void SetFixedRows(int n);
  void SetDefaultColWidth(int w);
  void SetDefaultRowHeight(int h);
  void SetColWidth(int col, int w);
  void SetRowHeight(int row, int h);
  void SetFixedColor(Color c);

  // The current row (the selected one); setting it asks OnSelectCell first.
  int Row() const { return row_; }
  void SetRow(int row);
  int TopRow() const { return topRow_; }
  // The first scrolling column shown; kept where the last columns still fill the grid.
  int LeftCol() const { return leftCol_; }
  void SetLeftCol(int col);

  // Draws every visible cell again now.
  void Refresh();

  Canvas& GetCanvas();

  std::function<void(int col, int row, const Rect& cell, unsigned state)> OnDrawCell;
  // Return false to refuse the selection. A click on the current row asks again.
  std::function<bool(int col, int row)> OnSelectCell;

  // Inside the layer.
  void Clicked(int x, int y);
  void Scrolled(int value);
  void ScrolledAcross(int value);
  void Moved(int delta);

 private:
  void Render();
  void Changed();
  int VisibleHeight() const;
  int VisibleWidth() const;
  bool WiderThanGrid() const;
  void UpdateScrollBar();
  void UpdateAcrossBar();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<int> colWidths_;
  std::vector<int> rowHeights_;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  int fixedCols_ = 1;
  int fixedRows_ = 1;
  Color fixedColor_ = clSilver;
  int row_ = 1;
  int topRow_ = 1;
  int leftCol_ = 1;
};

}  // namespace hv
