#pragma once
// The world's units and the variables that describe the game in progress.
#include <cstdint>

#include "short_string.h"
#include "table.h"

namespace hv {

using TUnitId = std::uint16_t;
constexpr TUnitId PlayerUnitBase = 60000;
constexpr TUnitId EnemyUnitBase = 60200;
constexpr int MaxPlayerUnits = 89;
constexpr int MaxEnemyUnits = 100;
// The rear cell of a two-cell ship has the main id + this.
constexpr TUnitId RearCellOffset = 100;

enum TOwner : std::uint8_t { OwnerPlayer = 1, OwnerComputer = 2 };
enum TGameKind : std::uint8_t { KindDeathMatch = 1, KindMission = 2, KindCampaign = 3 };
enum TDifficulty : std::uint8_t { Cadet = 1, Captain = 2, Admiral = 3 };
enum TMissionResult : std::uint8_t {
  ResultDefeat = 0, ResultMinorVictory = 1, ResultVictory = 2, ResultMajorVictory = 3, ResultAborted = 100
};

// TUnitOrder: the Order byte of a computer unit.
enum TUnitOrder : std::uint8_t {
  OrderNone = 0,
  OrderToLane = 1,       // go to the far end of its lane
  OrderPatrol = 2,       // patrol its lane
  OrderToZone = 10,      // go to the centre of a new zone
  OrderWaitSector = 11,  // in its zone, waiting for a sector
  OrderAttackStation = 12,
  OrderHold = 20,        // never moves, still scans and fires
};

struct TUnitRecord {
  std::uint16_t Id = 0;
  std::uint8_t X = 0, Y = 0;  // X = 0: off the map
  std::uint8_t Heading = 0;
  std::uint8_t MarkCode = 0;
  ShortString<15> Name;
  std::uint8_t Order = 0;  // TUnitOrder
  std::uint8_t DestX = 0, DestY = 0;
  std::uint8_t Visible = 0;
  std::uint16_t Reserved1 = 0;
  std::uint8_t TargetX = 0, TargetY = 0;
  std::uint8_t Zone = 0;
  std::uint8_t Sector = 0;
  std::uint8_t Lane = 0;
  std::uint8_t Group = 0;
  std::uint8_t Speed = 0, Radar = 0, Shield = 0, Fire = 0;
  std::uint8_t Class = 0;
  std::uint16_t Under = 0;
  std::uint16_t Picture = 0;
  std::uint16_t Reserved2 = 0;
  std::uint8_t Selected = 0;
  std::uint8_t Acted = 0;
  std::uint8_t PatrolPasses = 0;
  std::uint16_t UnitBelow = 0;
  std::uint8_t Alive = 0;
  std::uint8_t AttackMarks = 0;
  std::uint8_t ArtilleryMark = 0;
  std::uint8_t SpeedBonus = 0, RadarBonus = 0, ShieldBonus = 0, FireBonus = 0, EnergyBonus = 0;
  std::uint8_t Energy = 0;

  bool operator==(const TUnitRecord&) const = default;
};

extern Table<TUnitRecord, 60001, 60400> UnitTable;

// Game-state variables.
extern std::uint8_t GameKind;
extern std::uint8_t Difficulty;
extern std::uint8_t ScenarioNumber;
extern std::uint8_t ScenarioCode;
extern std::uint16_t MapNumber;
extern std::uint8_t PlayerSide;
extern std::uint8_t EnemySide;
extern std::int32_t ProductionPoints;
extern std::uint16_t MissionScore;
extern std::uint16_t TurnNumber;
extern std::uint8_t MissionOver;
extern std::uint8_t MissionResult;
extern std::uint8_t PlayerUnitCount;
extern std::uint8_t EnemyUnitCount;
extern std::uint8_t PlayerAircraftCount;
extern std::uint8_t AiGroupCount;
extern std::uint8_t AiZoneCount;
extern std::uint8_t StationLabelCount;
extern std::int32_t MapWidth;
extern std::int32_t MapHeight;
extern std::uint16_t EnemyForceValue;
extern std::uint8_t MissionSetupDone;
extern std::uint8_t BattleJustLoaded;
extern std::uint8_t ResumingSavedGame;
// The computer's production points: stored in saved games, changed by no rule.
extern std::uint16_t EnemyProductionPoints;

// Faction names and the codes of their unit name files, by TSide 1..12.
const char* SideName(int side);
const char* SideFileCode(int side);

// The player's main units 60001..60089 and their rear cells 60101..60199.
bool IsPlayerUnit(TUnitId id);
// The special targets 60091..60099: the player's band, drawn and shot at as the computer's.
inline bool IsSpecialTarget(TUnitId id) { return id > PlayerUnitBase + 90 && id < PlayerUnitBase + 100; }

// Empties the battle: map, units, groups, goals, losses, markers, stations, counters.
void ResetGame();
// Empties what a campaign carries from mission to mission.
void ResetCampaign();

}  // namespace hv
