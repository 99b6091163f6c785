#pragma once
// A unit picture on a plain cell, as the HQ roster and the loss tables show units: one image of
// a sprite list drawn over a 42 x 42 cell of one colour, for the caller to shrink.
#include "bitmap.h"
#include "image_list.h"

namespace hv {

Bitmap ComposedUnitPicture(const ImageList& list, int index, Color background);

}  // namespace hv
