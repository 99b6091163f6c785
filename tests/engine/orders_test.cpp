#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "mission_goals.h"
#include "move_range.h"
#include "movement_fixture.h"
#include "orders.h"
#include "pause.h"
#include "stations.h"

namespace hv::test {
namespace {

class OrdersTest : public MovementTest {
 protected:
  void SetUp() override {
    MovementTest::SetUp();
    OpenSea();
  }
  static void Order(TUnitId id, int x, int y) {
    UnitTable[id].DestX = static_cast<std::uint8_t>(x);
    UnitTable[id].DestY = static_cast<std::uint8_t>(y);
  }
  std::string View(int x, int y) const {
    return "CopyCellToView " + std::to_string((x - ScrollX) * 42 - 42) + " " + std::to_string((y - ScrollY) * 42 - 42);
  }
  // Position of the first call equal to text at or after from; calls.size() when there is none.
  std::size_t Find(const std::string& text, std::size_t from = 0) const {
    auto it = std::find(host.calls.begin() + static_cast<long>(from), host.calls.end(), text);
    return static_cast<std::size_t>(it - host.calls.begin());
  }
  std::size_t Count(const std::string& text) const {
    return static_cast<std::size_t>(std::count(host.calls.begin(), host.calls.end(), text));
  }
};

// ---- the waypoint inside the speed box ----

struct WaypointCase {
  int x0, y0, tx, ty, wx, wy;
};

class Waypoint : public OrdersTest, public ::testing::WithParamInterface<WaypointCase> {};

TEST_P(Waypoint, ChosenInsideTheSpeedBox) {
  const WaypointCase c = GetParam();
  Place(P1, 10, c.x0, c.y0).Energy = 30;  // speed 3
  Order(P1, c.tx, c.ty);
  ChooseWaypoint(P1);
  EXPECT_EQ(UnitTable[P1].DestX, c.wx);
  EXPECT_EQ(UnitTable[P1].DestY, c.wy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Waypoint,
    ::testing::Values(WaypointCase{10, 10, 20, 12, 13, 11},   // x dominant, y halfway
                      WaypointCase{10, 10, 13, 16, 11, 13},   // y dominant
                      WaypointCase{10, 10, 14, 14, 13, 12},   // exact diagonal counts as x dominant
                      WaypointCase{10, 10, 5, 7, 7, 9},       // halving truncates toward zero
                      WaypointCase{10, 10, 12, 8, 12, 8},     // inside the box: the destination
                      WaypointCase{10, 10, 10, 30, 10, 13},   // straight down
                      WaypointCase{2, 2, 1, 20, 2, 5}));      // box clamped at the map edge

TEST_F(OrdersTest, WaypointOnAnOccupiedCellMovesToTheFirstFreeOneInScanOrder) {
  Place(P1, 10, 10, 10).Energy = 30;
  Place(P2, 2, 13, 11);
  Order(P1, 20, 12);
  ChooseWaypoint(P1);
  EXPECT_EQ(UnitTable[P1].DestX, 12);
  EXPECT_EQ(UnitTable[P1].DestY, 10);
}

TEST_F(OrdersTest, SpeedAboveTenKeepsTheWaypointInsideTheWindow) {
  TUnitRecord& u = Place(P1, 40, 20, 20);
  u.Speed = 16;
  u.Energy = 60;
  Order(P1, 40, 20);
  EXPECT_NO_THROW(ChooseWaypoint(P1));
  EXPECT_EQ(u.DestX, 30);
  EXPECT_EQ(u.DestY, 20);
  Order(P1, 40, 20);
  EXPECT_NO_THROW(ExecuteOrder(P1));
  EXPECT_EQ(u.X, 30);
}

TEST_F(OrdersTest, NearestFreeCellFindsNothingWhenTheReachIsEmpty) {
  Place(P1, 10, 10, 10).Energy = 30;
  ClearReachGrid();
  EXPECT_EQ(NearestFreeCell(P1, 12, 11), (TCell{0, 0}));
  // The square round the waypoint collapses on the sides beyond the unit's speed, so a cell
  // below the waypoint and far to the left is never looked at.
  ReachGrid[-1][2] = 1;
  EXPECT_EQ(NearestFreeCell(P1, 12, 11), (TCell{0, 0}));
  ReachGrid[-1][0] = 1;
  EXPECT_EQ(NearestFreeCell(P1, 12, 11), (TCell{9, 10}));
}

// ---- spacing of computer units ----

TEST_F(OrdersTest, SpacingRule) {
  TUnitRecord& e = Place(E1, 40, 10, 10);
  Place(E2, 50, 20, 20);  // a two-cell ship: main (20, 20), rear (19, 20)
  EXPECT_TRUE(IsSpacedCell(E1, 11, 10));  // only its own cell is near
  EXPECT_FALSE(IsSpacedCell(E1, 21, 21));
  EXPECT_FALSE(IsSpacedCell(E1, 18, 19));  // next to the rear
  EXPECT_TRUE(IsSpacedCell(E1, 17, 20));
  // The ship's own cells do not count against it.
  EXPECT_TRUE(IsSpacedCell(E2, 20, 20));
  EXPECT_TRUE(IsSpacedCell(E2, 18, 21));
  // Player units and the exceptions accept every cell.
  Place(P1, 10, 30, 30);
  EXPECT_TRUE(IsSpacedCell(P1, 21, 21));
  e.Order = OrderAttackStation;
  EXPECT_TRUE(IsSpacedCell(E1, 21, 21));
  e.Order = OrderNone;
  for (int cls : {20, 30}) {
    e.Class = static_cast<std::uint8_t>(cls);
    EXPECT_TRUE(IsSpacedCell(E1, 21, 21)) << cls;
  }
  e.Class = 40;
  // A player unit next to the cell does not matter.
  EXPECT_TRUE(IsSpacedCell(E1, 29, 29));
  // Map edges: the square is cut, not read outside the map.
  EXPECT_TRUE(IsSpacedCell(E1, 1, 1));
}

TEST_F(OrdersTest, ComputerUnitsKeepTheirSpacing) {
  TUnitRecord& e = Place(E1, 40, 10, 10, /*visible=*/0);  // speed 4
  Place(E2, 40, 15, 10);
  Order(E1, 14, 10);
  ExecuteOrder(E1);
  EXPECT_NE(e.X * 100 + e.Y, 10 * 100 + 10);
  EXPECT_GT(std::max(std::abs(e.X - 15), std::abs(e.Y - 10)), 1);
  EXPECT_EQ(MapGrid[e.X][e.Y], E1);
  EXPECT_EQ(MapGrid[10][10], 0);
  // A hidden computer unit's move is not shown, and nothing waits.
  EXPECT_TRUE(host.CallsStartingWith("UpdateMinimapCells").empty());
  EXPECT_TRUE(host.CallsStartingWith("Pause").empty());
  EXPECT_TRUE(host.CallsStartingWith("PlaySoundEffect").empty());
  EXPECT_EQ(Count("DrawUnit 60201"), 0u);

  // Attacking a zone station it may close up.
  TUnitRecord& f = Place(E3, 40, 10, 20);
  f.Order = OrderAttackStation;
  Place(60204, 40, 15, 20);
  Order(E3, 14, 20);
  ExecuteOrder(E3);
  EXPECT_EQ(f.X, 14);
  EXPECT_EQ(f.Y, 20);
}

// ---- one move, step by step ----

TEST_F(OrdersTest, OneMoveDrawsPlaysAndPausesInOrder) {
  ScrollX = 8;
  ScrollY = 5;
  TUnitRecord& u = Place(P1, 2, 10, 10);  // a transporter: speed 3, no radar
  SelectedUnit = P1;
  Order(P1, 13, 10);
  ExecuteOrder(P1);

  std::vector<std::string> expected = {
      "SetRepairEnabled 0", "DrawStatusStrip", "PlaySoundEffect 2", "ShowUnitCard 60001 1",
      // first step: the old cell is near the view's left border, so the mini-map frame is redrawn
      "DrawMinimapFrame", "UpdateMinimapCells 10 10 11 10", "DrawTerrainCell 0 10 10", View(10, 10),
      "DrawUnit 60001", View(11, 10), "DrawStatBar 60001 4 0", "DrawMinimapFrame", "Pause 18",
      "UpdateMinimapCells 11 10 12 10", "DrawTerrainCell 0 11 10", View(11, 10), "DrawUnit 60001", View(12, 10),
      "DrawStatBar 60001 4 0", "Pause 18",
      "UpdateMinimapCells 12 10 13 10", "DrawTerrainCell 0 12 10", View(12, 10), "DrawUnit 60001", View(13, 10),
      "DrawStatBar 60001 4 0",
      // no scan for a transporter; the order's closing wait
      "Pause 200"};
  EXPECT_EQ(host.calls, expected);
  EXPECT_EQ(u.X, 13);
  EXPECT_EQ(u.Y, 10);
  EXPECT_EQ(u.Heading, 0);
  EXPECT_EQ(u.Energy, 30 - 3);
  EXPECT_EQ(u.Acted, 1);
  EXPECT_EQ(u.DestX, 0);
  EXPECT_EQ(u.DestY, 0);
  EXPECT_EQ(MapGrid[13][10], P1);
  for (int x = 10; x <= 12; ++x) EXPECT_EQ(MapGrid[x][10], 0);
  EXPECT_EQ(clock.Now(), 18u + 18u + 200u);
}

TEST_F(OrdersTest, ScanAfterTheMoveThenTheCircleIsErased) {
  TUnitRecord& u = Place(P1, 40, 10, 10);  // radar, range factor 1.0
  Order(P1, 11, 10);
  ExecuteOrder(P1);
  const std::size_t step = Find("DrawUnit 60001");
  const std::size_t drawn = Find("DrawRangeCircle 60001", step);
  const std::size_t wait = Find("Pause 200", drawn);
  const std::size_t erased = Find("DrawRangeCircle 60001", wait);
  ASSERT_LT(step, host.calls.size());
  ASSERT_LT(drawn, host.calls.size());
  ASSERT_LT(wait, host.calls.size());
  ASSERT_LT(erased, host.calls.size());
  EXPECT_EQ(Count("DrawRangeCircle 60001"), 2u);
  EXPECT_EQ(RangeCircleShown, 0);
  EXPECT_EQ(u.X, 11);
  EXPECT_EQ(Count("Pause 18"), 0u);  // one step: no wait after the last
}

TEST_F(OrdersTest, StepLeavesTheCoveredValueAndTakesTheNewOne) {
  MapGrid[10][10] = 4120;
  MapGrid[11][10] = 4230;
  TUnitRecord& u = Place(P1, 2, 10, 10);
  EXPECT_EQ(u.Under, 4120);
  StepUnit(P1, 10, 10, 11, 10, 0, false);
  EXPECT_EQ(MapGrid[10][10], 4120);
  EXPECT_EQ(MapGrid[11][10], P1);
  EXPECT_EQ(u.Under, 4230);
  // A new cell of 0 does nothing.
  host.calls.clear();
  StepUnit(P1, 11, 10, 0, 10, 0, false);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(u.X, 11);
  // Off the view: placed but not drawn there.
  ScrollX = 30;
  StepUnit(P1, 11, 10, 12, 10, 0, false);
  EXPECT_EQ(Count("DrawUnit 60001"), 0u);
  EXPECT_EQ(MapGrid[12][10], P1);
}

TEST_F(OrdersTest, StepOffAnotherUnitGivesItsCellBack) {
  Place(P2, 40, 10, 10);
  TUnitRecord& plane = Place(P1, 80, 10, 10);  // stands above the ship
  EXPECT_EQ(plane.Under, P2);
  StepUnit(P1, 10, 10, 11, 10, 0, false);
  EXPECT_EQ(MapGrid[10][10], P2);
  EXPECT_EQ(Find("DrawUnit 60002"), 1u);  // after the mini-map update
}

TEST(ScreenBounds, IsOnScreenIncludesBothBounds) {
  ScrollX = 5;
  ScrollY = 7;
  EXPECT_TRUE(IsOnScreen(5, 7));
  EXPECT_TRUE(IsOnScreen(19, 21));
  EXPECT_FALSE(IsOnScreen(4, 10));
  EXPECT_FALSE(IsOnScreen(20, 10));
  EXPECT_FALSE(IsOnScreen(10, 22));
  EXPECT_FALSE(IsOnScreen(10, 6));
  ScrollX = ScrollY = 0;
}

// ---- two-cell ships ----

TEST_F(OrdersTest, RearFollowsTheMainCell) {
  TUnitRecord& ship = Place(P1, 50, 10, 10);  // speed 4; rear at (9, 10)
  TUnitRecord& rear = UnitTable[P1 + RearCellOffset];
  const int energy = ship.Energy;
  Order(P1, 13, 10);
  ExecuteOrder(P1);
  EXPECT_EQ(ship.X, 13);
  EXPECT_EQ(rear.X, 12);
  EXPECT_EQ(rear.Y, 10);
  EXPECT_EQ(MapGrid[12][10], P1 + RearCellOffset);
  for (int x = 9; x <= 11; ++x) EXPECT_LT(MapGrid[x][10], PlayerUnitBase) << x;
  EXPECT_EQ(ship.Energy, energy - 3);
  EXPECT_EQ(rear.Energy, energy);  // the rear moves silently
  EXPECT_EQ(host.CallsStartingWith("DrawStatBar").size(), 3u);
  // Each step moves the main cell, then the rear into the cell the main cell left.
  const std::size_t main1 = Find("UpdateMinimapCells 10 10 11 10");
  const std::size_t rear1 = Find("UpdateMinimapCells 9 10 10 10", main1);
  const std::size_t main2 = Find("UpdateMinimapCells 11 10 12 10", rear1);
  EXPECT_LT(main2, host.calls.size());
}

TEST_F(OrdersTest, GroupMoveKeepsTheSelectionAndTheShownRange) {
  host.battle_window_active = true;
  GroupMode = 1;
  Place(P1, 2, 10, 10);  // no radar: a scan would rewrite the coverage digit and the highlight with it
  Place(P2, 10, 13, 13);
  SelectedUnit = P2;
  ShowMoveRange(P2, 1);
  ASSERT_EQ(DecodeMapCell(11, 11).Highlight, 1);
  Order(P1, 12, 10);
  ExecuteOrder(P1);
  EXPECT_EQ(UnitTable[P1].X, 12);
  EXPECT_EQ(SelectedUnit, P2);  // the group move hands over by itself
  // A group member does not hide a range first: (11, 11) lies in its square and stays lit.
  EXPECT_EQ(DecodeMapCell(11, 11).Highlight, 1);
  GroupMode = 0;
}

TEST_F(OrdersTest, RearTakesTheHeadingOfTheLastStep) {
  TUnitRecord& ship = Place(P1, 50, 10, 10);
  TUnitRecord& rear = UnitTable[P1 + RearCellOffset];
  // The path the order will take, found on the same map beforehand.
  ship.DestX = 13;
  ship.DestY = 12;
  FindMoveRange(P1, 1);
  TPath path;
  FindPath(10, 10, 13, 12, ship.Speed, path);
  const int n = PathLength(path);
  ASSERT_EQ(n, 3);
  ASSERT_NE(path[1].Heading, path[3].Heading);
  ExecuteOrder(P1);
  EXPECT_EQ(ship.X, 13);
  EXPECT_EQ(ship.Y, 12);
  EXPECT_EQ(rear.X, path[2].X);
  EXPECT_EQ(rear.Y, path[2].Y);
  EXPECT_EQ(ship.Heading, path[3].Heading);
  EXPECT_EQ(rear.Heading, path[3].Heading);
}

TEST_F(OrdersTest, DiagonalShipCarriesItsHullMarksAlong) {
  TUnitRecord& ship = Place(P1, 50, 10, 10);
  TUnitRecord& rear = UnitTable[P1 + RearCellOffset];
  Order(P1, 13, 13);
  ExecuteOrder(P1);
  ASSERT_EQ(ship.X, 13);
  ASSERT_EQ(ship.Y, 13);
  EXPECT_EQ(rear.X, 12);
  EXPECT_EQ(rear.Y, 12);
  EXPECT_EQ(ship.Heading, 1);
  EXPECT_EQ(rear.Heading, 1);
  // Only the two cells beside the ship where it stands now carry marks.
  for (int x = 1; x <= MapWidth; ++x) {
    for (int y = 1; y <= MapHeight; ++y) {
      const bool beside = (x == 12 && y == 13) || (x == 13 && y == 12);
      EXPECT_EQ(HullMarkGrid[x][y] != 0, beside) << x << "," << y;
      EXPECT_EQ(DecodeMapCell(x, y).MarkCount, beside ? 1 : 0) << x << "," << y;
    }
  }
}

// ---- energy ----

TEST_F(OrdersTest, EnergyFallsPerStepAndNeverBelowOne) {
  TUnitRecord& u = Place(P1, 10, 10, 10);
  u.Energy = 5;
  Order(P1, 13, 10);
  ExecuteOrder(P1);
  EXPECT_EQ(u.X, 13);
  EXPECT_EQ(u.Energy, 2);

  TUnitRecord& low = Place(P2, 10, 10, 20);
  low.Energy = 1;
  Order(P2, 13, 20);
  ExecuteOrder(P2);
  EXPECT_EQ(std::max(std::abs(low.X - 10), std::abs(low.Y - 20)), 1);  // one cell per turn
  EXPECT_EQ(low.Energy, 1);
  host.calls.clear();
  Order(P2, low.X + 3, low.Y);
  const int x = low.X;
  ExecuteOrder(P2);
  EXPECT_EQ(low.X, x + 1);
  EXPECT_EQ(low.Energy, 1);
}

TEST_F(OrdersTest, PlayerAircraftUseNoEnergyAndDoNotWaitBetweenSteps) {
  TUnitRecord& plane = Place(P1, 80, 10, 10);  // speed 5
  const int energy = plane.Energy;
  Order(P1, 14, 10);
  ExecuteOrder(P1);
  EXPECT_EQ(plane.X, 14);
  EXPECT_EQ(plane.Energy, energy);
  EXPECT_EQ(plane.TargetX, 10);  // the take-off cell
  EXPECT_EQ(plane.TargetY, 10);
  EXPECT_EQ(Count("Pause 18"), 0u);
  EXPECT_TRUE(host.CallsStartingWith("DrawStatBar").empty());
}

// ---- no move ----

TEST_F(OrdersTest, StandScansAndPassesTheTurnWithoutMoving) {
  host.battle_window_active = true;
  TUnitRecord& u = Place(P1, 40, 10, 10);
  Place(P2, 40, 12, 12);
  SelectedUnit = P1;
  ShowMoveRange(P1, 1);
  ASSERT_EQ(DecodeMapCell(6, 6).Highlight, 1);
  Order(P1, 10, 10);
  ExecuteOrder(P1);
  EXPECT_EQ(u.X, 10);
  EXPECT_EQ(u.Y, 10);
  EXPECT_EQ(DecodeMapCell(6, 6).Highlight, 0);  // the range is hidden (P2's now shows round (12, 12))
  EXPECT_EQ(Count("DrawRangeCircle 60001"), 2u);  // scanned: the circle drawn and erased
  EXPECT_TRUE(host.CallsStartingWith("UpdateMinimapCells 10 10").empty());
  EXPECT_EQ(u.Acted, 1);
  EXPECT_EQ(u.DestX, 0);
  EXPECT_EQ(SelectedUnit, P2);  // the turn passed on
}

TEST_F(OrdersTest, SurroundedUnitKeepsItsCellButStillScansAndPassesTheTurn) {
  host.battle_window_active = true;
  TUnitRecord& u = Place(P1, 40, 10, 10);
  TUnitId id = P2;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) Place(id++, 2, 10 + dx, 10 + dy);
  SelectedUnit = P1;
  Order(P1, 15, 15);
  ExecuteOrder(P1);
  EXPECT_EQ(u.X, 10);
  EXPECT_EQ(u.Y, 10);
  EXPECT_EQ(u.Energy, ClassTable[40].Energy);
  EXPECT_EQ(Count("DrawRangeCircle 60001"), 2u);
  EXPECT_NE(SelectedUnit, P1);
}

TEST_F(OrdersTest, FixedAndHoldingUnitsDoNotMove) {
  TUnitRecord& gun = Place(P1, 103, 10, 10);
  Order(P1, 12, 10);
  ExecuteOrder(P1);
  EXPECT_EQ(gun.X, 10);
  EXPECT_EQ(gun.DestX, 0);

  TUnitRecord& hold = Place(E1, 40, 20, 20);
  hold.Order = OrderHold;
  Order(E1, 22, 20);
  ExecuteOrder(E1);
  EXPECT_EQ(hold.X, 20);
}

TEST_F(OrdersTest, OrderOfNobodyDoesNothing) {
  ExecuteOrder(0);
  EXPECT_TRUE(host.calls.empty());
}

// ---- computer aircraft ----

TEST_F(OrdersTest, VisibleComputerAircraftBlinksOutWhileItScans) {
  TUnitRecord& plane = Place(E1, 80, 10, 10, /*visible=*/1);
  plane.TargetX = 10;
  plane.TargetY = 10;
  Order(E1, 14, 14);
  HoveredEnemy = E1;
  ExecuteOrder(E1);
  const std::size_t a = Find("Pause 200");
  const std::size_t b = Find("DrawTerrainCell 0 10 10", a);
  const std::size_t c = Find(View(10, 10), b);
  const std::size_t d = Find("Pause 900", c);
  const std::size_t e = Find("DrawUnit 60201", d);
  ASSERT_LT(e, host.calls.size());
  EXPECT_EQ(host.calls.back(), View(10, 10));
  EXPECT_EQ(plane.Visible, 1);
  EXPECT_EQ(plane.X, 10);
  EXPECT_EQ(plane.Acted, 1);
  EXPECT_EQ(HoveredEnemy, 0);
  EXPECT_EQ(plane.DestX, 14);  // none of the later steps runs

  host.calls.clear();
  plane.Visible = 0;
  ExecuteOrder(E1);
  EXPECT_TRUE(host.CallsStartingWith("Pause").empty());
  EXPECT_EQ(Count("DrawUnit 60201"), 0u);
  EXPECT_EQ(plane.Visible, 0);
}

// ---- the end of a mission inside an order ----

class MissionEndTest : public OrdersTest {
 protected:
  // Escort one transporter to station 1 at (14, 10): its arrival ends the mission.
  void SetUp() override {
    OrdersTest::SetUp();
    StationTable[0].X = 1;
    StationTable[1] = TStation{14, 10, OwnerPlayer, OwnerPlayer, 0, RankNormal, 0};
    TObjective& goal = Objectives[1];
    goal.Kind = ObjectiveEscort;
    goal.TargetClass = 2;
    goal.Destination = 1;
    goal.Minor = 1;
    goal.Victory = 2;
    goal.Major = 3;
    goal.TurnLimit = 9;
    TurnNumber = 1;
    Place(P1, 2, 12, 10);  // the escort
    Order(P1, 14, 10);
  }
};

TEST_F(MissionEndTest, NoCallerGoesOnAfterTheMissionEnds) {
  TUnitRecord& other = Place(P2, 40, 20, 20);
  Order(P2, 22, 20);
  // A caller that orders several units in turn (as the group move and the enemy phase do).
  const bool ended = CatchMissionEnd([] {
    for (TUnitId id : {P1, P2}) ExecuteOrder(id);
    ADD_FAILURE() << "the caller went on after the end of the mission";
  });
  EXPECT_TRUE(ended);
  EXPECT_EQ(MissionOver, 1);
  EXPECT_EQ(Objectives[1].Arrived, 1);
  EXPECT_EQ(Count("ShowEndOfMission"), 1u);
  EXPECT_EQ(host.calls.back(), "ShowEndOfMission");
  EXPECT_EQ(other.Acted, 0);
  EXPECT_EQ(other.X, 20);
}

TEST_F(MissionEndTest, UnwindsThroughTheFireOrderWaitOfAnotherOrder) {
  // P3 scans, sees a hidden enemy and waits for fire orders; meanwhile the escort's order ends
  // the mission. P3's order must not resume.
  TUnitRecord& scout = Place(P3, 40, 20, 20);
  scout.Fire = 2;
  Place(E1, 40, 21, 20, /*visible=*/0);
  Order(P3, 20, 20);  // STAND
  host.fire_order_script.push_back([] { ExecuteOrder(P1); });
  const bool ended = CatchMissionEnd([] { ExecuteOrder(P3); });
  EXPECT_TRUE(ended);
  EXPECT_EQ(Count("WaitForFireOrders"), 1u);
  EXPECT_FALSE(host.CallsStartingWith("AddLogLine New contact").empty());
  EXPECT_EQ(Count("ShowEndOfMission"), 1u);
  EXPECT_EQ(host.calls.back(), "ShowEndOfMission");
  // The escort's order ran to its end; the scout's stopped inside its scan.
  EXPECT_EQ(UnitTable[P1].X, 0);  // taken off the map on arrival
  EXPECT_EQ(scout.DestX, 20);
  EXPECT_EQ(Count("Pause 200"), 1u);
}

TEST_F(MissionEndTest, NoUnwindWhileTheMissionGoesOn) {
  Objectives[1].TargetClass = 40;  // the transporter is not the escort now
  Place(P2, 40, 30, 30);
  EXPECT_FALSE(CatchMissionEnd([] { ExecuteOrder(P1); }));
  EXPECT_EQ(MissionOver, 0);
  EXPECT_EQ(Count("ShowEndOfMission"), 0u);
}

// ---- the animation wait ----

// A time of day that moves 1 ms per read and wraps at midnight.
class WrappingClock : public Clock {
 public:
  static constexpr std::uint32_t Day = 86'400'000;
  explicit WrappingClock(std::uint32_t start) : now_(start) {}
  std::uint32_t TimeOfDayMs() override {
    last_ = now_;
    now_ = (now_ + 1) % Day;
    ++reads_;
    return last_;
  }
  std::uint32_t TickCount() override { return TimeOfDayMs(); }
  std::uint32_t last_ = 0;
  int reads_ = 0;

 private:
  std::uint32_t now_;
};

TEST(PauseWait, ReturnsUpTo15msEarlyAndSpansMidnight) {
  struct Case {
    std::uint32_t start;
    int ms;
    int reads;  // the start, then one read per check
  };
  for (Case c : {Case{1000, 100, 86}, Case{1000, 15, 2}, Case{1000, 0, 2}, Case{1000, 16, 2}, Case{1000, 17, 3},
                 Case{WrappingClock::Day - 30, 100, 86}}) {
    WrappingClock clock(c.start);
    SetClock(&clock);
    BusyWait(c.ms);
    SetClock(nullptr);
    EXPECT_EQ(clock.reads_, c.reads) << c.start << " " << c.ms;
  }
  WrappingClock late(WrappingClock::Day - 30);
  SetClock(&late);
  BusyWait(100);
  SetClock(nullptr);
  EXPECT_EQ(late.last_, 55u);  // past midnight, 85 ms after the start
}

TEST(PauseWait, GoesThroughTheHost) {
  RecordingHost host;
  TestClock clock(0, 0);
  host.clock = &clock;
  ScopedHost scoped(host, &clock);
  Pause(250);
  EXPECT_EQ(host.calls, std::vector<std::string>{"Pause 250"});
  EXPECT_EQ(clock.Now(), 250u);
}

}  // namespace
}  // namespace hv::test
