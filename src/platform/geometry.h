#pragma once
// Points and rectangles of the screens. Rectangles are (left, top, right, bottom) with right and
// bottom excluded, as everywhere on the screens.
#include "colors.h"

namespace hv {

struct Point {
  int x = 0;
  int y = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

}  // namespace hv
