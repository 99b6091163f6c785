#pragma once
// The real screen host of the battle window, whose fire-order wait gets the player's actions
// from a script; for the window tests of orders that wait for fire orders.
#include <gtest/gtest.h>

#include <QTimer>

#include <deque>
#include <functional>
#include <utility>

#include "errors.h"
#include "game_state.h"
#include "screen_host.h"

namespace hv::test {

// The real screen host, whose wait gets the player's actions from a script: each time the
// engine waits and no scripted action is on its way, the next one is posted as an event (after
// its delay) for the real wait to handle. A wait with nothing left to post fails the test.
class ScriptedWaitHost : public ScreenHost {
 public:
  explicit ScriptedWaitHost(TForm1& battle) : ScreenHost(battle) {}

  struct Action {
    int delayMs;
    std::function<void()> run;
  };
  void Then(std::function<void()> run, int delayMs = 0) { script_.push_back({delayMs, std::move(run)}); }

  void WaitForFireOrders() override {
    ++waits;
    if (!posted_) {
      if (script_.empty()) {
        ADD_FAILURE() << "the fire-order wait went on with no action left";
        throw GameError("the fire-order wait ran dry");
      }
      Action next = std::move(script_.front());
      script_.pop_front();
      posted_ = true;
      QTimer::singleShot(next.delayMs, [this, run = std::move(next.run)] {
        posted_ = false;
        run();
      });
    }
    ScreenHost::WaitForFireOrders();
  }

  // The end-of-mission window: a fresh game may already have started when it returns.
  void ShowEndOfMission() override {
    ++endsShown;
    MissionOver = 0;
  }
  // Calls that would show the order going on after the mission's end.
  void Pause(int ms) override {
    if (endsShown > 0) ++callsAfterEnd;
    ScreenHost::Pause(ms);
  }
  void DrawRangeCircle(std::uint16_t id) override {
    if (endsShown > 0) ++callsAfterEnd;
    ScreenHost::DrawRangeCircle(id);
  }
  void ShowNotice() override {
    if (endsShown > 0) ++callsAfterEnd;
  }

  int waits = 0;
  int endsShown = 0;
  int callsAfterEnd = 0;
  bool Dry() const { return script_.empty() && !posted_; }

 private:
  std::deque<Action> script_;
  bool posted_ = false;
};

}  // namespace hv::test
