#pragma once
// The state a load or a mission set-up replaces, kept so that one that fails half-way leaves the
// game as it was: take it before, Restore it on the way out of the failure.
#include <cstdint>

#include "ai_groups.h"
#include "ai_zones.h"
#include "campaign_state.h"
#include "contacts.h"
#include "game_state.h"
#include "loss_log.h"
#include "map_file.h"
#include "map_grid.h"
#include "objectives.h"
#include "scenario.h"
#include "screen_state.h"
#include "stations.h"
#include "tech_levels.h"

namespace hv {

struct GameBackup {
  std::uint8_t game_kind = GameKind, difficulty = Difficulty, scenario_number = ScenarioNumber,
               scenario_code = ScenarioCode, player_side = PlayerSide, enemy_side = EnemySide,
               player_count = PlayerUnitCount, enemy_count = EnemyUnitCount, group_count = AiGroupCount,
               zone_count = AiZoneCount, label_count = StationLabelCount, tile_set = TileSetNumber,
               aircraft_count = PlayerAircraftCount, setup_done = MissionSetupDone, result = MissionResult,
               over = MissionOver;
  std::uint16_t turn = TurnNumber, map_number = MapNumber, enemy_points = EnemyProductionPoints,
                score = MissionScore, force_value = EnemyForceValue;
  std::int32_t points = ProductionPoints, width = MapWidth, height = MapHeight, scroll_x = ScrollX,
               scroll_y = ScrollY;
  TScenarioRecord scenario = CurrentScenario;
  decltype(Objectives) objectives = Objectives;
  decltype(MapGrid) map = MapGrid;
  decltype(HullMarkGrid) hull_marks = HullMarkGrid;
  decltype(StationTable) stations = StationTable;
  decltype(AiZones) zones = AiZones;
  decltype(LossLog) losses = LossLog;
  TCampaignState campaign = CampaignState;
  decltype(LastSeenMarkers) markers = LastSeenMarkers;
  decltype(TechLevels) techs = TechLevels;
  decltype(UnitTable) units = UnitTable;
  decltype(AiGroups) groups = AiGroups;

  void Restore() const {
    GameKind = game_kind; Difficulty = difficulty; ScenarioNumber = scenario_number;
    ScenarioCode = scenario_code; PlayerSide = player_side; EnemySide = enemy_side;
    PlayerUnitCount = player_count; EnemyUnitCount = enemy_count; AiGroupCount = group_count;
    AiZoneCount = zone_count; StationLabelCount = label_count; TileSetNumber = tile_set;
    TurnNumber = turn; MapNumber = map_number; EnemyProductionPoints = enemy_points;
    MissionScore = score; EnemyForceValue = force_value; ProductionPoints = points;
    MapWidth = width; MapHeight = height; ScrollX = scroll_x; ScrollY = scroll_y;
    CurrentScenario = scenario; Objectives = objectives; MapGrid = map; HullMarkGrid = hull_marks;
    StationTable = stations; AiZones = zones; LossLog = losses; CampaignState = campaign;
    LastSeenMarkers = markers; TechLevels = techs; UnitTable = units;
    AiGroups = groups; PlayerAircraftCount = aircraft_count; MissionSetupDone = setup_done;
    MissionResult = result; MissionOver = over;
  }
};

}  // namespace hv
