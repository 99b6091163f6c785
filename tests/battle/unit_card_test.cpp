// The unit card composed into a bitmap from test pictures (every picture its own colour): the
// pictures, icons and flag where the layout puts them, the shadowed texts, the stat rows in both
// layouts and with extreme values, the attack marks and the radar pattern; the group list and
// the status strip.
#include "unit_card.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "battle_fixture.h"
#include "dialogs.h"
#include "game_folder.h"
#include "game_folder_fixture.h"
#include "group_list.h"
#include "picture_cache.h"
#include "radar_patterns.h"
#include "scratch_folder.h"
#include "screen_state.h"
#include "status_strip.h"
#include "tech_levels.h"
#include "test_pictures.h"

namespace hv {
namespace {

using test::PictureColour;
using test::PictureList;

// Composes unit cards, stat bars, the status strip and the group list into bitmaps and reads
// single pixels back. Each test places units in the global tables, lets Compose, Strip or List
// draw over a plain background, and compares with the colour of the test picture expected there; a
// pixel still in this background colour was not drawn on. Texts and figures are checked by
// counting pixels of a colour within a rectangle. Levels and sides are set before drawing, because
// the drawing code reads them from shared state.
constexpr Color kBackground = Rgb(50, 60, 70);
// Differs from the other colours the tests look for, so finding it means the radar brush was used.
constexpr Color kRadarBrush = Rgb(3, 200, 7);

// The right and bottom edges are exclusive: {0, 0, 144, 15} covers 144 * 15 pixels.
int CountColour(const Canvas& c, const Rect& r, Color colour) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) n += c.Pixel(x, y) == colour ? 1 : 0;
  }
  return n;
}

class UnitCardTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ClearTechLevels();
    // Two different sides, so a flag taken from the wrong side shows another colour.
    PlayerSide = 3;
    EnemySide = 7;
    // A brush of one colour makes every pixel of a brushed radar cell the same, wherever the
    // pattern starts.
    Pictures.RadarBrushBitmap = test::SolidBitmap(7, 7, kRadarBrush);
  }
  void TearDown() override {
    ClearTechLevels();
    BattleFixture::TearDown();
  }
  // The card of id over a plain background.
  const Canvas& Compose(TUnitId id) {
    // The returned canvas belongs to the card member, and the next call replaces that bitmap. Read
    // the result before composing again, or keep a copy of its image.
    card = test::SolidBitmap(205, 290, kBackground);
    ComposeUnitCard(card.GetCanvas(), id);
    return card.GetCanvas();
  }

  test::TestPictures pictures;
  Bitmap card;
};

TEST_F(UnitCardTest, AnOwnCardShowsItsPicturesIconFlagAndTechMarks) {
  TUnitRecord& u = Place(PlayerUnitBase + 1, 43, 5, 5);  // Destroyer, category 4
  SetTechLevel(OwnerPlayer, 4, TechShield, 3);
  SetTechLevel(OwnerPlayer, 4, TechFire, 2);
  // Level 2 in energy shows a single icon, whereas the shield and fire levels show one icon a
  // level.
  SetTechLevel(OwnerPlayer, 4, TechEnergy, 2);
  const Canvas& c = Compose(PlayerUnitBase + 1);
  const TUnitClass& k = ClassTable[u.Class];
  EXPECT_EQ(c.Pixel(22 + 36, 30 + 34), PictureColour(PictureList::Unit, k.PictureRow * 8));
  EXPECT_EQ(c.Pixel(5, 35), clBlack);  // the picture box round it
  EXPECT_EQ(c.Pixel(66, 33), PictureColour(PictureList::Icon, k.Icon));
  // Sides count from 1, the flag images from 0: side 3 has image 2.
  EXPECT_EQ(c.Pixel(156, 32), PictureColour(PictureList::Flag, PlayerSide - 1));
  // Three shield icons, two fire icons, one energy icon, then empty grey slots.
  const int kinds[] = {0, 0, 0, 1, 1, 4};
  for (int s = 0; s < 6; ++s) {
    // Five slots a row, 14 pixels apart, the rows 19 apart: slot 7 is at x 85 + 14 * 2 = 113, y 31
    // + 19 = 50.
    const int x = 85 + 14 * (s % 5), y = 31 + 19 * (s / 5);
    EXPECT_EQ(c.Pixel(x + 1, y + 1), PictureColour(PictureList::Tech, kinds[s])) << "slot " << s;
    // Below the icon the slot's own grey still shows.
    EXPECT_EQ(c.Pixel(x + 6, y + 15), clGray) << "slot " << s;
  }
  for (int s = 6; s < 10; ++s) {
    const int x = 85 + 14 * (s % 5), y = 31 + 19 * (s / 5);
    EXPECT_EQ(c.Pixel(x + 1, y + 1), clGray) << "slot " << s;
    EXPECT_EQ(c.Pixel(x, y + 5), clBlack) << "slot " << s;
  }
}

TEST_F(UnitCardTest, AComputerCardUsesTheComputersPicturesFlagAndLevels) {
  TUnitRecord& u = Place(EnemyUnitBase + 1, 43, 5, 5);
  // The player's level in the same category is a decoy: read by mistake, it would put fire icons
  // in the first two slots.
  SetTechLevel(OwnerPlayer, 4, TechFire, 2);
  SetTechLevel(OwnerComputer, 4, TechSpeed, 1);
  const Canvas& c = Compose(EnemyUnitBase + 1);
  const TUnitClass& k = ClassTable[u.Class];
  EXPECT_EQ(c.Pixel(22 + 36, 30 + 34), PictureColour(PictureList::EnemyUnit, k.PictureRow * 8));
  EXPECT_EQ(c.Pixel(66, 33), PictureColour(PictureList::IconEnemy, k.Icon));
  EXPECT_EQ(c.Pixel(156, 32), PictureColour(PictureList::Flag, EnemySide - 1));
  EXPECT_EQ(c.Pixel(86, 32), PictureColour(PictureList::Tech, 2));
  // One level means one icon, so the second slot stays empty.
  EXPECT_EQ(c.Pixel(100, 32), clGray);
}

// A column of -1 means the one GetPictureVariant gives for the class; other values are used as
// they are.
struct PictureCase {
  int cls;
  int x, column;  // where the picture lies and its column in the class's row
  int rearX;      // a two-cell ship's rear half, else -1
};

class CardPictureTest : public UnitCardTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(CardPictureTest, ThePictureFollowsTheClass) {
  const PictureCase& pc = GetParam();
  Place(PlayerUnitBase + 1, pc.cls, 5, 5);
  const Canvas& c = Compose(PlayerUnitBase + 1);
  const int p = ClassTable[pc.cls].PictureRow;
  const int column = pc.column < 0 ? GetPictureVariant(pc.cls) : pc.column;
  EXPECT_EQ(c.Pixel(pc.x + 36, 30 + 34), PictureColour(PictureList::Unit, p * 8 + column));
  // The rear half is in the next picture row and lies 42 pixels, one cell, to the left: for class
  // 53 the front is at 43 and the rear at 1.
  if (pc.rearX >= 0) {
    EXPECT_EQ(c.Pixel(pc.rearX + 36, 30 + 34), PictureColour(PictureList::Unit, (p + 1) * 8));
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, CardPictureTest,
                         ::testing::Values(PictureCase{43, 22, 0, -1}, PictureCase{53, 43, 0, 1},
                                           PictureCase{35, 22, -1, -1}, PictureCase{107, 22, -1, -1},
                                           PictureCase{100, 22, 0, -1}));

TEST_F(UnitCardTest, TextsAreShadowedInTheirSidesColours) {
  Place(PlayerUnitBase + 1, 43, 5, 5).Name = "Hornet";
  Place(EnemyUnitBase + 1, 43, 7, 5).Name = "Wasp";
  const Rect classLine{0, 0, 144, 15}, nameLine{0, 15, 84, 30}, labels{0, 69, 56, 130};
  const Canvas& own = Compose(PlayerUnitBase + 1);
  // The text counts are lower bounds, because the exact number of pixels depends on the font.
  EXPECT_GT(CountColour(own, classLine, clBlue), 20);
  EXPECT_GT(CountColour(own, classLine, clYellow), 20);
  EXPECT_GT(CountColour(own, nameLine, clAqua), 20);
  EXPECT_GT(CountColour(own, nameLine, clYellow), 5);
  EXPECT_GT(CountColour(own, labels, clBlue), 40);
  // The other side's colour must be absent, otherwise the two counts above could come from mixed
  // text.
  EXPECT_EQ(CountColour(own, classLine, clRed), 0);
  // The shadow lies one pixel right of and below the text: the text's top-left pixel has its
  // yellow twin there, unless the text covers that pixel itself.
  const Canvas& enemy = Compose(EnemyUnitBase + 1);
  EXPECT_GT(CountColour(enemy, classLine, clRed), 20);
  EXPECT_GT(CountColour(enemy, nameLine, clRed), 20);
  EXPECT_GT(CountColour(enemy, labels, clRed), 40);
  EXPECT_EQ(CountColour(enemy, classLine, clBlue), 0);
  EXPECT_EQ(CountColour(enemy, nameLine, clAqua), 0);
}

// Row y of stat k (1..4) and the colour of its boxes.
int RowY(int k) { return 75 + 15 * (k - 1); }

TEST_F(UnitCardTest, AShieldOfFourOfSevenShowsFourTallBoxesAndThreeStubs) {
  TUnitRecord& u = Place(PlayerUnitBase + 1, 43, 5, 5);  // shield 6
  // The class's shield of 6 and the bonus of 1 make seven boxes; the current value of 4 decides
  // how many of them are tall.
  u.Shield = 4;
  u.ShieldBonus = 1;
  const Canvas& c = Compose(PlayerUnitBase + 1);
  const int y = RowY(2);
  for (int i = 1; i <= 8; ++i) {
    // Boxes are 5 pixels apart: box 1 starts at 73 and box 8, which must stay empty, at 108.
    const int x = 68 + 5 * i;
    // Just above the row's y only the tall boxes are hit; five pixels below it the stubs are hit
    // too.
    EXPECT_EQ(c.Pixel(x + 1, y - 1), i <= 4 ? clNavy : clSilver) << "box " << i;
    EXPECT_EQ(c.Pixel(x + 1, y + 5), i <= 7 ? clNavy : clSilver) << "box " << i;
    EXPECT_EQ(c.Pixel(x + 4, y + 5), clSilver) << "the gap after box " << i;
  }
  EXPECT_EQ(c.Pixel(60, y + 7), clSilver);  // the number box
  EXPECT_GT(CountColour(c, {57, y - 6, 72, y + 8}, clNavy), 5);  // the figure
}

TEST_F(UnitCardTest, TheRowsHaveTheirColours) {
  Place(PlayerUnitBase + 1, 43, 5, 5);
  const Canvas& c = Compose(PlayerUnitBase + 1);
  const Color colours[] = {clRed, clNavy, clAqua, clGreen};
  // x 74 lies within the first box and also within the energy bar, so one column serves all four
  // rows at y 75, 90, 105 and 120.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(c.Pixel(74, RowY(k)), colours[k - 1]) << "row " << k;
}

TEST_F(UnitCardTest, EnergyIsOneBarOnePixelAPointAndNoneForAircraftAndStations) {
  Place(PlayerUnitBase + 1, 43, 5, 5).Energy = 30;
  const int y = RowY(4);
  const Canvas& ship = Compose(PlayerUnitBase + 1);
  EXPECT_EQ(ship.Pixel(73, y), clGreen);
  // Thirty points from x 73 end at 73 + 30 - 1 = 102, so 103 is the first pixel beyond the bar.
  EXPECT_EQ(ship.Pixel(102, y), clGreen);
  EXPECT_EQ(ship.Pixel(103, y), kBackground);  // the energy row is not cleared
  for (int cls : {80, 100, 107}) {
    Place(PlayerUnitBase + 2, cls, 6, 6).Energy = 30;
    const Canvas& c = Compose(PlayerUnitBase + 2);
    EXPECT_EQ(CountColour(c, {73, y - 4, 205, y + 8}, clGreen), 0) << "class " << cls;
    // Only the bar is left out; the figure is still written in its number box.
    EXPECT_GT(CountColour(c, {57, y - 6, 72, y + 8}, clNavy), 5) << "class " << cls;
  }
}

TEST_F(UnitCardTest, ExtremeFiguresStayInsideTheirRows) {
  TUnitRecord& u = Place(PlayerUnitBase + 1, 43, 5, 5);
  // A deep copy, as the next Compose replaces the card.
  const QImage plain = Compose(PlayerUnitBase + 1).Image().copy();
  u.Fire = u.Shield = u.Speed = u.Energy = 255;
  u.FireBonus = u.ShieldBonus = u.SpeedBonus = u.EnergyBonus = 255;
  const Canvas& c = Compose(PlayerUnitBase + 1);
  // Right of the bars the card is as with ordinary figures: attack marks, radar pattern, flag.
  EXPECT_EQ(c.Image().copy(144, 0, 61, 290), plain.copy(144, 0, 61, 290));
  // The fourteenth box starts at 68 + 5 * 14 = 138 and is 4 wide, so 141 is its last pixel.
  EXPECT_EQ(c.Pixel(141, RowY(1)), clRed);
  // The energy bar has no boxes and runs on to 143, the last column before the attack marks.
  EXPECT_EQ(c.Pixel(143, RowY(4)), clGreen);
  // The gap of 1 behind the fourteenth box, and the room beyond it, are silver.
  EXPECT_EQ(c.Pixel(142, RowY(2)), clSilver);
  EXPECT_EQ(c.Pixel(143, RowY(2)), clSilver);
}

TEST_F(UnitCardTest, TheNarrowLayoutLeavesTwoPixelGaps) {
  TUnitRecord& u = Place(PlayerUnitBase + 1, 43, 5, 5);
  u.Shield = 3;
  Bitmap row = test::SolidBitmap(205, 290, kBackground);
  // The last argument shifts the row down: the shield row moves from y 90 to 129 + 90 = 219.
  DrawStatBar(row.GetCanvas(), PlayerUnitBase + 1, StatRow::Shield, StatBarLayout::Narrow, 129);
  const Canvas& c = row.GetCanvas();
  const int y = 129 + RowY(2);
  EXPECT_EQ(c.Pixel(73, y), clNavy);
  EXPECT_EQ(c.Pixel(75, y), clNavy);
  // Narrow boxes are 3 pixels wide at the same distance of 5, so 76 and 77 are gap and 78 starts
  // the next box.
  EXPECT_EQ(c.Pixel(76, y), clSilver);
  EXPECT_EQ(c.Pixel(77, y), clSilver);
  EXPECT_EQ(c.Pixel(78, y), clNavy);
  EXPECT_EQ(c.Pixel(74, RowY(2)), kBackground);  // nothing at the own card's row
  DrawStatBar(row.GetCanvas(), PlayerUnitBase + 1, StatRow::Shield, StatBarLayout::Card, 0);
  // The card layout's box is 4 wide and covers 76 as well, leaving only 77 as gap.
  EXPECT_EQ(c.Pixel(76, RowY(2)), clNavy);
  EXPECT_EQ(c.Pixel(77, RowY(2)), clSilver);
}

TEST_F(UnitCardTest, AttackMarksTakeTheSlotsInTurn) {
  TUnitRecord& u = Place(PlayerUnitBase + 1, 43, 5, 5);
  // This value shows images 0 and 1 but not image 2. The artillery mark, image 3, then moves up
  // into the third slot instead of leaving a hole.
  u.AttackMarks = 120;
  u.ArtilleryMark = 1;
  const Canvas& c = Compose(PlayerUnitBase + 1);
  EXPECT_EQ(c.Pixel(146, 3), PictureColour(PictureList::Damage, 0));
  EXPECT_EQ(c.Pixel(166, 3), PictureColour(PictureList::Damage, 1));
  EXPECT_EQ(c.Pixel(186, 3), PictureColour(PictureList::Damage, 3));
}

TEST_F(UnitCardTest, AComputerCardHasNoAttackMarks) {
  TUnitRecord& u = Place(EnemyUnitBase + 1, 43, 5, 5);
  // The marks are set in the record, so it is the side alone that keeps them off the card.
  u.AttackMarks = 111;
  const Canvas& c = Compose(EnemyUnitBase + 1);
  for (int image = 0; image < 4; ++image) {
    EXPECT_EQ(CountColour(c, {145, 2, 205, 19}, PictureColour(PictureList::Damage, image)), 0);
  }
}

// The corner pixel of radar grid cell (i, j), and a pixel inside it.
Point Cell(int i, int j) { return {170 + 8 * i, 96 + 8 * j}; }

TEST_F(UnitCardTest, APlainRadarDrawsThePatternPicture) {
  TUnitRecord& u = Place(PlayerUnitBase + 1, 20, 5, 5);  // Explorer
  // Guards the choice of class: an anti-stealth class is drawn with solid cells and would not use
  // the pattern picture.
  ASSERT_FALSE(AntiStealthClasses.Contains(20));
  const Canvas& c = Compose(PlayerUnitBase + 1);
  const TRadarPattern& mask = RadarPatternFor(u.Radar);
  for (int i = -3; i <= 3; ++i) {
    for (int j = -3; j <= 3; ++j) {
      const Point p = Cell(i, j);
      // The centre is navy whatever the mask holds; the other 48 cells follow it, with indices
      // from -3 to 3.
      const Color expected = i == 0 && j == 0 ? clNavy : mask[i][j] != 0 ? kRadarBrush : clBlack;
      EXPECT_EQ(c.Pixel(p.x + 3, p.y + 3), expected) << i << " " << j;
    }
  }
}

TEST_F(UnitCardTest, AnAntiStealthRadarDrawsSolidNavyCells) {
  Place(PlayerUnitBase + 1, 22, 5, 5);
  ASSERT_TRUE(AntiStealthClasses.Contains(22));
  const Canvas& c = Compose(PlayerUnitBase + 1);
  EXPECT_EQ(c.Pixel(Cell(1, 0).x + 3, Cell(1, 0).y + 3), clNavy);
  EXPECT_EQ(c.Pixel(Cell(1, 0).x + 6, Cell(1, 0).y + 6), clNavy);
  // Cells are 7 pixels wide at a distance of 8, so offset 6 is still inside and offset 7 is the
  // gap.
  EXPECT_EQ(c.Pixel(Cell(1, 0).x + 7, Cell(1, 0).y + 3), kBackground);  // the grid's gap stays
  EXPECT_EQ(c.Pixel(Cell(3, 3).x + 3, Cell(3, 3).y + 3), clBlack);
  // The whole grid: from Cell(-3, -3) at (146, 72), seven cells of 8 pixels reach to 202 and 128.
  EXPECT_EQ(CountColour(c, {146, 72, 202, 128}, kRadarBrush), 0);
}

TEST_F(UnitCardTest, ATransportersGridHasOnlyItsCentre) {
  Place(PlayerUnitBase + 1, 3, 5, 5);
  const Canvas& c = Compose(PlayerUnitBase + 1);
  EXPECT_EQ(CountColour(c, {146, 72, 202, 128}, kRadarBrush), 0);
  // Exactly one solid cell, 7 * 7 pixels.
  EXPECT_EQ(CountColour(c, {146, 72, 202, 128}, clNavy), 49);
  EXPECT_EQ(c.Pixel(Cell(1, 0).x + 3, Cell(1, 0).y + 3), clBlack);
}

TEST_F(UnitCardTest, ARadarValueAboveFiveShowsTheLargestMask) {
  TUnitRecord& u = Place(PlayerUnitBase + 1, 20, 5, 5);
  u.Radar = 5;
  // Copied before the second Compose draws a new card.
  const QImage five = Compose(PlayerUnitBase + 1).Image().copy();
  u.Radar = 9;
  const Canvas& c = Compose(PlayerUnitBase + 1);
  EXPECT_EQ(c.Image(), five);
  // Shows that the equal cards really carry a mask and are not both without one.
  EXPECT_EQ(c.Pixel(Cell(3, 1).x + 3, Cell(3, 1).y + 3), kRadarBrush);
}

// The status strip on a window-sized canvas.
class StatusStripTest : public UnitCardTest {
 protected:
  const Canvas& Strip() {
    window = test::SolidBitmap(800, 600, kBackground);
    DrawStatusStrip(window.GetCanvas());
    return window.GetCanvas();
  }
  Bitmap window;
};

TEST_F(StatusStripTest, ActedUnitsFillTheStripFromTheLeft) {
  for (int k = 1; k <= 14; ++k) {
    TUnitRecord& u = Place(static_cast<TUnitId>(PlayerUnitBase + k), 43, k, 3);
    u.Acted = k >= 8 && k <= 12 ? 1 : 0;  // five acted, none of them at the left
    // Two of the fourteen are dead, which leaves twelve boxes: five acted, then seven that have
    // not. The thirteenth place shows the bare strip.
    if (k == 2 || k == 13) u.Alive = 0;
  }
  const Canvas& c = Strip();
  for (int n = 1; n <= 13; ++n) {
    const Color inside = n <= 5 ? clSilver : n <= 12 ? clNavy : clGray;
    const Color edge = n <= 5 ? clNavy : n <= 12 ? clYellow : clGray;
    // Boxes are 12 pixels apart; box 1 has its left edge at 9 and its inside at 13.
    EXPECT_EQ(c.Pixel(12 * n + 1, 594), inside) << "box " << n;
    EXPECT_EQ(c.Pixel(12 * n - 3, 594), edge) << "box " << n;
  }
  EXPECT_EQ(c.Pixel(590, 594), clGray);
  EXPECT_EQ(c.Pixel(595, 594), kBackground);
  EXPECT_EQ(c.Pixel(300, 591), kBackground);
}

TEST_F(StatusStripTest, BoxesStopAtTheStripsEnd) {
  // More units than fit: box 49 has its right edge at 593, while box 50 would lie beyond the
  // strip, which ends at 594.
  for (int k = 1; k <= 60; ++k) Place(static_cast<TUnitId>(PlayerUnitBase + k), 43, 0, 0);
  const Canvas& c = Strip();
  EXPECT_EQ(c.Pixel(12 * 49 + 1, 594), clNavy);
  EXPECT_EQ(c.Pixel(12 * 49 + 5, 594), clYellow);
  // ASSERT stops at the first wrong pixel instead of reporting up to 205 of them.
  for (int x = 595; x < 800; ++x) ASSERT_EQ(c.Pixel(x, 594), kBackground) << x;
}

// The group list over the card's own picture.
class GroupListTest : public test::GameFolderFixture<UnitCardTest> {
 protected:
  void Group(int count) {
    // Starts from an empty list, so a smaller group keeps no members of a larger one before it.
    // Members are numbered from 1, and the second is a two-cell ship.
    GroupList = TGroupList{};
    for (int k = 1; k <= count; ++k) {
      const auto id = static_cast<TUnitId>(PlayerUnitBase + k);
      Place(id, k == 2 ? 53 : 43, k, 3).Name = "Member" + std::to_string(k);
      GroupList.Members[k] = id;
    }
    GroupList.Count = static_cast<std::uint16_t>(count);
  }
  const Canvas& List() {
    panel = test::SolidBitmap(205, 290, kBackground);
    DrawGroupList(panel.GetCanvas());
    return panel.GetCanvas();
  }
  Bitmap panel;
};

TEST_F(GroupListTest, EachMemberHasItsCodeNamePictureAndPoints) {
  Group(3);
  TUnitRecord& first = UnitTable[PlayerUnitBase + 1];
  first.Fire = 2;
  first.Shield = 3;
  first.Speed = 1;
  const Canvas& c = List();
  EXPECT_EQ(c.Pixel(3, 7), clYellow);  // the code's background, row 1
  EXPECT_EQ(c.Pixel(3, 25 + 7), clYellow);
  EXPECT_GT(CountColour(c, {2, 6, 22, 20}, clBlack), 5);
  EXPECT_GT(CountColour(c, {22, 6, 120, 20}, clYellow), 20);
  // Fire 2 from x 2, shield 3 from 35, speed 1 from 90, each point over a silver shadow.
  const int b = 22;
  // Points are 5 pixels apart: two fire points are met at 3 and 8, and 13 would be a third.
  EXPECT_EQ(c.Pixel(3, b + 1), clRed);
  EXPECT_EQ(c.Pixel(8, b + 1), clRed);
  EXPECT_NE(c.Pixel(13, b + 1), clRed);
  EXPECT_EQ(c.Pixel(5, b + 3), clSilver);
  EXPECT_EQ(c.Pixel(36, b + 1), clBlue);
  // The third shield point, at 36 + 2 * 5.
  EXPECT_EQ(c.Pixel(46, b + 1), clBlue);
  EXPECT_NE(c.Pixel(51, b + 1), clBlue);
  EXPECT_EQ(c.Pixel(91, b + 1), clAqua);
  EXPECT_NE(c.Pixel(96, b + 1), clAqua);
  // Pictures at heading 4; the cruiser's rear half beside it.
  const int p1 = first.Picture, p2 = UnitTable[PlayerUnitBase + 2].Picture;
  // Rows are 25 pixels apart and a picture starts 15 above its row, so the first one begins at y
  // -9 and is cut off by the top edge.
  EXPECT_EQ(c.Pixel(120 + 36, 6 - 15 + 34), PictureColour(PictureList::Unit, p1 * 8 + 4));
  EXPECT_EQ(c.Pixel(120 + 36, 31 - 15 + 34), PictureColour(PictureList::Unit, p2 * 8 + 4));
  EXPECT_EQ(c.Pixel(162 + 36, 31 - 15 + 34), PictureColour(PictureList::Unit, (p2 + 1) * 8 + 4));
}

TEST_F(GroupListTest, AGroupOfFourteenListsItsFirstTen) {
  Group(10);
  const QImage ten = List().Image().copy();
  Group(14);
  EXPECT_EQ(List().Image(), ten);
  Group(9);
  // A list of nine must differ, which proves that the tenth member is drawn at all.
  EXPECT_NE(List().Image(), ten);
}

TEST_F(GroupListTest, WithoutTheCardPictureNothingIsDrawnAndTheFileIsNamedOnce) {
  test::ScratchFolder folder{"group_list_pictures"};
  // The scratch folder has no pictures in it, so the card picture cannot be loaded.
  GameFolder = folder.path().string();
  Group(2);
  const QImage before = test::SolidBitmap(205, 290, kBackground).GetCanvas().Image().copy();
  EXPECT_EQ(List().Image(), before);
  // Drawn a second time on purpose: the file is looked for again, yet only one message may have
  // been shown.
  EXPECT_EQ(List().Image(), before);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find("maska.BMP"), std::string::npos) << dialogs.shown[0].text;
}

}  // namespace
}  // namespace hv
