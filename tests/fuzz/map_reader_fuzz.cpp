// The map reader: whatever the file, nothing lands outside the size it declared and every zone
// field stays within its table; a refusal shows the map box with its reason.
#include "ai_zones.h"
#include "fuzz_world.h"
#include "game_state.h"
#include "map_file.h"
#include "map_grid.h"
#include "map_text.h"
#include "stations.h"

using namespace hv;

namespace {

// The grid as ClearMap left it: the reader writes no cell outside the size it declares.
void Check(const Table<MapColumn, 1, 100>& before) {
  if (MapWidth < 1 || MapWidth > 100 || MapHeight < 1 || MapHeight > 100) fuzz::Finding("map size out of range");
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      if ((x > MapWidth || y > MapHeight) && MapGrid[x][y] != before[x][y]) fuzz::Finding("a cell written outside the map");
  if (StationCount() > 25) fuzz::Finding("more than 25 stations");
  for (int k = 1; k <= StationCount(); ++k) {
    const TStation& s = StationTable[k];
    if (s.X < 1 || s.X > MapWidth || s.Y < 1 || s.Y > MapHeight) fuzz::Finding("a station outside the map");
  }
  if (AiZoneCount > 22) fuzz::Finding("zone count above 22");
  for (int z = 1; z <= 26; ++z) {
    const TAiZone& zone = AiZones[z];
    for (int n : zone.Neighbours)
      if (n > 26) fuzz::Finding("a zone neighbour above 26");
    if (zone.Station > StationCount()) fuzz::Finding("a zone guarding a station the map does not have");
    if (zone.Size != 0 && (zone.X < 1 || zone.X > MapWidth || zone.Y < 1 || zone.Y > MapHeight))
      fuzz::Finding("a zone starting outside the map");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FreshGame();
  AiZones.Fill(TAiZone{});
  ClearMap();
  const auto before = MapGrid;
  fuzz::WriteInput(test::MapFileName(9), data, size);
  LoadMapFile(9);
  Check(before);
  return 0;
}

void WriteFuzzSeeds(const std::filesystem::path& dir) {
  test::MapText map;
  map.Object(1, 3, 3);
  map.Object(2, 25, 25);
  map.Object(3, 5, 20);
  map.Object(4, 20, 5);
  map.Object(8, 10, 10);
  map.Object(58, 12, 14);
  map.Object(131, 18, 18);
  map.Object(101, 4, 3);
  map.Zone(1, 0, 2, 2, 1, 0);
  map.Zone(2, 4, 26, 26, 2, 0);
  map.Zone(5, 12, 8, 8, 0, 0);
  map.Zone(6, 6, 18, 2, 0, 4);
  fuzz::WriteSeed(dir, "stations_and_zones.txt", map.Text(30, 30));
  fuzz::WriteSeed(dir, "no_end_line.txt", "20 20 1\n1 3 5 5 BASE\n1 13 6 6\n");
  fuzz::WriteSeed(dir, "largest.txt", "100 100 2\n1 1 100 100\n1 212 99 96\n0 0 0 0\n1\n1\n1\n26 12 80 80 1 2 3 4 5 1 1\n0\n");
}
