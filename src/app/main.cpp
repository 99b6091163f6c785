// The program entry. Until the front end exists it opens a battle directly: the scenario
// record given by --battle (the first death match without it) at the level of --level
// (CAPTAIN without it).
#include <cstdio>
#include <string>
#include <vector>

#include "application.h"
#include "battle_options.h"
#include "error_boundary.h"
#include "open_battle.h"
#include "sprite_sheets.h"
#include "windows.h"

int main(int argc, char** argv) {
  using namespace hv;
  const ParsedOptions parsed = ParseBattleOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "halvernost: %s\n", parsed.error.c_str());
    return 2;
  }
  InitPlatform(argc, argv);
  SetApplicationTitle("Halvernost");
  StartUp();

  TWindows windows;
  TForm1& battle = windows.Form1;
  battle.form.SetMainForm();
  bool ready = false;
  RunHandler([&] {
    LoadGraphics();
    OpenBattle(*parsed.options);
    ready = true;
  });
  if (ready) {
    battle.form.Show();
    RunEventLoop();
  }
  return ready ? 0 : 1;
}
