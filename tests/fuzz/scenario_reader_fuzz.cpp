// The scenario reader and the mission set-up behind it: a record is refused when read, or the
// mission it describes sets up whole; a refused set-up leaves the game as it was.
#include "errors.h"
#include "fuzz_world.h"
#include "game_state.h"
#include "mission_start.h"
#include "scenario.h"
#include "soak_world.h"

using namespace hv;

namespace {

std::string FileImage(const std::vector<TScenarioRecord>& records) {
  std::string out;
  for (const TScenarioRecord& r : records) {
    const auto image = EncodeScenarioRecord(r);
    out.append(reinterpret_cast<const char*>(image.data()), image.size());
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FreshGame();
  fuzz::WriteInput("BAZE/SCEN/SCENARIO.FLS", data, size);
  try {
    ReadScenarioFile();
    FindScenarioRecord(10);
  } catch (const GameError&) {
  }
  for (std::uint8_t n = 1; n <= 2; ++n) {
    fuzz::FreshGame();
    GameKind = KindMission;
    Difficulty = Captain;
    try {
      SelectScenario(n);
    } catch (const GameError&) {
      continue;
    }
    fuzz::RememberState();
    try {
      PrepareMission();
    } catch (const GameError&) {
      fuzz::ExpectUnchanged("a refused mission set-up");
      continue;
    }
    fuzz::ExpectInvariants("after the mission set-up");
  }
  return 0;
}

void WriteFuzzSeeds(const std::filesystem::path& dir) {
  const std::vector<TScenarioRecord> all = soak::SoakScenarios();
  fuzz::WriteSeed(dir, "world.fls", FileImage(all));
  for (std::size_t i = 0; i < all.size(); ++i)
    fuzz::WriteSeed(dir, "record" + std::to_string(i + 1) + ".fls", FileImage({all[i]}));
}
