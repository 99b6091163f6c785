// The score e-mail offscreen: the form's fields and ticks reach a stand-in mail program as
// plain arguments, and a mail program that cannot start is told to the player.
#include "submit_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "after_battle_fixture.h"
#include "hall_of_fame.h"
#include "settings.h"
#include "shell_mail.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

// Fills in the score form, presses SEND and compares what a small shell script received in place
// of the mail program. SetUp turns the configuration folder into one of the test's own, writes the
// recipient's setting there, installs the script and shows the form; TearDown puts the mail
// program and the environment back. The script writes its arguments to a file, which Arguments
// splits again, so each test can compare them exactly as they were passed.
class SubmitWindow : public test::AfterBattle {
 protected:
  void SetUp() override {
    AfterBattle::SetUp();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Copied now, because setenv below may invalidate the pointer that getenv returned.
    if (config) oldConfig_ = config;
    // Kept apart from the value, since a variable that was set but empty has to be restored as
    // empty and not removed.
    hadConfig_ = config != nullptr;
    // Has to come before the settings file is written, because its path follows this variable.
    setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
    fs::create_directories(folder.path() / "config" / "halvernost");
    std::ofstream(SettingsFilePath()) << "ScoreMailAddress=scores@example.net\n";
    // Records every argument, each ended by a NUL byte.
    const fs::path mailer = folder.path() / "mailer";
    // printf repeats its format for each argument, and a NUL cannot occur within one, so spaces,
    // quotes and line breaks in a field come through unchanged. The redirection replaces the file
    // at each run.
    std::ofstream(mailer) << "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" << recorded.string() << "'\n";
    // Without the execute permission the script could not be started.
    fs::permissions(mailer, fs::perms::owner_all);
    SetMailProgram(mailer.string());
    Submit().form.Show();
  }
  void TearDown() override {
    SetMailProgram("xdg-email");
    if (hadConfig_) setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    AfterBattle::TearDown();
  }
  TFSUBMIT& Submit() { return windows->FSUBMIT; }
  // Splits at the NUL bytes, keeping empty arguments; text after the last NUL is dropped. If the
  // mailer did not run there is no file, and the result is an empty list.
  std::vector<std::string> Arguments() {
    std::ifstream in(recorded, std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    std::string arg;
    for (char c : all) {
      if (c != '\0') {
        arg += c;
        continue;
      }
      args.push_back(arg);
      arg.clear();
    }
    return args;
  }
  std::string Attached(std::uint8_t kind) { return HallOfFamePath(kind).string(); }

  // Set from the fixture's folder, which the base class has constructed by then, and needed in
  // SetUp for the script's text.
  fs::path recorded = folder.path() / "arguments";

 private:
  std::string oldConfig_;
  bool hadConfig_ = false;
};

TEST_F(SubmitWindow, TheTickedTablesAloneAreAttachedAndEveryFieldPassesAsItIs) {
  // This file would appear if a shell carried out one of the commands written into the fields.
  const fs::path marker = folder.path() / "executed";
  const std::string nick = "Ann \"The Axe\"; touch '" + marker.string() + "'";
  const std::string mail = "a&b@example.org $(touch " + marker.string() + ")";
  // Between them the fields hold quotes, a substitution, backticks, a pipe, a percent sign, a
  // backslash and something that looks like an option; they must arrive as plain text within the
  // single body argument.
  const std::string c1 = "`touch " + marker.string() + "` | cat", c2 = "50% of 'it' \\ done", c3 = "--attach /etc/passwd";
  struct Case {
    bool mission, deathMatch, campaign;
    const char* included;
    // The attachments go death match, mission, campaign, while the text in included names the
    // mission first.
    std::vector<std::uint8_t> attached;
  } cases[] = {
      {true, true, true, "MISSION DEATH-M CAMPAIGN ", {KindDeathMatch, KindMission, KindCampaign}},
      {true, false, false, "MISSION ", {KindMission}},
      {false, true, false, "DEATH-M ", {KindDeathMatch}},
      {false, false, true, "CAMPAIGN ", {KindCampaign}},
      {false, true, true, "DEATH-M CAMPAIGN ", {KindDeathMatch, KindCampaign}},
      {false, false, false, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.included);
    // Ticks the boxes again that the case before had unticked, so the clicks below can only
    // untick.
    test::Click(Submit().btCANCEL);
    Submit().edNAME.SetText(nick);
    Submit().edMAIL.SetText(mail);
    Submit().ED1.SetText(c1);
    Submit().ED2.SetText(c2);
    Submit().ED3.SetText(c3);
    // The boxes start ticked; a click unticks.
    if (!c.mission) test::Click(Submit().CB1);
    if (!c.deathMatch) test::Click(Submit().CB2);
    if (!c.campaign) test::Click(Submit().CB3);
    // If SEND did not start the mailer, the arguments of the case before would otherwise still be
    // there and could be taken for this one's.
    fs::remove(recorded);
    test::Click(Submit().btSEND);
    std::vector<std::string> expected = {"--subject", "HV KSV Score Submission", "--body",
                                         "NICK NAME:" + nick + " EMAIL:" + mail + " Score included:" + c.included +
                                             " c1:" + c1 + " c2:" + c2 + " c3:" + c3};
    for (std::uint8_t kind : c.attached) expected.insert(expected.end(), {"--attach", Attached(kind)});
    // The recipient stands last, after the attachments.
    expected.push_back("scores@example.net");
    EXPECT_EQ(Arguments(), expected);
    for (std::uint8_t kind : c.attached)
      EXPECT_TRUE(fs::exists(HallOfFamePath(kind))) << "a fresh install's table goes as an empty one";
    EXPECT_TRUE(Submit().form.Visible()) << "the window stays open";
  }
  EXPECT_FALSE(fs::exists(marker)) << "nothing in a field was run";
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SubmitWindow, ClearEmptiesTheFieldsAndTicksEveryBoxAgain) {
  Submit().edNAME.SetText("Ann");
  Submit().ED3.SetText("bye");
  test::Click(Submit().CB2);
  // Checks that the click did untick the box; otherwise finding it ticked after btCANCEL would
  // prove nothing.
  ASSERT_FALSE(Submit().CB2.Checked());
  test::Click(Submit().btCANCEL);
  EXPECT_EQ(Submit().edNAME.Text(), "");
  EXPECT_EQ(Submit().ED3.Text(), "");
  EXPECT_TRUE(Submit().CB1.Checked());
  EXPECT_TRUE(Submit().CB2.Checked());
  EXPECT_TRUE(Submit().CB3.Checked());
}

// Two failures are told apart: a program that cannot be started brings up an error box, while one
// that starts and ends with code 4 adds none.
TEST_F(SubmitWindow, AMailProgramThatCannotStartIsToldAndAFailedSendIsNot) {
  SetMailProgram((folder.path() / "no-such-mailer").string());
  test::Click(Submit().btSEND);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Error while trying to send email");
  EXPECT_EQ(dialogs.shown[0].caption, "Error");
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Error);

  const fs::path failing = folder.path() / "failing";
  std::ofstream(failing) << "#!/bin/sh\nexit 4\n";
  fs::permissions(failing, fs::perms::owner_all);
  SetMailProgram(failing.string());
  test::Click(Submit().btSEND);
  // The list of dialogs keeps growing through the test, so a size of 1 means that the earlier box
  // is still the only one.
  EXPECT_EQ(dialogs.shown.size(), 1u) << "a failed or cancelled send says nothing";
  EXPECT_TRUE(Submit().form.Visible());
}

TEST_F(SubmitWindow, WithoutASettingTheMailGoesToNoBuiltInAddress) {
  fs::remove(SettingsFilePath());
  test::Click(Submit().btSEND);
  const std::vector<std::string> args = Arguments();
  ASSERT_FALSE(args.empty());
  // The boxes are ticked on opening, so the campaign table is the last attachment, and with no
  // recipient after it, it is the last argument too.
  EXPECT_EQ(args.back(), Attached(KindCampaign)) << "no recipient: the player fills it in in the mail program";
}

}  // namespace
}  // namespace hv
