/*
 * Loads a map's text file into the shared grid, station table and zone table, and builds the
 * stations' names. LoadMapFile reads the size line, then the objects, then the zones, because a
 * zone is checked against the stations already placed; linking comes last as it needs both. The
 * objectives must be set before loading, since they decide whether major stations stay major.
 * StationTable[0].X is the number of stations, and the stations themselves start at entry 1.
 */
#include "map_file.h"

#include <cstdlib>

#include "ai_zones.h"
#include "battle_host.h"
#include "errors.h"
#include "game_folder.h"
#include "game_state.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "objectives.h"
#include "scenario.h"
#include "text_reader.h"

namespace hv {


namespace {

constexpr int kMaxStations = 25;
constexpr int kGridLimit = 100;

// Station codes and their cell symbols.
constexpr std::uint8_t kPlayerMajor = 1, kComputerMajor = 2, kPlayerStation = 3, kComputerStation = 4;

void Reject(const TextReader& in, const std::string& what) { throw IoError(in.Where(what)); }

// Within the size the file declared, which the size line checked against the grid.
bool InsideMap(int x, int y) { return x >= 1 && x <= MapWidth && y >= 1 && y <= MapHeight; }

// A cell holds its symbol times 100, so symbol 37 is stored as 3700.
void Put(int x, int y, int symbol) { MapGrid[x][y] = static_cast<TMapValue>(symbol * 100); }

// A map without "take" or "hold" objectives has no major stations.
bool MajorStationsInPlay() {
  for (int i = 1; i <= 2; ++i) {
    const std::uint8_t kind = Objectives[i].Kind;
    if (kind == ObjectiveTakeMajorStations || kind == ObjectiveHoldMajorStations) return true;
  }
  return false;
}

void AddStation(const TextReader& in, std::uint8_t code, std::uint8_t x, std::uint8_t y) {
  const int count = StationTable[0].X;
  if (count >= kMaxStations) Reject(in, "more than 25 stations");
  TStation& s = StationTable[count + 1];
  s.X = x;
  s.Y = y;
  const bool major = code == kPlayerMajor || code == kComputerMajor;
  // Major codes 1 and 2 are already the owner; normal codes 3 and 4 become owners 1 and 2.
  s.Owner = major ? code : static_cast<std::uint8_t>(code - 2);
  s.InitialOwner = s.Owner;
  s.Rank = major ? RankMajor : RankNormal;
  s.HeldByPlayer = code == kPlayerMajor ? 1 : 0;
  // Raised only once the entry is filled in; AddStation takes the next free place from this count.
  StationTable[0].X = static_cast<std::uint8_t>(count + 1);
}

// Chooses the symbol by code range. Only the object's own cell is checked against the declared map
// size; the other cells of a large object are tested one by one in PlaceMultiCellObject.
void PlaceObject(const TextReader& in, std::uint8_t code, std::uint8_t x, std::uint8_t y, bool majors) {
  if (code == 0) return;
  if (!InsideMap(x, y)) Reject(in, "object at " + std::to_string(x) + "-" + std::to_string(y) + " lies outside the map");
  if (code <= 4) {
    // Turns code 1 into 3 and 2 into 4 before both calls below, so the table gets a normal station
    // and the grid shows symbol 39 or 40 where it would have had 37 or 38.
    if (!majors && code <= 2) code = static_cast<std::uint8_t>(code + 2);
    AddStation(in, code, x, y);
    Put(x, y, 36 + code);
  } else if (code <= 7) {
    Put(x, y, 36 + code);  // sector-line symbols 41..43
  } else if (code <= 12) {
    // Codes 8..12 become symbols 370..374; codes 13..57 in the next branch become 555..599.
    Put(x, y, 362 + code);  // solid terrain, tiles 0..4
  } else if (code <= 57) {
    Put(x, y, 542 + code);  // terrain tiles 5..49
  } else if (code <= 100) {
    PlaceMultiCellObject(code, 238, x, y);
  } else if (code <= 120) {
    Put(x, y, code - 100);  // station-name label
    // GetStationLabel uses names only for station numbers up to this count.
    ++StationLabelCount;
  } else {
    PlaceMultiCellObject(code, 254, x, y);
  }
}

void ReadObjects(TextReader& in, bool majors) {
  for (;;) {
    const std::uint8_t kind = in.ReadByte();
    const std::uint8_t code = in.ReadByte();
    const std::uint8_t x = in.ReadByte();
    const std::uint8_t y = in.ReadByte();
    in.ReadField(10);  // the object's name: for the map's author only
    if (kind == 1) PlaceObject(in, code, x, y, majors);
    in.SkipLine();
    // Tested after SkipLine, so the closing line is used up and ReadZoneSection starts on the line
    // after it. The end of the file also reads as kind 0 and ends the loop.
    if (kind == 0) return;
  }
}

// Links each station to the normal zone of size 6 that guards it.
void LinkStationsToZones() {
  // The count is taken from zone 5 on: with AiZoneCount 3, zones 5, 6 and 7 are looked at. If two
  // of them guard the same station, the higher number wins.
  for (int z = 5; z <= 4 + AiZoneCount && z <= 26; ++z) {
    const TAiZone& zone = AiZones[z];
    if (zone.Size == 6 && zone.Station >= 1 && zone.Station <= StationTable[0].X) {
      StationTable[zone.Station].Zone = static_cast<std::uint8_t>(z);
    }
  }
}

struct RegionNames {
  const char* first[10];
  const char* second;  // used where a name has no second part of its own
};

// Names with a second part of their own are written "first|second".
const RegionNames kRegions[17] = {
    {{"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Baker", "Fox", "Golf", "Lima", "King"}, "Station"},
    {{"Fox", "Golf", "Hotel", "India", "Juliet", "Jig", "Lima", "King", "Victor", "Whiskey"}, "Station"},
    {{"Lima", "King", "Nan", "Mike", "Oscar", "Papa", "Queen", "Romeo", "Sugar", "Tango"}, "Station"},
    {{"Queen", "Romeo", "Roger", "Sierra", "Victor", "Whiskey", "Yankee", "Zulu", "Uncle", "Zebra"}, "Station"},
    {{"Alabama", "New Alaska", "Arkansas", "Space Dakota", "Michigan", "Minnesota", "Missouri", "Montana",
      "Nebraska", "Nevada"},
     ""},
    {{"Ohio", "Kentucky", "New Idaho", "Louisiana", "Oklahoma", "Oregon", "Delaware", "Florida", "Georgia",
      "Hawaii"},
     "Station"},
    {{"Illinois", "Indiana", "New Iowa", "Kansas", "New Maine", "Maryland", "Colorado", "Vermont", "New Texas",
      "New Utah"},
     ""},
    {{"Vegas", "New|Miami", "New|Jersey", "Blue|Texax", "Elba", "Leipzig", "Berlin", "Munich", "", ""}, ""},
    {{"Vega", "Sirius", "Gemini", "Orion", "", "", "", "", "", ""}, ""},
    {{"Aachen", "Kiel", "Mainz", "Bochum", "Bayern", "Cologne", "Erfurt", "Munster", "Kassel", "Potsdam"},
     "Station"},
    {{"Freiburg", "Furth", "Hessen", "Munich", "Sachsen", "Siegen", "Ulm", "Donau", "Lubeck", "Altena"}, ""},
    {{"Veneto", "Milano", "Puglia", "Monza", "Bari", "Napoli", "Lazio", "Ancona", "Torino", "Lecco"}, "Station"},
    {{"Genova", "Modena", "Ferrara", "Aoste", "Varese", "Rimini", "Bologna", "Roma", "Como", "Parma"}, "Station"},
    {{"Volga", "Riga", "Smolensk", "Moscow", "Ural", "Minsk", "Lavov", "Kerch", "Kiev", "Odessa"}, ""},
    {{"", "", "", "", "", "", "", "", "", ""}, ""},
    {{"", "", "", "", "", "", "", "", "", ""}, ""},
    {{"", "", "", "", "", "", "", "", "", ""}, ""},
};

}  // namespace

// Map 7 is read from A7_OST.TXT.
std::filesystem::path MapFilePath(std::uint16_t n) {
  return GamePath("/BAZE/ZEM/A" + std::to_string(n) + "_OST.TXT");
}

// The side, in cells, of the square an object covers; a code not listed takes a single cell.
std::uint8_t GetObjectSize(std::uint8_t code) {
  switch (code) {
    case 58: case 212:
      return 5;
    case 131: case 134: case 137: case 161: case 164: case 167: case 216:
      return 3;
    case 63: case 65: case 83: case 85: case 191: case 193: case 195: case 197: case 199: case 219: case 239:
      return 2;
    default:
      return 1;
  }
}

void PlaceMultiCellObject(std::uint8_t code, int base, int x, int y) {
  const int s = GetObjectSize(code);
  // A size 5 object reaches from x - 1 to x + 3 and from y to y + 4 without its four corners, 21
  // cells in all. Smaller ones have x, y as their top left cell.
  const int firstColumn = s == 5 ? -1 : 0;
  const int lastColumn = s == 5 ? 3 : s - 1;
  for (int dr = 0; dr < s; ++dr) {
    for (int dc = firstColumn; dc <= lastColumn; ++dc) {
      const bool corner = s == 5 && (dr == 0 || dr == 4) && (dc == firstColumn || dc == lastColumn);
      if (corner) continue;
      const int cx = x + dc, cy = y + dr;
      // An object that sticks out over the edge is cut off there, not refused.
      if (!OnMap(cx, cy)) continue;
      // Symbols run on by 1 per column and 10 per row: code 58 with base 238, one column right and
      // two rows down, gives 238 + 58 + 1 + 20 = 317.
      Put(cx, cy, base + code + dc + 10 * dr);
    }
  }
}

void ReadZoneSection(TextReader& in) {
  for (int z = 1; z <= 26; ++z) {
    TAiZone& zone = AiZones[z];
    // Marks zones the file does not list. LinkStationsToZones wants size 6, so the Station such a
    // zone still holds has no effect there.
    zone.Size = 0;
    zone.X = 0;
    zone.Y = 0;
    zone.Neighbours.Fill(0);
    zone.HomeCode = 1;
  }
  // Passes over three lines that each start with a number. ReadInt skips blank lines on its way,
  // so those are not counted.
  for (int i = 0; i < 3; ++i) {
    in.ReadInt();
    in.SkipLine();
  }
  for (;;) {
    const std::uint8_t z = in.ReadByte();
    if (z == 0) return;
    // Size, x, y, five neighbours, home code and guarded station, in that order.
    std::uint8_t v[10];
    for (auto& field : v) field = in.ReadByte();
    const std::string zone_name = "zone " + std::to_string(z);
    // All checks run before AiZones[z] is touched, so a refused line leaves its zone as it was,
    // and before SkipLine, so the error names the right line.
    if (z > 26) Reject(in, zone_name + " above 26");
    if (!InsideMap(v[1], v[2])) {
      Reject(in, zone_name + " starts at " + std::to_string(v[1]) + "-" + std::to_string(v[2]) + ", outside the map");
    }
    for (int k = 3; k <= 7; ++k) {
      if (v[k] > 26) Reject(in, zone_name + " has neighbour " + std::to_string(v[k]) + ", above 26");
    }
    // A zone may guard only a station the file placed before it.
    if (v[9] > StationTable[0].X) {
      Reject(in, "zone " + std::to_string(z) + " guards station " + std::to_string(v[9]) + " of " +
                     std::to_string(StationTable[0].X));
    }
    in.SkipLine();
    TAiZone& zone = AiZones[z];
    zone.Size = v[0];
    zone.X = v[1];
    zone.Y = v[2];
    for (int k = 1; k <= 5; ++k) zone.Neighbours[k] = v[2 + k];
    zone.HomeCode = v[8];
    zone.Station = v[9];
    // Set anew by each line, so the last zone in the file decides: zone 9 gives 5.
    AiZoneCount = static_cast<std::uint8_t>(std::abs(z - 4));
  }
}

bool LoadMapFile(std::uint16_t n) {
  // Map number 0 returns before anything is cleared and shows no message.
  if (n == 0) return false;
  for (int k = 0; k <= 25; ++k) {
    // Zone outlives the reset and changes only where LinkStationsToZones finds a guarding zone.
    // Entry 0 is reset as well, because its X is the station count.
    const std::uint8_t zone = StationTable[k].Zone;
    StationTable[k] = TStation{};
    StationTable[k].Zone = zone;
  }
  StationLabelCount = 0;
  const bool majors = MajorStationsInPlay();
  bool zonesRead = false;  // the zones of an earlier map must not be linked to these stations

  try {
    TextReader in = TextReader::FromFile(MapFilePath(n));
    const std::uint8_t w = in.ReadByte();
    const std::uint8_t h = in.ReadByte();
    const std::uint8_t t = in.ReadByte();
    in.SkipLine();
    if (w < 1 || w > kGridLimit || h < 1 || h > kGridLimit) {
      Reject(in, "map size " + std::to_string(w) + " x " + std::to_string(h) + " outside 1..100");
    }
    // Must be set before ReadObjects and ReadZoneSection, which test positions against them
    // through InsideMap.
    MapWidth = w;
    MapHeight = h;
    TileSetNumber = t;
    ReadObjects(in, majors);
    // Set before the call because ReadZoneSection begins by resetting all 26 zones; even if it
    // then fails, only zones of this map can be linked.
    zonesRead = true;
    ReadZoneSection(in);
  } catch (const IoError& e) {
    // The box keeps its fixed text; the reason, with the file and line, goes under it.
    Host().MessageBox(std::string("FATAL ERROR LOADING FILE\n\n") + e.what());
    if (zonesRead) LinkStationsToZones();
    // The grid and tables keep what was read before the error, so a caller must not take false to
    // mean that nothing changed.
    return false;
  }
  LinkStationsToZones();
  return true;
}

TStationName GetStationName(std::uint8_t k) {
  const int region = CurrentScenario.Region;
  if (k < 1 || k > 10 || region < 1 || region > 17) return {};
  const RegionNames& names = kRegions[region - 1];
  const std::string_view entry = names.first[k - 1];
  const auto bar = entry.find('|');
  // "New|Miami" becomes "New" and "Miami", while "New Alaska" has no bar and stays whole as the
  // first part.
  if (bar != std::string_view::npos) return {entry.substr(0, bar), entry.substr(bar + 1)};
  return {entry, names.second};
}

std::string GetStationLabel(std::uint8_t k) {
  // The capture notices name stations 1..30, but only 1..25 exist.
  if (k < 1 || k > 25) return {};
  const TStation& s = StationTable[k];
  const std::string prefix = s.Rank == RankMajor ? "Major Station " : "Station ";
  const std::string coordinates = prefix + std::to_string(s.X) + "-" + std::to_string(s.Y);
  if (k > StationLabelCount) return coordinates;
  const TStationName name = GetStationName(k);
  // Stations above 10 and blank entries in a region have no name and are shown by position, as in
  // "Station 12-7".
  if (name.First.empty()) return coordinates;
  // Keeps the word from appearing twice: "Alpha" gives "Station Alpha", while "New|Miami" goes on
  // to give "Station New Miami".
  if (name.Second == "Station") return prefix + name.First.str();
  return prefix + name.First.str() + " " + name.Second.str();
}

}  // namespace hv
