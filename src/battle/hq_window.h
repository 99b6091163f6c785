#pragma once
// The HQ window TF95_HQ (F95_HQ): the battle's command post. It shows the player's side, the
// objective's short status and a roster of the live units, and opens the briefing, the fleet
// list, the technology centre, unit production, the tutorial and the help; from it the player
// quits the mission or the game.
#include "buttons.h"
#include "label.h"
#include "paint_box.h"
#include "window.h"

namespace hv {

class TF95_HQ {
 public:
  TF95_HQ();
  TF95_HQ(const TF95_HQ&) = delete;
  TF95_HQ& operator=(const TF95_HQ&) = delete;

  // Shows the HQ modally over the battle, or brings it to the front when it is open already (the
  // purchase screen returns to it). A mission quit from the HQ ends once the HQ's own loop is
  // over, so the end-of-mission window and whatever follows it do not run inside that loop.
  void ShowHQ();

  Form form{792, 532};
  Label Label1{form, 77, 7, "HQ"};
  Label lbHQ{form, 75, 4, "HQ"};
  Image IMzastava{form, 13, 11, 50, 35};
  Label LBIMEZEMLJE{form, 144, 11};
  SpeedButton BTobj{form, 650, 199, 147, 33, "OBJECTIVE"};
  SpeedButton btORDER{form, 651, 236, 147, 33, "ORDER OF BATTLE"};
  SpeedButton btLOSSES{form, 651, 272, 147, 33, "DESTROYED UNITS"};
  SpeedButton sbtTECH{form, 651, 308, 147, 33, "TECHNOLOGY CENTER"};
  SpeedButton btBUY{form, 651, 346, 147, 33, "UNIT PRODUCTION"};
  SpeedButton sbtTUTOR{form, 651, 383, 147, 33, "TUTORIAL"};
  SpeedButton btHELP{form, 651, 419, 147, 33, "HELP"};
  SpeedButton btEND{form, 651, 456, 147, 33, "EXIT TO MENU"};
  SpeedButton btWIN{form, 650, 492, 147, 33, "EXIT TO WINDOWS"};
  SpeedButton btRETURN{form, 649, 529, 147, 33, "RETURN TO GAME"};

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormPaint();
  void BTobjClick();
  void btORDERClick();
  void btLOSSESClick();
  void sbtTECHClick();
  void btBUYClick();
  void sbtTUTORClick();
  void btHELPClick();
  void btENDClick();
  void btWINClick();
  void btRETURNClick();

  // The objective line, the legend and the roster, on the window's canvas.
  void DrawHQStatus();

 private:
  void ShowFleetPage(int mode);
};

}  // namespace hv
