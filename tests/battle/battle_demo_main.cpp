// The battle window on a real mission, run by hand under Xvfb for screenshots: "strategic" shows
// the strategic view; "notice=N" shows notice N two seconds in (over the turn notice); "hq" opens
// the HQ two seconds in, "hq=order", "hq=losses" (after five losses on each side) and
// "hq=tutorialN" (page N) open that window over it a second later; "card=ID" shows the card of
// unit ID two seconds in, as the mouse over a computer unit shows it; --battle and --level as
// for the game.
#include <string>
#include <vector>

#include "U1_GLAVNI.h"
#include "application.h"
#include "fire.h"
#include "battle_options.h"
#include "error_boundary.h"
#include "notice_window.h"
#include "open_battle.h"
#include "start_up.h"
#include "screen_host.h"
#include "screen_state.h"
#include "timer.h"
#include "sprite_sheets.h"
#include "windows.h"

int main(int argc, char** argv) {
  using namespace hv;
  std::vector<std::string> args(argv + 1, argv + argc);
  bool strategic = false;
  int noticeCode = 0;
  std::erase_if(args, [&](const std::string& a) { return a == "strategic" ? (strategic = true) : false; });
  std::erase_if(args, [&](const std::string& a) {
    if (a.rfind("notice=", 0) != 0) return false;
    noticeCode = std::stoi(a.substr(7));
    return true;
  });
  int cardId = 0;
  std::erase_if(args, [&](const std::string& a) {
    if (a.rfind("card=", 0) != 0) return false;
    cardId = std::stoi(a.substr(5));
    return true;
  });
  std::string hq;
  std::erase_if(args, [&](const std::string& a) {
    if (a.rfind("hq", 0) != 0) return false;
    hq = a.size() > 3 ? a.substr(3) : "HQ";
    return true;
  });
  const ParsedOptions parsed = ParseBattleOptions(args);
  if (!parsed.options) return 2;
  InitPlatform(argc, argv);
  StartUp();
  TWindows windows;
  TForm1& battle = windows.Form1;
  battle.form.SetMainForm();
  RunHandler([&] {
    LoadGraphics();
    OpenBattle(*parsed.options);
  });
  Timer later(2000, noticeCode != 0);
  later.OnTimer = [&] {
    later.SetEnabled(false);
    NoticeCode = static_cast<std::uint8_t>(noticeCode);
    Host().ShowNotice();
  };
  Timer showCard(2000, cardId != 0);
  showCard.OnTimer = [&] {
    showCard.SetEnabled(false);
    Host().ShowUnitCard(static_cast<TUnitId>(cardId), true);
  };
  Timer openHQ(2000, !hq.empty());
  openHQ.OnTimer = [&] {
    openHQ.SetEnabled(false);
    windows.F95_HQ.ShowHQ();
  };
  // Runs inside the HQ's modal loop.
  Timer overHQ(3000, !hq.empty() && hq != "HQ");
  overHQ.OnTimer = [&] {
    overHQ.SetEnabled(false);
    if (hq == "losses") {
      for (int k = 1; k <= 5; ++k) {
        DestroyUnit(static_cast<TUnitId>(PlayerUnitBase + k));
        DestroyUnit(static_cast<TUnitId>(EnemyUnitBase + k));
      }
    }
    if (hq == "order" || hq == "losses") {
      windows.F90_FLOTA.FleetScreenMode = hq == "order" ? 1 : 2;
      windows.F90_FLOTA.form.Show();
    }
    if (hq.rfind("tutorial", 0) == 0) {
      Timer turn(500, true);
      turn.OnTimer = [&] {
        turn.SetEnabled(false);
        for (int page = std::stoi("0" + hq.substr(8)); page > 0; --page) windows.FTUTOR.btNEXTClick();
      };
      windows.FTUTOR.ShowTutorial();
    }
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
