// Games played from the menu to their end screen by the walk's player: a mission, a campaign's
// first two missions, and (with HV_WALK_LONG=1) every death match and mission at every level.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "walk_player.h"
#include "walk_sights.h"
#include "walk_steps.h"

namespace hv::e2e {
namespace {

// The menu's buttons for a new game of each kind, and the difficulty screen's levels.
struct Place {
  int x, y;
};
constexpr Place kNewMission{87, 65}, kNewCampaign{87, 122}, kDeathMatch{86, 180};
constexpr Place kLevels[] = {{148, 327}, {400, 327}, {652, 327}};  // CADET, CAPTAIN, ADMIRAL
constexpr Place kLevelOK{180, 535}, kStartGame{697, 568}, kBriefingOK{732, 562}, kEndOK{760, 17};
constexpr Place kExitGame{88, 557};

enum class Reached { Briefing, PastTheList, Stopped };

// From the menu through the difficulty screen (level 1..3) and the game selection (row 1..) to the
// briefing. PastTheList when the list has fewer rows; Stopped, with the walk's Why(), when a step
// did not come.
Reached ToTheBriefing(Walk& walk, Place kind, int level, int row) {
  XScreen& screen = walk.screen();
  if (!walk.Until("menu", MenuShown, 60000)) return Reached::Stopped;
  screen.Click(kind.x, kind.y);
  if (!walk.Until("difficulty", Not(MenuShown))) return Reached::Stopped;
  const Place at = kLevels[level - 1];
  screen.Click(at.x, at.y);
  // The chosen level's caption turns yellow (CAPTAIN is chosen at first).
  const Sight chosen = [at](const QImage& s) {
    int yellow = 0;
    for (int y = 311; y < 343; ++y)
      for (int x = at.x - 100; x < at.x + 100; ++x) yellow += s.valid(x, y) && (s.pixel(x, y) & 0xFFFFFFu) == 0xFFFF00u;
    return yellow > 20;
  };
  if (!walk.Until("difficulty-level-" + std::to_string(level), chosen)) return Reached::Stopped;
  QImage before = screen.Grab();
  screen.Click(kLevelOK.x, kLevelOK.y);
  if (!walk.Until("selection", Differs(before, 0, 0, 800, 600))) return Reached::Stopped;
  // The first row is chosen already; the arrow keys walk down the list, and stop at its end.
  screen.MoveTo(150, 51);
  for (int r = 1; r < row; ++r) {
    before = screen.Grab();
    screen.Key("Down");
    if (!walk.Watch("selection row " + std::to_string(r + 1), Differs(before, 330, 0, 470, 540), 5000))
      return walk.Why().starts_with("timed out") ? Reached::PastTheList : Reached::Stopped;
  }
  if (!walk.Until("selection-row-" + std::to_string(row), [](const QImage&) { return true; })) return Reached::Stopped;
  screen.Click(kStartGame.x, kStartGame.y);
  if (!walk.Until("briefing", BriefingShown, 60000)) return Reached::Stopped;
  return Reached::Briefing;
}

// Space Defence: the ports are held by standing fast until the time is up, most times.
TEST_F(WalkTest, AMissionAtCadetPlayedToItsEndAndIntoTheHallOfFame) {
  Start("mission");
  ASSERT_TRUE(walk().Started()) << walk().Why();
  XScreen& screen = walk().screen();
  ASSERT_TRUE(walk().Until("menu", MenuShown, 60000)) << walk().Why();
  screen.Click(87, 399);  // HALL OF FAME
  ASSERT_TRUE(walk().Until("hall-of-fame", HallOfFameShown)) << walk().Why();
  QImage before = screen.Grab();
  screen.Click(500, 18);  // MISSION
  ASSERT_TRUE(walk().Until("hall-of-fame-mission-empty", Differs(before, 100, 30, 230, 30))) << walk().Why();
  const QImage emptyTable = screen.Grab();
  ASSERT_EQ(FirstNamePixels(emptyTable), 0);
  screen.Click(739, 32);  // OK

  ASSERT_EQ(ToTheBriefing(walk(), kNewMission, 1, 9), Reached::Briefing) << walk().Why();
  screen.Click(kBriefingOK.x, kBriefingOK.y);
  WalkPlayer player(walk(), WalkPlayer::Orders::Stand);
  ASSERT_TRUE(player.PlayToEnd(30)) << player.Why();
  std::printf("mission: %d turns, %d orders, %d shots, %d repairs\n", player.Turns(), player.OrdersGiven(),
              player.Shots(), player.Repairs());

  // On a fresh install any victory earns a place; a defeat (the enemy may take the ports) leads
  // straight back to the menu.
  const Ending ending = EndScreenToTheMenu(walk(), "Walker", "the-mission");
  ASSERT_NE(ending, Ending::Stopped) << walk().Why();
  if (ending == Ending::Lost) std::printf("mission: lost, no name entry\n");
  screen.Click(kExitGame.x, kExitGame.y);
  ASSERT_TRUE(walk().UntilExit()) << walk().Why();
}

// The walk's long run only (hours).
bool LongRunWanted() {
  const char* wanted = std::getenv("HV_WALK_LONG");
  return wanted != nullptr && std::string(wanted) == "1";
}

// The first campaign at CAPTAIN, its first mission played to its end by moving on the enemy (won
// in 13 to 15 turns most times, some five minutes). A lost mission ends the campaign: its end
// screen offers no name entry and leads back to the menu. A won one leads on through the next
// mission's announcement and briefing into its first turn, and out through the HQ.
TEST_F(WalkTest, ACampaignAtCaptainFromItsFirstMissionOn) {
  Start("campaign");
  ASSERT_TRUE(walk().Started()) << walk().Why();
  XScreen& screen = walk().screen();
  ASSERT_EQ(ToTheBriefing(walk(), kNewCampaign, 2, 1), Reached::Briefing) << walk().Why();
  screen.Click(kBriefingOK.x, kBriefingOK.y);
  WalkPlayer player(walk(), WalkPlayer::Orders::Advance);
  ASSERT_TRUE(player.PlayToEnd(40)) << player.Why();
  std::printf("campaign mission 1: %d turns, %d orders, %d shots, %d repairs\n", player.Turns(),
              player.OrdersGiven(), player.Shots(), player.Repairs());

  // No place in the hall of fame until the campaign is finished, and a lost one has none either.
  screen.Click(kEndOK.x, kEndOK.y);
  ASSERT_TRUE(walk().Until("after-the-first-mission",
                           [&](const QImage& s) { return MenuShown(s) || NoticeShown(screen); }))
      << walk().Why();
  // The announcement comes over the menu.
  if (!NoticeShown(screen)) {
    std::printf("campaign: the first mission was lost, the campaign is over\n");
  } else {
    screen.Click(300, 250);  // the next mission's announcement
    ASSERT_TRUE(walk().Until("briefing-of-the-second-mission", BriefingShown, 60000)) << walk().Why();
    screen.Click(kBriefingOK.x, kBriefingOK.y);
    ASSERT_TRUE(walk().Until("second-mission-turn-1", TurnNoticeShown, 60000)) << walk().Why();
    screen.Click(300, 250);
    ASSERT_TRUE(walk().Until("second-mission-first-unit", UnitTurnShown, 60000)) << walk().Why();
    const QImage before = screen.Grab();
    screen.Click(770, 478);  // HQ
    ASSERT_TRUE(walk().Until("hq", Differs(before, 0, 0, 588, 588))) << walk().Why();
    screen.Click(724, 472);  // EXIT TO MENU
    ASSERT_TRUE(walk().UntilDialog("exit-to-menu-asked", "")) << walk().Why();
    walk().AnswerDialog("Return");
    ASSERT_TRUE(walk().Until("second-mission-aborted", EndOfMissionShown)) << walk().Why();
    screen.Click(kEndOK.x, kEndOK.y);
  }
  ASSERT_TRUE(walk().Until("menu-after-the-campaign", MenuShown)) << walk().Why();
  screen.Click(kExitGame.x, kExitGame.y);
  ASSERT_TRUE(walk().UntilExit()) << walk().Why();
}

// The long run: every death match and mission of the list, at every level, each in a game of its
// own started through the menu and played to its end screen. Hours; only with HV_WALK_LONG=1.
TEST(WalkLong, EveryDeathMatchAndMissionAtEveryLevelToItsEndScreen) {
  if (!LongRunWanted()) GTEST_SKIP() << "set HV_WALK_LONG=1 for the long run";
  struct Kind {
    const char* name;
    Place button;
  };
  int played = 0;
  for (const Kind kind : {Kind{"death-match", kDeathMatch}, Kind{"mission", kNewMission}}) {
    bool pastTheList = false;
    for (int row = 1; !pastTheList; ++row)
      for (int level = 1; level <= 3 && !pastTheList; ++level) {
        const std::string name = std::string("long-") + kind.name + "-" + std::to_string(row) + "-level-" +
                                 std::to_string(level);
        Walk walk(PathsFor(name));
        if (!walk.Started()) {
          ADD_FAILURE() << name << ": " << walk.Why();
          continue;
        }
        const Reached reached = ToTheBriefing(walk, kind.button, level, row);
        pastTheList = reached == Reached::PastTheList;
        if (reached == Reached::Briefing) {
          walk.screen().Click(kBriefingOK.x, kBriefingOK.y);
          WalkPlayer player(walk, WalkPlayer::Orders::Advance);
          // Every game here ends by its own time limit, the longest after 58 turns.
          EXPECT_TRUE(player.PlayToEnd(70)) << name << ": " << player.Why();
          std::printf("%s: %d turns, %d orders, %d shots, %d repairs\n", name.c_str(), player.Turns(),
                      player.OrdersGiven(), player.Shots(), player.Repairs());
          ++played;
        } else if (reached == Reached::Stopped) {
          ADD_FAILURE() << name << ": " << walk.Why();
        }
        std::printf("%s: contact sheet %s\n", name.c_str(), walk.Finish().c_str());
        std::fflush(stdout);
      }
  }
  EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace hv::e2e
