#pragma once
// The battle: the world's units, the map and everything else that describes the game in
// progress, in one holder that ResetGame empties.
#include <cstdint>
#include <string>

#include "ai_groups.h"
#include "ai_zones.h"
#include "campaign_state.h"
#include "contacts.h"
#include "loss_log.h"
#include "objectives.h"
#include "purchase_list.h"
#include "scenario.h"
#include "stations.h"
#include "table.h"
#include "unit_record.h"

namespace hv {

enum TGameKind : std::uint8_t { KindDeathMatch = 1, KindMission = 2, KindCampaign = 3 };
enum TDifficulty : std::uint8_t { Cadet = 1, Captain = 2, Admiral = 3 };
enum TMissionResult : std::uint8_t {
  ResultDefeat = 0, ResultMinorVictory = 1, ResultVictory = 2, ResultMajorVictory = 3, ResultAborted = 100
};

using TMapValue = std::uint16_t;
using MapColumn = Table<TMapValue, 1, 100>;
// Technology levels by kind 1..5 (TTechKind), and by class category 0..12.
using TechKindLevels = Table<std::uint8_t, 1, 5>;
using TechCategoryLevels = Table<TechKindLevels, 0, 12>;
// Reach of any one move, in cells along either axis: the size of the path search's window.
constexpr int MaxReach = 10;

struct TBattle {
  Table<TUnitRecord, 60001, 60400> UnitTable;

  // Indexed x first: MapGrid[x][y].
  Table<MapColumn, 1, 100> MapGrid;
  // Two hull marks per cell: First x 100 + Second.
  Table<Table<std::uint16_t, 1, 100>, 1, 100> HullMarkGrid;
  std::int32_t MapWidth = 0;
  std::int32_t MapHeight = 0;
  // The terrain tile set of the map in play.
  std::uint8_t TileSetNumber = 1;

  // Entry 0's X is the number of stations; stations are entries 1..count.
  Table<TStation, 0, 25> StationTable;
  std::uint8_t StationLabelCount = 0;
  // Zones 1..4 are the home zones; 5..4 + AiZoneCount the normal zones.
  Table<TAiZone, 1, 26> AiZones;
  std::uint8_t AiZoneCount = 0;
  Table<TAiGroup, 1, 20> AiGroups;
  std::uint8_t AiGroupCount = 0;

  // The record of the scenario being played, and its two objectives (objective 1 adjusted to
  // the difficulty).
  TScenarioRecord CurrentScenario;
  Table<TObjective, 1, 2> Objectives;
  std::uint8_t ScenarioNumber = 0;
  std::uint8_t ScenarioCode = 0;
  std::uint16_t MapNumber = 0;
  std::uint8_t EnemySide = 0;

  // Entry 0's Class is the number of entries; entries 1..101 the losses.
  Table<TLossEntry, 0, 101> LossLog;
  // Entry 0 = number of contacts; 1..n the main ids in the order met.
  Table<TUnitId, 0, 20> ScanContacts;
  // Entry 0 = number listed; 1..30 slots, 0 = free.
  Table<TUnitId, 0, 30> SightedPlayerUnits;
  // Entry 0's X = number of markers; 1..29 usable.
  Table<TLastSeenMarker, 0, 29> LastSeenMarkers;

  // TechLevels[owner 1..2][category 0..12][kind 1..5]: absolute amounts added to the class figures.
  Table<TechCategoryLevels, 1, 2> TechLevels;

  // Indexed by the offset from the moving unit, x first: 1 = reachable this turn. The unit's own
  // cell is never marked.
  Table<Table<std::uint8_t, -MaxReach, MaxReach>, -MaxReach, MaxReach> ReachGrid;

  // The purchase screen's queue of one visit: units per row (entry 0 not used), and their
  // pictures by slot and row.
  Table<std::uint8_t, 0, PurchaseRowCount> PurchaseQueueCounts;
  TQueuePictures PurchaseQueuePictures = EmptyQueuePictures();

  std::uint16_t MissionScore = 0;
  std::uint16_t TurnNumber = 0;
  std::uint8_t MissionOver = 0;
  std::uint8_t PlayerUnitCount = 0;
  std::uint8_t EnemyUnitCount = 0;
  std::uint8_t PlayerAircraftCount = 0;
  std::uint16_t EnemyForceValue = 0;
  std::uint8_t MissionSetupDone = 0;
  std::uint8_t BattleJustLoaded = 0;
  std::uint8_t ResumingSavedGame = 0;

  bool operator==(const TBattle&) const = default;
};

extern TBattle Battle;

// The names the rules use.
constinit inline auto& UnitTable = Battle.UnitTable;
constinit inline auto& MapGrid = Battle.MapGrid;
constinit inline auto& HullMarkGrid = Battle.HullMarkGrid;
constinit inline auto& MapWidth = Battle.MapWidth;
constinit inline auto& MapHeight = Battle.MapHeight;
constinit inline auto& TileSetNumber = Battle.TileSetNumber;
constinit inline auto& StationTable = Battle.StationTable;
constinit inline auto& StationLabelCount = Battle.StationLabelCount;
constinit inline auto& AiZones = Battle.AiZones;
constinit inline auto& AiZoneCount = Battle.AiZoneCount;
constinit inline auto& AiGroups = Battle.AiGroups;
constinit inline auto& AiGroupCount = Battle.AiGroupCount;
constinit inline auto& CurrentScenario = Battle.CurrentScenario;
constinit inline auto& Objectives = Battle.Objectives;
constinit inline auto& ScenarioNumber = Battle.ScenarioNumber;
constinit inline auto& ScenarioCode = Battle.ScenarioCode;
constinit inline auto& MapNumber = Battle.MapNumber;
constinit inline auto& EnemySide = Battle.EnemySide;
constinit inline auto& LossLog = Battle.LossLog;
constinit inline auto& ScanContacts = Battle.ScanContacts;
constinit inline auto& SightedPlayerUnits = Battle.SightedPlayerUnits;
constinit inline auto& LastSeenMarkers = Battle.LastSeenMarkers;
constinit inline auto& TechLevels = Battle.TechLevels;
constinit inline auto& ReachGrid = Battle.ReachGrid;
constinit inline auto& PurchaseQueueCounts = Battle.PurchaseQueueCounts;
constinit inline auto& PurchaseQueuePictures = Battle.PurchaseQueuePictures;
constinit inline auto& MissionScore = Battle.MissionScore;
constinit inline auto& TurnNumber = Battle.TurnNumber;
constinit inline auto& MissionOver = Battle.MissionOver;
constinit inline auto& PlayerUnitCount = Battle.PlayerUnitCount;
constinit inline auto& EnemyUnitCount = Battle.EnemyUnitCount;
constinit inline auto& PlayerAircraftCount = Battle.PlayerAircraftCount;
constinit inline auto& EnemyForceValue = Battle.EnemyForceValue;
constinit inline auto& MissionSetupDone = Battle.MissionSetupDone;
constinit inline auto& BattleJustLoaded = Battle.BattleJustLoaded;
constinit inline auto& ResumingSavedGame = Battle.ResumingSavedGame;

inline int StationCount() { return StationTable[0].X; }

// Faction names and the codes of their unit name files, by TSide 1..12.
const char* SideName(int side);
const char* SideFileCode(int side);
// The faction's name into name; a side outside 1..12 leaves name as it was.
void GetSideName(int side, std::string& name);

// The player's main units 60001..60089 and their rear cells 60101..60199.
bool IsPlayerUnit(TUnitId id);
// The special targets 60091..60099: the player's band, drawn and shot at as the computer's.
inline bool IsSpecialTarget(TUnitId id) { return id > PlayerUnitBase + 90 && id < PlayerUnitBase + 100; }

// Empties the whole battle (map, units, groups, goals, losses, markers, stations, counters and the
// rest of the holder) and the battle screen's state; the map is 96 x 96 and the groups numbered.
// Outside a campaign the player's side goes too.
void ResetGame();
// Empties what a campaign carries from mission to mission but the kind of game; CAPTAIN level.
void ResetCampaign();

}  // namespace hv
