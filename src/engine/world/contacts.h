#pragma once
// What the radar scans found: the contacts of the running scan, the player units the computer
// sighted this enemy phase, and the last-seen markers of hidden computer units.
#include <cstdint>

#include "game_state.h"
#include "table.h"

namespace hv {

// Entry 0 = number of contacts; 1..n the main ids in the order met.
extern Table<TUnitId, 0, 20> ScanContacts;
// Entry 0 = number listed; 1..30 slots, 0 = free.
extern Table<TUnitId, 0, 30> SightedPlayerUnits;

struct TLastSeenMarker {
  std::uint8_t X = 0, Y = 0;
  std::uint16_t SavedSymbol = 0;  // the symbol the marker replaced
  bool operator==(const TLastSeenMarker&) const = default;
};

// Entry 0's X = number of markers; 1..29 usable.
extern Table<TLastSeenMarker, 0, 29> LastSeenMarkers;

}  // namespace hv
