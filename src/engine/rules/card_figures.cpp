/*
 * Turns unit records into the numbers and image lists that the card and the strip draw. The
 * functions only read the shared tables and return values, so they can be called at any time and
 * in any order. Counts are cut to the room on screen here, while Value and Capacity stay uncut.
 */
#include "card_figures.h"

#include <algorithm>

#include "unit_classes.h"

namespace hv {

TStatFigures StatFigures(TUnitId id, StatRow row) {
  const TUnitRecord& u = UnitTable[id];
  const TUnitClass& c = ClassTable[u.Class];
  TStatFigures f;
  switch (row) {
    case StatRow::Fire: f.Value = u.Fire, f.Capacity = c.Fire + u.FireBonus; break;
    case StatRow::Shield: f.Value = u.Shield, f.Capacity = c.Shield + u.ShieldBonus; break;
    case StatRow::Speed: f.Value = u.Speed, f.Capacity = c.Speed + u.SpeedBonus; break;
    case StatRow::Energy: f.Value = u.Energy, f.Capacity = c.Energy + u.EnergyBonus; break;
  }
  if (row == StatRow::Energy) {
    // Aircraft, artillery and radar stations carry no energy bar, only the number.
    f.HasBar = !IsAircraftClass(u.Class) && !IsFixedClass(u.Class);
    if (f.HasBar) f.BarPixels = std::min(f.Value, EnergyBarLongest);
  } else {
    // A value of 17 with a capacity of 20 fills 14 boxes of both kinds.
    f.TallBoxes = std::min(f.Value, StatBoxesShown);
    f.LowBoxes = std::min(f.Capacity, StatBoxesShown);
  }
  return f;
}

std::vector<TTechKind> CardTechMarks(std::uint8_t owner, std::uint8_t cls) {
  std::vector<TTechKind> marks;
  for (int k = TechShield; k <= TechEnergy; ++k) {
    const auto kind = static_cast<TTechKind>(k);
    int count = GetTechLevel(owner, cls, kind);
    if (kind == TechEnergy) count = std::min(count, 1);
    // Slots fill in the order of the kinds, so when they run out the later kinds are dropped.
    for (int i = 0; i < count && static_cast<int>(marks.size()) < CardTechSlots; ++i) marks.push_back(kind);
  }
  return marks;
}

std::uint8_t CardTechOwner(TUnitId id) { return IsPlayerUnit(id) ? OwnerPlayer : OwnerComputer; }

TAttackMarkSlots CardAttackMarks(TUnitId id) {
  TAttackMarkSlots slots{-1, -1, -1};
  const TUnitRecord& u = UnitTable[id];
  if (!IsPlayerUnit(id) || id >= PlayerUnitBase + 90 || u.Alive == 0) return slots;
  std::size_t s = 0;
  const int m = u.AttackMarks;
  // The decimal digits of AttackMarks are three separate flags. 102 gives images 0 and 2, packed
  // into the first two slots; an artillery mark then makes it 0, 2, 3. With 111 the artillery mark
  // replaces image 2.
  for (const int image : {m / 100 > 0 ? 0 : -1, (m % 100) / 10 > 0 ? 1 : -1, m % 10 > 0 ? 2 : -1}) {
    if (image >= 0) slots[s++] = image;
  }
  if (u.ArtilleryMark > 0) slots[std::min(s, slots.size() - 1)] = 3;
  return slots;
}

TStripBoxes StatusStripBoxCounts() {
  TStripBoxes b;
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    const TUnitRecord& u = UnitTable[PlayerUnitBase + k];
    if (u.Alive == 0) continue;
    ++b.Live;
    if (u.Acted != 0) ++b.Acted;
  }
  // Capped only after counting: 60 live and 50 acted units both show as 49.
  b.Live = std::min(b.Live, StatusStripBoxes);
  b.Acted = std::min(b.Acted, StatusStripBoxes);
  return b;
}

}  // namespace hv
