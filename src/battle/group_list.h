#pragma once
// The selected group listed on the card panel: per member its class code, name, picture and
// fire, shield and speed points, for the first ten members.
#include "canvas.h"

namespace hv {

constexpr int GroupListRows = 10;

// Over the card's picture; without that picture (reported once by the cache) nothing is drawn.
void DrawGroupList(Canvas& panel);

}  // namespace hv
