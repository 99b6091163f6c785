/*
 * Paints the strip in layers: gray over the old one, a navy box for each live unit, then silver
 * over the leftmost for those that acted. Box 1 spans 9..18, box 2 21..30.
 */
#include "status_strip.h"

#include "card_figures.h"

namespace hv {

namespace {
void StripBox(Canvas& c, Color pen, Color brush, int left, int right) {
  c.pen = {pen, PenMode::Copy};
  c.brush = {brush, BrushStyle::Solid};
  c.Rectangle(left, 592, right, 598);
}
}  // namespace

void DrawStatusStrip(Canvas& window) {
  StripBox(window, clGray, clGray, 0, 595);
  const TStripBoxes boxes = StatusStripBoxCounts();
  for (int n = 1; n <= boxes.Live; ++n) StripBox(window, clYellow, clNavy, 12 * n - 3, 12 * n + 6);
  for (int m = 1; m <= boxes.Acted; ++m) StripBox(window, clNavy, clSilver, 12 * m - 3, 12 * m + 6);
}

}  // namespace hv
