// The saved-game reader: a file is refused whole and leaves the game as it was, or it is laid
// over the game and the battle starts from it with every invariant holding.
#include <fstream>
#include <iterator>

#include "ai_groups.h"
#include "errors.h"
#include "fuzz_world.h"
#include "game_state.h"
#include "mission_start.h"
#include "save_game.h"

using namespace hv;

namespace {

// The game every input is loaded over: the small world's first mission, saved once.
const std::filesystem::path& BaseGame() {
  static const std::filesystem::path file = [] {
    fuzz::StartWorldMission();
    StartBattle();
    const std::filesystem::path f = fuzz::WorldFolder() / "SAVE" / "base.sav";
    --TurnNumber;  // as the turn notice saves it
    WriteSaveFile(f);
    return f;
  }();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path base = BaseGame();
  fuzz::FreshGame();
  ReadSaveFile(base);
  fuzz::RememberState();
  const std::filesystem::path input = fuzz::WriteInput("SAVE/input.sav", data, size);
  try {
    ReadSaveFile(input);
  } catch (const IoError&) {
    fuzz::ExpectUnchanged("a refused saved game");
    return 0;
  }
  // What the main menu and the battle window do with a game just loaded.
  MissionOver = 0;
  BattleJustLoaded = 1;
  ResumingSavedGame = 1;
  BuildAIGroups();
  fuzz::ExpectInvariants("after the load");
  try {
    StartBattle();
    RestoreHullMarks();
  } catch (const GameError& e) {
    fuzz::Finding(std::string("an accepted saved game failed at the battle start: ") + e.what());
  }
  return 0;
}

void WriteFuzzSeeds(const std::filesystem::path& dir) {
  std::ifstream in(BaseGame(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fuzz::WriteSeed(dir, "world_mission.sav", bytes);
}
