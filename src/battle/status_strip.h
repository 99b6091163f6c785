#pragma once
// The status strip along the foot of the battle window: one box per live own unit, the acted
// ones repainted from the left, so that it fills like a progress bar as units act.
#include "canvas.h"

namespace hv {

// window: the battle window's own canvas.
void DrawStatusStrip(Canvas& window);

}  // namespace hv
