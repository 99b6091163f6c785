// The purchase screen's class info panel composed into a bitmap from test sheets in which every
// picture has its own colour: pictures, marking, flag, technology icons, figure pips and bars,
// and the radar pattern, at the pixels the layout gives them.
#include "class_info_view.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "game_state.h"
#include "sprite_sheets.h"
#include "tech_levels.h"
#include "test_pictures.h"
#include "unit_classes.h"

namespace hv {
namespace {

using test::PictureColour;
using test::PictureList;

constexpr Color RadarBrush = Rgb(3, 200, 7);

class ClassInfoViewTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    PlayerSide = 4;
    Pictures.RadarBrushBitmap = test::SolidBitmap(7, 7, RadarBrush);
  }
  Color Compose(std::uint8_t cls, int x, int y) {
    ComposeClassInfo(panel.GetCanvas(), cls);
    return panel.GetCanvas().Pixel(x, y);
  }
  Color At(int x, int y) const { return panel.GetCanvas().Pixel(x, y); }
  static Color Unit(int index) { return PictureColour(PictureList::Unit, index); }

  test::TestPictures pictures;
  Bitmap panel{205, 145};
};

TEST_F(ClassInfoViewTest, PicturesMarkingAndFlagStandWhereTheLayoutPutsThem) {
  const int destroyer = ClassTable[43].PictureRow * 8;
  EXPECT_EQ(Compose(43, 22 + 36, 30 + 34), Unit(destroyer));
  EXPECT_EQ(At(200, 20), ClassInfoBackground);
  EXPECT_EQ(At(3, 40), clBlack) << "the box behind the pictures";
  EXPECT_EQ(At(66, 33), PictureColour(PictureList::Icon, ClassTable[43].Icon));
  EXPECT_EQ(At(170, 40), PictureColour(PictureList::Flag, PlayerSide - 1));
  // A two-cell ship: the rear half first, the front one cell on.
  const int cruiser = ClassTable[50].PictureRow * 8;
  EXPECT_EQ(Compose(50, 1 + 36, 30 + 34), Unit(cruiser + 8));
  EXPECT_EQ(At(43 + 36, 30 + 34), Unit(cruiser));
  // A radar station shows its picture variant.
  EXPECT_EQ(Compose(108, 22 + 36, 30 + 34), Unit(ClassTable[108].PictureRow * 8 + GetPictureVariant(108)));
}

TEST_F(ClassInfoViewTest, TechnologyIconsFillTheSlotsInKindOrderEnergyOnce) {
  SetTechLevel(OwnerPlayer, 4, TechShield, 2);
  SetTechLevel(OwnerPlayer, 4, TechEnergy, 20);
  Compose(43, 0, 0);
  EXPECT_EQ(At(86, 32), PictureColour(PictureList::Tech, 0));
  EXPECT_EQ(At(100, 32), PictureColour(PictureList::Tech, 0));
  EXPECT_EQ(At(114, 32), PictureColour(PictureList::Tech, 4));
  EXPECT_EQ(At(128, 33), clGray) << "the fourth slot stays empty";
  EXPECT_EQ(At(86, 51), clGray) << "the second row too";
  // Ten icons at most: three marks of four kinds fill both rows and stop.
  for (std::uint8_t kind = TechShield; kind <= TechRadar; ++kind) SetTechLevel(OwnerPlayer, 4, kind, 3);
  Compose(43, 0, 0);
  EXPECT_EQ(At(142, 51), PictureColour(PictureList::Tech, 3));
}

TEST_F(ClassInfoViewTest, FigurePipsAddTheTechnologyLevelsAndEnergyIsABar) {
  SetTechLevel(OwnerPlayer, 4, TechShield, 2);
  Compose(43, 0, 0);
  const TUnitClass& d = ClassTable[43];
  // Fire row (centre 75): one red pip per shot, then the silver bar.
  EXPECT_EQ(At(68 + 5 * d.Fire, 75), clRed);
  EXPECT_EQ(At(68 + 5 * (d.Fire + 1) + 1, 75), clSilver);
  // Shield row (centre 90): the class shield plus two; pips with a one-pixel gap.
  const int shield = d.Shield + 2;
  EXPECT_EQ(At(68 + 5 * shield, 90), clNavy);
  EXPECT_EQ(At(68 + 5 * (shield + 1) + 1, 90), clSilver);
  EXPECT_EQ(At(72 + 5 * 1, 90), clSilver) << "the gap after the first pip";
  // Energy row (centre 120): a green bar one pixel per point, no silver bar behind it.
  EXPECT_EQ(At(73 + d.Energy - 1, 120), clGreen);
  EXPECT_EQ(At(73 + d.Energy + 2, 120), ClassInfoBackground);
  // A WarStar's shield pips touch; an aircraft has no energy bar.
  Compose(35, 0, 0);
  EXPECT_EQ(At(72 + 5 * 1, 90), clNavy);
  Compose(80, 0, 0);
  EXPECT_EQ(At(75, 120), ClassInfoBackground);
}

TEST_F(ClassInfoViewTest, TheRadarPatternFollowsTheClassRadarAndItsLevel) {
  struct Case {
    std::uint8_t cls;
    int radarLevel;
    Color mark;  // what a covered cell shows
  };
  const Case cases[] = {{50, 0, RadarBrush}, {50, 2, RadarBrush}, {43, 0, clNavy}, {50, 9, RadarBrush}, {2, 0, clBlack}, {90, 0, clBlack}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.cls) * 100 + c.radarLevel);
    ClearTechLevels();
    std::uint8_t category = 0, unused = 0;
    LookupCategory(c.cls, 1, category, unused);
    SetTechLevel(OwnerPlayer, category, TechRadar, static_cast<std::uint8_t>(c.radarLevel));
    Compose(c.cls, 0, 0);
    // Levels beyond the widest pattern show the widest one.
    const int r = std::min(ClassTable[c.cls].Radar + c.radarLevel, 5);
    for (int dx = -3; dx <= 3; ++dx) {
      for (int dy = -3; dy <= 3; ++dy) {
        if (dx == 0 && dy == 0) continue;
        const Color expected = RadarPatterns[r][dx][dy] != 0 ? c.mark : clBlack;
        EXPECT_EQ(At(170 + 8 * dx + 3, 96 + 8 * dy + 3), expected) << dx << "," << dy;
        // (A supply ship's long energy bar shows through the gaps of the bottom row.)
        if (dy < 3) {
          EXPECT_EQ(At(170 + 8 * dx + 7, 96 + 8 * dy + 3), ClassInfoBackground) << "the gap between the squares";
        }
      }
    }
    EXPECT_EQ(At(173, 99), clNavy) << "the centre";
  }
}

}  // namespace
}  // namespace hv
