// The battle window on a real mission, run by hand under Xvfb for screenshots: "strategic" shows
// the strategic view; "notice=N" shows notice N two seconds in (over the turn notice); "card=ID"
// shows the card of unit ID two seconds in, as the mouse over a computer unit shows it; --battle
// and --level as for the game.
#include <string>
#include <vector>

#include "U1_GLAVNI.h"
#include "application.h"
#include "battle_options.h"
#include "error_boundary.h"
#include "notice_window.h"
#include "open_battle.h"
#include "screen_host.h"
#include "screen_state.h"
#include "timer.h"
#include "sprite_sheets.h"

int main(int argc, char** argv) {
  using namespace hv;
  std::vector<std::string> args(argv + 1, argv + argc);
  bool strategic = false;
  int noticeCode = 0, cardId = 0;
  std::erase_if(args, [&](const std::string& a) { return a == "strategic" ? (strategic = true) : false; });
  std::erase_if(args, [&](const std::string& a) {
    if (a.rfind("notice=", 0) != 0) return false;
    noticeCode = std::stoi(a.substr(7));
    return true;
  });
  std::erase_if(args, [&](const std::string& a) {
    if (a.rfind("card=", 0) != 0) return false;
    cardId = std::stoi(a.substr(5));
    return true;
  });
  const ParsedOptions parsed = ParseBattleOptions(args);
  if (!parsed.options) return 2;
  InitPlatform(argc, argv);
  StartUp();
  TForm1 battle;
  TF70_PORUKA notice;
  ScreenHost host(battle, &notice);
  SetHost(&host);
  battle.form.SetMainForm();
  RunHandler([&] {
    LoadGraphics();
    OpenBattle(*parsed.options);
  });
  Timer later(2000, noticeCode != 0 || cardId != 0);
  later.OnTimer = [&] {
    later.SetEnabled(false);
    if (cardId != 0) Host().ShowUnitCard(static_cast<TUnitId>(cardId), true);
    if (noticeCode == 0) return;
    NoticeCode = static_cast<std::uint8_t>(noticeCode);
    Host().ShowNotice();
  };
  battle.form.Show();
  if (strategic) {
    CurrentView = ViewMode::Strategic;
    battle.status.sbtSTR.SetCaption("TAC");
    battle.form.Repaint();
  }
  RunEventLoop();
  SetHost(nullptr);
  return 0;
}
