#include "ai_groups.h"

#include "ai_zones.h"
#include "game_state.h"
#include "unit_classes.h"
#include "unit_creation.h"

namespace hv {

void BuildAIGroups() {
  std::uint8_t alliance = GetAlliance(EnemySide);
  std::uint8_t home = 0;
  for (int z = 1; z <= 4; ++z)
    if (AiZones[z].HomeCode == alliance) home = static_cast<std::uint8_t>(z);
  Table<bool, 1, 20> placed;
  placed.Fill(false);
  for (int k = 1; k <= EnemyUnitCount; ++k) {
    TUnitId id = static_cast<TUnitId>(EnemyUnitBase + k);
    const TUnitRecord& u = UnitTable[id];
    if (IsFixedClass(u.Class)) continue;
    if (!Table<TAiGroup, 1, 20>::InRange(u.Group)) continue;  // defence units carry no group
    TAiGroup& g = AiGroups[u.Group];
    int slot = 0;
    for (int i = 1; i <= 4 && slot == 0; ++i)
      if (g.Members[i] == 0) slot = i;
    if (u.Alive != 0) ++g.MemberCount;
    if (slot == 0) {
      // A fifth unit of one force group has no member slot, so no group order reaches it: it holds
      // (scans and fires where it stands). It still counts, as its loss lowers the group's count.
      UnitTable[id].Order = OrderHold;
      continue;
    }
    if (home != 0 && g.Zone == 0) {
      g.Zone = home;
      g.PreviousZone = home;
    }
    // A unit already sent into a zone (a loaded game) takes its group there, with its sector: a
    // group left at home would no longer guard its station or keep its patrol.
    if (u.Alive != 0 && u.Zone != 0 && !IsAircraftClass(u.Class) && !placed[u.Group]) {
      g.Zone = u.Zone;
      g.PreviousZone = u.Zone;
      g.Sector = u.Sector;
      placed[u.Group] = true;
    }
    g.Members[slot] = id;
  }
  // A group wiped out before the save stays as its last loss left it: back at home with its dead
  // in the slots, it would take a sector from a live group.
  if (ResumingSavedGame == 0) return;
  for (TAiGroup& g : AiGroups) {
    if (g.MemberCount != 0 || g.Members[1] == 0) continue;
    g.Zone = 0;
    g.Sector = 0;
    g.Status = 'H';
    g.Members.Fill(0);
  }
}

}  // namespace hv
