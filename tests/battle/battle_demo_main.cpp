// The battle window on a real mission, run by hand under Xvfb for screenshots: "strategic" shows
// the strategic view; "notice=N" shows notice N two seconds in (over the turn notice); "hq" opens
// the HQ two seconds in, "hq=order", "hq=losses" (after five losses on each side) and
// "hq=tutorialN" (page N), "hq=techN" (the technology centre at page N) and "hq=buy" or
// "hq=buyright" (the purchase screen, a few units queued, the grid at its left or right end) open
// that window over it a second later; "deploy" buys two fighters and an artillery unit before the
// battle shows and puts the artillery down; "card=ID" shows the card of unit ID two seconds in, as
// the mouse over a computer unit shows it; --battle and --level as for the game.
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
#include "deployment_list.h"
#include "deployment_rules.h"
#include "player_orders.h"
#include "purchase_rules.h"
#include "unit_creation.h"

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
  bool deploy = false;
  std::erase_if(args, [&](const std::string& a) { return a == "deploy" ? (deploy = true) : false; });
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
    if (hq.rfind("tech", 0) == 0) {
      Timer page(500, true);
      page.OnTimer = [&] {
        page.SetEnabled(false);
        windows.F_TECH.ShowPage(static_cast<std::uint8_t>(std::stoi("0" + hq.substr(4))));
      };
      windows.F_TECH.form.ShowModal();
    }
    if (hq.rfind("buy", 0) == 0) {
      windows.F95_HQ.btBUYClick();
      TF6_KUPI& kupi = windows.F6_KUPI;
      for (int row : {4, 4, 5, 16, 16}) {
        kupi.DG1.SetRow(row);
        kupi.btKUPIClick();
      }
      if (hq == "buyright") kupi.DG1.SetLeftCol(kupi.DG1.ColCount());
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
  Timer placeOne(2500, deploy);
  placeOne.OnTimer = [&] {
    placeOne.SetEnabled(false);
    windows.F70_PORUKA.form.Close();
    const TUnitId artillery = WaitingForDeployment().back();
    for (int x = 1; x <= MapWidth && UnitTable[artillery].X == 0; ++x)
      for (int y = 1; y <= MapHeight && UnitTable[artillery].X == 0; ++y)
        if (CanDeployAt(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), OwnerPlayer)) {
          ScrollX = std::max(0, x - 7);
          ScrollY = std::max(0, y - 7);
          battle.form.Repaint();
          battle.deployment.PBAVIONMouseDown(2 * 23 + 5);
          battle.deployment.AfterMapPress(MapLeftPress(x, y));
        }
    battle.deployment.PBAVIONMouseDown(5);
    battle.form.Repaint();
  };
  if (deploy) {
    PurchaseQueueCounts[32] = 2;
    PurchaseQueueCounts[53] = 1;
    CommitPurchases();
    ClearPurchaseQueue();
  }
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
