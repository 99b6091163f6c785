#pragma once
// The computer's phase: its groups take sectors and patrol their lanes, react to sighted player
// units, move between zones and attack stations; every unit scans and fires within its order.
#include <cstdint>

#include "game_state.h"

namespace hv {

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
