// What the unit card and the status strip show: stat rows and their caps, technology marks by
// slot, attack marks by slot, the strip's boxes, and the faction names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_fixture.h"
#include "card_figures.h"
#include "tech_levels.h"

namespace hv {
namespace {

class CardFiguresTest : public test::NoTechFixture {};

// One stat row of a unit. The test casts value and bonus to the record's bytes, so keep both
// within 0..255.
struct StatCase {
  const char* what;
  int cls;
  StatRow row;
  int value, bonus;
  // In order: the points, the capacity (class points plus bonus), the stubs for each of them, and
  // the energy row's flag and length. Shield 4 with bonus 1 on class 43 gives 4 of 6 + 1 = 7.
  TStatFigures expected;
};

class StatFiguresTest : public CardFiguresTest, public ::testing::WithParamInterface<StatCase> {};

// Class 43 (Destroyer): speed 3, shield 6, fire 2; class 37 (Planet WarStar): shield 16.
TEST_P(StatFiguresTest, ARowShowsItsPointsAndStubsWithinTheCard) {
  const StatCase& c = GetParam();
  TUnitRecord& u = Place(PlayerUnitBase + 1, c.cls, 5, 5);
  switch (c.row) {
    case StatRow::Fire: u.Fire = static_cast<std::uint8_t>(c.value), u.FireBonus = static_cast<std::uint8_t>(c.bonus); break;
    case StatRow::Shield: u.Shield = static_cast<std::uint8_t>(c.value), u.ShieldBonus = static_cast<std::uint8_t>(c.bonus); break;
    case StatRow::Speed: u.Speed = static_cast<std::uint8_t>(c.value), u.SpeedBonus = static_cast<std::uint8_t>(c.bonus); break;
    case StatRow::Energy: u.Energy = static_cast<std::uint8_t>(c.value), u.EnergyBonus = static_cast<std::uint8_t>(c.bonus); break;
  }
  EXPECT_EQ(StatFigures(PlayerUnitBase + 1, c.row), c.expected) << c.what;
}

// Stubs stop at 14 while the figures stay whole: fire 255 with bonus 255 has capacity 2 + 255 =
// 257, which a byte could not hold. Points may exceed capacity, as in speed 5 of 3. Energy has no
// stubs; its length stops at 71, and classes 80, 100 and 107 get numbers alone.
INSTANTIATE_TEST_SUITE_P(
    Rows, StatFiguresTest,
    ::testing::Values(
        StatCase{"shield 4 of 7", 43, StatRow::Shield, 4, 1, {4, 7, 4, 7, false, 0}},
        StatCase{"fire full", 43, StatRow::Fire, 2, 0, {2, 2, 2, 2, false, 0}},
        StatCase{"speed above its capacity", 43, StatRow::Speed, 5, 0, {5, 3, 5, 3, false, 0}},
        StatCase{"a WarStar's shield with bonus", 37, StatRow::Shield, 19, 3, {19, 19, 14, 14, false, 0}},
        StatCase{"the largest figure", 43, StatRow::Fire, 255, 255, {255, 257, 14, 14, false, 0}},
        StatCase{"energy 30", 43, StatRow::Energy, 30, 0, {30, 30, 0, 0, true, 30}},
        StatCase{"energy beyond the room", 43, StatRow::Energy, 200, 10, {200, 40, 0, 0, true, 71}},
        StatCase{"aircraft energy", 80, StatRow::Energy, 30, 0, {30, 30, 0, 0, false, 0}},
        StatCase{"artillery energy", 100, StatRow::Energy, 30, 0, {30, 30, 0, 0, false, 0}},
        StatCase{"radar station energy", 107, StatRow::Energy, 30, 0, {30, 30, 0, 0, false, 0}}));

// Shield and fire give one mark per level, but energy at level 2 gives a single mark. Levels
// belong to a party and a category, so the computer's card and class 30 stay empty.
TEST_F(CardFiguresTest, TechMarksFillTheSlotsKindByKindEnergyOnce) {
  // Class 43 is in category 4 (destroyers).
  SetTechLevel(OwnerPlayer, 4, TechShield, 3);
  SetTechLevel(OwnerPlayer, 4, TechFire, 2);
  SetTechLevel(OwnerPlayer, 4, TechEnergy, 2);
  EXPECT_EQ(CardTechMarks(OwnerPlayer, 43),
            (std::vector<TTechKind>{TechShield, TechShield, TechShield, TechFire, TechFire, TechEnergy}));
  EXPECT_TRUE(CardTechMarks(OwnerComputer, 43).empty());
  EXPECT_TRUE(CardTechMarks(OwnerPlayer, 30).empty());  // another category
}

// Shield, fire and speed alone would make 12 marks, so the last two speed marks and energy are
// dropped.
TEST_F(CardFiguresTest, TechMarksStopAtTenSlots) {
  SetTechLevel(OwnerComputer, 4, TechShield, 4);
  SetTechLevel(OwnerComputer, 4, TechFire, 4);
  SetTechLevel(OwnerComputer, 4, TechSpeed, 4);
  SetTechLevel(OwnerComputer, 4, TechEnergy, 9);
  EXPECT_EQ(CardTechMarks(OwnerComputer, 43),
            (std::vector<TTechKind>{TechShield, TechShield, TechShield, TechShield, TechFire, TechFire, TechFire,
                                    TechFire, TechSpeed, TechSpeed}));
}

// The party follows from the unit's number, with no unit placed here: offset 91 reads the
// computer's levels, though 1 and 101 read the player's.
TEST_F(CardFiguresTest, ACardShowsTheLevelsOfItsUnitsParty) {
  EXPECT_EQ(CardTechOwner(PlayerUnitBase + 1), OwnerPlayer);
  EXPECT_EQ(CardTechOwner(PlayerUnitBase + 101), OwnerPlayer);
  EXPECT_EQ(CardTechOwner(EnemyUnitBase + 1), OwnerComputer);
  EXPECT_EQ(CardTechOwner(PlayerUnitBase + 91), OwnerComputer);  // a special target
}

struct MarkCase {
  int marks, artillery;
  // Mark numbers from the first slot on; -1 is an empty slot.
  TAttackMarkSlots slots;
};

class AttackMarksTest : public CardFiguresTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(AttackMarksTest, EachMarkTakesTheNextSlot) {
  const MarkCase& c = GetParam();
  TUnitRecord& u = Place(PlayerUnitBase + 1, 43, 5, 5);
  u.AttackMarks = static_cast<std::uint8_t>(c.marks);
  u.ArtilleryMark = static_cast<std::uint8_t>(c.artillery);
  EXPECT_EQ(CardAttackMarks(PlayerUnitBase + 1), c.slots) << c.marks << " " << c.artillery;
}

// The decimal digits of AttackMarks, from the hundreds down, stand for marks 0, 1 and 2, and a
// nonzero digit counts once: 120 gives 0 and 1, 200 gives 0. A nonzero artillery mark adds 3 in
// the next slot; if 111 has filled all three, it takes the place of mark 2.
INSTANTIATE_TEST_SUITE_P(Marks, AttackMarksTest,
                         ::testing::Values(MarkCase{0, 0, {-1, -1, -1}}, MarkCase{120, 1, {0, 1, 3}},
                                           MarkCase{111, 0, {0, 1, 2}}, MarkCase{111, 1, {0, 1, 3}},
                                           MarkCase{1, 0, {2, -1, -1}}, MarkCase{10, 1, {1, 3, -1}},
                                           MarkCase{0, 2, {3, -1, -1}}, MarkCase{200, 0, {0, -1, -1}}));

TEST_F(CardFiguresTest, OnlyALiveOwnMainUnitShowsAttackMarks) {
  const TAttackMarkSlots none{-1, -1, -1};
  for (TUnitId id : {TUnitId(EnemyUnitBase + 1), TUnitId(PlayerUnitBase + 91), TUnitId(PlayerUnitBase + 2)}) {
    TUnitRecord& u = Place(id, 43, 5 + id % 10, 5);
    // All three marks are set, so an empty result must come from the unit's number or its Alive
    // flag.
    u.AttackMarks = 111;
    if (id == PlayerUnitBase + 2) u.Alive = 0;
    EXPECT_EQ(CardAttackMarks(id), none) << id;
  }
}

TEST_F(CardFiguresTest, TheStripCountsLiveUnitsAndTheActedOnes) {
  for (int k = 1; k <= 14; ++k) {
    TUnitRecord& u = Place(static_cast<TUnitId>(PlayerUnitBase + k), 43, k, 3);
    u.Acted = k % 2 == 0 ? 1 : 0;                  // 7 acted
    if (k == 4 || k == 7) u.Alive = 0;             // one acted, one not
  }
  // Live units, then those of them that acted: 14 - 2 = 12 and 7 - 1 = 6, as dead unit 4 had
  // acted.
  EXPECT_EQ(StatusStripBoxCounts(), (TStripBoxes{12, 6}));
}

TEST_F(CardFiguresTest, TheStripHoldsNoMoreBoxesThanItHasRoomFor) {
  for (int k = 1; k <= 60; ++k) {
    TUnitRecord& u = Place(static_cast<TUnitId>(PlayerUnitBase + k), 43, 0, 0);
    u.Acted = k <= 55 ? 1 : 0;
  }
  // 60 live and 55 acted both exceed the limit, so each count needs its own cap.
  EXPECT_EQ(StatusStripBoxCounts(), (TStripBoxes{StatusStripBoxes, StatusStripBoxes}));
}

TEST(SideNames, EverySideHasItsNameAndOthersLeaveTheStringAlone) {
  const char* names[] = {"United Planets of America", "Fourth Reich", "United Stars Kingdom",
                         "Chipan Empire", "Worlds of Canada", "Scandinavian Federation",
                         "Stella d` Italia", "Benelux", "Australian Planets", "Great New Zealand",
                         "USSP - Soviet Planets", "South American Star Union"};
  for (int side = 1; side <= 12; ++side) {
    std::string name = "before";
    GetSideName(side, name);
    EXPECT_EQ(name, names[side - 1]);
  }
  // Nothing is written for a number outside 1..12, so a caller must put its default in the string
  // first.
  for (int side : {0, 13, 255, -1}) {
    std::string name = "before";
    GetSideName(side, name);
    EXPECT_EQ(name, "before") << side;
  }
}

}  // namespace
}  // namespace hv
