#pragma once
// The mini-map SMPBox: the whole map at 4, 3 or 2 pixels per cell, in a 200 x 200 area of the
// battle window's top right. Terrain by its decoded kind, stations in their owner's colour with
// a yellow (major) or silver mark, own units aqua, special targets yellow, visible computer units
// red, and a red not-xor frame around what the map view shows.
#include "canvas.h"
#include "paint_box.h"
#include "view_mode.h"

namespace hv {

struct TMinimapLayout {
  int Scale = 0;
  int OffsetX = 0, OffsetY = 0;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // the box on the window
  bool operator==(const TMinimapLayout&) const = default;
};
// The largest of 4, 3 and 2 pixels per cell at which the map's longer axis fits 200 pixels.
TMinimapLayout MinimapLayoutFor(int mapWidth, int mapHeight);

class Minimap {
 public:
  // box: SMPBox; window: the battle window's canvas, on which the area around the box lies.
  Minimap(PaintBox& box, Canvas& window) : box_(box), window_(window) {}

  // Scale and offsets for the map in play, and the box placed by them.
  void LayOutMinimap();
  void DrawMinimap();
  // The old cell from its terrain (both coordinates non-zero), the new one by its occupant
  // (either non-zero).
  void UpdateMinimapCells(int ox, int oy, int nx, int ny);
  // The frame of the view at the present origin; drawn twice it is gone.
  void DrawMinimapFrame();

 private:
  void Square(int x, int y, Color pen, Color fill);
  void PaintBackground();
  PaintBox& box_;
  Canvas& window_;
};

}  // namespace hv
