// The program entry. Until the front end exists it opens a battle directly: the scenario
// record given by --battle (the first death match without it) at the level of --level
// (CAPTAIN without it), set up as the game selection and the briefing do.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "U1_GLAVNI.h"
#include "application.h"
#include "battle_options.h"
#include "error_boundary.h"
#include "errors.h"
#include "game_folder.h"
#include "game_state.h"
#include "map_file.h"
#include "mission_start.h"
#include "scenario.h"
#include "screen_host.h"
#include "sprite_sheets.h"
#include "unit_classes.h"

namespace {

using namespace hv;

// The record to open: the one asked for, or the first death match. A campaign has no single battle.
int ChooseRecord(int asked) {
  const std::vector<TScenarioRecord> records = ReadScenarioFile();
  if (asked == 0) {
    for (const TScenarioRecord& r : records)
      if (r.Kind == KindDeathMatch) return r.Id;
    throw GameError("the scenario file holds no death match");
  }
  if (asked > static_cast<int>(records.size()))
    throw GameError("the scenario file has no record " + std::to_string(asked));
  const TScenarioRecord& r = records[static_cast<std::size_t>(asked - 1)];
  if (r.Kind != KindDeathMatch && r.Kind != KindMission)
    throw GameError("scenario record " + std::to_string(asked) + " is a campaign, not a single battle");
  return asked;
}

// The game selection and the briefing: scenario, mission set-up, the map's terrain tiles.
void OpenBattle(const BattleOptions& o) {
  const int record = ChooseRecord(o.record);
  ResetGame();
  GameKind = ReadScenarioFile()[static_cast<std::size_t>(record - 1)].Kind;
  Difficulty = o.level;
  MissionOver = 0;
  SelectScenario(static_cast<std::uint8_t>(record));
  PrepareMission();
  LoadTerrainTiles(TileSetNumber);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const ParsedOptions parsed = ParseBattleOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "halvernost: %s\n", parsed.error.c_str());
    return 2;
  }
  InitPlatform(argc, argv);
  SetApplicationTitle("Halvernost");
  GameFolder = std::filesystem::current_path().string();
  BuildClassTable();
  MakeScenarioBase();
  ResetGame();
  ResetCampaign();

  TForm1 battle;
  ScreenHost host(battle);
  SetHost(&host);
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
  SetHost(nullptr);
  return ready ? 0 : 1;
}
