#include "fleet_layout.h"

#include "game_state.h"

namespace hv {

namespace {

// Motherships, battleships and cruisers above, destroyers, frigates and stealth ships in the
// middle, aircraft and WarStars in one row each at the foot. The WarStars' row holds no more
// than its frames: a ninth would fall off the screen.
const std::array<TFleetGroup, FleetGroupCount> Groups{{
    {70, 79, "MOTHERSHIPS", {114, 40}, {41, 70}, 5, 15, 84},
    {60, 69, "BATTLESHIPS", {358, 40}, {294, 70}, 5, 15, 84},
    {50, 59, "CRUISERS", {627, 40}, {547, 70}, 5, 15, 84},
    {40, 49, "DESTROYERS", {109, 346}, {41, 376}, 5, 15, 42},
    {25, 34, "FREGATES/GUNBOATS", {318, 346}, {294, 376}, 5, 15, 42},
    {10, 19, "STEALTH SHIPS", {607, 346}, {547, 376}, 5, 15, 42},
    {80, 89, "FIGHTERS/BOMBERS/INTERCEPTORS", {141, 517}, {41, 547}, 8, 8, 42},
    {35, 39, "WARSTARS", {532, 517}, {420, 547}, 8, 8, 42},
}};

struct TLossRowSpec {
  int FirstClass, LastClass;  // 0, 0: the rear halves of the row above
  std::array<TLossTallyEntry, 4> Entries;
};

const std::array<TLossRowSpec, LossRowCount> LossRows{{
    {35, 39, {{{"wG", 38}, {"wP", 37}, {"wA", 36}, {"ws", 35}}}},
    {70, 79, {{{"MG", 78}, {"MS", 76}, {"MP", 74}, {"MM", 73}}}},
    {0, 0, {{{"MA", 72}, {"ML", 70}}}},
    {60, 69, {{{"BG", 68}, {"BS", 66}, {"BP", 64}, {"Bb", 63}}}},
    {0, 0, {}},
    {50, 59, {{{"CG", 58}, {"CS", 56}, {"CP", 54}, {"Cr", 53}}}},
    {0, 0, {{{"CA", 52}, {"CL", 50}}}},
    {43, 49, {{{"DS", 46}, {"DP", 44}, {"De", 43}}}},
    {40, 42, {{{"DR", 42}, {"DL", 40}}}},
    {10, 19, {{{"SS", 16}, {"SP", 14}, {"SU", 13}, {"SL", 10}}}},
    {30, 34, {{{"FP", 33}, {"Fr", 32}, {"FL", 30}}}},
    {25, 29, {{{"GP", 28}, {"Gb", 27}, {"GL", 25}}}},
    {84, 89, {{{"BS", 88}, {"BP", 87}, {"Bo", 86}, {"IP", 84}}}},
    {80, 83, {{{"In", 83}, {"IA", 82}, {"FP", 81}, {"Ft", 80}}}},
    {2, 9, {{{"TT", 8}, {"Tp", 6}, {"TR", 3}, {"TL", 2}}}},
}};

// The first entry of the tally that counts the class, or nullptr.
TLossTallyEntry* FirstEntryOf(TLossTally& tally, int cls) {
  for (int r = 1; r <= LossRowCount; ++r)
    for (TLossTallyEntry& entry : tally[r].Entries)
      if (*entry.Code && entry.Class == cls) return &entry;
  return nullptr;
}

}  // namespace

const TFleetGroup& FleetGroup(int g) { return Groups.at(static_cast<std::size_t>(g - 1)); }

int FleetGroupOfClass(int cls) {
  for (int g = 1; g <= FleetGroupCount; ++g)
    if (cls >= FleetGroup(g).FirstClass && cls <= FleetGroup(g).LastClass) return g;
  return 0;
}

Point FleetSlotOrigin(int g, int p) {
  const TFleetGroup& group = FleetGroup(g);
  return {group.Origin.x + (p % group.PerRow) * 42, group.Origin.y + (p / group.PerRow) * group.RowPitch};
}

TFleetGroupSlots SetFleetGroupOrigins() {
  TFleetGroupSlots slots;
  for (int g = 1; g <= FleetGroupCount; ++g) slots[g] = {FleetGroup(g).Origin.x, FleetGroup(g).Origin.y, 0};
  return slots;
}

int LossRowOfClass(int cls) {
  for (int r = 1; r <= LossRowCount; ++r) {
    const TLossRowSpec& row = LossRows[static_cast<std::size_t>(r - 1)];
    if (row.FirstClass != 0 && cls >= row.FirstClass && cls <= row.LastClass) return r;
  }
  return 0;
}

TLossTally BuildLossTally(int owner) {
  TLossTally tally;
  for (int r = 1; r <= LossRowCount; ++r) tally[r].Entries = LossRows[static_cast<std::size_t>(r - 1)].Entries;
  for (int i = 1; i <= LossLog[0].Class; ++i) {
    const TLossEntry& loss = LossLog[i];
    const int r = loss.Owner == owner ? LossRowOfClass(loss.Class) : 0;
    if (r == 0) continue;
    if (TLossTallyEntry* entry = FirstEntryOf(tally, loss.Class)) ++entry->Count;
    if (tally[r].Pictures.size() < LossPicturesPerRow) tally[r].Pictures.push_back(loss.Class);
  }
  return tally;
}

}  // namespace hv
