// The hall of fame offscreen: the three tables, CLEAR TABLE with its confirmation, and the way to
// the score e-mail.
#include "hall_of_fame_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "after_battle_fixture.h"
#include "game_state.h"
#include "hall_of_fame.h"

namespace hv {
namespace {

namespace fs = std::filesystem;
using test::Later;

// Shows the score tables and checks them by what is painted and what is on disk. A test writes a
// table file, opens the window on one kind through ShowTableOf, clicks a button, and then looks
// for navy name text in the rows or reads the file again. Answers for the confirmation box are
// queued before the click that asks for it.
class HallOfFameWindow : public test::AfterBattle {
 protected:
  static THallOfFameTable TwoRows(std::uint8_t kind) {
    // Row 2 starts as a copy of row 1, then gets its own name and lower score, so both rows are
    // valid and in falling order. The rest keep their defaults.
    THallOfFameTable table;
    table[1].PlayerName = "Vesna";
    table[1].ScenarioName = "First Strike";
    table[1].GameKind = kind;
    table[1].Side = 4;
    table[1].Score = 900;
    table[1].Victories = 2;
    table[1].Rank = 20;
    table[2] = table[1];
    table[2].PlayerName = "Ann";
    table[2].Score = 400;
    return table;
  }
  // Navy text (the player's name) somewhere in the name column of row r.
  bool NameDrawnInRow(int r) {
    // Rows are 34 pixels apart: row 1 is searched from y 102 to 116, row 2 from 136 to 150. One
    // navy pixel is enough, so no font shape matters.
    Canvas& canvas = Fame().form.GetCanvas();
    for (int y = 68 + 34 * r; y < 83 + 34 * r; ++y)
      for (int x = 17; x < 110; ++x)
        if (canvas.Pixel(x, y) == clNavy) return true;
    return false;
  }
  void ShowTableOf(std::uint8_t kind) {
    // Set before Show, because the window takes the table to display from it.
    ScoreTableKind = kind;
    Fame().form.Show();
    Fame().form.Repaint();
  }
};

TEST_F(HallOfFameWindow, EachButtonShowsItsTableAndAMissingTableIsEmpty) {
  WriteHallOfFameFile(KindMission, TwoRows(KindMission));
  // Opens on the campaign table so that the first click, MISSION, has to change what is shown.
  ShowTableOf(KindCampaign);
  struct Case {
    Button* button;
    std::uint8_t kind;
    const char* name;
    bool rows;
  } cases[] = {{&Fame().ctMIS, KindMission, "MISSION", true},
               {&Fame().btDM, KindDeathMatch, "DEATH MATCH", false},
               {&Fame().btCAM, KindCampaign, "CAMPAIGN", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::Click(*c.button);
    EXPECT_EQ(ScoreTableKind, c.kind);
    EXPECT_EQ(Fame().lbIME.Caption(), c.name);
    EXPECT_EQ(NameDrawnInRow(1), c.rows);
    EXPECT_EQ(NameDrawnInRow(2), c.rows);
    EXPECT_FALSE(NameDrawnInRow(3));
    // Sixteen silver bars, the header and the fifteen rows.
    EXPECT_EQ(Fame().form.GetCanvas().Pixel(790, 70), clSilver);
    // The fifteenth row's bar lies at y 70 + 34 * 15 = 580.
    EXPECT_EQ(Fame().form.GetCanvas().Pixel(790, 70 + 34 * 15), clSilver);
  }
  EXPECT_TRUE(dialogs.shown.empty()) << "a fresh install's missing tables are empty, not errors";
  EXPECT_FALSE(fs::exists(HallOfFamePath(KindDeathMatch))) << "showing a table writes nothing";
}

TEST_F(HallOfFameWindow, ClearTableAsksFirstAndOnlyYesClearsIt) {
  WriteHallOfFameFile(KindCampaign, TwoRows(KindCampaign));
  ShowTableOf(KindCampaign);
  ASSERT_TRUE(NameDrawnInRow(1));
  dialogs.Answer(mrNo);
  test::Click(Fame().btCLEAN);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, " Are you sure you want to delete Campaign\n Score Table?");
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Question);
  EXPECT_EQ(ReadHallOfFameFile(KindCampaign), TwoRows(KindCampaign)) << "No keeps the table";
  // No leaves both the file and the painted rows alone.
  EXPECT_TRUE(NameDrawnInRow(1));

  dialogs.Answer(mrYes);
  test::Click(Fame().btCLEAN);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(ReadHallOfFameFile(KindCampaign), THallOfFameTable{});
  // Clearing writes a full table of empty records; it does not delete the file.
  EXPECT_EQ(fs::file_size(HallOfFamePath(KindCampaign)), HallOfFameSize * HallOfFameRecordSize);
  EXPECT_FALSE(NameDrawnInRow(1)) << "the cleared table is shown";
  EXPECT_EQ(dialogs.unanswered, 0);
}

TEST_F(HallOfFameWindow, ARowWhoseSideAndCountsAreOutOfRangeIsShownAsFarAsItIsValid) {
  THallOfFameTable table = TwoRows(KindDeathMatch);
  // Only row 1 is spoiled. Row 2 was copied before that and stays valid, so finding its name shows
  // that painting went on past the bad row.
  table[1].Side = 200;
  table[1].MajorVictories = 255;
  table[1].Victories = 255;
  table[1].Rank = 250;
  WriteHallOfFameFile(KindDeathMatch, table);
  ShowTableOf(KindDeathMatch);
  EXPECT_TRUE(NameDrawnInRow(1));
  EXPECT_TRUE(NameDrawnInRow(2));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(HallOfFameWindow, SubmitOpensTheScoreMailWindowAndOkCloses) {
  ShowTableOf(KindMission);
  bool submitShown = false;
  // The mail window holds up the click on SUBMIT until it is closed, so its BACK click is queued
  // first. The flag keeps what was seen while it was open.
  Later([&] {
    submitShown = windows->FSUBMIT.form.Visible();
    test::Click(windows->FSUBMIT.btBACK);
  });
  test::Click(Fame().btSUBMIT);
  EXPECT_TRUE(submitShown);
  EXPECT_FALSE(windows->FSUBMIT.form.Visible());
  EXPECT_TRUE(Fame().form.Visible());
  test::Click(Fame().btOK);
  EXPECT_FALSE(Fame().form.Visible());
}

}  // namespace
}  // namespace hv
