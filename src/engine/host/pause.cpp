/*
 * Forwards waits to the host and provides the clock-driven spin.
 */
#include "pause.h"

#include <cstdint>

#include "battle_host.h"
#include "clock.h"

namespace hv {

void Pause(int ms) { Host().Pause(ms); }

void BusyWait(int ms) {
  constexpr std::uint32_t DayMs = 24u * 60u * 60u * 1000u;
  Clock& clock = GetClock();
  const std::uint32_t start = clock.TimeOfDayMs();
  for (;;) {
    const std::uint32_t now = clock.TimeOfDayMs();
    // Started 10 ms before midnight and read at 5, this gives 5 + 10 = 15.
    const std::uint32_t elapsed = now >= start ? now - start : now + DayMs - start;
    if (static_cast<long long>(elapsed) + 15 >= ms) return;
  }
}

}  // namespace hv
