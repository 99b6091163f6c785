#include <gtest/gtest.h>

#include <map>
#include <set>

#include "clock.h"
#include "defences.h"
#include "errors.h"
#include "random.h"
#include "setup_fixture.h"

namespace hv {
namespace {

using test::kComputerStation;
using test::kDarkLand;
using test::kLand;
using test::kTile59;
using test::kTile8;

class Defences : public test::SetupFixture {
 protected:
  // The computer units made by a placement, by class.
  std::map<int, int> ClassesFrom(int first) {
    std::map<int, int> out;
    for (int k = first; k <= EnemyUnitCount; ++k) ++out[UnitTable[EnemyUnitBase + k].Class];
    return out;
  }
};

TEST(ArtilleryTypes, MapToTheirClasses) {
  const int expected[] = {100, 100, 103, 104, 105, 106, 106};
  for (int t = 0; t <= 6; ++t) EXPECT_EQ(ArtilleryClass(t), expected[t]) << t;
}

TEST_F(Defences, PickRandomFreeCellListsOnlyFreeLightLandOnTheMap) {
  MapGrid[10][10] = kComputerStation;
  MapGrid[11][10] = kLand;      // accepted
  MapGrid[9][10] = kDarkLand;   // dark land: refused
  MapGrid[10][11] = kLand;
  UnitTable[60201].Alive = 1;
  UnitTable[60201].Under = kLand;
  MapGrid[10][11] = 60201;      // a unit stands on it: refused
  for (int i = 0; i < 50; ++i) {
    TCell c = PickRandomFreeCell(10, 10, 3);
    EXPECT_EQ(c, (TCell{11, 10}));
  }
  EXPECT_EQ(PickRandomFreeCell(10, 10, 0), (TCell{0, 0}));  // the station cell itself is no land
  EXPECT_EQ(PickRandomFreeCell(11, 10, 0), (TCell{11, 10}));
  EXPECT_THROW(PickRandomFreeCell(10, 10, 4), RangeError);
}

TEST_F(Defences, PickRandomFreeCellStaysInsideTheMapAtItsCorner) {
  Fill(1, 1, 3, 3, kLand);
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 300; ++i) {
    TCell c = PickRandomFreeCell(1, 1, 3);
    ASSERT_GE(c.X, 1);
    ASSERT_GE(c.Y, 1);
    seen.insert({c.X, c.Y});
  }
  EXPECT_EQ(seen.size(), 9u);
}

TEST_F(Defences, PickRandomFreeCellWeighsInnerCellsByTheSquaresThatCoverThem) {
  // Centre (listed 3 times) and one cell at distance 3 (listed once).
  MapGrid[10][10] = kLand;
  MapGrid[13][10] = kLand;
  int centre = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) centre += PickRandomFreeCell(10, 10, 3) == TCell{10, 10};
  EXPECT_GT(centre, draws * 65 / 100);
  EXPECT_LT(centre, draws * 85 / 100);
}

TEST_F(Defences, StationDefenceGivesTheCountPlusTheChance) {
  for (int s = 0; s < 4; ++s) {
    int x = 5 + 8 * s;
    Fill(x - 3, 3, x + 3, 9, kLand);
    AddStation(x, 6, 2);
  }
  AddStation(20, 20, 1);  // the player's: no defences
  Fill(17, 17, 23, 23, kLand);
  EnemyUnitCount = 3;  // defences follow the force list's units
  PlaceStationDefences(200, 1);
  EXPECT_EQ(EnemyUnitCount, 3 + 8);
  EXPECT_EQ(ClassesFrom(4), (std::map<int, int>{{100, 8}}));
  for (int k = 4; k <= EnemyUnitCount; ++k) {
    const TUnitRecord& u = UnitTable[EnemyUnitBase + k];
    EXPECT_EQ(u.Alive, 1);
    EXPECT_EQ(u.Speed, 0);
    EXPECT_EQ(u.Visible, 0);
    EXPECT_EQ(u.Shield, ClassTable[100].Shield);
    EXPECT_EQ(u.Under, kLand);
    EXPECT_LT(u.Y, 10);  // near a computer station, never the player's
  }
  ExpectMapAgreesWithUnits();
  // 199: one certain unit and a second with probability 100/101 per station.
  int before = EnemyUnitCount;
  PlaceStationDefences(199, 1);
  EXPECT_GE(EnemyUnitCount - before, 4);
  EXPECT_LE(EnemyUnitCount - before, 8);
}

// A clock whose time of day stands still (every re-seeded draw repeats) while its ticks run on.
class StillTimeClock : public Clock {
 public:
  explicit StillTimeClock(std::uint32_t time) : time_(time) {}
  std::uint32_t TimeOfDayMs() override { return time_; }
  std::uint32_t TickCount() override { return ticks_ += 17; }

 private:
  std::uint32_t time_;
  std::uint32_t ticks_ = 0;
};

TEST_F(Defences, TheExtraUnitComesWhenTheDrawIsAtMostTheChance) {
  // Seeded from this time, Random(101) draws 50.
  StillTimeClock still(2796574515u);
  Randomize();
  RandSeed = 2796574515u;
  ASSERT_EQ(Random(101), 50u);
  SetClock(&still);
  Fill(2, 2, 20, 20, kLand);
  AddStation(10, 10, 2);
  PlaceStationDefences(150, 1);  // 50 <= 50: one more
  EXPECT_EQ(EnemyUnitCount, 2);
  PlaceStationDefences(149, 1);  // 50 > 49: none more
  EXPECT_EQ(EnemyUnitCount, 2 + 1);
  SetClock(&clock);
}

TEST_F(Defences, AStationWithoutLandNearbyGetsNoArtillery) {
  AddStation(10, 10, 2);
  MapGrid[14][10] = kLand;  // 4 cells away: out of reach
  PlaceStationDefences(300, 5);
  EXPECT_EQ(EnemyUnitCount, 0);
}

TEST_F(Defences, TypesCoverTheRangeAndOnlyIt) {
  Fill(1, 1, 40, 30, kTile59);
  PlaceTile59Defences(100, 5);
  EXPECT_EQ(EnemyUnitCount, 100);  // the band is full: the rest of the cells get none
  std::map<int, int> classes = ClassesFrom(1);
  EXPECT_EQ(classes.size(), 5u);
  for (int cls : {100, 103, 104, 105, 106}) EXPECT_GT(classes[cls], 0) << cls;
  EXPECT_EQ(UnitTable[60301].Alive, 0);  // rear records never touched
}

TEST_F(Defences, TileFiftyNineCellsGetOneUnitEachWhenFree) {
  Fill(5, 5, 7, 6, kTile59);  // 6 cells
  MapGrid[8][5] = kLand;      // other land: none
  UnitTable[60201].Alive = 1;
  UnitTable[60201].Class = 43;
  UnitTable[60201].Under = kTile59;
  UnitTable[60201].X = 5;
  UnitTable[60201].Y = 5;
  MapGrid[5][5] = 60201;  // covered by a unit: none
  EnemyUnitCount = 1;
  PlaceTile59Defences(100, 1);
  EXPECT_EQ(EnemyUnitCount, 1 + 5);
  EXPECT_EQ(MapGrid[5][5], 60201);
  EXPECT_EQ(MapGrid[8][5], kLand);
  for (int k = 2; k <= 6; ++k) {
    const TUnitRecord& u = UnitTable[EnemyUnitBase + k];
    EXPECT_EQ(u.Class, 100);
    EXPECT_EQ(u.Under, kTile59);
  }
  ExpectMapAgreesWithUnits();
}

TEST_F(Defences, ZeroChanceOrZeroValueMakesNothing) {
  Fill(1, 1, 40, 30, kTile59);
  Fill(1, 1, 10, 10, kTile8);
  PlaceTile59Defences(0, 5);
  PlaceTile8Defences(0, 5);
  AddStation(20, 20, 2);
  PlaceStationDefences(0, 5);
  EXPECT_EQ(EnemyUnitCount, 0);
}

// Seeded from a time of day of 0, every re-seeded draw of 0..100 is 0, which is at most a chance
// of 0: only the zero test itself keeps a count of 0 from making a unit.
TEST_F(Defences, AZeroValueMakesNothingEvenWhenTheDrawIsZero) {
  StillTimeClock zero(0);
  SetClock(&zero);
  ASSERT_EQ(FreshRandom(101), 0u);
  Fill(1, 1, 40, 30, kTile59);
  Fill(1, 1, 10, 10, kTile8);
  AddStation(20, 20, 2);
  PlaceTile59Defences(0, 5);
  PlaceTile8Defences(0, 5);
  PlaceStationDefences(0, 5);
  EXPECT_EQ(EnemyUnitCount, 0);
  PlaceStationDefences(1, 5);  // the same draw with a chance of 1 makes one
  EXPECT_EQ(EnemyUnitCount, 1);
  SetClock(&clock);
}

TEST_F(Defences, TileEightPlacesItsCountAroundEachCell) {
  MapGrid[10][10] = kTile8;
  MapGrid[20][20] = kTile8;
  Fill(11, 9, 12, 11, kLand);
  Fill(21, 19, 22, 21, kLand);
  PlaceTile8Defences(200, 1);
  // Two per tile-8 cell (the tile-8 cells are land too, so they may take one themselves).
  EXPECT_EQ(EnemyUnitCount, 4);
  EXPECT_EQ(ClassesFrom(1), (std::map<int, int>{{100, 4}}));
  ExpectMapAgreesWithUnits();
}

TEST_F(Defences, TileEightWithTypeZeroMakesLightArtillery) {
  MapGrid[10][10] = kTile8;
  PlaceTile8Defences(100, 0);
  EXPECT_EQ(EnemyUnitCount, 1);
  EXPECT_EQ(UnitTable[60201].Class, 100);
}

TEST_F(Defences, AFullComputerBandStopsEveryPlacement) {
  Fill(1, 1, 40, 30, kLand);
  AddStation(20, 15, 2);
  EnemyUnitCount = 99;
  PlaceStationDefences(500, 1);
  EXPECT_EQ(EnemyUnitCount, 100);
  PlaceTile8Defences(100, 1);
  EXPECT_EQ(EnemyUnitCount, 100);
  for (int id = 60301; id <= 60400; ++id) ASSERT_EQ(UnitTable[id].Alive, 0);
}

TEST_F(Defences, WithAFixedClockTheDefencesRepeat) {
  Fill(1, 1, 40, 30, kLand);
  Fill(10, 10, 14, 14, kTile59);
  AddStation(30, 10, 2);
  auto run = [&]() {
    TestClock fixed(424242, 3);
    SetClock(&fixed);
    PlaceTile59Defences(60, 5);
    PlaceStationDefences(250, 5);
    std::vector<std::tuple<int, int, int>> units;
    for (int k = 1; k <= EnemyUnitCount; ++k) {
      const TUnitRecord& u = UnitTable[EnemyUnitBase + k];
      units.emplace_back(u.Class, u.X, u.Y);
    }
    for (int k = 1; k <= EnemyUnitCount; ++k) LiftUnitForTest(EnemyUnitBase + k);
    EnemyUnitCount = 0;
    SetClock(&clock);
    return units;
  };
  auto first = run();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace hv
