#pragma once
// Units put straight onto the map by a test, without the creation rules.
#include <cstdint>
#include <string>

#include "game_state.h"
#include "map_grid.h"
#include "unit_classes.h"

namespace hv::test {

// The unit stands on (x, y): the cell's code goes under it.
inline void StandUnit(TUnitId id, int x, int y) {
  TUnitRecord& u = UnitTable[id];
  u.X = static_cast<std::uint8_t>(x);
  u.Y = static_cast<std::uint8_t>(y);
  u.Under = MapGrid[x][y];
  MapGrid[x][y] = id;
}

// Whether PlaceUnit lays a two-cell ship's rear record or leaves it to the test.
enum class Rear { Placed, LeftToTheTest };

// A live unit of class cls with its class figures on (x, y) (x 0: off the map); a two-cell ship
// gets its rear record on the cell one step behind it against its heading. The side's unit count
// grows to take the unit in.
inline TUnitRecord& PlaceUnit(TUnitId id, int cls, int x, int y, int heading = 0, Rear rear_cell = Rear::Placed) {
  TUnitRecord& u = UnitTable[id];
  const TUnitClass& k = ClassTable[cls];
  u = TUnitRecord{};
  u.Id = id;
  u.Class = static_cast<std::uint8_t>(cls);
  u.Speed = k.Speed;
  u.Radar = k.Radar;
  u.Shield = k.Shield;
  u.Fire = k.Fire;
  u.Energy = k.Energy;
  u.MarkCode = k.HullMark;
  u.Picture = k.PictureRow;
  u.Heading = static_cast<std::uint8_t>(heading);
  u.Alive = 1;
  u.Visible = IsPlayerUnit(id) ? 1 : 0;
  u.Name = "U" + std::to_string(id);
  if (x != 0) StandUnit(id, x, y);
  const bool player = id < EnemyUnitBase;
  const int slot = id - (player ? PlayerUnitBase : EnemyUnitBase);
  if (slot <= RearCellOffset) {
    std::uint8_t& count = player ? PlayerUnitCount : EnemyUnitCount;
    if (slot > count) count = static_cast<std::uint8_t>(slot);
  }
  if (IsTwoCellClass(cls) && rear_cell == Rear::Placed) {
    static const int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static const int dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    const auto rear_id = static_cast<TUnitId>(id + RearCellOffset);
    TUnitRecord& rear = UnitTable[rear_id];
    rear = TUnitRecord{};
    rear.Id = rear_id;
    rear.Class = u.Class;
    rear.Heading = u.Heading;
    rear.Visible = u.Visible;
    rear.Picture = static_cast<std::uint16_t>(u.Picture + 1);
    rear.Alive = 1;
    if (x != 0) StandUnit(rear_id, x - dx[heading], y - dy[heading]);
  }
  return u;
}

// Makes a two-cell ship's rear record a copy of its main record, figures included, where it stands:
// for tests that watch what happens to the rear's own figures.
inline void CopyMainIntoRear(TUnitId id) {
  TUnitRecord& rear = UnitTable[id + RearCellOffset];
  const TUnitRecord placed = rear;
  rear = UnitTable[id];
  rear.Id = placed.Id;
  rear.X = placed.X;
  rear.Y = placed.Y;
  rear.Under = placed.Under;
}

}  // namespace hv::test
