// The program entry: the start-up state, every window once with the main menu as the main
// window, then the event loop until the player leaves. The menu's first activation shows the
// splash. --battle RECORD [--level 1..3] goes from the splash straight to that record's briefing.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "application.h"
#include "backdrop.h"
#include "battle_options.h"
#include "display_backend.h"
#include "display_mode.h"
#include "error_boundary.h"
#include "open_battle.h"
#include "screen.h"
#include "settings.h"
#include "start_up.h"
#include "windows.h"

int main(int argc, char** argv) {
  using namespace hv;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParsedOptions parsed = ParseBattleOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "halvernost: %s\n", parsed.error.c_str());
    return 2;
  }
  InitPlatform(argc, argv);
  SetApplicationTitle("Halvernost");

  Settings settings;
  RunHandler([&] { settings = ReadSettings(); });
  const std::unique_ptr<DisplayBackend> display = OpenDisplayBackend(settings.SwitchDisplayMode);
  SetDisplayBackend(display.get());
  const DesktopInfo desktop = QueryDesktop();
  PlaceLogicalScreen(desktop.width, desktop.height);

  bool started = false;
  RunHandler([&] {
    StartUp();
    started = true;
  });
  if (!started) return 1;
  {
    TWindows windows;
    windows.F2_MENI.form.SetMainForm();
    windows.F2_MENI.form.Show();
    if (!args.empty() && !Terminated()) {
      RunHandler([&] {
        SelectBattle(*parsed.options);
        windows.F08_UVOD.form.ShowModal();
      });
    }
    RunEventLoop();
  }
  SetDisplayBackend(nullptr);
  return 0;
}
