// The purchase screen shown offscreen with every window of the program: the opening's set-up, the
// grid's cells where the layout puts them (also scrolled to its queue columns), PURCHASE and
// REMOVE with every refusal, the class limits, and FINISH from the HQ and before the first turn.
#include "purchase_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <string>
#include <vector>

#include "briefing_texts.h"
#include "class_info_view.h"
#include "game_folder.h"
#include "purchase_list.h"
#include "purchase_rules.h"
#include "scenario.h"
#include "screen_state.h"
#include "tech_levels.h"
#include "ui_test_support.h"
#include "unit_classes.h"
#include "unit_creation.h"
#include "window_test_world.h"

namespace hv {
namespace {

using test::Click;
using test::PictureColour;
using test::PictureList;

// Pixel sizes of the grid's header and of one row; RowTop turns a row number into a canvas
// position with them.
constexpr int HeaderHeight = 20, RowHeight = 42;
// These are grid rows counted from 1, since row 0 is the header. The same number indexes
// PurchaseList and the queue tables, so it is not a class number: the destroyer's row 16 holds
// class 43.
constexpr int RowExplorer = 1, RowGunboat = 4, RowStealth = 10, RowDestroyer = 16, RowCruiser = 19;
constexpr int RowFighter = 32, RowMothership = 40, RowRadar = 50, RowArtillery = 53;

// Each test changes the world first and then calls Open where the opening itself must see the
// change. What is set after Open shows what the window reads again on each click.
class PurchaseWindowTest : public test::WindowTestWorld {
 protected:
  void SetUp() override {
    WindowTestWorld::SetUp();
    ProductionPoints = 20000;
    // A turn above 0 makes FINISH lead to the HQ; the tests of the way back to the briefing set it
    // to 0 themselves.
    TurnNumber = 3;
    Land(7, 7, 13, 13);  // round the station; space beyond it for the ships
    AddStation(10, 10, OwnerPlayer);
    // Bought ships come in at the player's home zone in the top-left corner.
    AiZones[1].HomeCode = GetAlliance(PlayerSide);
    AiZones[1].X = 1;
    AiZones[1].Y = 1;
  }
  void Open() {
    // Events are handled after Show so that work Qt has queued for the window is done before a
    // test reads captions or pixels.
    kupi.form.Show();
    QCoreApplication::processEvents();
  }
  // Through the arrow keys, as the player can reach rows below the grid's edge.
  void SelectRow(int row) {
    // The keys are sent to the window, so the grid needs the focus to get them. At most one of the
    // two loops runs, and it ends only on arrival, so the row must be one the grid can select: 1
    // to 57.
    kupi.DG1.SetFocus();
    while (kupi.DG1.Row() < row) QTest::keyClick(test::WindowOf(kupi.DG1), Qt::Key_Down);
    while (kupi.DG1.Row() > row) QTest::keyClick(test::WindowOf(kupi.DG1), Qt::Key_Up);
  }
  // Goes through the real selection and button, and asserts nothing itself: the purchase may be
  // refused, so the caller checks the queue, the points and the notices.
  void Buy(int row) {
    SelectRow(row);
    Click(kupi.btKUPI, 10, 10);
  }
  void Remove(int row) {
    SelectRow(row);
    Click(kupi.btVRATI, 10, 10);
  }
  int Queued(int row) const { return PurchaseQueueCounts[row]; }
  // Goes from the grid row over PurchaseList to the class. It needs no open window, and the
  // refusal test relies on that to set the points before Open.
  int Price(int row) const { return ClassTable[PurchaseList[row].Class].Price; }
  Color GridPixel(int x, int y) { return kupi.DG1.GetCanvas().Pixel(x, y); }
  // Depends on the row now at the top of the grid, so it must be called after SelectRow, which may
  // scroll. With row 1 at the top, row 4 starts at 20 + 42 * 3 = 146.
  int RowTop(int row) const { return HeaderHeight + RowHeight * (row - kupi.DG1.TopRow()); }
  // Index of the class's first picture in the unit list, eight to a picture row. A two-cell class
  // has its other half 8 further on, and that half is drawn on the left.
  int UnitPicture(int cls) const { return ClassTable[cls].PictureRow * 8; }

  TF6_KUPI& kupi = windows.F6_KUPI;
};

TEST_F(PurchaseWindowTest, OpeningSetsUpTheGridTheLabelsAndAnEmptyQueue) {
  CurrentScenario.Restriction = 3;
  PurchaseQueueCounts[RowDestroyer] = 2;  // left from an earlier visit
  Open();
  EXPECT_EQ(kupi.DG1.ColCount(), 28);
  EXPECT_EQ(kupi.DG1.RowCount(), 58);
  EXPECT_EQ(kupi.DG1.Row(), 1);
  EXPECT_EQ(Queued(RowDestroyer), 0);
  EXPECT_EQ(kupi.LbLOVA.Caption(), "20000");
  const TRestrictionText rest = GetRestrictionText(3);
  EXPECT_EQ(kupi.lbREST1.Caption(), rest.Line1);
  EXPECT_EQ(kupi.lbREST2.Caption(), rest.Line2);
  EXPECT_EQ(kupi.lbIMEZEM.Caption(), SideName(3));
  EXPECT_EQ(kupi.IMzastava.GetCanvas().Pixel(25, 17), PictureColour(PictureList::Flag, 2));
  EXPECT_EQ(kupi.pbISPIS.GetCanvas().Pixel(100, 60), clBlack) << "no class shown before a row is selected";
  Bitmap saturn;
  saturn.LoadFromFile(GamePath("\\BMP\\MENI\\QVSATURN.BMP"));
  // The picture lies at (315, 400) on the form, so its own pixel (150, 120) is expected at (465,
  // 520).
  EXPECT_EQ(kupi.form.GetCanvas().Pixel(315 + 150, 400 + 120), saturn.GetCanvas().Pixel(150, 120));
  EXPECT_EQ(kupi.BTfinish.Caption(), "FINISH");
}

TEST_F(PurchaseWindowTest, CellsShowPicturesFiguresWithTheirBonusesAndPrices) {
  SetTechLevel(OwnerPlayer, 2, TechShield, 1);  // the explorers' shield + 1
  Open();
  const TUnitClass& explorer = ClassTable[20];
  // Header teal; the picture column black with the picture half a cell in and the marking icon.
  EXPECT_EQ(GridPixel(200, 5), clTeal);
  const int top = RowTop(RowExplorer);
  EXPECT_EQ(GridPixel(5, top + 20), clBlack);
  EXPECT_EQ(GridPixel(5, top), clNavy) << "the row colour along the picture cell's top";
  // A one-cell picture starts at x = 21, half of the 42 pixel cell; (36, 34) is the probe point
  // inside the picture, used for unit pictures throughout.
  EXPECT_EQ(GridPixel(21 + 36, top + 34), PictureColour(PictureList::Unit, UnitPicture(20)));
  EXPECT_EQ(GridPixel(60 + 5, top + 1 + 4), PictureColour(PictureList::Icon, explorer.Icon));
  EXPECT_EQ(GridPixel(88 + 120, top + 30), clNavy) << "the name cell in the row colour";
  // Armour: base boxes 3 x 6 in red, then one yellow for the bonus.
  const int fire = 88 + 130, armour = fire + 45;
  // This probe and the next are opposite corners of the first box, which covers columns 2 to 4 and
  // rows 21 to 26 of the cell.
  EXPECT_EQ(GridPixel(armour + 2, top + 21), clRed);
  EXPECT_EQ(GridPixel(armour + 2 + 2, top + 26), clRed);
  EXPECT_EQ(GridPixel(armour + 2 + 4 * (explorer.Shield - 1), top + 22), clRed);
  // Boxes repeat every 4 pixels, so box n, counted from 0, starts at 2 + 4n. With a shield of 5
  // the last red box would start at 18, the yellow one at 22, and the row colour would show at 26.
  EXPECT_EQ(GridPixel(armour + 2 + 4 * explorer.Shield, top + 22), clYellow);
  EXPECT_EQ(GridPixel(armour + 2 + 4 * (explorer.Shield + 1), top + 22), clNavy) << "one bonus box only";
  // A gunboat's fire boxes in silver on its grey row; the fuel boxes are narrower.
  const TUnitClass& gunboat = ClassTable[25];
  // With no fire the next probe would fall 2 pixels left of the fire column and test another cell.
  ASSERT_GE(gunboat.Fire, 1);
  const int gunboatTop = RowTop(RowGunboat);
  EXPECT_EQ(GridPixel(fire + 2 + 4 * (gunboat.Fire - 1), gunboatTop + 22), clSilver);
  EXPECT_EQ(GridPixel(fire + 2 + 4 * gunboat.Fire, gunboatTop + 22), clGray);
  const int fuel = armour + 45 * 2;
  EXPECT_EQ(GridPixel(fuel + 2, gunboatTop + 22), clAqua);
  EXPECT_EQ(GridPixel(fuel + 2 + 2, gunboatTop + 22), clGray) << "fuel boxes are 2 pixels wide with a gap of 2";
  EXPECT_EQ(GridPixel(fuel + 2 + 3, gunboatTop + 22), clAqua);
  // A two-cell class shows both halves; a grey row.
  SelectRow(RowCruiser);
  // Taken only now, because selecting a row this far down can scroll the grid and move every row's
  // top.
  const int cruiserTop = RowTop(RowCruiser);
  EXPECT_EQ(GridPixel(36, cruiserTop + 34), PictureColour(PictureList::Unit, UnitPicture(50) + 8));
  EXPECT_EQ(GridPixel(42 + 36, cruiserTop + 34), PictureColour(PictureList::Unit, UnitPicture(50)));
  EXPECT_EQ(GridPixel(88 + 120, cruiserTop + 30), clGray);
}

TEST_F(PurchaseWindowTest, TheGridScrolledToItsQueueColumnsShowsTheQueuedPictures) {
  Open();
  Buy(RowGunboat);
  Buy(RowGunboat);
  Buy(RowGunboat);
  Buy(RowCruiser);
  kupi.DG1.SetLeftCol(40);  // as far right as it goes
  const int first = kupi.DG1.LeftCol();
  // Proves that column 8 is within the scroll range, so the next call is not cut back to a smaller
  // column.
  ASSERT_GT(first, 8);
  kupi.DG1.SetLeftCol(8);  // the first queue column next to the pictures
  SelectRow(RowGunboat);
  const int gunboatTop = RowTop(RowGunboat);
  // Queue slots are 42 pixels wide and start at x = 88, right of the fixed picture columns: slot 3
  // starts at 88 + 42 * 2 = 172.
  for (int slot = 1; slot <= 3; ++slot)
    EXPECT_EQ(GridPixel(88 + 42 * (slot - 1) + 36, gunboatTop + 34), PictureColour(PictureList::Unit, UnitPicture(25)));
  EXPECT_EQ(GridPixel(88 + 42 * 3 + 36, gunboatTop + 34), clGray) << "the fourth slot is empty";
  EXPECT_EQ(GridPixel(21 + 36, gunboatTop + 34), PictureColour(PictureList::Unit, UnitPicture(25)))
      << "the picture column stays";
  SelectRow(RowCruiser);
  const int cruiserTop = RowTop(RowCruiser);
  // One cruiser takes two slots, in the same order of halves as in the picture column.
  EXPECT_EQ(GridPixel(88 + 36, cruiserTop + 34), PictureColour(PictureList::Unit, UnitPicture(50) + 8));
  EXPECT_EQ(GridPixel(88 + 42 + 36, cruiserTop + 34), PictureColour(PictureList::Unit, UnitPicture(50)));
}

TEST_F(PurchaseWindowTest, SelectingARowShowsItsClassAndPurchaseBuysThatClass) {
  Open();
  Click(kupi.DG1, 200, RowTop(RowGunboat) + 10);
  EXPECT_EQ(kupi.DG1.Row(), RowGunboat);
  EXPECT_EQ(kupi.pbISPIS.GetCanvas().Pixel(200, 5), ClassInfoBackground);
  EXPECT_EQ(kupi.pbISPIS.GetCanvas().Pixel(22 + 36, 30 + 34), PictureColour(PictureList::Unit, UnitPicture(25)));
  Click(kupi.btKUPI, 10, 10);
  EXPECT_EQ(Queued(RowGunboat), 1);
  EXPECT_EQ(ProductionPoints, 20000 - Price(RowGunboat));
  EXPECT_EQ(kupi.LbLOVA.Caption(), std::to_string(20000 - Price(RowGunboat)));
  // The list holds every sound so far, so this also shows that selecting the row made none.
  EXPECT_EQ(answering.sounds, std::vector<int>{254});
}

struct BuyCase {
  // Becomes the test's name, so it must be unique and hold only letters and digits.
  const char* what;
  int row;
  std::uint8_t restriction;
  bool ownStation;  // else the station is the computer's
  bool land;        // free land round the station
  // With 0 the points match the price exactly, which must be enough and leaves 0 after the
  // purchase.
  int pointsShort;  // the points are the price less this
  int notice;       // 0: accepted
};

// The fixture's SetUp runs again before each case, so a case changes only what it needs.
class PurchaseRefusalTest : public PurchaseWindowTest, public testing::WithParamInterface<BuyCase> {};

TEST_P(PurchaseRefusalTest, APurchaseIsCheckedInItsOrderAndARefusalChangesNothing) {
  const BuyCase& c = GetParam();
  CurrentScenario.Restriction = c.restriction;
  if (!c.land) {
    // Covers the land that SetUp laid at 7 to 13, so no land cell is left round the station.
    for (int x = 1; x <= 20; ++x) MapGrid[x].Fill(test::kSpace);
  }
  // The station stays on the map but no longer counts as the player's.
  if (!c.ownStation) StationTable[1].Owner = OwnerComputer;
  ProductionPoints = Price(c.row) - c.pointsShort;
  Open();
  Buy(c.row);
  EXPECT_EQ(answering.notices, c.notice ? std::vector<int>{c.notice} : std::vector<int>{});
  EXPECT_EQ(answering.sounds, std::vector<int>{254}) << "a refused purchase clicks too";
  EXPECT_EQ(Queued(c.row), c.notice ? 0 : 1);
  EXPECT_EQ(ProductionPoints, c.notice ? Price(c.row) - c.pointsShort : 0);
  EXPECT_EQ(kupi.LbLOVA.Caption(), std::to_string(ProductionPoints));
  EXPECT_TRUE(Messages().empty());
}

// Each refused case breaks a single condition, except fighterShortOfPoints: it also lacks a
// station and land and is barred by the restriction, yet gets notice 57, so the points are checked
// first. The accepted cases with a restriction show which classes it leaves alone.
INSTANTIATE_TEST_SUITE_P(
    ShipsAircraftAndStations, PurchaseRefusalTest,
    testing::Values(BuyCase{"destroyer", RowDestroyer, 0, true, true, 0, 0},
                    BuyCase{"destroyerShortOfPoints", RowDestroyer, 0, true, true, 1, 57},
                    BuyCase{"fighterShortOfPoints", RowFighter, 3, false, false, 1, 57},
                    BuyCase{"noPurchasesAtAll", RowDestroyer, 1, true, true, 0, 251},
                    BuyCase{"noStealth", RowStealth, 2, true, true, 0, 252},
                    BuyCase{"destroyerDespiteNoStealth", RowDestroyer, 2, true, true, 0, 0},
                    BuyCase{"noAircraft", RowFighter, 3, true, true, 0, 253},
                    BuyCase{"noMotherships", RowMothership, 4, true, true, 0, 254},
                    BuyCase{"noAircraftNorMotherships", RowFighter, 4, true, true, 0, 254},
                    BuyCase{"artilleryDespiteNoMotherships", RowArtillery, 4, true, true, 0, 0},
                    BuyCase{"fighter", RowFighter, 0, true, true, 0, 0},
                    BuyCase{"radar", RowRadar, 0, true, true, 0, 0},
                    BuyCase{"fighterWithoutStation", RowFighter, 0, false, true, 0, 255},
                    BuyCase{"radarWithoutStation", RowRadar, 0, false, true, 0, 255},
                    BuyCase{"artilleryWithoutFreeLand", RowArtillery, 0, true, false, 0, 250},
                    BuyCase{"radarWithoutFreeLand", RowRadar, 0, true, false, 0, 250},
                    BuyCase{"shipWithoutStationOrLand", RowCruiser, 0, false, false, 0, 0}),
    [](const testing::TestParamInfo<BuyCase>& p) { return std::string(p.param.what); });

TEST_F(PurchaseWindowTest, RemoveRefundsTheLastQueuedUnitAndDoesNothingOnAnEmptyRow) {
  Open();
  Buy(RowDestroyer);
  Buy(RowDestroyer);
  Remove(RowDestroyer);
  EXPECT_EQ(Queued(RowDestroyer), 1);
  EXPECT_EQ(ProductionPoints, 20000 - Price(RowDestroyer));
  // The first index is the slot, counted from 1, and the second is the row. The slot filled last
  // is emptied, so the queue keeps no gap.
  EXPECT_EQ(PurchaseQueuePictures[2][RowDestroyer], EmptyQueueSlot);
  EXPECT_NE(PurchaseQueuePictures[1][RowDestroyer], EmptyQueueSlot);
  Remove(RowGunboat);
  EXPECT_EQ(ProductionPoints, 20000 - Price(RowDestroyer));
  EXPECT_EQ(kupi.LbLOVA.Caption(), std::to_string(20000 - Price(RowDestroyer)));
  EXPECT_EQ(answering.sounds, (std::vector<int>{254, 254, 254, 254})) << "REMOVE on an empty row still clicks";
  // Removal is not checked against the restriction.
  CurrentScenario.Restriction = 1;
  Remove(RowDestroyer);
  EXPECT_EQ(Queued(RowDestroyer), 0);
  EXPECT_EQ(ProductionPoints, 20000);
}

TEST_F(PurchaseWindowTest, ClassLimitsCountLiveAndQueuedUnits) {
  // Nineteen live destroyers leave room for one more, so the first purchase below is accepted and
  // the second is refused.
  for (int k = 1; k <= 19; ++k) Place(PlayerUnitBase + k, 43, k, 1);
  // Enough points that the class limit, not the price, stops the purchases.
  ProductionPoints = 100000;
  Open();
  Buy(RowDestroyer);
  EXPECT_EQ(Queued(RowDestroyer), 1);
  Buy(RowDestroyer);
  EXPECT_EQ(Messages(), std::vector<std::string>{"YOU CANT HAVE MORE UNITS OF THIS TYPE."});
  EXPECT_EQ(Queued(RowDestroyer), 1);
  // Removing the queued unit frees its place under the limit at once: 19 live and none queued, so
  // the next purchase goes through.
  Remove(RowDestroyer);
  Buy(RowDestroyer);
  EXPECT_EQ(Queued(RowDestroyer), 1);

  // A two-cell class stops at 14; the fourteenth fills slots 27 and 28.
  for (int n = 0; n < 15; ++n) Buy(RowCruiser);
  // The fifteenth attempt is the refused one and adds the second message. Unit n fills slots 2n -
  // 1 and 2n, which gives 27 and 28 for the last.
  EXPECT_EQ(Queued(RowCruiser), 14);
  EXPECT_EQ(Messages().size(), 2U);
  EXPECT_EQ(PurchaseQueuePictures[27][RowCruiser], UnitPicture(50) + 8);
  EXPECT_EQ(PurchaseQueuePictures[28][RowCruiser], UnitPicture(50));
}

TEST_F(PurchaseWindowTest, ARefusedPurchaseKeepsWhatWasQueuedBeforeIt) {
  Open();
  Buy(RowDestroyer);
  // Changed while the window is open: the restriction is read at each purchase, not just at the
  // opening.
  CurrentScenario.Restriction = 1;
  Buy(RowGunboat);
  EXPECT_EQ(answering.notices, std::vector<int>{251});
  EXPECT_EQ(Queued(RowDestroyer), 1);
  EXPECT_EQ(ProductionPoints, 20000 - Price(RowDestroyer));
  EXPECT_TRUE(kupi.form.Visible());
}

// Sees the FINISH button's caption while the units are made.
class CommitWatchingHost : public test::AnsweringHost {
 public:
  using AnsweringHost::AnsweringHost;
  void EnableDeploymentTimer() override {
    // Must be read inside this call, because the caption is back to FINISH by the time the click
    // returns. The base call then does the host's usual work.
    captionDuringCommit = Windows().F6_KUPI.BTfinish.Caption();
    AnsweringHost::EnableDeploymentTimer();
  }
  // Stays empty if the timer is never enabled, so the test's comparison fails then too.
  std::string captionDuringCommit;
};

TEST_F(PurchaseWindowTest, FinishDuringABattleMakesTheUnitsAndGoesBackToTheHQ) {
  CommitWatchingHost watching{windows.Form1, windows.F70_PORUKA};
  SetHost(&watching);
  // This live unit holds the first slot, so the destroyer and the fighter get slots 2 and 3, in
  // the order of their rows, and the count becomes 3.
  Place(PlayerUnitBase + 1, 43, 3, 3);
  Open();
  Buy(RowDestroyer);
  Buy(RowFighter);
  Click(kupi.BTfinish, 10, 5);
  EXPECT_EQ(watching.captionDuringCommit, "GENERATING NAMES...");
  EXPECT_EQ(kupi.BTfinish.Caption(), "FINISH");
  EXPECT_FALSE(kupi.form.Visible());
  EXPECT_TRUE(windows.F95_HQ.form.Visible());
  EXPECT_FALSE(windows.F08_UVOD.form.Visible());
  EXPECT_EQ(PlayerUnitCount, 3);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 2].Class, 43);
  EXPECT_NE(UnitTable[PlayerUnitBase + 2].X, 0) << "a ship is placed at once";
  EXPECT_EQ(UnitTable[PlayerUnitBase + 3].X, 0) << "an aircraft waits for the player";
  EXPECT_EQ(DeploymentMode, 1);
  EXPECT_EQ(Queued(RowDestroyer), 0);
  windows.F95_HQ.form.Hide();
  // The watching host is a local of this test, so the fixture's own host must be back in place
  // before it is destroyed.
  SetHost(&answering);
}

TEST_F(PurchaseWindowTest, FinishBeforeTheFirstTurnGoesBackToTheBriefing) {
  TurnNumber = 0;
  MissionSetupDone = 1;  // the briefing before it set the mission up
  Open();
  Buy(RowGunboat);
  Click(kupi.BTfinish, 10, 5);
  EXPECT_FALSE(kupi.form.Visible());
  EXPECT_TRUE(windows.F08_UVOD.form.Visible());
  EXPECT_FALSE(windows.F95_HQ.form.Visible());
  // No unit was live before, so the gunboat takes the first slot.
  EXPECT_EQ(UnitTable[PlayerUnitBase + 1].Class, 25);
  windows.F08_UVOD.form.Hide();
}

TEST_F(PurchaseWindowTest, FinishWithoutAnyUnitStaysOpenAndAnyLiveSlotIsEnough) {
  TurnNumber = 0;
  MissionSetupDone = 1;  // the briefing before it set the mission up
  Open();
  Click(kupi.BTfinish, 10, 5);
  EXPECT_EQ(Messages(), std::vector<std::string>{"YOU MUST BUY SOMETHING."});
  EXPECT_TRUE(kupi.form.Visible());
  // Only a unit beyond the first fifty slots is left: the screen still closes.
  Place(PlayerUnitBase + 60, 43, 3, 3);
  Click(kupi.BTfinish, 10, 5);
  EXPECT_FALSE(kupi.form.Visible());
  // Still just the message from the first click: the second one was accepted without a purchase.
  EXPECT_EQ(Messages().size(), 1U);
  windows.F08_UVOD.form.Hide();
}

TEST_F(PurchaseWindowTest, EachOpeningStartsAFreshQueueButANoticeDoesNot) {
  Open();
  Buy(RowDestroyer);
  // Stands for the window becoming active again after a notice closes. It is not a new Show, so
  // the queue must survive it.
  kupi.form.BecomeActive(true);
  EXPECT_EQ(Queued(RowDestroyer), 1);
  kupi.form.Hide();
  Open();
  EXPECT_EQ(Queued(RowDestroyer), 0);
}

}  // namespace
}  // namespace hv
