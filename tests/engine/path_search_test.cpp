#include <gtest/gtest.h>

#include <cstdlib>

#include "movement_fixture.h"
#include "path_search.h"

namespace hv::test {
namespace {

class PathSearchTest : public MovementTest {
 protected:
  void SetUp() override {
    MovementTest::SetUp();
    OpenSea();
  }
  TPath Find(int tx, int ty, int steps) {
    TPath path;
    path[5] = {9, 9, 9};  // stale content must not survive
    FindPath(20, 20, tx, ty, steps, path);
    return path;
  }
};

TEST_F(PathSearchTest, NoPassesNoPath) {
  OpenReach();
  TPath path = Find(21, 20, 0);
  EXPECT_EQ(PathLength(path), 0);
  EXPECT_EQ(path[0], (TPathStep{20, 20, 0}));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(path[i], TPathStep{}) << i;
}

TEST_F(PathSearchTest, OpenWindowHoldsEveryCellAtItsKingDistance) {
  OpenReach();
  for (int dx = -10; dx <= 10; ++dx) {
    for (int dy = -10; dy <= 10; ++dy) {
      if (dx == 0 && dy == 0) continue;
      TPath path = Find(20 + dx, 20 + dy, 10);
      const int n = std::max(std::abs(dx), std::abs(dy));
      ASSERT_EQ(PathLength(path), n) << dx << "," << dy;
      EXPECT_EQ(path[n].X, 20 + dx);
      EXPECT_EQ(path[n].Y, 20 + dy);
      // Consecutive entries are neighbours and the heading is that of the step taken.
      for (int i = 1; i <= n; ++i) {
        int sx = path[i].X - path[i - 1].X, sy = path[i].Y - path[i - 1].Y;
        ASSERT_LE(std::abs(sx), 1);
        ASSERT_LE(std::abs(sy), 1);
        static const int kHeading[3][3] = {{5, 4, 3}, {6, -1, 2}, {7, 0, 1}};  // [sx + 1][sy + 1]
        EXPECT_EQ(path[i].Heading, kHeading[sx + 1][sy + 1]);
      }
    }
  }
  TPath corner = Find(30, 30, 10);
  EXPECT_EQ(PathLength(corner), 10);
  EXPECT_EQ(corner[10], (TPathStep{30, 30, 1}));
}

TEST_F(PathSearchTest, TheStepThatEntersACellIsOrthogonalWhenItCanBe) {
  OpenReach();
  // (22, 19): from (21, 19) east, or from (21, 20) north-east; the orthogonal entry wins.
  TPath a = Find(22, 19, 2);
  ASSERT_EQ(PathLength(a), 2);
  EXPECT_EQ(a[1], (TPathStep{21, 19, 7}));
  EXPECT_EQ(a[2], (TPathStep{22, 19, 0}));
  // (22, 20): straight east rather than a dog-leg of two diagonals.
  TPath b = Find(22, 20, 2);
  EXPECT_EQ(b[1], (TPathStep{21, 20, 0}));
  EXPECT_EQ(b[2], (TPathStep{22, 20, 0}));
  EXPECT_EQ(b[0].Heading, 0);
}

TEST_F(PathSearchTest, AmongEqualStepsTheNodeAddedFirstWins) {
  OpenReach();
  // The diagonal into (21, 21) is barred, so both (20, 21) and (21, 20) lead there orthogonally;
  // (20, 21) was added first ((0, +1) comes before (+1, 0)).
  HullMarkGrid[21][21] = 100;  // direction 1, the mark crossed by heading 1
  TPath path = Find(21, 21, 2);
  ASSERT_EQ(PathLength(path), 2);
  EXPECT_EQ(path[1], (TPathStep{20, 21, 2}));
  EXPECT_EQ(path[2], (TPathStep{21, 21, 0}));
}

struct HullCase {
  int dx, dy, heading, direction;
};

class HullMarkRefusal : public PathSearchTest, public ::testing::WithParamInterface<HullCase> {};

TEST_P(HullMarkRefusal, DiagonalRefusedOrthogonalWayRound) {
  const HullCase c = GetParam();
  OpenReach();
  const int tx = 20 + c.dx, ty = 20 + c.dy;
  TPath direct = Find(tx, ty, 2);
  ASSERT_EQ(PathLength(direct), 1);
  EXPECT_EQ(direct[1].Heading, c.heading);

  // A mark of another direction does not bar this step; a visible mark (+4) of the crossed one does.
  HullMarkGrid[tx][ty] = static_cast<std::uint16_t>(10 * 2 + (c.direction % 4) + 1);
  EXPECT_EQ(PathLength(Find(tx, ty, 2)), 1);
  HullMarkGrid[tx][ty] = static_cast<std::uint16_t>(100 * (10 * 2 + c.direction + 4));
  TPath round = Find(tx, ty, 2);
  ASSERT_EQ(PathLength(round), 2);
  EXPECT_EQ(round[2].Heading % 2, 0);
  EXPECT_EQ(round[2].X, tx);
  EXPECT_EQ(round[2].Y, ty);
  // The second slot counts as well; with one pass there is no way round.
  HullMarkGrid[tx][ty] = static_cast<std::uint16_t>(c.direction);
  EXPECT_EQ(PathLength(Find(tx, ty, 2)), 2);
  EXPECT_EQ(PathLength(Find(tx, ty, 1)), 0);
}

INSTANTIATE_TEST_SUITE_P(AllDiagonals, HullMarkRefusal,
                         ::testing::Values(HullCase{1, 1, 1, 1}, HullCase{-1, 1, 3, 2}, HullCase{-1, -1, 5, 3},
                                           HullCase{1, -1, 7, 4}));

TEST_F(PathSearchTest, StartEntryTakesTheFirstStepsHeading) {
  OpenReach();
  TPath one = Find(20, 19, 3);
  ASSERT_EQ(PathLength(one), 1);
  EXPECT_EQ(one[0], (TPathStep{20, 20, 6}));
  EXPECT_EQ(one[1], (TPathStep{20, 19, 6}));
}

TEST_F(PathSearchTest, NoPathToTheStartOrOutsideTheReachOrTooFar) {
  OpenReach();
  EXPECT_EQ(PathLength(Find(20, 20, 10)), 0);
  EXPECT_EQ(PathLength(Find(25, 20, 4)), 0);  // five cells away, four passes
  ReachGrid[3][0] = 0;
  TPath path = Find(23, 20, 10);
  EXPECT_EQ(PathLength(path), 0);
  EXPECT_EQ(path[0], (TPathStep{20, 20, 0}));
}

TEST_F(PathSearchTest, FollowsTheReachGridRoundABlock) {
  // Only a hook is reachable: east three cells, then south-west and west back under the start.
  ClearReachGrid();
  ReachGrid[1][0] = ReachGrid[2][0] = ReachGrid[3][0] = ReachGrid[2][1] = ReachGrid[1][2] = ReachGrid[0][2] = 1;
  TPath path = Find(20, 22, 10);
  ASSERT_EQ(PathLength(path), 4);
  EXPECT_EQ(path[1], (TPathStep{21, 20, 0}));
  EXPECT_EQ(path[2], (TPathStep{22, 21, 1}));
  EXPECT_EQ(path[3], (TPathStep{21, 22, 3}));
  EXPECT_EQ(path[4], (TPathStep{20, 22, 4}));
  EXPECT_EQ(PathLength(Find(20, 22, 3)), 0);
}

TEST_F(PathSearchTest, MapEdgeIsNeverCrossed) {
  OpenReach();
  TPath path;
  FindPath(1, 1, 4, 1, 10, path);
  EXPECT_EQ(PathLength(path), 3);
  FindPath(1, 1, 40, 1, 10, path);  // beyond the window
  EXPECT_EQ(PathLength(path), 0);
  FindPath(40, 40, 38, 38, 10, path);
  EXPECT_EQ(PathLength(path), 2);
}

TEST_F(PathSearchTest, MoreThanTenPassesStayInsideTheWindow) {
  OpenReach();
  TPath path;
  EXPECT_NO_THROW(FindPath(20, 20, 30, 20, 25, path));
  EXPECT_EQ(PathLength(path), 10);
}

TEST_F(PathSearchTest, ClampKeepsCoordinatesOnTheMap) {
  MapWidth = 30;
  MapHeight = 20;
  EXPECT_EQ(ClampToMapX(0), 1);
  EXPECT_EQ(ClampToMapX(-4), 1);
  EXPECT_EQ(ClampToMapX(1), 1);
  EXPECT_EQ(ClampToMapX(30), 30);
  EXPECT_EQ(ClampToMapX(31), 30);
  EXPECT_EQ(ClampToMapY(21), 20);
  EXPECT_EQ(ClampToMapY(20), 20);
  EXPECT_EQ(ClampToMapY(0), 1);
}

}  // namespace
}  // namespace hv::test
