/*
 * Checks which cells accept a new unit: free land within three cells of a station of the same
 * party, except a cell that an aircraft left this turn. Tests lay stations and units on a field of
 * land, then ask CanDeployAt about single cells or HasFreeDeploymentCell about the player's
 * chances on the whole map. Message boxes are counted too, since the take-off refusal shows one
 * and a refusal for distance does not.
 */
#include <gtest/gtest.h>

#include "deployment_fixture.h"
#include "deployment_rules.h"

namespace hv {
namespace {

using test::kLand;
using test::kSpace;

class DeploymentTest : public test::DeploymentFixture {
 protected:
  void SetUp() override {
    DeploymentFixture::SetUp();
    Land(1, 1, 20, 20);
  }
  int Refusals() const { return static_cast<int>(host.CallsStartingWith("MessageBox You have already placed air unit here.").size()); }
};

TEST_F(DeploymentTest, WithinThreeCellsOfAnOwnStation) {
  AddStation(10, 10, OwnerPlayer);
  struct Case {
    int x, y;
    bool allowed;
  };
  // The reach is a square, each axis judged alone: (13, 13) is 3 and 3 away and passes, (14, 10)
  // is 4 and 0 away and fails.
  const Case cases[] = {{13, 13, true}, {7, 7, true},   {13, 7, true},  {10, 10, true}, {14, 10, false},
                        {6, 10, false}, {10, 14, false}, {14, 14, false}, {12, 6, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(CanDeployAt(static_cast<std::uint8_t>(c.x), static_cast<std::uint8_t>(c.y), 1), c.allowed)
        << c.x << "," << c.y;
  }
  EXPECT_EQ(Refusals(), 0);
}

TEST_F(DeploymentTest, NearAComputerStationOnlyIsRefusedForThePlayer) {
  AddStation(5, 5, OwnerComputer);
  EXPECT_FALSE(CanDeployAt(6, 6, 1));
  // The third argument is the party: 2 may use the computer's station, 1 may not.
  EXPECT_TRUE(CanDeployAt(6, 6, 2));
  EXPECT_FALSE(HasFreeDeploymentCell());
}

TEST_F(DeploymentTest, OccupiedOrNonLandCellsAreRefused) {
  AddStation(10, 10, OwnerPlayer);
  Place(60001, 44, 11, 11);
  MapGrid[12][12] = kSpace;
  MapGrid[9][9] = 4100;  // a sector line
  EXPECT_FALSE(CanDeployAt(11, 11, 1));
  EXPECT_FALSE(CanDeployAt(12, 12, 1));
  EXPECT_FALSE(CanDeployAt(9, 9, 1));
  EXPECT_TRUE(CanDeployAt(11, 12, 1));
}

// TargetX and TargetY block a cell while the aircraft is alive and has acted; clearing either flag
// frees it with no further message.
TEST_F(DeploymentTest, TheTakeOffCellOfAnAircraftThatActedIsRefusedWithAMessage) {
  AddStation(10, 10, OwnerPlayer);
  TUnitRecord& plane = Place(60001, 83, 15, 15);  // now far from where it took off
  plane.TargetX = 11;
  plane.TargetY = 10;
  plane.Acted = 1;
  EXPECT_FALSE(CanDeployAt(11, 10, 1));
  EXPECT_EQ(Refusals(), 1);
  EXPECT_TRUE(CanDeployAt(12, 10, 1));

  plane.Acted = 0;  // a new turn
  EXPECT_TRUE(CanDeployAt(11, 10, 1));
  plane.Acted = 1;
  plane.Alive = 0;
  EXPECT_TRUE(CanDeployAt(11, 10, 1));
  EXPECT_EQ(Refusals(), 1);
}

TEST_F(DeploymentTest, OnlyAircraftReturnToTheirTakeOffCell) {
  AddStation(10, 10, OwnerPlayer);
  TUnitRecord& ship = Place(60001, 44, 15, 15);
  ship.TargetX = 11;
  ship.TargetY = 10;
  ship.Acted = 1;
  EXPECT_TRUE(CanDeployAt(11, 10, 1));
  EXPECT_EQ(Refusals(), 0);
}

TEST_F(DeploymentTest, NoStationsNoDeployment) {
  EXPECT_FALSE(CanDeployAt(10, 10, 1));
  EXPECT_FALSE(HasFreeDeploymentCell());
}

TEST_F(DeploymentTest, AFullStationNeedsAnotherWithRoom) {
  AddStation(5, 5, OwnerPlayer);
  TUnitId id = 60001;
  // 7 x 7 = 49 units cover the station's whole square, 2..8 on both axes.
  for (int x = 2; x <= 8; ++x)
    for (int y = 2; y <= 8; ++y) Place(id++, 44, x, y);
  EXPECT_FALSE(HasFreeDeploymentCell());

  AddStation(15, 15, OwnerComputer);
  EXPECT_FALSE(HasFreeDeploymentCell());
  AddStation(15, 15, OwnerPlayer);
  EXPECT_TRUE(HasFreeDeploymentCell());
}

TEST_F(DeploymentTest, CellsOffTheMapDoNotCount) {
  // A corner station whose square reaches past the map: its only land lies outside.
  AddStation(20, 20, OwnerPlayer);
  for (int x = 17; x <= 20; ++x)
    for (int y = 17; y <= 20; ++y) MapGrid[x][y] = kSpace;
  for (int x = 21; x <= 23; ++x)
    for (int y = 17; y <= 23; ++y) MapGrid[x][y] = kLand;
  EXPECT_FALSE(HasFreeDeploymentCell());
  // The square's far corner, 20 - 3 on both axes, is enough to make room.
  MapGrid[17][17] = kLand;
  EXPECT_TRUE(HasFreeDeploymentCell());
}

}  // namespace
}  // namespace hv
