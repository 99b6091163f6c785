#pragma once
// The game selection TF04_SIDE (F04_SIDE): the scenarios of the chosen game kind; a row copies
// its scenario into the game and shows its map preview, objectives, turns, production points,
// sides and the player's starting technologies. START GAME opens the briefing.
#include <cstdint>

#include "bitmap.h"
#include "buttons.h"
#include "draw_grid.h"
#include "label.h"
#include "paint_box.h"
#include "panel.h"
#include "window.h"

namespace hv {

class TF04_SIDE {
 public:
  TF04_SIDE();
  TF04_SIDE(const TF04_SIDE&) = delete;
  TF04_SIDE& operator=(const TF04_SIDE&) = delete;

  Form form{800, 600};
  Label LBtipIGRE{form, 20, 8};
  DrawGrid dg1{form, 20, 40, 296, 250};
  Label lbOBJ1{form, 20, 300, "OBJECTIVES:"};
  Label lbCILJ1{form, 20, 318};
  Label lbCILJ2{form, 20, 336};
  Label lbOBJ2{form, 20, 354};
  Label lbTIME{form, 20, 378, "TIME LIMIT:"};
  Label lbVREME{form, 200, 378};
  Label Label1{form, 20, 398, "PRODUCTION POINTS:"};
  Label lbPARE{form, 200, 398};
  Label lbHUMAN{form, 446, 322, "HUMAN"};
  Image IM1zastava{form, 446, 342, 50, 35};
  Label lbIME1{form, 506, 352};
  Label LbVS{form, 460, 386, "VS"};
  Label lbPC{form, 446, 410, "PC"};
  Image IM2zastava{form, 446, 430, 50, 35};
  Label lbIME2{form, 506, 440};
  SpeedButton SBtBACK{form, 430, 552, 170, 32, "BACK TO MENU"};
  SpeedButton SBtNEXT{form, 612, 552, 170, 32, "START GAME"};
  // Side and resource choices that the menu hides before every game; nothing shows them.
  Panel GBox1{form, 0, 0, 1, 1};
  Panel GBOX2{form, 0, 0, 1, 1};
  Panel GBox3{form, 0, 0, 1, 1};
  Label Lb11{form, 0, 0};
  Label Lb22{form, 0, 0};
  Label Lb33{form, 0, 0};
  Label Lb1SIDE{form, 0, 0};
  Label Lb2MAP{form, 0, 0};
  Label Lb3RES{form, 0, 0};

  // The menu's set-up before a new game of kind: the mission labels shown for a death match or a
  // mission and hidden for a campaign, START GAME off, the unused choices hidden.
  void SetUpForGame(std::uint8_t kind);

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormShow();
  void FormPaint();
  void dg1DrawCell(int col, int row, const Rect& cell, unsigned state);
  bool dg1SelectCell(int row);
  void SBtNEXTClick();
  void SBtBACKClick();

  void DrawMapPreview();
  void ShowScenarioDetails();
  void DrawScenarioTechList();
  void DrawSideFlags(int playerSide, int enemySide);

 private:
  void SetListColumns();
  // Row 1, also when it is already the current row (the grid would not ask then).
  void SelectFirstRow();

  Bitmap preview_{300, 300};
  bool selected_ = false;  // a row of this showing has been selected
};

}  // namespace hv
