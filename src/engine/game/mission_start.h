#pragma once
// The rules behind the road into a battle: the game selection's choice of a scenario, the
// briefing's mission set-up with the computer's defences and the starting technologies, and the
// battle window's battle start. The screens call these; the headless runner and the data check too.
#include <cstdint>

namespace hv {

// A death match or mission chosen in the game selection (record number of the scenario file):
// scenario, map, sides and production points, the map loaded and the record read.
void SelectScenario(std::uint8_t recordNumber);
// A campaign chosen in the game selection: its first mission's code, the player's side and the
// campaign record.
void SelectCampaign(std::uint8_t recordNumber);

// The briefing's first showing for a new mission: loads the record (and, in a campaign, its map,
// sides and points), sets the mission up, places the defences and applies the starting
// technologies. Once per mission (MissionSetupDone), never for a game being resumed.
void PrepareMission();
// Stores the scenario's starting technologies and applies them to the units.
void ApplyScenarioTechnologies();

// The battle window's battle start at turn 0 or after a load: zone sectors, radar patterns, the
// selection state, then the first (or the resumed) player turn.
void StartBattle();

}  // namespace hv
