#include "walk_steps.h"

#include <algorithm>

#include "walk_sights.h"

namespace hv::e2e {

namespace {

constexpr int kNameLeft = 17, kNameTop = 100, kNameWidth = 100, kNameHeight = 26;
constexpr int kEndOKX = 760, kEndOKY = 17, kHallOfFameOKX = 739, kHallOfFameOKY = 32;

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

EndResults ReadEndResults(const QImage& s) {
  return {ReadLine(s, kResultTop, Blue), ReadLine(s, kRankTop, Blue), ReadLine(s, kRankTop, Yellow),
          ReadLine(s, kScoreTop, Blue), ReadLine(s, kScoreTop, Yellow)};
}

bool HallOfFameShown(const QImage& s) { return PixelNear(740, 32, QColor(245, 245, 245), 15)(s); }

int FirstNamePixels(const QImage& s) {
  int n = 0;
  for (int y = kNameTop; y < kNameTop + kNameHeight; ++y)
    for (int x = kNameLeft; x < kNameLeft + kNameWidth; ++x) n += s.valid(x, y) && (s.pixel(x, y) & 0xFFFFFFu) == 0x000080u;
  return n;
}

Ending EndScreenToTheMenu(Walk& walk, const std::string& name, const std::string& when) {
  XScreen& screen = walk.screen();
  screen.Click(kEndOKX, kEndOKY);
  const Sight nameEntry = [](const QImage& s) {
    return PixelNear(64, 170, QColor(0, 0, 128), 10)(s) && PixelNear(345, 204, QColor(0, 0, 128), 10)(s);
  };
  if (!walk.Until("name-entry-or-menu-after-" + when, [&](const QImage& s) { return nameEntry(s) || MenuShown(s); }))
    return Ending::Stopped;
  const bool lost = MenuShown(screen.Grab());
  if (!lost) {
    screen.MoveTo(200, 190);
    screen.Type(name);
    screen.Key("Return");
    if (!walk.Until("hall-of-fame-with-" + when,
                    [&](const QImage& s) { return HallOfFameShown(s) && FirstNamePixels(s) > 20; }))
      return Ending::Stopped;
    screen.Click(kHallOfFameOKX, kHallOfFameOKY);
    if (!walk.Until("end-screen-after-the-hall-of-fame-" + when, Not(HallOfFameShown))) return Ending::Stopped;
    screen.Click(kEndOKX, kEndOKY);  // the second OK
  }
  if (!walk.Until("menu-after-" + when, MenuShown)) return Ending::Stopped;
  return lost ? Ending::Lost : Ending::Won;
}

}  // namespace hv::e2e
