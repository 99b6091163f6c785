/*
 * Keeps two independent generators: NextRandom and RandomRange advance MwcState, while Random and
 * RandomReal advance RandSeed, so drawing from one never shifts the other.
 */
#include "random.h"

#include "clock.h"

namespace hv {

TMwcState MwcState;
std::uint32_t RandSeed = 0;

namespace {
constexpr double kScale = 1.0 / 4294967296.0;  // 2^-32
}  // namespace

double NextRandom() {
  TMwcState& s = MwcState;
  // The multipliers add up to less than 2^31, so the sum fits in 64 bits; its low half becomes the
  // new value and its high half the next carry.
  std::uint64_t sum = 2111111111ull * s.X3 + 1492ull * s.X2 + 1776ull * s.X1 + 5115ull * s.X0 + s.C;
  s.X3 = s.X2;
  s.X2 = s.X1;
  s.X1 = s.X0;
  s.X0 = static_cast<std::uint32_t>(sum);
  s.C = static_cast<std::uint32_t>(sum >> 32);
  return s.X0 * kScale;
}

void SeedRandom(std::int32_t seed) {
  // The xorshift steps below turn 0 into 0, which would leave the whole state zero and every draw
  // 0.
  std::uint32_t s = seed == 0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(seed);
  std::uint32_t* slots[5] = {&MwcState.X0, &MwcState.X1, &MwcState.X2, &MwcState.X3, &MwcState.C};
  for (std::uint32_t* slot : slots) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    *slot = s;
  }
  for (int i = 0; i < 19; ++i) NextRandom();
}

std::int32_t RandomRange(std::int32_t low, std::int32_t high) {
  double span = static_cast<double>(high) - static_cast<double>(low);
  return low + static_cast<std::int32_t>(NextRandom() * span);  // the cast truncates towards zero
}

void Randomize() { RandSeed = GetClock().TimeOfDayMs(); }

namespace {
void StepSeed() { RandSeed = RandSeed * 134775813u + 1u; }
}  // namespace

std::uint32_t Random(std::uint32_t n) {
  StepSeed();
  // Scales by the high half of the product: RandSeed 0x80000000 with n = 6 gives 3.
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(RandSeed) * n) >> 32);
}

double RandomReal() {
  StepSeed();
  return RandSeed * kScale;
}

std::uint32_t FreshRandom(std::uint32_t n) {
  Randomize();
  return Random(n);
}

std::uint32_t GetTickCount() { return GetClock().TickCount(); }

}  // namespace hv
