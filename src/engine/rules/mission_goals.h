#pragma once
// Whether the mission is over and with which result, and its end.
#include "game_state.h"

namespace hv {

// Result by the turn the objective was met (kinds 1, 3, 5) and by a count (kinds 2, 4): each
// later threshold overwrites the earlier result; a miss leaves it as it was.
void GradeByTurn();
void GradeByCount(int n);

// After each player order, REPAIR and a capture. Returns MissionOver.
bool CheckMissionGoals();
// After the enemy phase.
void CheckEndOfTurn();
// The closing bonus, the campaign bookkeeping and the switch to the end-of-mission window.
void EndMission();
// The player quits the mission from the HQ: it is over, aborted. Whoever finds MissionOver set
// ends it (orders.h).
void AbortMission();

// A player unit of the escorted class standing exactly on the destination station.
bool EscortArrived(TUnitId id);
// Counts the escort as arrived and takes it off the map (not a loss).
void CompleteEscort(TUnitId id);

}  // namespace hv
