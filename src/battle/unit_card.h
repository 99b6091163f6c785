#pragma once
// The unit card on the card panel ISPIS: the current unit's card at the top, a hovered computer
// unit's card 130 pixels lower; composed in the card bitmap and copied in one piece. Stat rows
// redrawn during fire and moves, and the group list, go on the panel directly.
#include <string>

#include "battle_host.h"
#include "bitmap.h"
#include "canvas.h"
#include "game_state.h"
#include "paint_box.h"
#include "scaled_font.h"

namespace hv {

// Top of the computer unit's card on the panel.
constexpr int EnemyCardTop = 130;

// The card of id over the card's background, which is already on card.
void ComposeUnitCard(Canvas& card, TUnitId id);
// One stat row; top moves the row down (the computer's card on the panel).
void DrawStatBar(Canvas& c, TUnitId id, StatRow row, StatBarLayout layout, int top);

class UnitCard {
 public:
  // The panel and the window's card bitmaps, which the window makes at its activation.
  UnitCard(PaintBox& panel, Bitmap& card, const Bitmap& backOwn, const Bitmap& backEnemy)
      : panel_(panel), card_(card), backOwn_(backOwn), backEnemy_(backEnemy) {}

  // show: the card of id; otherwise its place blanked (and a group list it covered drawn again).
  void ShowUnitCard(TUnitId id, bool show);
  void DrawStatBar(TUnitId id, StatRow row, StatBarLayout layout);
  void ShowGroupList();

 private:
  PaintBox& panel_;
  Bitmap& card_;
  const Bitmap& backOwn_;
  const Bitmap& backEnemy_;
};

}  // namespace hv
