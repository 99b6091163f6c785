/*
 * Sets up a battle by hand and checks when a mission ends, with which grade, and what a campaign
 * keeps of it. A test fills Objectives[1], the stations, the loss log and the turn number, then
 * calls CheckMissionGoals, which tells whether the goal is settled and grades it in MissionResult,
 * or CheckEndOfTurn, which also sets MissionOver. The campaign tests go on from there: EndMission
 * turns the result into CampaignState, using a scenario file written for the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle_fixture.h"
#include "campaign.h"
#include "campaign_state.h"
#include "game_folder.h"
#include "loss_log.h"
#include "mission_goals.h"
#include "objectives.h"
#include "orders.h"
#include "scenario.h"
#include "scratch_folder.h"
#include "stations.h"

namespace hv {
namespace {

class MissionGoals : public test::BattleFixture {
 protected:
  // One living unit on each side, 60001 for the player and 60201 for the computer, keeps a
  // wiped-out side from deciding a test by accident.
  void SetUp() override {
    BattleFixture::SetUp();
    Place(60001, 53, 5, 5);
    Place(60201, 43, 20, 20);
  }
  // The meaning of major, victory and minor depends on the kind: for the destroy and take goals
  // they are the last turns for each grade, for hold, escort and hunt they are numbers to reach.
  // The record is built anew, so target and arrival fields must be set after this call.
  void Goal(int kind, int major, int victory, int minor, int turn_limit = 0) {
    Objectives[1] = TObjective{};
    Objectives[1].Kind = static_cast<std::uint8_t>(kind);
    Objectives[1].Major = static_cast<std::uint8_t>(major);
    Objectives[1].Victory = static_cast<std::uint8_t>(victory);
    Objectives[1].Minor = static_cast<std::uint8_t>(minor);
    Objectives[1].TurnLimit = static_cast<std::uint8_t>(turn_limit);
  }
  // Slot 0 keeps the count in X, so new stations fill the slots from 1 on. LossLog works the same
  // way, with its count in slot 0's Class.
  void AddStation(int x, int y, int owner, int rank) {
    int k = ++StationTable[0].X;
    StationTable[k] = TStation{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                               static_cast<std::uint8_t>(owner), static_cast<std::uint8_t>(owner), 0,
                               static_cast<std::uint8_t>(rank), static_cast<std::uint8_t>(owner == 1)};
  }
  void Lose(int cls, int owner) {
    int n = ++LossLog[0].Class;
    LossLog[n] = TLossEntry{static_cast<std::uint8_t>(cls), static_cast<std::uint8_t>(owner)};
  }
};

// Each limit includes its own turn: 5 is still a major victory, 6 a victory and 9 a minor one. On
// turn 10 the met goal still ends the mission, but as a defeat.
TEST_F(MissionGoals, GradingByTurn) {
  struct Case { int turn; int result; };
  for (Case c : {Case{4, ResultMajorVictory}, {5, ResultMajorVictory}, {6, ResultVictory}, {8, ResultMinorVictory},
                 {9, ResultMinorVictory}, {10, ResultDefeat}}) {
    Goal(ObjectiveDestroyClass, 5, 7, 9);
    Objectives[1].TargetClass = 43;
    Objectives[1].TargetCount = 1;
    // The log is emptied so that each pass counts one kill, not those of earlier turns as well.
    LossLog.Fill(TLossEntry{});
    Lose(43, OwnerComputer);
    MissionResult = ResultDefeat;
    TurnNumber = static_cast<std::uint16_t>(c.turn);
    EXPECT_TRUE(CheckMissionGoals()) << c.turn;
    EXPECT_EQ(MissionResult, c.result) << c.turn;
  }
}

// Of the first three losses one counts: the second has the wrong owner, the third the wrong class.
TEST_F(MissionGoals, ClassKillsCountOnlyComputerLossesOfTheClass) {
  Goal(ObjectiveDestroyClass, 5, 7, 9);
  Objectives[1].TargetClass = 43;
  Objectives[1].TargetCount = 2;
  TurnNumber = 3;
  Lose(43, OwnerComputer);
  Lose(43, OwnerPlayer);
  Lose(44, OwnerComputer);
  EXPECT_FALSE(CheckMissionGoals());
  Lose(43, OwnerComputer);
  EXPECT_TRUE(CheckMissionGoals());
  EXPECT_EQ(MissionResult, ResultMajorVictory);
}

TEST_F(MissionGoals, TimeRunsOutAtTheEndOfTurnMinor) {
  Goal(ObjectiveTakeMajorStations, 5, 7, 9);
  AddStation(20, 21, OwnerComputer, RankMajor);
  TurnNumber = 8;
  CheckEndOfTurn();
  EXPECT_EQ(MissionOver, 0);
  TurnNumber = 9;
  CheckEndOfTurn();
  EXPECT_EQ(MissionOver, 1);
  EXPECT_EQ(MissionResult, ResultDefeat);
}

TEST_F(MissionGoals, TakingEveryMajorStation) {
  Goal(ObjectiveTakeMajorStations, 5, 7, 9);
  AddStation(20, 21, OwnerComputer, RankMajor);
  AddStation(22, 21, OwnerComputer, RankNormal);
  TurnNumber = 6;
  EXPECT_FALSE(CheckMissionGoals());
  StationTable[1].Owner = OwnerPlayer;
  EXPECT_TRUE(CheckMissionGoals());  // normal stations do not matter
  EXPECT_EQ(MissionResult, ResultVictory);
}

TEST_F(MissionGoals, DestroyAllCountsArtilleryAndRadars) {
  Goal(ObjectiveDestroyAll, 5, 7, 9);
  UnitTable[60201].Alive = 0;
  Place(60202, 107, 25, 25);
  TurnNumber = 2;
  EXPECT_FALSE(CheckMissionGoals());
  UnitTable[60202].Alive = 0;
  EXPECT_TRUE(CheckMissionGoals());
  EXPECT_EQ(MissionResult, ResultMajorVictory);
}

TEST_F(MissionGoals, DestroyAllJudgedFromTurnMinor) {
  Goal(ObjectiveDestroyAll, 5, 7, 9);
  TurnNumber = 9;
  CheckEndOfTurn();
  EXPECT_EQ(MissionOver, 1);
  EXPECT_EQ(MissionResult, ResultDefeat);
}

// The limits are numbers of major stations, judged at turn 6 and not before. Two held meet both
// the major and the victory limit, and the higher grade wins. After one is lost, one gives a minor
// victory; if the normal station counted, it would still be two and a major one.
TEST_F(MissionGoals, HoldingMajorStationsIsJudgedAtTurnLimit) {
  Goal(ObjectiveHoldMajorStations, 2, 2, 1, 6);
  AddStation(4, 4, OwnerPlayer, RankMajor);
  AddStation(8, 4, OwnerPlayer, RankMajor);
  AddStation(12, 4, OwnerPlayer, RankNormal);
  TurnNumber = 5;
  EXPECT_FALSE(CheckMissionGoals());
  CheckEndOfTurn();
  EXPECT_EQ(MissionOver, 0);
  // A computer unit that found nothing to do this turn does not keep the mission open.
  UnitTable[60201].Acted = 0;
  TurnNumber = 6;
  CheckEndOfTurn();
  EXPECT_EQ(MissionOver, 1);
  EXPECT_EQ(MissionResult, ResultMajorVictory);
  StationTable[2].Owner = OwnerComputer;
  MissionResult = ResultDefeat;
  CheckEndOfTurn();
  EXPECT_EQ(MissionResult, ResultMinorVictory);
}

// Arrivals grade this goal: 2 give a victory, 1 a minor one. At the turn limit the check waits
// until the player's units have acted, while the loss of all escorts ends the mission already on
// turn 3.
TEST_F(MissionGoals, EscortEndsWhenEveryEscortIsGoneOrAtTurnLimit) {
  Goal(ObjectiveEscort, 3, 2, 1, 8);
  Objectives[1].TargetClass = 3;
  Place(60002, 3, 6, 6);
  Place(60003, 3, 7, 6);
  TurnNumber = 8;
  EXPECT_FALSE(CheckMissionGoals());  // units still to act
  UnitTable[60001].Acted = 1;
  UnitTable[60002].Acted = 1;
  UnitTable[60003].Acted = 1;
  // A bought aircraft waiting for deployment cannot act and does not hold the mission open.
  TUnitRecord& waiting = UnitTable[60004];
  waiting.Alive = 1;
  waiting.Class = 80;
  PlayerUnitCount = 4;
  Objectives[1].Arrived = 2;
  EXPECT_TRUE(CheckMissionGoals());
  EXPECT_EQ(MissionResult, ResultVictory);

  // Earlier: all escorts gone ends at once, graded by the arrivals, even with no unit of our own.
  TurnNumber = 3;
  MissionResult = ResultDefeat;
  // These are also the player's last units, yet the arrivals outrank the rule that losing them all
  // is a defeat.
  for (TUnitId id : {60001, 60002, 60003, 60004}) UnitTable[id].Alive = 0;
  Objectives[1].Arrived = 1;
  EXPECT_TRUE(CheckMissionGoals());
  EXPECT_EQ(MissionResult, ResultMinorVictory);
}

// Classes 2 and 8 count as transporters, 43 does not. Reaching the victory number early does not
// end the hunt; it runs until turn 10.
TEST_F(MissionGoals, TransporterHuntEndsAtItsTurnLimit) {
  Goal(ObjectiveHuntTransporters, 3, 2, 1, 10);
  Lose(2, OwnerComputer);
  Lose(8, OwnerComputer);
  Lose(3, OwnerPlayer);   // the player's own transporter does not count
  Lose(43, OwnerComputer);
  TurnNumber = 9;
  EXPECT_FALSE(CheckMissionGoals());
  CheckEndOfTurn();
  EXPECT_EQ(MissionOver, 0);
  TurnNumber = 10;
  CheckEndOfTurn();
  EXPECT_EQ(MissionOver, 1);
  EXPECT_EQ(MissionResult, ResultVictory);  // two transporters
}

// On turn 3 the goal is neither met nor out of time, so the end comes from the empty player side
// alone. The result is preset to a victory to show that it gets overwritten.
TEST_F(MissionGoals, LastPlayerUnitLostIsADefeat) {
  Goal(ObjectiveDestroyClass, 5, 7, 9);
  Objectives[1].TargetClass = 43;
  Objectives[1].TargetCount = 5;
  UnitTable[60001].Alive = 0;
  TurnNumber = 3;
  MissionResult = ResultVictory;
  CheckEndOfTurn();
  EXPECT_EQ(MissionOver, 1);
  EXPECT_EQ(MissionResult, ResultDefeat);
}

TEST_F(MissionGoals, AbortIsKept) {
  Goal(ObjectiveDestroyAll, 5, 7, 9);
  MissionResult = ResultAborted;
  UnitTable[60201].Alive = 0;
  EXPECT_TRUE(CheckMissionGoals());
  EXPECT_EQ(MissionResult, ResultAborted);
}

TEST_F(MissionGoals, EscortArrivalTakesTheUnitOffWithoutALoss) {
  Goal(ObjectiveEscort, 3, 2, 1, 8);
  Objectives[1].TargetClass = 53;
  AddStation(10, 10, OwnerPlayer, RankNormal);
  AddStation(12, 12, OwnerPlayer, RankNormal);
  Objectives[1].Destination = 2;
  UnitTable[60001].Alive = 0;
  MapGrid[5][5] = UnitTable[60001].Under;
  Place(60005, 53, 12, 12, 1);  // diagonal cruiser, rear at (11, 11)
  MapGrid[12][12] = 60005;
  // The ship covers the value 3900, and taking it off the map must put that back into the cell.
  UnitTable[60005].Under = 3900;
  EXPECT_TRUE(EscortArrived(60005));
  EXPECT_FALSE(EscortArrived(60201));
  Objectives[1].Destination = 1;
  EXPECT_FALSE(EscortArrived(60005));
  Objectives[1].Destination = 2;

  UpdateHullMarks(60005, false);
  int before = ProductionPoints;
  CompleteEscort(60005);
  EXPECT_EQ(Objectives[1].Arrived, 1);
  EXPECT_EQ(MapGrid[12][12], 3900);
  EXPECT_EQ(MapGrid[11][11], 0);
  // (11, 12) lies beside the diagonal from (12, 12) to the rear at (11, 11). The hull mark there
  // must be cleared, and with it the lowest digit of the grid value.
  EXPECT_EQ(HullMarkGrid[11][12], 0);
  EXPECT_EQ(MapGrid[11][12] % 10, 0);
  EXPECT_EQ(UnitTable[60005].X, 0);
  EXPECT_EQ(UnitTable[60005].Alive, 0);
  // The rear is a unit record of its own, numbered 100 higher, and has to go too.
  EXPECT_EQ(UnitTable[60105].Alive, 0);
  EXPECT_EQ(LossLog[0].Class, 0);
  EXPECT_GE(ProductionPoints, before);
  EXPECT_TRUE(CheckMissionGoals());  // the last escort gone ends the mission
}

TEST_F(MissionGoals, EndMissionUnwindsToTheHandler) {
  Goal(ObjectiveDestroyAll, 5, 7, 9);
  bool ended = CatchMissionEnd([] { EndMissionAndUnwind(); });
  EXPECT_TRUE(ended);
  EXPECT_EQ(host.CallsStartingWith("ShowEndOfMission").size(), 1u);
}

class CampaignEnd : public MissionGoals {
 protected:
  void SetUp() override {
    MissionGoals::SetUp();
    std::filesystem::create_directories(folder / "BAZE" / "SCEN");
    GameFolder = folder.string();
    TScenarioRecord campaign;
    campaign.Id = 1;
    campaign.Code = 200;
    campaign.Kind = KindCampaign;
    campaign.Name = "Test Campaign";
    campaign.Missions[1] = 10;
    campaign.Missions[2] = 12;
    std::ofstream out(folder / "BAZE" / "SCEN" / "SCENARIO.FLS", std::ios::binary);
    auto image = EncodeScenarioRecord(campaign);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    // Closed here so that the whole record is on disk before a test looks it up.
    out.close();
    GameKind = KindCampaign;
    CampaignState.CampaignCode = 200;
    Goal(ObjectiveDestroyAll, 5, 7, 9);
  }
  void TearDown() override {
    GameFolder.clear();
    MissionGoals::TearDown();
  }
  test::ScratchFolder scratch{"campaign"};
  std::filesystem::path folder = scratch.path();
};

// The lookup has a side effect: asking past the last mission returns 0 and also sets Finished.
TEST_F(CampaignEnd, NextMissionLookup) {
  EXPECT_EQ(GetCampaignMission(200, 2), 12);
  EXPECT_EQ(CampaignState.Finished, 0);
  EXPECT_EQ(GetCampaignMission(200, 3), 0);
  EXPECT_EQ(CampaignState.Finished, 1);
}

TEST_F(CampaignEnd, DefeatFinishesWithoutRecording) {
  CampaignState.MissionIndex = 1;
  MissionResult = ResultDefeat;
  EndMission();
  EXPECT_EQ(CampaignState.Finished, 1);
  EXPECT_EQ(CampaignState.Missions[1].Result, 0);
}

TEST_F(CampaignEnd, VictoryInTheMiddleIsRecordedAndGoesOn) {
  CampaignState.MissionIndex = 1;
  MissionResult = ResultVictory;
  ProductionPoints = 70000;
  EndMission();
  EXPECT_EQ(CampaignState.Finished, 0);
  EXPECT_EQ(CampaignState.Missions[1].Result, ResultVictory);
  EXPECT_EQ(CampaignState.Missions[1].Score, MissionScore);
  EXPECT_EQ(CampaignState.CampaignScore, MissionScore);
  EXPECT_EQ(CampaignState.CarriedPoints, 65535);  // 16 bits stop at the top
}

// Ending takes two steps: AbortMission marks the mission as over and replaces the preset victory,
// then EndMissionAndUnwind closes it and finishes the campaign.
TEST_F(CampaignEnd, AnAbortedMissionIsOverAndEndsTheCampaignUnrecorded) {
  CampaignState.MissionIndex = 1;
  MissionResult = ResultVictory;
  AbortMission();
  EXPECT_EQ(MissionOver, 1);
  EXPECT_EQ(MissionResult, ResultAborted);
  EXPECT_TRUE(CatchMissionEnd([] { EndMissionAndUnwind(); }));
  EXPECT_EQ(CampaignState.Finished, 1);
  EXPECT_EQ(CampaignState.Missions[1].Result, 0);
  EXPECT_EQ(host.CallsStartingWith("ShowEndOfMission").size(), 1u);
}

// Mission 2 is the last in the record, so Finished is set, yet unlike after a defeat the result is
// stored as well.
TEST_F(CampaignEnd, LastVictoryFinishesAndIsRecorded) {
  CampaignState.MissionIndex = 2;
  MissionResult = ResultMajorVictory;
  ProductionPoints = -1200;
  EndMission();
  EXPECT_EQ(CampaignState.Finished, 1);
  EXPECT_EQ(CampaignState.Missions[2].Result, ResultMajorVictory);
  EXPECT_EQ(CampaignState.CarriedPoints, 0);  // negative points carry nothing
}

// The first maximum is 4 + 16 + 550 = 570, the 4 coming from the force value of 500; the second
// lacks that part. EnemyForceValue is 0 after the calls, so code that still needs it must read it
// first.
TEST_F(MissionGoals, MissionMaximum) {
  AddStation(4, 4, OwnerComputer, RankNormal);
  AddStation(6, 4, OwnerComputer, RankNormal);
  AddStation(8, 4, OwnerComputer, RankMajor);
  AddStation(9, 4, OwnerPlayer, RankNormal);
  Goal(ObjectiveDestroyClass, 5, 7, 9);
  EnemyForceValue = 500;  // 3.5 rounds up to 4
  EXPECT_EQ(ComputeMissionMaximum(), 4 + 16 + 550);
  Goal(ObjectiveDestroyAll, 5, 7, 9);
  EXPECT_EQ(ComputeMissionMaximum(), 16 + 550);
  EXPECT_EQ(EnemyForceValue, 0);
}

}  // namespace
}  // namespace hv
