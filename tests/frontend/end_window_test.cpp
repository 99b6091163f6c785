// The end of a mission offscreen: the result screen, the name entry into the hall of fame, and
// the way back to the menu.
#include "end_window.h"

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <string>

#include "after_battle_fixture.h"
#include "campaign_state.h"
#include "end_of_mission.h"
#include "game_state.h"
#include "hall_of_fame.h"
#include "medals.h"
#include "picture_cache.h"

namespace hv {
namespace {

namespace fs = std::filesystem;
using test::Later;

// Plays missions to their end and walks through the screens that follow. The call that ends the
// mission, Stand or EndInHandler, returns only after the result screen has closed, so each test
// first queues its clicks and checks with Later, and they run while that screen is open. A window
// opened from inside the queued code, such as the hall of fame, needs its own Later queued before
// the click or key that opens it. Once the call returns, the tests look at what is left: the
// active menu, the reset game state and the table files on disk.
class EndWindow : public test::AfterBattle {
 protected:
  // A mission table whose second place the mission's score takes.
  static void WriteMissionTable() {
    // Rows count from 1 while the two arrays count from 0, hence r - 1. With scores of 65000, 2
    // and 1, a mission score above 2 and below 65000 lands in row 2 and pushes Rookie to row 3 and
    // Cadet to row 4.
    THallOfFameTable table;
    const char* names[] = {"Ace", "Rookie", "Cadet"};
    const std::uint16_t scores[] = {65000, 2, 1};
    for (int r = 1; r <= 3; ++r) {
      table[r].PlayerName = names[r - 1];
      table[r].GameKind = KindMission;
      table[r].Side = 4;
      table[r].Score = scores[r - 1];
    }
    WriteHallOfFameFile(KindMission, table);
  }
  // Sends real key events to the form's window, so the edit's typing limits apply, which SetText
  // gets past. The char form of keyClick serves ASCII only; another character goes as an unknown
  // key that carries its text.
  void Type(const QString& text) {
    QWindow* w = test::WindowOf(End().form);
    for (QChar c : text) {
      if (c.unicode() < 128) QTest::keyClick(w, static_cast<char>(c.unicode()));
      else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
  void Enter() { QTest::keyClick(test::WindowOf(End().form), Qt::Key_Return); }
  // True only with all three controls showing. A false result may mean that just one is hidden, so
  // tests that expect no entry ask edIME itself.
  bool NameEntryOpen() { return End().edIME.Visible() && End().LBenter.Visible() && End().SHenter.Visible(); }
};

TEST_F(EndWindow, AWonMissionTakesItsNameIntoTheHallOfFameAndLeavesForTheMenu) {
  WriteMissionTable();
  StartMission(KindMission);
  DestroyerGoal(ResultVictory);
  // The checks sit in queued functions, and one that never ran would fail nothing. These flags
  // prove that both did.
  bool checked = false, fameShown = false;
  Later([&] {
    checked = true;
    End().form.Repaint();
    EXPECT_TRUE(End().form.Visible());
    EXPECT_EQ(ActiveForm(), &End().form);
    EXPECT_FALSE(windows->Form1.form.Visible()) << "the battle window closes at the mission's end";
    EXPECT_EQ(windows->Form1.log.LBinfo.Count(), 0);
    EXPECT_EQ(End().lbTEXT.Caption(), "VICTORY");
    // rfind from position 0 can match only at the start, so a result of 0 means the caption begins
    // with the prefix.
    EXPECT_EQ(End().lbRANK.Caption().rfind("RANK: ", 0), 0u) << End().lbRANK.Caption();
    // "RANK: " is six characters long, so a longer caption has something after it.
    EXPECT_GT(End().lbRANK.Caption().size(), 6u) << "the rank has a name";
    EXPECT_EQ(End().lbmisSCORE.Caption(), "SCORE: " + std::to_string(MissionScore));
    EXPECT_FALSE(End().LBcamSCORE.Visible());
    EXPECT_FALSE(NameEntryOpen());

    // After a win that earns a row, the first OK does not leave the screen: it hides itself and
    // opens the name entry.
    test::Click(End().SBtOK);
    ASSERT_TRUE(NameEntryOpen()) << "the score beats the second row";
    EXPECT_FALSE(End().SBtOK.Visible());
    EXPECT_EQ(End().edIME.Text(), "");
    // Sixteen characters are refused as typed; the fifteen are taken.
    Type("ABCDEFGHIJKLMNOP");
    EXPECT_EQ(End().edIME.Text(), "ABCDEFGHIJKLMNO");
    // A character the file's text cannot hold is refused too, not stored as something else.
    End().edIME.SetText("ABCDEFGHIJKLMN");
    Type(QString::fromUtf8("\u0416"));
    EXPECT_EQ(End().edIME.Text(), "ABCDEFGHIJKLMN");
    Type("O");
    // Enter opens the hall of fame and returns only when it is closed, so the function that clicks
    // its OK has to be queued before the key is pressed.
    Later([&] {
      fameShown = true;
      Fame().form.Repaint();
      EXPECT_TRUE(Fame().form.Visible());
      EXPECT_EQ(ScoreTableKind, KindMission);
      EXPECT_EQ(Fame().lbIME.Caption(), "MISSION");
      EXPECT_EQ(HallOfFameTable[1].PlayerName.str(), "Ace");
      // The new row went in between Ace and Rookie, and this one victory is its whole count.
      EXPECT_EQ(HallOfFameTable[2].PlayerName.str(), "ABCDEFGHIJKLMNO");
      EXPECT_EQ(HallOfFameTable[3].PlayerName.str(), "Rookie");
      EXPECT_EQ(HallOfFameTable[2].Victories, 1);
      test::Click(Fame().btOK);
    });
    Enter();
    EXPECT_TRUE(fameShown);
    EXPECT_FALSE(Fame().form.Visible());
    // With the name stored, a second OK button takes the place of the entry, and that one leaves
    // for the menu.
    EXPECT_TRUE(End().SBttOK2.Visible());
    EXPECT_FALSE(End().edIME.Visible());
    test::Click(End().SBttOK2);
  });
  // Sets off the mission's end; everything queued above runs before it returns.
  Stand();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(End().form.Visible());
  EXPECT_FALSE(windows->Form1.form.Visible());
  EXPECT_EQ(ActiveForm(), &windows->F2_MENI.form) << "the menu is active again";
  EXPECT_EQ(MissionOver, 0) << "the game is reset for the menu";
  EXPECT_EQ(UnitTable[PlayerUnitBase + 1].X, 0);
  // Read back from the disk, because HallOfFameTable in memory would not show that the row was
  // saved. Cadet has moved from row 3 to row 4.
  const THallOfFameTable stored = ReadHallOfFameFile(KindMission);
  EXPECT_EQ(stored[2].PlayerName.str(), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(stored[2].ScenarioName.str(), "First Strike");
  EXPECT_EQ(stored[4].PlayerName.str(), "Cadet");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(EndWindow, AVictoryOnAFreshInstallCreatesTheTableOfItsKindOnly) {
  // The last checks expect no mission table, which means something only if none was there at the
  // start.
  ASSERT_FALSE(fs::exists(HallOfFamePath(KindMission)));
  StartMission(KindDeathMatch);
  DestroyerGoal(ResultMajorVictory);
  Later([&] {
    End().form.Repaint();
    EXPECT_EQ(End().lbTEXT.Caption(), "MAJOR VICTORY");
    test::Click(End().SBtOK);
    ASSERT_TRUE(NameEntryOpen()) << "an empty table has room";
    // Nothing typed: nothing is stored and the entry stays open.
    Enter();
    EXPECT_TRUE(NameEntryOpen());
    EXPECT_FALSE(fs::exists(HallOfFamePath(KindDeathMatch)));
    Type("Ann");
    Later([&] {
      Fame().form.Repaint();
      EXPECT_EQ(Fame().lbIME.Caption(), "DEATH MATCH");
      EXPECT_EQ(HallOfFameTable[1].PlayerName.str(), "Ann");
      EXPECT_EQ(HallOfFameTable[1].MajorVictories, 1);
      // Only one row was taken; the next still has kind 0, as an unused row does.
      EXPECT_EQ(HallOfFameTable[2].GameKind, 0);
      test::Click(Fame().btOK);
    });
    Enter();
    test::Click(End().SBttOK2);
  });
  Stand();
  // The file holds the full number of fixed-size records even when a single row is filled.
  EXPECT_EQ(fs::file_size(HallOfFamePath(KindDeathMatch)), HallOfFameSize * HallOfFameRecordSize);
  EXPECT_EQ(ReadHallOfFameFile(KindDeathMatch)[1].PlayerName.str(), "Ann");
  EXPECT_FALSE(fs::exists(HallOfFamePath(KindMission)));
  EXPECT_FALSE(fs::exists(HallOfFamePath(KindCampaign)));
  EXPECT_TRUE(dialogs.shown.empty()) << "no error box on a fresh install";
  EXPECT_EQ(ActiveForm(), &windows->F2_MENI.form);
}

// The text is sixteen characters with its space and exclamation mark, one more than the table
// takes.
TEST_F(EndWindow, ANameTooLongForTheTableIsRefusedWithTheMessage) {
  StartMission(KindMission);
  DestroyerGoal(ResultMinorVictory);
  Later([&] {
    test::Click(End().SBtOK);
    // Text put there by the program passes the typing limit; Enter still refuses it whole.
    End().edIME.SetText("SIXTEEN LETTERS!");
    Enter();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Maximum 15 characters");
    EXPECT_TRUE(NameEntryOpen());
    // The refused text stays in the edit, uncut, so the player can shorten it.
    EXPECT_EQ(End().edIME.Text(), "SIXTEEN LETTERS!");
    EXPECT_FALSE(fs::exists(HallOfFamePath(KindMission)));
    // The entry is still open and SBttOK2 comes only after a stored name, so the form is closed
    // directly.
    End().form.Close();
  });
  Stand();
  EXPECT_FALSE(End().form.Visible());
}

TEST_F(EndWindow, AMissionEndedInsideTheFireOrderWaitUnwindsTheOrderThatWaited) {
  StartMission(KindMission);
  bool resumed = false;
  // An order that waits for fire orders, as a scan with contacts does.
  windows->Form1.status.BtREPAIR.OnClick = [&] {
    // Mode 2 keeps the loop waiting, and the line after the loop is reached only if the wait
    // returns normally and the mode has changed.
    OrderMode = 2;
    while (OrderMode == 2) Host().WaitForFireOrders();
    resumed = true;
  };
  // Inside the wait a handler ends the mission; its end window resets the game for the menu.
  Later([&] {
    // The outer function runs inside the wait. The inner one must be queued before EndInHandler,
    // since it closes the end window that this call opens. A defeat needs just the one OK.
    Later([&] { test::Click(End().SBtOK); });
    EndInHandler(ResultDefeat);
  });
  test::Click(windows->Form1.status.BtREPAIR);
  // A wait that simply returned after the reset would let the loop end and set this flag. It stays
  // false because the order is left from within the wait.
  EXPECT_FALSE(resumed) << "the order did not go on with the reset game";
  EXPECT_FALSE(End().form.Visible());
  EXPECT_EQ(ActiveForm(), &windows->F2_MENI.form);
}

TEST_F(EndWindow, ALostCampaignShowsItsFinalRankOffersNoEntryAndTurnsIntoAMissionGame) {
  StartMission(KindCampaign);
  CampaignState.Name = "Test Campaign";
  // The campaign stands at its second mission with the first one won for 500 points. The defeat
  // adds nothing, so the screen still shows 500.
  CampaignState.MissionIndex = 2;
  CampaignState.CampaignScore = 500;
  CampaignState.Missions[1] = TCampaignMission{ResultVictory, 500, 800};
  Later([&] {
    End().form.Repaint();
    EXPECT_EQ(End().lbTEXT.Caption(), "DEFEAT");
    EXPECT_EQ(End().lbRANK.Caption().rfind("FINAL RANK: ", 0), 0u) << End().lbRANK.Caption();
    EXPECT_EQ(End().LBcamSCORE.Caption(), "CURRENT CAMPAIGN SCORE: 500");
    test::Click(End().SBtOK);
    EXPECT_FALSE(End().edIME.Visible());
  });
  EndInHandler(ResultDefeat);
  EXPECT_FALSE(End().form.Visible());
  // The game falls back to the single mission kind and the campaign state to its defaults, so
  // nothing of the lost campaign reaches the next game.
  EXPECT_EQ(GameKind, KindMission);
  EXPECT_EQ(CampaignState, TCampaignState{}) << "the campaign is over";
  EXPECT_EQ(ActiveForm(), &windows->F2_MENI.form);
  EXPECT_FALSE(fs::exists(HallOfFamePath(KindCampaign)));
}

TEST_F(EndWindow, TheLastWonMissionOfACampaignEntersTheCampaignTable) {
  StartMission(KindCampaign);
  CampaignState.Name = "Test Campaign";
  CampaignState.CampaignCode = 0x1234;  // no campaign of the data set: no next mission
  CampaignState.MissionIndex = 1;
  Later([&] {
    End().form.Repaint();
    EXPECT_EQ(End().lbTEXT.Caption(), "MAJOR VICTORY");
    EXPECT_EQ(End().lbRANK.Caption().rfind("FINAL RANK: ", 0), 0u) << End().lbRANK.Caption();
    test::Click(End().SBtOK);
    ASSERT_TRUE(NameEntryOpen());
    Type("Vesna");
    Later([&] {
      Fame().form.Repaint();
      EXPECT_EQ(Fame().lbIME.Caption(), "CAMPAIGN");
      test::Click(Fame().btOK);
    });
    Enter();
    test::Click(End().SBttOK2);
  });
  EndInHandler(ResultMajorVictory);
  // The campaign table did not exist, so the winner takes row 1. ScenarioName holds the campaign's
  // name rather than the mission's, and of the code 0x1234 only 0x34 is kept.
  const THallOfFameRecord row = ReadHallOfFameFile(KindCampaign)[1];
  EXPECT_EQ(row.PlayerName.str(), "Vesna");
  EXPECT_EQ(row.ScenarioName.str(), "Test Campaign");
  EXPECT_EQ(row.ScenarioCode, 0x34) << "the campaign code's low byte";
  EXPECT_EQ(row.MajorVictories, 1);
  EXPECT_EQ(CampaignState, TCampaignState{}) << "the campaign is cleared";
  EXPECT_EQ(ActiveForm(), &windows->F2_MENI.form);
}

struct ResultCase {
  std::uint8_t result;
  const char* text;
  bool figures;         // rank and score shown
  const char* picture;  // the screen's picture
};

// The base fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class EndWindowResults : public EndWindow, public testing::WithParamInterface<ResultCase> {};

TEST_P(EndWindowResults, TheScreenShowsTheResultAndOnlyAWinOffersTheNameEntry) {
  const ResultCase c = GetParam();
  StartMission(KindMission);
  // One loss on each side gives the loss tables something to show.
  LogLoss(2, OwnerPlayer);
  LogLoss(53, OwnerComputer);
  bool shown = false;
  Later([&] {
    shown = true;
    End().form.Repaint();
    EXPECT_EQ(End().lbTEXT.Caption(), c.text);
    EXPECT_EQ(End().lbRANK.Visible(), c.figures);
    EXPECT_EQ(End().lbmisSCORE.Visible(), c.figures);
    if (c.figures) {
      // The rank is yellow after a defeat and blue after other results that show one.
      EXPECT_EQ(End().lbRANK.GetFont().color, c.result == ResultDefeat ? clYellow : clBlue);
    }
    // No medal: the result's picture shows where a win's medal goes; the loss tables are drawn
    // (their label column is black) unless the mission was aborted.
    Canvas& canvas = End().form.GetCanvas();
    const Bitmap& picture = CachedPicture(c.picture);
    // Without this check a picture that failed to load would leave nothing real to compare with.
    ASSERT_GT(picture.Width(), 0);
    // Samples 10 rows of 12 points. Screen and picture are read at the same coordinates, so the
    // picture has to be drawn unscaled from the window's top left corner.
    for (int y = 150; y < 210; y += 6)
      for (int x = 362; x < 432; x += 6) EXPECT_EQ(canvas.Pixel(x, y), picture.GetCanvas().Pixel(x, y)) << x << "," << y;
    // An aborted mission leaves the picture bare at this point, where a defeat has the black label
    // column.
    EXPECT_EQ(canvas.Pixel(95, 600), c.result == ResultAborted ? picture.GetCanvas().Pixel(95, 600) : clBlack);
    test::Click(End().SBtOK);
    EXPECT_FALSE(End().edIME.Visible()) << "no name entry";
  });
  EndInHandler(c.result);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(End().form.Visible()) << "OK left at once";
  EXPECT_FALSE(fs::exists(HallOfFamePath(KindMission)));
}

INSTANTIATE_TEST_SUITE_P(Results, EndWindowResults,
                         testing::Values(ResultCase{ResultDefeat, "DEFEAT", true, "\\BMP\\MENI\\GALAXY.JPG"},
                                         ResultCase{ResultAborted, "MISSION ABORTED", false, "\\BMP\\MENI\\SKUP.JPG"}));

// The won results: each shows its own medal.
class EndWindowMedals : public EndWindow, public testing::WithParamInterface<ResultCase> {};

TEST_P(EndWindowMedals, AWinShowsTheMedalOfItsResult) {
  const ResultCase c = GetParam();
  StartMission(KindMission);
  Later([&] {
    End().form.Repaint();
    EXPECT_EQ(End().lbTEXT.Caption(), c.text);
    Canvas& canvas = End().form.GetCanvas();
    const Bitmap medal = BuildMedalList().GetImage(MedalOfResult(c.result));
    // Counts the points really compared, so that a medal read as all white cannot pass without a
    // single comparison.
    int compared = 0;
    for (int y = 0; y < MedalHeight; y += 5)
      for (int x = 0; x < MedalWidth; x += 5) {
        const Color m = medal.GetCanvas().Pixel(x, y);
        // White points of the medal are left out, as the screen need not show white there.
        if (m == clWhite) continue;
        ++compared;
        EXPECT_EQ(canvas.Pixel(362 + x, 150 + y), m) << x << "," << y;
      }
    EXPECT_GT(compared, 20);
    // Closed directly because OK would open the name entry after a win.
    End().form.Close();
  });
  EndInHandler(c.result);
}

INSTANTIATE_TEST_SUITE_P(Results, EndWindowMedals,
                         testing::Values(ResultCase{ResultMinorVictory, "MINOR VICTORY", true, "\\BMP\\MENI\\victory.jpg"},
                                         ResultCase{ResultVictory, "VICTORY", true, "\\BMP\\MENI\\victory.jpg"},
                                         ResultCase{ResultMajorVictory, "MAJOR VICTORY", true, "\\BMP\\MENI\\victory.jpg"}));

}  // namespace
}  // namespace hv
