#pragma once
// Technology levels of both parties by class category, and their application to units.
#include <cstdint>

#include "game_state.h"
#include "table.h"

namespace hv {

// 1 shield, 2 fire, 3 speed, 4 radar, 5 energy.
enum TTechKind : std::uint8_t { TechShield = 1, TechFire = 2, TechSpeed = 3, TechRadar = 4, TechEnergy = 5 };
using TTechCategory = std::uint8_t;  // 0..12
constexpr int TechCategoryCount = 13;

// Mode of ApplyTechToUnit for a purchase during the battle.
constexpr int TechModePurchase = 100;

void ClearTechLevels();
// The level of kind (1..5) of the category of cls for side; any other kind, or a class in no
// category (110 and up), gives 0.
std::uint8_t GetTechLevel(std::uint8_t side, std::uint8_t cls, std::uint8_t kind);
// A kind outside 1..5 stores nothing.
void SetTechLevel(std::uint8_t side, std::uint8_t category, std::uint8_t kind, std::uint8_t value);
// byClass = 1: first := the category of class value (second := 0); classes 110..255 leave both
// untouched. byClass = 0: (first, second) := the class range of category value; above 12 untouched.
void LookupCategory(std::uint8_t value, std::uint8_t byClass, std::uint8_t& first, std::uint8_t& second);
// Applies the side's levels to every live unit of the side in the category's class range.
// The caller stores the level first; level is not used, kind only by a purchase (mode 100).
void ApplyTechToCategory(std::uint8_t side, std::uint8_t category, std::uint8_t kind, std::uint8_t level,
                         int mode);
// Sets one unit's figures from its class and its party's levels; refills shots and energy.
// The shield: other modes repair it to class + level when the level is above 0; mode 100 (a
// purchase of kind purchasedKind) adds one point, and only when a shield technology was bought.
void ApplyTechToUnit(TUnitId id, int mode, std::uint8_t purchasedKind = 0);

}  // namespace hv
