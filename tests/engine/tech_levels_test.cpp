/*
 * Checks the table of tech levels and how its levels reach the units. Levels are kept by side,
 * category and kind; a unit's class leads to its category, and LookupCategory answers in both
 * directions. The Apply calls write a side's levels into a unit's bonus fields and work out its
 * values as the ClassTable figure plus the level. Shields are the exception: they are raised only
 * where a shield level exists, and a purchase adds a single point.
 */
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "tech_levels.h"

namespace hv {
namespace {

class TechLevelsTest : public test::NoTechFixture {};

TEST_F(TechLevelsTest, ClassesReadTheLevelsOfTheirCategory) {
  struct Case {
    int cls, category;
  };
  // The first and last class of each range are tried, because the categories do not follow class
  // order: 35 to 39 belong to category 10, between category 3 (25 to 34) and category 4 (40 to
  // 49).
  const Case cases[] = {{0, 0},   {9, 0},   {10, 1},  {19, 1},  {20, 2},   {24, 2},   {25, 3},
                        {34, 3},  {35, 10}, {36, 10}, {39, 10}, {40, 4},   {49, 4},   {50, 5},
                        {59, 5},  {60, 6},  {69, 6},  {70, 7},  {79, 7},   {80, 8},   {89, 8},
                        {90, 9},  {99, 9},  {100, 11}, {106, 11}, {107, 12}, {109, 12}};
  for (const Case& c : cases) {
    ClearTechLevels();
    SetTechLevel(2, static_cast<std::uint8_t>(c.category), TechRadar, 7);
    EXPECT_EQ(GetTechLevel(2, static_cast<std::uint8_t>(c.cls), TechRadar), 7) << "class " << c.cls;
    EXPECT_EQ(GetTechLevel(1, static_cast<std::uint8_t>(c.cls), TechRadar), 0) << "class " << c.cls;
    EXPECT_EQ(GetTechLevel(2, static_cast<std::uint8_t>(c.cls), TechFire), 0) << "class " << c.cls;

    // Mode 1 turns a class into its category and sets the second result to 0. Both start at 99, so
    // an output that was not written would show.
    std::uint8_t first = 99, second = 99;
    LookupCategory(static_cast<std::uint8_t>(c.cls), 1, first, second);
    EXPECT_EQ(first, c.category);
    EXPECT_EQ(second, 0);
  }
}

TEST_F(TechLevelsTest, KindsOutsideOneToFiveAndClassesWithoutCategory) {
  // Every valid level is 3 here, so a 0 read below comes from the bounds on kind or class and not
  // from an empty table.
  for (int cat = 0; cat <= 12; ++cat)
    for (int kind = 1; kind <= 5; ++kind) SetTechLevel(1, static_cast<std::uint8_t>(cat), static_cast<std::uint8_t>(kind), 3);
  EXPECT_EQ(GetTechLevel(1, 36, 0), 0);
  EXPECT_EQ(GetTechLevel(1, 36, 6), 0);
  EXPECT_EQ(GetTechLevel(1, 36, 5), 3);
  EXPECT_EQ(GetTechLevel(1, 110, 1), 0);
  EXPECT_EQ(GetTechLevel(1, 255, 1), 0);

  ClearTechLevels();
  // A kind outside 1 to 5 is ignored without an error, while a wrong side or category throws
  // RangeError.
  SetTechLevel(1, 4, 0, 9);
  SetTechLevel(1, 4, 6, 9);
  for (int kind = 1; kind <= 5; ++kind) EXPECT_EQ(TechLevels[1][4][kind], 0);
  EXPECT_THROW(SetTechLevel(3, 4, 1, 1), RangeError);
  EXPECT_THROW(SetTechLevel(1, 13, 1, 1), RangeError);
}

TEST_F(TechLevelsTest, LookupByCategoryGivesTheClassRange) {
  // Mode 0 turns a category into its first and last class; the row number is the category, so row
  // 10 holds 35 to 39.
  const int ranges[13][2] = {{0, 9},   {10, 19}, {20, 24}, {25, 34}, {40, 49},   {50, 59},  {60, 69},
                             {70, 79}, {80, 89}, {90, 99}, {35, 39}, {100, 106}, {107, 109}};
  for (int cat = 0; cat <= 12; ++cat) {
    std::uint8_t lo = 200, hi = 200;
    LookupCategory(static_cast<std::uint8_t>(cat), 0, lo, hi);
    EXPECT_EQ(lo, ranges[cat][0]) << cat;
    EXPECT_EQ(hi, ranges[cat][1]) << cat;
  }
  // A category or class with no entry leaves both results as the caller set them, so callers must
  // give them a value first.
  std::uint8_t first = 42, second = 43;
  LookupCategory(13, 0, first, second);
  EXPECT_EQ(first, 42);
  EXPECT_EQ(second, 43);
  LookupCategory(110, 1, first, second);
  EXPECT_EQ(first, 42);
  EXPECT_EQ(second, 43);
}

TEST_F(TechLevelsTest, ApplyRepairsTheShieldOnlyWithALevelAndRefillsShotsAndEnergy) {
  TUnitRecord& shielded = Place(60001, 44, 5, 5);
  TUnitRecord& unshielded = Place(60201, 44, 9, 9);
  const TUnitClass& k = ClassTable[44];
  // The damaged shield and empty stores show which values get refilled. With shield level 2 the
  // shield goes from 1 to the class value + 2; without a level it stays at 1, though shots and
  // energy are refilled.
  shielded.Shield = 1;
  shielded.Fire = 0;
  shielded.Energy = 0;
  unshielded.Shield = 1;
  unshielded.Fire = 0;
  unshielded.Energy = 0;
  SetTechLevel(1, 4, TechShield, 2);
  SetTechLevel(1, 4, TechFire, 1);
  SetTechLevel(1, 4, TechSpeed, 3);
  SetTechLevel(1, 4, TechRadar, 1);
  SetTechLevel(1, 4, TechEnergy, 4);
  SetTechLevel(2, 4, TechFire, 2);

  ApplyTechToUnit(60001, 0);
  EXPECT_EQ(shielded.Shield, k.Shield + 2);
  EXPECT_EQ(shielded.Fire, k.Fire + 1);
  EXPECT_EQ(shielded.Speed, k.Speed + 3);
  EXPECT_EQ(shielded.Radar, k.Radar + 1);
  EXPECT_EQ(shielded.Energy, k.Energy + 4);
  EXPECT_EQ(shielded.ShieldBonus, 2);
  EXPECT_EQ(shielded.FireBonus, 1);
  EXPECT_EQ(shielded.SpeedBonus, 3);
  EXPECT_EQ(shielded.RadarBonus, 1);
  EXPECT_EQ(shielded.EnergyBonus, 4);

  ApplyTechToUnit(60201, 0);  // the computer's levels: no shield level
  EXPECT_EQ(unshielded.Shield, 1);
  EXPECT_EQ(unshielded.Fire, k.Fire + 2);
  EXPECT_EQ(unshielded.Energy, k.Energy);
  EXPECT_EQ(unshielded.ShieldBonus, 0);
}

TEST_F(TechLevelsTest, PurchaseAddsOneShieldPointOnlyForAShieldTechnology) {
  TUnitRecord& u = Place(60001, 44, 5, 5);
  const TUnitClass& k = ClassTable[44];
  u.Shield = 1;
  u.Fire = 0;
  SetTechLevel(1, 4, TechShield, 2);

  // The purchase concerns fire, so the shield stays at 1, yet ShieldBonus still takes the side's
  // level of 2.
  ApplyTechToUnit(60001, TechModePurchase, TechFire);
  EXPECT_EQ(u.Shield, 1);
  EXPECT_EQ(u.Fire, k.Fire);  // shots refilled all the same
  EXPECT_EQ(u.ShieldBonus, 2);

  ApplyTechToUnit(60001, TechModePurchase, TechShield);
  EXPECT_EQ(u.Shield, 2);

  ClearTechLevels();
  ApplyTechToUnit(60001, TechModePurchase, TechShield);  // no shield level: untouched
  EXPECT_EQ(u.Shield, 2);
}

TEST_F(TechLevelsTest, CategoryApplicationTouchesOnlyLiveUnitsOfTheSideAndRange) {
  TUnitRecord& warStar = Place(60001, 36, 2, 2);
  TUnitRecord& frigate = Place(60002, 30, 4, 4);
  TUnitRecord& destroyer = Place(60003, 44, 6, 6);
  TUnitRecord& dead = Place(60004, 37, 8, 8);
  TUnitRecord& enemy = Place(60201, 36, 20, 20);
  dead.Alive = 0;
  // With all shots at 0, a unit the call reaches shows by its refill. Categories 3 and 4 have
  // levels too, so the frigate (class 30) and destroyer (class 44) stay at 0 only because category
  // 10 covers classes 35 to 39.
  for (TUnitRecord* u : {&warStar, &frigate, &destroyer, &dead, &enemy}) u->Fire = 0;
  SetTechLevel(1, 10, TechFire, 2);
  SetTechLevel(1, 3, TechFire, 2);
  SetTechLevel(1, 4, TechFire, 2);
  SetTechLevel(2, 10, TechFire, 2);

  ApplyTechToCategory(1, 10, TechFire, 2, TechModePurchase);
  EXPECT_EQ(warStar.Fire, ClassTable[36].Fire + 2);
  EXPECT_EQ(warStar.FireBonus, 2);
  EXPECT_EQ(frigate.Fire, 0);
  EXPECT_EQ(destroyer.Fire, 0);
  EXPECT_EQ(dead.Fire, 0);
  EXPECT_EQ(enemy.Fire, 0);

  ApplyTechToCategory(2, 10, TechFire, 2, 0);
  EXPECT_EQ(enemy.Fire, ClassTable[36].Fire + 2);
  EXPECT_EQ(frigate.Fire, 0);
}

TEST_F(TechLevelsTest, CategoryPurchaseRaisesShieldsOfTheCategoryByOne) {
  TUnitRecord& a = Place(60001, 44, 2, 2);
  TUnitRecord& b = Place(60002, 45, 4, 4);
  a.Shield = 1;
  b.Shield = ClassTable[45].Shield + 1;  // full under mark 1
  SetTechLevel(1, 4, TechShield, 2);
  // Both ships gain one point: the damaged one goes from 1 to 2 and is not repaired, the undamaged
  // one reaches the new full value, class + 2.
  ApplyTechToCategory(1, 4, TechShield, 2, TechModePurchase);
  EXPECT_EQ(a.Shield, 2);
  EXPECT_EQ(b.Shield, ClassTable[45].Shield + 2);
}

}  // namespace
}  // namespace hv
