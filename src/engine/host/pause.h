#pragma once
// The wait that paces all animation: move steps, banners, shots, scans, sounds. It goes through
// the host: the battle screen busy-waits (BusyWait) and shows what was drawn; the test host
// advances its test clock and returns.
namespace hv {

void Pause(int ms);

// Spins on the time of day until elapsed + 15 >= ms (so up to 15 ms early, and at once for
// ms <= 15), handling no messages. A wait across midnight still ends on time.
void BusyWait(int ms);

}  // namespace hv
