#include "ai_groups.h"

#include "ai_zones.h"
#include "unit_classes.h"
#include "unit_creation.h"

namespace hv {

void BuildAIGroups() {
  std::uint8_t alliance = GetAlliance(EnemySide);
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
    for (int z = 1; z <= 4; ++z) {
      if (AiZones[z].HomeCode == alliance) {
        g.Zone = static_cast<std::uint8_t>(z);
        g.PreviousZone = static_cast<std::uint8_t>(z);
      }
    }
    g.Members[slot] = id;
  }
}

}  // namespace hv
