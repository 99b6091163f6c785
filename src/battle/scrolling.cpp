// The battle window's scrolling: the four edge strips and their timer, the mini-map click and
// the switch between the tactical and the strategic view. The origin (ScrollX, ScrollY) is the
// screen's own state; every change of it erases the mini-map's frame first and draws it again.
#include "U1_GLAVNI.h"
#include "game_state.h"
#include "map_geometry.h"
#include "map_view.h"
#include "screen_state.h"
#include "sound_effects.h"

namespace hv {

namespace {

constexpr int SoundClick = 253;
// The strategic view is twice as wide: its origin lies 7 cells further up and left.
constexpr int StrategicShift = ViewColumns / 2;

// The origin held where the view of the mode in force can show it.
void ClampScroll() {
  const TViewOrigin o = ViewOrigin(CurrentView);
  ScrollX = o.X;
  ScrollY = o.Y;
}

}  // namespace

void TForm1::BindScrolling() {
  Plevi.OnMouseMove = [this](ShiftState, int, int) { PleviMouseMove(); };
  Pdesni.OnMouseMove = [this](ShiftState, int, int) { PdesniMouseMove(); };
  Pgore.OnMouseMove = [this](ShiftState, int, int) { PgoreMouseMove(); };
  Pdole.OnMouseMove = [this](ShiftState, int, int) { PdoleMouseMove(); };
  T1SKROL.OnTimer = [this] { T1SKROLTimer(); };
  SMPBox.OnMouseDown = [this](MouseButton, ShiftState, int x, int y) { SMPBoxMouseDown(x, y); };
  status.sbtSTR.OnClick = [this] { sbtSTRClick(); };
  for (Control* stopper : std::initializer_list<Control*>{&form, &SMPBox, &status.Panel1, &PBAVION, &log.LBinfo,
                                                          &status.btHQ, &status.sbtSTR, &status.btSTAND,
                                                          &status.BtREPAIR}) {
    stopper->OnMouseMove = [this](ShiftState, int, int) { T1SKROL.SetEnabled(false); };
  }
}

void TForm1::PleviMouseMove() {
  T1SKROL.SetEnabled(false);
  if (ScrollX > 0) {
    ScrollDirection = 1;
    T1SKROL.SetEnabled(true);
  }
}

// Unlike the other strips it does not stop a running scroll first: passing into it from the top
// or bottom strip at the map's right edge goes on scrolling up or down.
void TForm1::PdesniMouseMove() {
  if (ScrollX < MapWidth - ViewColumns) {
    ScrollDirection = 2;
    T1SKROL.SetEnabled(true);
  }
}

void TForm1::PgoreMouseMove() {
  T1SKROL.SetEnabled(false);
  if (ScrollY > 0) {
    ScrollDirection = 3;
    T1SKROL.SetEnabled(true);
  }
}

void TForm1::PdoleMouseMove() {
  T1SKROL.SetEnabled(false);
  if (ScrollY < MapHeight - ViewRows) {
    ScrollDirection = 4;
    T1SKROL.SetEnabled(true);
  }
}

// Under a notice or another window the view stays where it is.
void TForm1::T1SKROLTimer() {
  if (CurrentView != ViewMode::Tactical || !form.Active()) return;
  minimap.DrawMinimapFrame();
  switch (ScrollDirection) {
    case 1:
      if (ScrollX > 0) {
        mapView.ScrollViewStep(ScrollX, ScrollY, -1, 0);
        --ScrollX;
      }
      break;
    case 2:
      if (ScrollX < MapWidth - ViewColumns) {
        mapView.ScrollViewStep(ScrollX, ScrollY, ViewColumns, 0);
        ++ScrollX;
      }
      break;
    case 3:
      if (ScrollY > 0) {
        mapView.ScrollViewStep(ScrollX, ScrollY, 0, -1);
        --ScrollY;
      }
      break;
    case 4:
      if (ScrollY < MapHeight - ViewRows) {
        mapView.ScrollViewStep(ScrollX, ScrollY, 0, ViewRows);
        ++ScrollY;
      }
      break;
    default:
      break;
  }
  minimap.DrawMinimapFrame();
}

// A map size the mini-map has no scale for leaves the scale 0: such a click is ignored.
void TForm1::SMPBoxMouseDown(int x, int y) {
  if (MiniMapScale == 0) return;
  const int half = CurrentView == ViewMode::Tactical ? StrategicShift : 2 * StrategicShift;
  minimap.DrawMinimapFrame();
  ScrollX = x / MiniMapScale - half;
  ScrollY = y / MiniMapScale - half;
  ClampScroll();
  mapView.DrawMapView();
  minimap.DrawMinimapFrame();
}

// Refused while the fire-order wait shows a range circle: the strategic view cannot carry it,
// and the scan's later erasing would leave a stray circle on either view.
void TForm1::sbtSTRClick() {
  if (OrderMode == 2 && RangeCircleShown != 0) return;
  PlaySoundEffect(SoundClick);
  minimap.DrawMinimapFrame();
  if (CurrentView == ViewMode::Tactical) {
    ScrollX -= StrategicShift;
    ScrollY -= StrategicShift;
    CurrentView = ViewMode::Strategic;
    ClampScroll();
    status.btSTAND.SetEnabled(false);
    status.sbtSTR.SetCaption("TAC");
    mapView.DrawStrategicView();
  } else {
    status.sbtSTR.SetCaption("STR");
    status.btSTAND.SetEnabled(true);
    ScrollX = MapWidth == 24 ? 0 : ScrollX + StrategicShift;
    ScrollY = MapHeight == 24 ? 0 : ScrollY + StrategicShift;
    CurrentView = ViewMode::Tactical;
    // Another routine may have moved the origin while the strategic view showed.
    ClampScroll();
    mapView.DrawMapView();
  }
  minimap.DrawMinimapFrame();
}

}  // namespace hv
