// A whole battle of the data set played through the real battle window by the soak test's
// scripted player, under Xvfb: every order is a real X mouse event (xdotool) at the pixel of the
// cell, button or mini-map place a person would click, and screenshots of the whole screen
// (import) are written at the moments worth looking at: the first fire-order wait before and
// after the shot, the strategic view and the tactical view, and the end.
//   Xvfb :7 -screen 0 800x600x24 & DISPLAY=:7 battle_window_player OUTDIR [--battle N --level L]
// Run it from the game folder. It writes OUTDIR/log.txt with every click it gave.
#include <QProcess>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "application.h"
#include "battle_options.h"
#include "error_boundary.h"
#include "game_state.h"
#include "map_geometry.h"
#include "open_battle.h"
#include "screen_state.h"
#include "scripted_player.h"
#include "sprite_sheets.h"
#include "start_up.h"
#include "timer.h"
#include "view_mode.h"
#include "windows.h"

namespace hv {
namespace {

class WindowPlayer {
 public:
  WindowPlayer(TWindows& w, std::string out) : w_(w), b_(w.Form1), out_(std::move(out)), log_(out_ + "/log.txt") {
    tick_.OnTimer = [this] { Tick(); };
  }

 private:
  // What a click changes; the next click waits until it has changed (or a while has passed),
  // since the timer may tick again before the X event of the last click is read.
  std::vector<int> Signature() const {
    int acted = 0;
    for (int k = 1; k <= PlayerUnitCount; ++k) acted += UnitTable[PlayerUnitBase + k].Acted;
    return {SelectedUnit, OrderMode, static_cast<int>(CurrentView), ScrollX, ScrollY, acted, TurnNumber,
            w_.F70_PORUKA.form.Visible() ? 1 : 0, MissionOver};
  }
  void Click(const Control& c, int x, int y, int button, const std::string& what) {
    before_ = Signature();
    patience_ = 12;
    const QPoint g = c.Widget()->mapToGlobal(QPoint(x, y));
    log_ << "turn " << TurnNumber << ": " << what << " (button " << button << " at " << g.x() << "," << g.y() << ")\n";
    log_.flush();
    QProcess::execute("xdotool", {"mousemove", QString::number(g.x()), QString::number(g.y()), "click",
                                  QString::number(button)});
  }
  void Shot(const std::string& name) {
    FlushPaint();
    const std::string path = out_ + "/" + name + ".png";
    QProcess::execute("import", {"-window", "root", QString::fromStdString(path)});
    log_ << "turn " << TurnNumber << ": screenshot " << path << "\n";
  }
  // The centre of map cell (x, y) on the tactical view, brought into view by a mini-map click first.
  bool ClickCell(int x, int y, int button, const std::string& what) {
    if (!IsVisibleCell(x, y)) {
      const int s = MiniMapScale;
      Click(b_.SMPBox, (x - 1) * s + s / 2, (y - 1) * s + s / 2, 1, "mini-map to " + std::to_string(x) + "," + std::to_string(y));
      return false;
    }
    Click(b_.EKR, ViewPixelX(x) + CellSize / 2, ViewPixelY(y) + CellSize / 2, button, what);
    return true;
  }

  void Tick() {
    if (done_) return;
    if (patience_ > 0 && Signature() == before_) {
      --patience_;
      return;
    }
    patience_ = 0;
    if (MissionOver != 0 || Terminated()) {
      // The end-of-mission window gets a second to show itself first.
      if (++endTicks_ < 4 && !Terminated()) return;
      done_ = true;
      Shot("end");
      log_ << "mission over, result " << int{MissionResult} << " after turn " << TurnNumber << "\n";
      log_.close();
      Terminate();
      return;
    }
    TF70_PORUKA& notice = w_.F70_PORUKA;
    if (notice.form.Visible()) {
      if (!noticeShot_) {
        noticeShot_ = true;
        Shot("turn_notice");
      }
      Click(notice.LB1, 20, 5, 1, "close the notice");
      return;
    }
    if (!b_.form.Active() || EnemyPhaseActive != 0) return;
    if (OrderMode == 2) {
      FireOrder();
      return;
    }
    if (fired_ && !afterShot_) {
      afterShot_ = true;
      Shot("fire_after");
    }
    if (TurnNumber == 2 && !strategicShot_) {
      if (CurrentView == ViewMode::Tactical && !wentStrategic_) {
        wentStrategic_ = true;
        Shot("tactical");
        Click(b_.status.sbtSTR, 10, 8, 1, "view switch to strategic");
        return;
      }
      if (CurrentView == ViewMode::Strategic) {
        strategicShot_ = true;
        Shot("strategic");
        Click(b_.status.sbtSTR, 10, 8, 1, "view switch back to tactical");
        return;
      }
    }
    const TUnitId id = player_.ChooseUnit();
    if (id == 0) return;
    const TUnitRecord& u = UnitTable[id];
    if (SelectedUnit != id) {
      ClickCell(u.X, u.Y, 1, "select " + std::to_string(id));
      return;
    }
    if (orderFor_ != id || orderTurn_ != TurnNumber) {
      order_ = player_.Decide(id, b_.status.BtREPAIR.Enabled());
      orderFor_ = id;
      orderTurn_ = TurnNumber;
    }
    switch (order_.kind) {
      case soak::PlayerOrder::Move:
        if (ClickCell(order_.x, order_.y, 3, "move " + std::to_string(id) + " to " + std::to_string(order_.x) + "," +
                                                 std::to_string(order_.y))) {
          orderFor_ = 0;
        }
        break;
      case soak::PlayerOrder::Stand:
        Click(b_.status.btSTAND, 20, 8, 1, "STAND " + std::to_string(id));
        orderFor_ = 0;
        break;
      case soak::PlayerOrder::Repair:
        Click(b_.status.BtREPAIR, 20, 8, 1, "REPAIR " + std::to_string(id));
        orderFor_ = 0;
        break;
    }
  }

  // Inside the wait: the scripted player's best contact that the view shows, or the view
  // brought over the best one by a mini-map click.
  void FireOrder() {
    const std::vector<std::pair<int, int>> choices = player_.FireChoices(SelectedUnit);
    for (const auto& [x, y] : choices) {
      if (!IsVisibleCell(x, y)) continue;
      if (!fired_) Shot("fire_wait");
      fired_ = true;
      Click(b_.EKR, ViewPixelX(x) + CellSize / 2, ViewPixelY(y) + CellSize / 2, 3,
            "fire " + std::to_string(SelectedUnit) + " at " + std::to_string(x) + "," + std::to_string(y));
      return;
    }
    if (choices.empty()) {
      log_ << "turn " << TurnNumber << ": no contact to fire at\n";
      return;
    }
    ClickCell(choices.front().first, choices.front().second, 3, "");
  }

  TWindows& w_;
  TForm1& b_;
  std::string out_;
  std::ofstream log_;
  soak::ScriptedPlayer player_{12345};
  soak::PlayerOrder order_;
  TUnitId orderFor_ = 0;
  int orderTurn_ = 0;
  std::vector<int> before_;
  int patience_ = 0;
  int endTicks_ = 0;
  bool done_ = false, noticeShot_ = false, fired_ = false, afterShot_ = false;
  bool wentStrategic_ = false, strategicShot_ = false;
  Timer tick_{250, true};
};

}  // namespace
}  // namespace hv

int main(int argc, char** argv) {
  using namespace hv;
  if (argc < 2) {
    std::fprintf(stderr, "usage: battle_window_player OUTDIR [--battle N] [--level L]\n");
    return 2;
  }
  const std::string out = argv[1];
  const ParsedOptions parsed = ParseBattleOptions(std::vector<std::string>(argv + 2, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "battle_window_player: %s\n", parsed.error.c_str());
    return 2;
  }
  InitPlatform(argc, argv);
  StartUp();
  TWindows windows;
  // Not the main window: its close at the mission's end must leave the end-of-mission window up
  // for the last screenshot.
  TForm1& battle = windows.Form1;
  bool ready = false;
  RunHandler([&] {
    LoadGraphics();
    OpenBattle(*parsed.options);
    ready = true;
  });
  if (!ready) return 1;
  WindowPlayer player(windows, out);
  battle.form.Show();
  RunEventLoop();
  return 0;
}
