/*
 * Moves computer groups between zones in separate steps that share the group's Zone.
 * WantsRelocation decides, and RelocateGroup then only rewrites the group's record.
 * SendGroupToZoneCentre must follow to copy the zone and a target cell into the live members.
 * CheckZoneArrival later measures each unit against that target and changes its order.
 */
#include "ai_relocation.h"

#include "ai_groups.h"
#include "ai_sectors.h"
#include "ai_zones.h"
#include "enemy_phase.h"
#include "random.h"
#include "stations.h"

namespace hv {

namespace {

constexpr int kMaxDraws = 99;

// Group 0: a unit of no group; another number outside the table is corrupt state.
TAiGroup* GroupOf(TUnitId unit) {
  const int g = UnitTable[unit].Group;
  return g == 0 ? nullptr : &AiGroups[g];
}

int GroupNumber(const TAiGroup& group) { return static_cast<int>(&group - &AiGroups[1]) + 1; }

}  // namespace

// Group g is not yet counted in k. With 4 sectors, two groups already there leave room (4 > 3),
// but three do not (4 > 4 fails).
bool ZoneHasRoom(int n, int g) {
  const TAiZone* zone = ZoneOrNull(n);
  if (!zone || g == 0) return false;
  int k = 0;
  for (int i = 1; i <= AiGroupCount && i <= AiGroups.High; ++i)
    if (AiGroups[i].Zone == n) ++k;
  if (zone->SectorCount <= k + 1) return false;
  for (int s = 1; s <= zone->SectorCount; ++s) {
    const TAiSector& sector = zone->Sectors[s];
    // MemberCount counts live members, so a group with losses fits a sector with fewer usable
    // lanes.
    if (sector.Occupant == 0 && sector.UsableLanes >= AiGroups[g].MemberCount) return true;
  }
  return false;
}

bool HasFreeNeighbourZone(TUnitId unit) {
  const TAiGroup* group = GroupOf(unit);
  if (!group) return false;
  const TAiZone* zone = ZoneOrNull(group->Zone);
  if (!zone) return false;
  for (int slot = 1; slot <= 5; ++slot) {
    int n = zone->Neighbours[slot];
    if (n != 0 && ZoneHasRoom(n, GroupNumber(*group))) return true;
  }
  return false;
}

bool WantsRelocation(TUnitId unit) {
  const TAiGroup* group = GroupOf(unit);
  if (!group) return false;
  const int z = group->Zone;
  const TAiZone* zone = ZoneOrNull(z);
  if (!zone) return false;  // a group without a zone has nowhere to leave from
  // Counts the zones without a station; the home zones 1 to 4 are left out.
  int c = 0;
  for (int n = 5; n <= 4 + AiZoneCount && n <= AiZones.High; ++n)
    if (AiZones[n].Station == 0) ++c;
  if (zone->Station != 0) return false;
  const bool home = z >= 1 && z <= 4;
  bool want = home;
  if (group->TurnsInZone > 12 && c > 1) want = true;
  if (c > 1 && TurnNumber == 1 && !home) {
    Randomize();
    if (RandomReal() > 0.5) want = true;
  }
  // Even a group in a home zone, which wants to leave at once, stays until a neighbour has room.
  return want && HasFreeNeighbourZone(unit);
}

void RelocateGroup(TUnitId unit) {
  TAiGroup* group = GroupOf(unit);
  if (!group) return;
  const int z = group->Zone;
  const TAiZone* zone = ZoneOrNull(z);
  if (!zone) return;
  // The draw covers the slots that hold a zone of a size other than 6, wherever they stand.
  int eligible[5] = {};
  int n = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    const TAiZone* neighbour = ZoneOrNull(zone->Neighbours[slot]);
    if (neighbour && neighbour->Size != 6) eligible[n++] = slot;
  }
  if (n == 0) return;
  const int g = GroupNumber(*group);
  group->PreviousZone = static_cast<std::uint8_t>(z);
  group->TurnsInZone = 0;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    // The draw indexes the packed list: with slots 2 and 5 eligible, n is 2 and a draw of 1 gives
    // slot 5.
    const int slot = eligible[FreshRandom(static_cast<std::uint32_t>(n))];
    const int candidate = zone->Neighbours[slot];
    // A full zone can be drawn again, so the draw limit ends the loop; the group then keeps its
    // zone.
    if (candidate == 0 || AiZones[candidate].Size == 6 || !ZoneHasRoom(candidate, g)) continue;
    group->Zone = static_cast<std::uint8_t>(candidate);
    return;
  }
}

void SendGroupToZoneCentre(int g) {
  if (g == 0) return;
  const TAiGroup& group = AiGroups[g];
  const TAiZone* zone = ZoneOrNull(group.Zone);
  if (!zone) return;
  for (int slot = 1; slot <= 4; ++slot) {
    TUnitId id = group.Members[slot];
    if (id == 0 || UnitTable[id].Alive == 0) continue;
    TUnitRecord& u = UnitTable[id];
    u.Order = OrderToZone;
    u.PatrolPasses = 0;
    u.Zone = group.Zone;
    // A zone at X 10 with size 12 gives target column 16.
    u.TargetX = static_cast<std::uint8_t>(zone->X + zone->Size / 2);
    u.TargetY = static_cast<std::uint8_t>(zone->Y + zone->Size / 2);
  }
}

void CheckZoneArrival(TUnitId unit) {
  TUnitRecord& u = UnitTable[unit];
  int c = 0;
  for (int n = 5; n <= 4 + AiZoneCount && n <= AiZones.High; ++n)
    if (AiZones[n].Size != 6) ++c;
  // With a single zone of a size other than 6, the unit waits for a sector wherever it stands,
  // unless it holds.
  if (c == 1) {
    if (u.Order != OrderHold) u.Order = OrderWaitSector;
    return;
  }
  const int dx = u.X - u.TargetX;
  const int dy = u.Y - u.TargetY;
  // Arrival is a square of 3 cells around the target: for (20, 20), (23, 17) has arrived and (24,
  // 20) has not.
  if (dx < -3 || dx > 3 || dy < -3 || dy > 3) return;
  u.Order = OrderWaitSector;
  const TAiZone* zone = ZoneOrNull(u.Zone);
  if (zone && zone->Station >= 1 && zone->Station <= StationCount() && StationTable[zone->Station].Owner == OwnerPlayer)
    u.Order = OrderAttackStation;
}

}  // namespace hv
