#pragma once
// Waits measured in wall time: on a loaded machine each look at the screen is slower, and a limit
// counted in looks would stretch with it.
#include <unistd.h>

#include <chrono>

namespace hv::e2e {

class Deadline {
 public:
  explicit Deadline(int ms) : end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(ms)) {}
  bool Passed() const { return std::chrono::steady_clock::now() >= end_; }

 private:
  std::chrono::steady_clock::time_point end_;
};

inline void Pause(int ms) { ::usleep(static_cast<useconds_t>(ms) * 1000); }

}  // namespace hv::e2e
