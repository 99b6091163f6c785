#pragma once
// The status panel Panel1 with its rows (HQ and view-switch buttons, coordinates, turn, points,
// the hidden score, the phase banner, the decorative strip) and the STAND and REPAIR buttons
// beside it. The message log lives on the panel as its own view.
#include <string>

#include "buttons.h"
#include "colors.h"
#include "label.h"
#include "paint_box.h"
#include "panel.h"

namespace hv {

class StatusPanel {
 public:
  // form: the battle window. The buttons are made after the panel, so that they lie above it.
  explicit StatusPanel(Control& form);

  void SetBanner(const std::string& caption, Color background, Color text, bool visible);
  void SetRepairEnabled(bool enabled) { BtREPAIR.SetEnabled(enabled); }
  void SetHQEnabled(bool enabled) { btHQ.SetEnabled(enabled); }
  void SetPointsLabel(const std::string& caption) { LBpare.SetCaption(caption); }
  void SetScoreLabel(const std::string& caption) { LbSKOR.SetCaption(caption); }
  // The strip at the panel's foot, from its picture.
  void DrawStrip();

  Panel Panel1;
  Image IMAGEpaneL;
  SpeedButton btHQ;
  SpeedButton sbtSTR;
  Label lbX, lbY, lbT;
  Label LBpare;
  Label LbSKOR;
  Label lbENDTURNPORUKA;
  Button btSTAND;
  Button BtREPAIR;
};

}  // namespace hv
