#pragma once
// The technology centre TF_TECH (F_TECH), shown modally from the HQ: one page of technologies of
// a kind in the grid, coloured by the player's status of each, a description of the current row
// and BUY TECHNOLOGY. Every activation (also when a refusal's message closes) starts again at the
// SHIELD page, row 1. The rules are the engine's (technology_rules.h).
#include <cstdint>

#include "buttons.h"
#include "draw_grid.h"
#include "label.h"
#include "window.h"

namespace hv {

class TF_TECH {
 public:
  TF_TECH();
  TF_TECH(const TF_TECH&) = delete;
  TF_TECH& operator=(const TF_TECH&) = delete;

  Form form{792, 532};
  Label Label1{form, 5, 3, "Technology Center"};
  Label lbPare{form, 505, 6, "Avaliable Production Points:"};
  Button btOKL{form, 162, 25, 65, 19, "SHIELD"};
  Button btFIR{form, 226, 25, 65, 19, "FIRE"};
  Button btV{form, 290, 25, 65, 19, "SPEED"};
  Button btRANGE{form, 354, 25, 65, 19, "RANGE"};
  Button btFuel{form, 418, 25, 65, 19, "ENERGY"};
  DrawGrid DG1{form, 32, 48, 450, 237};
  Button btKUPI{form, 591, 123, 129, 35, "BUY TECHNOLOGY"};
  Button btKraj{form, 717, 544, 73, 41, "Back to HQ"};

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormActivate();
  void FormPaint();
  void DG1DrawCell(int col, int row, const Rect& cell);
  bool DG1SelectCell(int row);
  void ShowPage(std::uint8_t kind);
  void btKUPIClick();
  void btKrajClick();

  // The description panel of entry row of the page.
  void ShowTechDescription(int row);

 private:
  void ShowPoints();
  void DrawLegend();
};

}  // namespace hv
