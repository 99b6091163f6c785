#include "ai_attacks.h"

#include <cmath>

#include "ai_groups.h"
#include "ai_relocation.h"
#include "ai_sectors.h"
#include "ai_zones.h"
#include "enemy_phase.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "orders.h"
#include "random.h"
#include "rounding.h"
#include "scenario.h"
#include "stations.h"
#include "unit_classes.h"

namespace hv {

namespace {

constexpr int kCandidateSlots = 25;
// A group this far or farther from the target zone's corner is never sent.
constexpr int kMaxAttackDistance = 24;

int RoundedDistance(int dx, int dy) { return static_cast<int>(Round(std::sqrt(static_cast<double>(dx * dx + dy * dy)))); }

TUnitId ComputerId(int k) { return static_cast<TUnitId>(EnemyUnitBase + k); }
int ComputerCount() { return std::min<int>(EnemyUnitCount, MaxEnemyUnits); }

// Entries of NeighbourRing making up each ring; entry 1, the centre, is never used.
struct RingRange {
  int first, last;
};
constexpr RingRange kRings[5] = {{2, 5}, {6, 9}, {10, 13}, {14, 21}, {22, 37}};

void SendTo(TUnitId id, const TApproachCell& cell) {
  TUnitRecord& u = UnitTable[id];
  u.DestX = static_cast<std::uint8_t>(cell.X);
  u.DestY = static_cast<std::uint8_t>(cell.Y);
  if (IsAircraftClass(u.Class)) {
    u.TargetX = u.DestX;
    u.TargetY = u.DestY;
  }
  ExecuteOrder(id);
}

// The pursuit pass whose band holds a class: 1 aircraft, 2 ships 10..79, 3 the rest.
int PassBand(int cls) {
  if (IsAircraftClass(cls)) return 1;
  if (IsArmedShipClass(cls)) return 2;
  return 3;
}

// DistanceIfInReach(u, x, y) <> 0 without the square root: the rounded distance d is at least 1
// and at most Speed + Radar - 1 exactly when 0 < d2 < (Speed + Radar - 0.5)^2 (a square root of an
// integer never ends on a half).
bool InReach(const TUnitRecord& u, int x, int y) {
  const long long dx = u.X - x, dy = u.Y - y;
  const long long d2 = dx * dx + dy * dy;
  const long long twice = 2LL * (u.Speed + u.Radar) - 1;
  return d2 > 0 && 4 * d2 < twice * twice;
}

}  // namespace

int ApproachRings(int c) {
  if (c >= 20 && c <= 34) return 1;
  if ((c >= 10 && c <= 19) || (c >= 40 && c <= 49) || (c >= 80 && c <= 84)) return 2;
  if ((c >= 50 && c <= 59) || c == 86 || c == 87) return 3;
  if ((c >= 60 && c <= 69) || c == 88) return 4;
  if ((c >= 35 && c <= 39) || (c >= 70 && c <= 79)) return 5;
  // Transporters and auxiliaries neither scan nor fire, so chasing serves nothing; 85 and 89 are
  // unused; artillery never moves.
  return 0;
}

int DistanceIfInReach(TUnitId id, int x, int y) {
  const TUnitRecord& u = UnitTable[id];
  const int d = RoundedDistance(u.X - x, u.Y - y);
  return u.Speed + u.Radar >= d + 1 ? d : 0;
}

TApproachCell FindApproachCell(TUnitId id, int x, int y) {
  const TUnitRecord& u = UnitTable[id];
  const int rings = ApproachRings(u.Class);
  const bool aircraft = IsAircraftClass(u.Class);
  for (int ring = 0; ring < rings; ++ring) {
    for (int e = kRings[ring].first; e <= kRings[ring].last; ++e) {
      const int cx = x + NeighbourRing[e].DX;
      const int cy = y + NeighbourRing[e].DY;
      if (!OnMap(cx, cy)) continue;
      if (MapGrid[cx][cy] >= PlayerUnitBase) continue;
      if (!aircraft && DecodeMapCell(cx, cy).Land != 0) continue;
      const int dx = cx - u.X, dy = cy - u.Y;
      if (dx * dx + dy * dy > u.Speed * u.Speed) continue;
      return {cx, cy};
    }
  }
  return {};
}

void ListMovingUnits(TMovingUnitList& list) {
  list.Count = 0;
  for (auto& e : list.Entries) e.X = 0;
  for (int k = 1; k <= ComputerCount(); ++k) {
    const TUnitRecord& u = UnitTable[ComputerId(k)];
    if (u.Alive == 0 || u.DestX == 0 || IsAircraftClass(u.Class)) continue;
    if (list.Count >= 10) continue;  // an eleventh unit leaves the count at 10
    ++list.Count;
    list.Entries[list.Count] = TMovingUnit{u.X, u.Y, u.DestX};
  }
}

void SendAttackersToUnit(TUnitId t) {
  const TUnitRecord& target = UnitTable[t];
  int pass = 1;
  while (pass <= 3 && target.X != 0) {
    // One walk finds the first qualifying unit of every band from this pass on. A walk that finds
    // nobody changes nothing, so this gives what walking pass after pass would.
    TUnitId found[4] = {};
    TApproachCell cells[4];
    for (int k = 1; k <= ComputerCount() && found[pass] == 0; ++k) {
      const TUnitId id = ComputerId(k);
      const TUnitRecord& u = UnitTable[id];
      if (u.Order == OrderAttackStation || u.X == 0 || u.Acted != 0) continue;
      const int band = PassBand(u.Class);
      if (band < pass || found[band] != 0 || !InReach(u, target.X, target.Y)) continue;
      const TApproachCell cell = FindApproachCell(id, target.X, target.Y);
      if (cell.X == 0) continue;
      found[band] = id;
      cells[band] = cell;
    }
    while (pass <= 3 && found[pass] == 0) ++pass;
    if (pass > 3) return;
    SendTo(found[pass], cells[pass]);  // then the same pass again, while the target is on the map
  }
}

void SendAttackersToPoint(int x, int y, std::uint8_t code) {
  for (;;) {
    TUnitId found = 0;
    TApproachCell cell;
    for (int k = 1; k <= ComputerCount() && found == 0; ++k) {
      const TUnitId id = ComputerId(k);
      const TUnitRecord& u = UnitTable[id];
      if (u.Order == OrderAttackStation || u.Alive == 0 || u.Acted != 0) continue;
      if (code % 10 != 0 && !AntiStealthClasses.Contains(u.Class)) continue;
      if (!InReach(u, x, y)) continue;
      cell = FindApproachCell(id, x, y);
      if (cell.X != 0) found = id;
    }
    if (found == 0) return;
    SendTo(found, cell);
  }
}

int NearestGroupToZone(int t) {
  const TAiZone* target = ZoneOrNull(t);
  if (!target) return 0;
  // Every qualifying group is weighed; the list is not cut at ten.
  int best = kMaxAttackDistance;
  int result = 0;
  for (int g = 1; g <= AiGroupCount && g <= AiGroups.High; ++g) {
    const TAiGroup& group = AiGroups[g];
    if (group.MemberCount == 0) continue;
    const TAiZone* zone = ZoneOrNull(group.Zone);
    if (!zone || zone->Station != 0) continue;
    bool neighbour = false;
    for (int slot = 1; slot <= 5; ++slot) neighbour = neighbour || zone->Neighbours[slot] == t;
    if (!neighbour) continue;
    const TUnitRecord* last = nullptr;
    for (int slot = 4; slot >= 1 && !last; --slot) {
      const TUnitId m = group.Members[slot];
      if (m != 0 && UnitTable[m].Alive != 0) last = &UnitTable[m];
    }
    if (!last) continue;
    const int d = RoundedDistance(last->X - target->X, last->Y - target->Y);
    if (d < best) {
      best = d;
      result = g;
    }
  }
  return result;
}

void PlanStationAttack() {
  const int period = CurrentScenario.AttackPeriod;
  if (period == 0 || TurnNumber == 0 || TurnNumber % period != 0) return;
  const int stations = std::min(StationCount(), kCandidateSlots);

  struct Candidate {
    int station = 0, zone = 0;
    bool tried = true;
  };
  Candidate list[kCandidateSlots + 1];
  int j = 0;
  for (int i = 1; i <= stations; ++i) {
    const TStation& s = StationTable[i];
    if (s.Owner != OwnerPlayer || s.Rank != RankMajor || s.Zone == 0) continue;
    bool held = false;
    for (int g = 1; g <= AiGroupCount && g <= AiGroups.High && !held; ++g) {
      const TAiGroup& group = AiGroups[g];
      if (group.Zone != s.Zone || group.MemberCount == 0) continue;
      for (int slot = 1; slot <= 4; ++slot) {
        const TUnitId m = group.Members[slot];
        if (m != 0 && UnitTable[m].Alive != 0) held = true;
      }
    }
    if (held) continue;
    ++j;
    list[j] = Candidate{i, s.Zone, false};
  }
  if (j == 0) return;

  int k = 0;
  for (;;) {
    for (int e = 1; e <= stations; ++e) k += list[e].tried ? 1 : 0;
    if (k >= 2 * stations) return;
    const int r = static_cast<int>(FreshRandom(static_cast<std::uint32_t>(stations))) + 1;
    if (list[r].tried) continue;
    list[r].tried = true;
    const int g = NearestGroupToZone(list[r].zone);
    if (g == 0) continue;
    TAiGroup& group = AiGroups[g];
    group.PreviousZone = group.Zone;
    group.Zone = static_cast<std::uint8_t>(list[r].zone);
    group.TurnsInZone = 0;
    SendGroupToZoneCentre(g);
    return;
  }
}

void OrderCounterattack(int k) {
  if (k < 1 || k > StationCount() || !StationTable.InRange(k)) return;
  const int z = StationTable[k].Zone;
  if (z == 0) return;  // a station without a zone has no group of its own (wiped-out groups have zone 0)
  for (int g = 1; g <= AiGroupCount && g <= AiGroups.High; ++g) {
    TAiGroup& group = AiGroups[g];
    if (group.Zone != z) continue;
    if (group.MemberCount == 0) return;
    for (int slot = 1; slot <= 4; ++slot) {
      const TUnitId m = group.Members[slot];
      if (m == 0) continue;
      TUnitRecord& u = UnitTable[m];
      if (u.Alive != 0 && u.Order != OrderHold) u.Order = OrderAttackStation;
    }
    return;
  }
}

}  // namespace hv
