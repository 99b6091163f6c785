/*
 * Builds one page of technologies from TechnologyTable and sells from it by row number.
 * PrepareTechnologyCentre must run first, since it builds the table that the pages are filled
 * from. Purchases change the stored level, the shown page and the existing units, in that order.
 */
#include "technology_rules.h"

#include "battle_host.h"
#include "game_state.h"
#include "scenario.h"
#include "screen_state.h"
#include "technology_table.h"

namespace hv {

Table<TTechListEntry, 1, 50> TechDisplayList;
std::uint8_t TechPageKind = TechShield;

namespace {

constexpr std::uint8_t NoticeOutOfResources = 57;
// Mission restrictions 11..14 stop technology purchases with notices 251..254, higher ones silently.
constexpr std::uint8_t FirstTechRestriction = 11;
constexpr std::uint8_t LastToldTechRestriction = 14;
constexpr std::uint8_t FirstRestrictionNotice = 251;

std::string TechnologyName(std::uint8_t kind, std::uint8_t mark) {
  static const char* const kPrefix[] = {
      "", "Extended Shield ", "Extended Fire ", "Extended Speed ", "Extended Radar ", "Extended Range "};
  return (kind >= TechShield && kind <= TechEnergy ? kPrefix[kind] : "") + std::to_string(mark);
}

// With level 1 owned, mark 1 is owned, mark 2 is available and mark 3 needs the previous one.
std::uint8_t StatusOf(const TTechnology& t) {
  const int owned = TechLevels[OwnerPlayer][t.Category][t.Kind];
  if (owned >= t.Mark) return TechOwned;
  return t.Mark - owned == 1 ? TechAvailable : TechPreviousNeeded;
}

}  // namespace

int BuildTechDisplayList(std::uint8_t kind) {
  // Rows left over keep Kind 0, by which CanBuyTechnology knows an empty row.
  TechDisplayList.Fill(TTechListEntry{});
  int n = 0;
  for (const TTechnology& t : TechnologyTable) {
    if (t.Kind == 0 || t.Kind != kind) continue;
    TTechListEntry& e = TechDisplayList[++n];
    e.Category = t.Category;
    e.Kind = t.Kind;
    e.CategoryName = GetCategoryName(t.Category);
    e.Name = TechnologyName(t.Kind, t.Mark);
    e.Mark = t.Mark;
    e.Amount = t.Amount;
    e.Price = t.Price;
    e.Status = StatusOf(t);
  }
  return n;
}

int ShowTechPage(std::uint8_t kind) {
  // Remembered so that BuyTechnology can rebuild the same page.
  TechPageKind = kind;
  return BuildTechDisplayList(kind);
}

int PrepareTechnologyCentre() {
  BuildTechnologyTable();
  return ShowTechPage(TechShield);
}

TTechCheck CanBuyTechnology(int row) {
  const TTechListEntry& e = TechDisplayList[row];
  if (e.Kind == 0) return {TechVerdict::NoTechnology, 0, ""};
  if (e.Status == TechOwned) return {TechVerdict::Owned, 0, "You already have this technology"};
  if (e.Status == TechPreviousNeeded) {
    // Relies on the row above holding the mark before. With nothing owned, mark 3 names mark 2,
    // although mark 1 has to be bought first.
    return {TechVerdict::PreviousNeeded, 0, "You should have " + TechDisplayList[row - 1].Name.str() + " first."};
  }
  // Comes before the restriction test, so a player short of points gets notice 57 even when a
  // restriction applies.
  if (ProductionPoints < e.Price) return {TechVerdict::Refused, NoticeOutOfResources, ""};
  const std::uint8_t r = CurrentScenario.Restriction;
  if (r >= FirstTechRestriction) {
    // Restriction 13 gives 251 + 13 - 11 = 253. Notice 0 makes BuyTechnology show nothing, but the
    // verdict is still Refused.
    const std::uint8_t notice =
        r <= LastToldTechRestriction ? static_cast<std::uint8_t>(FirstRestrictionNotice + r - FirstTechRestriction) : 0;
    return {TechVerdict::Refused, notice, ""};
  }
  return {TechVerdict::Accepted, 0, ""};
}

TechVerdict BuyTechnology(int row) {
  const TTechCheck check = CanBuyTechnology(row);
  if (!check.Message.empty()) Host().MessageBox(check.Message);
  if (check.Notice != 0) {
    NoticeCode = check.Notice;
    Host().ShowNotice();
  }
  if (check.Verdict != TechVerdict::Accepted) return check.Verdict;
  // A copy, because the rebuild below refills TechDisplayList before the last call uses the entry.
  const TTechListEntry e = TechDisplayList[row];
  // Cannot fall below zero: CanBuyTechnology has compared the same price with the points.
  ProductionPoints -= e.Price;
  SetTechLevel(OwnerPlayer, e.Category, e.Kind, e.Amount);
  // Follows SetTechLevel so that the statuses are worked out from the new level.
  BuildTechDisplayList(TechPageKind);
  ApplyTechToCategory(OwnerPlayer, e.Category, e.Kind, e.Amount, TechModePurchase);
  return TechVerdict::Accepted;
}

}  // namespace hv
