#pragma once
// Setting up a new mission: the map, both forces from the force list file, and the starting places
// that the scenario asks for. Every random search is bounded, falls back to a scan in order, and
// has a defined outcome when nothing qualifies (noted at each routine).
//
// The force list file BAZE\TAKT.TXT holds integers. An entry is a key line whose first integer is
// the scenario code + 0 (the player's forces) or + 1 (the computer's), the rest of the line ignored,
// then 81 integers on any lines: the first ignored, then 20 force groups of ClassA CountA ClassB
// CountB (ClassA 0: an empty group). The first line whose first integer is the key wins.
#include <cstdint>
#include <utility>

#include "game_state.h"

namespace hv {

// Builds the mission for GameKind 1..3; nothing for other kinds. At the end every unit that could
// not be given a place (X still 0) is taken out of the game.
void SetUpMission();

// Creates the units of entry code + side (0 player, 1 computer). No entry: the side gets no units.
// Units beyond the side's band (89 player, 100 computer) are not made; a ClassB of 0 makes none.
void LoadForces(std::uint8_t code, std::uint8_t side);

// The class to create instead in a campaign mission, lowering the budget (word arithmetic: a budget
// below 0 wraps above 5000 and allows no further upgrade).
std::uint8_t UpgradeCampaignEnemy(std::uint8_t cls, std::uint16_t& budget);

// The class range lo..hi that a DeployClasses byte stands for.
std::pair<int, int> DeployClassRange(std::uint8_t v);

// Pre-placed player units. An entry whose cell and the cell right of it both hold units, whose cell
// lies off the map, or (two-cell ships) whose rear cell is off the map, taken or behind a heading
// other than 0, 2, 4 or 6, is skipped. A unit taken out for want of an entry cell is brought back
// by its fixed cell.
void PlaceFixedUnits();
// Spreads the computer's groups of the DeployClasses over the normal zones, evenly.
void DeployGroupsInZones();
// Puts a group from a home zone next to each computer station that the scenario guards.
void GarrisonEnemyStations();
// Places a garrison group's members near its zone's origin, walking along x from their starting
// places; members 1..4 start at +(1, 1), +(4, 1), +(1, 4), +(4, 4) and step +1, -1, +1, -1.
void PlaceGroupNearZone(std::uint8_t group);
// Moves a computer unit to a cell as a group member waiting in its zone (Order 11, or 12 when
// objective 1 is of kind 1), heading 2; a two-cell ship's rear cell goes to (x, y - 1).
void PlaceGroupUnit(TUnitId id, std::uint8_t x, std::uint8_t y, std::uint8_t zone);
// Puts every aircraft of both sides next to one of its side's stations.
void PlaceMissionAircraft();
// The number-th aircraft of its side: a station of its own not yet taken by an earlier aircraft of
// the side while there are enough stations, else any station of its own with room. False (and the
// aircraft taken out of the game) when no station of its side has a free land cell.
bool PlaceAircraftAtStation(TUnitId id, std::uint8_t number);
void PutAircraftAt(TUnitId id, std::uint8_t x, std::uint8_t y);
// The scenario's two special names.
void NameSpecialUnits();

}  // namespace hv
