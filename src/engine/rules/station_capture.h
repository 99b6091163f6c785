#pragma once
// Stations change hands when a unit ends its move on one.
#include "game_state.h"

namespace hv {

// owner: the side whose stations the unit can take (2 for a player unit, 1 for a computer unit).
void CheckCaptures(TUnitId id, int owner);
bool CheckCaptureAt(TUnitId id, int owner);
// Flips station k (1..count) to the other side, pays a first liberation, shows the notice.
void FlipStation(int k);
// A computer unit that reaches the major station of its own zone early holds it.
void CheckStationGarrison(TUnitId id);
void GarrisonStation(int k, TUnitId id);

}  // namespace hv
