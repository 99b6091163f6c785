#include "splash_window.h"

#include <string>

#include "application.h"
#include "backdrop.h"
#include "display_mode.h"
#include "pause.h"
#include "start_up.h"
#include "version.h"
#include "windows.h"

namespace hv {

namespace {

// However the loading ends, the splash closes: the menu behind it must not wait for ever.
class ClosesSplash {
 public:
  explicit ClosesSplash(Form& form) : form_(form) {}
  ~ClosesSplash() {
    SetLoadProgress(nullptr);
    form_.Close();
  }
  ClosesSplash(const ClosesSplash&) = delete;
  ClosesSplash& operator=(const ClosesSplash&) = delete;

 private:
  Form& form_;
};

}  // namespace

TF0_KARA::TF0_KARA() {
  form.SetBorderless(true);
  form.SetPlacement(Placement::Maximized);
  form.SetColor(clBlack);
  form.SetFont({"Arial", 12, false, false, false, clBlack});
  square.SetPen(clYellow);
  square.SetBrush({clYellow, BrushStyle::Solid});
  StyleLabel(LBverzija, 15, clRed);
  lBLOAD.SetTransparent(true);
  lBLOAD.SetFont({"Courier New", 13, true, false, false, clYellow});
  lBLOAD.SetVisible(false);
  Label1.SetTransparent(true);
  Label1.SetFont({"Arial", 11, false, false, false, clYellow});
  ProgressBar1.SetVisible(false);

  form.OnActivate = [this] { FormActivate(); };
  form.OnPaint = [this] { FormPaint(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF0_KARA::FormActivate() {
  // The check runs once: a message box over the splash activates it again when it closes.
  if (SplashShown != 0) return;
  SetFontScale();
  SplashPaintAllowed = 0;
  LBverzija.SetCaption(std::string(VersionText));
  form.BringToFront();
  SplashShown = 1;
  const DisplayCheck check = CheckDisplayMode([this] {
    Canvas& c = form.GetCanvas();
    c.font = {"Courier New", PointsToPixels(8), true, false, false, clBlack};
    c.brush.style = BrushStyle::Clear;
    c.TextOut(10, 15, "CHANGING SCREEN RESOLUTION TO 800x600....");
    FlushPaint();
    Pause(1000);
  });
  if (check == DisplayCheck::Failed) {
    form.Close();
    Windows().Form1.form.Close();
    return;
  }
  if (check == DisplayCheck::Switched) {
    // The desktop is the game's screen now: no backdrop, and the two windows up move onto it.
    PlaceLogicalScreen(800, 600);
    form.SetPlacement(Placement::Maximized);
    Windows().F2_MENI.form.SetPlacement(Placement::Maximized);
  }
  ProgressBar1.SetRange(1, 18);
  ProgressBar1.SetStep(1);
  form.Invalidate();
}

void TF0_KARA::FormPaint() {
  if (SplashPaintAllowed != 1) return;
  LBverzija.SetCaption(std::string(VersionText));
  Canvas& c = form.GetCanvas();
  DrawPicture(c, 0, 0, "\\BMP\\MENI\\QVintro.JPG");
  DrawEmblems(c);
}

void TF0_KARA::Timer1Timer() {
  if (!form.Visible()) return;
  if (!(form.Active() && form.OnScreen()) && ++waitedTicks_ < ShowWaitTicks) return;
  // Once: no later tick loads again.
  Timer1.SetEnabled(false);
  const ClosesSplash closes(form);
  PicturesLoaded = 1;
  lBLOAD.SetVisible(true);
  ProgressBar1.SetVisible(true);
  form.Repaint();
  SetLoadProgress(&progress_);
  LoadGraphics();
  Pause(2500);
}

void TF0_KARA::BarProgress::Step() {
  bar_.StepIt();
  bar_.Repaint();
}

}  // namespace hv
