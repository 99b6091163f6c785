/*
 * Runs the battle window: it wires the map, panels, buttons and timer to their handlers and leaves
 * the drawing to the map view, minimap, status and deployment parts. Activation makes the card
 * bitmaps and, for a new or just loaded battle, starts the turn; painting then redraws everything
 * from the shared game state. Flags carry work between these events: one keeps the start from
 * nesting, another hands the hull marks of a loaded battle over to the next paint.
 */
#include "U1_GLAVNI.h"

#include <string>

#include "application.h"
#include "dialogs.h"
#include "display_mode.h"
#include "battle_host.h"
#include "game_state.h"
#include "map_geometry.h"
#include "mission_start.h"
#include "picture_cache.h"
#include "save_game.h"
#include "screen_state.h"
#include "sound_effects.h"
#include "sprite_sheets.h"
#include "windows.h"

namespace hv {

namespace {

// Holds a flag up for a scope, however the scope is left.
class RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RaisedFlag() { flag_ = false; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

TForm1::TForm1() {
  form.SetBorderless(true);
  form.SetPlacement(Placement::Maximized);
  form.SetColor(clGray);
  form.SetFont({"Courier New", 12, false, false, false, clBlack});
  form.SetKeyPreview(true);
  EKR.SetCursor(Cursor::Cross);
  EKR.SetColor(clYellow);
  ISPIS.SetColor(clNavy);
  PBAVION.SetColor(clNavy);
  // Until the card and the deployment list draw, the window's grey shows there.
  for (PaintBox* panel : {&ISPIS, &PBAVION}) {
    Canvas& c = panel->GetCanvas();
    c.brush = {clGray, BrushStyle::Solid};
    c.FillRect({0, 0, c.Width(), c.Height()});
  }
  PBAVION.SetFont({"Courier New", 13, true, false, false, clBlack});
  PBAVION.SetVisible(false);
  SMPBox.SetCursor(Cursor::Cross);
  SMPBox.SetColor(clBlack);
  for (PaintBox* strip : {&Plevi, &Pgore, &Pdole, &Pdesni}) strip->SetSeeThrough(true);
  Plevi.SetCursor(Cursor::SizeWE);
  Pdesni.SetCursor(Cursor::SizeWE);
  Pgore.SetCursor(Cursor::SizeNS);
  Pdole.SetCursor(Cursor::SizeNS);

  form.OnActivate = [this] { FormActivate(); };
  form.OnPaint = [this] { FormPaint(); };
  form.OnClose = [this] { FormClose(); };
  form.OnCloseRequest = [this] { GameOver(); };
  form.OnKeyDown = [this](int& key, ShiftState shift) { FormKeyDown(key, shift); };
  Tblink.OnTimer = [this] { TblinkTimer(); };
  status.btHQ.OnClick = [this] { btHQClick(); };
  status.btSTAND.OnClick = [this] { btSTANDClick(); };
  status.BtREPAIR.OnClick = [this] { BtREPAIRClick(); };
  EKR.OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { EKRMouseDown(b, s, x, y); };
  EKR.OnMouseMove = [this](ShiftState s, int x, int y) { EKRMouseMove(s, x, y); };
  EKR.OnMouseUp = [this](MouseButton b, ShiftState s, int x, int y) { EKRMouseUp(b, s, x, y); };
  BindScrolling();
}

void TForm1::FormActivate() {
  status.SetBanner("", clBlack, clBlack, false);
  status.LbSKOR.SetVisible(false);
  // FormClose empties these bitmaps and drops the flag, so the first activation after a close
  // makes them again.
  if (!CardBitmapsMade) {
    CardBitmap = Bitmap(205, 290);
    CardBackOwn = CachedPicture("\\BMP\\MENI\\maska.BMP");
    CardBackEnemy = CachedPicture("\\BMP\\MENI\\maska2.BMP");
    CardBitmapsMade = true;
  }
  // StartBattle runs inside this handler, and the window may be activated again before it returns.
  // The raised flag stops that second activation from starting the battle twice while TurnNumber
  // is still 0.
  if (!startingBattle_ && (TurnNumber == 0 || BattleJustLoaded != 0)) StartBattleOnce();
  form.Repaint();
}

// The load's flag is taken here, not at the first paint, so that a paint that fails cannot
// start the turn again; the log is cleared before the turn writes its first lines.
void TForm1::StartBattleOnce() {
  RaisedFlag starting(startingBattle_);
  // Remembered before BattleJustLoaded is cleared on the next line, because the marks are put back
  // only after FormPaint has drawn the map.
  restoreHullMarks_ = BattleJustLoaded != 0;
  BattleJustLoaded = 0;
  status.SetHQEnabled(true);
  CreateViewBitmaps();
  LoadBackgroundImages();
  mapView.ForgetComposedCells();
  minimap.LayOutMinimap();
  CurrentView = ViewMode::Tactical;
  status.sbtSTR.SetCaption("STR");
  status.sbtSTR.SetEnabled(MapWidth != 18 && MapHeight != 18);
  log.Clear();
  StartBattle();
}

void TForm1::FormPaint() {
  minimap.DrawMinimap();
  Host().DrawStatusStrip();
  if (DeploymentMode == 0) {
    if (SelectedUnit != 0) Host().ShowUnitCard(SelectedUnit, true);
    Canvas& map = EKR.GetCanvas();
    // With NotXor a line drawn twice at the same place restores the pixels beneath it, so a rubber
    // band can be erased by drawing it again. The repaint has wiped any band on screen, hence the
    // flag goes to 0.
    map.pen.mode = PenMode::NotXor;
    map.brush.style = BrushStyle::Clear;
    RubberBandActive = 0;
  } else {
    deployment.ShowDeploymentList();
  }
  status.DrawStrip();
  mapView.DrawMapView();
  if (restoreHullMarks_) {
    // Lowered before the call, so that a failing restore is not repeated at every later paint.
    restoreHullMarks_ = false;
    RestoreHullMarks();
  }
  status.SetPointsLabel("PP: " + std::to_string(ProductionPoints));
}

// The blink rests during group mode, the enemy phase, the strategic view and while another window
// is active. IsPlayerUnit comes before the table lookup, so only a player unit's number is used as
// an index here.
bool TForm1::BlinkDue() const {
  if (SelectionBlink == 0 || !IsPlayerUnit(SelectedUnit) || UnitTable[SelectedUnit].Alive == 0) return false;
  return GroupMode == 0 && form.Active() && EnemyPhaseActive == 0 && CurrentView == ViewMode::Tactical;
}

void TForm1::TblinkTimer() {
  if (!BlinkDue()) return;
  // The phase alternates between 0 and 1 with each tick that is due.
  BlinkPhase = static_cast<std::uint8_t>(1 - BlinkPhase);
  TUnitRecord& u = UnitTable[SelectedUnit];
  if (BlinkPhase == 1) {
    // Selected is cleared just for this one draw, giving the unselected look, and set again at
    // once so that other code still finds the unit selected.
    u.Selected = 0;
    mapView.DrawUnit(SelectedUnit);
    u.Selected = 1;
  } else {
    mapView.DrawUnit(SelectedUnit);
  }
  // Only the unit's own cell is copied to the view, which spares a full map redraw on each tick.
  mapView.CopyCellToView(ViewPixelX(u.X), ViewPixelY(u.Y));
}

void TForm1::btHQClick() {
  PlaySoundEffect(253);
  Windows().F95_HQ.ShowHQ();
}

void TForm1::FormKeyDown(int& /*key*/, ShiftState shift) {
  // The F4 key's state decides, not the key of the event.
  if ((shift & (ssShift | ssAlt | ssCtrl)) == ssAlt && IsKeyDown(VK_F4)) GameOver();
}

// Alt+F4, and the window manager's close request that it is on a desktop.
void TForm1::GameOver() {
  ShowMessage("GAME OVER. NEXT TIME USE EXIT BUTTON");
  // Set before the window closes, so code that still runs on the way out finds the mission over.
  MissionOver = 1;
  form.Close();
  RestoreDisplayMode();
  Terminate();
}

void TForm1::FormClose() {
  CardBitmap = Bitmap();
  CardBackOwn = Bitmap();
  CardBackEnemy = Bitmap();
  CardBitmapsMade = false;
}

}  // namespace hv
