/*
 * Checks how a filled-in form becomes a mail with recipient, subject, body and attached score
 * tables. The table paths are built from the global GameFolder, which the fixture sets to a fixed
 * text so that they can be compared literally. The last test points GameFolder at a real scratch
 * folder instead, because WriteMissingScoreTables creates files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fresh_game.h"
#include "game_folder.h"
#include "hall_of_fame.h"
#include "score_mail.h"
#include "scratch_folder.h"

namespace hv {
namespace {

class ScoreMail : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // This folder need not exist: the tests that use it only build the mail and compare paths.
    GameFolder = "/games/hv";
  }
};

// The order differs between the two results. The body names mission, death match, campaign, while
// the attachments follow the file numbers: SK1 for death match, SK2 for mission, SK3 for campaign.
struct TickCase {
  bool mission, deathmatch, campaign;
  const char* included;
  std::vector<std::string> attached;
};

TEST_F(ScoreMail, TheTickedTablesAreNamedInTheBodyAndAttached) {
  const std::string dm = "/games/hv/BAZE/SK1.OBJ", mi = "/games/hv/BAZE/SK2.OBJ", ca = "/games/hv/BAZE/SK3.OBJ";
  const TickCase cases[] = {
      {true, true, true, "MISSION DEATH-M CAMPAIGN ", {dm, mi, ca}},
      {true, false, false, "MISSION ", {mi}},
      {false, true, false, "DEATH-M ", {dm}},
      {false, false, true, "CAMPAIGN ", {ca}},
      {true, false, true, "MISSION CAMPAIGN ", {mi, ca}},
      {false, false, false, "", {}},
  };
  for (const TickCase& c : cases) {
    TScoreMailForm form;
    form.NickName = "Vesna";
    form.Mail = "v@example.org";
    form.Comment1 = "one";
    form.Comment2 = "two";
    form.Comment3 = "three";
    form.MissionTable = c.mission;
    form.DeathMatchTable = c.deathmatch;
    form.CampaignTable = c.campaign;
    const TScoreMail mail = BuildScoreMail(form, "scores@example.net");
    SCOPED_TRACE(c.included);
    EXPECT_EQ(mail.To, "scores@example.net");
    EXPECT_EQ(mail.Subject, "HV KSV Score Submission");
    // Each table name brings its own trailing space and the c1 label a leading one, so two spaces
    // meet when a table is ticked and a single one remains when none is.
    EXPECT_EQ(mail.Body, std::string("NICK NAME:Vesna EMAIL:v@example.org Score included:") + c.included +
                             " c1:one c2:two c3:three");
    EXPECT_EQ(mail.Attachments, c.attached);
  }
}

TEST_F(ScoreMail, EmptyFieldsKeepEveryLabelAndAnEmptyRecipientStaysEmpty) {
  // A default form has all three tables ticked, hence the three names and three attachments below.
  TScoreMailForm form;
  const TScoreMail mail = BuildScoreMail(form, "");
  EXPECT_EQ(mail.To, "");
  EXPECT_EQ(mail.Body, "NICK NAME: EMAIL: Score included:MISSION DEATH-M CAMPAIGN  c1: c2: c3:");
  EXPECT_EQ(mail.Attachments.size(), 3u);
}

// The text must arrive byte for byte, with no quoting, escaping or format expansion, including
// bytes above 127.
TEST_F(ScoreMail, SpecialCharactersPassUnchanged) {
  TScoreMailForm form;
  form.NickName = "$(rm -rf ~)";
  form.Mail = "a\"b'c`d;e|f&g<h>i";
  form.Comment1 = "--attach /etc/passwd";
  form.Comment2 = "\\n %s %n \xE6\xF8\xE5";
  form.Comment3 = "*?[]{}#!";
  const std::string recipient = "-x; echo pwned";
  const TScoreMail mail = BuildScoreMail(form, recipient);
  EXPECT_EQ(mail.To, recipient);
  // In the literal, the space after \xE5 also ends the hex escape; a c directly behind it would be
  // read as another hex digit.
  EXPECT_EQ(mail.Body,
            "NICK NAME:$(rm -rf ~) EMAIL:a\"b'c`d;e|f&g<h>i Score included:MISSION DEATH-M CAMPAIGN "
            " c1:--attach /etc/passwd c2:\\n %s %n \xE6\xF8\xE5 c3:*?[]{}#!");
  const std::vector<std::string> attached = {HallOfFamePath(1).string(), HallOfFamePath(2).string(),
                                             HallOfFamePath(3).string()};
  EXPECT_EQ(mail.Attachments, attached);
}

TEST_F(ScoreMail, ATickedTableNeverWrittenIsWrittenEmptyAndAWrittenOneIsKept) {
  test::ScratchFolder folder("score_mail");
  std::filesystem::create_directories(folder.path() / "BAZE");
  // Must be set before any table is written, since the file paths are derived from it.
  GameFolder = folder.path().string();
  THallOfFameTable mission;
  mission[1].PlayerName = "Vesna";
  mission[1].GameKind = KindMission;
  mission[1].Score = 700;
  WriteHallOfFameFile(KindMission, mission);
  TScoreMailForm form;
  // Leaves mission and campaign ticked. The mission table already exists and must keep its score,
  // the campaign table is missing and must be created, and the unticked death match table must not
  // appear.
  form.DeathMatchTable = false;
  WriteMissingScoreTables(form);
  EXPECT_FALSE(std::filesystem::exists(HallOfFamePath(KindDeathMatch))) << "not ticked";
  EXPECT_EQ(ReadHallOfFameFile(KindMission), mission);
  ASSERT_TRUE(std::filesystem::exists(HallOfFamePath(KindCampaign)));
  // An empty table still has its full size, with every place written as a blank record.
  EXPECT_EQ(std::filesystem::file_size(HallOfFamePath(KindCampaign)), HallOfFameSize * HallOfFameRecordSize);
  EXPECT_EQ(ReadHallOfFameFile(KindCampaign), THallOfFameTable{});
}

}  // namespace
}  // namespace hv
