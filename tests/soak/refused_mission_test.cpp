// A mission whose set-up fails half-way (here: the computer's unit name file lacks its groups,
// after the player's units were made) leaves the game as it was before the briefing began.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ai_groups.h"
#include "errors.h"
#include "fresh_game.h"
#include "game_state.h"
#include "invariants.h"
#include "mission_start.h"
#include "scratch_folder.h"
#include "soak_world.h"

namespace hv::soak {
namespace {

class RefusedMission : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    WriteSoakWorld(scratch.path());
    GameFolder = scratch.path().string();
    GameKind = KindMission;
    Difficulty = Captain;
  }
  void WriteComputerNames(const std::string& text) {
    std::ofstream(scratch.path() / "BAZE" / "IME" / "F30_NGER.TXT", std::ios::binary) << text;
  }
  test::ScratchFolder scratch{"refused_mission"};
};

TEST_F(RefusedMission, AFailedSetUpLeavesTheGameAsItWas) {
  SelectScenario(2);
  const Snapshot before = TakeSnapshot(true);
  const auto units = UnitTable;
  const auto groups = AiGroups;
  WriteComputerNames("  99  no group the forces ask for\r\n");
  EXPECT_THROW(PrepareMission(), GameError);
  EXPECT_EQ(MissionSetupDone, 0);
  EXPECT_TRUE(UnitTable == units);
  EXPECT_TRUE(AiGroups == groups);
  for (const std::string& d : CompareSnapshots(before, TakeSnapshot(true))) ADD_FAILURE() << d;

  // With the file mended the same briefing sets the mission up.
  WriteSoakWorld(scratch.path());
  PrepareMission();
  EXPECT_EQ(MissionSetupDone, 1);
  EXPECT_GT(PlayerUnitCount, 0);
  EXPECT_GT(EnemyUnitCount, 0);
}

}  // namespace
}  // namespace hv::soak
