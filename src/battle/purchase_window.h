#pragma once
// The purchase screen TF6_KUPI (F6_KUPI), shown modelessly from the briefing and from the HQ: the
// 57 classes on offer in a grid that scrolls both ways (figures, technology bonuses and the
// pictures of the units queued in this visit), the class info panel of the selected row, and
// PURCHASE, REMOVE and FINISH through the engine's rules (purchase_rules.h). Showing the form is
// all a caller does: the opening's set-up runs at the first activation after each showing, not
// again when a notice or message box over it closes.
#include <cstdint>

#include "bitmap.h"
#include "buttons.h"
#include "draw_grid.h"
#include "label.h"
#include "paint_box.h"
#include "window.h"

namespace hv {

class TF6_KUPI {
 public:
  TF6_KUPI();
  TF6_KUPI(const TF6_KUPI&) = delete;
  TF6_KUPI& operator=(const TF6_KUPI&) = delete;

  Form form{790, 532};
  Image IMzastava{form, 7, 6, 50, 35};
  Label lbIMEZEM{form, 73, 5};
  Label Label1{form, 72, 20, "Unit Production Command"};
  DrawGrid DG1{form, 4, 42, 794, 335};
  Label Label2{form, 9, 387, "PRODUCTION POINTS:"};
  Label LbLOVA{form, 184, 387};
  Label lbTXrest{form, 518, 388, "RESTRICTION:"};
  Label lbREST1{form, 518, 407};
  Label lbREST2{form, 518, 428};
  Button btKUPI{form, 260, 407, 81, 33, "PURCHASE"};
  Button btVRATI{form, 356, 408, 81, 33, "REMOVE"};
  PaintBox pbISPIS{form, 8, 438, 205, 132};
  Button BTfinish{form, 632, 576, 164, 18, "FINISH"};

  // Composed here, copied to pbISPIS: made when the window is shown, freed when it closes.
  Bitmap ClassInfoBitmap;

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormShow();
  void FormActivate();
  void FormPaint();
  void DG1DrawCell(int col, int row, const Rect& cell);
  bool DG1SelectCell(int row);
  void btKUPIClick();
  void btVRATIClick();
  void BTfinishClick();
  void FormClose();

  void ShowClassInfo(std::uint8_t cls);

 private:
  std::uint8_t CurrentClass() const;
  void ShowPoints();
  void DrawStatBoxes(const Rect& cell, int col, int base, int bonus);

  bool opening_ = false;  // shown, and not yet set up
};

}  // namespace hv
