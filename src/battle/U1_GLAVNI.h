#pragma once
// The battle window TForm1 (Form1): the map view, the mini-map, the unit card panel, the status
// panel with the message log, the scroll strips along the edges and three timers. Its activation
// starts a new or loaded battle once; its paint redraws everything from the game state.
#include <functional>

#include "bitmap.h"
#include "deployment_view.h"
#include "geometry.h"
#include "keyboard.h"
#include "map_view.h"
#include "message_log.h"
#include "minimap.h"
#include "paint_box.h"
#include "status_panel.h"
#include "timer.h"
#include "unit_card.h"
#include "window.h"

namespace hv {

class TForm1 {
 public:
  TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  Form form{800, 600};
  PaintBox EKR{form, 1, 1, 588, 588};
  PaintBox ISPIS{form, 590, 200, 205, 257};
  PaintBox PBAVION{form, 590, 208, 195, 255};
  PaintBox SMPBox{form, 608, 32, 81, 73};
  PaintBox Plevi{form, 0, 0, 4, 590};
  PaintBox Pgore{form, 4, 0, 792, 4};
  PaintBox Pdole{form, 4, 596, 792, 4};
  PaintBox Pdesni{form, 796, 0, 4, 600};
  StatusPanel status{form};
  MessageLog log{status.Panel1};

  Timer T1SKROL{30, false};
  Timer Tblink{300, true};
  Timer TMavion{10, true};

  MapView mapView{EKR.GetCanvas()};
  Minimap minimap{SMPBox, form.GetCanvas()};
  DeploymentView deployment{PBAVION, ISPIS, TMavion};

  // The unit card's work bitmap and its two backgrounds: made at activation, freed at close.
  Bitmap CardBitmap, CardBackOwn, CardBackEnemy;
  bool CardBitmapsMade = false;
  UnitCard card{ISPIS, CardBitmap, CardBackOwn, CardBackEnemy};

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormActivate();
  void FormPaint();
  void TblinkTimer();
  void btHQClick();
  void FormKeyDown(int& key, ShiftState shift);
  void FormClose();
  void EKRMouseDown(MouseButton button, ShiftState shift, int x, int y);
  void EKRMouseMove(ShiftState shift, int x, int y);
  void EKRMouseUp(MouseButton button, ShiftState shift, int x, int y);
  void btSTANDClick();
  void BtREPAIRClick();
  // Edge scrolling, the mini-map click and the view switch.
  void PleviMouseMove();
  void PdesniMouseMove();
  void PgoreMouseMove();
  void PdoleMouseMove();
  void T1SKROLTimer();
  void SMPBoxMouseDown(int x, int y);
  void sbtSTRClick();

 private:
  void StartBattleOnce();
  void GameOver();
  bool BlinkDue() const;
  // Binds the scroll strips, the timer, the mini-map, the view switch and the stoppers.
  void BindScrolling();

  // The rubber band's outline from BandOrigin to BandCorner, not-xor: drawn twice it is gone.
  void DrawBand();

  std::uint8_t BlinkPhase = 0;
  // The running edge scroll: 1 left, 2 right, 3 up, 4 down.
  std::uint16_t ScrollDirection = 0;
  Point BandOrigin, BandCorner;
  // Set from the start of a battle until its first paint, which puts back a loaded game's hull marks.
  bool restoreHullMarks_ = false;
  // A turn notice closed inside the battle start activates the window again.
  bool startingBattle_ = false;
};

}  // namespace hv
