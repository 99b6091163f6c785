/*
 * Checks how a unit gets its name. The class leads to a name group, the group is looked up in the
 * side's name file, and a name that no live unit of that side bears is drawn; when all are taken,
 * the unit gets M- and a number. Tests write the name file, fill in a live record and then call
 * NameUnit. When naming fails, the former name stays.
 */
#include <gtest/gtest.h>

#include <set>

#include "errors.h"
#include "setup_fixture.h"
#include "unit_creation.h"
#include "unit_names.h"

namespace hv {
namespace {

using test::NameBlock;
using test::Numbered;

class UnitNames : public test::SetupFixture {
 protected:
  // A live player destroyer (group 43) in slot k, not on the map.
  void Destroyer(int k, TUnitId base = PlayerUnitBase) {
    // The record is set directly and not through CreateUnit, so it has no name until the test
    // calls NameUnit. With EnemyUnitBase and k = 1 the id is 60201.
    TUnitRecord& u = UnitTable[base + k];
    u.Alive = 1;
    u.Class = 43;
  }
  std::string NameOf(TUnitId id) { return UnitTable[id].Name.str(); }
};

// One group can serve several classes, often under the number of the lowest: 27 goes to 25 and 96
// to 90. Exceptions are 10, which goes to 13, and 108, which goes to 109. A result of 0 means the
// class has no group.
TEST(NameGroups, MapClassesToTheirGroups) {
  const std::pair<int, int> cases[] = {{2, 2},   {8, 8},    {10, 13},  {13, 13}, {16, 16}, {22, 20}, {24, 20},
                                       {27, 25}, {28, 28},  {32, 30},  {33, 33}, {36, 35}, {38, 37}, {42, 40},
                                       {44, 43}, {46, 46},  {52, 50},  {54, 53}, {58, 56}, {64, 63}, {68, 66},
                                       {72, 70}, {74, 73},  {78, 76},  {81, 81}, {88, 88}, {96, 90}, {103, 100},
                                       {104, 103}, {106, 103}, {108, 109}, {1, 0}, {89, 0}, {110, 0}};
  for (auto [cls, group] : cases) EXPECT_EQ(NameGroupOf(cls), group) << cls;
}

struct CountCase {
  // Group numbers on the third and fourth lines of names. A 43 on the third raises the count from
  // 10 to 15; one on the fourth raises it to 20, whatever the third holds.
  int field3, field4;
  int count;
};

TEST_F(UnitNames, LinesThreeAndFourDecideHowManyNamesCount) {
  const CountCase cases[] = {{0, 0, 10}, {43, 0, 15}, {0, 43, 20}, {43, 43, 20}};
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.count);
    // Names of the case before would otherwise still be in use.
    UnitTable.Fill(TUnitRecord{});
    // Group 40 comes first with all its names counting, so a search that stopped at the wrong
    // group would give a name with X.
    WriteNames("USA", {{40, 40, 40, Numbered("X", 20)}, {43, c.field3, c.field4, Numbered("N", 20)}});
    std::set<std::string> names;
    for (int k = 1; k <= c.count; ++k) {
      Destroyer(k);
      NameUnit(static_cast<TUnitId>(PlayerUnitBase + k));
      names.insert(NameOf(static_cast<TUnitId>(PlayerUnitBase + k)));
    }
    // All distinct, and all from the group's first count names.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(c.count));
    for (const std::string& n : names) {
      ASSERT_EQ(n[0], 'N');
      EXPECT_LE(std::stoi(n.substr(1)), c.count);
    }
    // One more: every name is in use.
    Destroyer(c.count + 1);
    NameUnit(static_cast<TUnitId>(PlayerUnitBase + c.count + 1));
    std::string m = NameOf(static_cast<TUnitId>(PlayerUnitBase + c.count + 1));
    ASSERT_EQ(m.substr(0, 2), "M-");
    int number = std::stoi(m.substr(2));
    EXPECT_GE(number, 0);
    EXPECT_LE(number, 998);
  }
}

TEST_F(UnitNames, NamesAreTrimmedAndCutToFifteen) {
  WriteNames("USA", {{43, 0, 0, {" Enterprise", "Enterprise", "Enterprise", "Enterprise", "Enterprise",
                                 "Enterprise", "Enterprise", "Enterprise", "Enterprise", "Enterprise"}}});
  Destroyer(1);
  NameUnit(60001);
  EXPECT_EQ(NameOf(60001), "Enterprise");
  WriteNames("USA", {{43, 0, 0, Numbered("ABCDEFGHIJKLMN", 10)}});  // 15 and 16 characters
  Destroyer(2);
  NameUnit(60002);
  EXPECT_LE(NameOf(60002).size(), 15u);
  // Fourteen letters plus a number: only the tenth name reaches 16 characters and loses its last
  // digit. Which name is drawn is open, so just the letters are compared.
  EXPECT_EQ(NameOf(60002).substr(0, 14), "ABCDEFGHIJKLMN");
}

TEST_F(UnitNames, SidesDrawFromTheirOwnFilesAndMayShareNames) {
  // Ten equal entries make the outcome of the draw certain. Taking one uses up all ten, since a
  // name in use is recognised by its text.
  WriteNames("USA", {{43, 0, 0, {"Same", "Same", "Same", "Same", "Same", "Same", "Same", "Same", "Same", "Same"}}});
  WriteNames("GER", {{43, 0, 0, {"Same", "Same", "Same", "Same", "Same", "Same", "Same", "Same", "Same", "Same"}}});
  Destroyer(1);
  Destroyer(1, EnemyUnitBase);
  NameUnit(60001);
  NameUnit(60201);
  EXPECT_EQ(NameOf(60001), "Same");
  EXPECT_EQ(NameOf(60201), "Same");
  // A second unit of the same side cannot take it.
  Destroyer(2);
  NameUnit(60002);
  EXPECT_EQ(NameOf(60002).substr(0, 2), "M-");
}

TEST_F(UnitNames, ADestroyedUnitsNameIsFreeAgain) {
  WriteNames("USA", {{43, 0, 0, {"Only", "Only", "Only", "Only", "Only", "Only", "Only", "Only", "Only", "Only"}}});
  Destroyer(1);
  NameUnit(60001);
  ASSERT_EQ(NameOf(60001), "Only");
  // The record keeps its Name; clearing Alive alone is enough to free it.
  UnitTable[60001].Alive = 0;
  Destroyer(2);
  NameUnit(60002);
  EXPECT_EQ(NameOf(60002), "Only");
}

TEST_F(UnitNames, AFrozenClockStillEndsTheDraw) {
  TestClock frozen(5000, 0);
  SetClock(&frozen);
  WriteNames("USA", {{43, 0, 0, Numbered("F", 10)}});
  std::set<std::string> names;
  for (int k = 1; k <= 10; ++k) {
    Destroyer(k);
    NameUnit(static_cast<TUnitId>(PlayerUnitBase + k));
    names.insert(NameOf(static_cast<TUnitId>(PlayerUnitBase + k)));
  }
  EXPECT_EQ(names.size(), 10u);
  // The clock is set by pointer, so the fixture's own has to be put back before the local one goes
  // out of scope.
  SetClock(&clock);
}

TEST_F(UnitNames, AMissingFileIsAnInputErrorAndKeepsTheName) {
  Destroyer(1);
  UnitTable[60001].Name = "Old";
  EXPECT_THROW(NameUnit(60001), IoError);
  EXPECT_EQ(NameOf(60001), "Old");
}

TEST_F(UnitNames, AClassWithoutANameGroupNamesTheFileItWasToBeNamedFrom) {
  Destroyer(1);
  UnitTable[60001].Class = 5;
  UnitTable[60001].Name = "Old";
  // No name file exists here either, yet the error is about the class. A try block is used because
  // the message has to be read; ADD_FAILURE covers the case that nothing is thrown.
  try {
    NameUnit(60001);
    ADD_FAILURE() << "named";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("F30_NUSA.TXT: class 5 has no name group"), std::string::npos) << e.what();
  }
  EXPECT_EQ(NameOf(60001), "Old");
}

TEST_F(UnitNames, AMissingGroupShowsNixAndFailsTheConversion) {
  WriteNames("USA", {{40, 0, 0, Numbered("X", 10)}});
  Destroyer(1);
  UnitTable[60001].Name = "Old";
  EXPECT_THROW(NameUnit(60001), ConvertError);
  EXPECT_EQ(host.CallsStartingWith("MessageBox"), std::vector<std::string>{"MessageBox NIX"});
  EXPECT_EQ(NameOf(60001), "Old");
}

TEST_F(UnitNames, ALineWithoutAGroupNumberBeforeTheGroupFailsWithoutNix) {
  // The second line has no number where a group number is expected, so reading fails before group
  // 43 is reached. NIX belongs to a search that came to the end in vain.
  WriteFile("BAZE/IME/F30_NUSA.TXT", "  40 header\r\nnames here\r\n" + test::NameFileText({{43, 0, 0, Numbered("N", 10)}}));
  Destroyer(1);
  EXPECT_THROW(NameUnit(60001), ConvertError);
  EXPECT_TRUE(host.CallsStartingWith("MessageBox").empty());
}

TEST_F(UnitNames, AGroupAtTheEndOfTheFileWithoutItsLastLinesHasTenNames) {
  std::string text = test::NameFileText({{43, 0, 0, Numbered("N", 10)}});
  // The cut comes right after the line end behind N10. Reaching the end of the file there means no
  // further names, not an error.
  text = text.substr(0, text.find("\r\n", text.find("N10")) + 2);  // header and two name lines only
  WriteFile("BAZE/IME/F30_NUSA.TXT", text);
  Destroyer(1);
  NameUnit(60001);
  EXPECT_EQ(NameOf(60001)[0], 'N');
}

TEST_F(UnitNames, CreateUnitNamesOnlyInAGame) {
  // CreateUnit places a ship at once, so it needs an entry area, and this fixture class lays out
  // none.
  HomeZone(1, 1, 2, 3, 0);
  WriteNames("USA", {{43, 0, 0, {"Alpha", "Alpha", "Alpha", "Alpha", "Alpha", "Alpha", "Alpha", "Alpha", "Alpha", "Alpha"}}});
  GameKind = 0;
  CreateUnit(60001, 43, 1);
  EXPECT_EQ(NameOf(60001), "");
  GameKind = KindMission;
  CreateUnit(60002, 43, 1);
  // Getting this name also shows that 60001 did not take it, or 60002 would have an M- name.
  EXPECT_EQ(NameOf(60002), "Alpha");
}

}  // namespace
}  // namespace hv
