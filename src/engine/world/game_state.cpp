#include "game_state.h"

#include "ai_groups.h"
#include "ai_zones.h"
#include "campaign_state.h"
#include "contacts.h"
#include "loss_log.h"
#include "map_grid.h"
#include "objectives.h"
#include "screen_state.h"
#include "stations.h"

namespace hv {

Table<TUnitRecord, 60001, 60400> UnitTable;

std::uint8_t GameKind = 0;
std::uint8_t Difficulty = 0;
std::uint8_t ScenarioNumber = 0;
std::uint8_t ScenarioCode = 0;
std::uint16_t MapNumber = 0;
std::uint8_t PlayerSide = 0;
std::uint8_t EnemySide = 0;
std::int32_t ProductionPoints = 0;
std::uint16_t MissionScore = 0;
std::uint16_t TurnNumber = 0;
std::uint8_t MissionOver = 0;
std::uint8_t MissionResult = 0;
std::uint8_t PlayerUnitCount = 0;
std::uint8_t EnemyUnitCount = 0;
std::uint8_t PlayerAircraftCount = 0;
std::uint8_t AiGroupCount = 0;
std::uint8_t AiZoneCount = 0;
std::uint8_t StationLabelCount = 0;
std::int32_t MapWidth = 0;
std::int32_t MapHeight = 0;
std::uint16_t EnemyForceValue = 0;
std::uint8_t MissionSetupDone = 0;
std::uint8_t BattleJustLoaded = 0;
std::uint8_t ResumingSavedGame = 0;
std::uint16_t EnemyProductionPoints = 0;

Table<TStation, 0, 25> StationTable;
Table<TAiZone, 1, 26> AiZones;
Table<TAiGroup, 1, 20> AiGroups;
Table<TObjective, 1, 2> Objectives;
Table<TLossEntry, 0, 101> LossLog;
Table<TUnitId, 0, 20> ScanContacts;
Table<TUnitId, 0, 30> SightedPlayerUnits;
Table<TLastSeenMarker, 0, 29> LastSeenMarkers;
TCampaignState CampaignState;

namespace {
struct SideNames {
  const char* name;
  const char* file_code;
};
constexpr SideNames kSides[] = {
    {"United Planets of America", "USA"}, {"Fourth Reich", "GER"},
    {"United Stars Kingdom", "BRI"},      {"Chipan Empire", "JAP"},
    {"Worlds of Canada", "CAN"},          {"Scandinavian Federation", "SCA"},
    {"Stella d` Italia", "ITA"},          {"Benelux", "BNX"},
    {"Australian Planets", "AUS"},        {"Great New Zealand", "NEZ"},
    {"USSP - Soviet Planets", "SSR"},     {"South American Star Union", "SAM"},
};
}  // namespace

const char* SideName(int side) { return side >= 1 && side <= 12 ? kSides[side - 1].name : ""; }
const char* SideFileCode(int side) { return side >= 1 && side <= 12 ? kSides[side - 1].file_code : ""; }

bool IsPlayerUnit(TUnitId id) { return (id > 60000 && id < 60090) || (id > 60100 && id < 60200); }

void ClearAiGroups() {
  for (int g = 1; g <= 20; ++g) {
    AiGroups[g] = TAiGroup{};
    AiGroups[g].Number = static_cast<std::uint8_t>(g);
  }
}

void ResetGame() {
  for (auto& column : MapGrid) column.Fill(0);
  for (auto& column : HullMarkGrid) column.Fill(0);
  UnitTable.Fill(TUnitRecord{});
  ClearAiGroups();
  MapWidth = 96;
  MapHeight = 96;

  ResetScreenState();
  PlayerUnitCount = 0;
  EnemyUnitCount = 0;
  AiGroupCount = 0;
  PlayerAircraftCount = 0;
  TurnNumber = 0;
  if (GameKind != KindCampaign) PlayerSide = 0;
  EnemySide = 0;
  AiZoneCount = 0;
  MapNumber = 0;
  ScenarioNumber = 0;
  ScenarioCode = 0;
  StationLabelCount = 0;
  BattleJustLoaded = 0;
  MissionSetupDone = 0;
  EnemyForceValue = 0;
  MissionScore = 0;

  Objectives.Fill(TObjective{});
  LossLog.Fill(TLossEntry{});
  LastSeenMarkers.Fill(TLastSeenMarker{});
  StationTable.Fill(TStation{});
}

void ResetCampaign() {
  Difficulty = Captain;
  ProductionPoints = 0;
  MissionScore = 0;
  EnemyProductionPoints = 0;
  MissionResult = 0;
  PlayerSide = 0;
  CampaignState = TCampaignState{};
}

}  // namespace hv
