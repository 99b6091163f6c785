#pragma once
// The drawn texts of the battle's dialogs: Arial at the display's font scale.
#include "display_mode.h"
#include "font.h"

namespace hv {

// Arial of Round(FontScale x size) points.
inline Font ScaledArial(int size, bool bold, Color colour) {
  return {"Arial", ScaledFontPixels(size), bold, false, false, colour};
}

}  // namespace hv
