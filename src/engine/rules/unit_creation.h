#pragma once
// Making units: from their class and the player's technology levels, placed at their alliance's
// entry area and named from their side's name file.
#include <cstdint>

#include "game_state.h"
#include "map_geometry.h"
#include "map_grid.h"

namespace hv {

// 1 or 2; in a game of side 2 against side 11 (either way round) side 11 counts as alliance 1.
// 0 for a side outside 1..12.
std::uint8_t GetAlliance(std::uint8_t side);

// Makes unit id (a main unit of either band) of class cls in force group group (0 for bought units).
// Ships are placed at the entry area; in a game (GameKind 1..3) the unit is named. A ship that
// finds no open cell is taken out of the game again (see AutoPlaceUnit).
void CreateUnit(TUnitId id, std::uint8_t cls, std::uint8_t group);

// Creates the units queued on the purchase screen (PurchaseQueueCounts) in free player slots.
void CommitPurchases();
// PlayerUnitCount := the highest live player slot; PlayerAircraftCount := the live aircraft.
void CountPlayerUnits();

// Puts a new ship next to its alliance's entry zone: the first entry area, the second, the second
// 4 cells further in, then both areas stepping 4 cells further into the map each time. Returns
// false, having taken the unit out of the game (Alive 0, off the map, not a loss), when no open
// cell exists anywhere along that way.
bool AutoPlaceUnit(TUnitId id);

// Sets a unit (a main or a rear cell) onto a map cell.
void PutUnitOnMap(TUnitId id, std::uint8_t x, std::uint8_t y, THeading heading);

// Helpers shared by the placement steps of the set-up.

// The id is a main unit of its band: 60001..60089 or 60201..60300.
bool IsMainUnitId(TUnitId id);
// Takes a unit and, for a two-cell ship, its rear cell off the map, putting the covered values back.
// A cell that no longer holds the id is left alone.
void LiftUnit(TUnitId id);
// Sets the unit onto (x, y) with heading h; a two-cell ship's rear cell goes to (rx, ry).
void SetUnitOnCell(TUnitId id, int x, int y, THeading h, int rx, int ry);
// Takes a unit out of the game: off the map, Alive 0 (its rear record too), its price taken back
// from EnemyForceValue and, once the AI groups are built, its group's live count lowered. Not a
// loss: nothing is logged.
void TakeOutOfGame(TUnitId id);

}  // namespace hv
