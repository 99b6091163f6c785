/*
 * Drives the player's order entry points (map presses, band release, group move, STAND and REPAIR)
 * against global game state and checks both the resulting state and the log of host calls. Each
 * test places units, sets the mode globals such as OrderMode, GroupMode and RubberBandActive, then
 * issues an order. A left press has to come before a right press that moves a single ship, because
 * it sets SelectedUnit and highlights the cells the right press accepts. Orders that stop for fire
 * run a scripted callback, which lets a test press again or throw while the first order is still
 * running.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle_fixture.h"
#include "fire.h"
#include "move_range.h"
#include "orders.h"
#include "player_orders.h"
#include "stations.h"

namespace hv {
namespace {

// The player's ids follow PlayerUnitBase directly, so P1 to P5 are PlayerUnitBase + 1 to + 5.
// Tests that place units in a loop and then name them P1 to P5 depend on this.
constexpr TUnitId P1 = 60001, P2 = 60002, P3 = 60003, P4 = 60004, P5 = 60005;
constexpr TUnitId E1 = 60201;

// Records where each member is sent when its group-move line is drawn.
class GroupHost : public test::RecordingHost {
 public:
  std::vector<std::pair<int, int>> destinations;
  // The destination is copied at the moment of drawing, so later changes to the unit record do not
  // alter what was recorded. MoveGroup draws each line twice, so each member appears twice in the
  // list.
  void DrawGroupMoveLine(std::uint16_t id) override {
    RecordingHost::DrawGroupMoveLine(id);
    destinations.emplace_back(UnitTable[id].DestX, UnitTable[id].DestY);
  }
};

class PlayerOrders : public test::BattleFixture {
 protected:
  // The base set-up runs first, and the host gets its clock before SetHost makes it the one the
  // engine calls.
  void SetUp() override {
    BattleFixture::SetUp();
    h.clock = &clock;
    SetHost(&h);
    h.battle_window_active = false;  // the turn does not hand over unless a test wants it
    // 1 is the ordinary state in which units can be selected and moved; tests set 2 for the fire
    // wait.
    OrderMode = 1;
  }
  GroupHost h;
  // Compares the whole logged text, arguments included, so "Pause 800" does not match a pause of
  // another length.
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : h.calls) n += c == call ? 1 : 0;
    return n;
  }
  // Calls starting with prefix, in order, the prefix cut off.
  std::vector<std::string> Tails(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : h.CallsStartingWith(prefix)) out.push_back(c.substr(prefix.size()));
    return out;
  }
  // Builds the group directly, without the checks ReleaseBand makes on who may join. Members is
  // filled from index 1, because Count is raised before it is used as the index; after two ids,
  // Members[1] and Members[2] are set and Count is 2.
  static void FormGroup(std::initializer_list<TUnitId> ids) {
    GroupList = TGroupList{};
    for (TUnitId id : ids) {
      GroupList.Members[++GroupList.Count] = id;
      UnitTable[id].Selected = 1;
    }
    GroupMode = 1;
  }
};

// ---- left press ----

TEST_F(PlayerOrders, LeftPressOnAnOwnUnitOrItsRearCellSelectsTheUnit) {
  Place(P1, 43, 5, 5);
  Place(P2, 50, 10, 10);  // its rear cell stands on (9, 10)
  EXPECT_EQ(MapLeftPress(5, 5), MapPress::Selected);
  EXPECT_EQ(SelectedUnit, P1);
  EXPECT_EQ(UnitTable[P1].Selected, 1);
  EXPECT_EQ(MapLeftPress(9, 10), MapPress::Selected);
  EXPECT_EQ(SelectedUnit, P2);
  EXPECT_EQ(UnitTable[P1].Selected, 0);
  EXPECT_NE(DecodeMapCell(11, 10).Highlight, 0);  // the move range of the selected ship
}

TEST_F(PlayerOrders, LeftPressOnAnythingButAnOwnUnitStartsABand) {
  Place(P1, 43, 5, 5);
  Place(E1, 43, 8, 8).Visible = 1;
  MapGrid[12][12] = 60091;  // a special target is never selected
  // A visible enemy, a special target and an empty cell take the same path. The selection and the
  // band flag are reset on each pass because the press before has changed them.
  for (const auto& [x, y] : {std::pair{8, 8}, std::pair{12, 12}, std::pair{3, 3}}) {
    SelectedUnit = P1;
    UnitTable[P1].Selected = 1;
    RubberBandActive = 0;
    EXPECT_EQ(MapLeftPress(x, y), MapPress::BandStarted) << x << "," << y;
    EXPECT_EQ(RubberBandActive, 1);
    EXPECT_EQ(UnitTable[P1].Selected, 0);
    // Only the unit's Selected flag is cleared; SelectedUnit still names P1 while the band is
    // open.
    EXPECT_EQ(SelectedUnit, P1);
  }
}

TEST_F(PlayerOrders, LeftPressIsIgnoredInTheFireWaitAndOffTheMap) {
  Place(P1, 43, 5, 5);
  OrderMode = 2;
  EXPECT_EQ(MapLeftPress(5, 5), MapPress::Ignored);
  OrderMode = 1;
  // Map coordinates start at 1, so column 0 is already outside, just as row 31 is past the far
  // edge.
  EXPECT_EQ(MapLeftPress(0, 5), MapPress::Ignored);
  EXPECT_EQ(MapLeftPress(5, 31), MapPress::Ignored);
  EXPECT_EQ(SelectedUnit, 0);
  EXPECT_EQ(RubberBandActive, 0);
}

TEST_F(PlayerOrders, LeftPressDissolvesTheGroup) {
  Place(P1, 43, 5, 5);
  Place(P2, 43, 6, 5);
  Place(P3, 43, 9, 9);
  FormGroup({P1, P2});
  // One press does both jobs: it breaks up the group, clearing the flags of its members, and still
  // selects the ship under the cursor.
  EXPECT_EQ(MapLeftPress(9, 9), MapPress::Selected);
  EXPECT_EQ(GroupMode, 0);
  EXPECT_EQ(GroupList.Count, 0);
  EXPECT_EQ(UnitTable[P1].Selected, 0);
  EXPECT_EQ(UnitTable[P2].Selected, 0);
  EXPECT_EQ(SelectedUnit, P3);
}

// ---- the rubber band ----

TEST_F(PlayerOrders, BandTakesOnlyMainCellsOfOwnUnitsThatCanJoin) {
  Place(P1, 43, 2, 2);
  Place(P2, 80, 3, 2);            // aircraft
  Place(P3, 43, 4, 2).Acted = 1;  // has acted
  Place(P4, 50, 6, 3);            // two-cell ship, rear on (5, 3)
  Place(E1, 43, 2, 3).Visible = 1;
  MapGrid[3][3] = 60091;  // a special target
  RubberBandActive = 1;
  // The corners are given in reverse, (6, 3) to (1, 1), so the release has to put them in order.
  // P4's rear cell (5, 3) also lies in the band, and the count of 2 shows that it does not add P4
  // a second time.
  EXPECT_EQ(ReleaseBand(6, 3, 1, 1), BandRelease::GroupFormed);
  ASSERT_EQ(GroupList.Count, 2);
  EXPECT_EQ(GroupList.Members[1], P1);
  EXPECT_EQ(GroupList.Members[2], P4);
  EXPECT_EQ(GroupMode, 1);
  EXPECT_EQ(UnitTable[P1].Selected, 1);
  EXPECT_EQ(UnitTable[P2].Selected, 0);
  EXPECT_EQ(RubberBandActive, 0);
}

TEST_F(PlayerOrders, BandOverSixtyUnitsTakesTheFirstFortyNineRowByRow) {
  // 60 destroyers in rows of ten: (1..10, 1..6).
  for (int k = 1; k <= 60; ++k) Place(static_cast<TUnitId>(PlayerUnitBase + k), 43, (k - 1) % 10 + 1, (k - 1) / 10 + 1);
  RubberBandActive = 1;
  EXPECT_EQ(ReleaseBand(1, 1, 10, 6), BandRelease::GroupFormed);
  // Unit 49 stands at (9, 5) and unit 50 at (10, 5), inside the band. The group is full by then,
  // so unit 50 is neither listed nor marked as selected.
  ASSERT_EQ(GroupList.Count, 49);
  for (int i = 1; i <= 49; ++i) EXPECT_EQ(GroupList.Members[i], PlayerUnitBase + i);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 49].Selected, 1);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 50].Selected, 0);
}

TEST_F(PlayerOrders, BandDraggedOutOfTheViewStopsAtItsLastColumnAndRow) {
  // The last visible cell is the scroll offset plus 14 on each axis: 2 + 14 = 16 and 3 + 14 = 17.
  // The band is cut there although it was dragged to (30, 30).
  ScrollX = 2;
  ScrollY = 3;
  Place(P1, 43, 16, 17);  // last visible cell
  Place(P2, 43, 17, 10);  // one column right of the view
  Place(P3, 10, 10, 18);  // one row below it
  RubberBandActive = 1;
  EXPECT_EQ(ReleaseBand(5, 5, 30, 30), BandRelease::GroupFormed);
  ASSERT_EQ(GroupList.Count, 1);
  EXPECT_EQ(GroupList.Members[1], P1);
}

TEST_F(PlayerOrders, BandThatGathersNothingHandsTheSelectionOn) {
  Place(P1, 43, 20, 20).Selected = 1;
  Place(P2, 43, 5, 5);
  SelectedUnit = P1;
  UnitTable[P1].Acted = 1;
  // Switches on the hand-over that SetUp turned off. P1 has acted, which leaves P2 as the unit to
  // select although it lies outside the band.
  h.battle_window_active = true;
  RubberBandActive = 1;
  EXPECT_EQ(ReleaseBand(1, 1, 3, 3), BandRelease::NoneGathered);
  EXPECT_EQ(GroupMode, 0);
  EXPECT_EQ(UnitTable[P1].Selected, 0);
  EXPECT_EQ(SelectedUnit, P2);
  EXPECT_EQ(UnitTable[P2].Selected, 1);
}

TEST_F(PlayerOrders, ReleaseWithoutABandDoesNothing) {
  Place(P1, 43, 2, 2);
  EXPECT_EQ(ReleaseBand(1, 1, 3, 3), BandRelease::NoBand);
  EXPECT_EQ(GroupList.Count, 0);
  // Without an open band the release must return before it makes any host call.
  EXPECT_TRUE(h.calls.empty());
}

// ---- the group move ----

using GroupMove = PlayerOrders;

TEST_F(GroupMove, ExchangeSortPutsTheNearestFirstAndLetsLaterSwapsReorderTies) {
  // Squared distances to (15, 15): P1 25, P2 25, P3 1. The swap of P1 with P3 puts P1 behind P2.
  Place(P1, 43, 10, 15).Fire = 0;
  // Fire is 0 for these movers, while the tests that script a fire-order wait give the moving ship
  // 1 or 2.
  Place(P2, 43, 15, 20).Fire = 0;
  Place(P3, 43, 15, 16).Fire = 0;
  FormGroup({P1, P2, P3});
  MoveGroup(15, 15);
  // The whole set of lines is drawn twice, in sorted order both times, so three members give six
  // entries.
  EXPECT_EQ(Tails("DrawGroupMoveLine "),
            (std::vector<std::string>{"60003", "60002", "60001", "60003", "60002", "60001"}));
  const auto square = h.CallsStartingWith("DrawGroupMoveSquare");
  EXPECT_EQ(square, (std::vector<std::string>{"DrawGroupMoveSquare 15 15", "DrawGroupMoveSquare 15 15"}));
  EXPECT_EQ(Count("Pause 800"), 1);
  for (TUnitId id : {P1, P2, P3}) EXPECT_EQ(UnitTable[id].Acted, 1) << id;
  EXPECT_EQ(GroupMode, 0);
  EXPECT_EQ(GroupList.Count, 0);
}

TEST_F(GroupMove, EqualDistancesWithoutLaterSwapsKeepTheirOrder) {
  Place(P1, 43, 10, 15).Fire = 0;  // 25
  Place(P2, 43, 15, 20).Fire = 0;  // 25
  Place(P3, 43, 22, 15).Fire = 0;  // 49
  FormGroup({P1, P2, P3});
  MoveGroup(15, 15);
  const std::vector<std::string> lines = Tails("DrawGroupMoveLine ");
  // Only the first drawing is compared. The distances 25, 25 and 49 already ascend, so no exchange
  // takes place and P1 stays ahead of P2.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            (std::vector<std::string>{"60001", "60002", "60003"}));
}

TEST_F(GroupMove, OffsetsThatLeaveTheMapAreDropped) {
  // Five units in a row round column 12, sent to column 2 near the left edge: offsets -2 and -1
  // would end at columns 0 and 1; the one that would leave the map keeps the target's column.
  for (int k = 1; k <= 5; ++k) Place(static_cast<TUnitId>(PlayerUnitBase + k), 43, 9 + k, 10 + k).Fire = 0;
  FormGroup({P1, P2, P3, P4, P5});
  MoveGroup(2, 13);
  // Five members, each drawn twice.
  ASSERT_EQ(h.destinations.size(), 10u);
  // Sorted nearest first: P1 (10,11), P2, P3, P4, P5; centre (12, 13).
  const std::vector<std::pair<int, int>> want = {{2, 11}, {1, 12}, {2, 13}, {3, 14}, {4, 15}};
  const std::vector<std::pair<int, int>> drawn(h.destinations.begin(), h.destinations.begin() + 5);
  // The axes are treated separately. P1 has offset (-2, -2): column 2 - 2 = 0 is off the map, so
  // it keeps column 2, while row 13 - 2 = 11 is valid and is used.
  EXPECT_EQ(drawn, want);
}

TEST_F(GroupMove, TheMemberLoopStopsWhenAScanRevealsAnEnemy) {
  Place(P1, 43, 10, 10).Fire = 0;
  Place(P2, 43, 14, 10).Fire = 0;
  Place(P3, 43, 16, 10).Fire = 0;
  Place(E1, 43, 8, 10).Visible = 0;  // seen by the first member's scan
  FormGroup({P1, P2, P3});
  // Squared distances to the target are 1, 17 and 37, so P1 moves first and its scan finds E1
  // before the others have started.
  MoveGroup(10, 11);
  EXPECT_EQ(UnitTable[E1].Visible, 1);
  EXPECT_EQ(UnitTable[P1].Acted, 1);
  EXPECT_EQ(UnitTable[P2].Acted, 0);
  EXPECT_EQ(UnitTable[P3].Acted, 0);
  EXPECT_EQ(UnitTable[P2].X, 14);
  // The members that did not move keep their destinations, but the group is gone.
  EXPECT_NE(UnitTable[P2].DestX, 0);
  EXPECT_EQ(GroupList.Count, 0);
  EXPECT_EQ(GroupMode, 0);
}

TEST_F(GroupMove, EachMemberMovesInGroupModeTwoWithoutHandingOnTheTurn) {
  Place(P1, 43, 10, 10).Fire = 0;
  Place(P2, 43, 12, 10).Fire = 0;
  Place(P3, 43, 25, 25);  // not in the group, can act
  // With the hand-over enabled, a member that passed the turn on by itself would show up as an
  // extra unit card below.
  h.battle_window_active = true;
  FormGroup({P1, P2});
  MoveGroup(11, 14);
  EXPECT_EQ(UnitTable[P1].Acted, 1);
  EXPECT_EQ(UnitTable[P2].Acted, 1);
  EXPECT_NE(UnitTable[P1].Y, 10);
  // The turn is handed on once, after the whole group, not after each member.
  EXPECT_EQ(SelectedUnit, P3);
  EXPECT_EQ(Count("ShowUnitCard 60003 1"), 1);
}

TEST_F(GroupMove, AMissionThatEndsInsideTheMoveLeavesNoGroup) {
  Place(P1, 43, 10, 10, 0).Fire = 2;
  Place(P2, 43, 12, 10).Fire = 0;
  Place(E1, 43, 8, 10).Visible = 0;
  FormGroup({P1, P2});
  // P1 is nearer the target (1 against 5), so it moves first, and its fire wait runs this
  // callback. The exception then passes through MoveGroup, which has to clear the group on that
  // way out too.
  h.fire_order_script.push_back([] { throw MissionEnded{}; });
  EXPECT_THROW(MoveGroup(10, 11), MissionEnded);
  EXPECT_EQ(GroupMode, 0);
  EXPECT_EQ(GroupList.Count, 0);
}

// ---- right press ----

TEST_F(PlayerOrders, RightPressOnAHighlightedCellMovesTheSelectedUnit) {
  Place(P1, 43, 10, 10).Fire = 0;
  ASSERT_EQ(MapLeftPress(10, 10), MapPress::Selected);
  ASSERT_NE(DecodeMapCell(12, 10).Highlight, 0);
  EXPECT_EQ(MapRightPress(12, 10), MapPress::Moved);
  EXPECT_EQ(UnitTable[P1].Acted, 1);
  EXPECT_EQ(UnitTable[P1].X, 12);
}

TEST_F(PlayerOrders, RightPressOnAHighlightedCellHidingAnEnemyOrdersTheMove) {
  Place(P1, 43, 10, 10).Fire = 0;
  ASSERT_EQ(MapLeftPress(10, 10), MapPress::Selected);
  // Placed after the left press, so the range was worked out while the cell was still empty.
  Place(E1, 43, 12, 10).Visible = 0;  // on a highlighted cell: the range shows through it
  ASSERT_NE(DecodeMapCell(12, 10).Highlight, 0);
  EXPECT_EQ(MapRightPress(12, 10), MapPress::Moved);
  // Where P1 ends up is not checked, because the hidden ship occupies the target cell; what counts
  // is that the order was carried out.
  EXPECT_EQ(UnitTable[P1].Acted, 1);
}

TEST_F(PlayerOrders, RightPressThatQualifiesForNothingIsIgnored) {
  Place(P1, 43, 10, 10).Fire = 0;
  Place(E1, 43, 11, 11).Visible = 1;
  ASSERT_EQ(MapLeftPress(10, 10), MapPress::Selected);
  EXPECT_EQ(MapRightPress(25, 25), MapPress::Ignored);  // not highlighted
  EXPECT_EQ(MapRightPress(11, 11), MapPress::Ignored);  // a visible enemy outside the fire wait
  EXPECT_EQ(MapRightPress(31, 10), MapPress::Ignored);  // off the map
  // The cell (12, 10) would otherwise be a legal move, so deployment mode alone causes the
  // refusal.
  DeploymentMode = 1;
  EXPECT_EQ(MapRightPress(12, 10), MapPress::Ignored);
  EXPECT_EQ(UnitTable[P1].Acted, 0);
  // Full class shield shows that the press on the visible enemy did not fire.
  EXPECT_EQ(UnitTable[E1].Shield, ClassTable[43].Shield);
}

TEST_F(PlayerOrders, RightPressWithAGroupMovesTheGroup) {
  Place(P1, 43, 10, 10).Fire = 0;
  Place(P2, 43, 11, 10).Fire = 0;
  FormGroup({P1, P2});
  // No left press came first, so a group's target does not have to be a highlighted cell.
  EXPECT_EQ(MapRightPress(10, 14), MapPress::GroupMoved);
  EXPECT_EQ(UnitTable[P1].Acted, 1);
  EXPECT_EQ(UnitTable[P2].Acted, 1);
}

TEST_F(PlayerOrders, RightPressOnASeenEnemyFiresOnceAndEndsTheWait) {
  Place(P1, 43, 10, 10);
  Place(E1, 43, 11, 10).Visible = 1;
  SelectedUnit = P1;
  // The wait is entered by hand, without a move. The single shot costs one shield point and puts
  // the mode back to 1.
  OrderMode = 2;
  const int shield = UnitTable[E1].Shield;
  EXPECT_EQ(MapRightPress(11, 10), MapPress::Fired);
  EXPECT_EQ(UnitTable[E1].Shield, shield - 1);
  EXPECT_EQ(OrderMode, 1);
}

// The press that moves is still running when the press inside its fire-order wait fires; reading
// the cell again afterwards, it finds the wait over and does not fire a second time.
TEST_F(PlayerOrders, APressInsideTheWaitOfAnotherFiresOnce) {
  Place(P1, 43, 10, 10).Fire = 1;
  ASSERT_EQ(MapLeftPress(10, 10), MapPress::Selected);
  Place(E1, 43, 12, 10).Visible = 0;  // hidden on a highlighted cell
  const int shield = UnitTable[E1].Shield;
  // Starts as a value other than the expected one, so the check fails if the scripted press never
  // runs.
  MapPress inner = MapPress::Ignored;
  // The outer press moves P1, whose scan reveals E1 and opens the wait. The same cell then holds a
  // visible enemy, so the inner press fires where the outer one ordered a move.
  h.fire_order_script.push_back([&inner] { inner = MapRightPress(12, 10); });
  EXPECT_EQ(MapRightPress(12, 10), MapPress::Moved);
  EXPECT_EQ(inner, MapPress::Fired);
  EXPECT_EQ(UnitTable[E1].Shield, shield - 1);
  EXPECT_EQ(OrderMode, 1);
  EXPECT_EQ(Count("WaitForFireOrders"), 1);
}

TEST_F(PlayerOrders, RightPressOrdersNoUnitButAnOwnMainUnit) {
  Place(E1, 43, 10, 10);
  // Set directly, because a left press selects only the player's own units.
  SelectedUnit = E1;
  MapGrid[11][10] = static_cast<TMapValue>(MapGrid[11][10] + 50);
  EXPECT_EQ(MapRightPress(11, 10), MapPress::Ignored);
  EXPECT_EQ(UnitTable[E1].Acted, 0);
}

// ---- STAND and REPAIR ----

TEST_F(PlayerOrders, StandMakesTheUnitScanWhereItStands) {
  Place(P1, 43, 10, 10).Fire = 0;
  Place(E1, 43, 11, 10).Visible = 0;
  SelectedUnit = P1;
  EXPECT_TRUE(StandOrder());
  // The sound comes before everything else the order does, and a refused order plays it too.
  EXPECT_EQ(h.calls.front(), "PlaySoundEffect 253");
  EXPECT_EQ(UnitTable[P1].Acted, 1);
  EXPECT_EQ(UnitTable[P1].X, 10);
  EXPECT_EQ(UnitTable[E1].Visible, 1);
}

TEST_F(PlayerOrders, StandIsRefusedWhenTheUnitCannotTakeTheOrder) {
  Place(P1, 43, 10, 10);
  Place(E1, 43, 20, 20);
  struct Case {
    const char* what;
    void (*set)();
  };
  const Case cases[] = {
      {"deploying", [] { DeploymentMode = 1; }},      {"no unit", [] { SelectedUnit = 0; }},
      {"a computer unit", [] { SelectedUnit = E1; }}, {"a special target", [] { SelectedUnit = 60091; }},
      {"the fire wait", [] { OrderMode = 2; }},       {"a group", [] { GroupMode = 1; }},
      {"acted", [] { UnitTable[P1].Acted = 1; }},     {"destroyed", [] { UnitTable[P1].Alive = 0; }},
  };
  for (const Case& c : cases) {
    // Every condition is restored to a state that allows the order, so each case is refused for
    // the one thing its setter changes.
    SelectedUnit = P1;
    OrderMode = 1;
    GroupMode = 0;
    DeploymentMode = 0;
    UnitTable[P1].Acted = 0;
    UnitTable[P1].Alive = 1;
    c.set();
    h.calls.clear();
    EXPECT_FALSE(StandOrder()) << c.what;
    // A refusal leaves the sound as the only host call, so nothing was redrawn or reported.
    EXPECT_EQ(h.calls, (std::vector<std::string>{"PlaySoundEffect 253"})) << c.what;
    EXPECT_EQ(UnitTable[E1].Acted, 0) << c.what;
  }
}

// restored is the smaller of missing and the 3 points the supply ship gives: 5 missing restores 3,
// 2 missing restores 2.
struct RepairCase {
  int missing;
  int restored;
};

class Repair : public PlayerOrders, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(Repair, RestoresTheSourcesPointsOrWhatIsMissing) {
  const RepairCase c = GetParam();
  TUnitRecord& u = Place(P1, 43, 10, 10);
  u.Shield = static_cast<std::uint8_t>(ClassTable[43].Shield - c.missing);
  Place(P2, 90, 11, 10);  // a supply ship gives 3 points
  SelectedUnit = P1;
  EXPECT_TRUE(RepairOrder());
  // With 5 points missing the shield ends 2 below the class value; with 3 or 2 missing it ends
  // exactly full and never above it.
  EXPECT_EQ(UnitTable[P1].Shield, ClassTable[43].Shield - c.missing + c.restored);
  EXPECT_EQ(UnitTable[P1].Acted, 1);
  // Stops the test here if the log is too short, since the next checks index its first two
  // entries.
  ASSERT_GE(h.message_log.size(), 2u);
  EXPECT_EQ(h.message_log[0], ClassTable[43].Code.str() + " U60001");
  EXPECT_EQ(h.message_log[1], "           repaired for " + std::to_string(c.restored) + " armor");
  EXPECT_EQ(Count("SetRepairEnabled 0"), 1);
}

INSTANTIATE_TEST_SUITE_P(Amounts, Repair, ::testing::Values(RepairCase{5, 3}, RepairCase{3, 3}, RepairCase{2, 2}));

TEST_F(PlayerOrders, RepairDoesNothingForAGroupOrWithoutAnOwnUnit) {
  TUnitRecord& u = Place(P1, 43, 10, 10);
  // Low shield and a supply ship alongside make a repair possible, so only the group and then the
  // empty selection can be what refuses it.
  u.Shield = 1;
  Place(P2, 90, 11, 10);
  SelectedUnit = P1;
  GroupMode = 1;
  EXPECT_FALSE(RepairOrder());
  GroupMode = 0;
  SelectedUnit = 0;
  EXPECT_FALSE(RepairOrder());
  EXPECT_EQ(UnitTable[P1].Shield, 1);
  EXPECT_EQ(UnitTable[P1].Acted, 0);
}

}  // namespace
}  // namespace hv
