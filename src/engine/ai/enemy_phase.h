#pragma once
// The computer's phase: its groups take sectors and patrol their lanes, react to sighted player
// units, move between zones and attack stations; every unit scans and fires within its order.
#include <cstdint>

#include "game_state.h"

namespace hv {

// The whole enemy phase; called by EndPlayerPhase.
void RunEnemyPhase();

// Gives a group a free sector of its zone (or sets its members to hold) and its members lanes.
void AssignSector(int group);
// Sends every member to the far end of its lane in the group's sector.
void SendGroupToLanes(int group);
// Order 1 -> 2 once the unit is on its lane.
void CheckOnLane(TUnitId unit);
// Turns a patrolling unit at the ends of its lane.
void PatrolLane(TUnitId unit);
// A computer aircraft's scan point for this turn.
void ChooseAircraftPatrol(TUnitId unit);

}  // namespace hv
