#pragma once
// What the purchase screen's buttons do: PURCHASE and REMOVE change the queue of this visit and
// take or refund the price at once; FINISH turns the queue into units. The screen only draws.
#include <cstdint>

#include "game_state.h"
#include "purchase_list.h"
#include "table.h"

namespace hv {

// Live plus queued units of one class that a player may not reach or pass.
constexpr int TwoCellClassLimit = 14;
constexpr int ClassLimit = 20;

enum class PurchaseVerdict : std::uint8_t {
  Accepted,
  Refused,       // told by the notice window (Notice)
  AtClassLimit,  // told by a message box
  NotOnList,     // a class the screen does not offer
};

struct TPurchaseCheck {
  PurchaseVerdict Verdict = PurchaseVerdict::Accepted;
  std::uint8_t Notice = 0;  // 57, 250..255 when Refused
  bool operator==(const TPurchaseCheck&) const = default;
};

// The checks of one more unit of cls, in their fixed order, without telling the player anything.
TPurchaseCheck CheckPurchase(std::uint8_t cls);

// Adds (add) or removes one unit of cls. A refused purchase shows its notice or message box and
// changes nothing; a removal with nothing queued does nothing. True when the queue changed (the
// screen then shows the new ProductionPoints and repaints the grid).
bool ChangePurchaseQueue(std::uint8_t cls, bool add);

// Every count 0 and every picture slot empty: the queue at the opening of the screen.
void ClearPurchaseQueue();

// The buttons: both click (a refused purchase too), then change the queue.
bool PurchaseClick(std::uint8_t cls);
bool RemoveClick(std::uint8_t cls);

// Where FINISH goes.
enum class PurchaseExit : std::uint8_t {
  StayOpen,  // the player has no unit: "YOU MUST BUY SOMETHING."
  Briefing,  // before the first turn, or resuming a saved game
  HQ,        // during a battle
};

// FINISH: the queued units are made and the queue is emptied, so that a second FINISH never makes
// them again; the screen stays open while the player has no live unit.
PurchaseExit FinishPurchasing();

}  // namespace hv
