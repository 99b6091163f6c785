#pragma once
// The notice window TF70_PORUKA (F70_PORUKA): one small modal window for every short message of
// the game, chosen by NoticeCode. Its texts, colours, picture and flag come from the notice
// texts; a click or a key closes it; the turn notice offers SAVE GAME once.
#include "buttons.h"
#include "label.h"
#include "notice_texts.h"
#include "paint_box.h"
#include "window.h"

namespace hv {

class TF70_PORUKA {
 public:
  TF70_PORUKA();
  TF70_PORUKA(const TF70_PORUKA&) = delete;
  TF70_PORUKA& operator=(const TF70_PORUKA&) = delete;

  Form form{346, 240};
  Label LB1{form, 8, 1};
  Label LB2{form, 9, 81};
  Label LB3{form, 9, 104};
  Label LB4{form, 9, 128};
  Label lb5{form, 9, 152};
  Image IMzastava{form, 147, 20, 50, 35};
  Button BTsave{form, 133, 220, 78, 19, "SAVE GAME"};

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormActivate();
  void FormPaint();
  void CloseClick();
  void LB2Click();
  void FormKeyDown(int& key, ShiftState shift);
  void BTsaveClick();

 private:
  TNoticeTexts texts_;
  bool saved_ = false;  // SAVE GAME was used in this showing
};

}  // namespace hv
