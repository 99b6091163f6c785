/*
 * Judges the mission against Objectives[1], writes MissionOver and MissionResult, and closes the
 * mission. CheckMissionGoals looks after single orders for goals that can be met at once, while
 * CheckEndOfTurn settles the turn limits after the enemy phase; both grade through GradeByTurn or
 * GradeByCount. They judge the present state of units, stations and loss log, so captures, losses
 * and escort arrivals must be entered before they run. EndMission then acts on the stored result.
 */
#include "mission_goals.h"

#include "battle_host.h"
#include "campaign.h"
#include "campaign_state.h"
#include "loss_log.h"
#include "map_grid.h"
#include "objectives.h"
#include "points.h"
#include "screen_state.h"
#include "stations.h"
#include "unit_classes.h"

namespace hv {

namespace {

bool AnyPlayerUnitAlive() {
  for (int k = 1; k <= PlayerUnitCount; ++k)
    if (UnitTable[PlayerUnitBase + k].Alive) return true;
  return false;
}

bool AnyComputerUnitAlive() {
  for (int k = 1; k <= EnemyUnitCount; ++k)
    if (UnitTable[EnemyUnitBase + k].Alive) return true;
  return false;
}

// Kind 4's end: on turn TurnLimit once every player unit on the map has acted (a bought unit
// still waiting for deployment cannot act and must not hold the mission open), or when no unit
// of the escorted class is left.
bool EscortObjectiveEnds() {
  const TObjective& goal = Objectives[1];
  bool all_acted = true;
  bool escorts_left = false;
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    const TUnitRecord& u = UnitTable[PlayerUnitBase + k];
    if (!u.Alive) continue;
    if (u.X > 0 && !u.Acted) all_acted = false;
    if (u.Class == goal.TargetClass) escorts_left = true;
  }
  // Both parts need care: turn TurnLimit stays open until the units on the map have acted, but the
  // loss or arrival of the last escort ends the goal on any turn.
  return (TurnNumber >= goal.TurnLimit && all_acted) || !escorts_left;
}

int CountMajorStations(int owner) {
  int n = 0;
  for (int k = 1; k <= StationCount(); ++k)
    if (StationTable[k].Rank == RankMajor && StationTable[k].Owner == owner) ++n;
  return n;
}

int CountComputerTransportersLost() {
  int n = 0;
  // Entry 0 is the counter of the log, not a loss, so the scan starts at 1.
  for (int i = 1; i <= LossLog[0].Class; ++i)
    if (LossLog[i].Owner == OwnerComputer && IsTransporterClass(LossLog[i].Class)) ++n;
  return n;
}

int CountComputerLosses(int cls) {
  int n = 0;
  for (int i = 1; i <= LossLog[0].Class; ++i)
    if (LossLog[i].Owner == OwnerComputer && LossLog[i].Class == cls) ++n;
  return n;
}

}  // namespace

// Relies on Minor being the latest turn and Major the earliest. With 20, 15 and 10, turn 12 passes
// the first two tests and ends as a victory.
void GradeByTurn() {
  const TObjective& goal = Objectives[1];
  if (TurnNumber <= goal.Minor) MissionResult = ResultMinorVictory;
  if (TurnNumber <= goal.Victory) MissionResult = ResultVictory;
  if (TurnNumber <= goal.Major) MissionResult = ResultMajorVictory;
}

// Here the thresholds must rise instead: with 2, 4 and 6, a count of 5 is a victory, and a count
// of 1 writes nothing.
void GradeByCount(int n) {
  const TObjective& goal = Objectives[1];
  if (n >= goal.Minor) MissionResult = ResultMinorVictory;
  if (n >= goal.Victory) MissionResult = ResultVictory;
  if (n >= goal.Major) MissionResult = ResultMajorVictory;
}

bool CheckMissionGoals() {
  MissionOver = 0;
  // MissionOver has just been cleared, so an abort must set it again here or the mission would go
  // on.
  if (MissionResult == ResultAborted) {
    MissionOver = 1;
    return true;
  }
  // Does not return, so that a goal met by the same order can replace the defeat. When the last
  // escort arrives, CompleteEscort clears its Alive; no player unit may be left, yet the switch
  // still grades the arrivals.
  if (!AnyPlayerUnitAlive()) {
    MissionOver = 1;
    MissionResult = ResultDefeat;
  }
  const TObjective& goal = Objectives[1];
  switch (goal.Kind) {
    case ObjectiveTakeMajorStations:
      if (CountMajorStations(OwnerComputer) == 0) {
        MissionOver = 1;
        GradeByTurn();
      }
      break;
    case ObjectiveDestroyClass:
      if (CountComputerLosses(goal.TargetClass) >= goal.TargetCount) {
        MissionOver = 1;
        GradeByTurn();
      }
      break;
    case ObjectiveEscort:
      if (EscortObjectiveEnds()) {
        MissionOver = 1;
        GradeByCount(goal.Arrived);
      }
      break;
    case ObjectiveDestroyAll:
      if (!AnyComputerUnitAlive()) {
        MissionOver = 1;
        GradeByTurn();
      }
      break;
    // Holding stations and hunting transporters are judged by CheckEndOfTurn alone.
    default:
      break;
  }
  return MissionOver != 0;
}

void CheckEndOfTurn() {
  MissionOver = 0;
  // Unlike in CheckMissionGoals, a player without units has lost here whatever the goal says.
  if (!AnyPlayerUnitAlive()) {
    MissionOver = 1;
    MissionResult = ResultDefeat;
    return;
  }
  const TObjective& goal = Objectives[1];
  switch (goal.Kind) {
    case ObjectiveTakeMajorStations:
    case ObjectiveDestroyClass:
      // Minor is the last turn on which GradeByTurn gives a victory. A goal met by an order was
      // already found by CheckMissionGoals, so reaching this point means defeat.
      if (TurnNumber == goal.Minor) {
        MissionOver = 1;
        MissionResult = ResultDefeat;
      }
      break;
    case ObjectiveHoldMajorStations:
      // Judged once the enemy phase of turn TurnLimit is over, whether or not every computer unit
      // found something to do in it.
      if (TurnNumber >= goal.TurnLimit) {
        MissionOver = 1;
        GradeByCount(CountMajorStations(OwnerPlayer));
      }
      break;
    case ObjectiveEscort:
      if (EscortObjectiveEnds()) {
        MissionOver = 1;
        // Set first, because GradeByCount writes nothing when the count is below Minor.
        MissionResult = ResultDefeat;
        GradeByCount(goal.Arrived);
      }
      break;
    case ObjectiveDestroyAll:
      if (TurnNumber >= goal.Minor) {
        MissionOver = 1;
        // Clearing the map this late earns no more than a minor victory; the better results need
        // an earlier turn.
        MissionResult = AnyComputerUnitAlive() ? ResultDefeat : ResultMinorVictory;
      }
      break;
    case ObjectiveHuntTransporters:
      // Judged at its turn limit like the other timed goals, by the transporters destroyed;
      // otherwise such a mission could never end while the player has a unit left.
      if (goal.TurnLimit > 0 && TurnNumber >= goal.TurnLimit) {
        MissionOver = 1;
        MissionResult = ResultDefeat;
        GradeByCount(CountComputerTransportersLost());
      }
      break;
    default:
      break;
  }
}

void EndMission() {
  AwardPoints(EventMissionEnd, 0);
  if (GameKind == KindCampaign) {
    // A campaign finishes with a defeat, an abort or when the mission list has no next entry,
    // shown by a 0. Results are recorded for the three victories.
    bool lost = MissionResult == ResultDefeat || MissionResult == ResultAborted;
    if (lost || GetCampaignMission(static_cast<std::uint8_t>(CampaignState.CampaignCode & 0xFF),
                                   CampaignState.MissionIndex + 1) == 0) {
      CampaignState.Finished = 1;
    }
    if (MissionResult >= ResultMinorVictory && MissionResult <= ResultMajorVictory) RecordCampaignResult();
  }
  Host().ShowEndOfMission();
}

void AbortMission() {
  MissionOver = 1;
  MissionResult = ResultAborted;
}

bool EscortArrived(TUnitId id) {
  if (!IsPlayerUnit(id)) return false;
  const TUnitRecord& u = UnitTable[id];
  const TObjective& goal = Objectives[1];
  if (u.Class != goal.TargetClass) return false;
  // Guards the table access: 0 names no station, and a number above StationCount has no station
  // behind it.
  if (!StationTable.InRange(goal.Destination) || goal.Destination == 0 || goal.Destination > StationCount()) {
    return false;
  }
  const TStation& s = StationTable[goal.Destination];
  return u.X == s.X && u.Y == s.Y;
}

namespace {
void TakeOffMap(TUnitId id) {
  TUnitRecord& u = UnitTable[id];
  u.Visible = 0;
  // A unit off the map has X = 0 and no cell to give back; writing the grid for it would miss the
  // map.
  if (u.X > 0) {
    Host().DrawTerrainCell(u.Under, u.X, u.Y);
    CopyCellToView(u.X, u.Y);
    MapGrid[u.X][u.Y] = u.Under;
    Host().UpdateMinimapCells(u.X, u.Y, 0, 0);
  }
  u.X = 0;
  u.Y = 0;
  u.Alive = 0;
}
}  // namespace

void CompleteEscort(TUnitId id) {
  AwardPoints(EventEscortArrived, 0);
  // Counted before the unit goes, since the next goal check reads Arrived. Hull marks are likewise
  // removed while the ship still has its position, and no entry is made in the loss log.
  Objectives[1].Arrived = static_cast<std::uint8_t>(Objectives[1].Arrived + 1);
  Host().ShowUnitCard(id, false);
  TUnitRecord& u = UnitTable[id];
  bool two_cell = IsTwoCellClass(u.Class);
  if (two_cell && u.Heading % 2 == 1) UpdateHullMarks(id, true);
  TakeOffMap(id);
  if (two_cell) TakeOffMap(static_cast<TUnitId>(id + RearCellOffset));
}

}  // namespace hv
