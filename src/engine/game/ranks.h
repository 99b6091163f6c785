#pragma once
// The ranks of a finished game, in exact integer arithmetic (the same on every processor).
#include <cstdint>

namespace hv {

constexpr int LowestRank = 28;
constexpr int HighestMissionRank = 16;
constexpr int HighestCampaignRank = 2;

// 28 - the number of thresholds round(maximum x b / 13), b = 1..12, that score reaches: 28..16.
int MissionRank(int score, int maximum);
// 28 - the number of thresholds round(maxima x i / 28), i = 1..27 (halves to even), that score
// reaches, at least 2: 28..2. A campaign without a won mission (maxima 0) has the lowest rank.
int CampaignRank(int score, int maxima);

// The rank of the mission just ended: its score against ComputeMissionMaximum().
std::uint8_t ComputeMissionRank();
// The rank of the campaign: its score against the summed maxima of its won missions.
std::uint8_t ComputeCampaignRank();

}  // namespace hv
