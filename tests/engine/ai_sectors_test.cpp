/*
 * Checks how BuildZoneSectors cuts a zone into row, column and diagonal sectors of three lanes
 * each, and how AssignLanes deals those lanes to a group's members. A test writes the zone and its
 * land cells into the global tables first, because building measures the open span of each row or
 * column from the map. The results are then read back from AiZones, where zones, sectors and lanes
 * are numbered from 1. Lane assignment needs only member slots and unit classes, so its tests
 * build no zones.
 */
#include <gtest/gtest.h>

#include "ai_fixture.h"
#include "ai_groups.h"
#include "ai_sectors.h"
#include "fresh_game.h"
#include "game_state.h"
#include "map_grid.h"
#include "unit_classes.h"

namespace hv {
namespace {

constexpr TMapValue kLand = 37000;  // symbol 370: a land tile

class ZoneSectors : public test::GameTest {
 protected:
  static void Zone(int z, int size, int x, int y, int station = 0) {
    // Passes the zone's present home code back in, so laying a zone leaves that field as it was.
    test::LayZone(z, size, x, y, station, {}, AiZones[z].HomeCode);
  }
  static void Land(int x, int y) { MapGrid[x][y] = kLand; }
  // Builds an expected lane. Fixed is the row of an H lane or the column of a V lane; a diagonal
  // has neither and keeps 0.
  static TAiLane Lane(int x1, int y1, int x2, int y2, int cls, int fixed = 0) {
    TAiLane l;
    l.Fixed = fixed;
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    l.LengthClass = static_cast<std::uint8_t>(cls);
    return l;
  }
};

TEST_F(ZoneSectors, StationZoneGetsOneRowAndOneColumnSectorOnly) {
  Zone(5, 6, 30, 40, 3);
  BuildZoneSectors();
  const TAiZone& z = AiZones[5];
  ASSERT_EQ(z.SectorCount, 2);
  const TAiSector& h = z.Sectors[1];
  const TAiSector& v = z.Sectors[2];
  EXPECT_EQ(h.Kind, 'H');
  EXPECT_EQ(v.Kind, 'V');
  EXPECT_EQ(h.Lanes[1], Lane(30, 40, 35, 40, 3, 40));
  // The three lanes lie 0, 3 and 5 cells into a six-cell band, so a zone starting at row 40 gets
  // rows 40, 43 and 45.
  EXPECT_EQ(h.Lanes[2], Lane(30, 43, 35, 43, 3, 43));
  EXPECT_EQ(h.Lanes[3], Lane(30, 45, 35, 45, 3, 45));
  EXPECT_EQ(v.Lanes[1], Lane(30, 40, 30, 45, 3, 30));
  EXPECT_EQ(v.Lanes[2], Lane(33, 40, 33, 45, 3, 33));
  EXPECT_EQ(v.Lanes[3], Lane(35, 40, 35, 45, 3, 35));
  EXPECT_EQ(h.UsableLanes, 3);
  EXPECT_EQ(v.UsableLanes, 3);
  EXPECT_EQ(h.Occupant, 0);
}

TEST_F(ZoneSectors, ZoneWithoutStationGetsBandsThenSixDiagonals) {
  Zone(5, 12, 10, 20);
  BuildZoneSectors();
  const TAiZone& z = AiZones[5];
  ASSERT_EQ(z.SectorCount, 10);
  // Twelve cells make two six-cell bands each way, rows before columns, followed by the six
  // diagonals.
  const char kinds[] = "HHVVKKKKKK";
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(z.Sectors[s].Kind, kinds[s - 1]) << s;
  EXPECT_EQ(z.Sectors[1].Lanes[1].Fixed, 20);
  EXPECT_EQ(z.Sectors[1].Lanes[2].Fixed, 23);
  EXPECT_EQ(z.Sectors[1].Lanes[3].Fixed, 25);
  // The second band starts six rows further down: 20 + 6 = 26, with its last lane at 26 + 5 = 31.
  EXPECT_EQ(z.Sectors[2].Lanes[1].Fixed, 26);
  EXPECT_EQ(z.Sectors[2].Lanes[3].Fixed, 31);
  EXPECT_EQ(z.Sectors[3].Lanes[2].Fixed, 13);
  EXPECT_EQ(z.Sectors[4].Lanes[3].Fixed, 21);
  EXPECT_EQ(z.Sectors[2].Lanes[2], Lane(10, 29, 21, 29, 3, 29));

  // The diagonals and their parallels inset by four cells (X2 = 21, Y2 = 31).
  struct Case { int sector, x1, y1, x2, y2, usable; };
  // Sectors 5 and 8 run corner to corner and have three usable lanes. Each of the others starts or
  // ends four cells in from a corner, as in 20 + 4 = 24 and 21 - 4 = 17 for sector 6, and has one.
  for (Case c : {Case{5, 10, 20, 21, 31, 3}, {6, 10, 24, 17, 31, 1}, {7, 14, 20, 21, 27, 1},
                 {8, 10, 31, 21, 20, 3}, {9, 14, 31, 21, 24, 1}, {10, 10, 27, 17, 20, 1}}) {
    const TAiSector& k = z.Sectors[c.sector];
    EXPECT_EQ(k.UsableLanes, c.usable) << c.sector;
    EXPECT_EQ(k.Lanes[1], Lane(c.x1, c.y1, c.x2, c.y2, 3)) << c.sector;
    // Every lane slot carries the diagonal, also in a one-lane sector.
    EXPECT_EQ(k.Lanes[2], k.Lanes[1]);
    EXPECT_EQ(k.Lanes[3], k.Lanes[1]);
  }
}

TEST_F(ZoneSectors, HomeZonesAndZonesPastTheCountGetNoSectors) {
  Zone(1, 12, 1, 1);
  Zone(5, 12, 20, 20);
  Zone(6, 12, 40, 40);
  // Laying zone 6 raised the count to 2. Setting it back to 1 leaves zone 5 as the last one in
  // use.
  AiZoneCount = 1;
  BuildZoneSectors();
  EXPECT_EQ(AiZones[1].SectorCount, 0);
  EXPECT_EQ(AiZones[5].SectorCount, 10);
  EXPECT_EQ(AiZones[6].SectorCount, 0);
}

TEST_F(ZoneSectors, LengthClassFollowsTheOpenSpanOfTheLane) {
  // Lane 1 of the "H" sector: row Y of the zone; land everywhere but cells first..last.
  struct Case { int size, first, last, cls; };
  // The class depends on open length against zone size. Of 12 cells, 9 give class 3, 5 to 8 class
  // 2 and 4 class 1. Size 6 is more lenient: 4 cells already give class 3, although the same share
  // of 12 gives only 2.
  for (Case c : {Case{6, 1, 4, 3}, {6, 3, 6, 3}, {6, 2, 4, 2}, {6, 2, 3, 2}, {6, 5, 5, 1},
                 {12, 1, 9, 3}, {12, 2, 9, 2}, {12, 4, 8, 2}, {12, 4, 7, 1}, {18, 1, 13, 3}, {18, 1, 12, 2},
                 {18, 1, 8, 2}, {18, 1, 7, 1}, {24, 3, 20, 3}, {24, 1, 9, 1}, {30, 1, 22, 3}, {30, 1, 12, 1}}) {
    // Land laid for the previous case would otherwise shorten this lane too.
    ResetGame();
    AiZones.Fill(TAiZone{});
    Zone(5, c.size, 10, 10, 1);
    // Cells count from 1 along the side, so cell i lies at column 10 - 1 + i.
    for (int i = 1; i <= c.size; ++i)
      if (i < c.first || i > c.last) Land(10 - 1 + i, 10);
    BuildZoneSectors();
    const TAiLane& lane = AiZones[5].Sectors[1].Lanes[1];
    EXPECT_EQ(lane.LengthClass, c.cls) << c.size << " " << c.first << ".." << c.last;
    EXPECT_EQ(lane.X1, 10 - 1 + c.first);
    EXPECT_EQ(lane.X2, 10 - 1 + c.last);
    EXPECT_EQ(lane.Y1, 10);
  }
}

TEST_F(ZoneSectors, LandBetweenTheEndsCountsInTheLength) {
  Zone(5, 6, 10, 10, 1);
  for (int x = 11; x <= 14; ++x) Land(x, 10);  // only the two end cells are open
  BuildZoneSectors();
  // Length runs from the first open cell to the last, 10 to 15, so four land cells between them
  // still leave a full lane of class 3.
  EXPECT_EQ(AiZones[5].Sectors[1].Lanes[1], Lane(10, 10, 15, 10, 3, 10));
}

TEST_F(ZoneSectors, TwoShortLanesLeaveOneUsable) {
  Zone(5, 6, 10, 10, 1);
  // "V" sector: columns 10, 13 and 15; make columns 10 and 13 open on one cell only.
  for (int y = 10; y <= 14; ++y) {
    // Rows 10 to 14 become land, which leaves row 15 as the one open cell of the column.
    Land(10, y);
    Land(13, y);
  }
  BuildZoneSectors();
  const TAiSector& v = AiZones[5].Sectors[2];
  EXPECT_EQ(v.Lanes[1].LengthClass, 1);
  EXPECT_EQ(v.Lanes[2].LengthClass, 1);
  EXPECT_EQ(v.Lanes[3].LengthClass, 3);
  // A lane of class 1 does not count as usable, so 3 - 2 = 1 remains.
  EXPECT_EQ(v.UsableLanes, 1);
  EXPECT_EQ(v.Lanes[1].Y1, 15);
  EXPECT_EQ(v.Lanes[1].Y2, 15);
}

TEST_F(ZoneSectors, LaneWithoutOpenCellIsShortAndStaysInItsZone) {
  Zone(5, 6, 10, 10, 1);
  // Plants old ends outside the zone; if building left them alone when it finds no open cell,
  // units could be sent there.
  AiZones[5].Sectors[1].Lanes[1] = Lane(1, 1, 1, 1, 3, 10);  // ends of an earlier battle
  for (int x = 10; x <= 15; ++x) Land(x, 10);
  BuildZoneSectors();
  const TAiLane& lane = AiZones[5].Sectors[1].Lanes[1];
  // With nothing open, both ends fall back to the start of the side and the lane gets the shortest
  // class.
  EXPECT_EQ(lane, Lane(10, 10, 10, 10, 1, 10));
  EXPECT_EQ(AiZones[5].Sectors[1].UsableLanes, 2);
}

TEST_F(ZoneSectors, SizesSevenToElevenAreCutLikeSix) {
  for (int size = 7; size <= 11; ++size) {
    ResetGame();
    AiZones.Fill(TAiZone{});
    Zone(5, size, 10, 10, 1);
    BuildZoneSectors();
    const TAiZone& z = AiZones[5];
    ASSERT_EQ(z.SectorCount, 2) << size;
    // The leftover cells, up to five, make no band of their own, so the last lane stays at 10 + 5
    // = 15.
    EXPECT_EQ(z.Sectors[1].Lanes[3].Fixed, 15);
    EXPECT_EQ(z.Sectors[2].Lanes[3].Fixed, 15);
    // The lanes still run the whole side of the zone.
    EXPECT_EQ(z.Sectors[1].Lanes[1].X2, 10 + size - 1) << size;
  }
}

TEST_F(ZoneSectors, StepTowardIsAlwaysDiagonal) {
  // Equal columns still give a step of +1 instead of 0, so the walk never runs straight along a
  // row or column.
  EXPECT_EQ(StepToward(5, 5, 5, 9), (TStep{1, 1}));
  EXPECT_EQ(StepToward(9, 5, 5, 9), (TStep{-1, 1}));
  EXPECT_EQ(StepToward(5, 9, 9, 5), (TStep{1, -1}));
  EXPECT_EQ(StepToward(9, 9, 5, 5), (TStep{-1, -1}));
  // Read as unsigned, -3 would be larger than 4 and the first step would turn round.
  EXPECT_EQ(StepToward(-3, 2, 4, -1), (TStep{1, -1}));  // signed comparison
}

TEST_F(ZoneSectors, DiagonalEndsWalkOffLandAtMostFiveSteps) {
  Zone(5, 12, 10, 20);
  // Corner (10, 20) and the next cell inward are land: end 1 of sector 5 moves two steps.
  Land(10, 20);
  Land(11, 21);
  // The far corner (21, 31) and six cells inward are land: end 2 stops after five steps.
  for (int i = 0; i < 7; ++i) Land(21 - i, 31 - i);
  BuildZoneSectors();
  const TAiSector& k = AiZones[5].Sectors[5];
  // End 1 goes from (10, 20) over (11, 21) to open water at (12, 22). End 2 gives up after five
  // steps at (16, 26), which is still land.
  EXPECT_EQ(k.Lanes[1], Lane(12, 22, 16, 26, 3));
  EXPECT_EQ(k.Lanes[3], k.Lanes[1]);
  EXPECT_EQ(k.UsableLanes, 3);  // diagonals are not measured
}

TEST_F(ZoneSectors, LargeZonesKeepWithinThirtySectors) {
  struct Case { int size, station, count, kinds_hv; };
  // Each six cells add one row and one column sector. Size 72 gives 12 + 12 and six diagonals,
  // exactly 30. Size 78 would give 26 bands, but without a station they stop at 24 to leave room
  // for the diagonals. With a station, 96 would give 32 and is cut to 30.
  for (Case c : {Case{72, 0, 30, 24}, {78, 0, 30, 24}, {90, 0, 30, 24}, {90, 1, 30, 30}, {96, 1, 30, 30},
                 {84, 1, 28, 28}}) {
    ResetGame();
    AiZones.Fill(TAiZone{});
    Zone(5, c.size, 1, 1, c.station);
    BuildZoneSectors();
    const TAiZone& z = AiZones[5];
    ASSERT_EQ(z.SectorCount, c.count) << c.size;
    int hv = 0;
    for (int s = 1; s <= z.SectorCount; ++s) hv += z.Sectors[s].Kind != 'K';
    EXPECT_EQ(hv, c.kinds_hv) << c.size;
    // The closing sector shows which kind was kept: diagonals without a station, columns with one.
    EXPECT_EQ(z.Sectors[z.SectorCount].Kind, c.station ? 'V' : 'K');
  }
}

TEST_F(ZoneSectors, ZoneReachingPastTheMapEdgeKeepsItsLanesOnTheMap) {
  // The map size has to be set before building, which clips lanes against it; the zone itself
  // reaches to column and row 44.
  MapWidth = 40;
  MapHeight = 40;
  Zone(5, 12, 33, 33);
  BuildZoneSectors();
  const TAiZone& z = AiZones[5];
  EXPECT_EQ(z.Sectors[1].Lanes[1], Lane(33, 33, 40, 33, 2, 33));  // 8 open cells of 12
  // Row 39 is the sector 2 lane 1; rows 42 and 44 lie off the map: short lanes on the map.
  EXPECT_EQ(z.Sectors[2].Lanes[1].LengthClass, 2);
  EXPECT_EQ(z.Sectors[2].Lanes[2].LengthClass, 1);
  EXPECT_LE(z.Sectors[2].Lanes[2].Y1, 40);
  // Covers the diagonals as well, whose far corner at (44, 44) lies off the map.
  for (int s = 1; s <= z.SectorCount; ++s)
    for (int l = 1; l <= 3; ++l) {
      const TAiLane& lane = z.Sectors[s].Lanes[l];
      EXPECT_TRUE(lane.X1 >= 1 && lane.X1 <= 40 && lane.X2 >= 1 && lane.X2 <= 40) << s << " " << l;
      EXPECT_TRUE(lane.Y1 >= 1 && lane.Y1 <= 40 && lane.Y2 >= 1 && lane.Y2 <= 40) << s << " " << l;
    }
}

class LaneAssignment : public ZoneSectors {
 protected:
  // Lane 9 is a marker that no assignment gives, so a member the rule passed over can be told from
  // one it set.
  void Member(int g, int slot, TUnitId id, int cls) {
    AiGroups[g].Members[slot] = id;
    UnitTable[id].Class = static_cast<std::uint8_t>(cls);
    UnitTable[id].Lane = 9;
  }
};

TEST_F(LaneAssignment, LanesByCountAndWeight) {
  struct Case { std::vector<int> classes; std::vector<int> lanes; };
  // A destroyer weighs 1 and a cruiser 2. In a pair the sum picks the second lane: 1 + 2 = 3 gives
  // lanes 1 and 3, while 1 + 1 = 2 gives 1 and 2.
  const Case cases[] = {
      {{43}, {1}},
      {{53}, {1}},
      {{43, 53}, {1, 3}},      // destroyer and cruiser: weight 3
      {{43, 43}, {1, 2}},      // two destroyers: weight 2
      {{80, 43}, {1, 2}},      // aircraft weigh nothing
      {{53, 63}, {1, 3}},
      {{25, 30, 43}, {1, 2, 3}},
      {{80, 81, 43}, {1, 9, 9}},  // three members of weight 1: only the first is set
      {{43, 43, 43, 43}, {1, 9, 9, 9}},
  };
  for (const Case& c : cases) {
    ResetGame();
    for (std::size_t j = 0; j < c.classes.size(); ++j)
      Member(1, static_cast<int>(j) + 1, static_cast<TUnitId>(EnemyUnitBase + 1 + j), c.classes[j]);
    AssignLanes(1);
    for (std::size_t j = 0; j < c.lanes.size(); ++j)
      EXPECT_EQ(UnitTable[EnemyUnitBase + 1 + j].Lane, c.lanes[j]) << c.classes.size() << " slot " << j + 1;
  }
}

TEST_F(LaneAssignment, DestroyedMembersStillCountAndGroupZeroIsIgnored) {
  Member(2, 1, EnemyUnitBase + 1, 43);
  Member(2, 2, EnemyUnitBase + 2, 53);
  UnitTable[EnemyUnitBase + 1].Alive = 0;  // its slot keeps the id
  AssignLanes(2);
  // The dead destroyer still adds its 1 to the cruiser's 2, and that sum of 3 gives lane 3.
  EXPECT_EQ(UnitTable[EnemyUnitBase + 2].Lane, 3);
  EXPECT_NO_THROW(AssignLanes(0));
  EXPECT_THROW(AssignLanes(21), RangeError);  // a group number outside the table is corruption
}

TEST_F(ZoneSectors, ZoneAndSectorLookupRefuseUnsetNumbers) {
  Zone(5, 12, 10, 10);
  BuildZoneSectors();
  EXPECT_EQ(ZoneOrNull(0), nullptr);
  EXPECT_EQ(ZoneOrNull(27), nullptr);
  // The lookup returns the table entry itself, so a caller can change the zone through it.
  EXPECT_EQ(ZoneOrNull(5), &AiZones[5]);
  EXPECT_EQ(SectorOrNull(5, 0), nullptr);
  // A stationless zone of size 12 has ten sectors, so 11 is refused although it is only one too
  // high.
  EXPECT_EQ(SectorOrNull(5, 11), nullptr);
  EXPECT_EQ(SectorOrNull(0, 1), nullptr);
  EXPECT_EQ(SectorOrNull(5, 10), &AiZones[5].Sectors[10]);
}

}  // namespace
}  // namespace hv
