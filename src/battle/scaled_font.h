#pragma once
// The drawn texts of the battle's dialogs: sizes in points scaled by the display's font scale.
#include "display_mode.h"
#include "font.h"
#include "rounding.h"

namespace hv {

// The pixel height of Round(FontScale x size) points.
inline int ScaledFontHeight(int size) { return PointsToPixels(static_cast<int>(Round(FontScale * size))); }

// Arial of Round(FontScale x size) points.
inline Font ScaledArial(int size, bool bold, Color colour) {
  return {"Arial", ScaledFontHeight(size), bold, false, false, colour};
}

}  // namespace hv
