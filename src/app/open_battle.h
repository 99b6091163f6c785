#pragma once
// The --battle switch: a death match or mission of the scenario file chosen as the game
// selection chooses one, for the briefing to set up.
#include "battle_options.h"

namespace hv {

// A new game of the record and level asked for, its scenario, map, sides and points chosen;
// throws GameError naming what is wrong.
void SelectBattle(const BattleOptions& options);
// SelectBattle, then the briefing's set-up and the map's terrain tiles, without the screens in
// between (the battle demo and its tests).
void OpenBattle(const BattleOptions& options);

}  // namespace hv
