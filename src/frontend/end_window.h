#pragma once
// The end of mission TF85_KRAJ (F85_KRAJ): the result with its picture, rank and scores, the
// losses of both sides, the medal, and the name entry into the hall of fame. Leaving it goes to
// the menu, or (a campaign that goes on) to the next mission once the ended one has unwound.
#include "buttons.h"
#include "image_list.h"
#include "label.h"
#include "panel.h"
#include "text_edits.h"
#include "window.h"

namespace hv {

class TF85_KRAJ {
 public:
  TF85_KRAJ();
  TF85_KRAJ(const TF85_KRAJ&) = delete;
  TF85_KRAJ& operator=(const TF85_KRAJ&) = delete;

  Form form{800, 600};
  Label lbTEXT{form, 0, 44};
  Label lbRANK{form, 0, 76};
  Label lbmisSCORE{form, 0, 102};
  Label LBcamSCORE{form, 0, 126};
  SpeedButton SBtOK{form, 724, 4, 72, 26, "OK"};
  SpeedButton SBttOK2{form, 724, 4, 72, 26, "OK"};
  Shape SHenter{form, 60, 150, 290, 58};
  Label LBenter{form, 70, 154, "Enter your name:"};
  Edit edIME{form, 70, 178, 270, 24};

  // 1 while the window shows the results, 0 once a name has been entered.
  bool EndResultsVisible = false;
  ImageList EndMedalImages{70, 100, true};

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormActivate();
  void FormPaint();
  void SBtOKClick();
  void edIMEKeyPress(int& key);
  void SBttOK2Click();

 private:
  // Leaves the window: the engine's part, then the windows.
  void ContinueAfterMission();
};

}  // namespace hv
