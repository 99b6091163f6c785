#pragma once
// What a game carries from mission to mission: the kind of game, the level, the player's side and
// points, the last result and the running campaign.
#include <cstdint>

#include "short_string.h"
#include "table.h"

namespace hv {

struct TCampaignMission {
  std::uint8_t Result = 0;  // 1..3 for a won mission, 0 otherwise
  std::uint16_t Score = 0;
  std::uint16_t MaxScore = 0;
  bool operator==(const TCampaignMission&) const = default;
};

struct TCampaignState {
  std::uint8_t RecordNo = 0;
  std::uint16_t CampaignCode = 0;
  ShortString<25> Name;
  std::uint16_t CarriedPoints = 0;
  std::uint16_t CampaignScore = 0;
  std::uint8_t MissionIndex = 0;
  std::uint16_t Reserved = 0;
  Table<TCampaignMission, 1, 16> Missions;
  std::uint8_t Finished = 0;
  bool operator==(const TCampaignState&) const = default;
};

struct TCampaignCarry {
  std::uint8_t GameKind = 0;    // TGameKind
  std::uint8_t Difficulty = 0;  // TDifficulty
  std::uint8_t PlayerSide = 0;  // TSide
  std::int32_t ProductionPoints = 0;
  std::uint8_t MissionResult = 0;  // TMissionResult
  // The computer's production points: stored in saved games, changed by no rule.
  std::uint16_t EnemyProductionPoints = 0;
  TCampaignState CampaignState;
  bool operator==(const TCampaignCarry&) const = default;
};

extern TCampaignCarry Carry;

constinit inline auto& GameKind = Carry.GameKind;
constinit inline auto& Difficulty = Carry.Difficulty;
constinit inline auto& PlayerSide = Carry.PlayerSide;
constinit inline auto& ProductionPoints = Carry.ProductionPoints;
constinit inline auto& MissionResult = Carry.MissionResult;
constinit inline auto& EnemyProductionPoints = Carry.EnemyProductionPoints;
constinit inline auto& CampaignState = Carry.CampaignState;

}  // namespace hv
