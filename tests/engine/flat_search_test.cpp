// The engine's path search and mark-only move range against the straightforward versions, on
// random windows: obstacles, units, hull marks, map edges, speeds 0..12 and energies 0..12.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "fresh_game.h"
#include "move_range.h"
#include "path_search.h"
#include "straightforward_search.h"

namespace hv::test {
namespace {

constexpr TUnitId Mover = 60001;
using Reach = Table<ReachColumn, -MaxReach, MaxReach>;

class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }

 private:
  std::mt19937 engine_;
};

// A cell code: open sea, sea with coverage, highlight or mark digits, sector lines, stations,
// land of every band, or a unit (player, computer, or the id ranges' edges).
TMapValue RandomCellValue(Random& r) {
  const int pick = r.Between(1, 100);
  const int digits = r.Between(0, 99);
  if (pick <= 45) return 0;
  if (pick <= 55) return static_cast<TMapValue>(digits);
  if (pick <= 60) return static_cast<TMapValue>(4100 + 100 * r.Between(0, 2) + digits);
  if (pick <= 65) return static_cast<TMapValue>(100 * r.Between(37, 40) + digits);
  if (pick <= 80) {
    static const int kLandBands[][2] = {{296, 366}, {370, 374}, {375, 509}, {555, 599}};
    const auto& band = kLandBands[r.Between(0, 3)];
    return static_cast<TMapValue>(100 * r.Between(band[0], band[1]) + digits);
  }
  if (pick <= 84) return static_cast<TMapValue>(100 * r.Between(1, 599) + digits);  // any symbol
  if (pick <= 92) return static_cast<TMapValue>(PlayerUnitBase + r.Between(1, 199));
  return static_cast<TMapValue>(EnemyUnitBase + r.Between(1, 200));
}

// Mostly none; marks of every hull code and direction, shown or hidden, and values no game writes.
std::uint16_t RandomHullMarks(Random& r) {
  if (r.Chance(80)) return 0;
  if (r.Chance(10)) return static_cast<std::uint16_t>(r.Between(1, 65535));
  const int first = r.Chance(30) ? 0 : r.Between(0, 99);
  const int second = r.Chance(50) ? 0 : r.Between(0, 99);
  return static_cast<std::uint16_t>(first * 100 + second);
}

Reach RandomReach(Random& r) {
  Reach reach;
  const int open = r.Between(0, 100);
  for (auto& column : reach)
    for (auto& cell : column) cell = static_cast<std::uint8_t>(r.Chance(open) ? 1 : r.Between(0, 2) * 2);
  return reach;
}

std::string Describe(const TPath& path) {
  std::ostringstream s;
  for (int i = 0; i <= MaxReach; ++i)
    s << " (" << int{path[i].X} << "," << int{path[i].Y} << "," << int{path[i].Heading} << ")";
  return s.str();
}

class FlatSearchTest : public GameTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  FlatSearchTest() : GameTest({.kind = KindMission, .clock_step = 0}) {}

  // A new random battlefield around the mover; returns a description for failure messages.
  std::string LayWindow(Random& r, int index) {
    MapWidth = r.Chance(30) ? r.Between(1, 24) : r.Between(25, 100);
    MapHeight = r.Chance(30) ? r.Between(1, 24) : r.Between(25, 100);
    const int crowding = r.Between(0, 100);
    for (int x = 1; x <= 100; ++x)
      for (int y = 1; y <= 100; ++y) {
        MapGrid[x][y] = r.Chance(crowding) ? RandomCellValue(r) : 0;
        HullMarkGrid[x][y] = RandomHullMarks(r);
      }
    TUnitRecord& u = UnitTable[Mover];
    static const int kClasses[] = {1, 12, 40, 55, 80, 85, 89, 90, 102};
    u.Class = static_cast<std::uint8_t>(kClasses[r.Between(0, 8)]);
    u.X = static_cast<std::uint8_t>(r.Between(1, MapWidth));
    u.Y = static_cast<std::uint8_t>(r.Between(1, MapHeight));
    u.Speed = static_cast<std::uint8_t>(r.Between(0, 12));
    u.Energy = static_cast<std::uint8_t>(r.Between(0, 12));
    if (r.Chance(90)) MapGrid[u.X][u.Y] = Mover;  // else the mover's cell holds terrain
    std::ostringstream s;
    s << "seed " << GetParam() << " window " << index << ": map " << MapWidth << "x" << MapHeight << ", class "
      << int{u.Class} << " at (" << int{u.X} << "," << int{u.Y} << "), speed " << int{u.Speed} << ", energy "
      << int{u.Energy};
    return s.str();
  }
};

TEST_P(FlatSearchTest, SameResultsAsTheStraightforwardSearches) {
  Random r(GetParam());
  constexpr int kWindows = 400;
  constexpr int kTargetsPerWindow = 24;
  for (int w = 0; w < kWindows; ++w) {
    const std::string where = LayWindow(r, w);
    const TUnitRecord& u = UnitTable[Mover];

    // The move range, over a grid holding something else before.
    const Reach before = RandomReach(r);
    ReachGrid = before;
    StraightforwardMarkMoveRange(Mover);
    const Reach want = ReachGrid;
    ReachGrid = before;
    FindMoveRange(Mover, 1);
    ASSERT_TRUE(ReachGrid == want) << where << ": move range";

    // Paths through that range, or through a grid no range search would leave.
    if (r.Chance(30)) ReachGrid = RandomReach(r);
    for (int t = 0; t < kTargetsPerWindow; ++t) {
      const int reach = r.Chance(80) ? MaxReach : MaxReach + 2;
      const int tx = u.X + r.Between(-reach, reach), ty = u.Y + r.Between(-reach, reach);
      const int steps = r.Chance(50) ? MoveReach(u) : r.Between(-1, 12);
      TPath expected, got;
      expected[3] = got[3] = {7, 7, 7};
      StraightforwardFindPath(u.X, u.Y, tx, ty, steps, expected);
      FindPath(u.X, u.Y, tx, ty, steps, got);
      ASSERT_TRUE(got == expected) << where << ": path to (" << tx << "," << ty << ") in " << steps
                                   << " steps\n  want" << Describe(expected) << "\n  got " << Describe(got);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FlatSearchTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
}  // namespace hv::test
