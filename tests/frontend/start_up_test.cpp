// The start-up state: the whole current directory as the game folder (also past 40 characters),
// the front end's flags, the class table, no scenario file written, an empty game and campaign.
#include "start_up.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "campaign_state.h"
#include "fresh_game.h"
#include "game_folder.h"
#include "game_state.h"
#include "scenario.h"
#include "scratch_folder.h"
#include "unit_classes.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

// Runs StartUp from a deep scratch folder, after filling the program's globals with leftovers, and
// checks that the state of a new run replaces them. The current directory belongs to the whole
// process, so the fixture notes it before the test and goes back to it afterwards.
class StartUpTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    before_ = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(before_);
    GameTest::TearDown();
  }

 private:
  fs::path before_;
};

TEST_F(StartUpTest, LeavesTheStateOfANewRunInTheWholeCurrentDirectory) {
  test::ScratchFolder scratch{"start_up"};
  const fs::path deep = scratch.path() / "a folder whose name alone is longer than forty characters";
  fs::create_directories(deep);
  fs::current_path(deep);
  // Makes sure that the path really is past the length this test is about.
  ASSERT_GT(fs::current_path().string().size(), 40u);

  // Each value is the opposite of what StartUp should leave, or at least differs from it, so a
  // flag that is not reset cannot pass by chance.
  SplashShown = 1;
  PicturesLoaded = 1;
  QuickHelpWanted = 0;
  GFINALE = 0;
  // Emptied so that the class names counted below must have been built by StartUp.
  Tables = TTables{};
  TurnNumber = 7;
  MissionSetupDone = 1;
  CampaignState.CampaignScore = 900;
  CampaignState.Missions[2].Result = 3;

  StartUp();
  EXPECT_EQ(GameFolder, fs::current_path().string());
  // Paths are written with backslashes and a leading one, and come out as folders below the game
  // folder.
  EXPECT_EQ(GamePath("\\BAZE\\TAKT.TXT"), fs::current_path() / "BAZE" / "TAKT.TXT");
  EXPECT_EQ(SplashShown, 0);
  EXPECT_EQ(PicturesLoaded, 0);
  EXPECT_EQ(QuickHelpWanted, 1);
  EXPECT_EQ(GFINALE, 1);
  EXPECT_FALSE(fs::exists(deep / "BAZE")) << "the scenario file is not rewritten";
  int classes = 0;
  for (int c = 0; c <= 150; ++c) classes += ClassTable[c].Name.empty() ? 0 : 1;
  EXPECT_GT(classes, 50) << "the class table is built";
  EXPECT_EQ(TurnNumber, 0);
  EXPECT_EQ(MissionSetupDone, 0);
  EXPECT_EQ(CampaignState.CampaignScore, 0);
  EXPECT_EQ(CampaignState.Missions[2].Result, 0);
}

}  // namespace
}  // namespace hv
