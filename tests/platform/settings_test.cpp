// The settings file: its place, the defaults without it, and what it may hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "errors.h"
#include "scratch_folder.h"
#include "settings.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

// Each test writes a small ini text into a scratch folder, has it parsed and compares the
// resulting Settings field by field. The fixture only builds the path, so a test that never calls
// Write runs against a missing file. The last test goes through the environment instead: it points
// XDG_CONFIG_HOME at the scratch folder and lets the settings code find the file itself.
class SettingsFile : public testing::Test {
 protected:
  // Opening the stream truncates the file, so a second Write replaces the first text. The
  // temporary stream is closed at the end of the statement, before any read follows.
  void Write(const std::string& text) { std::ofstream(path_) << text; }

  // Must stay first: dir_ is initialized from it and path_ from dir_, in order of declaration.
  test::ScratchFolder scratch_{"settings"};
  const fs::path dir_ = scratch_.path();
  std::string path_ = (dir_ / "halvernost.ini").string();
};

TEST_F(SettingsFile, WithoutAFileEverySettingHasItsDefault) {
  const Settings s = ReadSettingsFile(path_);
  EXPECT_FALSE(s.SwitchDisplayMode);
  EXPECT_EQ(s.HomePageAddress, DefaultHomePageAddress);
  EXPECT_EQ(s.ScoreMailAddress, "");
  EXPECT_FALSE(fs::exists(path_));  // reading writes nothing
}

TEST_F(SettingsFile, ReadsEachSetting) {
  Write(
      "[General]\nSwitchDisplayMode=true\nHomePageAddress=https://games.test/halvernost\n"
      "ScoreMailAddress=scores@games.test\n");
  const Settings s = ReadSettingsFile(path_);
  EXPECT_TRUE(s.SwitchDisplayMode);
  EXPECT_EQ(s.HomePageAddress, "https://games.test/halvernost");
  EXPECT_EQ(s.ScoreMailAddress, "scores@games.test");
}

TEST_F(SettingsFile, AnAddressWithCommasIsReadWhole) {
  // A reader that takes commas for list separators would break the address up. The quoted value
  // must come back without its quotes.
  Write("HomePageAddress=http://games.test/?list=a,b,c\nScoreMailAddress=\"scores@games.test\"\n");
  const Settings s = ReadSettingsFile(path_);
  EXPECT_EQ(s.HomePageAddress, "http://games.test/?list=a,b,c");
  EXPECT_EQ(s.ScoreMailAddress, "scores@games.test");
}

TEST_F(SettingsFile, AKeyLeftOutKeepsItsDefault) {
  Write("ScoreMailAddress=scores@games.test\n");
  const Settings s = ReadSettingsFile(path_);
  EXPECT_FALSE(s.SwitchDisplayMode);
  EXPECT_EQ(s.HomePageAddress, DefaultHomePageAddress);
  EXPECT_EQ(s.ScoreMailAddress, "scores@games.test");
}

TEST_F(SettingsFile, SwitchValues) {
  const std::pair<const char*, bool> cases[] = {{"true", true},   {"TRUE", true},   {"1", true},
                                                {"false", false}, {"False", false}, {"0", false}};
  for (const auto& [text, on] : cases) {
    Write(std::string("SwitchDisplayMode=") + text + "\n");
    EXPECT_EQ(ReadSettingsFile(path_).SwitchDisplayMode, on) << text;
  }
}

TEST_F(SettingsFile, ASwitchThatIsNeitherTrueNorFalseIsAnErrorNamingTheFile) {
  Write("SwitchDisplayMode=maybe\n");
  try {
    ReadSettingsFile(path_);
    FAIL() << "no error";
  } catch (const IoError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find(path_), std::string::npos) << what;
    EXPECT_NE(what.find("SwitchDisplayMode"), std::string::npos) << what;
  }
}

TEST_F(SettingsFile, LivesUnderTheUsersConfigurationFolder) {
  const char* before = std::getenv("XDG_CONFIG_HOME");
  // Copied, because setenv may invalidate the pointer that getenv gave.
  const std::string keep = before ? before : "";
  ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  const std::string path = SettingsFilePath();
  Write("HomePageAddress=http://here.test/\n");
  fs::create_directories(dir_ / "halvernost");
  fs::rename(path_, dir_ / "halvernost" / "halvernost.ini");
  const Settings s = ReadSettings();
  // The pointer decides, not the copy: an unset variable and an empty one both leave keep empty,
  // but only the unset one must be removed again.
  if (before) {
    ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
  EXPECT_EQ(path, (dir_ / "halvernost" / "halvernost.ini").string());
  EXPECT_EQ(s.HomePageAddress, "http://here.test/");
}

}  // namespace
}  // namespace hv
