/*
 * Fills the whole cell before drawing, so the background stays wherever the image leaves the cell
 * uncovered.
 */
#include "unit_thumbnail.h"

#include "map_geometry.h"

namespace hv {

Bitmap ComposedUnitPicture(const ImageList& list, int index, Color background) {
  Bitmap cell(CellSize, CellSize);
  Canvas& c = cell.GetCanvas();
  c.brush = {background, BrushStyle::Solid};
  c.FillRect({0, 0, CellSize, CellSize});
  list.Draw(c, 0, 0, index);
  return cell;
}

}  // namespace hv
