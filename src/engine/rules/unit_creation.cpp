/*
 * Turns queued purchases into unit records and finds ships a place near their side's home zones.
 * CommitPurchases picks free slots, CreateUnit fills the record, and AutoPlaceUnit searches for
 * open water or takes the unit out of the game again. A two-cell ship has a second record at id +
 * RearCellOffset that must live, move and vanish with the first. MapGrid holds the id of a unit on
 * a cell, while the unit's Under keeps the value it covered.
 */
#include "unit_creation.h"

#include "ai_groups.h"
#include "ai_zones.h"
#include "battle_host.h"
#include "deployment_list.h"
#include "errors.h"
#include "move_range.h"
#include "purchase_list.h"
#include "screen_state.h"
#include "tech_levels.h"
#include "unit_classes.h"
#include "unit_names.h"

namespace hv {

std::uint8_t GetAlliance(std::uint8_t side) {
  // Side 11 normally belongs to alliance 2. Against side 2 it counts as alliance 1, so that the
  // two opponents get different home zones.
  if (side == 11 && ((PlayerSide == 2 && EnemySide == 11) || (PlayerSide == 11 && EnemySide == 2))) return 1;
  switch (side) {
    case 1: case 3: case 5: case 6: case 9: case 10: return 1;
    case 2: case 4: case 7: case 8: case 11: case 12: return 2;
    default: return 0;
  }
}

bool IsMainUnitId(TUnitId id) {
  return (id > PlayerUnitBase && id <= PlayerUnitBase + MaxPlayerUnits) ||
         (id > EnemyUnitBase && id <= EnemyUnitBase + MaxEnemyUnits);
}

// Gives the covered values back to the map and sets the position to 0, which means off the map. A
// second call changes nothing.
void LiftUnit(TUnitId id) {
  TUnitRecord& u = UnitTable[id];
  // The value goes back only if the cell still holds this id, so another unit's entry is not
  // overwritten.
  if (u.X != 0 && MapGrid[u.X][u.Y] == id) MapGrid[u.X][u.Y] = u.Under;
  if (IsTwoCellClass(u.Class)) {
    TUnitRecord& rear = UnitTable[id + RearCellOffset];
    if (rear.X != 0 && MapGrid[rear.X][rear.Y] == id + RearCellOffset) MapGrid[rear.X][rear.Y] = rear.Under;
    rear.X = 0;
    rear.Y = 0;
  }
  u.X = 0;
  u.Y = 0;
}

// Does not clear the unit's former cell: LiftUnit must come first, or the old cell keeps the id.
// rx and ry matter only for a two-cell class.
void SetUnitOnCell(TUnitId id, int x, int y, THeading h, int rx, int ry) {
  TUnitRecord& u = UnitTable[id];
  u.X = static_cast<std::uint8_t>(x);
  u.Y = static_cast<std::uint8_t>(y);
  u.Heading = h;
  // Saved before the id overwrites the cell; in the other order Under would hold the unit's own
  // id.
  u.Under = MapGrid[x][y];
  MapGrid[x][y] = id;
  if (IsTwoCellClass(u.Class)) {
    TUnitRecord& rear = UnitTable[id + RearCellOffset];
    rear.X = static_cast<std::uint8_t>(rx);
    rear.Y = static_cast<std::uint8_t>(ry);
    rear.Heading = h;
    rear.Under = MapGrid[rx][ry];
    MapGrid[rx][ry] = id + RearCellOffset;
  }
}

void TakeOutOfGame(TUnitId id) {
  LiftUnit(id);
  TUnitRecord& u = UnitTable[id];
  // The Alive test keeps a second call from subtracting the price or the group member twice.
  if (u.Alive == 1 && id > EnemyUnitBase) {
    EnemyForceValue = static_cast<std::uint16_t>(EnemyForceValue - ClassTable[u.Class].Price);
    // Once the groups are built the unit counts among its group's live members: no longer.
    if (!IsFixedClass(u.Class) && AiGroups.InRange(u.Group) && AiGroups[u.Group].MemberCount > 0) {
      --AiGroups[u.Group].MemberCount;
    }
  }
  u.Alive = 0;
  UnitTable[id + RearCellOffset].Alive = 0;
}

void CreateUnit(TUnitId id, std::uint8_t cls, std::uint8_t group) {
  if (!IsMainUnitId(id)) throw RangeError("unit id " + std::to_string(id) + " is not a main unit");
  TUnitRecord& u = UnitTable[id];
  const TUnitClass& c = ClassTable[cls];
  u.Alive = 1;
  u.Class = cls;

  std::uint8_t shield = GetTechLevel(OwnerPlayer, cls, TechShield);
  std::uint8_t fire = GetTechLevel(OwnerPlayer, cls, TechFire);
  std::uint8_t speed = GetTechLevel(OwnerPlayer, cls, TechSpeed);
  std::uint8_t radar = GetTechLevel(OwnerPlayer, cls, TechRadar);
  std::uint8_t energy = GetTechLevel(OwnerPlayer, cls, TechEnergy);
  // Each value is the class's base plus the technology level, and the level is also kept alone as
  // the bonus: base 6 with level 1 stores 7 and 1.
  u.Speed = static_cast<std::uint8_t>(c.Speed + speed);
  u.Radar = static_cast<std::uint8_t>(c.Radar + radar);
  u.Shield = static_cast<std::uint8_t>(c.Shield + shield);
  u.Fire = static_cast<std::uint8_t>(c.Fire + fire);
  u.Energy = static_cast<std::uint8_t>(c.Energy + energy);
  u.SpeedBonus = speed;
  u.RadarBonus = radar;
  u.ShieldBonus = shield;
  u.FireBonus = fire;
  u.EnergyBonus = energy;

  // Added before placement, because a failed AutoPlaceUnit takes the same price off again through
  // TakeOutOfGame.
  if (id > EnemyUnitBase) EnemyForceValue = static_cast<std::uint16_t>(EnemyForceValue + c.Price);

  u.MarkCode = c.HullMark;
  u.Acted = 0;
  u.Group = group;
  u.TargetX = 0;
  u.TargetY = 0;
  u.Selected = 0;
  u.Picture = c.PictureRow;
  u.DestX = 0;
  u.DestY = 0;
  u.AttackMarks = 0;
  u.ArtilleryMark = 0;
  u.Under = 0;
  u.Reserved1 = 0;
  u.Visible = id <= EnemyUnitBase ? 1 : 0;
  // The rear record lives exactly while its ship does.
  UnitTable[id + RearCellOffset].Alive = IsTwoCellClass(cls) ? 1 : 0;

  // X is not reset above, so a record that already has a position is not placed anew. The result
  // is ignored: after a failed placement the unit is left with Alive 0, which callers can test.
  if (!IsAircraftClass(cls) && !IsFixedClass(cls) && u.X == 0) AutoPlaceUnit(id);
  if (GameKind >= KindDeathMatch && GameKind <= KindCampaign) NameUnit(id);
}

// Reads the queue without emptying it, so the caller must clear it or a second call makes the
// units again.
void CommitPurchases() {
  DeploymentMode = 0;
  bool any = false;
  for (int r = 1; r <= PurchaseRowCount; ++r) {
    int count = PurchaseQueueCounts[r];
    if (count == 0) continue;
    any = true;
    std::uint8_t cls = LookupPurchaseList(r, 0).first;
    for (int n = 0; n < count; ++n) {
      int slot = 0;
      // Searches from slot 1 for each unit. CreateUnit marks the slot as taken, and a ship that
      // found no place leaves it free for the next one.
      for (int k = 1; k <= MaxPlayerUnits && slot == 0; ++k)
        if (UnitTable[PlayerUnitBase + k].Alive == 0) slot = k;
      if (slot == 0) break;  // every slot is taken: the unit is not made
      CreateUnit(static_cast<TUnitId>(PlayerUnitBase + slot), cls, 0);
    }
  }
  if (any) CountPlayerUnits();
  // Before the first turn the purchase screen opens again from the briefing: units bought on the
  // visit before may still wait, and deployment stays on while any does. A unit that found no
  // slot was not made and leaves nothing to place.
  if (!WaitingForDeployment().empty()) {
    DeploymentMode = 1;
    Host().EnableDeploymentTimer();
  }
}

void CountPlayerUnits() {
  PlayerUnitCount = 0;
  PlayerAircraftCount = 0;
  for (int k = 1; k <= MaxPlayerUnits; ++k) {
    const TUnitRecord& u = UnitTable[PlayerUnitBase + k];
    if (u.Alive != 1) continue;
    // This is the highest live slot, not the number of live units: slots 1, 2 and 5 give 5, so a
    // loop up to it reaches them all. PlayerAircraftCount is a true count.
    PlayerUnitCount = static_cast<std::uint8_t>(k);
    if (IsAircraftClass(u.Class)) ++PlayerAircraftCount;
  }
}

namespace {

// A cell a ship may enter: on the map, no unit, not land.
bool IsOpenCell(int x, int y) {
  if (!OnMap(x, y)) return false;
  if (MapGrid[x][y] >= PlayerUnitBase) return false;
  return DecodeMapCell(x, y).Land == 0;
}

struct EntryArea {
  int x0 = 0, y0 = 0;
  THeading h = 0;
};

// The zone among 1..4 with this home code (the last one), or 0.
int HomeZoneWithCode(int code) {
  int found = 0;
  for (int z = 1; z <= 4; ++z)
    if (AiZones[z].HomeCode == code) found = z;
  return found;
}

EntryArea AreaOf(int zone, int shift) {
  const TAiZone& z = AiZones[zone];
  EntryArea a;
  // A zone of Size 4 faces heading 4 and shifts towards lower columns; the others face heading 0
  // and shift towards higher ones. With X 30 and shift 4 the area starts at 26 or 34.
  a.h = z.Size == 4 ? 4 : 0;
  a.x0 = z.X + (a.h == 0 ? shift : -shift);
  a.y0 = z.Y;
  return a;
}

bool TryArea(TUnitId id, const EntryArea& a) {
  const int cls = UnitTable[id].Class;
  // Each entry covers two columns, so the search spans 6 columns by 6 rows, starting at the edge
  // from which the shift moves away.
  const int columns[3] = {a.h == 4 ? 4 : 0, 2, a.h == 4 ? 0 : 4};
  for (int d : columns) {
    for (int e = 0; e <= 5; ++e) {
      int x = a.x0 + d;
      int y = a.y0 + e;
      if (IsTwoCellClass(cls)) {
        if (IsOpenCell(x, y) && IsOpenCell(x + 1, y)) {
          // The main cell lies ahead in the heading: for x 10, heading 0 puts it on 11 with the
          // rear on 10, and heading 4 the reverse.
          int mx = a.h == 0 ? x + 1 : x;
          int rx = a.h == 0 ? x : x + 1;
          PutUnitOnMap(id, static_cast<std::uint8_t>(mx), static_cast<std::uint8_t>(y), a.h);
          PutUnitOnMap(static_cast<TUnitId>(id + RearCellOffset), static_cast<std::uint8_t>(rx),
                       static_cast<std::uint8_t>(y), a.h);
          return true;
        }
      } else if ((IsSmallShipClass(cls) && cls != 1) || IsAuxiliaryClass(cls)) {  // class 1 is empty
        if (IsOpenCell(x, y)) {
          PutUnitOnMap(id, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), a.h);
          return true;
        }
        if (IsOpenCell(x + 1, y)) {
          PutUnitOnMap(id, static_cast<std::uint8_t>(x + 1), static_cast<std::uint8_t>(y), a.h);
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

// Tries the zone with the alliance's code, then the one with code + 2, then that second zone
// shifted by 4. For alliance 1 the search goes on with code 1 at shift 4, code 1 at 8, code 3 at
// 8, and so on.
bool AutoPlaceUnit(TUnitId id) {
  std::uint8_t side = id <= PlayerUnitBase + 90 ? PlayerSide : EnemySide;
  int a = GetAlliance(side);
  int first = a == 0 ? 0 : HomeZoneWithCode(a);
  int second = a == 0 ? 0 : HomeZoneWithCode(a + 2);
  if (first != 0 && TryArea(id, AreaOf(first, 0))) return true;
  if (second != 0 && TryArea(id, AreaOf(second, 0))) return true;
  if (second != 0 && TryArea(id, AreaOf(second, 4))) return true;
  // Further into the map, 4 columns at a time.
  for (int shift = 4; shift <= MapWidth; shift += 4) {
    if (first != 0 && TryArea(id, AreaOf(first, shift))) return true;
    // Shift 4 of the second zone was tried before the loop, so it is skipped here.
    if (second != 0 && shift > 4 && TryArea(id, AreaOf(second, shift))) return true;
  }
  TakeOutOfGame(id);
  return false;
}

void PutUnitOnMap(TUnitId id, std::uint8_t x, std::uint8_t y, THeading heading) {
  TUnitId selected = SelectedUnit;
  // The selected unit's range is hidden before the map changes and shown again afterwards, so that
  // it is worked out with the new unit in place.
  if (selected != 0) HideMoveRange(selected);
  TUnitRecord& u = UnitTable[id];
  u.X = x;
  u.Y = y;
  u.DestX = 0;
  u.DestY = 0;
  u.Under = MapGrid[x][y];
  MapGrid[x][y] = id;
  u.Heading = heading;
  u.Visible = id <= EnemyUnitBase ? 1 : 0;
  bool rear = (id > PlayerUnitBase + RearCellOffset && id < EnemyUnitBase) || id > EnemyUnitBase + RearCellOffset;
  if (rear) {
    // A rear record copies its class, picture and life from the main one, so the main record must
    // be filled in first.
    const TUnitRecord& main = UnitTable[id - RearCellOffset];
    u.Class = main.Class;
    u.Picture = static_cast<std::uint16_t>(main.Picture + 1);
    u.Alive = main.Alive;
  }
  if (selected != 0) ShowMoveRange(selected, 1);
}

}  // namespace hv
