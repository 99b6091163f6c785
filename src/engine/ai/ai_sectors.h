#pragma once
// Patrol geometry of the computer's zones: sectors of up to three lanes, built once per battle.
#include <cstdint>

#include "ai_zones.h"

namespace hv {

// Fills the sectors of every normal zone 5..4 + AiZoneCount (home zones get none).
void BuildZoneSectors();

// The three steps of BuildZoneSectors for one zone.
void BuildLaneSectors(int zone);
void MeasureLanes(int zone);
void BuildCornerSectors(int zone);

struct TStep {
  int dx = 0;
  int dy = 0;
  bool operator==(const TStep&) const = default;
};
// A diagonal step from a toward b; equal coordinates step by +1.
TStep StepToward(std::int8_t ax, std::int8_t ay, std::int8_t bx, std::int8_t by);

// Sets the Lane of a group's members once the group holds a sector.
void AssignLanes(int group);

// Zone z when z is a zone number 1..26, else nullptr: zone numbers come from fields that may be
// unset (0), so callers never index with them blindly.
TAiZone* ZoneOrNull(int z);
// Sector s of zone z when both are in use, else nullptr.
TAiSector* SectorOrNull(int z, int s);

}  // namespace hv
