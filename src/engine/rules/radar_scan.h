#pragma once
// Radar scans and what follows from their contacts: revealing computer units, the player's
// fire-order wait, the computer's fire by priority, the sightings of the enemy phase and the
// last-seen markers of hidden computer ships.
#include <cstdint>

#include "contacts.h"
#include "game_state.h"
#include "map_grid.h"

namespace hv {

// mark 1: the scan that follows an order; mark 0: the clearing scan at the end of the player phase.
void RadarScan(TUnitId unit, std::uint8_t mark);
void ProcessContacts(TUnitId scanner);
void SortContacts();
void RememberSightings();
void ReportNewContact(TUnitId unit);
void HideEnemies();
// The code the hidden unit's Under takes; a marker is made unless the cell is a station or the
// marker list is full.
TCellCode PushLastSeenMarker(TUnitId unit);
void RestoreLastSeenMarkers();


}  // namespace hv
