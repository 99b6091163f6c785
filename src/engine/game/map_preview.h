#pragma once
// The game selection's map preview: a 300 x 300 box holding the whole map, one square a cell.
namespace hv {

constexpr int MapPreviewBox = 300;

struct TPreviewGeometry {
  int CellSize = 0;    // pixels a map cell
  int X0 = 0, Y0 = 0;  // top-left pixel of the map inside the box, centred
  bool operator==(const TPreviewGeometry&) const = default;
};

// For a map of 1..100 cells each way: 5 pixels a cell while the larger side is at most 60 cells,
// else 3, so that both sides fit the box whatever map was previewed before. RangeError outside.
TPreviewGeometry MapPreviewGeometry(int width, int height);

}  // namespace hv
