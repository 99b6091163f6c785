/*
 * Changes ProductionPoints and MissionScore for one game event at a time and then refreshes both
 * labels. AwardPoints pays fixed sums or shares of the class price, and leaves the end of the
 * mission to MissionEndBonus. That path reads MissionResult, TurnNumber and the first objective,
 * so these must be final before EventMissionEnd is sent.
 */
#include "points.h"

#include <string>

#include "battle_host.h"
#include "game_state.h"
#include "objectives.h"
#include "unit_classes.h"

namespace hv {

namespace {

// Rounds num / den to the nearest integer, an exact half upward (num, den >= 0). Integer
// arithmetic keeps 2.5 and 10.5 exact halves.
long long RoundHalfUp(long long num, long long den) { return (2 * num + den) / (2 * den); }

void AddScore(long long n) {
  // The sum is signed, so a deduction larger than the score ends at 0 instead of wrapping.
  long long s = MissionScore + n;
  MissionScore = static_cast<std::uint16_t>(s < 0 ? 0 : s);
}

// Turns ahead of the threshold the result reached, never below 0.
long long TurnsAhead() {
  const TObjective& o = Objectives[1];
  long long threshold = -1;
  switch (o.Kind) {
    case ObjectiveTakeMajorStations:
    case ObjectiveDestroyClass:
    case ObjectiveDestroyAll:
      if (MissionResult == ResultMinorVictory) threshold = o.Minor;
      if (MissionResult == ResultVictory) threshold = o.Victory;
      if (MissionResult == ResultMajorVictory) threshold = o.Major;
      break;
    case ObjectiveHoldMajorStations:
    case ObjectiveEscort:
      // These goals run to the turn limit, so all three victory grades share one threshold.
      if (MissionResult >= ResultMinorVictory && MissionResult <= ResultMajorVictory) threshold = o.TurnLimit;
      break;
    default:
      break;
  }
  // Still -1 when the result is no victory or the goal has no threshold: no bonus for turns.
  if (threshold < 0) return 0;
  long long a = threshold - TurnNumber;
  // A byte would wrap a negative count into a huge bonus.
  return a < 0 ? 0 : a;
}

void MissionEndBonus() {
  long long a = TurnsAhead();
  if (MissionResult == ResultMinorVictory) AddScore(100);
  if (MissionResult == ResultVictory) AddScore(300);
  if (MissionResult == ResultMajorVictory) AddScore(500);
  // Six turns ahead give 150 points when Major is below 47, otherwise 6.
  AddScore(Objectives[1].Major < 47 ? 25 * a : a);
  if (Difficulty == Cadet) {
    // A score of 30 stays 30; without the test the floor in AddScore would take it to 0.
    if (MissionScore >= 50) AddScore(-50);
  } else if (Difficulty == Admiral) {
    AddScore(50);
  }
}

}  // namespace

void AwardPoints(std::uint8_t event, std::uint8_t cls) {
  switch (event) {
    case EventMajorStationLiberated:
      ProductionPoints += 300;
      break;
    case EventStationLiberated:
      ProductionPoints += 150;
      AddScore(8);
      break;
    case EventEnemyDestroyed: {
      long long price = ClassTable[cls].Price;
      // 14 percent of the price: 75 gives 10.5, rounded up to 11.
      ProductionPoints += static_cast<std::int32_t>(RoundHalfUp(14 * price, 100));
      if (Objectives[1].Kind != ObjectiveDestroyAll) AddScore(RoundHalfUp(price, 100));
      break;
    }
    case EventPlayerUnitLost:
      // A loss costs a tenth of that rate, 1.4 percent: a price of 750 takes 11 points. The score
      // is left alone.
      ProductionPoints -= static_cast<std::int32_t>(RoundHalfUp(14 * ClassTable[cls].Price, 1000));
      break;
    case EventEscortArrived:
      ProductionPoints += 200;
      break;
    case EventMissionEnd:
      MissionEndBonus();
      break;
    default:
      break;
  }
  ShowPointsAndScore();
}

void ShowPointsAndScore() {
  Host().SetPointsLabel("PP:" + std::to_string(ProductionPoints));
  Host().SetScoreLabel("BOD:" + std::to_string(MissionScore));
}

}  // namespace hv
