#pragma once
// The difficulty screen TF130_TEKST (F130_TEKST): the three levels CADET, CAPTAIN and ADMIRAL over
// the three panels of the difficulty panel file, and OK into the game selection.
#include "buttons.h"
#include "difficulty_panels.h"
#include "image_list.h"
#include "label.h"
#include "window.h"

namespace hv {

class TF130_TEKST {
 public:
  TF130_TEKST();
  TF130_TEKST(const TF130_TEKST&) = delete;
  TF130_TEKST& operator=(const TF130_TEKST&) = delete;

  Form form{800, 600};
  SpeedButton SBtCAD{form, 42, 311, 213, 32, "CADET"};
  SpeedButton SBtCAP{form, 294, 311, 213, 32, "CAPTAIN"};
  SpeedButton SBtADM{form, 546, 311, 213, 32, "ADMIRAL"};
  Label LbTEZINA{form, 286, 450, "SELECT DIFFICULTY LEVEL"};
  Button Button1{form, 130, 520, 100, 30, "OK"};
  // The menu's mode of the screen; 0 is the only one.
  int Tag = 0;
  // The top pixel row of the three panels.
  int PanelTop = PanelTopAtStart;

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormShow();
  void FormPaint();
  void SBtCADClick();
  void SBtCAPClick();
  void SBtADMClick();
  void Button1Click();

  void DrawDifficultyPanels();
  void DrawPanelItem(const TPanelItem& item);

 private:
  // Difficulty := level; the pressed button's font large and yellow, the others small and red.
  void ChooseLevel(int level);
  void BuildRankBadgeList();

  ImageList RankBadgeImages{51, 15, false};
};

}  // namespace hv
