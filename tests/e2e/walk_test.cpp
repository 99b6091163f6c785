// The real program, played as a person plays it on an X server of its own: only clicks and keys,
// every screen on the contact sheet whose path the test prints.
#include "walk.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace hv::e2e {
namespace {

WalkPaths PathsFor(const std::string& walk, std::vector<std::string> arguments = {}) {
  const char* out = std::getenv("HV_E2E_OUT");
  const std::filesystem::path root = out != nullptr ? out : HV_E2E_OUT;
  return {HV_GAME_PROGRAM, HV_TEST_GAME_DIR, root / walk / "run", root / walk / "screens", std::move(arguments)};
}

bool Light(const QImage& image, int x, int y) { return image.valid(x, y) && qGray(image.pixel(x, y)) >= 200; }

class WalkTest : public testing::Test {
 protected:
  void TearDown() override {
    const auto sheet = walk.Finish();
    std::printf("contact sheet: %s\n", sheet.c_str());
  }
  // The first death match of the data set, from the splash straight to its briefing.
  Walk walk{PathsFor("battle", {"--battle", "11"})};
};

// The briefing's quick-help panel: its raised bevel is a light line along the top.
bool BriefingShown(const QImage& s) {
  for (int x = 10; x < 250; x += 8)
    if (!Light(s, x, 407)) return false;
  return true;
}

// The turn notice's SAVE GAME button, centred on the 800 x 600 screen.
constexpr int saveX = 399, saveY = 404;

TEST_F(WalkTest, ABattleFromItsFirstTurnNoticeThroughOrdersToTheExit) {
  ASSERT_TRUE(walk.Started()) << walk.Why();
  XScreen& screen = walk.screen();
  ASSERT_TRUE(walk.Until("briefing", BriefingShown, 60000)) << walk.Why();
  screen.Click(732, 562);  // OK
  ASSERT_TRUE(walk.Until("turn-notice", [](const QImage& s) { return Light(s, saveX, saveY); }, 60000)) << walk.Why();

  screen.Click(300, 250);
  ASSERT_TRUE(walk.Until("battle", [](const QImage& s) { return !Light(s, saveX, saveY); })) << walk.Why();

  QImage before = screen.Grab();
  screen.Click(63, 273);  // the first ship of the fleet
  ASSERT_TRUE(walk.Until("selected", Differs(before, 0, 0, 588, 588))) << walk.Why();

  before = screen.Grab();
  screen.Click(147, 147, 3);  // a cell inside its range
  ASSERT_TRUE(walk.Until("moved", Differs(before, 126, 126, 42, 42))) << walk.Why();

  before = screen.Grab();
  screen.Click(613, 478);  // STAND
  ASSERT_TRUE(walk.Until("stand", Differs(before, 0, 0, 800, 600))) << walk.Why();

  screen.Key("F4", true);
  ASSERT_TRUE(walk.UntilDialog("game-over", "Halvernost")) << walk.Why();
  walk.AnswerDialog("Return");
  ASSERT_TRUE(walk.UntilExit()) << walk.Why();
}

}  // namespace
}  // namespace hv::e2e

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The test's own pictures are drawn offscreen; the game gets the walk's X server.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
