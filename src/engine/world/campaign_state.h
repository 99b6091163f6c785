#pragma once
// The running campaign: carried from mission to mission.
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

extern TCampaignState CampaignState;

}  // namespace hv
