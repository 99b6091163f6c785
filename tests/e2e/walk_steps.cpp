/*
 * Drives the windows around a battle: from the menu to a briefing, and from the end screen back to
 * the menu. Each click is followed by a wait for what it should bring up, and the first wait that
 * fails ends the walk's step with false or Stopped. The words of the results screen are not
 * recognised: their ink is counted by colour and its left and right ends kept, for the caller to
 * judge.
 */
#include "walk_steps.h"

#include <algorithm>

#include "walk_sights.h"

namespace hv::e2e {

namespace {

constexpr int kNameLeft = 17, kNameTop = 100, kNameWidth = 100, kNameHeight = 26;
constexpr Place kHallOfFameOK{739, 32};

// Strips of 24 rows from these tops stay apart: 44 to 67, 76 to 99 and 102 to 125.
constexpr int kResultTop = 44, kRankTop = 76, kScoreTop = 102, kLineHeight = 24;

bool Blue(QRgb c) { return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) > 180; }
bool Yellow(QRgb c) { return qRed(c) > 180 && qGreen(c) > 180 && qBlue(c) < 80; }

TextLine ReadLine(const QImage& s, int top, bool (*colour)(QRgb)) {
  TextLine line;
  for (int y = top; y < top + kLineHeight; ++y)
    for (int x = 0; x < 800; ++x)
      if (s.valid(x, y) && colour(s.pixel(x, y))) {
        line.left = std::min(line.left, x);
        line.right = std::max(line.right, x);
        ++line.pixels;
      }
  return line;
}

}  // namespace

// Both level and row count from 1: level 3 reads kLevels[2], and row 2 takes one press of Down.
bool ToTheBriefing(Walk& walk, Place kind, int level, int row) {
  XScreen& screen = walk.screen();
  if (!walk.Until("menu", MenuShown, 60000)) return false;
  screen.Click(kind.x, kind.y);
  if (!walk.Until("difficulty", Not(MenuShown))) return false;
  const Place at = kLevels[level - 1];
  screen.Click(at.x, at.y);
  // The chosen level's caption turns yellow (CAPTAIN is chosen at first).
  const Sight chosen = [at](const QImage& s) {
    int yellow = 0;
    for (int y = 311; y < 343; ++y)
      for (int x = at.x - 100; x < at.x + 100; ++x) yellow += s.valid(x, y) && (s.pixel(x, y) & 0xFFFFFFu) == 0xFFFF00u;
    return yellow > 20;
  };
  if (!walk.Until("difficulty-level-" + std::to_string(level), chosen)) return false;
  // Grabbed before the click, or the change it brings could not be told.
  QImage before = screen.Grab();
  screen.Click(kLevelOK.x, kLevelOK.y);
  if (!walk.Until("selection", Differs(before, 0, 0, 800, 600))) return false;
  // The first row is chosen already; the arrow keys walk down the list, and stop at its end.
  screen.MoveTo(150, 51);
  for (int r = 1; r < row; ++r) {
    before = screen.Grab();
    screen.Key("Down");
    // A press that changes nothing from x = 330 rightwards fails the step, so a wrong row is not
    // started.
    if (!walk.Watch("selection row " + std::to_string(r + 1), Differs(before, 330, 0, 470, 540), 5000))
      return false;
  }
  if (!walk.Until("selection-row-" + std::to_string(row), [](const QImage&) { return true; })) return false;
  screen.Click(kStartGame.x, kStartGame.y);
  return walk.Until("briefing", BriefingShown, 60000);
}

EndResults ReadEndResults(const QImage& s) {
  return {ReadLine(s, kResultTop, Blue), ReadLine(s, kRankTop, Blue), ReadLine(s, kRankTop, Yellow),
          ReadLine(s, kScoreTop, Blue), ReadLine(s, kScoreTop, Yellow)};
}

// The menu is yellow at this same pixel; its blue of 0 lies far outside 245 give or take 15, so
// neither passes for the other.
bool HallOfFameShown(const QImage& s) { return PixelNear(740, 32, QColor(245, 245, 245), 15)(s); }

int FirstNamePixels(const QImage& s) {
  int n = 0;
  for (int y = kNameTop; y < kNameTop + kNameHeight; ++y)
    for (int x = kNameLeft; x < kNameLeft + kNameWidth; ++x) n += s.valid(x, y) && (s.pixel(x, y) & 0xFFFFFFu) == 0x000080u;
  return n;
}

Ending EndScreenToTheMenu(Walk& walk, const std::string& name, const std::string& when) {
  XScreen& screen = walk.screen();
  screen.Click(kEndOK.x, kEndOK.y);
  const Sight nameEntry = [](const QImage& s) {
    return PixelNear(64, 170, QColor(0, 0, 128), 10)(s) && PixelNear(345, 204, QColor(0, 0, 128), 10)(s);
  };
  if (!walk.Until("name-entry-or-menu-after-" + when, [&](const QImage& s) { return nameEntry(s) || MenuShown(s); }))
    return Ending::Stopped;
  // The wait ends on either screen; the menu at once means no name was asked for, which counts as
  // lost.
  const bool lost = MenuShown(screen.Grab());
  if (!lost) {
    screen.MoveTo(200, 190);
    screen.Type(name);
    screen.Key("Return");
    if (!walk.Until("hall-of-fame-with-" + when,
                    [&](const QImage& s) { return HallOfFameShown(s) && FirstNamePixels(s) > 20; }))
      return Ending::Stopped;
    screen.Click(kHallOfFameOK.x, kHallOfFameOK.y);
    // The hall of fame must be gone first, or the second OK could land on it.
    if (!walk.Until("end-screen-after-the-hall-of-fame-" + when, Not(HallOfFameShown))) return Ending::Stopped;
    screen.Click(kEndOK.x, kEndOK.y);  // the second OK
  }
  if (!walk.Until("menu-after-" + when, MenuShown)) return Ending::Stopped;
  return lost ? Ending::Lost : Ending::Won;
}

}  // namespace hv::e2e
