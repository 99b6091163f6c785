/*
 * Opens a battle straight from a scenario record. SelectBattle checks the record, then resets the
 * game and sets its kind, level and scenario; OpenBattle goes on to prepare the mission and load
 * its tiles.
 */
#include "open_battle.h"

#include <string>
#include <vector>

#include "errors.h"
#include "game_state.h"
#include "map_file.h"
#include "mission_start.h"
#include "scenario.h"
#include "sprite_sheets.h"

namespace hv {

namespace {

// The record to open: the one asked for, or the first death match. A campaign has no single battle.
const TScenarioRecord& ChooseRecord(const std::vector<TScenarioRecord>& records, int asked) {
  if (asked == 0) {
    for (const TScenarioRecord& r : records)
      if (r.Kind == KindDeathMatch) return r;
    throw GameError("the scenario file holds no death match");
  }
  if (asked > static_cast<int>(records.size()))
    throw GameError("the scenario file has no record " + std::to_string(asked));
  // Records are numbered from 1, so record 3 is element 2. Zero was handled above, and a negative
  // number must not get here.
  const TScenarioRecord& r = records[static_cast<std::size_t>(asked - 1)];
  if (r.Kind != KindDeathMatch && r.Kind != KindMission)
    throw GameError("scenario record " + std::to_string(asked) + " is a campaign, not a single battle");
  return r;
}

}  // namespace

void SelectBattle(const BattleOptions& options) {
  // The record is chosen before ResetGame, so a refused number throws with the running game
  // untouched.
  const std::vector<TScenarioRecord> records = ReadScenarioFile();
  const TScenarioRecord& record = ChooseRecord(records, options.record);
  ResetGame();
  GameKind = record.Kind;
  Difficulty = options.level;
  MissionOver = 0;
  SelectScenario(static_cast<std::uint8_t>(record.Id));
}

void OpenBattle(const BattleOptions& options) {
  SelectBattle(options);
  PrepareMission();
  LoadTerrainTiles(TileSetNumber);
}

}  // namespace hv
