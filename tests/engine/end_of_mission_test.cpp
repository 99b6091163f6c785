/*
 * Checks what happens between the end of a mission and whatever follows it. EndMission() books the
 * result into the global CampaignState, the hall of fame functions judge and store it, and
 * ContinueAfterMission() then resets the game and answers with the next mission or the main menu.
 * That order matters, because the continuation clears a finished campaign. The scenario records
 * come from a file under GameFolder, which the fixtures point to a scratch folder or to the data
 * set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "campaign.h"
#include "campaign_state.h"
#include "end_of_mission.h"
#include "errors.h"
#include "fresh_game.h"
#include "game_folder.h"
#include "game_state.h"
#include "hall_of_fame.h"
#include "mission_goals.h"
#include "mission_start.h"
#include "objectives.h"
#include "orders.h"
#include "ranks.h"
#include "scenario.h"
#include "scenario_list.h"
#include "scratch_folder.h"
#include "screen_state.h"
#include "turn_sequence.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kShortCampaign = 52;  // missions 31, 32
constexpr std::uint8_t kLongCampaign = 53;   // sixteen missions, and a stray byte after them

TScenarioRecord Mission(std::uint16_t id, std::uint8_t code, const char* name) {
  TScenarioRecord r;
  r.Id = id;
  r.Code = code;
  r.Kind = KindMission;
  r.Name = name;
  r.PlayerSide = 4;
  r.EnemySide = 9;
  r.MapNumber = 1;
  return r;
}

// Missions counts from 1, so element 0 of the vector goes to Missions[1]. A vector of seventeen
// codes also fills Missions[17], one past the last mission a campaign plays.
TScenarioRecord Campaign(std::uint16_t id, std::uint8_t code, const std::vector<std::uint8_t>& missions) {
  TScenarioRecord r;
  r.Id = id;
  r.Code = code;
  r.Kind = KindCampaign;
  r.Name = "Campaign " + std::to_string(code);
  r.PlayerSide = 4;
  for (std::size_t k = 0; k < missions.size(); ++k) r.Missions[static_cast<int>(k) + 1] = missions[k];
  return r;
}

// Writes five records into a scenario file of its own for each test. Record numbers follow the
// file order and differ from the codes: campaign 52 is record 4 and campaign 53 is record 5, and
// SelectCampaign() takes the record number.
class EndOfMission : public test::GameTest {
 protected:
  EndOfMission() : GameTest({.kind = KindCampaign}) {}
  void SetUp() override {
    GameTest::SetUp();
    fs::create_directories(scratch_.path() / "BAZE" / "SCEN");
    GameFolder = scratch_.path().string();
    std::vector<std::uint8_t> sixteen(16, 33);
    sixteen.push_back(32);  // Missions[17]: not a mission of the campaign
    const std::vector<TScenarioRecord> records = {Mission(1, 31, "First Strike"), Mission(2, 32, "Second Wave"),
                                                  Mission(3, 33, "Third Front"), Campaign(4, kShortCampaign, {31, 32}),
                                                  Campaign(5, kLongCampaign, sixteen)};
    std::ofstream out(ScenarioFilePath(), std::ios::binary);
    for (const TScenarioRecord& r : records) {
      const auto image = EncodeScenarioRecord(r);
      out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
  }
  // The game selection's choice of campaign record n, then mission k under way.
  static void StartCampaign(std::uint8_t record, int k) {
    SelectCampaign(record);
    // The index is set directly, so a test can begin at mission 16 without playing the fifteen
    // before it.
    CampaignState.MissionIndex = static_cast<std::uint8_t>(k);
    PlayerSide = 4;
  }
  // EndMission() takes no arguments, so its inputs are put into the globals first. Tests compare
  // recorded scores with MissionScore as it stands afterwards, not with the score passed here.
  static void Finish(std::uint8_t result, std::uint16_t score, std::int32_t points) {
    MissionResult = result;
    MissionScore = score;
    ProductionPoints = points;
    EndMission();
  }
  test::ScratchFolder scratch_{"endmission"};
};

// Campaign 52 lists codes 31 and 32, so a win in mission 1 leads to the record named Second Wave.
// The continuation only selects that mission: TurnNumber and MissionSetupDone are 0, and setting
// it up is left to a later PrepareMission().
TEST_F(EndOfMission, AWonMissionIsRecordedAndTheNextOneFollows) {
  StartCampaign(4, 1);
  Finish(ResultVictory, 400, 1234);
  EXPECT_EQ(CampaignState.Finished, 0);
  const TCampaignMission& m = CampaignState.Missions[1];
  EXPECT_EQ(m.Result, ResultVictory);
  EXPECT_EQ(m.Score, MissionScore);
  EXPECT_EQ(m.MaxScore, 550);  // no stations, no enemy force
  EXPECT_EQ(CampaignState.CampaignScore, MissionScore);
  EXPECT_EQ(CampaignState.CarriedPoints, 1234);
  EXPECT_EQ(host.CallsStartingWith("ShowEndOfMission").size(), 1u);
  EXPECT_EQ(EarnedHallOfFamePosition(), 0);  // the campaign is not over

  const TAfterMission after = ContinueAfterMission();
  EXPECT_EQ(after.Exit, AfterMissionExit::NextMission);
  EXPECT_EQ(after.NextMissionName, "Second Wave");
  EXPECT_EQ(NoticeCode, 55);
  EXPECT_EQ(GameKind, KindCampaign);
  EXPECT_EQ(CampaignState.MissionIndex, 2);
  EXPECT_EQ(ScenarioCode, 32);
  EXPECT_EQ(PlayerSide, 4);  // a campaign keeps its side
  EXPECT_EQ(CampaignState.CarriedPoints, 1234);
  EXPECT_EQ(CampaignState.Missions[1], m);
  EXPECT_EQ(TurnNumber, 0);
  EXPECT_EQ(MissionSetupDone, 0);
}

// The first win must be continued before the second is finished, since ContinueAfterMission()
// moves MissionIndex from 1 to 2. Campaign 52 has two missions, so the second win sets Finished,
// and the table row counts one major and one minor victory.
TEST_F(EndOfMission, TheLastMissionWonEndsTheCampaignWithAPlaceInTheHallOfFame) {
  StartCampaign(4, 1);
  Finish(ResultMajorVictory, 600, 10);
  ASSERT_EQ(ContinueAfterMission().Exit, AfterMissionExit::NextMission);
  Finish(ResultMinorVictory, 200, 20);
  EXPECT_EQ(CampaignState.Finished, 1);
  EXPECT_EQ(CampaignState.Missions[2].Result, ResultMinorVictory);
  EXPECT_EQ(EarnedHallOfFamePosition(), 1);  // a fresh install: the empty table takes it
  // The entry is made while CampaignState still holds the results; the continuation below resets
  // it to a blank TCampaignState.
  ASSERT_EQ(InsertHallOfFameEntry(KindCampaign, "Admiral Vesna"), NameEntry::Stored);
  const THallOfFameRecord row = ReadHallOfFameFile(KindCampaign)[1];
  EXPECT_EQ(row.PlayerName, "Admiral Vesna");
  EXPECT_EQ(row.GameKind, KindCampaign);
  EXPECT_EQ(row.ScenarioCode, kShortCampaign);
  EXPECT_EQ(row.ScenarioName, "Campaign 52");
  EXPECT_EQ(row.Score, CampaignState.CampaignScore);
  EXPECT_EQ(row.MajorVictories, 1);
  EXPECT_EQ(row.Victories, 0);
  EXPECT_EQ(row.MinorVictories, 1);
  EXPECT_EQ(row.Rank, ComputeCampaignRank());

  const TAfterMission after = ContinueAfterMission();
  EXPECT_EQ(after.Exit, AfterMissionExit::MainMenu);
  EXPECT_EQ(CampaignState, TCampaignState{});
  EXPECT_EQ(ScenarioCode, 0);
}

TEST_F(EndOfMission, ALostOrAbortedMissionEndsTheCampaignAndRecordsNothing) {
  for (std::uint8_t result : {ResultDefeat, ResultAborted}) {
    SCOPED_TRACE(int{result});
    // Each result starts from a fresh game, with GameFolder set again afterwards so that the round
    // reads this fixture's scenario file.
    test::StartFreshGame(KindCampaign);
    GameFolder = scratch_.path().string();
    StartCampaign(4, 1);
    // A win comes first so that there is something to keep: 50 points are carried into mission 2.
    // The failed mission ends with 900 points, so recording it by mistake would show up in
    // CarriedPoints.
    Finish(ResultVictory, 300, 50);
    ContinueAfterMission();
    const TCampaignState before = CampaignState;
    Finish(result, 300, 900);
    EXPECT_EQ(CampaignState.Finished, 1);
    EXPECT_EQ(CampaignState.Missions[2], TCampaignMission{});
    EXPECT_EQ(CampaignState.CarriedPoints, before.CarriedPoints);
    EXPECT_EQ(CampaignState.CampaignScore, before.CampaignScore);
    EXPECT_EQ(EarnedHallOfFamePosition(), 0);  // no name entry
    EXPECT_EQ(InsertHallOfFameEntry(KindCampaign, "Nobody"), NameEntry::NoPlace);
    EXPECT_FALSE(fs::exists(HallOfFamePath(KindCampaign)));

    EXPECT_EQ(ContinueAfterMission().Exit, AfterMissionExit::MainMenu);
    // An ended campaign leaves GameKind at KindMission, whereas a death match or single mission
    // keeps its kind.
    EXPECT_EQ(GameKind, KindMission);
    EXPECT_EQ(CampaignState, TCampaignState{});
    EXPECT_EQ(PlayerSide, 0);
  }
}

// Missions[17] holds 32, the code of an existing mission record, so a lookup without an upper
// bound would carry on into Second Wave. GetCampaignMission() answers 0 for position 17, and the
// win at 16 finishes the campaign.
TEST_F(EndOfMission, TheSixteenthMissionIsTheLastWhateverTheRecordHoldsAfterIt) {
  StartCampaign(5, 16);
  Finish(ResultVictory, 300, 50);
  EXPECT_EQ(CampaignState.Finished, 1);
  EXPECT_EQ(CampaignState.Missions[16].Result, ResultVictory);
  EXPECT_EQ(GetCampaignMission(kLongCampaign, 17), 0);
  EXPECT_EQ(GetCampaignMission(kLongCampaign, 16), 33);
  const TAfterMission after = ContinueAfterMission();
  EXPECT_EQ(after.Exit, AfterMissionExit::MainMenu);
  EXPECT_EQ(CampaignState, TCampaignState{});
}

TEST_F(EndOfMission, TheCampaignIsFoundByTheLowByteOfItsCode) {
  StartCampaign(4, 1);
  // 0x0100 + 52 is 308, whose low byte is 52 again, so record 4 is still found and its mission 2
  // gives code 32.
  CampaignState.CampaignCode = 0x0100 + kShortCampaign;
  Finish(ResultVictory, 300, 50);
  EXPECT_EQ(CampaignState.Finished, 0);
  const TAfterMission after = ContinueAfterMission();
  EXPECT_EQ(after.Exit, AfterMissionExit::NextMission);
  EXPECT_EQ(ScenarioCode, 32);
}

struct CarryCase {
  std::int32_t points;
  std::uint16_t carried;
};

// Values outside 0 to 65535 are clamped, not truncated: a plain cast to sixteen bits would turn
// 70000 into 4464 and -70000 into 61072.
TEST_F(EndOfMission, CarriedPointsAndTheCampaignScoreStopAtSixteenBits) {
  const CarryCase cases[] = {{70000, 65535}, {65535, 65535}, {65534, 65534}, {0, 0}, {-40, 0}, {-70000, 0}};
  for (const CarryCase& c : cases) {
    StartCampaign(4, 1);
    ProductionPoints = c.points;
    MissionResult = ResultVictory;
    MissionScore = 10;
    RecordCampaignResult();
    EXPECT_EQ(CampaignState.CarriedPoints, c.carried) << c.points;
  }
  // 65000 + 1000 is 66000, which would wrap to 464 in sixteen bits. The sum stops at 65535, and
  // adding 1 more keeps it there.
  CampaignState.CampaignScore = 65000;
  MissionScore = 1000;
  RecordCampaignResult();
  EXPECT_EQ(CampaignState.CampaignScore, 65535);
  MissionScore = 1;
  RecordCampaignResult();
  EXPECT_EQ(CampaignState.CampaignScore, 65535);
}

TEST_F(EndOfMission, ADeathMatchOrMissionGoesBackToTheMenuWithEverythingReset) {
  for (std::uint8_t kind : {KindDeathMatch, KindMission}) {
    test::StartFreshGame(kind);
    GameFolder = scratch_.path().string();
    PlayerSide = 4;
    ScenarioCode = 31;
    MissionResult = ResultVictory;
    ProductionPoints = 500;
    // One live unit serves as a marker: it is gone afterwards only if the continuation clears the
    // unit table.
    UnitTable[60001].Alive = 1;
    EXPECT_EQ(ContinueAfterMission().Exit, AfterMissionExit::MainMenu);
    EXPECT_EQ(GameKind, kind);
    EXPECT_EQ(PlayerSide, 0);
    EXPECT_EQ(ScenarioCode, 0);
    EXPECT_EQ(ProductionPoints, 0);
    EXPECT_EQ(UnitTable[60001].Alive, 0);
  }
}

TEST_F(EndOfMission, AnUnreadableScenarioFileChangesNothing) {
  StartCampaign(4, 1);
  Finish(ResultVictory, 300, 50);
  fs::remove(ScenarioFilePath());
  const TCampaignState before = CampaignState;
  // The marker unit shows that the scenario file is read before anything is reset. With the reset
  // first, the IoError would leave a half-cleared game.
  UnitTable[60001].Alive = 1;
  EXPECT_THROW(ContinueAfterMission(), IoError);
  EXPECT_EQ(CampaignState, before);
  EXPECT_EQ(UnitTable[60001].Alive, 1);
  EXPECT_EQ(GameKind, KindCampaign);
}

TEST_F(EndOfMission, ANextMissionWithoutARecordIsNamedAndChangesNothing) {
  StartCampaign(4, 1);
  Finish(ResultVictory, 300, 50);
  std::vector<TScenarioRecord> records = ReadScenarioFile();
  // The vector counts from 0, so element 1 is record 2.
  records[1].Code = 99;  // mission 2 of the campaign, code 32, is gone
  std::ofstream out(ScenarioFilePath(), std::ios::binary | std::ios::trunc);
  for (const TScenarioRecord& r : records) {
    const auto image = EncodeScenarioRecord(r);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  }
  // Closed by hand, because ContinueAfterMission() reads the file while out is still in scope and
  // bytes could otherwise wait in its buffer.
  out.close();
  const TCampaignState before = CampaignState;
  // The exception is caught by hand so that its text can be checked for the missing code;
  // ADD_FAILURE covers the case where nothing is thrown.
  try {
    ContinueAfterMission();
    ADD_FAILURE() << "a missing mission is announced";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("no mission of code 32"), std::string::npos) << e.what();
  }
  EXPECT_EQ(CampaignState, before);
}

TEST_F(EndOfMission, ScenarioNamesByRecordNumber) {
  EXPECT_EQ(GetScenarioName(1), "First Strike");
  EXPECT_EQ(GetScenarioName(4), "Campaign 52");
  EXPECT_THROW(GetScenarioName(0), IoError);
  EXPECT_THROW(GetScenarioName(6), IoError);
}

// The won game that the name entry stores: a mission with its record and rank.
class NameEntryTest : public EndOfMission {
 protected:
  // Turns the campaign fixture into a single won mission on record 2. EndMission() is not run, so
  // result and score are exactly the values set here.
  void SetUp() override {
    EndOfMission::SetUp();
    GameKind = KindMission;
    LoadScenarioRecord(2);
    PlayerSide = 4;
    MissionResult = ResultVictory;
    MissionScore = 700;
  }
};

TEST_F(NameEntryTest, FifteenCharactersAreStoredSixteenAreRefusedAndNothingIsCut) {
  // The limit is 15 characters. Neither refusal writes anything, which is why no file exists
  // afterwards.
  EXPECT_EQ(InsertHallOfFameEntry(KindMission, "Sixteen chars ok"), NameEntry::TooLong);
  EXPECT_EQ(InsertHallOfFameEntry(KindMission, ""), NameEntry::Empty);
  EXPECT_FALSE(fs::exists(HallOfFamePath(KindMission)));
  ASSERT_EQ(InsertHallOfFameEntry(KindMission, "Fifteen chars!!"), NameEntry::Stored);
  const THallOfFameRecord row = ReadHallOfFameFile(KindMission)[1];
  EXPECT_EQ(row.PlayerName, "Fifteen chars!!");
  EXPECT_EQ(row.Side, 4);
  EXPECT_EQ(row.ScenarioCode, 32);
  EXPECT_EQ(row.ScenarioName, "Second Wave");
  EXPECT_EQ(row.GameKind, KindMission);
  EXPECT_EQ(row.Score, 700);
  EXPECT_EQ(row.Victories, 1);
  EXPECT_EQ(row.MajorVictories + row.MinorVictories, 0);
  EXPECT_EQ(row.Rank, MissionRank(700, 550));
  // 8-bit text: fifteen bytes of Latin-1 are fifteen characters.
  EXPECT_EQ(InsertHallOfFameEntry(KindMission, "\xC5sa \xD8stergaard"), NameEntry::Stored);
  // This entry has the same 700 points as the first and lands in row 2: a tie goes below the row
  // already there.
  EXPECT_EQ(ReadHallOfFameFile(KindMission)[2].PlayerName, "\xC5sa \xD8stergaard");
}

TEST_F(NameEntryTest, TheEntryGoesIntoTheTableItsPositionWasFoundIn) {
  THallOfFameTable deathmatches;
  for (int row = 1; row <= 15; ++row) deathmatches[row].Score = 60000;  // would refuse a 700
  WriteHallOfFameFile(KindDeathMatch, deathmatches);
  THallOfFameTable missions;
  // Rows fall from 950 in row 1 to 250 in row 15. Row 6 already holds 700, so the new 700 ranks
  // below it and takes row 7, pushing 650 down to row 8.
  for (int row = 1; row <= 15; ++row) missions[row].Score = static_cast<std::uint16_t>(1000 - 50 * row);
  missions[1].PlayerName = "Top";
  WriteHallOfFameFile(KindMission, missions);

  EXPECT_EQ(EarnedHallOfFamePosition(), 7);  // 700 beats 650
  ASSERT_EQ(InsertHallOfFameEntry(KindMission, "Mira"), NameEntry::Stored);
  const THallOfFameTable after = ReadHallOfFameFile(KindMission);
  EXPECT_EQ(after[1].PlayerName, "Top");
  EXPECT_EQ(after[6].Score, 700);
  EXPECT_EQ(after[7].PlayerName, "Mira");
  EXPECT_EQ(after[8].Score, 650);
  EXPECT_EQ(after[15].Score, 300);  // 250 dropped out
  EXPECT_EQ(ReadHallOfFameFile(KindDeathMatch), deathmatches);

  MissionScore = 300;  // a tie with the last row
  EXPECT_EQ(EarnedHallOfFamePosition(), 0);
  EXPECT_EQ(InsertHallOfFameEntry(KindMission, "Tie"), NameEntry::NoPlace);
  EXPECT_EQ(ReadHallOfFameFile(KindMission), after);
}

TEST_F(NameEntryTest, ALostMissionEarnsNoPlace) {
  // A score of 700 would earn a place in an empty table, so it is the result alone that refuses
  // it.
  MissionResult = ResultDefeat;
  EXPECT_EQ(EarnedHallOfFamePosition(), 0);
  MissionResult = ResultAborted;
  EXPECT_EQ(EarnedHallOfFamePosition(), 0);
  EXPECT_EQ(InsertHallOfFameEntry(KindMission, "Nobody"), NameEntry::NoPlace);
}

// A campaign of the data set: its first mission ends at the end of a turn, inside the handler of the
// last order; the end window leaves with the next mission, which is set up only after the old
// mission's frames have unwound.
class CampaignRoad : public test::GameTest {
 protected:
  CampaignRoad() : GameTest({.kind = KindCampaign}) {}
};

// Plays a player who leaves the end window at once. ContinueAfterMission() runs inside the call,
// while the frames of the old mission are still on the stack, and its answer is kept for the test
// to read once they have unwound.
class EndWindowHost : public test::RecordingHost {
 public:
  void ShowEndOfMission() override {
    RecordingHost::ShowEndOfMission();
    after = ContinueAfterMission();
  }
  TAfterMission after;
};

TEST_F(CampaignRoad, TheNextMissionIsSetUpAfterTheOldOneUnwound) {
  GameFolder = HV_TEST_GAME_DIR;
  GameKind = KindCampaign;
  FillScenarioList();
  ASSERT_GT(ScenarioListTable.Count, 0);
  SelectScenarioListRow(1);
  const TScenarioListRow campaign = ScenarioListTable.Rows[1];
  PrepareMission();
  StartBattle();
  const std::vector<TScenarioRecord> records = ReadScenarioFile();
  // Ids count from 1, the vector from 0.
  const TScenarioRecord& record = records[campaign.Id - 1];
  ASSERT_NE(record.Missions[2], 0) << "the data set's first campaign has a second mission";

  EndWindowHost end_window;
  end_window.clock = &clock;
  SetHost(&end_window);
  // Held to the end of this turn: a victory.
  Objectives[1].Kind = ObjectiveHoldMajorStations;
  // With the limit at the current turn, the objective is judged when this turn ends. Minor and
  // Victory are set to 0 and Major to 200, so the result is a plain victory and not a major one.
  Objectives[1].TurnLimit = static_cast<std::uint8_t>(TurnNumber);
  Objectives[1].Minor = Objectives[1].Victory = 0;
  Objectives[1].Major = 200;
  const bool ended = CatchMissionEnd([] { EndPlayerPhase(); });
  ASSERT_TRUE(ended);
  EXPECT_EQ(end_window.CallsStartingWith("ShowEndOfMission").size(), 1u);
  EXPECT_EQ(CampaignState.Missions[1].Result, ResultVictory);
  // No frame of the old mission went on after the end window: no turn was started on the reset game.
  EXPECT_EQ(TurnNumber, 0);
  EXPECT_EQ(EnemyPhaseActive, 0);
  ASSERT_EQ(end_window.after.Exit, AfterMissionExit::NextMission);
  EXPECT_EQ(end_window.after.NextMissionName, records[FindScenarioRecord(record.Missions[2]) - 1].Name.str());
  // Nothing of the new mission exists before the old frames are gone.
  EXPECT_EQ(MissionSetupDone, 0);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 1].X, 0);

  // Taken before PrepareMission(), which adds the carried points to the new scenario's own
  // ProductionPoints.
  const std::uint16_t carried = CampaignState.CarriedPoints;
  PrepareMission();
  EXPECT_EQ(CurrentScenario.Code, record.Missions[2]);
  EXPECT_EQ(CampaignState.MissionIndex, 2);
  EXPECT_EQ(ProductionPoints, CurrentScenario.ProductionPoints + carried);
  EXPECT_EQ(MissionOver, 0);
  EXPECT_EQ(TurnNumber, 0);
  EXPECT_NE(UnitTable[PlayerUnitBase + 1].X, 0);
  SetHost(&host);
}

}  // namespace
}  // namespace hv
