// A game saved at a turn notice, left through the HQ, loaded again from the menu and saved again
// at the same notice: the screen and the file show the same battle; then played on to its end.
#include <QRect>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "walk_player.h"
#include "walk_sights.h"
#include "walk_steps.h"

namespace hv::e2e {
namespace {

namespace fs = std::filesystem;

// The notice window: 346 x 240, centred on the screen.
const QRect noticeArea(227, 180, 346, 240);
const QRect wholeScreen(0, 0, 800, 600);
// The selected unit's card beside the map view.
const QRect cardArea(590, 200, 206, 265);
// The message log starts empty in a loaded game: the lines of the turns before are not saved.
const QRect logArea(591, 488, 200, 74);

// The pixels of area that differ between the two screens, leaving out except.
int DifferingPixels(const QImage& a, const QImage& b, const QRect& area, const QRect& except) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (!except.contains(x, y) && a.valid(x, y) && b.valid(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++count;
  return count;
}

std::vector<char> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of the files in folder.
std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The offsets at which the two files differ, the first few of them.
std::string Differences(const std::vector<char>& a, const std::vector<char>& b) {
  std::string text;
  int shown = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()) && shown < 20; ++i)
    if (a[i] != b[i]) {
      text += " record " + std::to_string(i / 62 + 1) + " byte " + std::to_string(i % 62) + ": " +
              std::to_string(static_cast<unsigned char>(a[i])) + " -> " + std::to_string(static_cast<unsigned char>(b[i]));
      ++shown;
    }
  return text;
}

class SaveWalk : public WalkTest {
 protected:
  // STAND for each unit in turn until the next turn's notice is up.
  void StandUntilTheNextTurn() {
    for (int order = 1; !TurnNoticeShown(screen().Grab()); ++order) {
      ASSERT_LT(order, 80) << "the turn did not end";
      const QImage before = screen().Grab();
      screen().Click(613, 478);  // STAND
      ASSERT_TRUE(walk().Until("stand-" + std::to_string(order),
                               [&](const QImage& s) { return TurnNoticeShown(s) || Differs(before, 0, 0, 800, 600)(s); },
                               120000))
          << walk().Why();
    }
  }

  // The whole map at a place of the walk's choosing: the view centred by a click on the mini-map,
  // then switched to the strategic view, where the selected unit does not blink.
  QImage StrategicView(const std::string& when) {
    QImage before = screen().Grab();
    screen().Click(650, 100);  // the mini-map
    EXPECT_TRUE(walk().Until("centred-" + when, Differs(before, 0, 0, 588, 588))) << walk().Why();
    before = screen().Grab();
    screen().Click(724, 478);  // STR
    EXPECT_TRUE(walk().Until("strategic-" + when, Differs(before, 0, 0, 588, 588))) << walk().Why();
    const QImage shown = screen().Grab();
    screen().Click(724, 478);  // TAC
    EXPECT_TRUE(walk().Until("tactical-" + when, Differs(shown, 0, 0, 588, 588))) << walk().Why();
    return shown;
  }

  // HQ, EXIT TO MENU, Yes, and the aborted mission's OK: back at the menu.
  void LeaveThroughTheHQ(const std::string& when) {
    const QImage before = screen().Grab();
    screen().Click(770, 478);  // HQ
    ASSERT_TRUE(walk().Until("hq-" + when, Differs(before, 0, 0, 588, 588))) << walk().Why();
    screen().Click(724, 472);  // EXIT TO MENU
    ASSERT_TRUE(walk().UntilDialog("exit-to-menu-" + when, "")) << walk().Why();
    walk().AnswerDialog("Return");  // Yes
    ASSERT_TRUE(walk().Until("mission-aborted-" + when,
                             [](const QImage& s) { return Light(s, 760, 17) && !MenuShown(s); }))
        << walk().Why();
    screen().Click(760, 17);  // OK
    ASSERT_TRUE(walk().Until("menu-" + when, MenuShown)) << walk().Why();
  }
};

// From the menu into a death match, a turn played, saved at the next turn's notice; out through
// the HQ; a LOAD GAME cancelled, then the save loaded; the notice again, the same battle behind
// it, and a second save there that writes the same file over a damaged one; on to the end screen,
// back to the menu and out.
TEST_F(SaveWalk, AGameSavedAtATurnNoticeLoadsBackToTheSameGame) {
  Start("save");
  ASSERT_TRUE(walk().Started()) << walk().Why();
  ASSERT_TRUE(walk().Until("menu", MenuShown, 60000)) << walk().Why();
  const fs::path saves = walk().game().folder() / "SAVE";

  // The second death match of the list at ADMIRAL.
  ASSERT_TRUE(ToTheBriefing(walk(), kDeathMatch, 3, 2)) << walk().Why();
  screen().Click(kBriefingOK.x, kBriefingOK.y);
  ASSERT_TRUE(walk().Until("turn-1-notice", TurnNoticeShown, 60000)) << walk().Why();
  screen().Click(300, 250);
  ASSERT_TRUE(walk().Until("turn-1", Not(TurnNoticeShown))) << walk().Why();

  // The first turn: one ship moved, every unit's order given.
  QImage before = screen().Grab();
  screen().Click(63, 441);  // a destroyer of the first row of the fleet
  ASSERT_TRUE(walk().Until("selected", Differs(before, 0, 0, 588, 588))) << walk().Why();
  before = screen().Grab();
  screen().Click(63, 357, 3);  // two cells ahead, inside its range
  ASSERT_TRUE(walk().Until("moved", Differs(before, 42, 336, 42, 42), 60000)) << walk().Why();
  StandUntilTheNextTurn();
  ASSERT_TRUE(walk().Until("turn-2-notice", TurnNoticeShown, 60000)) << walk().Why();
  const QImage savedNotice = screen().Grab();

  screen().Click(saveX, saveY);  // SAVE GAME
  ASSERT_TRUE(walk().UntilDialog("save-dialog", "Save game")) << walk().Why();
  walk().AnswerDialog("Return", "Walk");  // over the suggested name, which comes selected
  // The notice closes once the file is written.
  ASSERT_TRUE(walk().Until("saved", Not(TurnNoticeShown))) << walk().Why();
  const QImage savedMap = StrategicView("after-the-save");
  // The name in lower case with the suffix; no temporary file left beside it.
  ASSERT_EQ(FileNames(saves), std::vector<std::string>{"walk.sav"});
  const std::vector<char> saved = Bytes(saves / "walk.sav");
  ASSERT_GT(saved.size(), 91u * 62);
  EXPECT_EQ(saved.size() % 62, 0u);

  LeaveThroughTheHQ("after-the-save");

  // A cancelled load leaves the menu as it was.
  const QImage menu = screen().Grab();
  screen().Click(kLoadGame.x, kLoadGame.y);
  ASSERT_TRUE(walk().UntilDialog("load-dialog-cancelled", "load game")) << walk().Why();
  walk().AnswerDialog("Escape");
  ASSERT_TRUE(walk().Until("menu-after-the-cancel", MenuShown)) << walk().Why();
  EXPECT_EQ(DifferingPixels(menu, screen().Grab(), wholeScreen, QRect()), 0);

  screen().Click(kLoadGame.x, kLoadGame.y);
  ASSERT_TRUE(walk().UntilDialog("load-dialog", "load game")) << walk().Why();
  walk().AnswerDialog("Return", "walk.sav");
  ASSERT_TRUE(walk().Until("briefing-after-the-load", BriefingShown, 60000)) << walk().Why();
  // The file is read; a damaged copy of it now must be replaced whole by the next save.
  {
    std::ofstream damaged(saves / "walk.sav", std::ios::binary | std::ios::trunc);
    damaged.write(saved.data(), static_cast<std::streamsize>(saved.size() / 2));
  }
  screen().Click(kBriefingOK.x, kBriefingOK.y);
  ASSERT_TRUE(walk().Until("turn-2-notice-after-the-load", TurnNoticeShown, 60000)) << walk().Why();
  const QImage loadedNotice = screen().Grab();
  // The same notice and the same unit's card beside it. The map view and the mini-map's frame are
  // left out: the view's place is not saved.
  EXPECT_EQ(DifferingPixels(savedNotice, loadedNotice, noticeArea, QRect()), 0);
  EXPECT_EQ(DifferingPixels(savedNotice, loadedNotice, cardArea, QRect()), 0);

  screen().Click(saveX, saveY);  // SAVE GAME
  ASSERT_TRUE(walk().UntilDialog("save-dialog-after-the-load", "Save game")) << walk().Why();
  walk().AnswerDialog("Return", "Walk");  // over the suggested name, which comes selected
  ASSERT_TRUE(walk().Until("saved-again", Not(TurnNoticeShown))) << walk().Why();
  const QImage loadedMap = StrategicView("after-the-load");
  EXPECT_EQ(DifferingPixels(savedMap, loadedMap, wholeScreen, logArea), 0);
  ASSERT_EQ(FileNames(saves), std::vector<std::string>{"walk.sav"});
  const std::vector<char> savedAgain = Bytes(saves / "walk.sav");
  EXPECT_EQ(savedAgain.size(), saved.size());
  EXPECT_TRUE(savedAgain == saved) << Differences(saved, savedAgain);

  // On to the end, moving on the enemy: at ADMIRAL this death match is over after its 24th turn
  // (22 more notices), or once a side is gone.
  WalkPlayer player(walk(), WalkPlayer::Orders::Advance);
  ASSERT_TRUE(player.PlayToEnd(22)) << player.Why();
  std::printf("save walk: %d turns after the load, %d orders, %d shots, %d repairs\n", player.Turns(),
              player.OrdersGiven(), player.Shots(), player.Repairs());
  // The results: a defeat's rank and score in yellow, a victory's in blue, and the result text in
  // the middle; "DEFEAT" is the narrowest of the texts, "MISSION ABORTED" the widest.
  const EndResults end = ReadEndResults(screen().Grab());
  EXPECT_NEAR(end.result.Middle(), 400, 3);
  const bool defeat = end.rankInYellow.pixels > 100 && end.scoreInYellow.pixels > 100;
  const bool victory = end.rankInBlue.pixels > 100 && end.scoreInBlue.pixels > 100;
  ASSERT_NE(defeat, victory) << "rank " << end.rankInYellow.pixels << " yellow, " << end.rankInBlue.pixels
                             << " blue; score " << end.scoreInYellow.pixels << " yellow, " << end.scoreInBlue.pixels
                             << " blue";
  if (defeat) {
    EXPECT_LT(end.result.Width(), 100);
  }
  // On a fresh install a victory earns a place in the hall of fame; a defeat none.
  const Ending ending = EndScreenToTheMenu(walk(), "Walker", "the-death-match");
  ASSERT_NE(ending, Ending::Stopped) << walk().Why();
  EXPECT_EQ(ending, defeat ? Ending::Lost : Ending::Won);
  screen().Click(kExitGame.x, kExitGame.y);
  ASSERT_TRUE(walk().UntilExit()) << walk().Why();
}

}  // namespace
}  // namespace hv::e2e
