// The demonstration window drawn offscreen: the pixels that show the layer at work.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include "demo_window.h"

namespace hv::test {
namespace {

// Shows the window offscreen, lets the pending events paint it, grabs it into one image and
// compares single pixels. The grab carries alpha in the top byte, so at() masks it off before
// comparing.
TEST(DemoWindowTest, DrawsItsPartsThroughTheLayer) {
  DemoWindow demo;
  demo.form.Show();
  QCoreApplication::processEvents();
  const QImage shot = demo.form.Widget()->grab().toImage();
  auto at = [&](int x, int y) { return Color(shot.pixel(x, y) & 0xFFFFFF); };
  EXPECT_EQ(shot.size(), QSize(800, 600));
  // Cell 5 of 42 pixels starts at 1 + 210 = 211, so (231, 231) lies mid-cell.
  EXPECT_EQ(at(1 + 5 * 42 + 20, 1 + 5 * 42 + 20), clAqua) << "move-range dot";
  EXPECT_EQ(at(1 + 1, 1 + 1), Rgb(0, 0, 64)) << "first tile";
  EXPECT_EQ(at(799, 599), clGray) << "window colour";
  EXPECT_EQ(at(600, 10), Rgb(52, 55, 80)) << "drawn on the window's own canvas";
  EXPECT_EQ(at(608, 32 + 5), clAqua) << "not-xor frame over a black cell";
  EXPECT_EQ(at(609, 32 + 5), clBlack);
}

}  // namespace
}  // namespace hv::test
