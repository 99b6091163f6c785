/*
 * Checks two separate number generators against fixed results. NextRandom steps the five words of
 * the global MwcState, which SeedRandom fills and RandomRange draws on; Random and the
 * clock-driven calls work from the global RandSeed. Each test sets a seed, a state or a clock
 * first, because both globals outlive a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "clock.h"
#include "random.h"
#include "recording_host.h"

namespace hv {
namespace {

// Reference values worked out by a separate implementation of the generator's definition:
// xorshift seeding into X0, X1, X2, X3, C, 19 discarded draws, 64-bit sums.
struct MwcCase {
  std::int32_t seed;
  TMwcState after_seeding;
  std::uint32_t next[5];
};

const MwcCase kMwcCases[] = {
    {1, {2507986930u, 3092934795u, 3630815885u, 1007234564u, 1057390902u},
     {806909100u, 404163808u, 448132079u, 136163972u, 2166720181u}},
    {123456789, {3441714809u, 3477014596u, 3491254016u, 3249042756u, 164741436u},
     {438623355u, 724256503u, 3613781885u, 2906247958u, 565908387u}},
    {-5, {3985701429u, 2417468729u, 2643997033u, 2574559827u, 773434102u},
     {267399894u, 4056299640u, 1820123151u, 1187358095u, 2063508728u}},
};

TEST(MultiplyWithCarry, GivesTheExactSequenceOfItsDefinition) {
  for (const MwcCase& c : kMwcCases) {
    SCOPED_TRACE(c.seed);
    SeedRandom(c.seed);
    EXPECT_EQ(MwcState, c.after_seeding);
    for (std::uint32_t expected : c.next) {
      double v = NextRandom();
      EXPECT_EQ(MwcState.X0, expected);
      // Dividing by 2^32 is exact in a double, and the largest word stays just under 1. For seed 1
      // the first draw is 806909100 / 2^32, about 0.188.
      EXPECT_DOUBLE_EQ(v, expected / 4294967296.0);
    }
  }
}

TEST(MultiplyWithCarry, StepShiftsTheHistoryAndCarriesTheHighWord) {
  MwcState = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
  NextRandom();
  // The largest possible sum still fits 64 bits.
  std::uint64_t sum = (2111111111ull + 1492 + 1776 + 5115 + 1) * 0xFFFFFFFFull;
  // The factors add up to 2111119495, so the low word is 2183847801 and the carry 2111119494.
  EXPECT_EQ(MwcState.X0, static_cast<std::uint32_t>(sum));
  EXPECT_EQ(MwcState.C, static_cast<std::uint32_t>(sum >> 32));
  EXPECT_EQ(MwcState.X1, 0xFFFFFFFFu);
  EXPECT_EQ(MwcState.X3, 0xFFFFFFFFu);
}

TEST(MultiplyWithCarry, SeedZeroEqualsSeedMinusOne) {
  SeedRandom(0);
  TMwcState zero = MwcState;
  double a[50];
  for (double& v : a) v = NextRandom();
  SeedRandom(-1);
  EXPECT_EQ(MwcState, zero);
  for (double v : a) EXPECT_EQ(NextRandom(), v);
}

TEST(MultiplyWithCarry, ValuesStayInTheUnitInterval) {
  SeedRandom(42);
  for (int i = 0; i < 10000; ++i) {
    double v = NextRandom();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
  }
}

TEST(RandomRange, StaysWithinLowToHighMinusOne) {
  SeedRandom(7);
  // The high bound is exclusive, so a span of one leaves a single possible value.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(RandomRange(1, 2), 1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = RandomRange(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 5);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(RandomRange, IsLowPlusTheTruncatedProduct) {
  SeedRandom(99);
  TMwcState saved = MwcState;
  double v = NextRandom();
  // Rewinding lets RandomRange consume the same draw as v; a v of 0.5 would give 10 + 10 = 20.
  MwcState = saved;
  EXPECT_EQ(RandomRange(10, 30), 10 + static_cast<int>(std::trunc(v * 20)));
}

TEST(RuntimeGenerator, StepsTheLinearCongruence) {
  RandSeed = 1000;
  const std::uint32_t expected[] = {37, 69, 39, 54, 0, 70};
  // The first step takes the seed to 1631826825, and 1631826825 * 100 / 2^32 is 37.99, cut to 37.
  for (std::uint32_t e : expected) EXPECT_EQ(Random(100), e);
  RandSeed = 1000;
  Random(100);
  EXPECT_EQ(RandSeed, 1000u * 134775813u + 1u);
}

TEST(RuntimeGenerator, BoundZeroGivesZeroAndRealIsInUnitInterval) {
  RandSeed = 5;
  EXPECT_EQ(Random(0), 0u);
  for (int i = 0; i < 1000; ++i) {
    double v = RandomReal();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    ASSERT_LT(Random(7), 7u);
  }
}

TEST(RuntimeGenerator, ReseedsFromTheTimeOfDay) {
  // Each reading moves the clock on by 3, so the three calls see 5000, 5003 and 5006; the last
  // check fails if either reseeding reads it twice.
  TestClock clock(5000, 3);
  test::RecordingHost host;
  test::ScopedHost scoped(host, &clock);
  Randomize();
  EXPECT_EQ(RandSeed, 5000u);
  std::uint32_t a = FreshRandom(1000);  // seeded from 5003
  RandSeed = 5003;
  EXPECT_EQ(a, Random(1000));
  EXPECT_EQ(GetTickCount(), 5006u);
}

TEST(RuntimeGenerator, TheSameMillisecondRepeatsTheDraw) {
  TestClock clock(777, 0);
  test::RecordingHost host;
  test::ScopedHost scoped(host, &clock);
  // With the clock standing still both calls reseed from 777; the wide bound makes a chance match
  // unlikely.
  std::uint32_t a = FreshRandom(1u << 30);
  EXPECT_EQ(FreshRandom(1u << 30), a);
}

}  // namespace
}  // namespace hv
