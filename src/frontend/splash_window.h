#pragma once
// The splash TF0_KARA (F0_KARA), shown modally once by the main menu's first activation: the
// display check, then the title picture while the sprite sheets load under a progress bar, a
// pause, and it closes.
#include "label.h"
#include "panel.h"
#include "sprite_sheets.h"
#include "timer.h"
#include "title_block.h"
#include "window.h"

namespace hv {

class TF0_KARA {
 public:
  TF0_KARA();
  TF0_KARA(const TF0_KARA&) = delete;
  TF0_KARA& operator=(const TF0_KARA&) = delete;

  Form form{790, 532};
  Shape square{form, 8, 10, 12, 12};
  Label LBverzija{form, 21, 7};
  TitleBlock titleBlock{form};
  Label lBLOAD{form, 358, 514, "LOADING..."};
  Label Label1{form, 263, 552, "BEST PERFORMANCE WITH RESOLUTION 800x600  "};
  ProgressBar ProgressBar1{form, 248, 530, 281, 17};
  Timer Timer1{100, true};

  // Ticks the splash waits to be active and on the screen before it loads the pictures anyway:
  // the load and the pause handle no events, so a splash that the window system has not yet
  // shown would stay unseen until it closes.
  static constexpr int ShowWaitTicks = 20;

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormActivate();
  void FormPaint();
  void Timer1Timer();

 private:
  class BarProgress : public LoadProgress {
   public:
    explicit BarProgress(ProgressBar& bar) : bar_(bar) {}
    void Step() override;

   private:
    ProgressBar& bar_;
  };
  BarProgress progress_{ProgressBar1};
  int waitedTicks_ = 0;
};

}  // namespace hv
