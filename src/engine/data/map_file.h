#pragma once
// The map files BAZE/ZEM/A<n>_OST.TXT and the names of the stations.
//
// A map file is text, every number stored as its low 8 bits:
//   W H T                         size and terrain tile set
//   kind code x y name            object lines (name: up to 10 characters, ignored); kind 1 places,
//   ...                           any other kind but 0 is skipped; a line of kind 0 (written in full,
//   0 0 0 0 END                   four numbers) ends the objects
//   three lines, each beginning with a number (ignored)
//   z Size X Y N1 N2 N3 N4 N5 HomeCode Station     zone lines, ascending z; z = 0 ends them
#include <cstdint>
#include <filesystem>
#include <string>

#include "game_state.h"
#include "short_string.h"
#include "stations.h"

namespace hv {

class TextReader;

// GameFolder + "/BAZE/ZEM/A<n>_OST.TXT".
std::filesystem::path MapFilePath(std::uint16_t n);

// Reads map n into the grid, the stations and the zone headers; n = 0 does nothing. A file that
// cannot be read, holds a non-number or breaks the map's limits shows "FATAL ERROR LOADING FILE";
// what was read before stays. The grid is not cleared first (ClearMap does that). True when the
// whole file was read.
bool LoadMapFile(std::uint16_t n);

// The side length of the terrain body of an object code: 5, 3, 2 or 1.
std::uint8_t GetObjectSize(std::uint8_t code);
// Places the body of code with its top-left cell (x, y); cells outside the map are skipped.
void PlaceMultiCellObject(std::uint8_t code, int base, int x, int y);
// Resets the 26 zone headers and reads the zone lines.
void ReadZoneSection(TextReader& in);

struct TStationName {
  ShortString<20> First;
  ShortString<20> Second;
  bool operator==(const TStationName&) const = default;
};
// Name k of the current scenario's region; both parts empty for k outside 1..10 or a region
// outside 1..17.
TStationName GetStationName(std::uint8_t k);
// "Major Station " / "Station " + the name of station k, or its coordinates "X-Y"; empty for k
// outside 1..25.
std::string GetStationLabel(std::uint8_t k);

}  // namespace hv
