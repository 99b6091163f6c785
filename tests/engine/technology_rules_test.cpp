/*
 * Checks the technology centre: its table of technologies, the page of one kind that is shown, and
 * the purchase. PrepareTechnologyCentre fills the table and shows the shield page; ShowTechPage
 * lists the rows of another kind, each with a status worked out from the player's levels.
 * CanBuyTechnology and BuyTechnology take a row of the shown page, so the page has to be chosen
 * first. A purchase takes the price from ProductionPoints, stores the level, applies it to the
 * player's units and renews the statuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_fixture.h"
#include "scenario.h"
#include "tech_levels.h"
#include "technology_rules.h"
#include "technology_table.h"

namespace hv {
namespace {

class Technology : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    PrepareTechnologyCentre();
  }
  // The row of the shown page with this category and mark.
  static int RowOf(int category, int mark) {
    // Searches only the page now shown, so look a row up again after changing the page. A result
    // of 0 means there is no such row.
    for (int r = 1; r <= TechDisplayList.High; ++r) {
      const TTechListEntry& e = TechDisplayList[r];
      if (e.Kind != 0 && e.Category == category && e.Mark == mark) return r;
    }
    return 0;
  }
  // Counts recorded host calls that match the whole text, arguments included.
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : host.calls) n += c == call ? 1 : 0;
    return n;
  }
};

TEST_F(Technology, TheTableHoldsNinetyFourRecordsByKindCategoryAndMark) {
  int filled = 0;
  // The five kinds fill 27 + 20 + 27 + 12 + 8 = 94 records, so shields end at 27, fire starts at
  // 28, speed ends at 74 and energy starts at 87.
  for (int i = 1; i <= 100; ++i) filled += TechnologyTable[i].Kind != 0 ? 1 : 0;
  EXPECT_EQ(filled, TechnologyCount);
  for (int i = TechnologyCount + 1; i <= 100; ++i) EXPECT_EQ(TechnologyTable[i], TTechnology{}) << i;
  EXPECT_EQ(TechnologyTable[1], (TTechnology{0, TechShield, 1, 1, 450}));
  EXPECT_EQ(TechnologyTable[27], (TTechnology{10, TechShield, 3, 3, 750}));
  EXPECT_EQ(TechnologyTable[28], (TTechnology{1, TechFire, 1, 1, 780}));
  EXPECT_EQ(TechnologyTable[74], (TTechnology{10, TechSpeed, 3, 3, 1600}));
  EXPECT_EQ(TechnologyTable[86], (TTechnology{6, TechRadar, 1, 1, 1200}));
  EXPECT_EQ(TechnologyTable[87], (TTechnology{1, TechEnergy, 1, 20, 310}));
  EXPECT_EQ(TechnologyTable[94], (TTechnology{9, TechEnergy, 1, 50, 600}));
  for (int i = 2; i <= TechnologyCount; ++i) {
    const TTechnology& a = TechnologyTable[i - 1];
    const TTechnology& b = TechnologyTable[i];
    // Sorted by kind, then category, with marks rising by exactly one inside a category. The row
    // after mark 1 is therefore mark 2 of the same category, if it has one.
    const bool ordered =
        a.Kind < b.Kind ||
        (a.Kind == b.Kind && (a.Category < b.Category || (a.Category == b.Category && a.Mark + 1 == b.Mark)));
    EXPECT_TRUE(ordered) << i;
  }
}

struct PageCase {
  std::uint8_t kind;
  int rows;
  const char* first_name;
  const char* last_category;
};

// Each case runs on a fresh fixture whose set-up has already shown the shield page, so every page
// is built over 27 earlier rows.
class TechPage : public Technology, public ::testing::WithParamInterface<PageCase> {};

TEST_P(TechPage, ListsTheTechnologiesOfItsKind) {
  const PageCase c = GetParam();
  EXPECT_EQ(ShowTechPage(c.kind), c.rows);
  EXPECT_EQ(TechPageKind, c.kind);
  EXPECT_EQ(TechDisplayList[1].Name.str(), c.first_name);
  EXPECT_EQ(TechDisplayList[c.rows].CategoryName.str(), c.last_category);
  // The row after the last must be blank. On the radar page that is row 13, which held a shield
  // technology before.
  EXPECT_EQ(TechDisplayList[c.rows + 1], TTechListEntry{});
  for (int r = 1; r <= c.rows; ++r) EXPECT_EQ(TechDisplayList[r].Kind, c.kind) << r;
}

INSTANTIATE_TEST_SUITE_P(Kinds, TechPage,
                         ::testing::Values(PageCase{TechShield, 27, "Extended Shield 1", "WarStar"},
                                           PageCase{TechFire, 20, "Extended Fire 1", "WarStar"},
                                           PageCase{TechSpeed, 27, "Extended Speed 1", "WarStar"},
                                           PageCase{TechRadar, 12, "Extended Radar 1", "BattleShip"},
                                           PageCase{TechEnergy, 8, "Extended Range 1", "Auxiliary"}));

TEST_F(Technology, CategoryNamesAndExampleClasses) {
  EXPECT_EQ(GetCategoryName(0), "Tranporter");
  EXPECT_EQ(GetCategoryName(8), "Fight./Interc./Bomb.");
  EXPECT_EQ(GetCategoryName(12), "Radar");
  EXPECT_EQ(GetCategoryName(13), "");
  EXPECT_EQ(GetCategoryName(-1), "");
  // Slot 8 holds class 88 and not 87, so a class cannot be worked out as the first class plus the
  // slot.
  const TCategoryClasses aircraft = GetCategoryClasses(8);
  EXPECT_EQ(aircraft[1], 80);
  EXPECT_EQ(aircraft[8], 88);
  // Unused slots hold 0: this category has three example classes, and slot 4 ends the list.
  const TCategoryClasses explorers = GetCategoryClasses(2);
  EXPECT_EQ(explorers[3], 23);
  EXPECT_EQ(explorers[4], 0);
  EXPECT_EQ(GetCategoryClasses(13), TCategoryClasses{});
}

TEST_F(Technology, StatusFollowsThePlayersLevels) {
  SetTechLevel(OwnerPlayer, 5, TechShield, 2);  // a scenario's start levels count as owned marks
  // The status is stored in the row, so the list is built again after a level changes. Level 2 in
  // category 5 owns marks 1 and 2 and opens mark 3; with no level in category 6 only mark 1 is
  // open.
  BuildTechDisplayList(TechShield);
  EXPECT_EQ(TechDisplayList[RowOf(5, 1)].Status, TechOwned);
  EXPECT_EQ(TechDisplayList[RowOf(5, 2)].Status, TechOwned);
  EXPECT_EQ(TechDisplayList[RowOf(5, 3)].Status, TechAvailable);
  EXPECT_EQ(TechDisplayList[RowOf(6, 1)].Status, TechAvailable);
  EXPECT_EQ(TechDisplayList[RowOf(6, 2)].Status, TechPreviousNeeded);
  EXPECT_EQ(TechDisplayList[RowOf(6, 3)].Status, TechPreviousNeeded);
}

TEST_F(Technology, RefusalsComeInTheirOrder) {
  ShowTechPage(TechFire);
  const int owned = RowOf(5, 1), next = RowOf(5, 2);
  SetTechLevel(OwnerPlayer, 5, TechFire, 1);
  BuildTechDisplayList(TechFire);
  // No points and a restriction together give several reasons to refuse at once, so each answer
  // shows which check comes first.
  ProductionPoints = 0;
  CurrentScenario.Restriction = 11;
  // Owned before the price, the previous mark before the price, the price before the restriction.
  EXPECT_EQ(CanBuyTechnology(owned), (TTechCheck{TechVerdict::Owned, 0, "You already have this technology"}));
  const int third = RowOf(5, 3);
  EXPECT_EQ(CanBuyTechnology(third),
            (TTechCheck{TechVerdict::PreviousNeeded, 0, "You should have Extended Fire 2 first."}));
  EXPECT_EQ(CanBuyTechnology(next), (TTechCheck{TechVerdict::Refused, 57, ""}));
  ProductionPoints = 10000;
  struct Case {
    std::uint8_t restriction, notice;
    TechVerdict verdict;
  };
  // With enough points only the restriction decides. Values 11 to 14 refuse with notice 240 +
  // restriction, so 13 gives 253; 15 refuses without a notice, and 1, 4 and 10 let the purchase
  // through.
  for (const Case& c :
       {Case{11, 251, TechVerdict::Refused}, Case{12, 252, TechVerdict::Refused}, Case{13, 253, TechVerdict::Refused},
        Case{14, 254, TechVerdict::Refused}, Case{15, 0, TechVerdict::Refused}, Case{1, 0, TechVerdict::Accepted},
        Case{4, 0, TechVerdict::Accepted}, Case{10, 0, TechVerdict::Accepted}}) {
    CurrentScenario.Restriction = c.restriction;
    EXPECT_EQ(CanBuyTechnology(next), (TTechCheck{c.verdict, c.notice, ""})) << int{c.restriction};
  }
  // The fire page has 20 rows, so row 21 is the first one without a technology.
  EXPECT_EQ(CanBuyTechnology(21).Verdict, TechVerdict::NoTechnology);
}

TEST_F(Technology, ARefusalIsToldAndChangesNothing) {
  ShowTechPage(TechFire);
  const int second = RowOf(5, 2);
  ProductionPoints = 10000;
  // A missing earlier mark is told in a message box and a restriction by a notice. Neither takes
  // points or stores a level.
  EXPECT_EQ(BuyTechnology(second), TechVerdict::PreviousNeeded);
  EXPECT_EQ(Count("MessageBox You should have Extended Fire 1 first."), 1);
  CurrentScenario.Restriction = 13;
  EXPECT_EQ(BuyTechnology(RowOf(5, 1)), TechVerdict::Refused);
  EXPECT_EQ(Count("ShowNotice 253"), 1);
  EXPECT_EQ(ProductionPoints, 10000);
  EXPECT_EQ(TechLevels[OwnerPlayer][5][TechFire], 0);
}

TEST_F(Technology, APriceEqualToThePointsLeavesNothing) {
  const int row = RowOf(9, 1);  // shield mark 1 of the auxiliaries: 200
  ProductionPoints = 200;
  EXPECT_EQ(BuyTechnology(row), TechVerdict::Accepted);
  EXPECT_EQ(ProductionPoints, 0);
  // The purchase renews the page itself: the bought row turns to owned and the next one, mark 2 of
  // the same category, becomes available without a call from the test.
  EXPECT_EQ(TechDisplayList[row].Status, TechOwned);
  EXPECT_EQ(TechDisplayList[row + 1].Status, TechAvailable);
}

TEST_F(Technology, ABoughtTechnologyAppliesToTheUnitsOfItsCategory) {
  Place(60001, 43, 5, 5);    // a destroyer: category 4
  Place(60002, 44, 6, 5);    // another
  Place(60003, 25, 7, 5);    // a gunboat: category 3
  Place(60201, 43, 20, 20);  // the computer's destroyer
  ShowTechPage(TechSpeed);
  ProductionPoints = 5000;
  ASSERT_EQ(BuyTechnology(RowOf(4, 1)), TechVerdict::Accepted);
  // Speed mark 1 for category 4 costs 790, which leaves 4210. Only the player's classes 43 and 44
  // gain a point of speed; class 25 is in another category and 60201 is on the other side.
  EXPECT_EQ(ProductionPoints, 5000 - 790);
  EXPECT_EQ(TechLevels[OwnerPlayer][4][TechSpeed], 1);
  EXPECT_EQ(UnitTable[60001].Speed, ClassTable[43].Speed + 1);
  EXPECT_EQ(UnitTable[60002].Speed, ClassTable[44].Speed + 1);
  EXPECT_EQ(UnitTable[60003].Speed, ClassTable[25].Speed);
  EXPECT_EQ(UnitTable[60201].Speed, ClassTable[43].Speed);
}

TEST_F(Technology, AnEnergyTechnologyStoresItsAmountAndIsOwnedAfterOnePurchase) {
  ShowTechPage(TechEnergy);
  ProductionPoints = 1000;
  ASSERT_EQ(TechDisplayList[1].Amount, 20);
  ASSERT_EQ(BuyTechnology(1), TechVerdict::Accepted);
  // Energy stores the record's Amount, 20, and not its mark of 1. Since 20 is above the only mark,
  // the row counts as owned, and the second attempt leaves the points at 690.
  EXPECT_EQ(TechLevels[OwnerPlayer][1][TechEnergy], 20);
  EXPECT_EQ(TechDisplayList[1].Status, TechOwned);
  EXPECT_EQ(BuyTechnology(1), TechVerdict::Owned);
  EXPECT_EQ(ProductionPoints, 1000 - 310);
}

TEST_F(Technology, PreparationShowsTheShieldPageAfresh) {
  ShowTechPage(TechRadar);
  // Emptying the table and leaving the radar page shown proves that preparation fills all the
  // records again and goes back to shields. It returns the number of rows on that page, 27.
  TechnologyTable.Fill(TTechnology{});
  EXPECT_EQ(PrepareTechnologyCentre(), 27);
  EXPECT_EQ(TechPageKind, TechShield);
  EXPECT_EQ(TechnologyTable[94].Kind, TechEnergy);
}

}  // namespace
}  // namespace hv
