#include "enemy_phase.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ai_attacks.h"
#include "ai_groups.h"
#include "ai_relocation.h"
#include "ai_sectors.h"
#include "ai_zones.h"
#include "battle_host.h"
#include "contacts.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "orders.h"
#include "pause.h"
#include "random.h"
#include "screen_state.h"
#include "stations.h"
#include "unit_classes.h"

namespace hv {

namespace {

// A sector draw that keeps missing stops here and takes the first fitting sector in order.
constexpr int kMaxSectorDraws = 1000;
// Aircraft patrol draws likewise, before the first fitting point in order is taken.
constexpr int kMaxPatrolDraws = 1000;

// Group 0: a unit of no group (bought units, defences). Any other number outside the table is
// corrupt state, for the table to report.
TAiGroup* GroupOrNull(int g) { return g == 0 ? nullptr : &AiGroups[g]; }

// Lane l of a sector; a member whose lane was never set (0) patrols lane 1.
const TAiLane& LaneOf(const TAiSector& sector, int l) { return sector.Lanes[l >= 1 && l <= 3 ? l : 1]; }

// The sector a unit patrols: its own sector number in the zone of its group.
const TAiSector* PatrolSector(const TUnitRecord& u) {
  const TAiGroup* group = GroupOrNull(u.Group);
  return group ? SectorOrNull(group->Zone, u.Sector) : nullptr;
}

// Moves toward (x, y); a unit with no destination of its own (0) stands and scans where it is
// rather than walking toward the map's corner.
void ExecuteToward(TUnitId id, int x, int y) {
  TUnitRecord& u = UnitTable[id];
  if (x == 0 || y == 0) {
    x = u.X;
    y = u.Y;
  }
  u.DestX = static_cast<std::uint8_t>(x);
  u.DestY = static_cast<std::uint8_t>(y);
  ExecuteOrder(id);
}

bool WithinThree(int a, int b) { return std::max(b - 3, 0) <= a && a <= b + 3; }

bool SectorFits(const TAiSector& s, const TAiGroup& g) { return s.Occupant == 0 && s.UsableLanes >= g.MemberCount; }

// EnemyPhaseActive drops back to 0 also when the mission ends inside the phase.
struct PhaseFlag {
  PhaseFlag() { EnemyPhaseActive = 1; }
  ~PhaseFlag() { EnemyPhaseActive = 0; }
};

void UnitStep(TUnitId id, const TMovingUnitList& moving) {
  TUnitRecord& u = UnitTable[id];
  // Reactions: any computer unit may be sent, this one included.
  for (int slot = 1; slot <= 30; ++slot)
    if (SightedPlayerUnits[slot] != 0) SendAttackersToUnit(SightedPlayerUnits[slot]);
  for (int e = 1; e <= moving.Count && e <= 10; ++e)
    if (moving.Entries[e].X != 0) SendAttackersToPoint(moving.Entries[e].X, moving.Entries[e].Y, moving.Entries[e].DestX);
  if (u.Acted != 0) return;

  if (IsAircraftClass(u.Class)) {
    ChooseAircraftPatrol(id);
    ExecuteOrder(id);
    return;
  }
  if (u.Order < OrderToZone && WantsRelocation(id)) {
    RelocateGroup(id);
    SendGroupToZoneCentre(u.Group);
  }
  if (u.PatrolPasses > 4 && u.Order != OrderWaitSector && u.Order != OrderAttackStation && u.Order != OrderHold) {
    AssignSector(u.Group);
    if (u.Order == OrderHold) {
      // No sector was free: the group goes on patrolling the lanes it has.
      if (TAiGroup* group = GroupOrNull(u.Group)) {
        for (int slot = 1; slot <= 4; ++slot) {
          TUnitId m = group->Members[slot];
          if (m == 0) continue;
          UnitTable[m].Order = OrderPatrol;
          UnitTable[m].PatrolPasses = 0;
        }
      }
    } else {
      SendGroupToLanes(u.Group);
    }
  }
  switch (u.Order) {
    case OrderToLane:
      ExecuteToward(id, u.TargetX, u.TargetY);
      CheckOnLane(id);
      break;
    case OrderPatrol:
      PatrolLane(id);
      ExecuteToward(id, u.TargetX, u.TargetY);
      break;
    case OrderToZone:
      ExecuteToward(id, u.TargetX, u.TargetY);
      CheckZoneArrival(id);
      break;
    case OrderWaitSector:
      AssignSector(u.Group);
      if (u.Order != OrderHold) SendGroupToLanes(u.Group);
      // Heads for its new lane end at once; a unit set to hold stays where it is.
      if (u.Order == OrderHold) ExecuteToward(id, u.X, u.Y);
      else ExecuteToward(id, u.TargetX, u.TargetY);
      break;
    case OrderAttackStation: {
      const TAiZone* zone = ZoneOrNull(u.Zone);
      const int st = zone ? zone->Station : 0;
      if (st >= 1 && st <= StationCount()) {
        u.TargetX = StationTable[st].X;
        u.TargetY = StationTable[st].Y;
        ExecuteToward(id, u.TargetX, u.TargetY);
      } else {
        ExecuteToward(id, u.X, u.Y);  // no station to attack in its zone: scan where it stands
      }
      break;
    }
    default:
      break;  // 0 and 20: no step of its own
  }
}

}  // namespace

void RunEnemyPhase() {
  Pause(300);
  PhaseFlag active;
  Host().AddLogLine("--------------------------End of " + std::to_string(TurnNumber) + ". turn");
  SightedPlayerUnits.Fill(0);
  for (int k = 1; k <= EnemyUnitCount && k <= MaxEnemyUnits; ++k) UnitTable[EnemyUnitBase + k].Acted = 0;

  TMovingUnitList moving;
  ListMovingUnits(moving);

  auto walk = [](auto&& wanted, auto&& step) {
    for (int k = 1; k <= EnemyUnitCount && k <= MaxEnemyUnits; ++k) {
      const TUnitId id = static_cast<TUnitId>(EnemyUnitBase + k);
      const TUnitRecord& u = UnitTable[id];
      if (u.Alive != 0 && u.Acted == 0 && wanted(u)) step(id);
    }
  };
  auto any = [](const TUnitRecord&) { return true; };
  walk([](const TUnitRecord& u) { return IsFixedClass(u.Class); }, [](TUnitId id) { ExecuteOrder(id); });
  walk([](const TUnitRecord& u) { return u.Order == OrderHold; }, [](TUnitId id) { ExecuteOrder(id); });
  walk(any, [&](TUnitId id) { UnitStep(id, moving); });

  PlanStationAttack();
  PlanStationAttack();

  for (int k = 1; k <= EnemyUnitCount && k <= MaxEnemyUnits; ++k) {
    TUnitRecord& u = UnitTable[EnemyUnitBase + k];
    if (u.X != 0) u.Fire = ClassTable[u.Class].Fire;
  }
  for (int g = 1; g <= AiGroupCount && g <= AiGroups.High; ++g) {
    ++AiGroups[g].Age;
    ++AiGroups[g].TurnsInZone;
  }
}

void AssignSector(int g) {
  TAiGroup* group = GroupOrNull(g);
  if (!group) return;
  int z = group->Zone;
  if (z == 0 && group->Members[1] != 0) z = UnitTable[group->Members[1]].Zone;
  TAiZone* zone = ZoneOrNull(z);

  int first_fit = 0;
  for (int s = 1; zone && s <= zone->SectorCount; ++s) {
    if (SectorFits(zone->Sectors[s], *group)) {
      first_fit = s;
      break;
    }
  }
  if (first_fit == 0) {
    for (int slot = 1; slot <= 4; ++slot) {
      TUnitId m = group->Members[slot];
      if (m != 0) UnitTable[m].Order = OrderHold;
    }
    return;
  }
  if (TAiSector* old = SectorOrNull(z, group->Sector)) old->Occupant = 0;

  Randomize();
  int r = 0;
  for (int draw = 0; draw < kMaxSectorDraws && r == 0; ++draw) {
    int s = static_cast<int>(Random(zone->SectorCount)) + 1;
    if (SectorFits(zone->Sectors[s], *group)) r = s;
  }
  if (r == 0) r = first_fit;
  group->Sector = static_cast<std::uint8_t>(r);
  zone->Sectors[r].Occupant = static_cast<std::uint8_t>(g);
  AssignLanes(g);
}

void SendGroupToLanes(int g) {
  TAiGroup* group = GroupOrNull(g);
  if (!group) return;
  const TAiSector* sector = SectorOrNull(group->Zone, group->Sector);
  for (int slot = 1; slot <= 4; ++slot) {
    TUnitId m = group->Members[slot];
    if (m == 0) continue;
    TUnitRecord& u = UnitTable[m];
    if (u.Order != OrderHold) u.Order = OrderToLane;
    u.Sector = group->Sector;
    u.PatrolPasses = 0;
    if (!sector) continue;
    const TAiLane& lane = LaneOf(*sector, u.Lane);
    const long long d1 = (lane.X1 - u.X) * (lane.X1 - u.X) + (lane.Y1 - u.Y) * (lane.Y1 - u.Y);
    const long long d2 = (lane.X2 - u.X) * (lane.X2 - u.X) + (lane.Y2 - u.Y) * (lane.Y2 - u.Y);
    if (d2 > d1) {
      u.TargetX = static_cast<std::uint8_t>(lane.X2);
      u.TargetY = static_cast<std::uint8_t>(lane.Y2);
    } else {
      u.TargetX = static_cast<std::uint8_t>(lane.X1);
      u.TargetY = static_cast<std::uint8_t>(lane.Y1);
    }
  }
}

void CheckOnLane(TUnitId id) {
  TUnitRecord& u = UnitTable[id];
  const TAiSector* sector = PatrolSector(u);
  if (!sector) return;
  const int dx = std::abs(u.X - u.TargetX);
  const int dy = std::abs(u.Y - u.TargetY);
  switch (sector->Kind) {
    case 'H':
      if (dy <= 1) u.Order = OrderPatrol;
      break;
    case 'V':
      if (dx <= 1) u.Order = OrderPatrol;
      break;
    case 'K':
      if (dx <= 2 && dy <= 2) u.Order = OrderPatrol;
      break;
    default:
      break;
  }
}

void PatrolLane(TUnitId id) {
  TUnitRecord& u = UnitTable[id];
  const TAiSector* sector = PatrolSector(u);
  if (!sector) return;
  const TAiZone* zone = ZoneOrNull(AiGroups[u.Group].Zone);
  const int m = zone && zone->Station != 0 ? 1 : 2;
  const TAiLane& lane = LaneOf(*sector, u.Lane);
  auto target = [&](int x, int y) {
    u.TargetX = static_cast<std::uint8_t>(x);
    u.TargetY = static_cast<std::uint8_t>(y);
    ++u.PatrolPasses;
  };
  switch (sector->Kind) {
    case 'H':
      if (u.X <= lane.X1 + m && WithinThree(u.Y, lane.Y1)) target(lane.X2, lane.Y2);
      if (u.X >= lane.X2 - m && WithinThree(u.Y, lane.Y2)) target(lane.X1, lane.Y1);
      break;
    case 'V':
      if (u.Y <= lane.Y1 + m && WithinThree(u.X, lane.X1)) target(lane.X2, lane.Y2);
      if (u.Y >= lane.Y2 - m && WithinThree(u.X, lane.X2)) target(lane.X1, lane.Y1);
      break;
    case 'K':
      if (WithinThree(u.X, lane.X1) && WithinThree(u.Y, lane.Y1)) target(lane.X2, lane.Y2);
      if (WithinThree(u.X, lane.X2) && WithinThree(u.Y, lane.Y2)) target(lane.X1, lane.Y1);
      break;
    default:
      break;
  }
}

void ChooseAircraftPatrol(TUnitId id) {
  TUnitRecord& u = UnitTable[id];
  const int s = u.Speed;
  auto fits = [](int x, int y) {
    return OnMap(x, y) && DecodeMapCell(x, y).Land == 0;
  };
  auto candidate = [&](int d, int a, int sx, int sy, int& x, int& y) {
    int dx = 0, dy = 0;
    if (a == 1) dx = sx * s / d;
    else if (a == 2) dy = sx * s / d;
    else {
      dx = sx * s / d;
      dy = sy * s / d;
    }
    x = u.X + dx;
    y = u.Y + dy;
  };
  // The sixteen points the draw can give, in a fixed order: the fall-back when the draws keep missing.
  int fallback_x = 0, fallback_y = 0;
  for (int d = 1; d <= 2 && fallback_x == 0; ++d)
    for (int a = 1; a <= 3 && fallback_x == 0; ++a)
      for (int sx : {1, -1})
        for (int sy : {1, -1}) {
          int x, y;
          candidate(d, a, sx, sy, x, y);
          if (fallback_x == 0 && fits(x, y)) {
            fallback_x = x;
            fallback_y = y;
          }
        }
  if (fallback_x == 0) {
    // No point qualifies (all off the map or on Land): the aircraft looks around its own cell.
    u.TargetX = u.X;
    u.TargetY = u.Y;
    return;
  }
  for (int draw = 0; draw < kMaxPatrolDraws; ++draw) {
    Randomize();
    const int d = static_cast<int>(Random(2)) + 1;
    const int a = static_cast<int>(Random(3)) + 1;
    const int sx = Random(2) == 0 ? 1 : -1;
    const int sy = Random(2) == 0 ? 1 : -1;
    int x, y;
    candidate(d, a, sx, sy, x, y);
    if (fits(x, y)) {
      u.TargetX = static_cast<std::uint8_t>(x);
      u.TargetY = static_cast<std::uint8_t>(y);
      return;
    }
  }
  u.TargetX = static_cast<std::uint8_t>(fallback_x);
  u.TargetY = static_cast<std::uint8_t>(fallback_y);
}

}  // namespace hv
