#include <gtest/gtest.h>

#include "fresh_game.h"
#include "game_state.h"
#include "objectives.h"
#include "points.h"
#include "recording_host.h"
#include "unit_classes.h"

namespace hv::test {
namespace {

class PointsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ProductionPoints = 1000;
    MissionScore = 100;
  }
};

TEST_F(PointsTest, EventsByPrice) {
  struct Case {
    int event, price, objective_kind, pp, score;
  };
  const Case cases[] = {
      {30, 800, 0, +112, +8},  // a computer cruiser destroyed
      {30, 250, 0, +35, +3},   // 2.5 rounds up
      {30, 650, 0, +91, +7},   // 6.5 rounds up, 91 exact
      {30, 150, 0, +21, +2},   // 1.5 rounds up
      {30, 800, 5, +112, 0},   // destroy-all: PP but no score
      {40, 650, 0, -9, 0},     // 9.1
      {40, 750, 0, -11, 0},    // 10.5 rounds up
      {40, 250, 0, -4, 0},     // 3.5 rounds up
      {40, 800, 5, -11, 0},    // 11.2
      {10, 0, 0, +300, 0},
      {20, 0, 0, +150, +8},
      {50, 0, 0, +200, 0},
      {77, 0, 0, 0, 0},        // unknown events change nothing
  };
  for (const Case& c : cases) {
    ProductionPoints = 1000;
    MissionScore = 100;
    ClassTable[60].Price = static_cast<std::uint16_t>(c.price);
    Objectives[1].Kind = static_cast<std::uint8_t>(c.objective_kind);
    AwardPoints(static_cast<std::uint8_t>(c.event), c.event == 30 || c.event == 40 ? 60 : 0);
    EXPECT_EQ(ProductionPoints, 1000 + c.pp) << "event " << c.event << " price " << c.price;
    EXPECT_EQ(MissionScore, 100 + c.score) << "event " << c.event << " price " << c.price;
  }
}

TEST_F(PointsTest, ProductionPointsCanGoNegative) {
  ProductionPoints = 5;
  ClassTable[60].Price = 750;
  AwardPoints(40, 60);
  EXPECT_EQ(ProductionPoints, -6);
  EXPECT_EQ(host.CallsStartingWith("SetPointsLabel").back(), "SetPointsLabel PP:-6");
}

TEST_F(PointsTest, LabelsFollowEveryCall) {
  AwardPoints(20, 0);
  AwardPoints(99, 0);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"SetPointsLabel PP:1150", "SetScoreLabel BOD:108",
                                                  "SetPointsLabel PP:1150", "SetScoreLabel BOD:108"}));
}

struct EndCase {
  int kind, major, victory, minor, turn_limit;
  int result, turn, difficulty, score_before, score_after;
};

class EndBonusTest : public PointsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndBonusTest, Bonus) {
  const EndCase& c = GetParam();
  TObjective& o = Objectives[1];
  o.Kind = static_cast<std::uint8_t>(c.kind);
  o.Major = static_cast<std::uint8_t>(c.major);
  o.Victory = static_cast<std::uint8_t>(c.victory);
  o.Minor = static_cast<std::uint8_t>(c.minor);
  o.TurnLimit = static_cast<std::uint8_t>(c.turn_limit);
  MissionResult = static_cast<std::uint8_t>(c.result);
  TurnNumber = static_cast<std::uint16_t>(c.turn);
  Difficulty = static_cast<std::uint8_t>(c.difficulty);
  MissionScore = static_cast<std::uint16_t>(c.score_before);
  ProductionPoints = 500;
  AwardPoints(100, 0);
  EXPECT_EQ(MissionScore, c.score_after);
  EXPECT_EQ(ProductionPoints, 500);
}

INSTANTIATE_TEST_SUITE_P(
    Points, EndBonusTest,
    ::testing::Values(
        // major victory on turn 6, Major 8, ADMIRAL: 500 + 25 x 2 + 50
        EndCase{1, 8, 10, 12, 0, 3, 6, 3, 40, 40 + 500 + 50 + 50},
        // the same at CADET and CAPTAIN
        EndCase{1, 8, 10, 12, 0, 3, 6, 1, 40, 40 + 500 + 50 - 50},
        EndCase{1, 8, 10, 12, 0, 3, 6, 2, 40, 40 + 500 + 50},
        // victory and minor victory count from their own thresholds
        EndCase{3, 8, 10, 12, 0, 2, 7, 2, 0, 300 + 25 * 3},
        EndCase{5, 8, 10, 12, 0, 1, 12, 2, 0, 100},
        // kinds 2 and 4 count from the turn limit
        EndCase{2, 5, 3, 1, 20, 2, 15, 2, 0, 300 + 25 * 5},
        EndCase{4, 5, 3, 1, 20, 1, 20, 2, 0, 100},
        // Major of 47 or more: turns ahead count one point each
        EndCase{1, 50, 60, 70, 0, 3, 40, 2, 0, 500 + 10},
        // defeats and aborts: no bonus, turns ahead 0
        EndCase{1, 8, 10, 12, 0, 0, 6, 1, 30, 30},
        EndCase{1, 8, 10, 12, 0, 0, 6, 1, 80, 30},
        EndCase{1, 8, 10, 12, 0, 100, 6, 3, 10, 60},
        EndCase{4, 5, 3, 1, 20, 0, 6, 2, 10, 10},
        EndCase{0, 5, 3, 1, 20, 2, 6, 2, 0, 300},
        // a result past its threshold never earns a wrapped turn count
        EndCase{1, 8, 10, 12, 0, 3, 9, 2, 0, 500}));

}  // namespace
}  // namespace hv::test
