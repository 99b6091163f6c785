#pragma once
// The game's two random generators.
//
// The multiply-with-carry generator of order 4 draws the defences' artillery types and the cells
// chosen near a point. The run-time generator (a linear congruential one) serves every other draw;
// its callers re-seed it from the clock right before they draw, so nothing depends on its sequence.
// Every time read goes through GetClock(), so a TestClock makes every draw repeatable.
#include <cstdint>

namespace hv {

// Multiply-with-carry state: X0 the newest value, X3 the oldest, C the carry.
struct TMwcState {
  std::uint32_t X0 = 0, X1 = 0, X2 = 0, X3 = 0, C = 0;
  bool operator==(const TMwcState&) const = default;
};
extern TMwcState MwcState;

// The next value of the multiply-with-carry generator, in [0, 1).
double NextRandom();
// Seeds it; 0 seeds as -1 (all ones).
void SeedRandom(std::int32_t seed);
// low + Trunc(NextRandom x (high - low)): low..high - 1, and low when high = low + 1.
std::int32_t RandomRange(std::int32_t low, std::int32_t high);

// The run-time generator's seed.
extern std::uint32_t RandSeed;
// Re-seeds the run-time generator from the time of day in milliseconds.
void Randomize();
// 0..n - 1 (0 when n is 0) from the run-time generator, without re-seeding.
std::uint32_t Random(std::uint32_t n);
// A real in [0, 1) from the run-time generator, without re-seeding.
double RandomReal();
// Re-seeds from the clock and draws 0..n - 1: the form every rule uses.
std::uint32_t FreshRandom(std::uint32_t n);

// The tick count of the clock in use, as the seed base of the multiply-with-carry draws.
std::uint32_t GetTickCount();

}  // namespace hv
