#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deployment_fixture.h"
#include "deployment_list.h"
#include "player_orders.h"

namespace hv {
namespace {

using test::kLand;
constexpr TUnitId P1 = 60001, P2 = 60002, P3 = 60003, P4 = 60004;

// One own station at (10, 10) with land laid round it by each test, and bought units waiting off
// the map as the purchase commit leaves them.
class Deployment : public test::DeploymentFixture {
 protected:
  void SetUp() override {
    DeploymentFixture::SetUp();
    AddStation(10, 10, OwnerPlayer);
    OrderMode = 1;
  }
  // A bought unit waiting for deployment, and the deployment under way.
  static TUnitRecord& Bought(TUnitId id, int cls) {
    TUnitRecord& u = test::PlaceUnit(id, cls, 0, 0);
    DeploymentMode = 1;
    return u;
  }
  static std::vector<TUnitId> Rows(const std::vector<TDeploymentRow>& rows, bool waiting) {
    std::vector<TUnitId> ids;
    for (const TDeploymentRow& r : rows) ids.push_back(r.Waiting == waiting ? r.Id : 0);
    return ids;
  }
  int Notices(int code) const {
    return static_cast<int>(host.CallsStartingWith("ShowNotice " + std::to_string(code)).size());
  }
};

TEST_F(Deployment, TwoFightersAndAnArtilleryUnitArePlacedFromTheirRows) {
  Land(8, 8, 12, 12);
  Bought(P1, 80);
  Bought(P2, 80);
  Bought(P3, 100);
  const std::vector<TDeploymentRow> rows = PrepareDeploymentList();
  EXPECT_EQ(Rows(rows, true), (std::vector<TUnitId>{P1, P2, P3}));
  EXPECT_EQ(DeployPendingCount, 3);
  EXPECT_EQ(host.CallsStartingWith("SetHQEnabled"), (std::vector<std::string>{"SetHQEnabled 0"}));

  EXPECT_EQ(PickDeploymentRow(3), P3);
  EXPECT_EQ(MapLeftPress(9, 9), MapPress::Placed);
  EXPECT_EQ(MapGrid[9][9], P3);
  EXPECT_EQ(UnitTable[P3].Under, kLand);
  EXPECT_EQ(UnitTable[P3].Acted, 1);  // artillery acts from the next turn
  EXPECT_EQ(DeployUnit, 0);
  // The artillery's row stays, empty; the others do not move up.
  EXPECT_EQ(Rows(PrepareDeploymentList(), true), (std::vector<TUnitId>{P1, P2, 0}));
  EXPECT_EQ(PickDeploymentRow(3), 0);  // a placed unit's row

  EXPECT_EQ(PickDeploymentRow(1), P1);
  EXPECT_EQ(MapLeftPress(11, 11), MapPress::Placed);
  EXPECT_EQ(UnitTable[P1].Acted, 0);  // an aircraft can still act this turn
  EXPECT_EQ(Notices(51), 0);
  EXPECT_EQ(PickDeploymentRow(2), P2);
  EXPECT_EQ(MapLeftPress(12, 12), MapPress::DeploymentEnded);
  EXPECT_EQ(Notices(51), 1);
  EXPECT_EQ(DeploymentMode, 0);
  EXPECT_EQ(host.calls.back(), "ShowNotice 51");
  for (TUnitId id : {P1, P2, P3}) EXPECT_EQ(UnitTable[id].MarkCode, 0) << id;
}

TEST_F(Deployment, ARefusedCellKeepsTheUnitPicked) {
  Land(8, 8, 12, 12);
  Bought(P1, 80);
  PrepareDeploymentList();
  EXPECT_EQ(MapLeftPress(9, 9), MapPress::Ignored);  // nothing picked yet
  ASSERT_EQ(PickDeploymentRow(1), P1);
  EXPECT_EQ(MapLeftPress(2, 2), MapPress::PlacementRefused);  // far from the station
  EXPECT_EQ(MapLeftPress(0, 2), MapPress::PlacementRefused);  // off the map
  EXPECT_EQ(Notices(54), 2);
  EXPECT_EQ(DeployUnit, P1);
  EXPECT_EQ(UnitTable[P1].X, 0);
  EXPECT_EQ(MapLeftPress(9, 9), MapPress::DeploymentEnded);
  EXPECT_EQ(UnitTable[P1].X, 9);
}

TEST_F(Deployment, EveryWaitingUnitIsListedAndTheClickAgreesWithTheList) {
  Land(7, 7, 13, 13);
  // Slot 1 holds a ship; 13 bought units wait in slots 2..14, and one more in slot 80 beyond the
  // unit count a click once looked at.
  test::PlaceUnit(P1, 43, 15, 15);
  for (int k = 2; k <= 14; ++k) Bought(static_cast<TUnitId>(PlayerUnitBase + k), k % 2 == 0 ? 80 : 107);
  Bought(60080, 100);
  PlayerUnitCount = 14;
  const std::vector<TDeploymentRow> rows = PrepareDeploymentList();
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(DeployPendingCount, 14);
  EXPECT_EQ(rows[12].Id, 60014);
  EXPECT_EQ(rows[13].Id, 60080);
  EXPECT_EQ(PickDeploymentRow(13), 60014);
  EXPECT_EQ(PickDeploymentRow(14), 60080);
  EXPECT_EQ(PickDeploymentRow(15), 0);
  EXPECT_EQ(PickDeploymentRow(0), 0);
}

TEST_F(Deployment, TheDestinationOfAUnitOnTheMapIsLeftAlone) {
  Land(8, 8, 12, 12);
  TUnitRecord& flying = test::PlaceUnit(P1, 80, 15, 15);
  flying.DestX = 4;
  flying.DestY = 6;
  Bought(P2, 80);
  PrepareDeploymentList();
  ASSERT_EQ(PickDeploymentRow(1), P2);
  EXPECT_EQ(UnitTable[P2].DestY, 0);
  EXPECT_EQ(MapLeftPress(9, 9), MapPress::DeploymentEnded);
  EXPECT_EQ(UnitTable[P1].DestX, 4);
  EXPECT_EQ(UnitTable[P1].DestY, 6);
}

TEST_F(Deployment, AUnitBoughtLaterJoinsTheListInItsSlotsPlace) {
  Land(8, 8, 12, 12);
  Bought(P2, 80);
  Bought(P3, 80);
  PrepareDeploymentList();
  ASSERT_EQ(PickDeploymentRow(1), P2);
  ASSERT_EQ(MapLeftPress(9, 9), MapPress::Placed);
  Bought(P1, 100);
  EXPECT_EQ(Rows(PrepareDeploymentList(), true), (std::vector<TUnitId>{P1, 0, P3}));
  EXPECT_EQ(DeployPendingCount, 2);
}

TEST_F(Deployment, UnitsLeftWithNoAllowedCellGoBackAndThePlayerGetsTheirPrices) {
  Land(10, 9, 10, 9);  // one land cell next to the station
  Bought(P1, 80);
  Bought(P2, 107);
  Bought(P3, 100);
  ProductionPoints = 100;
  PrepareDeploymentList();
  ASSERT_EQ(PickDeploymentRow(1), P1);
  EXPECT_EQ(MapLeftPress(10, 9), MapPress::DeploymentEnded);
  EXPECT_EQ(Notices(250), 1);
  EXPECT_EQ(Notices(51), 1);
  EXPECT_EQ(ProductionPoints, 100 + ClassTable[107].Price + ClassTable[100].Price);
  EXPECT_EQ(UnitTable[P1].Alive, 1);
  EXPECT_EQ(UnitTable[P2].Alive, 0);
  EXPECT_EQ(UnitTable[P3].Alive, 0);
  EXPECT_EQ(PlayerUnitCount, 1);
  EXPECT_EQ(DeploymentMode, 0);
  const std::vector<std::string> labels = host.CallsStartingWith("SetPointsLabel");
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.back(), "SetPointsLabel PP:" + std::to_string(ProductionPoints));
  EXPECT_TRUE(WaitingForDeployment().empty());
}

TEST_F(Deployment, TimerShowsTheNoticeOnceTheBattleWindowIsActive) {
  Land(8, 8, 12, 12);
  Bought(P1, 80);
  host.battle_window_active = false;
  EXPECT_FALSE(DeploymentTimerTick());
  EXPECT_EQ(Notices(52), 0);
  host.battle_window_active = true;
  EXPECT_TRUE(DeploymentTimerTick());
  EXPECT_EQ(Notices(52), 1);
  EXPECT_EQ(DeploymentMode, 1);
  DeploymentMode = 0;
  EXPECT_FALSE(DeploymentTimerTick());
  EXPECT_EQ(Notices(52), 1);
}

// The one land cell is where an aircraft that took off this turn comes back.
TEST_F(Deployment, TimerEndsADeploymentThatCanNeverBeDone) {
  Land(10, 9, 10, 9);
  TUnitRecord& a = test::PlaceUnit(P4, 80, 15, 15);
  a.Acted = 1;
  a.TargetX = 10;
  a.TargetY = 9;
  Bought(P1, 100);
  EXPECT_TRUE(DeploymentTimerTick());
  EXPECT_EQ(Notices(52), 1);
  EXPECT_EQ(Notices(250), 1);
  EXPECT_EQ(Notices(51), 1);
  EXPECT_EQ(DeploymentMode, 0);
  EXPECT_TRUE(WaitingForDeployment().empty());
  EXPECT_TRUE(host.CallsStartingWith("MessageBox").empty());
}

TEST_F(Deployment, NoListedUnitOutsideADeployment) {
  test::PlaceUnit(P1, 80, 0, 0);
  EXPECT_EQ(PickDeploymentRow(1), 0);
  EXPECT_EQ(DeployUnit, 0);
}

}  // namespace
}  // namespace hv
