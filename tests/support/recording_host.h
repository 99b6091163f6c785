#pragma once
// A host for tests: records every call in order as a line of text, so a test can check what the
// rules drew, played and said, and in which order. Install it with ScopedHost.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle_host.h"
#include "clock.h"
#include "screen_state.h"

namespace hv::test {

class RecordingHost : public BattleHost {
 public:
  std::vector<std::string> calls;
  // Off: no call is recorded (the whole-game benchmark's host that does nothing).
  bool recording = true;
  // When set, Pause advances this clock by the paused time.
  TestClock* clock = nullptr;

  void DrawTerrainCell(std::uint16_t code, int x, int y) override {
    Log([&] {
      return std::string("DrawTerrainCell " + std::to_string(code) + " " + std::to_string(x) + " " + std::to_string(y));
    });
  }
  void DrawUnit(std::uint16_t id) override {
    Log([&] { return std::string("DrawUnit " + std::to_string(id)); });
  }
  void CopyCellToView(int px, int py) override {
    Log([&] { return std::string("CopyCellToView " + std::to_string(px) + " " + std::to_string(py)); });
  }
  void Pause(int ms) override {
    Log([&] { return std::string("Pause " + std::to_string(ms)); });
    if (clock) clock->Advance(static_cast<std::uint32_t>(ms));
  }
  void PlaySoundEffect(int code) override {
    Log([&] { return std::string("PlaySoundEffect " + std::to_string(code)); });
  }
  // The message list as shown, top line first.
  std::deque<std::string> message_log;
  void AddLogLine(const std::string& text) override {
    Log([&] { return std::string("AddLogLine " + text); });
    message_log.push_front(text);
  }
  void MessageBox(const std::string& text) override {
    Log([&] { return std::string("MessageBox " + text); });
  }
  bool battle_window_active = true;
  bool IsBattleWindowActive() override { return battle_window_active; }
  void ShowUnitCard(std::uint16_t id, bool show) override {
    Log([&] { return std::string("ShowUnitCard " + std::to_string(id) + (show ? " 1" : " 0")); });
  }
  void DrawStatusStrip() override {
    Log([&] { return std::string("DrawStatusStrip"); });
  }
  void DrawMapView() override {
    Log([&] { return std::string("DrawMapView"); });
  }
  void DrawMinimap() override {
    Log([&] { return std::string("DrawMinimap"); });
  }
  void DrawMinimapFrame() override {
    Log([&] { return std::string("DrawMinimapFrame"); });
  }
  void UpdateMinimapCells(int x1, int y1, int x2, int y2) override {
    Log([&] {
      return std::string("UpdateMinimapCells " + std::to_string(x1) + " " + std::to_string(y1) + " " +
                         std::to_string(x2) + " " + std::to_string(y2));
    });
  }
  // Background and text colour of every banner shown.
  std::vector<std::pair<Color, Color>> banner_colours;
  void SetBanner(const std::string& caption, Color background, Color text, bool visible) override {
    Log([&] { return std::string(visible ? "SetBanner " + caption : "SetBanner hidden"); });
    if (visible) banner_colours.emplace_back(background, text);
  }
  void SetRepairEnabled(bool enabled) override {
    Log([&] { return std::string(enabled ? "SetRepairEnabled 1" : "SetRepairEnabled 0"); });
  }
  void ShowNotice() override {
    Log([&] { return std::string("ShowNotice " + std::to_string(NoticeCode)); });
  }
  void ShowEndOfMission() override {
    Log([&] { return std::string("ShowEndOfMission"); });
  }
  // Answers of the file dialogs (empty: cancelled).
  std::string save_answer, open_answer;
  std::string AskSaveFileName(const std::string& folder, const std::string& suggested,
                              const std::string& title) override {
    Log([&] { return std::string("AskSaveFileName " + folder + " | " + suggested + " | " + title); });
    return save_answer;
  }
  std::string AskOpenFileName(const std::string& folder, const std::string& title) override {
    Log([&] { return std::string("AskOpenFileName " + folder + " | " + title); });
    return open_answer;
  }
  void DrawRangeCircle(std::uint16_t id) override {
    Log([&] { return std::string("DrawRangeCircle " + std::to_string(id)); });
  }
  void DrawStatBar(std::uint16_t id, StatRow stat, StatBarLayout layout) override {
    Log([&] {
      return std::string("DrawStatBar " + std::to_string(id) + " " + std::to_string(static_cast<int>(stat)) + " " +
                         std::to_string(static_cast<int>(layout)));
    });
  }
  void DrawExplosionFrame(int frame) override {
    Log([&] { return std::string("DrawExplosionFrame " + std::to_string(frame)); });
  }
  void SetHQEnabled(bool enabled) override {
    Log([&] { return std::string(enabled ? "SetHQEnabled 1" : "SetHQEnabled 0"); });
  }
  void SetPointsLabel(const std::string& caption) override {
    Log([&] { return std::string("SetPointsLabel " + caption); });
  }
  void SetScoreLabel(const std::string& caption) override {
    Log([&] { return std::string("SetScoreLabel " + caption); });
  }
  void RepaintMessageLog() override {
    Log([&] { return std::string("RepaintMessageLog"); });
  }

  // The player's actions during fire-order waits, one per wait call, in order. A wait that finds
  // the script empty throws ScriptRanDry, which fails the test instead of hanging it.
  struct ScriptRanDry : std::runtime_error {
    ScriptRanDry() : std::runtime_error("fire-order wait went on after the script ran dry") {}
  };
  std::deque<std::function<void()>> fire_order_script;
  void WaitForFireOrders() override {
    Log([&] { return std::string("WaitForFireOrders"); });
    if (fire_order_script.empty()) throw ScriptRanDry();
    auto action = std::move(fire_order_script.front());
    fire_order_script.pop_front();
    action();
  }

  void EnableDeploymentTimer() override {
    Log([&] { return std::string("EnableDeploymentTimer"); });
  }
  void DrawGroupMoveSquare(int tx, int ty) override {
    Log([&] { return std::string("DrawGroupMoveSquare " + std::to_string(tx) + " " + std::to_string(ty)); });
  }
  void DrawGroupMoveLine(std::uint16_t id) override {
    Log([&] { return std::string("DrawGroupMoveLine " + std::to_string(id)); });
  }

  // Calls that start with prefix, in order.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

 protected:
  // The line is made only when recording: a host that keeps nothing costs the engine nothing.
  template <typename Line>
  void Log(Line&& line) {
    if (recording) calls.push_back(line());
  }
};

// Installs a host (and optionally a clock) for the life of a test.
class ScopedHost {
 public:
  explicit ScopedHost(BattleHost& host, Clock* clock = nullptr) {
    SetHost(&host);
    if (clock) SetClock(clock);
  }
  ~ScopedHost() {
    SetHost(nullptr);
    SetClock(nullptr);
  }
  ScopedHost(const ScopedHost&) = delete;
  ScopedHost& operator=(const ScopedHost&) = delete;
};

}  // namespace hv::test
