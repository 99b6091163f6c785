#pragma once
// The fleet list TF90_FLOTA (F90_FLOTA): the order of battle (the player's live units in eight
// groups by kind, in fixed frames) or the losses of both sides, counted by class and pictured
// row by row. The whole page is redrawn from the game at every paint; only OK takes input.
#include <cstdint>

#include "buttons.h"
#include "fleet_layout.h"
#include "window.h"

namespace hv {

class TF90_FLOTA {
 public:
  TF90_FLOTA();
  TF90_FLOTA(const TF90_FLOTA&) = delete;
  TF90_FLOTA& operator=(const TF90_FLOTA&) = delete;

  // 1 the order of battle, 2 the losses; set by the HQ before it shows the window.
  std::uint8_t FleetScreenMode = 1;

  Form form{790, 532};
  SpeedButton btOK{form, 618, 3, 175, 33, "OK"};

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormPaint();
  void btOKClick();

  void DrawFleetHeading();
  void DrawFleetSlots();
  void DrawOrderOfBattle();
  void DrawLossTables();

 private:
  TFleetGroupSlots FleetGroupSlots;
};

}  // namespace hv
