/*
 * Derives both time readings from the standard chrono clocks and keeps the one pointer through
 * which GetClock and SetClock exchange the clock in use.
 */
#include "clock.h"

#include <chrono>
#include <ctime>

namespace hv {

std::uint32_t SystemClock::TimeOfDayMs() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // Local time has only whole seconds; the milliseconds come from the same reading.
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

std::uint32_t SystemClock::TickCount() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

namespace {
SystemClock system_clock_instance;
Clock* current_clock = &system_clock_instance;
}  // namespace

Clock& GetClock() { return *current_clock; }
// The pointer is borrowed, so an installed clock must outlive its use here.
void SetClock(Clock* clock) { current_clock = clock ? clock : &system_clock_instance; }

}  // namespace hv
