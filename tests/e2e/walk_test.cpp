// The real program, played as a person plays it on an X server of its own: only clicks and keys,
// every screen on the contact sheet whose path the test prints.
#include "walk_sights.h"


namespace hv::e2e {
namespace {

// The first death match of the data set, from the splash straight to its briefing.
TEST_F(WalkTest, ABattleFromItsFirstTurnNoticeThroughOrdersToTheExit) {
  Start("battle", {"--battle", "11"});
  ASSERT_TRUE(walk().Started()) << walk().Why();
  XScreen& screen = walk().screen();
  ASSERT_TRUE(walk().Until("briefing", BriefingShown, 60000)) << walk().Why();
  screen.Click(732, 562);  // OK
  ASSERT_TRUE(walk().Until("turn-notice", TurnNoticeShown, 60000)) << walk().Why();

  screen.Click(300, 250);
  ASSERT_TRUE(walk().Until("battle", Not(TurnNoticeShown))) << walk().Why();

  QImage before = screen.Grab();
  screen.Click(63, 273);  // the first ship of the fleet
  ASSERT_TRUE(walk().Until("selected", Differs(before, 0, 0, 588, 588))) << walk().Why();

  before = screen.Grab();
  screen.Click(147, 147, 3);  // a cell inside its range
  ASSERT_TRUE(walk().Until("moved", Differs(before, 126, 126, 42, 42))) << walk().Why();

  before = screen.Grab();
  screen.Click(613, 478);  // STAND
  ASSERT_TRUE(walk().Until("stand", Differs(before, 0, 0, 800, 600))) << walk().Why();

  screen.Key("F4", true);
  ASSERT_TRUE(walk().UntilDialog("game-over", "Halvernost")) << walk().Why();
  walk().AnswerDialog("Return");
  ASSERT_TRUE(walk().UntilExit()) << walk().Why();
}



TEST_F(WalkTest, TheSplashTheMenuItsWindowsAndTheScoreMailToTheExit) {
  Start("menu");
  ASSERT_TRUE(walk().Started()) << walk().Why();
  XScreen& screen = walk().screen();
  // The splash's progress bar, filled (blue) or not yet (white) at its left end, before the menu.
  const Sight splash = [](const QImage& s) { return PixelNear(262, 538, QColor(53, 154, 218))(s) || Light(s, 262, 538); };
  ASSERT_TRUE(walk().Until("splash", [&](const QImage& s) { return splash(s) && !MenuShown(s); }, 60000))
      << walk().Why();
  ASSERT_TRUE(walk().Until("menu", MenuShown, 60000)) << walk().Why();

  QImage menu = screen.Grab();
  screen.Click(87, 451);  // ABOUT
  ASSERT_TRUE(walk().Until("about", Differs(menu, 227, 180, 346, 240))) << walk().Why();
  screen.Click(300, 300);
  // The menu behind the notice keeps its look: the notice's place shows the menu again.
  ASSERT_TRUE(walk().Until("menu-after-about", [&](const QImage& s) {
    return MenuShown(s) && !Differs(menu, 227, 180, 346, 240)(s);
  })) << walk().Why();

  screen.Click(87, 346);  // HELP: the help page, through the desktop's opener
  ASSERT_TRUE(walk().UntilFile("the help page opened", walk().StandInRecord("xdg-open"))) << walk().Why();
  EXPECT_NE(ReadFile(walk().StandInRecord("xdg-open")).find("help/help.htm"), std::string::npos)
      << ReadFile(walk().StandInRecord("xdg-open"));

  screen.Click(87, 292);  // TUTORIAL: its white page and CLOSE over the menu
  const Sight tutorial = [](const QImage& s) { return Light(s, 600, 480) && Light(s, 747, 72); };
  ASSERT_TRUE(walk().Until("tutorial", tutorial)) << walk().Why();
  for (const char* page : {"tutorial-page-2", "tutorial-page-3"}) {
    const QImage before = screen.Grab();
    screen.Click(607, 74);  // NEXT
    ASSERT_TRUE(walk().Until(page, Differs(before, 20, 100, 760, 440))) << walk().Why();
  }
  screen.Click(747, 72);  // CLOSE
  ASSERT_TRUE(walk().Until("menu-after-tutorial", [&](const QImage& s) { return MenuShown(s) && !tutorial(s); }))
      << walk().Why();

  screen.Click(87, 399);  // HALL OF FAME
  const Sight hallOfFame = PixelNear(740, 32, QColor(245, 245, 245), 15);
  ASSERT_TRUE(walk().Until("hall-of-fame-death-match", hallOfFame)) << walk().Why();
  for (const auto& [name, x] : {std::pair{"hall-of-fame-mission", 500}, std::pair{"hall-of-fame-campaign", 606}}) {
    const QImage before = screen.Grab();
    screen.Click(x, 18);
    ASSERT_TRUE(walk().Until(name, Differs(before, 100, 30, 230, 30))) << walk().Why();
  }

  screen.Click(555, 46);  // SUBMIT YOUR SCORE TO THE WEB
  ASSERT_TRUE(walk().Until("score-mail", PixelNear(400, 583, QColor(255, 255, 0)))) << walk().Why();
  screen.Click(210, 143);
  screen.Type("Walker");
  screen.Click(210, 209);
  screen.Type("walker@example.org");
  screen.Click(515, 501);  // SEND (VIA E-MAIL)
  ASSERT_TRUE(walk().UntilFile("the score mail handed over", walk().StandInRecord("xdg-email"))) << walk().Why();
  const std::string mail = ReadFile(walk().StandInRecord("xdg-email"));
  EXPECT_NE(mail.find("Walker"), std::string::npos) << mail;
  EXPECT_NE(mail.find("walker@example.org"), std::string::npos) << mail;
  ASSERT_TRUE(walk().Until("score-mail-sent", PixelNear(400, 583, QColor(255, 255, 0)))) << walk().Why();

  screen.Click(732, 501);  // BACK
  ASSERT_TRUE(walk().Until("hall-of-fame-again", hallOfFame)) << walk().Why();
  screen.Click(739, 32);  // OK
  ASSERT_TRUE(walk().Until("menu-at-the-end", MenuShown)) << walk().Why();
  screen.Click(88, 557);  // EXIT GAME
  ASSERT_TRUE(walk().UntilExit()) << walk().Why();
}


// From the menu through the difficulty screen and the game selection to the battle, the HQ, and out
// of the mission through EXIT TO MENU and its end screen, back to the menu.
TEST_F(WalkTest, FromTheMenuIntoADeathMatchAndOutThroughTheHQ) {
  Start("death-match");
  ASSERT_TRUE(walk().Started()) << walk().Why();
  XScreen& screen = walk().screen();
  ASSERT_TRUE(walk().Until("menu", MenuShown, 60000)) << walk().Why();

  screen.Click(86, 180);  // DEATH MATCH
  ASSERT_TRUE(walk().Until("difficulty", Not(MenuShown))) << walk().Why();
  QImage before = screen.Grab();
  screen.Click(652, 327);  // ADMIRAL
  ASSERT_TRUE(walk().Until("difficulty-admiral", Differs(before, 546, 311, 213, 32))) << walk().Why();
  before = screen.Grab();
  screen.Click(180, 535);  // OK
  ASSERT_TRUE(walk().Until("selection", Differs(before, 0, 0, 800, 600))) << walk().Why();
  before = screen.Grab();
  screen.Click(150, 62);  // the second death match of the list
  ASSERT_TRUE(walk().Until("selection-row-1", Differs(before, 330, 0, 470, 540))) << walk().Why();
  screen.Click(697, 568);  // START GAME
  ASSERT_TRUE(walk().Until("briefing", BriefingShown, 60000)) << walk().Why();
  screen.Click(732, 562);  // OK
  ASSERT_TRUE(walk().Until("turn-notice", TurnNoticeShown, 60000)) << walk().Why();
  screen.Click(300, 250);
  ASSERT_TRUE(walk().Until("battle", Not(TurnNoticeShown))) << walk().Why();

  before = screen.Grab();
  screen.Click(770, 478);  // HQ
  ASSERT_TRUE(walk().Until("hq", Differs(before, 0, 0, 588, 588))) << walk().Why();
  screen.Click(724, 472);  // EXIT TO MENU
  ASSERT_TRUE(walk().UntilDialog("exit-to-menu-asked", "")) << walk().Why();
  walk().AnswerDialog("Return");  // Yes
  ASSERT_TRUE(walk().Until("mission-aborted", [](const QImage& s) { return Light(s, 760, 17) && !MenuShown(s); }))
      << walk().Why();
  screen.Click(760, 17);  // OK
  ASSERT_TRUE(walk().Until("menu-after-the-battle", MenuShown)) << walk().Why();
  screen.Click(88, 557);  // EXIT GAME
  ASSERT_TRUE(walk().UntilExit()) << walk().Why();
}

}  // namespace
}  // namespace hv::e2e
