#pragma once
// The road into a battle while the front end does not exist: the start-up state, then a death
// match or mission of the scenario file set up as the game selection and the briefing do.
#include "battle_options.h"

namespace hv {

// Game folder (the current directory), class table, scenario file generator, empty game and campaign.
void StartUp();
// Scenario, map, mission set-up and the map's terrain tiles; throws GameError naming what is wrong.
void OpenBattle(const BattleOptions& options);

}  // namespace hv
