#pragma once
// The drawn texts of the battle's dialogs: sizes in points scaled by the display's font scale.
#include "display_mode.h"
#include "font.h"
#include "rounding.h"

namespace hv {

// Arial of Round(FontScale x size) points.
inline Font ScaledArial(int size, bool bold, Color colour) {
  return {"Arial", PointsToPixels(static_cast<int>(Round(FontScale * size))), bold, false, false, colour};
}

}  // namespace hv
