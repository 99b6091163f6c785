#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "map_geometry.h"
#include "move_range.h"
#include "movement_fixture.h"

namespace hv::test {
namespace {

using CellSet = std::set<std::pair<int, int>>;

class MoveRangeTest : public MovementTest {
 protected:
  void SetUp() override {
    MovementTest::SetUp();
    OpenSea();
  }
  static CellSet Highlighted() {
    CellSet cells;
    for (int x = 1; x <= MapWidth; ++x)
      for (int y = 1; y <= MapHeight; ++y)
        if (DecodeMapCell(x, y).Highlight == 1) cells.insert({x, y});
    return cells;
  }
  static CellSet Marked(const TUnitRecord& u) {
    CellSet cells;
    for (int dx = -10; dx <= 10; ++dx)
      for (int dy = -10; dy <= 10; ++dy)
        if (ReachGrid[dx][dy] == 1) cells.insert({u.X + dx, u.Y + dy});
    return cells;
  }
  static CellSet KingSquare(int x, int y, int r) {
    CellSet cells;
    for (int dx = -r; dx <= r; ++dx)
      for (int dy = -r; dy <= r; ++dy)
        if ((dx || dy) && OnMap(x + dx, y + dy))
          cells.insert({x + dx, y + dy});
    return cells;
  }
  static void Land(int x, int y) { MapGrid[x][y] = 37000; }
};

TEST_F(MoveRangeTest, ReachIsTheLesserOfSpeedAndEnergy) {
  TUnitRecord& u = Place(P1, 10, 20, 20);  // speed 3
  u.Energy = 2;
  ShowMoveRange(P1, 1);
  EXPECT_EQ(Highlighted(), KingSquare(20, 20, 2));
  EXPECT_EQ(DecodeMapCell(20, 20).Highlight, 0);
  // The display leaves the reach grid empty.
  EXPECT_TRUE(Marked(u).empty());
  ShowMoveRange(P1, 0);
  EXPECT_TRUE(Highlighted().empty());

  u.Energy = 0;
  ShowMoveRange(P1, 1);
  EXPECT_TRUE(Highlighted().empty());
  FindMoveRange(P1, 1);
  EXPECT_TRUE(Marked(u).empty());

  u.Energy = 30;
  FindMoveRange(P1, 1);
  EXPECT_EQ(Marked(u), KingSquare(20, 20, 3));
}

TEST_F(MoveRangeTest, FixedUnitsShowNoRange) {
  Place(P1, 103, 20, 20);
  ShowMoveRange(P1, 1);
  EXPECT_TRUE(Highlighted().empty());
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(MoveRangeTest, HighlightIsFiftyOnTheCodeAndIsDrawn) {
  MapGrid[21][20] = 4123;  // symbol 41, coverage 2, three marks
  TUnitRecord& u = Place(P1, 10, 20, 20);
  u.Energy = 1;
  ShowMoveRange(P1, 1);
  EXPECT_EQ(MapGrid[21][20], 4173);
  EXPECT_EQ(MapGrid[19][19], 50);
  // Each reached cell is composed and copied to its view cell.
  auto draws = host.CallsStartingWith("DrawTerrainCell");
  EXPECT_EQ(draws.size(), 8u);
  EXPECT_EQ(draws.front(), "DrawTerrainCell 50 19 19");
  EXPECT_EQ(host.calls[1], "CopyCellToView " + std::to_string((19 - ScrollX) * 42 - 42) + " " +
                               std::to_string((19 - ScrollY) * 42 - 42));
  host.calls.clear();
  HideMoveRange(P1);
  EXPECT_EQ(MapGrid[21][20], 4123);
  EXPECT_EQ(host.CallsStartingWith("DrawTerrainCell").size(), 8u);
}

TEST_F(MoveRangeTest, LandStopsShipsButNotAircraft) {
  // A wall of land east of the ship with a gap at y = 25.
  for (int y = 15; y <= 24; ++y) Land(22, y);
  TUnitRecord& ship = Place(P1, 10, 21, 20);  // speed 3
  ship.Energy = 30;
  ShowMoveRange(P1, 1);
  CellSet lit = Highlighted();
  for (int y = 15; y <= 24; ++y) EXPECT_EQ(lit.count({22, y}), 0u) << y;
  EXPECT_EQ(lit.count({23, 20}), 0u);  // behind the wall, too far round
  EXPECT_EQ(lit.count({21, 23}), 1u);
  ShowMoveRange(P1, 0);

  FindMoveRange(P1, 1);
  CellSet marked = Marked(ship);
  EXPECT_EQ(marked.count({22, 20}), 0u);
  EXPECT_EQ(marked.count({23, 20}), 0u);

  UnitTable[P1] = TUnitRecord{};
  MapGrid[21][20] = 0;
  TUnitRecord& plane = Place(P2, 80, 21, 20);
  plane.Speed = 3;
  FindMoveRange(P2, 1);
  EXPECT_EQ(Marked(plane), KingSquare(21, 20, 3));
}

TEST_F(MoveRangeTest, HiddenEnemyIsLitInTheDisplayButBlocksTheMove) {
  TUnitRecord& u = Place(P1, 10, 20, 20);
  u.Energy = 30;
  Place(E1, 40, 22, 20, /*visible=*/0);
  ShowMoveRange(P1, 1);
  EXPECT_EQ(MapGrid[22][20], E1);
  EXPECT_EQ(UnitTable[E1].Under, 50);
  EXPECT_EQ(Highlighted().count({22, 20}), 1u);
  EXPECT_EQ(Highlighted(), KingSquare(20, 20, 3));  // the flood went on through it
  EXPECT_EQ(host.CallsStartingWith("DrawUnit " + std::to_string(E1)).size(), 1u);
  ShowMoveRange(P1, 0);
  EXPECT_EQ(UnitTable[E1].Under, 0);

  FindMoveRange(P1, 1);
  CellSet marked = Marked(u);
  EXPECT_EQ(marked.count({22, 20}), 0u);
  EXPECT_EQ(marked.size(), KingSquare(20, 20, 3).size() - 1);
}

TEST_F(MoveRangeTest, VisibleEnemyAndOwnUnitsBlockTheDisplay) {
  // A row of units across the ship's way: a visible enemy and own units.
  TUnitRecord& u = Place(P1, 10, 20, 20);
  u.Energy = 30;
  u.Speed = 2;
  for (int y = 17; y <= 23; ++y) {
    if (y == 20) {
      Place(E1, 40, 21, y, /*visible=*/1);
    } else {
      Place(static_cast<TUnitId>(P1 + 1 + (y - 17)), 2, 21, y);
    }
  }
  ShowMoveRange(P1, 1);
  CellSet lit = Highlighted();
  for (int y = 17; y <= 23; ++y) EXPECT_EQ(lit.count({21, y}), 0u);
  EXPECT_EQ(lit.count({22, 20}), 0u);  // behind the wall of units, out of reach round it
  EXPECT_EQ(lit.count({19, 20}), 1u);
}

TEST_F(MoveRangeTest, HullCornerRuleInBothForms) {
  TUnitRecord& u = Place(P1, 10, 20, 20);
  u.Energy = 30;
  u.Speed = 1;
  // A hidden mark of direction 3 on the unit's own cell bars the step (+1, +1) out of it.
  HullMarkGrid[20][20] = 3;
  ShowMoveRange(P1, 1);
  EXPECT_EQ(Highlighted().count({21, 21}), 1u);  // a hull the player cannot see does not block the display
  ShowMoveRange(P1, 0);
  FindMoveRange(P1, 1);
  EXPECT_EQ(ReachGrid[1][1], 0);
  EXPECT_EQ(Marked(u).size(), 7u);

  struct Case {
    int direction, dx, dy;
  };
  for (Case c : {Case{1, -1, -1}, Case{2, 1, -1}, Case{3, 1, 1}, Case{4, -1, 1}}) {
    HullMarkGrid[20][20] = static_cast<std::uint16_t>(100 * (10 * 2 + c.direction + 4));  // visible
    ShowMoveRange(P1, 1);
    CellSet lit = Highlighted();
    EXPECT_EQ(lit.size(), 7u) << c.direction;
    EXPECT_EQ(lit.count({20 + c.dx, 20 + c.dy}), 0u) << c.direction;
    ShowMoveRange(P1, 0);
    FindMoveRange(P1, 1);
    EXPECT_EQ(ReachGrid[c.dx][c.dy], 0) << c.direction;
  }
}

TEST_F(MoveRangeTest, ShowingAndHidingRestoresEveryCode) {
  // Codes with coverage and marks, a hidden enemy, a visible one, land and a special target.
  for (int x = 10; x <= 30; ++x)
    for (int y = 10; y <= 30; ++y) MapGrid[x][y] = static_cast<TMapValue>(((x * 7 + y * 3) % 5) * 10 + (x + y) % 3);
  Land(23, 22);
  TUnitRecord& u = Place(P1, 40, 20, 20);  // speed 4
  u.Energy = 30;
  Place(E1, 40, 22, 21, 0);
  Place(E2, 40, 18, 18, 1);
  Place(60091, 2, 19, 22);
  auto before = MapGrid;
  auto units = UnitTable;
  ShowMoveRange(P1, 1);
  EXPECT_NE(MapGrid, before);
  EXPECT_EQ(MapGrid[19][22], 60091);  // a special target blocks like any unit but a hidden enemy
  EXPECT_EQ(DecodeMapCell(19, 22).Highlight, 0);
  ShowMoveRange(P1, 0);
  EXPECT_EQ(MapGrid, before);
  EXPECT_EQ(UnitTable, units);
}

TEST_F(MoveRangeTest, SpeedAboveTenReachesTenCells) {
  TUnitRecord& u = Place(P1, 40, 20, 20);
  u.Speed = 14;
  u.Energy = 30;
  EXPECT_NO_THROW(FindMoveRange(P1, 1));
  EXPECT_EQ(Marked(u), KingSquare(20, 20, 10));
  EXPECT_NO_THROW(ShowMoveRange(P1, 1));
  EXPECT_EQ(Highlighted(), KingSquare(20, 20, 10));
  ShowMoveRange(P1, 0);
  EXPECT_TRUE(Highlighted().empty());
}

TEST_F(MoveRangeTest, RangeCircleFigures) {
  ScrollX = 10;
  ScrollY = 5;
  Place(P1, 40, 14, 9);  // factor 1.0
  ASSERT_TRUE(HasRangeCircle(P1));
  TRangeCircleBox box = RangeCircleBox(P1);
  const int cx = (14 - 1 - 10) * 42, cy = (9 - 1 - 5) * 42;
  EXPECT_EQ(box, (TRangeCircleBox{cx - 42, cy - 42, cx + 84, cy + 84}));
  // Radius 63 around the centre of the cell.
  EXPECT_EQ((box.Right - box.Left) / 2, 63);
  EXPECT_EQ((box.Left + box.Right) / 2, cx + 21);
  DrawRangeCircle(P1);
  EXPECT_EQ(host.calls, std::vector<std::string>{"DrawRangeCircle 60001"});

  Place(P2, 20, 16, 9);  // factor 0.6: Round(25.2) = 25
  EXPECT_EQ(RangeCircleBox(P2).Right - RangeCircleBox(P2).Left, 42 + 2 * 25);

  host.calls.clear();
  Place(P3, 2, 18, 9);  // no range factor
  Place(E1, 40, 20, 9);  // a computer unit never gets one
  Place(60091, 40, 22, 9);  // nor a special target
  for (TUnitId id : {P3, E1, TUnitId{60091}}) {
    EXPECT_FALSE(HasRangeCircle(id));
    DrawRangeCircle(id);
  }
  EXPECT_TRUE(host.calls.empty());
}

}  // namespace
}  // namespace hv::test
