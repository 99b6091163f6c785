#pragma once
// What the radar scans found: the contacts of the running scan, the player units the computer
// sighted this enemy phase, and the last-seen markers of hidden computer units.
#include <cstdint>

#include "unit_record.h"
#include "table.h"

namespace hv {

struct TLastSeenMarker {
  std::uint8_t X = 0, Y = 0;
  std::uint16_t SavedSymbol = 0;  // the symbol the marker replaced
  bool operator==(const TLastSeenMarker&) const = default;
};

}  // namespace hv
