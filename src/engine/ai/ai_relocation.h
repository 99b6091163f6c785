#pragma once
// Computer groups moving from zone to zone: the decision, the choice of a neighbouring zone with
// room, the journey to its centre and the arrival.
#include "game_state.h"

namespace hv {

// Whether the unit's group is to move to another zone now.
bool WantsRelocation(TUnitId unit);
// Whether some neighbour of the group's zone has room for the group.
bool HasFreeNeighbourZone(TUnitId unit);
// Zone z has room for group g: more sectors than groups in it plus one, and a free sector with
// enough usable lanes.
bool ZoneHasRoom(int zone, int group);
// Picks the group's new zone among the neighbours and writes it into the group.
void RelocateGroup(TUnitId unit);
// Orders every live member to the centre of the group's zone.
void SendGroupToZoneCentre(int group);
// After a move with Order 10: waits for a sector (11) or attacks the zone's station (12) on arrival.
void CheckZoneArrival(TUnitId unit);

}  // namespace hv
