#pragma once
// Time for animation pacing and for seeding the random generators. Tests install a TestClock so
// that every draw and every wait is deterministic.
#include <cstdint>

namespace hv {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since midnight.
  virtual std::uint32_t TimeOfDayMs() = 0;
  // Milliseconds since the system started.
  virtual std::uint32_t TickCount() = 0;
};

class SystemClock : public Clock {
 public:
  std::uint32_t TimeOfDayMs() override;
  std::uint32_t TickCount() override;
};

// Advances by a fixed step on every read (a frozen clock would make re-seeded draws repeat forever).
class TestClock : public Clock {
 public:
  explicit TestClock(std::uint32_t start = 0, std::uint32_t step = 1) : now_(start), step_(step) {}
  std::uint32_t TimeOfDayMs() override { return Read(); }
  std::uint32_t TickCount() override { return Read(); }
  void Advance(std::uint32_t ms) { now_ += ms; }
  std::uint32_t Now() const { return now_; }

 private:
  std::uint32_t Read() {
    std::uint32_t t = now_;
    now_ += step_;
    return t;
  }
  std::uint32_t now_;
  std::uint32_t step_;
};

// The clock in use; the system clock unless a test installed another. nullptr restores the system clock.
Clock& GetClock();
void SetClock(Clock* clock);

}  // namespace hv
