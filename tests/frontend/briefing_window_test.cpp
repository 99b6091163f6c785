// The briefing shown offscreen for a death match, a mission and a campaign's mission: its
// labels, the one-time set-up, the quick help, the medals, the flag, production, tutorial, OK
// into the battle, the briefing opened during a battle, and a set-up that fails.
#include "briefing_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "briefing_texts.h"
#include "dialogs.h"
#include "frontend_fixture.h"
#include "mission_start.h"
#include "ui_test_support.h"

namespace hv {
namespace {

// Fixture for the briefing tests: NewGame picks a scenario or campaign without setting the mission
// up, and Brief then runs the window's modal loop, whose first showing does the set-up. Checks
// that need the open window go into the callback given to Brief; checks after it see what closing
// left behind.
class BriefingTest : public test::FrontEndTest {
 protected:
  // Shows the briefing modally; look runs inside its loop, then the briefing closes unless
  // look closed it.
  void Brief(const std::function<void()>& look) {
    // Queued before ShowModal because ShowModal returns only once the window has closed; a step
    // queued after it would come too late. The captures by reference stay valid, since Brief is
    // still waiting in that loop when the step runs.
    test::Later([&] {
      look();
      if (briefing().form.Visible()) briefing().form.Close();
    });
    briefing().form.ShowModal();
  }
  TF08_UVOD& briefing() { return windows->F08_UVOD; }

  // Starts from fresh state, then selects the first record of the kind. A campaign goes through
  // SelectCampaign, the other two kinds through SelectScenario. Tests that change inputs of the
  // set-up, such as CarriedPoints or ScenarioCode, must do so between this call and the first
  // Brief.
  static void NewGame(std::uint8_t kind) {
    test::StartFreshGame(kind);
    GameFolder = HV_TEST_GAME_DIR;
    Difficulty = Captain;
    if (kind == KindCampaign) SelectCampaign(test::FirstRecordOf(kind));
    else SelectScenario(test::FirstRecordOf(kind));
  }

  // Counts whole log entries equal to "notice 1", so sounds and notices with other numbers are
  // left out. The tests use it to tell whether a battle started, and how often.
  int Notices() const { return static_cast<int>(std::count(listener->log.begin(), listener->log.end(), "notice 1")); }
};

// One row per game kind. campaignLine says whether LbIMEkamp is visible; the caption is compared
// only when it is.
struct KindCase {
  const char* name;
  std::uint8_t kind;
  bool campaignLine;
  const char* campaignCaption;  // nullptr: the campaign's name
};

class BriefingOfKind : public BriefingTest, public testing::WithParamInterface<KindCase> {};

TEST_P(BriefingOfKind, SetsTheMissionUpOnceShowsItAndOkOpensTheBattle) {
  const KindCase& c = GetParam();
  NewGame(c.kind);
  TF08_UVOD& b = briefing();
  Brief([&] {
    EXPECT_EQ(MissionSetupDone, 1);
    EXPECT_NE(UnitTable[PlayerUnitBase + 1].X, 0) << "the forces are placed";
    // Built inside the loop, after the set-up, so the expected texts come from the same mission
    // state as the labels.
    const TBriefingTexts t = BuildBriefingTexts();
    EXPECT_EQ(b.LbIMEkamp.Visible(), c.campaignLine);
    if (c.campaignLine) {
      EXPECT_EQ(b.LbIMEkamp.Caption(), c.campaignCaption ? c.campaignCaption : CampaignState.Name.str());
    }
    EXPECT_EQ(b.lbKSC.Visible(), c.kind == KindCampaign);
    EXPECT_EQ(b.LbIMEsc.Caption(), CurrentScenario.Name.str());
    EXPECT_EQ(b.lbCILJ1.Caption(), BuildObjectiveText(1));
    EXPECT_EQ(b.lbCILJ2.Caption(), BuildObjectiveText(2));
    EXPECT_EQ(b.LBtextOBJ1.Caption(), t.LBtextOBJ1);
    EXPECT_EQ(b.lbT1.Caption(), t.lbT1);
    EXPECT_EQ(b.lbREST1.Caption(), GetRestrictionText(CurrentScenario.Restriction).Line1);
    EXPECT_EQ(b.lbPP.Caption(), std::to_string(ProductionPoints) + " PP");
    EXPECT_EQ(b.lbLEV.Caption(), "CAPTAIN");
    EXPECT_EQ(b.LBvreme.Caption(), "1. TURN");
    EXPECT_TRUE(b.SBTproduct.Visible());
    EXPECT_FALSE(b.SBTback.Visible());
    EXPECT_TRUE(b.pnHELP.Visible());
    // OK closes the briefing itself, so Brief finds it hidden and does not close it a second time.
    test::Click(b.SBTok, 10, 10);
  });
  EXPECT_FALSE(b.form.Visible());
  EXPECT_TRUE(windows->Form1.form.Visible());
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_EQ(Notices(), 1) << "the battle starts once";
  EXPECT_EQ(Pictures.TerrainImages.Count(), 250) << "the map's tiles";
  EXPECT_EQ(listener->log.front(), "sound 253");
  windows->Form1.form.Show();  // shown again it starts nothing
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_EQ(Notices(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BriefingOfKind,
                         testing::Values(KindCase{"DeathMatch", KindDeathMatch, true, "DEATH MATCH"},
                                         KindCase{"Mission", KindMission, false, nullptr},
                                         KindCase{"Campaign", KindCampaign, true, nullptr}),
                         [](const testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

TEST_F(BriefingTest, ACampaignMissionTakesItsRecordsMapSidesAndCarriedPoints) {
  NewGame(KindCampaign);
  // Set before the first showing because the set-up adds the carried points to the scenario's own:
  // a scenario with 100 points would start with 350.
  CampaignState.CarriedPoints = 250;
  CampaignState.CampaignScore = 1234;
  Brief([&] {
    EXPECT_EQ(ProductionPoints, CurrentScenario.ProductionPoints + 250);
    EXPECT_EQ(PlayerSide, CurrentScenario.PlayerSide);
    EXPECT_EQ(MapNumber, CurrentScenario.MapNumber);
    EXPECT_EQ(briefing().lbKSC.Caption(), "Current Campaign Score: 1234");
  });
}

TEST_F(BriefingTest, ACampaignShowsAMedalForEachWonMissionOnly) {
  NewGame(KindCampaign);
  TF08_UVOD& b = briefing();
  // This first showing gets the set-up done, so the later non-modal Show only has to paint.
  Brief([] {});
  const Canvas& c = b.form.GetCanvas();
  // Copies the 22 by 31 pixel cell of mission m from a grid five cells wide, with steps of 24
  // across and 33 down. Mission 7 gives i = 1 and j = 1, so x runs from 61 to 82 and y from 193 to
  // 223.
  auto box = [&](int m) {
    const int i = (m - 1) % 5, j = (m - 1) / 5;
    std::vector<Color> pixels;
    for (int y = 160 + 33 * j; y < 191 + 33 * j; ++y)
      for (int x = 37 + 24 * i; x < 59 + 24 * i; ++x) pixels.push_back(c.Pixel(x, y));
    return pixels;
  };
  b.form.Show();
  b.form.Repaint();
  // Taken while no result has been entered, as the background to compare with. The results are
  // changed only afterwards, and the next Repaint must pick them up.
  const auto plain1 = box(1), plain2 = box(2), plain7 = box(7);
  CampaignState.Missions[1].Result = 3;  // major victory
  CampaignState.Missions[7].Result = 1;  // minor victory
  CampaignState.Missions[2].Result = ResultAborted;
  b.form.Repaint();
  EXPECT_NE(box(1), plain1);
  EXPECT_NE(box(7), plain7);
  EXPECT_NE(box(1), box(7)) << "a medal of its own for each result";
  EXPECT_EQ(box(2), plain2) << "an aborted mission has no medal";
  b.form.Close();
}

TEST_F(BriefingTest, ShowsThePlayersFlag) {
  NewGame(KindMission);
  Brief([] {});
  TF08_UVOD& b = briefing();
  b.form.Show();
  b.form.Repaint();
  // Sides count from 1 and the images from 0, so side 4 has image 3.
  const Bitmap flag = Pictures.FlagImages.GetImage(PlayerSide - 1);
  EXPECT_EQ(b.IMzastava.GetCanvas().Pixel(25, 17), flag.GetCanvas().Pixel(25, 17));
  b.form.Close();
}

TEST_F(BriefingTest, ALaterShowingAtTurnZeroNeitherSetsUpNorRefillsItsTexts) {
  NewGame(KindMission);
  Brief([] {});
  const TBattle battle = Battle;
  const std::string points = briefing().lbPP.Caption();
  // Makes a refill visible: if the second showing wrote its labels again, lbPP would read 100
  // points more than the caption saved above.
  ProductionPoints += 100;
  Brief([&] {
    EXPECT_EQ(briefing().lbPP.Caption(), points);
    EXPECT_TRUE(Battle == battle);
  });
}

TEST_F(BriefingTest, OpenedDuringABattleItOnlyTellsTheMission) {
  NewGame(KindMission);
  PrepareMission();
  TurnNumber = 5;
  // Copied after the turn is set to 5, so the comparison below covers only what opening the
  // briefing does.
  const TBattle battle = Battle;
  TF08_UVOD& b = briefing();
  b.ShowObjectives();
  EXPECT_TRUE(b.form.Visible());
  EXPECT_FALSE(b.form.Modal());
  EXPECT_EQ(b.LBvreme.Caption(), "5. TURN");
  EXPECT_EQ(b.LbIMEsc.Caption(), CurrentScenario.Name.str());
  EXPECT_TRUE(Battle == battle) << "nothing set up or placed";
  test::Click(b.SBTok, 10, 10);
  EXPECT_FALSE(b.form.Visible());
  EXPECT_FALSE(windows->Form1.form.Visible()) << "OK during a battle only closes the briefing";
  EXPECT_EQ(Notices(), 0);
}

TEST_F(BriefingTest, CloseHelpHidesTheQuickHelpForTheRestOfTheRun) {
  NewGame(KindMission);
  Brief([&] {
    ASSERT_TRUE(briefing().pnHELP.Visible());
    test::Click(briefing().Label19, 5, 5);
    EXPECT_FALSE(briefing().pnHELP.Visible());
  });
  EXPECT_EQ(QuickHelpWanted, 0);
  // The whole log is compared, not just its first entry: closing the help makes one sound and
  // starts no battle, which would add a notice.
  EXPECT_EQ(listener->log, std::vector<std::string>{"sound 253"});
  // A new game of another kind must not bring the help back, so QuickHelpWanted has to survive the
  // fresh start.
  NewGame(KindDeathMatch);
  Brief([&] { EXPECT_FALSE(briefing().pnHELP.Visible()); });
}

TEST_F(BriefingTest, UnitProductionClosesTheBriefingForThePurchaseScreen) {
  NewGame(KindMission);
  Brief([&] { test::Click(briefing().SBTproduct, 10, 10); });
  EXPECT_FALSE(briefing().form.Visible());
  EXPECT_TRUE(windows->F6_KUPI.form.Visible());
  EXPECT_FALSE(windows->F6_KUPI.form.Modal());
  EXPECT_EQ(listener->log, std::vector<std::string>{"sound 253"});
  windows->F6_KUPI.form.Close();
}

TEST_F(BriefingTest, TutorialOpensModally) {
  NewGame(KindMission);
  bool modal = false;
  Brief([&] {
    // Queued before the click, which does not return while the tutorial's modal loop runs. The
    // result is kept in modal and checked at the end, so the test also fails if this step never
    // runs.
    test::Later([&] {
      modal = windows->FTUTOR.form.Modal();
      windows->FTUTOR.form.Close();
    });
    test::Click(briefing().sbtTUTOR, 10, 10);
  });
  EXPECT_TRUE(modal);
  EXPECT_EQ(listener->log.front(), "sound 253");
}

TEST_F(BriefingTest, ASetUpThatFailsLeavesNoHalfSetMissionBehind) {
  NewGame(KindCampaign);
  ScenarioCode = 250;  // no record has it
  // Both copies are taken after the bad code is set and before the showing, so they hold the state
  // that the failed set-up has to leave in place.
  const TBattle battle = Battle;
  const TCampaignCarry carry = Carry;
  DialogScript dialogs;
  Brief([] {});
  ASSERT_EQ(dialogs.shown.size(), 1u) << "the error is shown";
  EXPECT_EQ(MissionSetupDone, 0);
  EXPECT_TRUE(Battle == battle);
  EXPECT_TRUE(Carry == carry);
}

}  // namespace
}  // namespace hv
