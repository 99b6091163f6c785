/*
 * Keeps technology levels per side, class category and kind, and turns them into unit figures. A
 * class number is mapped to its category through a range table, the level is read from TechLevels,
 * and the sum of class figure and level is written to the unit. Applying a category walks the
 * side's units and hands the matching ones to ApplyTechToUnit, which reads the stored levels, so
 * SetTechLevel has to come before it.
 */
#include "tech_levels.h"

#include "unit_classes.h"

namespace hv {

namespace {

struct CategoryRange {
  std::uint8_t Low, High;
};
// Category 10 (WarStars) sits between 3 and 4 by class number.
constexpr CategoryRange kCategoryRanges[TechCategoryCount] = {
    {0, 9},   {10, 19}, {20, 24}, {25, 34}, {40, 49},   {50, 59},   {60, 69},
    {70, 79}, {80, 89}, {90, 99}, {35, 39}, {100, 106}, {107, 109},
};

// Category 0 is a real one, so a failed lookup needs a value outside 0..12. It works because
// LookupCategory leaves its outputs alone when no range matches.
constexpr std::uint8_t kNoCategory = 0xFF;

}  // namespace

void ClearTechLevels() {
  for (auto& side : TechLevels)
    for (auto& category : side) category.Fill(0);
}

void LookupCategory(std::uint8_t value, std::uint8_t byClass, std::uint8_t& first, std::uint8_t& second) {
  if (byClass == 1) {
    for (int c = 0; c < TechCategoryCount; ++c) {
      if (value >= kCategoryRanges[c].Low && value <= kCategoryRanges[c].High) {
        first = static_cast<std::uint8_t>(c);
        second = 0;
        return;
      }
    }
    return;
  }
  if (byClass == 0 && value < TechCategoryCount) {
    first = kCategoryRanges[value].Low;
    second = kCategoryRanges[value].High;
  }
}

std::uint8_t GetTechLevel(std::uint8_t side, std::uint8_t cls, std::uint8_t kind) {
  if (kind < 1 || kind > 5) return 0;
  std::uint8_t category = kNoCategory;
  std::uint8_t unused = 0;
  LookupCategory(cls, 1, category, unused);
  if (category == kNoCategory) return 0;
  return TechLevels[side][category][kind];
}

// Only the kind is checked; side and category index the table as given.
void SetTechLevel(std::uint8_t side, std::uint8_t category, std::uint8_t kind, std::uint8_t value) {
  if (kind < 1 || kind > 5) return;
  TechLevels[side][category][kind] = value;
}

void ApplyTechToUnit(TUnitId id, int mode, std::uint8_t purchasedKind) {
  TUnitRecord& unit = UnitTable[id];
  const std::uint8_t side = id > EnemyUnitBase ? 2 : 1;
  const TUnitClass& cls = ClassTable[unit.Class];
  const std::uint8_t s = GetTechLevel(side, unit.Class, TechShield);
  const std::uint8_t f = GetTechLevel(side, unit.Class, TechFire);
  const std::uint8_t v = GetTechLevel(side, unit.Class, TechSpeed);
  const std::uint8_t r = GetTechLevel(side, unit.Class, TechRadar);
  const std::uint8_t e = GetTechLevel(side, unit.Class, TechEnergy);

  // With class shield 6 and level 2, a unit worn down to 3 goes to 8 in an ordinary mode but only
  // to 4 when a shield mark is bought. At level 0 the shield is left as it stands.
  if (s > 0) {
    if (mode != TechModePurchase) {
      unit.Shield = static_cast<std::uint8_t>(cls.Shield + s);
    } else if (purchasedKind == TechShield) {
      // A bought mark adds one point; damage taken so far stays.
      unit.Shield = static_cast<std::uint8_t>(unit.Shield + 1);
    }
  }
  // These are rebuilt from the class figure rather than added to the unit's present value, so
  // applying the same levels twice does not count them twice.
  unit.Fire = static_cast<std::uint8_t>(cls.Fire + f);
  unit.Speed = static_cast<std::uint8_t>(cls.Speed + v);
  unit.Radar = static_cast<std::uint8_t>(cls.Radar + r);
  unit.Energy = static_cast<std::uint8_t>(cls.Energy + e);

  unit.ShieldBonus = s;
  unit.FireBonus = f;
  unit.SpeedBonus = v;
  unit.RadarBonus = r;
  unit.EnergyBonus = e;
}

void ApplyTechToCategory(std::uint8_t side, std::uint8_t category, std::uint8_t kind, std::uint8_t /*level*/,
                         int mode) {
  std::uint8_t low = 0, high = 0;
  if (category >= TechCategoryCount) return;  // no class range: nothing to apply to
  if (side != 1 && side != 2) return;
  LookupCategory(category, 0, low, high);
  const int base = side == 2 ? EnemyUnitBase : PlayerUnitBase;
  const int count = side == 2 ? EnemyUnitCount : PlayerUnitCount;
  // The range takes in only the side's main ids, base + 1 to base + count.
  for (int id = base + 1; id <= base + count; ++id) {
    const TUnitRecord& unit = UnitTable[id];
    if (unit.Alive == 1 && unit.Class >= low && unit.Class <= high) {
      ApplyTechToUnit(static_cast<TUnitId>(id), mode, kind);
    }
  }
}

}  // namespace hv
