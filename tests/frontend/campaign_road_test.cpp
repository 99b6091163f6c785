// A campaign played through its end screens offscreen: each won mission leaves its end window,
// unwinds out of the order that ended it, and only then announces and briefs the next one.
#include <gtest/gtest.h>

#include <QTimer>

#include <string>
#include <utility>
#include <vector>

#include "after_battle_fixture.h"
#include "campaign_state.h"
#include "game_state.h"
#include "mission_start.h"
#include "scenario.h"
#include "scenario_list.h"

namespace hv {
namespace {

using test::Later;

class CampaignRoad : public test::AfterBattle {
 protected:
  void SetUp() override {
    AfterBattle::SetUp();
    // Notices are answered at once; each is remembered with its caption.
    QObject::connect(&noticeCloser, &QTimer::timeout, [this] {
      TF70_PORUKA& notice = windows->F70_PORUKA;
      if (!notice.form.Visible()) return;
      notices.emplace_back(NoticeCode, notice.form.Caption());
      notice.form.Close();
    });
    noticeCloser.start(5);
    // The briefing's part: the mission set up, the battle window shown without waiting for it.
    windows->F08_UVOD.form.OnActivate = [this] {
      ++briefings;
      oldOrderOpenAtBriefing = oldOrderOpenAtBriefing || standOpen;
      PrepareMission();
      pointsAtSetUp = ProductionPoints;
      windows->Form1.form.Show();
      windows->F08_UVOD.form.Close();
    };
    // The order that ends each mission, in a frame that puts the production points back as it
    // unwinds, as a scope guard of the old mission would.
    windows->Form1.status.btSTAND.OnClick = [this] {
      struct PointsKept {
        std::int32_t kept = ProductionPoints;
        bool& open;
        ~PointsKept() {
          ProductionPoints = kept;
          open = false;
        }
      } guard{ProductionPoints, standOpen};
      standOpen = true;
      windows->Form1.btSTANDClick();
    };
  }
  void TearDown() override {
    noticeCloser.stop();
    AfterBattle::TearDown();
  }
  // The goal the next order meets, a victory by the turn.
  static void WinWithTheNextOrder() {
    Objectives[1] = TObjective{};
    Objectives[1].Kind = ObjectiveDestroyClass;
    Objectives[1].TargetClass = 43;
    Objectives[1].TargetCount = 0;
    Objectives[1].Minor = Objectives[1].Victory = 200;
  }
  // Leaves the end window of a won campaign mission that is not the last one.
  void LeaveTheEndWindow(int mission) {
    Later([this, mission] {
      End().form.Repaint();
      EXPECT_EQ(End().lbTEXT.Caption(), "VICTORY") << "mission " << mission;
      EXPECT_EQ(End().lbRANK.Caption(), "") << "no final rank while the campaign goes on";
      EXPECT_EQ(End().lbmisSCORE.Caption(), "MISSION SCORE: " + std::to_string(MissionScore));
      EXPECT_EQ(End().LBcamSCORE.Caption(), "CURRENT CAMPAIGN SCORE: " + std::to_string(CampaignState.CampaignScore));
      test::Click(End().SBtOK);
      EXPECT_FALSE(End().edIME.Visible()) << "an unfinished campaign enters no table";
    });
  }
  std::string MissionName(std::uint8_t code) {
    return ReadScenarioFile()[FindScenarioRecord(code) - 1].Name.str();
  }

  QTimer noticeCloser;
  std::vector<std::pair<int, std::string>> notices;
  int briefings = 0;
  bool standOpen = false;
  bool oldOrderOpenAtBriefing = false;
  std::int32_t pointsAtSetUp = 0;
};

TEST_F(CampaignRoad, TheFirstTwoMissionsEndInTheirEndScreensAndEachNextOneStartsAfterTheUnwind) {
  GameKind = KindCampaign;
  FillScenarioList();
  ASSERT_GT(ScenarioListTable.Count, 0);
  SelectScenarioListRow(1);
  const TScenarioRecord campaign = ReadScenarioFile()[ScenarioListTable.Rows[1].Id - 1];
  ASSERT_NE(campaign.Missions[3], 0) << "the data set's first campaign has a third mission";
  PrepareMission();
  windows->F2_MENI.form.Show();
  windows->Form1.form.Show();  // the battle starts: its turn notice is answered
  ASSERT_EQ(TurnNumber, 1);

  for (int mission = 1; mission <= 2; ++mission) {
    SCOPED_TRACE(mission);
    ASSERT_EQ(CurrentScenario.Code, campaign.Missions[mission]);
    ASSERT_EQ(CampaignState.MissionIndex, mission);
    WinWithTheNextOrder();
    notices.clear();
    LeaveTheEndWindow(mission);
    const unsigned ended = MissionEndsCaught();
    Stand();
    EXPECT_EQ(MissionEndsCaught(), ended + 1) << "the order's handler was unwound by the end";
    EXPECT_EQ(CampaignState.Missions[mission].Result, ResultVictory);
    EXPECT_EQ(briefings, mission) << "the next mission was briefed";
    EXPECT_FALSE(oldOrderOpenAtBriefing) << "the order that ended the old mission had unwound";
    EXPECT_EQ(ProductionPoints, pointsAtSetUp) << "no old frame put its state back over the new mission";
    EXPECT_EQ(ProductionPoints, CurrentScenario.ProductionPoints + CampaignState.CarriedPoints);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices[0].first, 55) << "the next mission is announced first";
    EXPECT_EQ(notices[0].second, MissionName(campaign.Missions[mission + 1]));
    EXPECT_EQ(CurrentScenario.Code, campaign.Missions[mission + 1]);
    EXPECT_TRUE(windows->Form1.form.Visible()) << "the new battle is under way";
    EXPECT_EQ(TurnNumber, 1);
    EXPECT_EQ(MissionOver, 0);
    EXPECT_FALSE(End().form.Visible());
  }
  EXPECT_EQ(GameKind, KindCampaign);
  EXPECT_EQ(CampaignState.Finished, 0);
  EXPECT_TRUE(dialogs.shown.empty()) << (dialogs.shown.empty() ? "" : dialogs.shown[0].text);
}

}  // namespace
}  // namespace hv
