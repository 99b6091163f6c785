// Games played from the menu to their end screen by the walk's player: a mission, a campaign's
// first two missions, and (with HV_WALK_LONG=1) every death match and mission at every level.
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "walk_player.h"
#include "walk_sights.h"
#include "walk_steps.h"

namespace hv::e2e {
namespace {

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

  ASSERT_TRUE(ToTheBriefing(walk(), kNewMission, 1, 9)) << walk().Why();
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
// screen offers no name entry and leads back to the menu, where the player starts the campaign
// once more. A won one leads on through the next mission's announcement and briefing into its
// first turn, and out through the HQ.
TEST_F(WalkTest, ACampaignAtCaptainFromItsFirstMissionOn) {
  Start("campaign");
  ASSERT_TRUE(walk().Started()) << walk().Why();
  XScreen& screen = walk().screen();
  bool won = false;
  for (int attempt = 1; attempt <= 2 && !won; ++attempt) {
    ASSERT_TRUE(ToTheBriefing(walk(), kNewCampaign, 2, 1)) << walk().Why();
    screen.Click(kBriefingOK.x, kBriefingOK.y);
    WalkPlayer player(walk(), WalkPlayer::Orders::Advance);
    ASSERT_TRUE(player.PlayToEnd(40)) << player.Why();
    std::printf("campaign mission 1, attempt %d: %d turns, %d orders, %d shots, %d repairs\n", attempt,
                player.Turns(), player.OrdersGiven(), player.Shots(), player.Repairs());

    // No place in the hall of fame until the campaign is finished, and a lost one has none either.
    screen.Click(kEndOK.x, kEndOK.y);
    ASSERT_TRUE(walk().Until("after-the-first-mission",
                             [&](const QImage& s) { return MenuShown(s) || NoticeShown(screen); }))
        << walk().Why();
    // The announcement comes over the menu.
    won = NoticeShown(screen);
    if (!won) std::printf("campaign: the first mission was lost, the campaign is over\n");
  }
  if (won) {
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

// The long run: every death match and mission of the lists, at every level, each in a game of its
// own started through the menu and played to its end screen.
struct LongGame {
  const char* kind;
  Place button;
  int row, level;
};

std::vector<LongGame> EveryGame() {
  // The rows of the data set's death-match and mission lists.
  constexpr int kDeathMatches = 14, kMissions = 31;
  std::vector<LongGame> games;
  for (const auto& [kind, button, rows] :
       {std::tuple{"death_match", kDeathMatch, kDeathMatches}, std::tuple{"mission", kNewMission, kMissions}})
    for (int row = 1; row <= rows; ++row)
      for (int level = 1; level <= 3; ++level) games.push_back({kind, button, row, level});
  return games;
}

std::string LongGameName(const LongGame& g) {
  return std::string(g.kind) + "_" + std::to_string(g.row) + "_level" + std::to_string(g.level);
}

void PrintTo(const LongGame& g, std::ostream* out) { *out << LongGameName(g); }

class WalkLong : public testing::TestWithParam<LongGame> {};

TEST_P(WalkLong, FromTheMenuToItsEndScreen) {
  if (!LongRunWanted()) GTEST_SKIP() << "set HV_WALK_LONG=1 for the long run";
  const LongGame game = GetParam();
  Walk walk(PathsFor("long-" + LongGameName(game)));
  ASSERT_TRUE(walk.Started()) << walk.Why();
  ASSERT_TRUE(ToTheBriefing(walk, game.button, game.level, game.row)) << walk.Why();
  walk.screen().Click(kBriefingOK.x, kBriefingOK.y);
  WalkPlayer player(walk, WalkPlayer::Orders::Advance);
  // Every game here ends by its own time limit, the longest after 58 turns.
  const bool ended = player.PlayToEnd(70);
  std::printf("%d turns, %d orders, %d shots, %d repairs\n", player.Turns(), player.OrdersGiven(), player.Shots(),
              player.Repairs());
  std::printf("contact sheet: %s\n", walk.Finish().c_str());
  EXPECT_TRUE(ended) << player.Why();
}

INSTANTIATE_TEST_SUITE_P(EveryGame, WalkLong, testing::ValuesIn(EveryGame()),
                         [](const testing::TestParamInfo<LongGame>& param_info) { return LongGameName(param_info.param); });

}  // namespace
}  // namespace hv::e2e
