#pragma once
// One unit's order for the turn: the move toward its destination, its radar scan, and what
// follows from where it stands (captures, escort arrival, mission goals, the next unit).
//
// The end of a mission unwinds. Whoever finds MissionOver set calls EndMissionAndUnwind(): it
// runs EndMission (the end-of-mission window included) and then throws MissionEnded, so that no
// caller (an order inside the fire-order wait, the enemy phase inside the last order, a group
// move) goes on working on the game EndMission left behind. MissionEnded is not a GameError: the
// event-handler boundary catches it quietly (CatchMissionEnd). A nested message loop (the
// fire-order wait) ends when a handler inside it reports MissionEnded and rethrows it afterwards.
#include <cstdint>

#include "game_state.h"
#include "map_geometry.h"
#include "mission_end.h"

namespace hv {

[[noreturn]] void EndMissionAndUnwind();

// One order of one unit; id 0 does nothing.
void ExecuteOrder(TUnitId id);
// Sets DestX/DestY to this turn's reachable cell toward the destination, or to (0, 0).
void ChooseWaypoint(TUnitId id);
// An acceptable reachable cell near the waypoint, or (0, 0). Reads ReachGrid.
TCell NearestFreeCell(TUnitId id, int wx, int wy);
// The spacing rule: a computer unit keeps clear of the other computer units.
bool IsSpacedCell(TUnitId id, int x, int y);
// One step of one record (silent = true for the rear cell of a two-cell ship).
void StepUnit(TUnitId id, int oldX, int oldY, int newX, int newY, std::uint8_t heading, bool silent);

}  // namespace hv
