/*
 * Keeps the purchase queue in step with ProductionPoints: a unit is paid for when queued and
 * refunded when taken off. CheckPurchase judges a class without changing anything, and
 * ChangePurchaseQueue acts on its verdict and updates count, pictures and points together.
 * FinishPurchasing turns the queue into units, empties it and decides which screen follows.
 */
#include "purchase_rules.h"

#include "battle_host.h"
#include "deployment_rules.h"
#include "game_state.h"
#include "scenario.h"
#include "screen_state.h"
#include "stations.h"
#include "unit_classes.h"
#include "unit_creation.h"

namespace hv {

namespace {

constexpr int SoundPurchase = 254;
constexpr int SoundClick = 253;

// Class 0 has no row; callers treat row 0 as not on the list.
int RowOf(std::uint8_t cls) { return cls == 0 ? 0 : LookupPurchaseList(0, cls).first; }

// The class the mission's restriction forbids shows this notice; 0 when it is allowed.
std::uint8_t RestrictionNotice(std::uint8_t cls) {
  // Restriction 1 refuses every class, while 2 to 4 refuse only the classes they test for.
  switch (CurrentScenario.Restriction) {
    case 1: return 251;
    case 2: return IsStealthClass(cls) ? 252 : 0;
    case 3: return IsAircraftClass(cls) ? 253 : 0;
    case 4: return (IsMothershipClass(cls) || IsAircraftClass(cls)) ? 254 : 0;
    default: return 0;
  }
}

bool PlayerOwnsAStation() {
  for (int k = 1; k <= StationCount(); ++k)
    if (StationTable[k].Owner == OwnerPlayer) return true;
  return false;
}

int LivePlayerUnitsOf(std::uint8_t cls) {
  int n = 0;
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    const TUnitRecord& u = UnitTable[PlayerUnitBase + k];
    if (u.Alive != 0 && u.Class == cls) ++n;
  }
  return n;
}

std::uint16_t QueuePicture(std::uint8_t cls) {
  const int base = ClassTable[cls].PictureRow * 8;
  const bool variant = IsWarStarClass(cls) || IsRadarStationClass(cls);
  return static_cast<std::uint16_t>(variant ? base + GetPictureVariant(cls) : base);
}

}  // namespace

// The first failed test decides the notice, so a class that is both too dear and restricted
// reports the price.
TPurchaseCheck CheckPurchase(std::uint8_t cls) {
  const int row = RowOf(cls);
  if (row == 0) return {PurchaseVerdict::NotOnList, 0};
  if (ProductionPoints < ClassTable[cls].Price) return {PurchaseVerdict::Refused, 57};
  if (const std::uint8_t notice = RestrictionNotice(cls); notice != 0) return {PurchaseVerdict::Refused, notice};
  // Aircraft, artillery and radars are put down by hand next to an own station. Units of these
  // classes already queued do not count against the free cells.
  if (IsAircraftClass(cls) || IsFixedClass(cls)) {
    if (!PlayerOwnsAStation()) return {PurchaseVerdict::Refused, 255};
    if (!HasFreeDeploymentCell()) return {PurchaseVerdict::Refused, 250};
  }
  const int limit = IsTwoCellClass(cls) ? TwoCellClassLimit : ClassLimit;
  // Queued units count like living ones: with 3 alive and 2 queued, a limit of 5 is already
  // reached.
  if (LivePlayerUnitsOf(cls) + PurchaseQueueCounts[row] >= limit) return {PurchaseVerdict::AtClassLimit, 0};
  return {PurchaseVerdict::Accepted, 0};
}

bool ChangePurchaseQueue(std::uint8_t cls, bool add) {
  const int row = RowOf(cls);
  // This also covers the NotOnList verdict, which is why the add branch handles only the other two
  // refusals.
  if (row == 0) return false;
  const std::uint16_t price = ClassTable[cls].Price;
  const int n = PurchaseQueueCounts[row];
  if (add) {
    const TPurchaseCheck check = CheckPurchase(cls);
    if (check.Verdict == PurchaseVerdict::Refused) {
      NoticeCode = check.Notice;
      Host().ShowNotice();
      return false;
    }
    if (check.Verdict == PurchaseVerdict::AtClassLimit) {
      Host().MessageBox("YOU CANT HAVE MORE UNITS OF THIS TYPE.");
      return false;
    }
    ProductionPoints -= price;
    const int m = n + 1;
    PurchaseQueueCounts[row] = static_cast<std::uint8_t>(m);
    if (IsTwoCellClass(cls)) {
      // A two-cell ship fills two picture slots: the third one queued takes slots 5 and 6, with
      // the picture of the following row in the odd slot.
      PurchaseQueuePictures[2 * m - 1][row] = static_cast<std::uint16_t>((ClassTable[cls].PictureRow + 1) * 8);
      PurchaseQueuePictures[2 * m][row] = static_cast<std::uint16_t>(ClassTable[cls].PictureRow * 8);
    } else {
      PurchaseQueuePictures[m][row] = QueuePicture(cls);
    }
  } else {
    // Without this test an empty row would pay out a refund and its count would wrap to 255.
    if (n == 0) return false;
    ProductionPoints += price;
    if (IsTwoCellClass(cls)) {
      // Removal clears the slots of the last unit queued, so the pictures stay without gaps.
      PurchaseQueuePictures[2 * n - 1][row] = EmptyQueueSlot;
      PurchaseQueuePictures[2 * n][row] = EmptyQueueSlot;
    } else {
      PurchaseQueuePictures[n][row] = EmptyQueueSlot;
    }
    PurchaseQueueCounts[row] = static_cast<std::uint8_t>(n - 1);
  }
  return true;
}

void ClearPurchaseQueue() {
  // Points are not refunded here; units taken off singly go through ChangePurchaseQueue.
  PurchaseQueueCounts.Fill(0);
  for (int s = 0; s <= PurchaseQueueSlots; ++s) PurchaseQueuePictures[s].Fill(EmptyQueueSlot);
}

bool PurchaseClick(std::uint8_t cls) {
  Host().PlaySoundEffect(SoundPurchase);
  return ChangePurchaseQueue(cls, true);
}

bool RemoveClick(std::uint8_t cls) {
  Host().PlaySoundEffect(SoundPurchase);
  return ChangePurchaseQueue(cls, false);
}

PurchaseExit FinishPurchasing() {
  Host().PlaySoundEffect(SoundClick);
  // Must come before the queue is cleared, as the queue is the record of what was bought.
  CommitPurchases();
  // The queued units now exist (or found no slot): they are not to be made twice.
  ClearPurchaseQueue();
  // Any slot counts: with the first slots lost and nothing made in them the screen could never close.
  bool any = false;
  // Units from earlier turns count too, so a player with a living unit may leave without buying.
  for (int k = 1; k <= MaxPlayerUnits && !any; ++k) any = UnitTable[PlayerUnitBase + k].Alive != 0;
  if (!any) {
    Host().MessageBox("YOU MUST BUY SOMETHING.");
    return PurchaseExit::StayOpen;
  }
  // The briefing follows before the first turn and after loading a saved game; otherwise play goes
  // on at HQ.
  return (TurnNumber == 0 || ResumingSavedGame != 0) ? PurchaseExit::Briefing : PurchaseExit::HQ;
}

}  // namespace hv
