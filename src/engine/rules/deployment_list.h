#pragma once
// The bought aircraft, artillery and radars that wait off the map until the player puts them down
// by hand, and the list from which he picks them. A listed unit has MarkCode 1; the rows follow
// the slots of the listed units, so a placed unit keeps its (empty) row and nothing moves up.
#include <cstdint>
#include <vector>

#include "game_state.h"

namespace hv {

// The player's live aircraft, artillery and radars off the map, in slot order.
std::vector<TUnitId> WaitingForDeployment();

struct TDeploymentRow {
  TUnitId Id = 0;
  bool Waiting = false;  // false: placed, the row shows empty
  bool operator==(const TDeploymentRow&) const = default;
};

// The list as it is shown while deployment is under way: every waiting unit is listed (a unit
// that came later joins in its slot's place), DeployPendingCount counts them, the HQ is disabled.
// Row r of the list is entry r - 1.
std::vector<TDeploymentRow> PrepareDeploymentList();

// A click on row (1-based) of the list picks its unit while it still waits; the unit picked, or 0.
TUnitId PickDeploymentRow(int row);

// After the picked unit was placed: it is counted off; the deployment ends with the last one, or
// when no allowed cell is left for the units still waiting: those are not made after all, their
// prices go back to the production points and their slots are freed. True when it ended.
bool CountOffPlacedUnit();

// The deployment timer's tick: once the battle window is active, the deployment notice, and the
// return of the waiting units when no allowed cell exists. True when the timer is to stop.
bool DeploymentTimerTick();

void EndDeployment();

}  // namespace hv
