// The briefing's texts: every objective kind and restriction, and the labels of each game kind.
#include <gtest/gtest.h>

#include "briefing_texts.h"
#include "campaign_state.h"
#include "fresh_game.h"
#include "objectives.h"
#include "scenario.h"

namespace hv {
namespace {

// One row of the objective table: the goal to describe, the region to describe it in and the exact
// sentence expected.
struct ObjectiveCase {
  const char* name;
  TObjective goal;
  int region;
  const char* text;
};

// Lets the test framework print the case by name in a failure message instead of dumping its
// bytes.
std::ostream& operator<<(std::ostream& os, const ObjectiveCase& c) { return os << c.name; }

// Sets only the fields the sentences draw on and leaves the rest at their defaults. Which count is
// printed depends on the kind: a destroy goal uses the target count, an escort goal the victory
// threshold.
constexpr TObjective Goal(std::uint8_t kind, std::uint8_t victory, std::uint8_t cls, std::uint8_t count,
                          std::uint8_t destination, std::uint8_t limit) {
  TObjective o;
  o.Kind = kind;
  o.Victory = victory;
  o.TargetClass = cls;
  o.TargetCount = count;
  o.Destination = destination;
  o.TurnLimit = limit;
  return o;
}

// Rows carry values their kind does not use, so the empty texts show that the kind alone decides.
// A count of 1 keeps the class name singular and 3 adds the s. The escort rows have target count 0
// and still read 2 and 1, taken from victory.
const ObjectiveCase kObjectives[] = {
    {"None", Goal(ObjectiveNone, 3, 43, 2, 1, 10), 1, ""},
    {"TakeMajors", Goal(ObjectiveTakeMajorStations, 3, 43, 2, 1, 10), 1, "Conquer all enemy major ports"},
    {"HoldMajors", Goal(ObjectiveHoldMajorStations, 3, 43, 2, 1, 12), 1, "Defend your major ports for 12 turns"},
    {"DestroyOne", Goal(ObjectiveDestroyClass, 3, 43, 1, 1, 10), 1, "Eliminate 1 enemy Destroyer"},
    {"DestroyThree", Goal(ObjectiveDestroyClass, 3, 3, 3, 1, 10), 1, "Eliminate 3 enemy Transporters"},
    // The second name part "Station" takes the word's place: two blanks after " to the ".
    {"EscortToStation", Goal(ObjectiveEscort, 2, 3, 0, 1, 15), 1,
     "Escort your 2 Transporters to the  Alpha Station in 15 turns"},
    {"EscortOne", Goal(ObjectiveEscort, 1, 53, 0, 2, 9), 5,
     "Escort your 1 Cruiser to the Station New Alaska  in 9 turns"},
    {"DestroyAll", Goal(ObjectiveDestroyAll, 3, 43, 2, 1, 10), 1, "Destroy all enemy units."},
    {"HuntTransporters", Goal(ObjectiveHuntTransporters, 3, 43, 2, 1, 25), 1,
     "Destroy as many as possible enemy transporters in 25 turns"},
    {"UnknownKind", Goal(7, 3, 43, 2, 1, 10), 1, ""},
};

class ObjectiveText : public test::GameTest, public testing::WithParamInterface<ObjectiveCase> {};

TEST_P(ObjectiveText, SentenceOfEachKind) {
  const ObjectiveCase& c = GetParam();
  CurrentScenario.Region = static_cast<std::uint8_t>(c.region);
  // The goal goes into the second objective and the first stays unset, so the two checks below
  // also show that the number passed in picks the objective.
  Objectives[2] = c.goal;
  EXPECT_EQ(BuildObjectiveText(2), c.text);
  EXPECT_EQ(BuildObjectiveText(1), "");
}

// The case names become part of the test names, so they must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(EveryKind, ObjectiveText, testing::ValuesIn(kObjectives),
                         [](const auto& p) { return std::string(p.param.name); });

// One row of the restriction table. The scenario name belongs to the input because it can override
// the restriction number.
struct RestrictionCase {
  int restriction;
  const char* scenario;
  TRestrictionText text;
};

std::ostream& operator<<(std::ostream& os, const RestrictionCase& c) {
  return os << c.restriction << " " << c.scenario;
}

// Numbers 0 to 4 have texts of their own, and 5, 11 and 14 give two empty lines. A scenario name
// containing "free hunt" in any letter case, at any place, replaces the text whatever the number:
// "Free Hunter" matches, but "Freehunt" lacks the blank and does not.
const RestrictionCase kRestrictions[] = {
    {0, "Border Patrol", {"None", ""}},
    {1, "Border Patrol", {"Our factories are under attack:", "No purchases in this mission."}},
    {2, "Border Patrol", {"Storm ocean:", "Submarines can not operate."}},
    {3, "Border Patrol", {"No airfields on islands:", "Planes can not operate."}},
    {4, "Border Patrol", {"Bad weather:", "Carriers and planes can not operate"}},
    {5, "Border Patrol", {"", ""}},
    {11, "Border Patrol", {"", ""}},
    {14, "Border Patrol", {"", ""}},
    {0, "FREE HUNT ALPHA", {"", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"}},
    {1, "Free Hunt Frontier", {"", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"}},
    {12, "The free hunt", {"", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"}},
    {0, "Free Hunter", {"", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"}},
    {0, "Freehunt", {"None", ""}},
};

class RestrictionText : public test::GameTest, public testing::WithParamInterface<RestrictionCase> {};

TEST_P(RestrictionText, TwoLinesOfEachRestriction) {
  const RestrictionCase& c = GetParam();
  // GetRestrictionText receives only the number and reads the name from the current scenario, so
  // it has to be set first.
  CurrentScenario.Name = c.scenario;
  const TRestrictionText got = GetRestrictionText(static_cast<std::uint8_t>(c.restriction));
  EXPECT_EQ(got.Line1, c.text.Line1);
  EXPECT_EQ(got.Line2, c.text.Line2);
}

INSTANTIATE_TEST_SUITE_P(EveryRestriction, RestrictionText, testing::ValuesIn(kRestrictions));

class BriefingTexts : public test::GameTest {
 protected:
  void SetUp() override {
    // Runs first so that the base set-up cannot overwrite the values below.
    GameTest::SetUp();
    CurrentScenario.Name = "Border Patrol";
    CurrentScenario.Region = 1;
    CurrentScenario.Restriction = 2;
    // The values stand in field order: kind, then the three victory thresholds 6, 5 and 4, with
    // the turn limit of 12 last.
    Objectives[1] = TObjective{ObjectiveHoldMajorStations, 6, 5, 4, 0, 0, 0, 0, 0, 0, 12};
    ProductionPoints = 2500;
    Difficulty = Captain;
  }
};

TEST_F(BriefingTexts, MissionWithOneObjective) {
  GameKind = KindMission;
  const TBriefingTexts b = BuildBriefingTexts();
  EXPECT_FALSE(b.LbIMEkampVisible);
  EXPECT_EQ(b.LbIMEsc, "Border Patrol");
  // With the second objective unset the label carries no number; a second goal turns it into
  // "OBJECTIVE 1: ".
  EXPECT_EQ(b.LBtextOBJ1, "OBJECTIVE: ");
  EXPECT_EQ(b.LBtextOBJ2, "");
  EXPECT_EQ(b.lbCILJ1, "Defend your major ports for 12 turns");
  EXPECT_EQ(b.lbCILJ2, "");
  // The thresholds of the first objective fill the three lines, and its kind supplies the words:
  // ports here, turns or escorted ships in the tests below.
  EXPECT_EQ(b.lbT1, "6 FRIENDLY PORTS");
  EXPECT_EQ(b.lbT2, "5 FRIENDLY PORTS");
  EXPECT_EQ(b.lbT3, "4 FRIENDLY PORTS");
  EXPECT_EQ(b.LBvreme, "1. TURN");
  EXPECT_EQ(b.lbREST1, "Storm ocean:");
  EXPECT_EQ(b.lbREST2, "Submarines can not operate.");
  EXPECT_EQ(b.lbPP, "2500 PP");
  EXPECT_EQ(b.lbLEV, "CAPTAIN");
  EXPECT_FALSE(b.lbKSCVisible);
}

TEST_F(BriefingTexts, DeathMatchWithTwoObjectivesDuringTheBattle) {
  GameKind = KindDeathMatch;
  Difficulty = Admiral;
  TurnNumber = 5;
  // For destroying all units the thresholds 20, 25 and 30 count turns, not units.
  Objectives[1] = TObjective{ObjectiveDestroyAll, 20, 25, 30, 0, 0, 0, 0, 0, 0, 0};
  // Class 43 and count 3 sit in the sixth and seventh places. The zero thresholds are not shown,
  // since the three lines belong to the first objective.
  Objectives[2] = TObjective{ObjectiveDestroyClass, 0, 0, 0, 0, 43, 3, 0, 0, 0, 0};
  const TBriefingTexts b = BuildBriefingTexts();
  // A death match uses the campaign name line for its own title.
  EXPECT_TRUE(b.LbIMEkampVisible);
  EXPECT_EQ(b.LbIMEkamp, "DEATH MATCH");
  EXPECT_EQ(b.LBtextOBJ1, "OBJECTIVE 1: ");
  EXPECT_EQ(b.LBtextOBJ2, "OBJECTIVE 2: ");
  EXPECT_EQ(b.lbCILJ1, "Destroy all enemy units.");
  EXPECT_EQ(b.lbCILJ2, "Eliminate 3 enemy Destroyers");
  EXPECT_EQ(b.lbT1, "20 TURNS");
  EXPECT_EQ(b.lbT3, "30 TURNS");
  EXPECT_EQ(b.LBvreme, "5. TURN");
  EXPECT_EQ(b.lbLEV, "ADMIRAL");
  EXPECT_FALSE(b.lbKSCVisible);
}

TEST_F(BriefingTexts, CampaignMissionShowsTheCampaignAndItsScore) {
  GameKind = KindCampaign;
  Difficulty = Cadet;
  CampaignState.Name = "Rim Offensive";
  CampaignState.CampaignScore = 1234;
  // Three escorted ships are the best result and one the least. Class 3, destination 1 and the
  // limit of 20 turns feed the sentence only.
  Objectives[1] = TObjective{ObjectiveEscort, 3, 2, 1, 0, 3, 0, 1, 0, 0, 20};
  const TBriefingTexts b = BuildBriefingTexts();
  EXPECT_TRUE(b.LbIMEkampVisible);
  EXPECT_EQ(b.LbIMEkamp, "Rim Offensive");
  EXPECT_EQ(b.lbT1, "3 ESCORTED SHIPS");
  EXPECT_EQ(b.lbT2, "2 ESCORTED SHIPS");
  EXPECT_EQ(b.lbT3, "1 ESCORTED SHIPS");
  EXPECT_EQ(b.lbLEV, "CADET");
  // The score line is visible in a campaign alone; the mission and the death match above keep it
  // hidden.
  EXPECT_TRUE(b.lbKSCVisible);
  EXPECT_EQ(b.lbKSC, "Current Campaign Score: 1234");
}

TEST_F(BriefingTexts, ThresholdsOfKindsWithoutAUnitWord) {
  for (std::uint8_t kind : {ObjectiveNone, ObjectiveHuntTransporters}) {
    Objectives[1] = TObjective{kind, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0};
    const TBriefingTexts b = BuildBriefingTexts();
    // The bare number is expected, with no trailing blank. The kind is widened to int because a
    // byte would print as a character.
    EXPECT_EQ(b.lbT1, "7") << int{kind};
    EXPECT_EQ(b.lbT2, "8") << int{kind};
    EXPECT_EQ(b.lbT3, "9") << int{kind};
  }
  // Zero is no difficulty level, so the label stays empty instead of failing.
  Difficulty = 0;
  EXPECT_EQ(BuildBriefingTexts().lbLEV, "");
}

}  // namespace
}  // namespace hv
