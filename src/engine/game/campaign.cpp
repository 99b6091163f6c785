#include "campaign.h"

#include <algorithm>

#include "campaign_state.h"
#include "game_state.h"
#include "objectives.h"
#include "scenario.h"
#include "stations.h"

namespace hv {

std::uint8_t GetCampaignMission(std::uint8_t code, int k) {
  std::uint8_t result = 0;
  for (const TScenarioRecord& rec : ReadScenarioFile()) {
    if (rec.Kind == KindCampaign && rec.Code == code) {
      // The record holds more mission bytes than a campaign has missions.
      result = CampaignState.Missions.InRange(k) ? rec.Missions[k] : 0;
    }
  }
  if (result == 0) CampaignState.Finished = 1;
  return result;
}

std::uint16_t ComputeMissionMaximum() {
  int normal_stations = 0;
  for (int k = 1; k <= StationCount(); ++k) {
    if (StationTable[k].InitialOwner == OwnerComputer && StationTable[k].Rank == RankNormal) ++normal_stations;
  }
  if (Objectives[1].Kind == ObjectiveDestroyAll) EnemyForceValue = 0;
  // 0.07 x 0.1 of the enemy's force value, an exact half rounded up.
  int force_term = (7 * static_cast<int>(EnemyForceValue) + 500) / 1000;
  return static_cast<std::uint16_t>(force_term + 8 * normal_stations + 550);
}

void RecordCampaignResult() {
  // Both are 16 bits in a saved game: they stop at the top instead of wrapping round to a few points.
  CampaignState.CarriedPoints = static_cast<std::uint16_t>(std::clamp<std::int32_t>(ProductionPoints, 0, 0xFFFF));
  CampaignState.CampaignScore =
      static_cast<std::uint16_t>(std::min<int>(CampaignState.CampaignScore + MissionScore, 0xFFFF));
  TCampaignMission& mission = CampaignState.Missions[CampaignState.MissionIndex];
  mission.Result = MissionResult;
  mission.MaxScore = ComputeMissionMaximum();
  mission.Score = MissionScore;
}

}  // namespace hv
