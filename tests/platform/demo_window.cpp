/*
 * Fills a window with many kinds of control and fixed sample content, using no clock or random
 * values. The constructor builds the tile and ship image lists, styles the controls and hooks up
 * the handlers that draw the form and the grid cells. Paint then composes the map square by square
 * from those lists and draws the minimap and a block on the form itself. DrawBusyMarker works on
 * the same map canvas and relies on the pen mode Paint leaves behind.
 */
#include "demo_window.h"

#include <string>

namespace hv::test {

namespace {
// The ground is drawn with a pen of its own colour, so no border shows between tiles. The fleck
// heights alternate, as i * 13 % 26 gives 0, 13, 0, 13 and so on.
Bitmap Tile(Color ground, Color fleck) {
  Bitmap b(42, 42);
  Canvas& c = b.GetCanvas();
  c.brush = {ground, BrushStyle::Solid};
  c.pen.color = ground;
  c.Rectangle(0, 0, 42, 42);
  c.pen.color = fleck;
  for (int i = 0; i < 6; ++i) {
    c.MoveTo(4 + i * 6, 8 + (i * 13) % 26);
    c.LineTo(8 + i * 6, 10 + (i * 13) % 26);
  }
  return b;
}

// A ship on pure white, which a masked list leaves out.
Bitmap Ship(Color hull) {
  // Nothing fills the background here: a new bitmap is already white, and that white is what the
  // masked list leaves out.
  Bitmap b(42, 42);
  Canvas& c = b.GetCanvas();
  c.brush = {hull, BrushStyle::Solid};
  c.pen.color = clBlack;
  c.Ellipse(8, 14, 34, 28);
  c.Rectangle(18, 6, 24, 36);
  return b;
}
}  // namespace

DemoWindow::DemoWindow() {
  form.SetBorderless(true);
  form.SetPlacement(Placement::Maximized);
  form.SetColor(clGray);
  // This handler and the grid's capture this, so the object must stay at the same address for as
  // long as its controls can call them.
  form.OnPaint = [this] { Paint(); };
  map.SetCursor(Cursor::Cross);
  // The order of the Add calls fixes the indexes Paint uses: 0 to 2 for the tiles, 0 for the
  // silver ship and 1 for the red one.
  tiles_.Add(Tile(Rgb(0, 0, 64), Rgb(90, 90, 160)));
  tiles_.Add(Tile(Rgb(0, 96, 0), Rgb(40, 160, 40)));
  tiles_.Add(Tile(Rgb(96, 72, 40), Rgb(150, 120, 80)));
  ships_.Add(Ship(clSilver));
  ships_.Add(Ship(clRed));

  title.SetFont({"Arial", 32, true, false, false, clYellow});
  grid.SetColCount(3);
  grid.SetColWidth(0, 2);
  grid.SetColWidth(1, 100);
  grid.SetColWidth(2, 94);
  grid.SetRowHeight(0, 20);
  grid.SetRowCount(9);
  grid.SetColor(clSilver);
  grid.SetFont({"Arial", 12, true, false, false, clYellow});
  grid.OnDrawCell = [this](int col, int row, const Rect& r, unsigned state) {
    Canvas& c = grid.GetCanvas();
    if (row == 0) {
      c.font.color = clNavy;
      c.brush.style = BrushStyle::Clear;
      c.TextOut(r.left + 1, r.top + 2, col == 1 ? "Class" : col == 2 ? "Price" : "");
      return;
    }
    // Selection wins over the stripes; otherwise odd rows are teal and even rows silver. The brush
    // is cleared after the fill so that the text does not paint a box behind itself.
    c.brush = {state & gdSelected ? clNavy : row % 2 ? clTeal : clSilver, BrushStyle::Solid};
    c.FillRect(r);
    c.brush.style = BrushStyle::Clear;
    if (col == 1) c.TextOut(r.left + 2, r.top + 4, "Frigate " + std::to_string(row));
    if (col == 2) c.TextOut(r.left + 2, r.top + 4, std::to_string(row * 150) + " PP");
  };
  bar.SetRange(1, 18);
  bar.SetStep(1);
  for (int i = 0; i < 11; ++i) bar.StepIt();

  panel.SetColor(clSilver);
  view.SetFont({"Courier New", 12, true, false, false, clBlack});
  hq.SetFont({"Arial", 12, true, false, false, clBlack});
  hq.SetHint("HQ Window");
  log.SetColor(clGray);
  log.SetFont({"Small Fonts", 9, true, false, false, clYellow});
  log.SetItemHeight(11);
  // Inserting at 0 reverses the order: the last line here, the destroyer's, ends up at the top.
  for (const char* line : {"Turn 1 begins", "Frigate 3 sighted enemy", "Station Vela captured", "Destroyer hit: 2 shield left"})
    log.Insert(0, line);
  turn.SetFont({"Arial", 13, true, false, false, clAqua});
  points.SetFont({"Arial", 13, true, false, false, clYellow});
  stand.SetFont({"Arial", 12, true, false, false, clBlack});
  repair.SetFont({"Arial", 12, true, false, false, clBlack});
  repair.SetEnabled(false);
}

void DemoWindow::Paint() {
  Bitmap cell(42, 42);
  Canvas& c = cell.GetCanvas();
  Canvas& m = map.GetCanvas();
  for (int x = 0; x < 14; ++x)
    for (int y = 0; y < 14; ++y) {
      // The tile covers the whole cell, which wipes out the square before it, so one bitmap serves
      // all 196 squares. For x 4, y 5 the index is (1 + 1) % 3 = 2.
      tiles_.Draw(c, 0, 0, (x / 4 + y / 5) % 3);
      if ((x * 7 + y * 3) % 11 == 0) ships_.Draw(c, 0, 0, x < 7 ? 0 : 1);
      if (x == 2 && y == 2) {
        c.brush.style = BrushStyle::Clear;
        c.font = {"Arial", PointsToPixels(8), false, false, false, clYellow};
        c.TextOut(0, 2, "Vela");
        c.TextOut(0, 12, "Port");
      }
      if (x >= 4 && x <= 6 && y >= 4 && y <= 6) {  // move range dots
        c.pen.color = clAqua;
        c.brush = {clAqua, BrushStyle::Solid};
        c.Rectangle(19, 19, 22, 22);
      }
      ships_.Draw(c, 0, 0, 99);  // outside the list: nothing
      m.CopyRect({x * 42, y * 42, x * 42 + 42, y * 42 + 42}, c, {0, 0, 42, 42});
    }
  // NotXor combines the pen with what is already there, so the outline's colour varies with the
  // ground: yellow over black comes out blue.
  m.pen = {clYellow, PenMode::NotXor};
  m.brush.style = BrushStyle::Clear;
  // The circle is centred on square 5, 5 and reaches two squares of 42 beyond it on each side,
  // from 126 to 336.
  m.Ellipse(5 * 42 - 84, 5 * 42 - 84, 6 * 42 + 84, 6 * 42 + 84);
  m.pen = {clRed, PenMode::NotXor};
  m.Rectangle(300, 320, 470, 430);
  // The mode stays with the canvas. DrawBusyMarker sets just the pen's colour, so its border would
  // be mixed with the map if this were left out.
  m.pen.mode = PenMode::Copy;

  Canvas& s = minimap.GetCanvas();
  s.brush = {clBlack, BrushStyle::Solid};
  s.FillRect({0, 0, 144, 96});
  for (int x = 0; x < 36; ++x)
    for (int y = 0; y < 24; ++y) {
      // Green is decided first: x 6, y 0 gives 1 and is green. At x 0, y 0 the first test fails
      // and the second gives 0, so the square is aqua.
      const Color fill = (x / 6 + y / 4) % 3 == 1 ? clGreen : (x + y) % 17 == 0 ? clAqua : clBlack;
      s.pen.color = fill;
      s.brush.color = fill;
      s.Rectangle(x * 4, y * 4, x * 4 + 4, y * 4 + 4);
    }
  s.pen = {clRed, PenMode::NotXor};
  s.brush.style = BrushStyle::Clear;
  // At 4 pixels a square, 56 pixels frame 14 by 14 squares, as many as Paint draws on the map.
  s.Rectangle(0, 0, 56, 56);
  s.pen.mode = PenMode::Copy;

  Canvas& f = form.GetCanvas();
  f.pen.color = Rgb(52, 55, 80);
  f.brush = {Rgb(52, 55, 80), BrushStyle::Solid};
  f.Rectangle(591, 3, 797, 130);
}

// Call this after Paint: the marker lies within the 588 by 588 pixels that Paint covers with
// tiles, so the next Paint removes it.
void DemoWindow::DrawBusyMarker() {
  Canvas& m = map.GetCanvas();
  m.brush = {clFuchsia, BrushStyle::Solid};
  m.pen.color = clWhite;
  m.Rectangle(20, 500, 260, 570);
  m.brush.style = BrushStyle::Clear;
  m.font = {"Courier New", 20, true, false, false, clWhite};
  m.TextOut(32, 522, "BUSY WAIT");
}

}  // namespace hv::test
