/*
 * Places the computer's artillery at random. Each Place function walks stations or map cells,
 * draws how many units to make and of which type, asks PickRandomFreeCell for a cell and has
 * CreateDefenceUnit write the record and the grid. A DefenceIds object hands out the ids during
 * one run, and EnemyUnitCount changes only at its Commit, so every run has to end with that call.
 */
#include "defences.h"

#include <string>

#include "errors.h"
#include "map_grid.h"
#include "random.h"
#include "stations.h"
#include "table.h"
#include "unit_classes.h"
#include "unit_creation.h"

namespace hv {

// Types 0 and 1 both give class 100; out-of-range types are clamped, so the index stays inside the
// table.
std::uint8_t ArtilleryClass(int type) {
  static constexpr std::uint8_t kClasses[] = {100, 100, 103, 104, 105, 106};
  if (type < 0) type = 0;
  if (type > 5) type = 5;
  return kClasses[type];
}

namespace {

// Counts the units one placement makes; refuses ids past the computer's band, whose next ids
// are the rear cells of its two-cell ships.
class DefenceIds {
 public:
  bool Full() const { return EnemyUnitCount + made_ >= MaxEnemyUnits; }
  TUnitId Next() const { return static_cast<TUnitId>(EnemyUnitBase + EnemyUnitCount + made_ + 1); }
  void Made() { ++made_; }
  // Called once at the end: Next adds made_ to EnemyUnitCount, so a commit in between would count
  // the same units twice.
  void Commit() { EnemyUnitCount = static_cast<std::uint8_t>(EnemyUnitCount + made_); }

 private:
  int made_ = 0;
};

void MakeAt(DefenceIds& ids, std::uint8_t cls, TCell cell) {
  if (cell.X == 0) return;  // no cell: the id stays free for the next unit
  CreateDefenceUnit(ids.Next(), cls, cell);
  ids.Made();
}

bool IsLandTile(int x, int y, int tile) {
  // An empty cell is turned away before it is decoded.
  if (MapGrid[x][y] == 0) return false;
  TCellInfo info = DecodeMapCell(x, y);
  return info.Land == 1 && info.Tile == tile;
}

}  // namespace

void PlaceStationDefences(std::uint16_t value, std::uint8_t maxType) {
  if (value == 0 || StationCount() == 0) return;
  DefenceIds ids;
  for (int s = 1; s <= StationCount() && !ids.Full(); ++s) {
    const TStation& station = StationTable[s];
    if (station.Owner != OwnerComputer) continue;
    // A value of 250 means two units per station and a third if the draw is at most 50.
    int n = value / 100;
    int chance = value % 100;
    if (static_cast<int>(FreshRandom(101)) <= chance) ++n;
    for (int i = 1; i <= n && !ids.Full(); ++i) {
      // The station and unit numbers go into the seed so that draws within the same clock tick
      // still differ.
      SeedRandom(static_cast<std::int32_t>(GetTickCount() + 15u * s + 10u * i));
      int type = RandomRange(1, maxType + 1);
      TCell cell = PickRandomFreeCell(station.X, station.Y, 3);
      MakeAt(ids, ArtilleryClass(type), cell);
    }
  }
  ids.Commit();
}

void PlaceTile59Defences(std::uint8_t chance, std::uint8_t maxType) {
  if (chance == 0) return;
  DefenceIds ids;
  for (int x = 1; x <= MapWidth && !ids.Full(); ++x) {
    for (int y = 1; y <= MapHeight && !ids.Full(); ++y) {
      if (!IsLandTile(x, y, 59)) continue;
      if (static_cast<int>(FreshRandom(101)) > chance) continue;
      SeedRandom(static_cast<std::int32_t>(GetTickCount() + 5u * x + 3u * y));
      int type = RandomRange(1, maxType + 1);
      // Radius 0 limits the choice to the tile's own cell, so the unit stands on it or is not
      // made.
      TCell cell = PickRandomFreeCell(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0);
      MakeAt(ids, ArtilleryClass(type), cell);
    }
  }
  ids.Commit();
}

void PlaceTile8Defences(std::uint16_t value, std::uint16_t maxType) {
  // 0 asks for no defences (without this every tile-8 cell could get a gun by the 1-in-101 chance).
  if (value == 0) return;
  DefenceIds ids;
  for (int x = 1; x <= MapWidth && !ids.Full(); ++x) {
    for (int y = 1; y <= MapHeight && !ids.Full(); ++y) {
      if (!IsLandTile(x, y, 8)) continue;
      int n = value / 100;
      if (static_cast<int>(FreshRandom(101)) <= value % 100) ++n;
      for (int i = 1; i <= n && !ids.Full(); ++i) {
        int type = static_cast<int>(FreshRandom(maxType)) + 1;
        TCell cell = PickRandomFreeCell(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 3);
        MakeAt(ids, ArtilleryClass(type), cell);
      }
    }
  }
  ids.Commit();
}

// The cell must lie on the map, since it is used as a grid index unchecked; callers filter out (0,
// 0) first.
void CreateDefenceUnit(TUnitId id, std::uint8_t cls, TCell cell) {
  TUnitRecord& u = UnitTable[id];
  const TUnitClass& c = ClassTable[cls];
  u.Alive = 1;
  u.Class = cls;
  u.Speed = 0;
  u.Heading = 0;
  u.Radar = c.Radar;
  u.Shield = c.Shield;
  u.Fire = c.Fire;
  u.Acted = 0;
  u.X = static_cast<std::uint8_t>(cell.X);
  u.Y = static_cast<std::uint8_t>(cell.Y);
  u.Selected = 0;
  u.Picture = c.PictureRow;
  // Ids from DefenceIds lie above EnemyUnitBase, so these units start hidden.
  u.Visible = id <= EnemyUnitBase ? 1 : 0;
  u.DestX = 0;
  u.DestY = 0;
  // Read before the next line puts the id in the cell, otherwise the terrain code would be lost.
  u.Under = MapGrid[cell.X][cell.Y];
  MapGrid[cell.X][cell.Y] = id;
}

TCell PickRandomFreeCell(std::uint8_t x, std::uint8_t y, std::uint8_t radius) {
  // The squares of radius 4 would hold more candidates than the list's 121 places.
  if (radius > 3) throw RangeError("free-cell radius " + std::to_string(radius) + " above 3");
  Table<TCell, 1, 121> list;
  int count = 0;
  int first = radius == 0 ? 0 : 1;
  // Each pass covers the full square, not just its rim, so near cells enter the list repeatedly
  // and are likelier to be drawn. At radius 3 a free neighbour of the centre is listed three
  // times, and the passes add at most 9 + 25 + 49 = 83 entries.
  for (int d = first; d <= radius; ++d) {
    for (int dx = -d; dx <= d; ++dx) {
      for (int dy = -d; dy <= d; ++dy) {
        int cx = x + dx;
        int cy = y + dy;
        if (!OnMap(cx, cy)) continue;
        TMapValue v = MapGrid[cx][cy];
        // Codes from PlayerUnitBase upwards are units, so the cell is taken.
        if (v == 0 || v >= PlayerUnitBase) continue;
        TCellInfo info = DecodeCellCode(v);
        if (info.Land != 1 || info.MiniMapDark == 1) continue;
        list[++count] = TCell{cx, cy};
      }
    }
  }
  if (count == 0) return TCell{};
  std::uint32_t a = FreshRandom(1000) + 1;
  SeedRandom(static_cast<std::int32_t>(GetTickCount() + a));
  return list[RandomRange(1, count + 1)];
}

}  // namespace hv
