#pragma once
// The one owner of every window: creates each of them once, in the start-up order, and the screen
// host the engine draws through. Windows never own each other; they reach one another through
// Windows(), as the game names them (Windows().F04_SIDE, Windows().Form1, ...).
#include "U1_GLAVNI.h"
#include "briefing_window.h"
#include "difficulty_window.h"
#include "end_window.h"
#include "fleet_window.h"
#include "hall_of_fame_window.h"
#include "hq_window.h"
#include "menu_window.h"
#include "notice_window.h"
#include "purchase_window.h"
#include "screen_host.h"
#include "selection_window.h"
#include "splash_window.h"
#include "submit_window.h"
#include "tech_window.h"
#include "tutorial_window.h"

namespace hv {

class TWindows {
 public:
  // Installs itself as the program's windows and its screen host as the engine's host; only one
  // may exist at a time.
  TWindows();
  ~TWindows();
  TWindows(const TWindows&) = delete;
  TWindows& operator=(const TWindows&) = delete;

  TF2_MENI F2_MENI;
  TF0_KARA F0_KARA;
  TF6_KUPI F6_KUPI;
  TForm1 Form1;
  TF04_SIDE F04_SIDE;
  TF08_UVOD F08_UVOD;
  TF85_KRAJ F85_KRAJ;
  TF90_FLOTA F90_FLOTA;
  TF70_PORUKA F70_PORUKA;
  TF95_HQ F95_HQ;
  TF88_SKOR F88_SKOR;
  TF130_TEKST F130_TEKST;
  TFTUTOR FTUTOR;
  TFSUBMIT FSUBMIT;
  TF_TECH F_TECH;

  ScreenHost host{Form1, &F70_PORUKA};
};

// The program's windows; throws std::logic_error when none exist.
TWindows& Windows();

}  // namespace hv
