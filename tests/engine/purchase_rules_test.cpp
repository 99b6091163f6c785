/*
 * Checks the rules for buying units: what may be queued, what it costs, and what finishing makes
 * of the queue. ChangePurchaseQueue, or the click functions with their sound, moves points and
 * queue counts together, while CheckPurchase gives the verdict alone. FinishPurchasing then turns
 * the queue into units and names the screen to go to. These functions work on global state, so the
 * fixture sets up the map, entry area, queue and turn before each test. Notices, boxes and sounds
 * are read back from the calls the host recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "ai_zones.h"
#include "fresh_game.h"
#include "place_unit.h"
#include "purchase_rules.h"
#include "scenario.h"
#include "screen_state.h"
#include "stations.h"
#include "unit_classes.h"

namespace hv {
namespace {

using test::PlaceUnit;

// The last two digits are zero, so the cell starts without coverage or marks. The value stays
// below the unit ids, which begin at 60001 and share the same grid.
constexpr TMapValue kLand = 55500;  // terrain tile 5
// AddStation writes this for either owner, so whose station it is comes from StationTable, not
// from the map cell.
constexpr TMapValue kPlayerStationCell = 3900;

// A 30 x 30 map of open space with a block of land in its middle; kind 0, so that made units are
// not named. Alliance 1 enters on the left edge.
class PurchaseRules : public test::GameTest {
 protected:
  PurchaseRules() : GameTest({.kind = 0, .map_width = 30, .map_height = 30, .clear_map = true}) {}
  void SetUp() override {
    GameTest::SetUp();
    PlayerSide = 1;
    EnemySide = 2;
    // The block covers 11 x 11 cells, so a station at (15, 15) has land all round it, while one at
    // (3, 25) is well out of reach of it.
    for (int x = 10; x <= 20; ++x)
      for (int y = 10; y <= 20; ++y) MapGrid[x][y] = kLand;
    // This zone is where bought ships come in. Without it FinishPurchasing finds no room for them,
    // which the last test makes use of.
    AiZones[1].HomeCode = 1;
    AiZones[1].X = 2;
    AiZones[1].Y = 3;
    AiZones[1].Size = 0;
    ClearPurchaseQueue();
    // Any turn but 0 will do: on turn 0 FinishPurchasing answers Briefing, and the tests that
    // expect HQ would fail.
    TurnNumber = 3;
  }
  // Appends a station. Record 0 holds no station: its X is the number in use, so the new index is
  // taken from the count first and the count is raised to it afterwards.
  void AddStation(int x, int y, int owner) {
    const int k = StationCount() + 1;
    StationTable[k] = TStation{};
    StationTable[k].X = static_cast<std::uint8_t>(x);
    StationTable[k].Y = static_cast<std::uint8_t>(y);
    StationTable[k].Owner = StationTable[k].InitialOwner = static_cast<std::uint8_t>(owner);
    StationTable[0].X = static_cast<std::uint8_t>(k);
    MapGrid[x][y] = kPlayerStationCell;
  }
  // The queue arrays are indexed by a class's row in the purchase list, not by the class itself,
  // so the helpers and picture checks go through this lookup.
  static int Row(int cls) { return LookupPurchaseList(0, static_cast<std::uint8_t>(cls)).first; }
  static int Price(int cls) { return ClassTable[cls].Price; }
  static int Queued(int cls) { return PurchaseQueueCounts[Row(cls)]; }
  // Counts by prefix, so a short code would also match longer ones: 25 would count 250 to 255 as
  // well. The codes asked for here do not overlap that way.
  std::size_t Notices(int code) const { return host.CallsStartingWith("ShowNotice " + std::to_string(code)).size(); }
  std::size_t Boxes(const std::string& text) const { return host.CallsStartingWith("MessageBox " + text).size(); }
};

TEST_F(PurchaseRules, PointsExactlyThePriceBuyOneAndLeaveNothing) {
  ProductionPoints = Price(43);
  // With a price of 0 the second half would start from -1 points and prove nothing about being one
  // point short.
  ASSERT_GT(Price(43), 0);
  EXPECT_TRUE(ChangePurchaseQueue(43, true));
  EXPECT_EQ(ProductionPoints, 0);
  EXPECT_EQ(Queued(43), 1);
  // One point short: "OUT OF RESOURCES", nothing changes.
  ProductionPoints = Price(43) - 1;
  EXPECT_FALSE(ChangePurchaseQueue(43, true));
  EXPECT_EQ(ProductionPoints, Price(43) - 1);
  EXPECT_EQ(Queued(43), 1);
  EXPECT_EQ(Notices(57), 1u);
  EXPECT_EQ(NoticeCode, 57);
}

// Each restriction bars a different group of classes: 1 refuses the three tried, 2 refuses 13 and
// 10, 3 refuses 83 and 80, 4 refuses 70, 78 and 88. The notice is 250 plus the restriction, so
// restriction 3 gives 253.
TEST_F(PurchaseRules, RestrictionsRefuseTheirClassesWithTheirNotices) {
  // Classes such as 83 and 107 also need an own station with free land. This one meets that need,
  // so the restriction is the one reason left for a refusal.
  AddStation(15, 15, OwnerPlayer);
  struct Case {
    int restriction, cls, notice;  // notice 0: bought
  };
  const Case cases[] = {{0, 13, 0},   {1, 43, 251}, {1, 107, 251}, {1, 20, 251}, {2, 13, 252}, {2, 10, 252},
                        {2, 43, 0},   {2, 83, 0},   {3, 83, 253},  {3, 80, 253}, {3, 70, 0},   {3, 13, 0},
                        {4, 70, 254}, {4, 78, 254}, {4, 88, 254},  {4, 100, 0},  {4, 107, 0},  {4, 66, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("restriction " + std::to_string(c.restriction) + ", class " + std::to_string(c.cls));
    // Queue, recorded calls and points start afresh for each case; otherwise an earlier notice or
    // purchase would be counted again.
    ClearPurchaseQueue();
    host.calls.clear();
    CurrentScenario.Restriction = static_cast<std::uint8_t>(c.restriction);
    ProductionPoints = 10000;
    const bool bought = ChangePurchaseQueue(static_cast<std::uint8_t>(c.cls), true);
    EXPECT_EQ(bought, c.notice == 0);
    EXPECT_EQ(Queued(c.cls), c.notice == 0 ? 1 : 0);
    EXPECT_EQ(ProductionPoints, 10000 - (c.notice == 0 ? Price(c.cls) : 0));
    if (c.notice != 0) {
      EXPECT_EQ(Notices(c.notice), 1u);
    }
    // Asked after the purchase was tried. One unit in the queue and the points left do not change
    // the answer, so the check and the real purchase must agree.
    EXPECT_EQ(CheckPurchase(static_cast<std::uint8_t>(c.cls)).Verdict,
              c.notice == 0 ? PurchaseVerdict::Accepted : PurchaseVerdict::Refused);
  }
}

// Both reasons apply here, 0 points and restriction 1. The answer carries notice 57 and not 251,
// which fixes the order of the two checks.
TEST_F(PurchaseRules, TooFewPointsIsToldBeforeTheRestriction) {
  CurrentScenario.Restriction = 1;
  ProductionPoints = 0;
  EXPECT_EQ(CheckPurchase(43), (TPurchaseCheck{PurchaseVerdict::Refused, 57}));
}

TEST_F(PurchaseRules, NoPurchasesInTheMissionStillLetsRemoveAndFinishWork) {
  ProductionPoints = 10000;
  ASSERT_TRUE(ChangePurchaseQueue(43, true));
  // Set after the first purchase, so that there is a queued unit to remove. The removal brings the
  // points back to the full 10000.
  CurrentScenario.Restriction = 1;
  EXPECT_FALSE(ChangePurchaseQueue(43, true));
  EXPECT_TRUE(ChangePurchaseQueue(43, false));
  EXPECT_EQ(ProductionPoints, 10000);
  // The queue is empty by now, so a living unit is needed for FinishPurchasing to let the player
  // leave.
  PlaceUnit(60001, 30, 5, 5);
  EXPECT_EQ(FinishPurchasing(), PurchaseExit::HQ);
}

// Two refusals are told apart: 255 when the player owns no station, 250 when he owns one but no
// free land lies near it. The computer's station stands amid land throughout and helps in neither
// case.
TEST_F(PurchaseRules, HandPlacedClassesNeedAnOwnStationWithFreeLandNearIt) {
  ProductionPoints = 10000;
  AddStation(15, 15, OwnerComputer);
  // Land is free, but no station is the player's.
  for (int cls : {83, 100, 107}) EXPECT_EQ(CheckPurchase(static_cast<std::uint8_t>(cls)), (TPurchaseCheck{PurchaseVerdict::Refused, 255}));
  EXPECT_FALSE(ChangePurchaseQueue(107, true));
  EXPECT_EQ(Notices(255), 1u);
  // An own station out in space: no land within 3 cells.
  AddStation(3, 25, OwnerPlayer);
  EXPECT_EQ(CheckPurchase(107), (TPurchaseCheck{PurchaseVerdict::Refused, 250}));
  EXPECT_FALSE(ChangePurchaseQueue(83, true));
  EXPECT_EQ(Notices(250), 1u);
  // Ships are not placed by hand.
  EXPECT_TRUE(ChangePurchaseQueue(43, true));
  // One free land cell next to it: hand-placed units are bought, and the ones queued do not use
  // the cell up.
  MapGrid[4][25] = kLand;
  EXPECT_TRUE(ChangePurchaseQueue(107, true));
  EXPECT_TRUE(ChangePurchaseQueue(107, true));
  EXPECT_TRUE(ChangePurchaseQueue(83, true));
  EXPECT_EQ(Queued(107), 2);
  // A unit standing on that cell takes it.
  PlaceUnit(60001, 30, 4, 25);
  // The map cell now holds the unit's id instead of the land value, so it no longer counts as free
  // and the answer is 250 again.
  EXPECT_EQ(CheckPurchase(100), (TPurchaseCheck{PurchaseVerdict::Refused, 250}));
}

// The limit for this class is 20, counted over living and queued units together: 19 living and one
// queued reach it. Taking the queued one out makes room for exactly one more.
TEST_F(PurchaseRules, LiveAndQueuedUnitsOfAClassStopAtTheLimit) {
  ProductionPoints = 100000;
  // The units stand at (0, 0), off the map, and still count: the limit looks at the unit records,
  // not at the map.
  for (int k = 1; k <= 19; ++k) PlaceUnit(static_cast<TUnitId>(60000 + k), 43, 0, 0);
  PlaceUnit(60020, 43, 0, 0).Alive = 0;  // a lost one does not count
  ASSERT_TRUE(ChangePurchaseQueue(43, true));
  const int points = ProductionPoints;
  EXPECT_EQ(CheckPurchase(43).Verdict, PurchaseVerdict::AtClassLimit);
  EXPECT_FALSE(ChangePurchaseQueue(43, true));
  EXPECT_EQ(Boxes("YOU CANT HAVE MORE UNITS OF THIS TYPE."), 1u);
  EXPECT_EQ(ProductionPoints, points);
  EXPECT_EQ(Queued(43), 1);
  EXPECT_TRUE(ChangePurchaseQueue(43, false));
  EXPECT_TRUE(ChangePurchaseQueue(43, true));
  // Another class is not held back.
  EXPECT_TRUE(ChangePurchaseQueue(42, true));
}

// The nth ship fills slots 2n - 1 and 2n, so the first takes 1 and 2 and the fourteenth takes 27
// and 28.
TEST_F(PurchaseRules, TwoCellShipsStopAtFourteenAndFillTwoSlotsEach) {
  ProductionPoints = 100000;
  const int row = Row(53);
  // Pictures are numbered eight to a row. Adding 8 gives the same column one row further, which is
  // the rear half of the ship.
  const int pic = ClassTable[53].PictureRow * 8;
  for (int n = 1; n <= 14; ++n) ASSERT_TRUE(ChangePurchaseQueue(53, true)) << n;
  EXPECT_FALSE(ChangePurchaseQueue(53, true));
  EXPECT_EQ(Boxes("YOU CANT HAVE MORE UNITS OF THIS TYPE."), 1u);
  EXPECT_EQ(PurchaseQueuePictures[1][row], pic + 8);  // rear half first
  EXPECT_EQ(PurchaseQueuePictures[2][row], pic);
  EXPECT_EQ(PurchaseQueuePictures[27][row], pic + 8);
  EXPECT_EQ(PurchaseQueuePictures[28][row], pic);
  // Removal empties the last pair of slots. Slot 26, the front half of the thirteenth ship, must
  // stay as it was.
  EXPECT_TRUE(ChangePurchaseQueue(53, false));
  EXPECT_EQ(PurchaseQueuePictures[27][row], EmptyQueueSlot);
  EXPECT_EQ(PurchaseQueuePictures[28][row], EmptyQueueSlot);
  EXPECT_EQ(PurchaseQueuePictures[26][row], pic);
  // Live ships of the class count too: 13 live and one queued is the limit.
  ClearPurchaseQueue();
  for (int k = 1; k <= 13; ++k) PlaceUnit(static_cast<TUnitId>(60000 + k), 53, 0, 0, 0, test::Rear::LeftToTheTest);
  EXPECT_TRUE(ChangePurchaseQueue(53, true));
  EXPECT_EQ(CheckPurchase(53).Verdict, PurchaseVerdict::AtClassLimit);
}

// A one-cell unit fills one slot, with its picture row times 8 plus a variant: class 37 adds 2,
// class 108 adds 6 and the others tried add nothing. Buying two and removing one shows that the
// last slot is the one emptied.
TEST_F(PurchaseRules, OneCellPicturesTakeTheVariantOfWarStarsAndRadars) {
  ProductionPoints = 100000;
  AddStation(15, 15, OwnerPlayer);
  struct Case {
    int cls, variant;
  };
  for (const Case& c : {Case{43, 0}, Case{37, 2}, Case{108, 6}, Case{104, 0}, Case{83, 0}}) {
    SCOPED_TRACE(c.cls);
    ASSERT_TRUE(ChangePurchaseQueue(static_cast<std::uint8_t>(c.cls), true));
    ASSERT_TRUE(ChangePurchaseQueue(static_cast<std::uint8_t>(c.cls), true));
    const int row = Row(c.cls);
    const int pic = ClassTable[c.cls].PictureRow * 8 + c.variant;
    EXPECT_EQ(PurchaseQueuePictures[1][row], pic);
    EXPECT_EQ(PurchaseQueuePictures[2][row], pic);
    EXPECT_EQ(PurchaseQueuePictures[3][row], EmptyQueueSlot);
    ASSERT_TRUE(ChangePurchaseQueue(static_cast<std::uint8_t>(c.cls), false));
    EXPECT_EQ(PurchaseQueuePictures[1][row], pic);
    EXPECT_EQ(PurchaseQueuePictures[2][row], EmptyQueueSlot);
  }
}

// The click sound plays whatever the outcome: one refused removal, two purchases and one removal
// make four. On an empty row neither the points nor the count may move, so the count cannot fall
// below 0.
TEST_F(PurchaseRules, RemovingRefundsAndAnEmptyRowChangesNothingButClicks) {
  ProductionPoints = 1000;
  EXPECT_FALSE(RemoveClick(43));
  EXPECT_EQ(ProductionPoints, 1000);
  EXPECT_EQ(Queued(43), 0);
  EXPECT_EQ(host.CallsStartingWith("PlaySoundEffect 254").size(), 1u);
  ASSERT_TRUE(PurchaseClick(20));
  ASSERT_TRUE(PurchaseClick(20));
  EXPECT_EQ(ProductionPoints, 1000 - 2 * Price(20));
  EXPECT_TRUE(RemoveClick(20));
  EXPECT_EQ(ProductionPoints, 1000 - Price(20));
  EXPECT_EQ(Queued(20), 1);
  EXPECT_EQ(host.CallsStartingWith("PlaySoundEffect 254").size(), 4u);
}

TEST_F(PurchaseRules, ARefusalKeepsWhatWasQueuedBeforeIt) {
  // Exactly enough for one unit of each class, so the third click fails on points alone.
  ProductionPoints = Price(43) + Price(20);
  ASSERT_TRUE(PurchaseClick(43));
  ASSERT_TRUE(PurchaseClick(20));
  EXPECT_FALSE(PurchaseClick(20));  // a refused purchase still clicks
  EXPECT_EQ(host.CallsStartingWith("PlaySoundEffect 254").size(), 3u);
  EXPECT_EQ(Queued(43), 1);
  EXPECT_EQ(Queued(20), 1);
  EXPECT_EQ(ProductionPoints, 0);
}

// A class off the list gets a verdict of its own, NotOnList. Unlike a refusal it is silent: no
// notice, box or sound reaches the host.
TEST_F(PurchaseRules, ClassesOffTheListAreNeverQueued) {
  ProductionPoints = 1000;
  for (int cls : {0, 3, 9, 110}) {
    EXPECT_EQ(CheckPurchase(static_cast<std::uint8_t>(cls)).Verdict, PurchaseVerdict::NotOnList);
    EXPECT_FALSE(ChangePurchaseQueue(static_cast<std::uint8_t>(cls), true));
    EXPECT_FALSE(ChangePurchaseQueue(static_cast<std::uint8_t>(cls), false));
  }
  EXPECT_EQ(ProductionPoints, 1000);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(PurchaseRules, FinishMakesTheQueuedShipsAndEmptiesTheQueue) {
  ProductionPoints = 1000;
  ASSERT_TRUE(ChangePurchaseQueue(30, true));
  ASSERT_TRUE(ChangePurchaseQueue(30, true));
  EXPECT_EQ(FinishPurchasing(), PurchaseExit::HQ);
  EXPECT_EQ(host.CallsStartingWith("PlaySoundEffect 253").size(), 1u);
  EXPECT_EQ(UnitTable[60001].Alive, 1);
  EXPECT_EQ(UnitTable[60001].Class, 30);
  // X 0 means off the map, so this shows that the ship was given a cell in the entry area.
  EXPECT_NE(UnitTable[60001].X, 0);
  EXPECT_EQ(UnitTable[60002].Class, 30);
  EXPECT_EQ(PlayerUnitCount, 2);
  EXPECT_EQ(Queued(30), 0);
  EXPECT_EQ(PurchaseQueuePictures[1][Row(30)], EmptyQueueSlot);
  // The price was taken when the ships were queued; finishing takes nothing more.
  EXPECT_EQ(ProductionPoints, 1000 - 2 * Price(30));
  // A second FINISH makes nothing more.
  EXPECT_EQ(FinishPurchasing(), PurchaseExit::HQ);
  EXPECT_EQ(UnitTable[60003].Alive, 0);
  EXPECT_TRUE(host.CallsStartingWith("MessageBox").empty());
}

TEST_F(PurchaseRules, FinishGoesBackToTheBriefingBeforeTheFirstTurnOrOnResuming) {
  // With a living unit present StayOpen is out of the way. What remains is the choice: Briefing if
  // the turn is 0 or a saved game is being resumed, HQ otherwise.
  PlaceUnit(60001, 30, 5, 5);
  struct Case {
    int turn, resuming;
    PurchaseExit exit;
  };
  for (const Case& c : {Case{0, 0, PurchaseExit::Briefing}, Case{0, 1, PurchaseExit::Briefing},
                        Case{4, 1, PurchaseExit::Briefing}, Case{4, 0, PurchaseExit::HQ}}) {
    TurnNumber = static_cast<std::uint16_t>(c.turn);
    ResumingSavedGame = static_cast<std::uint8_t>(c.resuming);
    EXPECT_EQ(FinishPurchasing(), c.exit) << c.turn << " " << c.resuming;
  }
}

TEST_F(PurchaseRules, FinishStaysOpenOnlyWhileNoOwnUnitLivesInAnySlot) {
  EXPECT_EQ(FinishPurchasing(), PurchaseExit::StayOpen);
  EXPECT_EQ(Boxes("YOU MUST BUY SOMETHING."), 1u);
  PlaceUnit(60001, 30, 5, 5).Alive = 0;  // a lost unit does not count
  EXPECT_EQ(FinishPurchasing(), PurchaseExit::StayOpen);
  EXPECT_EQ(Boxes("YOU MUST BUY SOMETHING."), 2u);
  PlaceUnit(60089, 30, 6, 5);  // the last slot counts like the first
  EXPECT_EQ(FinishPurchasing(), PurchaseExit::HQ);
  EXPECT_EQ(Boxes("YOU MUST BUY SOMETHING."), 2u);
}

TEST_F(PurchaseRules, AShipThatFindsNoRoomIsNotMadeAgainByASecondFinish) {
  AiZones[1] = TAiZone{};  // no entry area: a bought ship is taken out again
  ProductionPoints = 1000;
  ASSERT_TRUE(ChangePurchaseQueue(30, true));
  EXPECT_EQ(FinishPurchasing(), PurchaseExit::StayOpen);
  // The queue is emptied even though the ship could not be kept.
  EXPECT_EQ(Queued(30), 0);
  AiZones[1].HomeCode = 1;
  AiZones[1].X = 2;
  AiZones[1].Y = 3;
  // The entry area is back, so a ship still in the queue would be made now. None is: slot 60001
  // stays dead, the player still has no unit, and the price stays spent.
  EXPECT_EQ(FinishPurchasing(), PurchaseExit::StayOpen);
  EXPECT_EQ(UnitTable[60001].Alive, 0);
  EXPECT_EQ(ProductionPoints, 1000 - Price(30));
}

}  // namespace
}  // namespace hv
