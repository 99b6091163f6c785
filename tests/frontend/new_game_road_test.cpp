// A new game's road on the data set, through the windows as the player goes it: the difficulty
// screen (modal for a death match or a mission, not waiting for a campaign), the game selection
// with a click on a row, START GAME, and the briefing shown with the game the selection set.
#include <gtest/gtest.h>

#include <functional>

#include "campaign_state.h"
#include "game_state.h"
#include "new_game_fixture.h"

namespace hv {
namespace {

// The parameters drive one test body, which chains three callbacks: the difficulty callback queues
// the selection one, the selection callback queues the briefing one, and each checks its window
// and then clicks on to the next. The expected values come from row 2 of the scenario list, read
// straight from the data set before the game starts, so the windows are compared with the file and
// not with themselves. A second test goes in through the menu's own buttons and checks which
// labels the selection window shows for a campaign and for a death match.
struct RoadCase {
  const char* name;
  std::uint8_t kind;
  int level;
};

class NewGameRoadTest : public test::NewGameTest, public testing::WithParamInterface<RoadCase> {};

TEST_P(NewGameRoadTest, TheDifficultyAndTheSelectionLeadToTheBriefingWithTheChosenGame) {
  const RoadCase& c = GetParam();
  // The fixture's SetUp pointed the game folder at an empty scratch folder; this turns it to the
  // data set, and must come before the list is read.
  GameFolder = HV_TEST_GAME_DIR;
  const TScenarioList list = ReadScenarioList(c.kind);
  // Rows count from 1, and the test clicks the second so that a window which merely kept its first
  // row would fail.
  ASSERT_GE(list.Count, 2);
  const TScenarioListRow row = list.Rows[2];
  TF130_TEKST& level = windows.F130_TEKST;
  TF04_SIDE& side = windows.F04_SIDE;
  // In order of level, which counts from 1: level 1 takes levels[0], SBtCAD, and level 3 takes
  // levels[2], SBtADM.
  SpeedButton* const levels[] = {&level.SBtCAD, &level.SBtCAP, &level.SBtADM};
  // A known number to find again later: choosing a campaign row must leave the map number alone,
  // while a mission or death match replaces it.
  MapNumber = 9;
  const std::uint16_t mapBefore = MapNumber;
  test::StartNewGameAsTheMenuDoes(c.kind);

  // Stays false if the briefing callback does not run, so the checks inside it cannot be skipped
  // unnoticed.
  bool briefed = false;
  auto briefing = [&] {
    briefed = windows.F08_UVOD.form.Visible();
    EXPECT_EQ(GameKind, c.kind);
    EXPECT_EQ(Difficulty, c.level);
    if (c.kind == KindCampaign) {
      EXPECT_EQ(ScenarioCode, row.FirstMission);
      EXPECT_EQ(CampaignState.Name, row.Name);
      EXPECT_EQ(CampaignState.MissionIndex, 1);
      EXPECT_EQ(CampaignState.RecordNo, row.Id);
      EXPECT_EQ(CampaignState.CampaignCode, row.Code);
    } else {
      EXPECT_EQ(ScenarioCode, row.Code);
      EXPECT_EQ(ScenarioNumber, row.Id);
      EXPECT_EQ(MapNumber, row.MapNumber);
      EXPECT_EQ(PlayerSide, row.PlayerSide);
      EXPECT_EQ(EnemySide, row.EnemySide);
    }
    // Ends the chain; left open, the briefing would fail the visibility checks at the end.
    windows.F08_UVOD.form.Close();
  };
  auto selection = [&] {
    EXPECT_TRUE(side.form.Visible());
    // A modal window closed inside its own handler goes when the handler returns.
    if (c.kind == KindCampaign) {
      EXPECT_FALSE(level.form.Visible());
    }
    EXPECT_EQ(ScenarioListTable, list);
    side.form.Repaint();
    test::ClickListRow(side, 2);
    EXPECT_EQ(side.dg1.Row(), 2);
    EXPECT_TRUE(side.SBtNEXT.Enabled());
    // What the selection alone sets; the briefing may go on from it.
    EXPECT_EQ(PlayerSide, row.PlayerSide);
    // A campaign row fixes the player's side but no opponent yet: the enemy side is 2 whatever the
    // row says, and its name label is blank.
    if (c.kind == KindCampaign) {
      EXPECT_EQ(EnemySide, 2);
      EXPECT_EQ(MapNumber, mapBefore);
      EXPECT_EQ(side.lbIME1.Caption(), SideName(row.PlayerSide));
      EXPECT_EQ(side.lbIME2.Caption(), "");
    } else {
      EXPECT_EQ(ProductionPoints, row.ProductionPoints);
      EXPECT_EQ(CurrentScenario.Code, row.Code);
      EXPECT_EQ(side.lbPARE.Caption(), std::to_string(row.ProductionPoints) + " PP");
      EXPECT_EQ(side.lbIME2.Caption(), SideName(row.EnemySide));
    }
    // Queued before the click, because the briefing has to be looked at and closed while the click
    // is still being handled.
    test::Later(briefing);
    test::Click(side.SBtNEXT);
  };
  auto difficulty = [&] {
    level.form.Repaint();
    // Captain is the level found on opening, so the Admiral and Cadet cases prove that a button
    // changes it.
    EXPECT_EQ(Difficulty, Captain);
    test::Click(*levels[c.level - 1]);
    test::Later(selection);
    test::Click(level.Button1);
  };
  // Show returns at once, so the callback can be called directly; ShowModal holds the test until
  // the window closes, so there the callback has to be waiting in the queue already.
  if (c.kind == KindCampaign) {
    level.form.Show();
    EXPECT_TRUE(level.form.Visible()) << "the menu's handler goes on";
    difficulty();
  } else {
    test::Later(difficulty);
    level.form.ShowModal();
  }
  EXPECT_TRUE(briefed);
  EXPECT_FALSE(level.form.Visible());
  EXPECT_FALSE(side.form.Visible());
  EXPECT_FALSE(windows.F08_UVOD.form.Visible());
  EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text;
}

using MenuSetUpTest = test::NewGameTest;

TEST_F(MenuSetUpTest, TheMenuShowsTheMissionLabelsForAMissionAndHidesThemForACampaign) {
  WriteFile("BAZE/LEVEL.TXT", "");
  TF04_SIDE& side = windows.F04_SIDE;
  const Control* missionLabels[] = {&side.lbOBJ1, &side.lbOBJ2, &side.lbCILJ1, &side.lbCILJ2, &side.lbTIME,
                                    &side.Label1, &side.lbVREME, &side.lbPARE, &side.LbVS,   &side.lbPC,
                                    &side.IM2zastava, &side.lbHUMAN};
  const Control* unused[] = {&side.Lb11, &side.Lb22, &side.Lb33, &side.Lb1SIDE, &side.Lb2MAP,
                             &side.Lb3RES, &side.GBox1, &side.GBOX2, &side.GBox3};
  // Enabled by hand first, so that finding it disabled below shows the menu's doing.
  side.SBtNEXT.SetEnabled(true);
  windows.F2_MENI.SBtCAMPClick();
  ASSERT_TRUE(windows.F130_TEKST.form.Visible());
  EXPECT_EQ(GameKind, KindCampaign);
  for (const Control* c : missionLabels) EXPECT_FALSE(c->Visible());
  for (const Control* c : unused) EXPECT_FALSE(c->Visible());
  EXPECT_FALSE(side.SBtNEXT.Enabled());
  // The campaign goes first and hides the labels, so the death match has to bring them back and
  // cannot pass on their initial state.
  windows.F130_TEKST.form.Close();

  bool looked = false;
  // The death match's difficulty screen is modal, so the look must be queued ahead of the click
  // and must close the window to let the click return.
  test::Later([&] {
    looked = true;
    EXPECT_EQ(GameKind, KindDeathMatch);
    for (const Control* c : missionLabels) EXPECT_TRUE(c->Visible());
    for (const Control* c : unused) EXPECT_FALSE(c->Visible());
    windows.F130_TEKST.form.Close();
  });
  windows.F2_MENI.SBtDEATHClick();
  EXPECT_TRUE(looked);
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, NewGameRoadTest,
                         testing::Values(RoadCase{"DeathMatch", KindDeathMatch, Admiral},
                                         RoadCase{"Mission", KindMission, Cadet},
                                         RoadCase{"Campaign", KindCampaign, Captain}),
                         [](const testing::TestParamInfo<RoadCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace hv
