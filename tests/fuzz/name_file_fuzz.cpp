// The unit name reader: a unit gets a name of at most 15 characters or keeps its own.
#include "errors.h"
#include "fuzz_world.h"
#include "game_state.h"
#include "name_text.h"
#include "unit_names.h"

using namespace hv;

// Ten units of different classes are named from the same input, one after the other, so one file
// is searched for many groups. A refusal for one unit does not end the loop.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FreshGame();
  PlayerSide = 1;
  fuzz::WriteInput("BAZE/IME/F30_NUSA.TXT", data, size);
  const int classes[] = {2, 13, 20, 43, 53, 63, 73, 80, 90, 100};
  int k = 0;
  for (int cls : classes) {
    // k goes up before it is used, so the records are PlayerUnitBase + 1 to + 10, and NameUnit
    // below gets the same number.
    TUnitRecord& u = UnitTable[PlayerUnitBase + ++k];
    u.Class = static_cast<std::uint8_t>(cls);
    u.Alive = 1;
    // A known name, by which a refusal that still wrote something can be told.
    u.Name = "Old";
    try {
      NameUnit(static_cast<TUnitId>(PlayerUnitBase + k));
    } catch (const GameError&) {
      if (u.Name != "Old") fuzz::Finding("a refused name file changed the name");
    }
    if (u.Name.size() > 15) fuzz::Finding("a name longer than 15 characters");
  }
  return 0;
}

void WriteFuzzSeeds(const std::filesystem::path& dir) {
  std::vector<test::NameBlock> blocks;
  // The second and third numbers vary with divisibility: 2 gives {2, 0, 0}, 63 gives {63, 63, 0},
  // 20 gives {20, 0, 20} and 90 gives {90, 90, 90}.
  for (int g : {2, 13, 20, 43, 53, 63, 73, 80, 90, 100})
    blocks.push_back({g, g % 3 == 0 ? g : 0, g % 5 == 0 ? g : 0, test::Numbered("Name" + std::to_string(g) + "-", 20)});
  fuzz::WriteSeed(dir, "every_group.txt", test::NameFileText(blocks));
  fuzz::WriteSeed(dir, "one_group.txt", test::NameFileText({{43, 0, 0, test::Numbered("Ship", 10)}}));
}
