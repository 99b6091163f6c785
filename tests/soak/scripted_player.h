#pragma once
// A player that behaves like a sensible human at the battle screen: it takes its units one after
// the other, sends each toward the enemy or toward the stations the objective names (clicking
// only cells the move range highlights), repairs a damaged unit next to supply when the REPAIR
// button is lit, at every fire-order wait fires at the most useful contact it can see, and now
// and then buys a ship at the turn notice.
// Its only randomness is its own generator, seeded by the game; a copy of it carries its whole
// state (for replaying a turn after a reload).
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "game_state.h"

namespace hv::soak {

struct PlayerOrder {
  enum Kind { Move, Stand, Repair } kind = Stand;
  int x = 0, y = 0;  // Move: the highlighted cell clicked
};

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(std::uint32_t seed) : rng_(seed) {}

  // The unit to give the next order to: the first unit in slot order that can act and can be
  // clicked (a ship under a landed aircraft cannot), else the unit the turn routines selected
  // when it can act; 0 when no unit can act.
  TUnitId ChooseUnit() const;
  // What the selected unit does this turn; repair_enabled is the REPAIR button's state.
  PlayerOrder Decide(TUnitId id, bool repair_enabled);
  // The cells to right-click in the fire-order wait of scanner's scan, best contact first; each
  // contact offers its main cell and then its rear cell.
  std::vector<std::pair<int, int>> FireChoices(TUnitId scanner) const;

  // Whether this turn's notice is one at which the player opens the purchase screen.
  static bool BuysThisTurn(int turn);
  // The ship to buy next: the dearest of the warship classes that the purchase rules accept now,
  // 0 when none. Only ships that the entry area takes in: aircraft, artillery and radars would
  // wait for a hand deployment.
  std::uint8_t ShipToBuy() const;
  static constexpr int kShipsPerVisit = 2;

  // Where the unit is heading to (its goal cell).
  std::pair<int, int> Goal(TUnitId id) const;

 private:
  std::pair<int, int> HuntGoal(TUnitId id, const TUnitRecord& u) const;
  std::mt19937 rng_;
  // Where each unit stood at its last order and how many orders in a row it did not get nearer.
  std::map<TUnitId, std::pair<int, int>> last_cell_;
  std::map<TUnitId, int> stuck_;
};

}  // namespace hv::soak
