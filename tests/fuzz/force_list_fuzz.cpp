// The force list reader: an entry is refused whole before any unit is made, or its units are
// made within their bands.
#include "errors.h"
#include "fuzz_world.h"
#include "game_state.h"
#include "map_file.h"
#include "map_grid.h"
#include "mission_setup.h"

using namespace hv;

// The sides and the map are set before the list is read, so both calls of LoadForces work on the
// same prepared game. Only GameError counts as a refusal; another exception leaves the target and
// ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FreshGame();
  PlayerSide = 1;
  EnemySide = 2;
  ClearMap();
  LoadMapFile(5);
  fuzz::WriteInput("BAZE/TAKT.TXT", data, size);
  for (std::uint8_t side = 0; side <= 1; ++side) {
    // Remembered anew for each side: when side 1 is refused, the state to keep includes the units
    // already made for side 0.
    fuzz::RememberState();
    try {
      LoadForces(10, side);
    } catch (const GameError&) {
      fuzz::ExpectUnchanged("a refused force list");
    }
  }
  // Looked at after both sides, so the counts cover everything the two calls made.
  if (PlayerUnitCount > MaxPlayerUnits || EnemyUnitCount > MaxEnemyUnits || AiGroupCount > 20)
    fuzz::Finding("a force beyond its band");
  fuzz::ExpectInvariants("after the forces were made");
  return 0;
}

void WriteFuzzSeeds(const std::filesystem::path& dir) {
  fuzz::WriteSeed(dir, "two_sides.txt",
                  "10 player\r\n0 43 3 30 1 53 1 0 0 80 2 0 0 0 0 0 0\r\n 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"
                  " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
                  "11 computer\r\n0 40 4 0 0 63 1 0 0 83 2 0 0 100 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"
                  " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n");
  // Here entry 10 has a title but no numbers of its own before a line that starts with 11.
  fuzz::WriteSeed(dir, "key_inside_entry.txt", "10 a\r\n11 0 43 1 0 0\r\n");
}
