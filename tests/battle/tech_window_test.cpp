// The technology centre shown offscreen with every window of the program: the pages and their
// cells where the layout puts them, the description panel, the legend, buying with its points,
// levels and units, and every refusal, after which the window starts again at the SHIELD page.
#include "tech_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>
#include <vector>

#include "game_folder.h"
#include "scenario.h"
#include "tech_levels.h"
#include "technology_rules.h"
#include "technology_table.h"
#include "ui_test_support.h"
#include "unit_classes.h"
#include "window_test_world.h"

namespace hv {
namespace {

using test::Click;
using test::PictureColour;
using test::PictureList;

constexpr int HeaderHeight = 20, RowHeight = 24;
constexpr int ColumnLeft[] = {0, 2, 52, 54, 174, 226, 336, 391};

class TechWindowTest : public test::WindowTestWorld {
 protected:
  void SetUp() override {
    WindowTestWorld::SetUp();
    ProductionPoints = 5000;
    tech.form.Show();
    QCoreApplication::processEvents();
  }
  Color GridPixel(int x, int y) { return tech.DG1.GetCanvas().Pixel(x, y); }
  Color WindowPixel(int x, int y) { return tech.form.GetCanvas().Pixel(x, y); }
  int RowTop(int row) const { return HeaderHeight + RowHeight * (row - 1); }
  void ClickRow(int row) { Click(tech.DG1, 100, RowTop(row) + 5); }
  void Buy(int row) {
    ClickRow(row);
    Click(tech.btKUPI, 10, 10);
  }

  TF_TECH& tech = windows.F_TECH;
};

TEST_F(TechWindowTest, EachPageListsItsTechnologiesWithTheirMarksAndPictures) {
  struct Page {
    Button* button;
    std::uint8_t kind;
    int count;
  };
  const Page pages[] = {{&tech.btOKL, TechShield, 27}, {&tech.btFIR, TechFire, 20}, {&tech.btV, TechSpeed, 27},
                        {&tech.btRANGE, TechRadar, 12}, {&tech.btFuel, TechEnergy, 8}};
  for (const Page& p : pages) {
    SCOPED_TRACE(static_cast<int>(p.kind));
    Click(*p.button, 5, 5);
    EXPECT_EQ(TechPageKind, p.kind);
    EXPECT_EQ(tech.DG1.RowCount(), p.count + 1);
    const TTechListEntry& first = TechDisplayList[1];
    EXPECT_EQ(first.Kind, p.kind);
    EXPECT_EQ(GridPixel(ColumnLeft[7] + 30, RowTop(1) + 20), clSilver) << "a mark the player may buy";
    // One technology icon per mark, framed, in the mark column.
    for (int m = 0; m < first.Mark; ++m)
      EXPECT_EQ(GridPixel(ColumnLeft[4] + 2 + 17 * m + 6, RowTop(1) + 3 + 7), PictureColour(PictureList::Tech, p.kind - 1));
    EXPECT_NE(GridPixel(ColumnLeft[4] + 2 + 17 * first.Mark + 6, RowTop(1) + 10), PictureColour(PictureList::Tech, p.kind - 1));
    // The category's first example class at half size on navy.
    const int cls = GetCategoryClasses(first.Category)[1];
    const int x = IsTwoCellClass(cls) ? ColumnLeft[1] + 21 : ColumnLeft[1] + 10;
    EXPECT_EQ(GridPixel(x + 18, RowTop(1) + 1 + 17), PictureColour(PictureList::Unit, ClassTable[cls].PictureRow * 8));
    EXPECT_EQ(GridPixel(x + 2, RowTop(1) + 3), clNavy);
  }
  // The SHIELD page ends with the WarStars' third mark.
  Click(tech.btOKL, 5, 5);
  EXPECT_EQ(TechDisplayList[27].Category, 10);
  EXPECT_EQ(TechDisplayList[27].Mark, 3);
}

TEST_F(TechWindowTest, RowsAreColouredByStatusAndTheDescriptionFollowsTheSelectedRow) {
  SetTechLevel(OwnerPlayer, 0, TechShield, 2);  // as a scenario's starting level
  tech.form.BecomeActive(true);
  // The transporters' shield marks are rows 1..3: two owned, the third to buy; the stealth ships'
  // (rows 4 and 5) need their first mark before the second.
  EXPECT_EQ(GridPixel(ColumnLeft[6] + 5, RowTop(1) + 10), clTeal);
  EXPECT_EQ(GridPixel(ColumnLeft[6] + 5, RowTop(2) + 10), clTeal);
  EXPECT_EQ(GridPixel(ColumnLeft[6] + 5, RowTop(3) + 10), clSilver);
  EXPECT_EQ(GridPixel(ColumnLeft[6] + 5, RowTop(4) + 10), clSilver);
  EXPECT_EQ(GridPixel(ColumnLeft[6] + 5, RowTop(5) + 10), clGray);

  // The panel shows the example classes of the selected row's category; unused places are blank.
  tech.DG1.SetRow(10);  // the cruisers' first shield mark, below the rows in sight
  EXPECT_EQ(tech.DG1.Row(), 10);
  const TCategoryClasses classes = GetCategoryClasses(5);
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    const int top = 120 + 42 * i;
    if (classes[i] == 0) {
      EXPECT_EQ(WindowPixel(542 + 36, top + 34), Rgb(17, 18, 20));
      continue;
    }
    EXPECT_EQ(WindowPixel(542 + 36, top + 34), PictureColour(PictureList::Unit, ClassTable[classes[i]].PictureRow * 8));
    EXPECT_EQ(WindowPixel(500 + 36, top + 34), PictureColour(PictureList::Unit, (ClassTable[classes[i]].PictureRow + 1) * 8))
        << "a cruiser shows its rear half too";
  }
  ClickRow(1);  // the transporters: four classes, one cell each
  EXPECT_EQ(WindowPixel(500 + 36, 120 + 42 + 34), Rgb(17, 18, 20));
  EXPECT_EQ(WindowPixel(542 + 36, 120 + 42 * 5 + 34), Rgb(17, 18, 20));
}

TEST_F(TechWindowTest, ThePictureAndTheLegendArePainted) {
  tech.form.Repaint();
  Bitmap picture;
  picture.LoadFromFile(GamePath("\\BMP\\MENI\\qvTECH.JPG"));
  EXPECT_EQ(WindowPixel(2 + 100, 250 + 200), picture.GetCanvas().Pixel(100, 200));
  EXPECT_EQ(WindowPixel(300, 305), clTeal);
  EXPECT_EQ(WindowPixel(300, 320), clSilver);
  EXPECT_EQ(WindowPixel(300, 335), clGray);
  EXPECT_EQ(WindowPixel(700, 60), Rgb(17, 18, 20)) << "the description panel";
}

TEST_F(TechWindowTest, BuyingTakesThePriceStoresTheLevelAndImprovesTheCategorysUnits) {
  Place(PlayerUnitBase + 1, 43, 5, 5);  // a destroyer: category 4
  Place(PlayerUnitBase + 2, 25, 7, 5);  // a gunboat: category 3, not improved
  const int destroyerShield = UnitTable[PlayerUnitBase + 1].Shield;
  const int gunboatShield = UnitTable[PlayerUnitBase + 2].Shield;
  ProductionPoints = 500;  // exactly the price of category 4's first shield mark (row 8)
  Buy(8);
  EXPECT_EQ(ProductionPoints, 0);
  EXPECT_EQ(tech.lbPare.Caption(), " Available Production Points: 0 PP ");
  EXPECT_EQ(TechLevels[OwnerPlayer][4][TechShield], 1);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 1].Shield, destroyerShield + 1);
  EXPECT_EQ(UnitTable[PlayerUnitBase + 2].Shield, gunboatShield);
  EXPECT_EQ(GridPixel(ColumnLeft[6] + 5, RowTop(8) + 10), clTeal);
  EXPECT_EQ(GridPixel(ColumnLeft[6] + 5, RowTop(9) + 10), clSilver) << "the next mark may be bought now";
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(answering.notices.empty());
  EXPECT_EQ(tech.DG1.Row(), 8) << "an accepted purchase does not start the page again";

  // An energy technology is owned after one purchase.
  Click(tech.btFuel, 5, 5);
  ProductionPoints = 5000;
  Buy(1);
  EXPECT_EQ(TechLevels[OwnerPlayer][1][TechEnergy], 20);
  EXPECT_EQ(TechDisplayList[1].Status, TechOwned);
  EXPECT_EQ(ProductionPoints, 5000 - 310);
}

struct Refusal {
  const char* what;
  std::uint8_t page;
  int row;
  int points;
  std::uint8_t restriction;
  const char* message;  // "" when none
  int notice;           // 0 when none
};

class TechRefusalTest : public TechWindowTest, public testing::WithParamInterface<Refusal> {};

TEST_P(TechRefusalTest, ARefusalChangesNothingAndTheWindowStartsAgainAtTheShieldPage) {
  const Refusal& r = GetParam();
  SetTechLevel(OwnerPlayer, 1, TechFire, 1);  // the stealth fire technology is owned
  CurrentScenario.Restriction = r.restriction;
  ProductionPoints = r.points;
  tech.form.BecomeActive(true);
  Click(*(r.page == TechFire ? &tech.btFIR : &tech.btOKL), 5, 5);
  const auto levels = TechLevels;
  Buy(r.row);
  EXPECT_EQ(ProductionPoints, r.points);
  EXPECT_EQ(TechLevels, levels);
  EXPECT_EQ(Messages(), r.message[0] ? std::vector<std::string>{r.message} : std::vector<std::string>{});
  EXPECT_EQ(answering.notices, r.notice ? std::vector<int>{r.notice} : std::vector<int>{});
  if (r.message[0] || r.notice) {
    EXPECT_EQ(TechPageKind, TechShield);
    EXPECT_EQ(tech.DG1.RowCount(), 28);
    EXPECT_EQ(tech.DG1.Row(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryRefusal, TechRefusalTest,
    testing::Values(Refusal{"owned", TechFire, 1, 5000, 0, "You already have this technology", 0},
                    Refusal{"previous", TechFire, 7, 5000, 0, "You should have Extended Fire 1 first.", 0},
                    Refusal{"points", TechFire, 6, 849, 0, "", 57},
                    Refusal{"restriction11", TechShield, 1, 5000, 11, "", 251},
                    Refusal{"restriction12", TechShield, 1, 5000, 12, "", 252},
                    Refusal{"restriction13", TechShield, 1, 5000, 13, "", 253},
                    Refusal{"restriction14", TechShield, 1, 5000, 14, "", 254},
                    Refusal{"restriction15", TechShield, 1, 5000, 15, "", 0}),
    [](const testing::TestParamInfo<Refusal>& p) { return std::string(p.param.what); });

TEST_F(TechWindowTest, ThePurchaseRestrictionsOfUnitsDoNotStopTechnologies) {
  for (std::uint8_t restriction = 1; restriction <= 4; ++restriction) {
    SCOPED_TRACE(static_cast<int>(restriction));
    ClearTechLevels();
    CurrentScenario.Restriction = restriction;
    ProductionPoints = 5000;
    tech.form.BecomeActive(true);
    Buy(1);
    EXPECT_EQ(TechLevels[OwnerPlayer][0][TechShield], 1);
  }
  EXPECT_TRUE(answering.notices.empty());
}

TEST_F(TechWindowTest, BackToHQClosesTheWindow) {
  Click(tech.btKraj, 5, 5);
  EXPECT_FALSE(tech.form.Visible());
}

}  // namespace
}  // namespace hv
