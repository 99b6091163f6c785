#pragma once
// A small battle-like window drawn only through the platform layer: map cells composed from
// image lists, a not-xor range circle and rubber band, a mini-map with its frame, a status panel
// with labels, buttons and a message log, a draw grid and a progress bar.
#include "buttons.h"
#include "draw_grid.h"
#include "image_list.h"
#include "label.h"
#include "list_box.h"
#include "paint_box.h"
#include "panel.h"
#include "window.h"

namespace hv::test {

class DemoWindow {
 public:
  DemoWindow();
  void Paint();
  // Something drawn inside a handler that then busy-waits: shown only by the flush.
  void DrawBusyMarker();

  Form form{800, 578};
  PaintBox map{form, 1, 1, 588, 588};
  PaintBox minimap{form, 608, 32, 144, 96};
  Label title{form, 600, 140, "Halvernost"};
  DrawGrid grid{form, 596, 190, 196, 150};
  ProgressBar bar{form, 596, 350, 196, 17};
  Button stand{form, 596, 440, 60, 20, "STAND"};
  Button repair{form, 660, 440, 60, 20, "REPAIR"};
  Panel panel{form, 590, 466, 207, 131};
  SpeedButton view{panel, 116, 4, 39, 17, "STR"};
  SpeedButton hq{panel, 158, 4, 44, 17, "HQ"};
  ListBox log{panel, 1, 23, 200, 74};
  Label turn{panel, 15, 98, "1.turn"};
  Label points{panel, 70, 98, "PP: 1200"};

 private:
  ImageList tiles_{42, 42, false};
  ImageList ships_{42, 42, true};
};

}  // namespace hv::test
