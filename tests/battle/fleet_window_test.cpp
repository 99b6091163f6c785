// The fleet list: the group table and the loss tally as data, then both pages drawn offscreen
// with test pictures (every picture its own colour) and checked where the layout puts them, on a
// small battle and on a real mission.
#include "fleet_window.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogs.h"
#include "fire.h"
#include "game_folder_fixture.h"
#include "loss_summary.h"
#include "open_battle.h"
#include "scaled_font.h"
#include "test_pictures.h"
#include "unit_classes.h"

namespace hv {
namespace {

constexpr Color SlotColour = Rgb(52, 55, 80);

void Lose(int cls, int owner, int times = 1) {
  for (int i = 0; i < times; ++i) {
    const int n = ++LossLog[0].Class;
    LossLog[n] = TLossEntry{static_cast<std::uint8_t>(cls), static_cast<std::uint8_t>(owner)};
  }
}

TEST(FleetLayout, EachClassFallsInItsGroupOrInNone) {
  const std::pair<int, int> cases[] = {{79, 1}, {70, 1}, {69, 2}, {50, 3}, {49, 4}, {40, 4}, {34, 5}, {25, 5},
                                       {19, 6}, {10, 6}, {80, 7}, {89, 7}, {35, 8}, {39, 8}, {1, 0}, {9, 0},
                                       {20, 0}, {24, 0}, {90, 0}, {100, 0}, {109, 0}};
  for (auto [cls, group] : cases) EXPECT_EQ(FleetGroupOfClass(cls), group) << cls;
}

TEST(FleetLayout, SlotsFillRowsOfFiveOrEightAtTheGroupsPitch) {
  struct Case {
    int group, slot, x, y;
  };
  const Case cases[] = {{1, 0, 41, 70},   {1, 4, 209, 70},  {1, 5, 41, 154},   {3, 14, 715, 238},
                        {4, 5, 41, 418},  {6, 14, 715, 460}, {7, 7, 335, 547}, {8, 7, 714, 547}};
  for (const Case& c : cases) {
    const Point p = FleetSlotOrigin(c.group, c.slot);
    EXPECT_EQ(p.x, c.x) << c.group << "/" << c.slot;
    EXPECT_EQ(p.y, c.y) << c.group << "/" << c.slot;
  }
  // Every slot of every group lies inside the 800 x 600 page, two-cell slots included.
  for (int g = 1; g <= FleetGroupCount; ++g)
    for (int s = 0; s < FleetGroup(g).Capacity; ++s) {
      const Point p = FleetSlotOrigin(g, s);
      EXPECT_LE(p.x + 42, 800) << g << "/" << s;
      EXPECT_LE(p.y + (FleetGroup(g).TwoCell() ? 84 : 42), 600) << g << "/" << s;
    }
}

class LossPanelTest : public test::BattleFixture {};

TEST_F(LossPanelTest, CountsEachOwnersLossesByClassAndPicturesWhatFitsInTheRow) {
  Lose(32, OwnerPlayer, 20);
  Lose(53, OwnerComputer);
  Lose(79, OwnerPlayer);    // a mothership without an entry of its own: pictured, not counted
  Lose(21, OwnerPlayer);    // explorers and auxiliaries show nowhere
  Lose(90, OwnerComputer);
  Lose(8, OwnerComputer, 2);

  const TLossPanel player = LossPanelOf(OwnerPlayer);
  EXPECT_EQ(std::string(LossCodeTable()[11][1].Code), "Fr");
  EXPECT_EQ(player.Counts[11][1], 20);
  EXPECT_EQ(player.Pictures[11].size(), static_cast<std::size_t>(LossPicturesPerRow));
  EXPECT_EQ(player.Pictures[2], std::vector<std::uint8_t>{79});
  for (int count : player.Counts[2]) EXPECT_EQ(count, 0);
  EXPECT_EQ(player.Counts[6][3], 0);  // the computer's cruiser is not the player's

  const TLossPanel computer = LossPanelOf(OwnerComputer);
  EXPECT_EQ(computer.Counts[6][3], 1);  // "Cr" 53
  EXPECT_EQ(computer.Pictures[6], std::vector<std::uint8_t>{53});
  EXPECT_EQ(computer.Counts[15][0], 2);  // "TT" 8
  int pictured = 0;
  for (int r = 1; r <= LossRows; ++r) pictured += static_cast<int>(computer.Pictures[r].size());
  EXPECT_EQ(pictured, 3);  // the auxiliary nowhere
}

class FleetWindowTest : public test::GameFolderFixture<> {
 protected:
  void SetUp() override {
    GameFolderFixture::SetUp();
    PlayerSide = 2;
    EnemySide = 9;
  }
  void TearDown() override {
    fleet.form.Hide();
    GameFolderFixture::TearDown();
  }
  Canvas& Page(int mode) {
    fleet.FleetScreenMode = static_cast<std::uint8_t>(mode);
    fleet.form.Show();
    fleet.form.Repaint();
    return fleet.form.GetCanvas();
  }
  static Color Unit(int index) { return test::PictureColour(test::PictureList::Unit, index); }
  static Color EnemyUnit(int index) { return test::PictureColour(test::PictureList::EnemyUnit, index); }
  // The masked unit picture's own patch, drawn at full size with its top-left corner at p.
  static Color PatchAt(const Canvas& c, Point p) { return c.Pixel(p.x + 37, p.y + 35); }
  static bool Anywhere(const Canvas& c, Color colour) {
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x)
        if (c.Pixel(x, y) == colour) return true;
    return false;
  }

  test::TestPictures pictures;
  TF90_FLOTA fleet;
};

TEST_F(FleetWindowTest, AnEmptyOrderOfBattleShowsTheFramesTheFlagAndTheHeadings) {
  Place(PlayerUnitBase + 1, 3, 5, 5);   // a transporter,
  Place(PlayerUnitBase + 2, 21, 6, 5);  // an explorer
  Place(PlayerUnitBase + 3, 90, 7, 5);  // and an auxiliary: none has a group
  const Canvas& c = Page(1);
  EXPECT_EQ(fleet.form.Width(), 800);
  for (int g = 1; g <= FleetGroupCount; ++g)
    for (int s = 0; s < FleetGroup(g).Capacity; ++s) {
      const Point p = FleetSlotOrigin(g, s);
      EXPECT_EQ(c.Pixel(p.x + 5, p.y + 3), clBlue) << g << "/" << s;
      EXPECT_EQ(c.Pixel(p.x + 20, p.y + 20), SlotColour) << g << "/" << s;
      if (FleetGroup(g).TwoCell()) {
        EXPECT_EQ(c.Pixel(p.x + 20, p.y + 70), SlotColour) << g << "/" << s;
      }
    }
  EXPECT_EQ(c.Pixel(372 + 25, 5 + 17), test::PictureColour(test::PictureList::Flag, 1));
  EXPECT_EQ(c.Pixel(399, 330), clBlue);  // the middle line
  EXPECT_EQ(c.Pixel(146, 370), clBlue);  // a drop of the middle band
  for (int cls : {3, 21, 90}) EXPECT_FALSE(Anywhere(c, Unit(ClassTable[cls].PictureRow * 8 + 6))) << cls;
  EXPECT_TRUE(dialogs.shown.empty());  // ORDER.JPG is there
}

TEST_F(FleetWindowTest, GroupsStopAtTheirFramesAndTheNinthWarStarStaysOff) {
  // Sixteen destroyers: the sixteenth, given a picture of its own, is not drawn.
  for (int k = 1; k <= 16; ++k) Place(PlayerUnitBase + k, 43, k, 2);
  UnitTable[PlayerUnitBase + 16].Picture = 50;
  // Nine WarStars and nine fighters.
  for (int k = 17; k <= 25; ++k) Place(PlayerUnitBase + k, 35 + k % 5, k - 16, 4);
  UnitTable[PlayerUnitBase + 25].Picture = 51;
  for (int k = 26; k <= 34; ++k) Place(PlayerUnitBase + k, 80, k - 25, 6);
  UnitTable[PlayerUnitBase + 34].Picture = 52;
  Place(PlayerUnitBase + 35, 53, 20, 20);  // a cruiser, front and rear
  UnitTable[PlayerUnitBase + 5].Alive = 0;  // a gone destroyer frees its slot for the next

  const Canvas& c = Page(1);
  const int destroyer = ClassTable[43].PictureRow * 8 + 6;
  for (int s = 0; s < 14; ++s) EXPECT_EQ(PatchAt(c, FleetSlotOrigin(4, s)), Unit(destroyer)) << s;
  EXPECT_EQ(PatchAt(c, FleetSlotOrigin(4, 14)), Unit(50 * 8 + 6)) << "the sixteenth moves up";
  UnitTable[PlayerUnitBase + 5].Alive = 1;
  const Canvas& full = Page(1);
  EXPECT_FALSE(Anywhere(full, Unit(50 * 8 + 6)));
  for (int s = 0; s < 8; ++s) {
    const TUnitRecord& star = UnitTable[PlayerUnitBase + 17 + s];
    EXPECT_EQ(PatchAt(full, FleetSlotOrigin(8, s)), Unit(star.Picture * 8 + GetPictureVariant(star.Class))) << s;
  }
  EXPECT_FALSE(Anywhere(full, Unit(51 * 8 + GetPictureVariant(UnitTable[PlayerUnitBase + 25].Class))));
  EXPECT_FALSE(Anywhere(full, Unit(52 * 8 + 6)));
  const Point cruiser = FleetSlotOrigin(3, 0);
  EXPECT_EQ(PatchAt(full, cruiser), Unit(ClassTable[53].PictureRow * 8 + 6));
  EXPECT_EQ(PatchAt(full, {cruiser.x, cruiser.y + 42}), Unit((ClassTable[53].PictureRow + 1) * 8 + 6));
  // The marking icon of a unit that has acted, at (x + 27, y + 3).
  EXPECT_EQ(full.Pixel(cruiser.x + 30, cruiser.y + 5),
            test::PictureColour(test::PictureList::IconActed, ClassTable[53].Icon));
}

// The shrunk picture of a loss: its patch lands at (x + 18, y + 17).
Color LossPixel(const Canvas& c, int x, int y) { return c.Pixel(x + 18, y + 17); }
int LossRowTop(int r) { return 270 + 22 * (r - 1); }

TEST_F(FleetWindowTest, TheLossesPageCountsAndPicturesEachSideInItsOwnHalf) {
  Lose(32, OwnerPlayer, 20);
  Lose(53, OwnerComputer);
  Lose(21, OwnerPlayer);
  const Canvas& c = Page(2);
  const int frigate = ClassTable[32].PictureRow * 8 + 6;
  const int y11 = LossRowTop(11);
  for (int m = 0; m < LossPicturesPerRow; ++m) EXPECT_EQ(LossPixel(c, 101 + 21 * m, y11), Unit(frigate)) << m;
  // The fifteenth would start at x 395: the player's half ends before the computer's labels.
  EXPECT_NE(c.Pixel(397, y11 + 10), SlotColour);
  // The computer's cruiser: its front in row 6, its rear half in the space of row 7.
  const int row = ClassTable[53].PictureRow * 8;
  EXPECT_EQ(LossPixel(c, 500, LossRowTop(6)), EnemyUnit(row + 6));
  EXPECT_EQ(LossPixel(c, 500, LossRowTop(7)), EnemyUnit(row + 14));
  EXPECT_FALSE(Anywhere(c, Unit(ClassTable[21].PictureRow * 8 + 6)));
  // Flags, the black label columns and the red row lines.
  EXPECT_EQ(c.Pixel(100 + 25, 214 + 17), test::PictureColour(test::PictureList::Flag, 1));
  EXPECT_EQ(c.Pixel(499 + 25, 214 + 17), test::PictureColour(test::PictureList::Flag, 8));
  EXPECT_EQ(c.Pixel(99, 590), clBlack);
  EXPECT_EQ(c.Pixel(499, 590), clBlack);
  EXPECT_EQ(c.Pixel(300, LossRowTop(2) - 1), clRed);
  EXPECT_NE(c.Pixel(300, LossRowTop(3) - 1), clRed);
  EXPECT_EQ(c.Pixel(300, 533), clRed);

  // The labels, against the same texts drawn on black.
  Bitmap expected(800, 600);
  Canvas& e = expected.GetCanvas();
  e.brush = {clBlack, BrushStyle::Solid};
  e.FillRect({0, 0, 800, 600});
  e.brush.style = BrushStyle::Clear;
  auto label = [&](int x, int y, const std::string& text, Color colour) {
    e.font = ScaledArial(7, false, colour);  // regular, as the fleet list has them
    e.TextOut(x, y, text);
    for (int py = y; py < y + 10; ++py)
      for (int px = x; px < x + 24; ++px) EXPECT_EQ(c.Pixel(px, py), e.Pixel(px, py)) << text << " " << px << "," << py;
  };
  label(1 + 25, y11, "Fr:20", clAqua);
  label(400 + 25, y11, "Fr:0", clRed);
  label(400 + 75, LossRowTop(6), "Cr:1", clRed);
  label(1 + 75, LossRowTop(1), "ws:0", clAqua);
}

// A real mission's fleet: what the order of battle shows follows the unit table.
class RealMissionFleetTest : public FleetWindowTest {
 protected:
  void SetUp() override {
    FleetWindowTest::SetUp();
    OpenBattle({});
  }
};

TEST_F(RealMissionFleetTest, TheOrderOfBattleAndTheLossesFollowTheMission) {
  ASSERT_GT(PlayerUnitCount, 0);
  const Canvas& c = Page(1);
  Table<int, 1, FleetGroupCount> filled;
  filled.Fill(0);
  int shown = 0;
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    const TUnitRecord& u = UnitTable[PlayerUnitBase + k];
    const int g = u.Alive ? FleetGroupOfClass(u.Class) : 0;
    if (g == 0 || filled[g] >= FleetGroup(g).Capacity) continue;
    const int index = IsWarStarClass(u.Class) ? u.Picture * 8 + GetPictureVariant(u.Class) : u.Picture * 8 + 6;
    EXPECT_EQ(PatchAt(c, FleetSlotOrigin(g, filled[g]++)), Unit(index)) << "unit " << k;
    ++shown;
  }
  EXPECT_GT(shown, 0) << "the mission gives the player ships of the order of battle";

  // Lose the first listed ship of each side, through the rules.
  TUnitId mine = 0, theirs = 0;
  for (int k = 1; k <= PlayerUnitCount && !mine; ++k)
    if (LossRowOfClass(UnitTable[PlayerUnitBase + k].Class) != 0 && !IsTwoCellClass(UnitTable[PlayerUnitBase + k].Class))
      mine = static_cast<TUnitId>(PlayerUnitBase + k);
  for (int k = 1; k <= EnemyUnitCount && !theirs; ++k)
    if (LossRowOfClass(UnitTable[EnemyUnitBase + k].Class) != 0 && !IsTwoCellClass(UnitTable[EnemyUnitBase + k].Class))
      theirs = static_cast<TUnitId>(EnemyUnitBase + k);
  ASSERT_NE(mine, 0);
  ASSERT_NE(theirs, 0);
  const int myClass = UnitTable[mine].Class, theirClass = UnitTable[theirs].Class;
  DestroyUnit(mine);
  DestroyUnit(theirs);
  ASSERT_EQ(LossLog[0].Class, 2);
  const Canvas& losses = Page(2);
  EXPECT_EQ(LossPixel(losses, 101, LossRowTop(LossRowOfClass(myClass))),
            Unit(ClassTable[myClass].PictureRow * 8 + (IsWarStarClass(myClass) ? GetPictureVariant(myClass) : 6)));
  EXPECT_EQ(LossPixel(losses, 500, LossRowTop(LossRowOfClass(theirClass))),
            EnemyUnit(ClassTable[theirClass].PictureRow * 8 +
                      (IsWarStarClass(theirClass) ? GetPictureVariant(theirClass) : 6)));
}

}  // namespace
}  // namespace hv
