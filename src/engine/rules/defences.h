#pragma once
// The computer's fixed defences: artillery around its stations and on or near land cells of
// terrain tiles 59 and 8, and the search for a random free land cell near a point.
#include <cstdint>

#include "game_state.h"
#include "map_geometry.h"

namespace hv {

// Artillery type 1..5 -> class 100, 103, 104, 105, 106; types above 5 take class 106, type 0 class 100.
std::uint8_t ArtilleryClass(int type);

// value = count x 100 + chance %: count units near each computer station, one more with that chance.
void PlaceStationDefences(std::uint16_t value, std::uint8_t maxType);
// Each free land cell of tile 59 gets one unit with chance %.
void PlaceTile59Defences(std::uint8_t chance, std::uint8_t maxType);
// Like the stations, around every land cell of tile 8; value 0 means none.
void PlaceTile8Defences(std::uint16_t value, std::uint16_t maxType);

// Makes artillery (or radar) unit id of class cls on a cell, at its class values.
void CreateDefenceUnit(TUnitId id, std::uint8_t cls, TCell cell);

// A random land cell near (x, y): within the squares of size 1..radius around it (the centre
// itself when radius is 0), on the map, holding a cell code (not empty, no unit), Land and not
// MiniMapDark. (0, 0) when there is none. A radius above 3 is a RangeError.
TCell PickRandomFreeCell(std::uint8_t x, std::uint8_t y, std::uint8_t radius);

}  // namespace hv
