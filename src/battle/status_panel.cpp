/*
 * Lays out the battle window's status panel and handles its later changes. The constructor gives
 * the controls their fixed places, fonts and hints and leaves the score and the phase banner
 * hidden. SetBanner then shows or hides the banner, and DrawStrip puts the picture at the panel's
 * foot.
 */
#include "status_panel.h"

#include "picture_cache.h"

namespace hv {

namespace {
Font Arial(int height, Color colour) { return {"Arial", height, true, false, false, colour}; }
}  // namespace

// The panel is made first because most of the others take it as parent. STAND and REPAIR belong to
// the form, so their places are the window's: 592, 470 lies 2 across and 4 down from the panel's
// corner.
StatusPanel::StatusPanel(Control& form)
    : Panel1(form, 590, 466, 207, 131),
      IMAGEpaneL(Panel1, 0, 92, 201, 39),
      btHQ(Panel1, 158, 4, 44, 17, "HQ"),
      sbtSTR(Panel1, 116, 4, 39, 17, "STR"),
      lbX(Panel1, 138, 98),
      lbY(Panel1, 167, 98),
      lbT(Panel1, 15, 98, "1.turn"),
      LBpare(Panel1, 70, 98, "PP:0"),
      LbSKOR(Panel1, 80, 4, "Bd:0"),
      lbENDTURNPORUKA(Panel1, 0, 112, " END OF PLAYER PHASE "),
      btSTAND(form, 592, 470, 44, 17, "STAND"),
      BtREPAIR(form, 639, 470, 50, 17, "REPAIR") {
  Panel1.SetColor(clSilver);
  Panel1.SetFont(Arial(12, clBlack));
  btHQ.SetFont(Arial(12, clBlack));
  btHQ.SetHint("HQ Window");
  sbtSTR.SetFont({"Courier New", 12, true, false, false, clBlack});
  sbtSTR.SetHint("Switch to Strategic/Tactical view");
  for (Label* l : {&lbX, &lbY}) {
    l->SetAlignment(Alignment::Right);
    l->SetFont(Arial(13, clAqua));
  }
  lbX.SetHint("Current cursor X coordinate");
  lbY.SetHint("Current cursor Y coordinate");
  lbT.SetFont(Arial(13, clAqua));
  LBpare.SetFont(Arial(13, clYellow));
  LBpare.SetHint("Production Points");
  LbSKOR.SetFont({"Courier New", 13, true, false, false, clRed});
  LbSKOR.SetVisible(false);
  // Without this the label could shrink to its caption and lose the full-width band.
  lbENDTURNPORUKA.SetAutoSize(false);
  lbENDTURNPORUKA.SetBounds(0, 112, 202, 17);
  lbENDTURNPORUKA.SetAlignment(Alignment::Center);
  lbENDTURNPORUKA.SetFont(Arial(13, clYellow));
  lbENDTURNPORUKA.SetVisible(false);
  btSTAND.SetFont(Arial(12, clBlack));
  btSTAND.SetHint("Unit stands and turns on radar");
  BtREPAIR.SetFont(Arial(12, clBlack));
  BtREPAIR.SetHint("Repair unit");
}

// With visible false the other arguments are ignored and the old caption and colours stay.
void StatusPanel::SetBanner(const std::string& caption, Color background, Color text, bool visible) {
  if (visible) {
    lbENDTURNPORUKA.SetCaption(caption);
    lbENDTURNPORUKA.SetTransparent(false);
    lbENDTURNPORUKA.SetColor(background);
    lbENDTURNPORUKA.SetFontColor(text);
  }
  lbENDTURNPORUKA.SetVisible(visible);
}

void StatusPanel::DrawStrip() {
  // At the panel's height of 131 the top is 92, as in the constructor.
  IMAGEpaneL.SetBounds(0, Panel1.Height() - 39, 201, 39);
  IMAGEpaneL.SetPicture(CachedPicture("\\BMP\\MENI\\MALIbrod.BMP"));
}

}  // namespace hv
