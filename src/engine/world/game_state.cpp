#include "game_state.h"

#include "screen_state.h"

namespace hv {

constinit TBattle Battle;
constinit TCampaignCarry Carry;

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

void ResetGame() {
  for (auto& column : MapGrid) column.Fill(0);
  for (auto& column : HullMarkGrid) column.Fill(0);
  UnitTable.Fill(TUnitRecord{});
  for (int g = 1; g <= 20; ++g) {
    AiGroups[g] = TAiGroup{};
    AiGroups[g].Number = static_cast<std::uint8_t>(g);
  }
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
