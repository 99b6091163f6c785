#pragma once
// The screens size their canvas fonts as FontScale x a nominal size in points, rounded.
#include "display_mode.h"
#include "font.h"
#include "rounding.h"

namespace hv {

inline int ScaledFontHeight(int size) { return PointsToPixels(static_cast<int>(Round(FontScale * size))); }

}  // namespace hv
