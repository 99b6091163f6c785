// The logical screen on desktops of several sizes: centred with the black backdrop beneath on a
// larger one, at the top left without it on an 800 x 600 one.
#include "backdrop.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "screen.h"
#include "window.h"

namespace hv {
namespace {

class LogicalScreenTest : public testing::Test {
 protected:
  void TearDown() override { PlaceLogicalScreen(LogicalScreenWidth, LogicalScreenHeight); }
};

TEST_F(LogicalScreenTest, ALargerDesktopCentresTheScreenOnTheBackdrop) {
  PlaceLogicalScreen(1280, 1024);
  EXPECT_EQ(ScreenOriginX(), 240);
  EXPECT_EQ(ScreenOriginY(), 212);
  EXPECT_TRUE(BackdropVisible());
  Form whole(800, 600);
  whole.SetPlacement(Placement::Maximized);
  Form dialog(200, 100);
  dialog.SetPlacement(Placement::ScreenCenter);
  Form designed(100, 100);
  designed.SetBounds(10, 20, 100, 100);
  for (Form* f : {&whole, &dialog, &designed}) f->Show();
  EXPECT_EQ(whole.Widget()->geometry(), QRect(240, 212, 800, 600));
  EXPECT_EQ(dialog.Widget()->pos(), QPoint(240 + 300, 212 + 250));
  EXPECT_EQ(designed.Widget()->pos(), QPoint(250, 232));
  for (Form* f : {&whole, &dialog, &designed}) f->Hide();
}

TEST_F(LogicalScreenTest, AnEightHundredBySixHundredDesktopIsTheScreenItself) {
  PlaceLogicalScreen(1024, 768);
  ASSERT_TRUE(BackdropVisible());
  PlaceLogicalScreen(800, 600);
  EXPECT_EQ(ScreenOriginX(), 0);
  EXPECT_EQ(ScreenOriginY(), 0);
  EXPECT_FALSE(BackdropVisible());
  PlaceLogicalScreen(1024, 600);  // wider only
  EXPECT_EQ(ScreenOriginX(), 112);
  EXPECT_EQ(ScreenOriginY(), 0);
  EXPECT_TRUE(BackdropVisible());
}

}  // namespace
}  // namespace hv
