// The opt-in switch of the real display, the whole program on an X server of its own: the game
// switches a 1024 x 768 desktop to 800 x 600 and puts exactly the earlier mode back when the
// player leaves by EXIT GAME and when SIGTERM ends it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "deadline.h"
#include "game_process.h"
#include "x_screen.h"
#include "xvfb_server.h"

// Last: the X headers define macros that the game's headers use as names.
#include "x_server_view.h"

namespace hv::e2e {
namespace {

namespace fs = std::filesystem;

enum class Leaving { ExitButton, Sigterm };

class DisplaySwitch : public testing::TestWithParam<Leaving> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
    view = std::make_unique<test::XServerView>(server.name());
    ASSERT_TRUE(view->ok());
    desktop = view->Now();
    ASSERT_EQ(desktop.width, 1024u);
    view->AddMode(800, 600, 36000000, "800x600_60");
    switchedTo = view->AddMode(800, 600, 45000000, "800x600_75");

    const char* out = std::getenv("HV_E2E_OUT");
    work = fs::path(out != nullptr ? out : HV_E2E_OUT) /
           (GetParam() == Leaving::Sigterm ? "display-switch-sigterm" : "display-switch-exit");
    fs::remove_all(work);
    fs::create_directories(work / "config" / "halvernost");
    std::ofstream(work / "config" / "halvernost" / "halvernost.ini") << "[General]\nSwitchDisplayMode=true\n";
  }

  // Polls the screen for at most ms.
  bool ScreenBecomes(unsigned width, int ms) {
    for (const Deadline deadline(ms); !deadline.Passed(); Pause(50))
      if (view->Now().width == width) return true;
    return false;
  }

  test::XvfbServer server{"1024x768x24"};
  std::unique_ptr<test::XServerView> view;
  test::Shown desktop;
  RRMode switchedTo = 0;
  fs::path work;
};

TEST_P(DisplaySwitch, TheEarlierModeComesBackExactly) {
  GameProcess game(HV_GAME_PROGRAM, HV_TEST_GAME_DIR, work, server.name());
  ASSERT_TRUE(ScreenBecomes(800, 60000)) << "the game did not switch the display:\n" << game.Log();
  const test::Shown switched = view->Now();
  EXPECT_EQ(switched.mode, switchedTo) << "the last 800 x 600 mode";
  EXPECT_EQ(switched.height, 600u);

  if (GetParam() == Leaving::Sigterm) {
    game.Signal(SIGTERM);
    const int status = game.WaitForExit(30000);
    ASSERT_NE(status, -1) << game.Log();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  } else {
    // EXIT GAME, clicked until the splash has gone and the menu takes it.
    XScreen screen(server.name());
    ASSERT_TRUE(screen.ok());
    for (int tries = 0; tries < 60 && game.Running(); ++tries) {
      screen.Click(89, 557);
      game.WaitForExit(1000);
    }
    const int status = game.WaitForExit(30000);
    ASSERT_NE(status, -1) << game.Log();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << game.Log();
  }
  EXPECT_FALSE(game.LogShowsFault()) << game.Log();
  const test::Shown back = view->Now();
  EXPECT_EQ(back.mode, desktop.mode);
  EXPECT_EQ(back.width, desktop.width);
  EXPECT_EQ(back.height, desktop.height);
}

INSTANTIATE_TEST_SUITE_P(Leaving, DisplaySwitch, testing::Values(Leaving::ExitButton, Leaving::Sigterm),
                         [](const testing::TestParamInfo<Leaving>& i) {
                           return std::string(i.param == Leaving::Sigterm ? "Sigterm" : "ExitButton");
                         });

}  // namespace
}  // namespace hv::e2e
