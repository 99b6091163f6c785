/*
 * Takes a game from a chosen scenario record to its first player turn, with the shared game state
 * as the link between the steps. Selecting a death match or mission loads its record and map at
 * once, while selecting a campaign notes little more than the first mission's code. PrepareMission
 * then finds and loads whatever is still open, adds forces and defences and applies technologies.
 * StartBattle comes last and expects that state to be in place.
 */
#include "mission_start.h"

#include "ai_sectors.h"
#include "errors.h"
#include "game_backup.h"
#include "campaign_state.h"
#include "defences.h"
#include "game_state.h"
#include "map_file.h"
#include "map_grid.h"
#include "mission_setup.h"
#include "radar_patterns.h"
#include "scenario.h"
#include "screen_state.h"
#include "tech_levels.h"
#include "turn_sequence.h"

namespace hv {

namespace {
// The result refers into the caller's vector, so that vector must outlive it. Numbers start at 1:
// record 1 is all[0], and 0 or a number above the record count throws.
const TScenarioRecord& RecordOf(std::uint8_t recordNumber, std::vector<TScenarioRecord>& all) {
  all = ReadScenarioFile();
  if (recordNumber < 1 || recordNumber > all.size()) {
    throw IoError("the scenario file holds no record " + std::to_string(recordNumber));
  }
  return all[recordNumber - 1];
}

void SetUpNewMission() {
  MissionSetupDone = 1;
  // A campaign's next mission must not start with the result of the one before: a goal met too
  // late leaves the result as it is.
  MissionResult = ResultDefeat;
  // Selecting a campaign sets ScenarioCode but no ScenarioNumber, so the number is looked up by
  // code before the record can be loaded.
  if (GameKind == KindCampaign) ScenarioNumber = static_cast<std::uint8_t>(FindScenarioRecord(ScenarioCode));
  LoadScenarioRecord(ScenarioNumber);
  // For the other kinds SelectScenario has already set these values and loaded the map.
  if (GameKind == KindCampaign) {
    MapNumber = CurrentScenario.MapNumber;
    PlayerSide = CurrentScenario.PlayerSide;
    EnemySide = CurrentScenario.EnemySide;
    ProductionPoints = CurrentScenario.ProductionPoints + CampaignState.CarriedPoints;
    ClearMap();
    LoadMapFile(MapNumber);
  }
  // When the first player unit already has an X, the forces count as present and are not built
  // again.
  if (UnitTable[PlayerUnitBase + 1].X == 0) SetUpMission();
  PlaceTile59Defences(CurrentScenario.Tile59DefenceChance, CurrentScenario.Tile59DefenceType);
  PlaceStationDefences(CurrentScenario.StationDefence, CurrentScenario.StationDefenceType);
  PlaceTile8Defences(CurrentScenario.Tile8Defence, CurrentScenario.Tile8DefenceType);
  ApplyScenarioTechnologies();
}
}  // namespace

void SelectScenario(std::uint8_t recordNumber) {
  std::vector<TScenarioRecord> all;
  const TScenarioRecord& rec = RecordOf(recordNumber, all);
  ScenarioCode = rec.Code;
  ScenarioNumber = static_cast<std::uint8_t>(rec.Id);
  MapNumber = rec.MapNumber;
  PlayerSide = rec.PlayerSide;
  EnemySide = rec.EnemySide;
  ProductionPoints = rec.ProductionPoints;
  LoadScenarioRecord(ScenarioNumber);
  ClearMap();
  LoadMapFile(MapNumber);
}

void SelectCampaign(std::uint8_t recordNumber) {
  std::vector<TScenarioRecord> all;
  const TScenarioRecord& rec = RecordOf(recordNumber, all);
  // Missions counts from 1, in step with the MissionIndex of 1 set below.
  ScenarioCode = rec.Missions[1];
  PlayerSide = rec.PlayerSide;
  CampaignState.Name = rec.Name.view();
  CampaignState.MissionIndex = 1;
  CampaignState.RecordNo = static_cast<std::uint8_t>(rec.Id);
  CampaignState.CampaignCode = rec.Code;
}

void PrepareMission() {
  MissionOver = 0;
  // A loaded game (its turn may read 0) and a later showing only show the texts.
  if (ResumingSavedGame != 0 || TurnNumber != 0 || MissionSetupDone != 0) return;
  // All or nothing: a set-up that fails on a data file leaves the game as the briefing found it.
  const GameBackup before;
  try {
    SetUpNewMission();
  } catch (const GameError&) {
    before.Restore();
    throw;
  }
}


void ApplyScenarioTechnologies() {
  for (std::uint8_t side = 1; side <= 2; ++side) {
    for (const TScenarioTech& tech : CurrentScenario.StartTechs[side]) {
      if (tech.Category == 0) continue;
      // Only kinds 1 to 5 have a stored level; an entry of kind 6, say, skips this line and is
      // just applied to the units.
      if (tech.Kind >= 1 && tech.Kind <= 5) SetTechLevel(side, tech.Category, tech.Kind, tech.Level);
      ApplyTechToCategory(side, tech.Category, tech.Kind, tech.Level, 0);
    }
  }
}

void StartBattle() {
  GroupList = TGroupList{};
  BuildZoneSectors();
  EnemyPhaseActive = 0;
  SelectedUnit = 0;
  OrderMode = 1;
  GroupMode = 0;
  SelectionBlink = 1;
  BuildRadarPatterns();
  StartPlayerTurn();
}

}  // namespace hv
