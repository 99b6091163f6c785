// The real display switch on an X server of its own (Xvfb): the last 800 x 600 mode, and the
// earlier mode back exactly, on restore, on SIGTERM and SIGINT, and at exit.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "display_mode.h"
#include "xrandr_display.h"
#include "xvfb_server.h"

// Last: the X headers define macros that the game's headers use as names.
#include "x_server_view.h"

namespace hv {
namespace {

using test::Shown;
using test::XServerView;

using Xvfb = test::XvfbServer;


// Each test has an X server of its own with a 1024-wide desktop and extra modes, switches it
// through the real backend and reads the result through a separate view. The plain test switches
// and restores within this process. The parameterized one switches in a forked child and lets that
// child end, so the earlier mode has to come back as part of its ending.
class RealDisplay : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
    view = std::make_unique<XServerView>(server.name());
    ASSERT_TRUE(view->ok());
    desktop = view->Now();
    ASSERT_EQ(desktop.width, 1024u);
    view->AddMode(800, 600, 36000000, "800x600_60");
    view->AddMode(1024, 768, 60000000, "1024x768_70");
    // Two added modes are 800 x 600, so the size cannot tell which was chosen; the id of the last
    // one can.
    last = view->AddMode(800, 600, 45000000, "800x600_75");
  }
  void TearDown() override {
    // The backend belonged to a unique_ptr in the test body and is gone by now, so the global
    // pointer to it is dropped.
    SetDisplayBackend(nullptr);
    DisplayModeChanged = 0;
  }

  // Declared before the view, so it is destroyed after it.
  Xvfb server;
  std::unique_ptr<XServerView> view;
  Shown desktop;
  RRMode last = 0;
};

TEST_F(RealDisplay, SwitchesToTheLastEightHundredBySixHundredModeAndBackExactly) {
  std::unique_ptr<DisplayBackend> display = OpenXRandRDisplay(server.name().c_str());
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->CurrentMode().Width, 1024);
  SetDisplayBackend(display.get());

  EXPECT_EQ(CheckDisplayMode(nullptr), DisplayCheck::Switched);
  const Shown switched = view->Now();
  EXPECT_EQ(switched.mode, last);
  EXPECT_EQ(switched.width, 800u);
  EXPECT_EQ(switched.height, 600u);

  RestoreDisplayMode();
  const Shown back = view->Now();
  EXPECT_EQ(back.mode, desktop.mode);
  EXPECT_EQ(back.width, desktop.width);
  EXPECT_EQ(back.height, desktop.height);
}

// How a switched program ends: by a signal, or by exit() with no restore of its own.
enum class Ending { Term, Int, Exit };

class RealDisplayEnding : public RealDisplay, public testing::WithParamInterface<Ending> {};

TEST_P(RealDisplayEnding, PutsTheEarlierModeBack) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    std::unique_ptr<DisplayBackend> display = OpenXRandRDisplay(server.name().c_str());
    // Failures leave through _exit, which skips exit handlers, and each has its own code for the
    // parent to report.
    if (!display) ::_exit(2);
    SetDisplayBackend(display.get());
    if (!SetDisplayMode(800, 600, ColorsOfDepth(display->CurrentMode().BitsPerPixel))) ::_exit(3);
    const char yes = 'y';
    if (::write(ready[1], &yes, 1) != 1) ::_exit(4);
    // Runs the exit handlers but destroys no locals, so the backend still exists while they run.
    if (GetParam() == Ending::Exit) std::exit(0);
    // At most 200 x 50 ms, 10 seconds, so a child that gets no signal still ends.
    for (int i = 0; i < 200; ++i) ::usleep(50000);  // until the signal
    ::_exit(5);
  }
  ::close(ready[1]);
  char got = 0;
  pollfd p{ready[0], POLLIN, 0};
  // If the child dies early, its end of the pipe closes: poll wakes, read returns 0 and switched
  // stays false.
  const bool switched = ::poll(&p, 1, 10000) == 1 && ::read(ready[0], &got, 1) == 1;
  ::close(ready[0]);
  if (switched && GetParam() != Ending::Exit) {
    // Checked only for the signals, as an exiting child may have restored the mode already.
    EXPECT_EQ(view->Now().mode, last);
    ::kill(child, GetParam() == Ending::Term ? SIGTERM : SIGINT);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(switched) << "the child did not switch, status " << status;
  if (GetParam() == Ending::Exit) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  } else {
    // The child must die of the signal itself, not turn it into a normal exit.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), GetParam() == Ending::Term ? SIGTERM : SIGINT);
  }
  const Shown back = view->Now();
  EXPECT_EQ(back.mode, desktop.mode);
  EXPECT_EQ(back.width, desktop.width);
  EXPECT_EQ(back.height, desktop.height);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RealDisplayEnding, testing::Values(Ending::Term, Ending::Int, Ending::Exit), [](const auto& p) {
      return std::string(p.param == Ending::Term ? "SIGTERM" : p.param == Ending::Int ? "SIGINT" : "Exit");
    });

}  // namespace
}  // namespace hv
