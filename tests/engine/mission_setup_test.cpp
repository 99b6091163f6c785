/*
 * Tests how force lists in BAZE/TAKT.TXT become units and how a scenario's fixed list then moves
 * the player's units to set cells. A test writes entries through ForceEntry, runs LoadForces for
 * side 0 or 1 and reads the outcome from global tables such as UnitTable and MapGrid.
 * PlaceFixedUnits works on units that LoadForces has already created, so the order of the two
 * calls matters. The upgrade rules are tested both through LoadForces and by direct calls, while
 * the decoding of deploy class codes needs no fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ai_groups.h"
#include "campaign_state.h"
#include "defences.h"
#include "errors.h"
#include "loss_log.h"
#include "mission_setup.h"
#include "objectives.h"
#include "scenario.h"
#include "setup_fixture.h"
#include "unit_creation.h"

namespace hv {
namespace {

using test::kLand;

// Four numbers of the file in their file order; a class of 0 makes no units, whatever its count
// says.
struct ForceGroup {
  int classA, countA, classB, countB;
};

// One force list entry: the key line, then the 81 integers over a few lines.
std::string ForceEntry(int key, const std::vector<ForceGroup>& groups) {
  std::string text = std::to_string(key) + " forces of the entry\r\n0\r\n";
  // Twenty groups of four numbers after the single 0 give the 81 integers, so groups not passed in
  // are padded with zeros.
  for (int g = 0; g < 20; ++g) {
    ForceGroup f = g < static_cast<int>(groups.size()) ? groups[g] : ForceGroup{0, 0, 0, 0};
    text += " " + std::to_string(f.classA) + " " + std::to_string(f.countA) + " " + std::to_string(f.classB) +
            " " + std::to_string(f.countB);
    // Five groups go on a line, which puts groups 1 to 5 on the entry's third line; BadForceLists
    // expects that line number in its message.
    if (g % 5 == 4) text += "\r\n";
  }
  return text + "\r\n";
}

class MissionSetup : public test::SetupFixture {
 protected:
  void SetUp() override {
    SetupFixture::SetUp();
    CurrentScenario = TScenarioRecord{};
    CurrentScenario.FixedHeading = 6;
    // The zones must exist before LoadForces runs, because it looks for an entry cell for each
    // unit as it creates it.
    HomeZone(1, 1, 2, 3, 0);
    HomeZone(3, 3, 2, 15, 0);
    HomeZone(2, 2, 30, 3, 4);
    HomeZone(4, 4, 30, 15, 4);
  }
  void WriteForces(const std::string& text) { WriteFile("BAZE/TAKT.TXT", text); }
  // Both helpers count from 1: P(1) is 60001 and C(1) is 60201.
  const TUnitRecord& P(int k) { return UnitTable[PlayerUnitBase + k]; }
  const TUnitRecord& C(int k) { return UnitTable[EnemyUnitBase + k]; }
};

TEST_F(MissionSetup, LoadForcesCreatesBothSidesInFileOrder) {
  WriteForces(ForceEntry(20, {{40, 1, 42, 1}}) +  // another scenario first
              ForceEntry(30, {{43, 2, 30, 1}, {53, 1, 0, 0}}) + ForceEntry(31, {{40, 2, 0, 0}, {63, 1, 80, 1}}));
  // The key looked up is the first argument plus the side, so these two calls read entries 30 and
  // 31 and pass over entry 20.
  LoadForces(30, 0);
  LoadForces(30, 1);
  ASSERT_EQ(PlayerUnitCount, 4);
  const int player_classes[] = {43, 43, 30, 53};
  const int player_groups[] = {1, 1, 1, 2};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(P(k).Class, player_classes[k - 1]) << k;
    EXPECT_EQ(P(k).Group, player_groups[k - 1]) << k;
    EXPECT_EQ(P(k).Alive, 1);
  }
  ASSERT_EQ(EnemyUnitCount, 4);
  EXPECT_EQ(AiGroupCount, 2);
  const int computer_classes[] = {40, 40, 63, 80};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(C(k).Class, computer_classes[k - 1]) << k;
  EXPECT_EQ(C(3).Group, 2);
  // Only the computer's units are summed here: two of class 40, one 63 and one 80, though the
  // player's four were loaded too.
  EXPECT_EQ(EnemyForceValue, 2 * ClassTable[40].Price + ClassTable[63].Price + ClassTable[80].Price);
  ExpectMapAgreesWithUnits();
}

// The group after an empty one is the count's last group, so the computer's phases move it.
TEST_F(MissionSetup, AnEmptyGroupEndsNothingAndClassBZeroMakesNoUnits) {
  // The first group's five units of class 0 are not made. In the second, a ClassA of 0 empties the
  // whole group, so its three 43s are dropped as well and the third group becomes number 2.
  WriteForces(ForceEntry(41, {{40, 1, 0, 5}, {0, 3, 43, 3}, {43, 1, 0, 0}}));
  LoadForces(40, 1);
  EXPECT_EQ(EnemyUnitCount, 2);
  EXPECT_EQ(AiGroupCount, 2);
  EXPECT_EQ(C(1).Class, 40);
  EXPECT_EQ(C(2).Class, 43);
  EXPECT_EQ(C(2).Group, 2);
}

TEST_F(MissionSetup, AMissingEntryGivesNoUnits) {
  WriteForces(ForceEntry(30, {{43, 2, 0, 0}}));
  // Stale counts are set first, to prove that a key not found resets them to 0 instead of leaving
  // them alone.
  PlayerUnitCount = 7;
  AiGroupCount = 3;
  LoadForces(50, 0);
  LoadForces(50, 1);
  EXPECT_EQ(PlayerUnitCount, 0);
  EXPECT_EQ(EnemyUnitCount, 0);
  EXPECT_EQ(AiGroupCount, 0);
}

TEST_F(MissionSetup, TheFirstLineBeginningWithTheKeyWinsEntryLinesIncluded) {
  // Entry 30's second line begins with 31: it is taken for entry 31's key line.
  std::string zeros;
  // These 76 zeros and the four numbers 53 1 0 0 fill the 80 group numbers, so the entry reads as
  // complete from the wrong key line.
  for (int i = 0; i < 76; ++i) zeros += " 0";
  WriteForces("30 player\r\n31 numbers of entry 30\r\n0 53 1 0 0" + zeros + "\r\n" + ForceEntry(31, {{40, 1, 0, 0}}));
  LoadForces(30, 1);
  ASSERT_EQ(EnemyUnitCount, 1);
  EXPECT_EQ(C(1).Class, 53);
}

TEST_F(MissionSetup, ANonNumberBeforeOrInsideTheEntryIsAnInputError) {
  // The bad line comes before the key, so the search for the key already fails on it.
  WriteForces("oops\r\n" + ForceEntry(31, {{40, 1, 0, 0}}));
  EXPECT_THROW(LoadForces(30, 1), IoError);
  EXPECT_EQ(UnitTable[60201].Alive, 0);
  // Group 1 starts with a valid 40 2, yet no unit may remain from it when the x further on is
  // refused.
  WriteForces("31 computer\r\n0 40 2 x 0\r\n");
  EXPECT_THROW(LoadForces(30, 1), IoError);
  EXPECT_EQ(UnitTable[60201].Alive, 0);
  std::filesystem::remove(folder / "BAZE" / "TAKT.TXT");
  EXPECT_THROW(LoadForces(30, 1), IoError);
}

// The whole entry is checked before any unit is made; the refusal names the file, the line and
// the group.
struct BadForce {
  const char* what;
  ForceGroup group;  // group 3, after two good ones
  const char* expected;
};

class BadForceLists : public MissionSetup, public ::testing::WithParamInterface<BadForce> {};

TEST_P(BadForceLists, AreRefusedBeforeAnyUnitIsMade) {
  WriteForces(ForceEntry(31, {{40, 1, 0, 0}, {43, 2, 30, 1}, GetParam().group}));
  // Copies of both tables are compared after the throw, so a unit made from the two good groups
  // would show up as a difference.
  const auto units = UnitTable;
  const auto map = MapGrid;
  try {
    LoadForces(30, 1);
    ADD_FAILURE() << "accepted";
  } catch (const IoError& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("TAKT.TXT, line 3: force group 3 of entry 31: " + std::string(GetParam().expected)),
              std::string::npos)
        << text;
  }
  EXPECT_TRUE(UnitTable == units);
  EXPECT_TRUE(MapGrid == map);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, BadForceLists,
    ::testing::Values(BadForce{"class_237", {237, 1, 0, 0}, "class 237"},
                      BadForce{"class_without_a_table_entry", {5, 2, 0, 0}, "class 5"},
                      BadForce{"class_b_above_the_table", {43, 1, 151, 1}, "class 151"}),
    [](const ::testing::TestParamInfo<BadForce>& param) { return std::string(param.param.what); });

TEST_F(MissionSetup, AClassBWithoutUnitsIsNotLookedAt) {
  // Class 237 is refused in BadForceLists with a count of 1; with a count of 0 it passes.
  WriteForces(ForceEntry(31, {{40, 1, 237, 0}}));
  LoadForces(30, 1);
  EXPECT_EQ(EnemyUnitCount, 1);
}

TEST_F(MissionSetup, ASideNeverGoesPastItsBand) {
  MapWidth = 100;
  MapHeight = 100;
  ClearMap();
  // The lists ask for 120 and 180 units, and loading stops at 89 and 100. The ids 100 above a
  // unit's own hold the second cell of two-cell ships (60102 belongs to 60002), so first cells
  // must not run into them.
  WriteForces(ForceEntry(10, {{43, 60, 30, 60}}) + ForceEntry(11, {{43, 90, 30, 90}}));
  LoadForces(10, 0);
  LoadForces(10, 1);
  EXPECT_EQ(PlayerUnitCount, 89);
  EXPECT_EQ(EnemyUnitCount, 100);
  EXPECT_EQ(UnitTable[60090].Alive, 0);
  for (int id = 60301; id <= 60400; ++id) ASSERT_EQ(UnitTable[id].Alive, 0);
}

struct UpgradeCase {
  int carried;
  std::vector<ForceGroup> groups;
  std::vector<int> classes;  // the computer units' classes in id order
};

TEST_F(MissionSetup, CampaignEnemiesAreUpgradedWithinTheBudget) {
  // In the second case the step from 80 to 83 takes 250 down to 150 and the step from 83 to 86
  // costs 200, so the third group stays at 80. The budget need not cover the full price: 80 points
  // still buy the 100-point step, while 30 buy nothing.
  const UpgradeCase cases[] = {
      {80, {{80, 1, 0, 0}, {80, 1, 0, 0}}, {83, 80}},          // 80 - 100 < 0: no more
      {250, {{80, 1, 0, 0}, {83, 1, 0, 0}, {80, 1, 0, 0}}, {83, 86, 80}},  // 150, then -50
      {5001, {{80, 1, 0, 0}}, {80}},                           // above 5000: none
      {30, {{80, 1, 0, 0}}, {80}},
      {80, {{40, 1, 80, 1}}, {40, 80}},                         // only ClassA is offered
  };
  GameKind = KindCampaign;
  WriteAllNames("GER", "C");
  for (const UpgradeCase& c : cases) {
    SCOPED_TRACE(c.carried);
    // Units of the previous case would otherwise stay in the table and on the map.
    UnitTable.Fill(TUnitRecord{});
    ClearMap();
    CampaignState.CarriedPoints = static_cast<std::uint16_t>(c.carried);
    WriteForces(ForceEntry(31, c.groups));
    LoadForces(30, 1);
    ASSERT_EQ(EnemyUnitCount, c.classes.size());
    for (std::size_t i = 0; i < c.classes.size(); ++i) EXPECT_EQ(C(static_cast<int>(i) + 1).Class, c.classes[i]) << i;
  }
}

TEST_F(MissionSetup, UpgradesOnlyInTheCampaignsFirstTurnAndNeverToTheTargetClass) {
  CampaignState.CarriedPoints = 250;
  WriteForces(ForceEntry(31, {{80, 1, 0, 0}}));
  GameKind = KindMission;
  WriteAllNames("USA", "P");
  WriteAllNames("GER", "C");
  LoadForces(30, 1);
  EXPECT_EQ(C(1).Class, 80);
  GameKind = KindCampaign;
  std::uint16_t budget = 250;
  Objectives[1].Kind = ObjectiveDestroyClass;
  Objectives[1].TargetClass = 86;
  // The step from 83 would lead to 86, the class the objective wants destroyed, so the class stays
  // and nothing is charged.
  EXPECT_EQ(UpgradeCampaignEnemy(83, budget), 83);
  EXPECT_EQ(budget, 250);
  EXPECT_EQ(UpgradeCampaignEnemy(80, budget), 83);
  EXPECT_EQ(budget, 150);
  std::uint16_t b40 = 40;
  EXPECT_EQ(UpgradeCampaignEnemy(20, b40), 30);
  EXPECT_EQ(UpgradeCampaignEnemy(13, b40), 13);
}

TEST(DeployClasses, DecodeToTheirRanges) {
  // Codes such as 110 or 170 mean ten classes starting at the code minus 100, so 170 gives 70 to
  // 79. 125, 130, 135 and 210 have ranges of their own, and 43 and 250 stand for just themselves.
  const std::pair<int, std::pair<int, int>> cases[] = {
      {0, {0, 0}},     {125, {25, 28}}, {130, {30, 34}},  {135, {35, 39}}, {110, {10, 19}},
      {170, {70, 79}}, {101, {1, 10}},  {200, {100, 109}}, {210, {10, 49}}, {43, {43, 43}}, {250, {250, 250}}};
  for (auto [v, range] : cases) EXPECT_EQ(DeployClassRange(static_cast<std::uint8_t>(v)), range) << v;
}

class FixedUnits : public MissionSetup {
 protected:
  void SetUp() override {
    MissionSetup::SetUp();
    // This gives P(1) class 43, P(2) and P(3) class 53 and P(4) class 30, all standing on entry
    // cells before a test places anything.
    WriteForces(ForceEntry(30, {{43, 1, 53, 2}, {30, 1, 0, 0}}));
    LoadForces(30, 0);
  }
  // A slot keeps its value until it is written again, so a later PlaceFixedUnits call in the same
  // test handles it once more.
  void Entry(int k, int cls, int x, int y) { CurrentScenario.FixedUnits[k] = TFixedUnit{static_cast<std::uint8_t>(cls), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)}; }
};

TEST_F(FixedUnits, EachEntryTakesTheNextUnitOfItsClass) {
  Entry(1, 43, 20, 20);
  Entry(2, 43, 22, 20);  // no second destroyer: skipped
  Entry(3, 53, 20, 10);
  Entry(4, 53, 24, 10);
  CurrentScenario.FixedHeading = 2;
  PlaceFixedUnits();
  EXPECT_EQ(P(1).X, 20);
  EXPECT_EQ(P(1).Y, 20);
  EXPECT_EQ(P(1).Heading, 2);
  EXPECT_EQ(MapGrid[22][20], 0);
  EXPECT_EQ(P(2).X, 20);
  EXPECT_EQ(UnitTable[60102].X, 20);
  EXPECT_EQ(UnitTable[60102].Y, 9);  // heading 2: behind is y - 1
  EXPECT_EQ(P(3).X, 24);
  EXPECT_EQ(P(4).Group, 2);  // untouched, still at its entry place
  ExpectMapAgreesWithUnits();
}

TEST_F(FixedUnits, RearCellsFollowTheHeading) {
  // Indexed by half the heading: for heading 4 the ship at 20,15 has its rear cell at 21,15.
  const int rear[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  for (int h = 0; h < 4; ++h) {
    int x = 10 + 5 * h;
    Entry(1, 53, x, 15);
    CurrentScenario.FixedHeading = static_cast<std::uint8_t>(2 * h);
    // Each call starts matching afresh, so the same P(2) is moved on every pass; columns five
    // apart keep its new cells clear of the old ones.
    PlaceFixedUnits();
    EXPECT_EQ(P(2).X, x) << h;
    EXPECT_EQ(UnitTable[60102].X, x + rear[h][0]) << h;
    EXPECT_EQ(UnitTable[60102].Y, 15 + rear[h][1]) << h;
    EXPECT_EQ(UnitTable[60102].Heading, 2 * h);
    ExpectMapAgreesWithUnits();
  }
}

TEST_F(FixedUnits, AUnitOnItsOwnEntryCellMovesOneRight) {
  // The unit's own cell counts as taken, so the one-step move to the right applies here too.
  Entry(1, 30, P(4).X, P(4).Y);
  int x = P(4).X;
  PlaceFixedUnits();
  EXPECT_EQ(P(4).X, x + 1);
  ExpectMapAgreesWithUnits();
}

TEST_F(FixedUnits, ATakenCellMovesRightOnceAndTwoTakenCellsSkip) {
  Entry(1, 43, P(4).X, P(4).Y);  // on the frigate
  PlaceFixedUnits();
  EXPECT_EQ(P(1).X, P(4).X + 1);
  // Both the wanted cell and the one to its right are occupied, so the entry is dropped and P(2)
  // keeps its whole record.
  Entry(1, 53, P(1).X - 1, P(1).Y);  // the frigate, then the destroyer to its right
  Entry(2, 0, 0, 0);
  TUnitRecord before = P(2);
  PlaceFixedUnits();
  EXPECT_EQ(P(2), before);
  ExpectMapAgreesWithUnits();
}

// A ship that finds no water at the entry still gets its fixed cell: the set-up can place it.
TEST_F(MissionSetup, AShipWithoutAnEntryCellStillTakesItsFixedPlace) {
  Fill(1, 1, 40, 30, kLand);
  WriteForces(ForceEntry(30, {{53, 1, 43, 1}}));
  LoadForces(30, 0);
  ASSERT_EQ(P(1).Alive, 0);  // no entry cell anywhere
  CurrentScenario.FixedHeading = 4;
  CurrentScenario.FixedUnits[1] = TFixedUnit{53, 12, 12};
  // Placing has to bring the ship into play as well as move it: Alive is set, and the rear record
  // 60101 gets its class, picture and visibility.
  PlaceFixedUnits();
  EXPECT_EQ(P(1).Alive, 1);
  EXPECT_EQ(P(1).X, 12);
  EXPECT_EQ(UnitTable[60101].Alive, 1);
  EXPECT_EQ(UnitTable[60101].X, 13);
  EXPECT_EQ(UnitTable[60101].Class, 53);
  EXPECT_EQ(UnitTable[60101].Picture, P(1).Picture + 1);
  EXPECT_EQ(UnitTable[60101].Visible, 1);
  EXPECT_EQ(P(2).Alive, 0);  // not on the fixed list: stays out
  ExpectMapAgreesWithUnits();
}

TEST_F(FixedUnits, ARearCellOffTheMapOrOnAUnitIsNotAccepted) {
  CurrentScenario.FixedHeading = 0;
  // Columns start at 1, so with heading 0 a ship at column 1 would have its rear off the map.
  Entry(1, 53, 1, 20);  // rear at column 0
  TUnitRecord before = P(2);
  PlaceFixedUnits();
  EXPECT_EQ(P(2), before);
  Entry(1, 53, P(4).X + 1, P(4).Y);  // rear on the frigate
  PlaceFixedUnits();
  EXPECT_EQ(P(2), before);
  // Only the even headings 0, 2, 4 and 6 define a rear cell, so with 3 a two-cell ship is left
  // where it was.
  CurrentScenario.FixedHeading = 3;  // no rear cell of its own
  Entry(1, 53, 20, 20);
  PlaceFixedUnits();
  EXPECT_EQ(P(2), before);
  ExpectMapAgreesWithUnits();
}

}  // namespace
}  // namespace hv
