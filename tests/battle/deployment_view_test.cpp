// Deploying bought aircraft, artillery and radars on the battle window, offscreen, with every
// window of the program: the deployment notice once the battle window is active, the list in
// slot order, picking by a click in the list and placing by a click on the map, a refused cell,
// the end of the deployment, a list longer than the box, and the way out when no cell is left.
#include "deployment_view.h"

#include <gtest/gtest.h>

#include <QTest>

#include <vector>

#include "U1_GLAVNI.h"
#include "map_geometry.h"
#include "purchase_list.h"
#include "purchase_rules.h"
#include "screen_state.h"
#include "ui_test_support.h"
#include "unit_classes.h"
#include "unit_creation.h"
#include "window_test_world.h"

namespace hv {
namespace {

using test::Click;
using test::PictureColour;
using test::PictureList;

constexpr int RowFighter = 32, RowArtillery = 53, RowRadar = 50;
constexpr int RowPitch = 23;

class DeploymentViewTest : public test::WindowTestWorld {
 protected:
  void SetUp() override {
    WindowTestWorld::SetUp();
    TurnNumber = 3;
    ProductionPoints = 20000;
    Land(7, 7, 13, 13);
    AddStation(10, 10, OwnerPlayer);
    Place(PlayerUnitBase + 1, 43, 2, 2);
    ScrollX = ScrollY = 0;
  }
  // What FINISH does with the queue; the purchase screen's own tests drive the buttons.
  void Bought(int row, int count) {
    PurchaseQueueCounts[row] = static_cast<std::uint8_t>(count);
    CommitPurchases();
    ClearPurchaseQueue();
  }
  // Shows the battle window and lets the deployment timer tick.
  void ShowBattle() {
    battle.form.Show();
    QTest::qWait(60);
  }
  void ClickRow(int position) { Click(battle.PBAVION, 60, (position - 1) * RowPitch + 5); }
  void ClickCell(int x, int y) {
    Click(battle.EKR, ViewPixelX(x) + CellSize / 2, ViewPixelY(y) + CellSize / 2);
  }
  Color ListPixel(int x, int y) { return battle.PBAVION.GetCanvas().Pixel(x, y); }
  Color RowColour(int position) { return ListPixel(35, (position - 1) * RowPitch + 10); }
  // The thumbnail's coloured patch, shrunk to half size.
  Color Thumbnail(int position) { return ListPixel(2 + 18, (position - 1) * RowPitch + 17); }
  bool SelectionLineWritten() {
    for (int x = 2; x < 150; ++x)
      for (int y = 231; y < 249; ++y)
        if (ListPixel(x, y) == clYellow) return true;
    return false;
  }
  TUnitId Slot(int k) const { return static_cast<TUnitId>(PlayerUnitBase + k); }

  TForm1& battle = windows.Form1;
};

TEST_F(DeploymentViewTest, TwoFightersAndAnArtilleryUnitArePlacedByClicks) {
  Bought(RowFighter, 2);
  Bought(RowArtillery, 1);
  ASSERT_EQ(DeploymentMode, 1);
  ShowBattle();
  EXPECT_EQ(answering.notices, std::vector<int>{52}) << "how to deploy, once";
  EXPECT_TRUE(battle.PBAVION.Visible());
  EXPECT_FALSE(battle.ISPIS.Visible());
  EXPECT_FALSE(battle.status.btHQ.Enabled());
  // Three rows in slot order, each with its thumbnail facing up; nothing below them.
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(RowColour(r), clSilver);
    const int cls = UnitTable[Slot(r + 1)].Class;
    EXPECT_EQ(Thumbnail(r), PictureColour(PictureList::Unit, ClassTable[cls].PictureRow * 8 + 6));
  }
  EXPECT_EQ(RowColour(4), clGray);
  EXPECT_NE(ListPixel(battle.PBAVION.Width() - 1, 10), clSilver) << "the rows stay inside the box";

  // The artillery first: a refused cell keeps it picked, an allowed one takes it.
  ClickRow(3);
  EXPECT_EQ(DeployUnit, Slot(4));
  EXPECT_TRUE(SelectionLineWritten());
  ClickCell(3, 5);  // space, far from the station
  EXPECT_EQ(answering.notices, (std::vector<int>{52, 54}));
  EXPECT_EQ(DeployUnit, Slot(4));
  EXPECT_EQ(UnitTable[Slot(4)].X, 0);
  ClickCell(9, 9);
  EXPECT_EQ(UnitTable[Slot(4)].X, 9);
  EXPECT_EQ(MapGrid[9][9], Slot(4));
  EXPECT_EQ(UnitTable[Slot(4)].Acted, 1) << "artillery acts from the next turn";
  EXPECT_EQ(RowColour(3), clGray);
  EXPECT_EQ(RowColour(1), clSilver) << "the other rows stay where they are";
  EXPECT_EQ(RowColour(2), clSilver);
  ClickRow(3);  // a placed unit's row picks nothing
  EXPECT_EQ(DeployUnit, 0);

  ClickRow(1);
  ClickCell(11, 11);
  EXPECT_EQ(UnitTable[Slot(2)].X, 11);
  EXPECT_EQ(UnitTable[Slot(2)].Acted, 0) << "an aircraft can still act in this turn";
  EXPECT_EQ(DeploymentMode, 1);
  ClickRow(2);
  battle.form.Repaint();  // a repaint keeps the picked unit
  ClickCell(12, 12);
  EXPECT_EQ(UnitTable[Slot(3)].X, 12);

  EXPECT_EQ(answering.notices, (std::vector<int>{52, 54, 51}));
  EXPECT_EQ(DeploymentMode, 0);
  EXPECT_FALSE(battle.PBAVION.Visible());
  EXPECT_TRUE(battle.ISPIS.Visible());
  EXPECT_TRUE(battle.status.btHQ.Enabled());
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(UnitTable[Slot(k)].MarkCode, 0);
  ClickRow(1);  // no deployment: the list picks nothing
  EXPECT_EQ(DeployUnit, 0);
}

TEST_F(DeploymentViewTest, ThirteenWaitingUnitsAreAllListedOnPagesThatTheClickFollows) {
  Bought(RowFighter, 13);
  ShowBattle();
  const std::vector<TUnitId> waiting = WaitingForDeployment();
  ASSERT_EQ(waiting.size(), 13U);
  EXPECT_EQ(DeployPendingCount, 13);
  EXPECT_EQ(battle.deployment.PageCount(), 2);
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(RowColour(r), clSilver) << r;
  EXPECT_FALSE(SelectionLineWritten()) << "the rows end above the selection line";
  ClickRow(10);  // the next page
  EXPECT_EQ(battle.deployment.Page(), 1);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(RowColour(r), clSilver) << r;
  EXPECT_EQ(RowColour(5), clGray);
  ClickRow(5);
  EXPECT_EQ(DeployUnit, 0);
  ClickRow(4);
  EXPECT_EQ(DeployUnit, waiting[12]);
  ClickCell(8, 8);
  EXPECT_EQ(UnitTable[waiting[12]].X, 8);
  EXPECT_EQ(RowColour(4), clGray);
  ClickRow(10);  // back to the first page
  EXPECT_EQ(battle.deployment.Page(), 0);
  ClickRow(9);
  EXPECT_EQ(DeployUnit, waiting[8]);
  // Put down the rest: the deployment ends with the last of the thirteen.
  const int cells[][2] = {{7, 7}, {7, 8}, {7, 9}, {7, 10}, {7, 11}, {7, 12}, {7, 13}, {8, 7}, {8, 9}, {8, 10}, {8, 11}, {8, 12}};
  int next = 0;
  for (int i = 0; i < 12; ++i) {
    const int page = i < 9 ? 0 : 1;
    if (battle.deployment.Page() != page) ClickRow(10);
    ClickRow(i % 9 + 1);
    ASSERT_EQ(DeployUnit, waiting[static_cast<std::size_t>(i)]);
    ClickCell(cells[next][0], cells[next][1]);
    ++next;
  }
  EXPECT_EQ(DeploymentMode, 0);
  EXPECT_EQ(answering.notices, (std::vector<int>{52, 51}));
}

TEST_F(DeploymentViewTest, WithNoCellLeftTheWaitingUnitsAreReturnedForTheirPrice) {
  // One free land cell by the station: the second radar can never be put down.
  for (int x = 1; x <= 20; ++x) MapGrid[x].Fill(test::kSpace);
  Land(11, 10, 11, 10);
  Bought(RowRadar, 2);
  const int price = ClassTable[PurchaseList[RowRadar].Class].Price;
  ShowBattle();
  ClickRow(1);
  ClickCell(11, 10);
  EXPECT_EQ(UnitTable[Slot(2)].X, 11);
  EXPECT_EQ(answering.notices, (std::vector<int>{52, 250, 51}));
  EXPECT_EQ(UnitTable[Slot(3)].Alive, 0);
  EXPECT_EQ(ProductionPoints, 20000 + price);
  EXPECT_EQ(DeploymentMode, 0);
  EXPECT_FALSE(battle.PBAVION.Visible());
  EXPECT_TRUE(battle.status.btHQ.Enabled());
}

TEST_F(DeploymentViewTest, WhenNoCellIsLeftAtAllTheTimerEndsTheDeployment) {
  Bought(RowArtillery, 1);
  for (int x = 1; x <= 20; ++x) MapGrid[x].Fill(test::kSpace);  // the land is gone before the battle shows
  const int price = ClassTable[PurchaseList[RowArtillery].Class].Price;
  ShowBattle();
  EXPECT_EQ(answering.notices, (std::vector<int>{52, 250, 51}));
  EXPECT_EQ(UnitTable[Slot(2)].Alive, 0);
  EXPECT_EQ(ProductionPoints, 20000 + price);
  EXPECT_EQ(DeploymentMode, 0);
  EXPECT_FALSE(battle.PBAVION.Visible());
  EXPECT_FALSE(battle.TMavion.Enabled());
}

}  // namespace
}  // namespace hv
