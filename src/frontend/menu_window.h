#pragma once
// The main menu TF2_MENI (F2_MENI): the program's home screen and main window. Its first
// activation shows the splash; its buttons open the ways into the game, one road at a time.
#include <cstdint>

#include "buttons.h"
#include "label.h"
#include "panel.h"
#include "title_block.h"
#include "window.h"

namespace hv {

class TF2_MENI {
 public:
  TF2_MENI();
  TF2_MENI(const TF2_MENI&) = delete;
  TF2_MENI& operator=(const TF2_MENI&) = delete;

  Form form{800, 551};
  Shape Shape3{form, 20, 10, 12, 12};
  Label lbVERZIJA{form, 34, 7};
  TitleBlock titleBlock{form};

  SpeedButton BTsSCEN{form, 2, 49, 170, 33, "NEW MISSION"};
  SpeedButton SBtCAMP{form, 2, 106, 170, 33, "NEW CAMPAIGN"};
  SpeedButton SBtDEATH{form, 1, 164, 170, 33, "DEATH MATCH"};
  SpeedButton SBtLOAD{form, 2, 221, 170, 33, "LOAD GAME"};
  SpeedButton sbtTUTOR{form, 2, 276, 170, 33, "TUTORIAL"};
  SpeedButton SBtHELP{form, 2, 330, 170, 33, "HELP"};
  SpeedButton sbSKOR{form, 2, 383, 170, 33, "HALL OF FAME"};
  SpeedButton SBtABOUT{form, 3, 435, 170, 33, "ABOUT"};
  SpeedButton SBtEXIT{form, 4, 541, 170, 33, "EXIT GAME"};

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormActivate();
  void FormPaint();
  void BTsSCENClick();
  void SBtCAMPClick();
  void SBtDEATHClick();
  void SBtLOADClick();
  void sbtTUTORClick();
  void SBtHELPClick();
  void sbSKORClick();
  void SBtABOUTClick();
  void SBtEXITClick();

 private:
  // NEW MISSION and DEATH MATCH: the game kind, then the difficulty screen modally.
  void StartNewGame(std::uint8_t kind);
  // A new game or a load is on its way (the difficulty screen, the game selection, the briefing
  // or its purchase screen is open): that window comes to the front and no second road starts.
  bool RoadOpen();
};

}  // namespace hv
