#pragma once
// The front end's windows over the data set's game folder: one set of windows for a test, the
// real screen host except that sounds and notices are written down, a test clock, a scripted
// 800 x 600 display, and the front end's flags as a new run has them after its splash.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application.h"
#include "display_mode.h"
#include "fake_display.h"
#include "fresh_game.h"
#include "game_folder.h"
#include "hall_of_fame.h"
#include "later.h"
#include "scenario.h"
#include "screen_host.h"
#include "sprite_sheets.h"
#include "start_up.h"
#include "windows.h"

namespace hv::test {

class ListeningHost : public ScreenHost {
 public:
  using ScreenHost::ScreenHost;
  void PlaySoundEffect(int code) override { log.push_back("sound " + std::to_string(code)); }
  void ShowNotice() override { log.push_back("notice " + std::to_string(NoticeCode)); }
  std::vector<std::string> log;
};

// The first record of the data set's scenario file of a kind.
inline std::uint8_t FirstRecordOf(std::uint8_t kind) {
  for (const TScenarioRecord& r : ReadScenarioFile())
    if (r.Kind == kind) return static_cast<std::uint8_t>(r.Id);
  ADD_FAILURE() << "the data set has no scenario of kind " << int(kind);
  return 1;
}

class FrontEndTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameFolder = HV_TEST_GAME_DIR;
    SetDisplayBackend(&display);
    windows = std::make_unique<TWindows>();
    listener = std::make_unique<ListeningHost>(windows->Form1, &windows->F70_PORUKA);
    SetHost(listener.get());
    SplashShown = 1;
    PicturesLoaded = 1;
    QuickHelpWanted = 1;
    ScoreTableKind = 1;
    static bool loaded = false;
    if (!loaded) LoadGraphics();
    loaded = true;
  }
  void TearDown() override {
    SetHost(nullptr);
    listener.reset();
    windows.reset();
    SetDisplayBackend(nullptr);
    ClearTerminated();
    DesktopWidth = DesktopHeight = DesktopColors = 0;
    DisplayModeChanged = SplashPaintAllowed = 0;
    FontScale = 1.0;
    SplashShown = PicturesLoaded = 0;
    GameTest::TearDown();
  }

  std::vector<std::string>& Log() { return listener->log; }

  FakeDisplay display{{DisplayMode{800, 600, 24, 60000, 1}}, 0};
  std::unique_ptr<TWindows> windows;
  std::unique_ptr<ListeningHost> listener;
};

}  // namespace hv::test
