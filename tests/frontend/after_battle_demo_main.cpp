// The windows after a battle on the game's own pictures, run by hand under Xvfb for screenshots,
// in a copy of the game folder (it writes sample hall-of-fame tables): "end=R" the end screen of
// result R (0, 1, 2, 3, 100), "fame=K" the hall of fame of kind K (1..3), "submit" the score mail.
#include <string>

#include "application.h"
#include "error_boundary.h"
#include "game_state.h"
#include "hall_of_fame.h"
#include "start_up.h"
#include "sprite_sheets.h"
#include "windows.h"

namespace hv {
namespace {

void SampleBattle(std::uint8_t result) {
  GameKind = KindMission;
  PlayerSide = 4;
  EnemySide = 9;
  MissionResult = result;
  MissionScore = 412;
  const std::uint8_t lost[][2] = {{2, 1}, {43, 1}, {53, 1}, {25, 1}, {43, 2}, {43, 2}, {46, 2}, {56, 2},
                                  {66, 2}, {74, 2}, {81, 2}, {36, 2}, {14, 2}, {30, 2}, {8, 2}};
  int n = 0;
  for (const auto& e : lost) LossLog[++n] = TLossEntry{e[0], e[1]};
  LossLog[0].Class = static_cast<std::uint8_t>(n);
}

void SampleTables() {
  const char* names[] = {"Vesna", "Ann", "Tomas", "Ilse", "Marek"};
  for (std::uint8_t kind = KindDeathMatch; kind <= KindCampaign; ++kind) {
    THallOfFameTable table;
    for (int r = 1; r <= 5; ++r) {
      THallOfFameRecord& row = table[r];
      row.PlayerName = names[r - 1];
      row.ScenarioName = kind == KindCampaign ? "United Planets Campaign" : "Operation Nebraska";
      row.GameKind = kind;
      row.Side = static_cast<std::uint8_t>(r);
      row.Score = static_cast<std::uint16_t>(1000 - 150 * r);
      row.MajorVictories = kind == KindCampaign ? 2 : r == 1;
      row.Victories = kind == KindCampaign ? 3 : r == 2;
      row.MinorVictories = kind == KindCampaign ? 1 : r >= 3;
      row.Rank = static_cast<std::uint8_t>(kind == KindCampaign ? 2 + 4 * r : 15 + 2 * r);
    }
    WriteHallOfFameFile(kind, table);
  }
}

}  // namespace
}  // namespace hv

int main(int argc, char** argv) {
  using namespace hv;
  const std::string what = argc > 1 ? argv[1] : "end=2";
  InitPlatform(argc, argv);
  StartUp();
  SplashShown = 1;  // straight to the window asked for
  PicturesLoaded = 1;
  TWindows windows;
  RunHandler([&] {
    LoadGraphics();
    SampleTables();
  });
  Form* shown = nullptr;
  if (what.rfind("end=", 0) == 0) {
    SampleBattle(static_cast<std::uint8_t>(std::stoi(what.substr(4))));
    shown = &windows.F85_KRAJ.form;
  } else if (what.rfind("fame=", 0) == 0) {
    PlayerSide = 4;
    ScoreTableKind = static_cast<std::uint8_t>(std::stoi(what.substr(5)));
    shown = &windows.F88_SKOR.form;
  } else {
    shown = &windows.FSUBMIT.form;
  }
  shown->SetMainForm();
  shown->Show();
  RunEventLoop();
  return 0;
}
