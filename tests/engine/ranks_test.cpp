/*
 * Checks how scores turn into ranks, where 28 is the lowest and a smaller number is better, and
 * how rank names are read from a text file. A rank is 28 less the count of thresholds reached,
 * which cut the maximum into 13 parts for a mission and 28 for a campaign. The plain functions are
 * tried on tables; the data set tests go through the global game state, where a mission must be
 * selected and prepared before its maximum or rank is computed. GameFolder decides which files are
 * read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "campaign.h"
#include "campaign_state.h"
#include "errors.h"
#include "fresh_game.h"
#include "game_folder.h"
#include "game_state.h"
#include "mission_start.h"
#include "rank_names.h"
#include "ranks.h"
#include "scenario.h"
#include "scratch_folder.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

struct RankCase {
  int score, maximum, rank;
};

TEST(Ranks, MissionRankAtItsThresholds) {
  // A score of 650 reaches the six thresholds from 100 to 600, so the rank is 28 - 6 = 22. All 12
  // give 16, and a score beyond the maximum gains nothing more.
  const RankCase cases[] = {
      // maximum 1300: thresholds 100, 200, ... 1200
      {0, 1300, 28},
      {99, 1300, 28},
      {100, 1300, 27},
      {650, 1300, 22},
      {1199, 1300, 17},
      {1200, 1300, 16},  // 12/13 of the maximum
      {1300, 1300, 16},
      {65535, 1300, 16},
      // maximum 550: round(550 b / 13) = 42, 85, 127, ... 508
      {41, 550, 28},
      {42, 550, 27},
      {84, 550, 27},
      {85, 550, 26},
      {507, 550, 17},
      {508, 550, 16},
  };
  for (const RankCase& c : cases) EXPECT_EQ(MissionRank(c.score, c.maximum), c.rank) << c.score << " of " << c.maximum;
}

TEST(Ranks, MissionThresholdsAreTheNearestIntegers) {
  for (int maximum = 550; maximum <= 3000; ++maximum)
    for (int b = 1; b <= 12; ++b) {
      // Twice maximum * b is even and an odd multiple of 13 is odd, so the quotient cannot end in
      // one half.
      const int threshold = static_cast<int>(std::lround(maximum * b / 13.0));  // never an exact half
      ASSERT_EQ(MissionRank(threshold, maximum), 28 - b) << maximum << " b " << b;
      ASSERT_EQ(MissionRank(threshold - 1, maximum), 29 - b) << maximum << " b " << b;
    }
}

TEST(Ranks, CampaignRankAtItsThresholds) {
  // Threshold b is maximum * b / 28, rounded, for b up to 27; the 26th gives rank 2 and the 27th
  // no better. With a maximum of 14, a score of 2 reaches five thresholds (0, 1, 2, 2, 2), hence
  // 28 - 5 = 23.
  const RankCase cases[] = {
      // maxima 2800: thresholds 100, 200, ... 2700
      {0, 2800, 28},
      {99, 2800, 28},
      {100, 2800, 27},
      {2599, 2800, 3},
      {2600, 2800, 2},
      {2699, 2800, 2},  // between the 26th and the 27th
      {2700, 2800, 2},
      {65535, 2800, 2},  // past the last: the highest rank
      // maxima 14: round(i / 2), halves to the even one: 0, 1, 2, 2, 2, 3, 4, 4, 4, 5 ...
      {0, 14, 27},
      {1, 14, 26},
      {2, 14, 23},
      {3, 14, 22},
      // no won mission: nothing to measure
      {0, 0, 28},
      {500, 0, 28},
  };
  for (const RankCase& c : cases) EXPECT_EQ(CampaignRank(c.score, c.maximum), c.rank) << c.score << " of " << c.maximum;
}

class RankFile : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    fs::create_directories(scratch_.path() / "BAZE" / "RANK");
    GameFolder = scratch_.path().string();
  }
  void Write(const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next read; binary mode keeps the line ends as given.
    std::ofstream(scratch_.path() / "BAZE" / "RANK" / "1RANK.TXT", std::ios::binary | std::ios::trunc) << text;
  }
  test::ScratchFolder scratch_{"rank"};
};

TEST_F(RankFile, NamesAreTheTrimmedFieldAfterTheNumber) {
  // Six characters after the number are skipped whatever they hold, then at most 23 are taken and
  // trimmed. The line for 19 ends before its name field starts.
  Write(
      "\r\n  16    - Rear Admiral  \r\n"
      "17 xxxxxCommodore\t\r\n"
      "300    - Wrapped\n"                              // 300 keeps its low 8 bits: 44
      "18    - A name much longer than the field is\n"  // 23 characters
      "16    - Second sixteen\n"
      "19    -\n"
      "20    - Last line, no end");
  const TRankNames names = ReadRankNameFile(RankNameFilePath());
  EXPECT_EQ(names.at(16), "Rear Admiral");
  EXPECT_EQ(names.at(17), "Commodore");
  EXPECT_EQ(names.at(44), "Wrapped");
  EXPECT_EQ(names.at(18), "A name much longer than");
  EXPECT_EQ(names.at(19), "");
  EXPECT_EQ(names.at(20), "Last line, no end");
  EXPECT_EQ(names.size(), 6u);
  EXPECT_EQ(GetRankName(1, 16), "Rear Admiral");  // the first line of a number wins
  EXPECT_EQ(GetRankName(7, 16), "Rear Admiral");  // whatever the side
  EXPECT_EQ(GetRankName(1, 2), "");               // not in the file
  // The number asked for is not wrapped as the file's numbers are, so 300 does not find the entry
  // under 44.
  EXPECT_EQ(GetRankName(1, 300), "");
}

TEST_F(RankFile, IsReadOnceAndABrokenFileIsReportedWithItsLine) {
  Write("16    - Rear Admiral\n");
  EXPECT_EQ(GetRankName(1, 16), "Rear Admiral");
  Write("16    - Changed\n");
  EXPECT_EQ(GetRankName(1, 16), "Rear Admiral");

  test::ScratchFolder other{"rank_broken"};
  fs::create_directories(other.path() / "BAZE" / "RANK");
  std::ofstream(other.path() / "BAZE" / "RANK" / "1RANK.TXT") << "16    - Rear Admiral\nSeventeen - Commodore\n";
  // A changed folder makes the next lookup read again; rewriting the file in the same folder did
  // not.
  GameFolder = other.path().string();
  try {
    GetRankName(1, 16);
    ADD_FAILURE() << "a broken rank file reads";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("1RANK.TXT, line 2"), std::string::npos) << e.what();
  }
  // After the failed read the lookup neither throws again nor falls back on the first folder's
  // names.
  EXPECT_EQ(GetRankName(1, 16), "");
}

TEST_F(RankFile, TheDataSetNamesEveryRank) {
  GameFolder = HV_TEST_GAME_DIR;
  for (int rank = HighestCampaignRank; rank <= LowestRank; ++rank) {
    const std::string name = GetRankName(1, rank);
    EXPECT_FALSE(name.empty()) << rank;
    EXPECT_LE(name.size(), 23u) << rank;
  }
}

// Every mission and death match of the data set, set up as the briefing does: its maximum and the
// rank of a score at each threshold.
class DataSetRanks : public test::GameTest {};

TEST_F(DataSetRanks, EveryMissionRanksFromItsMaximum) {
  GameFolder = HV_TEST_GAME_DIR;
  int checked = 0;
  for (const TScenarioRecord& rec : ReadScenarioFile()) {
    if (rec.Kind == KindCampaign) continue;
    SCOPED_TRACE(rec.Name.str());
    test::StartFreshGame(rec.Kind);
    // Set again after the fresh start, so that selecting and preparing read the data set.
    GameFolder = HV_TEST_GAME_DIR;
    SelectScenario(static_cast<std::uint8_t>(rec.Id));
    PrepareMission();
    // Put back after each computation, so that the next one starts from the force PrepareMission
    // left.
    const std::uint16_t saved_force = EnemyForceValue;
    const int maximum = ComputeMissionMaximum();
    ASSERT_GE(maximum, 550);
    EnemyForceValue = saved_force;
    for (int b = 1; b <= 12; ++b) {
      const int threshold = static_cast<int>(std::lround(maximum * b / 13.0));
      MissionScore = static_cast<std::uint16_t>(threshold);
      EXPECT_EQ(ComputeMissionRank(), 28 - b);
      EnemyForceValue = saved_force;
      MissionScore = static_cast<std::uint16_t>(threshold - 1);
      EXPECT_EQ(ComputeMissionRank(), 29 - b);
      EnemyForceValue = saved_force;
    }
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

TEST_F(DataSetRanks, EveryCampaignRanksFromTheMaximaOfItsWonMissions) {
  GameFolder = HV_TEST_GAME_DIR;
  const std::vector<TScenarioRecord> records = ReadScenarioFile();
  int checked = 0;
  for (const TScenarioRecord& campaign : records) {
    if (campaign.Kind != KindCampaign) continue;
    SCOPED_TRACE(campaign.Name.str());
    test::StartFreshGame(KindCampaign);
    GameFolder = HV_TEST_GAME_DIR;
    SelectCampaign(static_cast<std::uint8_t>(campaign.Id));
    int maxima = 0;
    for (int k = 1; k <= 16 && campaign.Missions[k] != 0; ++k) {
      ResetGame();
      CampaignState.MissionIndex = static_cast<std::uint8_t>(k);
      ScenarioCode = campaign.Missions[k];
      PrepareMission();
      MissionResult = ResultVictory;
      MissionScore = 100;
      // Stores this mission's maximum in the campaign state, so the victory has to be set before
      // the call.
      RecordCampaignResult();
      maxima += CampaignState.Missions[k].MaxScore;
    }
    ASSERT_GT(maxima, 0);
    CampaignState.CampaignScore = 0;
    EXPECT_EQ(ComputeCampaignRank(), 28);
    CampaignState.CampaignScore = static_cast<std::uint16_t>(maxima);
    EXPECT_EQ(ComputeCampaignRank(), 2);
    CampaignState.CampaignScore = static_cast<std::uint16_t>(maxima / 2);
    EXPECT_EQ(ComputeCampaignRank(), CampaignRank(maxima / 2, maxima));
    // Half the maxima sits at the 14th threshold, but truncation can miss it: 2803 / 2 is 1401,
    // while 1401.5 rounds to 1402, which gives rank 15.
    EXPECT_NEAR(ComputeCampaignRank(), 14, 1);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace hv
