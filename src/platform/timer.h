#pragma once
// A timer: OnTimer runs every Interval milliseconds while enabled, and only when the event loop
// (or a modal loop, or the wait for messages) runs: never inside a busy wait.
#include <functional>
#include <memory>

namespace hv {

class Timer {
 public:
  explicit Timer(int intervalMs = 1000, bool enabled = true);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void SetInterval(int ms);
  int Interval() const;
  void SetEnabled(bool enabled);
  bool Enabled() const;

  std::function<void()> OnTimer;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hv
