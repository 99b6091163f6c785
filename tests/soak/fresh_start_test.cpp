// A game started after another one in the same process starts from exactly the state that a fresh
// process would give it: whatever the first game left is emptied by the game's own resets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "game_runner.h"
#include "game_state.h"
#include "random.h"
#include "screen_state.h"
#include "soak_world.h"
#include "unit_classes.h"

namespace hv::soak {
namespace {

struct Holders {
  TBattle battle = Battle;
  TCampaignCarry carry = Carry;
  TScreenState screen = Screen;
  TTables tables = Tables;
};

void ExpectSameHolders(const Holders& fresh, const Holders& second) {
  EXPECT_TRUE(second.battle == fresh.battle);
  EXPECT_TRUE(second.carry == fresh.carry);
  EXPECT_TRUE(second.screen == fresh.screen);
  EXPECT_TRUE(second.tables == fresh.tables);
}

// Every holder as at program start. The generators are no holders: each run is given the same.
void FreshProcess() {
  Battle = TBattle{};
  Carry = TCampaignCarry{};
  Screen = TScreenState{};
  Tables = TTables{};
}
void SameGenerators() {
  MwcState = TMwcState{};
  RandSeed = 0;
}

class FreshStart : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::filesystem::temp_directory_path() / ("hv_fresh_start_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    WriteSoakWorld(folder_);
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  static GameSetup Setup(int record, std::uint8_t kind) {
    GameSetup setup;
    setup.game_folder = folder_.string();
    setup.kind = kind;
    setup.record = record;
    setup.seed = 5;
    setup.turn_cap = 30;
    return setup;
  }

  // The holders once the battle of the given mission of the game has started; the game stops there.
  static std::unique_ptr<Holders> StartOf(GameSetup setup, int mission) {
    std::unique_ptr<Holders> taken;
    setup.at_battle_start = [&taken, mission](int m) {
      if (m != mission) return true;
      taken = std::make_unique<Holders>();
      return false;
    };
    const GameReport report = PlayGame(setup);
    for (const std::string& f : report.faults) ADD_FAILURE() << f;
    return taken;
  }

  static std::filesystem::path folder_;
};
std::filesystem::path FreshStart::folder_;

TEST_F(FreshStart, AMissionAfterADeathMatch) {
  const GameSetup mission = Setup(2, KindMission);
  FreshProcess();
  SameGenerators();
  const std::unique_ptr<Holders> fresh = StartOf(mission, 1);
  ASSERT_NE(fresh, nullptr);

  FreshProcess();
  const GameReport first = PlayGame(Setup(1, KindDeathMatch));
  ASSERT_EQ(first.missions_ended, 1) << first.Summary();
  SameGenerators();
  const std::unique_ptr<Holders> second = StartOf(mission, 1);
  ASSERT_NE(second, nullptr);
  ExpectSameHolders(*fresh, *second);
}

// A campaign's next mission starts as in a fresh process that knows only what the campaign carries.
TEST_F(FreshStart, ACampaignsNextMission) {
  const GameSetup campaign = Setup(7, KindCampaign);
  FreshProcess();
  SameGenerators();
  const std::unique_ptr<Holders> second = StartOf(campaign, 2);
  ASSERT_NE(second, nullptr) << "the campaign's first mission was not won";

  GameSetup restarted = campaign;
  restarted.before_next_mission = [] {
    const TCampaignCarry carried = Carry;
    const std::uint8_t next = ScenarioCode;
    FreshProcess();
    BuildClassTable();
    ResetGame();
    ResetCampaign();
    Carry = carried;
    ScenarioCode = next;
  };
  FreshProcess();
  SameGenerators();
  const std::unique_ptr<Holders> fresh = StartOf(restarted, 2);
  ASSERT_NE(fresh, nullptr);
  ExpectSameHolders(*fresh, *second);
}

}  // namespace
}  // namespace hv::soak
