#pragma once
// The hall of fame TF88_SKOR (F88_SKOR): the fifteen best of each game kind, a table at a time
// (ScoreTableKind); a table can be cleared, and the tables mailed from the submission window.
#include "buttons.h"
#include "image_list.h"
#include "label.h"
#include "window.h"

namespace hv {

class TF88_SKOR {
 public:
  TF88_SKOR();
  TF88_SKOR(const TF88_SKOR&) = delete;
  TF88_SKOR& operator=(const TF88_SKOR&) = delete;

  Form form{800, 600};
  Label Label1{form, 122, 6, "HALL OF FAME"};
  Label lbIME{form, 124, 36};
  Button btDM{form, 330, 6, 116, 24, "DEATH MATCH"};
  Button ctMIS{form, 452, 6, 96, 24, "MISSION"};
  Button btCAM{form, 554, 6, 104, 24, "CAMPAIGN"};
  Button btCLEAN{form, 330, 35, 116, 24, "CLEAR TABLE"};
  Button btSUBMIT{form, 452, 35, 206, 24, "SUBMIT YOUR SCORE TO THE WEB"};
  Button btOK{form, 690, 6, 100, 53, "OK"};

  ImageList HallOfFameMedalImages{70, 100, true};

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormActivate();
  void FormPaint();
  void btOKClick();
  void btCLEANClick();
  void btDMClick();
  void ctMISClick();
  void btCAMClick();
  void btSUBMITClick();

 private:
  void ShowTable(std::uint8_t kind);
  void DrawHallOfFameTable(std::uint8_t kind);
};

}  // namespace hv
