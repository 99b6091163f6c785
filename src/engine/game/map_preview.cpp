/*
 * Sizes and centres the map preview by integer arithmetic alone.
 */
#include "map_preview.h"

#include <algorithm>
#include <string>

#include "errors.h"

namespace hv {

TPreviewGeometry MapPreviewGeometry(int width, int height) {
  if (width < 1 || width > 100 || height < 1 || height > 100) {
    throw RangeError("map size " + std::to_string(width) + " x " + std::to_string(height) + " outside 1..100");
  }
  TPreviewGeometry g;
  g.CellSize = std::max(width, height) <= 60 ? 5 : 3;
  // A 60 x 40 map takes 300 x 200 pixels, so X0 is 0 and Y0 is 50.
  g.X0 = (MapPreviewBox - width * g.CellSize) / 2;
  g.Y0 = (MapPreviewBox - height * g.CellSize) / 2;
  return g;
}

}  // namespace hv
