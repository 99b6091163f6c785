#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle_fixture.h"
#include "game_folder.h"
#include "scratch_folder.h"
#include "mission_start.h"
#include "objectives.h"
#include "scenario.h"
#include "screen_state.h"
#include "tech_levels.h"

namespace hv {
namespace {

class MissionStart : public test::BattleFixture {};

TEST_F(MissionStart, StartingTechnologiesReachTheUnitsOfBothSides) {
  TUnitRecord& cruiser = Place(60001, 53, 5, 5);
  TUnitRecord& enemy = Place(60201, 53, 20, 20);
  CurrentScenario.StartTechs[1][1] = {5, TechShield, 2};  // category 5: cruisers
  CurrentScenario.StartTechs[1][2] = {0, TechFire, 3};    // an empty entry
  CurrentScenario.StartTechs[2][4] = {5, TechSpeed, 1};
  ApplyScenarioTechnologies();
  EXPECT_EQ(TechLevels[OwnerPlayer][5][TechShield], 2);
  EXPECT_EQ(TechLevels[OwnerPlayer][5][TechFire], 0);
  EXPECT_EQ(TechLevels[OwnerComputer][5][TechSpeed], 1);
  EXPECT_EQ(cruiser.Shield, ClassTable[53].Shield + 2);
  EXPECT_EQ(cruiser.ShieldBonus, 2);
  EXPECT_EQ(enemy.Speed, ClassTable[53].Speed + 1);
  EXPECT_EQ(enemy.Shield, ClassTable[53].Shield);
}

TEST_F(MissionStart, SetUpHappensOncePerMission) {
  Place(60001, 43, 5, 5);
  MissionSetupDone = 1;
  MissionOver = 1;
  CurrentScenario.Name = "Kept";
  PrepareMission();  // a later showing of the briefing: nothing is loaded again
  EXPECT_EQ(MissionOver, 0);
  EXPECT_EQ(CurrentScenario.Name, "Kept");
  MissionSetupDone = 0;
  TurnNumber = 5;  // opened from the HQ during a battle
  PrepareMission();
  EXPECT_EQ(MissionSetupDone, 0);
}

// A game saved at turn 1 loads with turn 0: its briefing shows the texts only, and places no
// defences and applies no technologies a second time.
TEST_F(MissionStart, ALoadedGameIsNotSetUpAgain) {
  Place(60001, 43, 5, 5);
  ResumingSavedGame = 1;
  TurnNumber = 0;
  MissionSetupDone = 0;
  MissionOver = 1;
  CurrentScenario.Name = "Kept";
  EXPECT_NO_THROW(PrepareMission());
  EXPECT_EQ(MissionOver, 0);
  EXPECT_EQ(MissionSetupDone, 0);
  EXPECT_EQ(CurrentScenario.Name, "Kept");
  ResumingSavedGame = 0;
}

TEST_F(MissionStart, ANewMissionStartsWithoutTheLastResult) {
  test::ScratchFolder scratch("mission_start");
  std::filesystem::create_directories(scratch.path() / "BAZE" / "SCEN");
  GameFolder = scratch.path().string();
  TScenarioRecord rec;
  rec.Id = 1;
  rec.Code = 10;
  rec.Kind = KindMission;
  rec.PlayerSide = 1;
  rec.EnemySide = 2;
  rec.MapNumber = 1;
  rec.Objective1.Kind = ObjectiveDestroyAll;
  auto image = EncodeScenarioRecord(rec);
  std::ofstream(scratch.path() / "BAZE" / "SCEN" / "SCENARIO.FLS", std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  Place(60001, 43, 5, 5);  // already set up: SetUpMission is not needed
  GameKind = KindMission;
  ScenarioNumber = 1;
  MissionResult = ResultMajorVictory;  // what the campaign's last mission ended with
  PrepareMission();
  EXPECT_EQ(MissionResult, ResultDefeat);
  EXPECT_EQ(MissionSetupDone, 1);
  GameFolder.clear();
}

TEST_F(MissionStart, BattleStartBeginsTurnOne) {
  Objectives[1].Kind = ObjectiveDestroyAll;
  Objectives[1].Minor = 30;
  Place(60001, 43, 5, 5);
  Place(60201, 43, 25, 25);
  GroupList.Count = 3;
  OrderMode = 0;
  StartBattle();
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_EQ(OrderMode, 1);
  EXPECT_EQ(GroupList.Count, 0);
  EXPECT_EQ(SelectedUnit, 60001);
  EXPECT_EQ(host.calls.back(), "ShowNotice 1");
}

}  // namespace
}  // namespace hv
