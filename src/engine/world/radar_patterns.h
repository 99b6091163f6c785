#pragma once
// The radar masks, the rule of which classes detect which, and the coverage levels that a
// player unit's scan paints on the map.
#include <cstdint>

#include "game_state.h"
#include "map_grid.h"
#include "table.h"
#include "unit_classes.h"

namespace hv {

constexpr int LargestRadarPattern = 5;

void BuildRadarPatterns();
// The mask a unit of this Radar value scans with: values above 5 have no mask of their own and
// use the largest.
const TRadarPattern& RadarPatternFor(int radar);

// Whether an observer of class o can detect a unit of class t.
bool DetectionRule(int o, int t);

// The detection rule holds and the target's own cell lies in the observer's mask.
bool CanSeeUnit(TUnitId observer, TUnitId target);
// Appends the main id of the unit in cell to ScanContacts when the scanner can detect it. A full
// list keeps its first 20 contacts.
void AddContact(TUnitId scanner, TMapValue cell, bool playerTargets);

// Raise or wipe the coverage level of map cell (x, y), cell being the value found there, and
// compose the cell into the cell bitmap.
void MarkCoverage(int x, int y, TMapValue cell, TUnitId scanner);
void ClearCoverage(int x, int y, TMapValue cell);

// Where the cell code of (x, y) is held: the map value, or the Under of the lowest unit of a
// stack (an aircraft that landed on a ship holds the ship's id in its Under).
std::uint16_t& CellCodeHolder(int x, int y);

}  // namespace hv
