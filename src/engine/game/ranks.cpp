#include "ranks.h"

#include <algorithm>

#include "campaign.h"
#include "campaign_state.h"
#include "game_state.h"

namespace hv {

namespace {

// n / d rounded to the nearest integer, halves to the even one (n >= 0, d > 0).
long long RoundedQuotient(long long n, long long d) {
  const long long q = n / d, twice_rest = 2 * (n % d);
  if (twice_rest > d || (twice_rest == d && q % 2 != 0)) return q + 1;
  return q;
}

// How many of the thresholds round(total x i / parts), i = 1..parts - 1, score reaches.
int ThresholdsReached(long long score, long long total, int parts) {
  int reached = 0;
  while (reached < parts - 1 && score >= RoundedQuotient(total * (reached + 1), parts)) ++reached;
  return reached;
}

}  // namespace

int MissionRank(int score, int maximum) { return LowestRank - ThresholdsReached(score, maximum, 13); }

int CampaignRank(int score, int maxima) {
  if (maxima <= 0) return LowestRank;
  // Past the last threshold is the highest rank too.
  return std::max(HighestCampaignRank, LowestRank - ThresholdsReached(score, maxima, 28));
}

std::uint8_t ComputeMissionRank() {
  return static_cast<std::uint8_t>(MissionRank(MissionScore, ComputeMissionMaximum()));
}

std::uint8_t ComputeCampaignRank() {
  int maxima = 0;
  for (const TCampaignMission& m : CampaignState.Missions)
    if (m.Result > 0) maxima += m.MaxScore;
  return static_cast<std::uint8_t>(CampaignRank(CampaignState.CampaignScore, maxima));
}

}  // namespace hv
