// REPAIR played in the real program: a saved game is loaded from the menu as a player loads an old
// one, and its damaged ships are repaired beside a station and beside an auxiliary ship. The game
// is "Space Defence" (record 9) as fixtures/repair_save.cpp writes it: St Falcon, the first unit
// to act, stands with 1 of 5 shield points beside Alpha Station (25, 33), the cruiser Mobile II
// (25, 29..30) with 3 of 8 beside the planet auxiliary Harbor (24, 28); round the auxiliary
// (4, 23) stand FL Glenn (4, 21) with 2 of 4 shield points, out of the auxiliary's reach, DL
// Grant (4, 22) with 1 of 5 and DL Madison (5, 22) with 4 of 5 beside it, and FL Franklin (5, 23)
// undamaged beside it.
#include <QFont>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "walk_sights.h"
#include "walk_steps.h"

namespace hv::e2e {
namespace {

namespace fs = std::filesystem;

constexpr int repairX = 664, repairY = 478;
constexpr Area repairCaption{643, 472, 42, 12};
const QColor navy(0, 0, 128), silver(192, 192, 192), yellow(255, 255, 0);

// The view after the mini-map click on cell (7, 22): origin (0, 15), 42-pixel cells.
constexpr int originX = 0, originY = 15;
constexpr int CellX(int x) { return 42 * (x - originX) - 20; }
constexpr int CellY(int y) { return 42 * (y - originY) - 20; }

// The unit card's shield row: box i (from 1) is tall while the unit has the point and a low stub
// up to the capacity, 5 pixels a box.
int BoxesAt(const QImage& s, int y) {
  int n = 0;
  while (n < 14 && PixelNear(665 + 5 * n, y, navy, 20)(s)) ++n;
  return n;
}
Sight CardShield(int points, int capacity) {
  return [=](const QImage& s) { return BoxesAt(s, 290) == points && BoxesAt(s, 296) == capacity; };
}
std::string ShieldShown(const QImage& s) {
  return std::to_string(BoxesAt(s, 290)) + " of " + std::to_string(BoxesAt(s, 296));
}

// The status strip: a box for each live unit of the player's 17, silver once it has acted.
int ActedBoxes(const QImage& s) {
  int n = 0;
  for (int box = 1; box <= 17; ++box) n += PixelNear(12 * box + 1, 595, silver, 20)(s) ? 1 : 0;
  return n;
}

// A line of text as its pixels show it: the rows of its ink, '#' for an inked pixel, cut to
// what the ink covers, and the column where the ink starts.
struct Ink {
  int left = 0;
  std::vector<std::string> rows;
};
Ink InkIn(const QImage& s, const QRect& area) {
  int left = area.right() + 1, right = area.left() - 1, top = area.bottom() + 1, bottom = area.top() - 1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (PixelNear(x, y, yellow, 20)(s)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  Ink ink{left, {}};
  for (int y = top; y <= bottom; ++y) {
    std::string row;
    for (int x = left; x <= right; ++x) row += PixelNear(x, y, yellow, 20)(s) ? '#' : '.';
    ink.rows.push_back(row);
  }
  return ink;
}
std::string Shown(const Ink& ink) {
  std::string text;
  for (const std::string& row : ink.rows) text += row + "\n";
  return text;
}

// The message log's rows, 11 pixels high, newest on top; six show whole.
constexpr std::size_t logRows = 6;
QRect LogRow(int row) { return QRect(592, 490 + 11 * row, 197, 11); }
// The text as the log draws it: its font, unsmoothed, yellow on black, from a common left edge.
Ink InkOfText(const std::string& text) {
  QImage image(400, 30, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  QFont font("Liberation Sans Narrow");
  font.setPixelSize(9);
  font.setBold(true);
  font.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setKerning(false);
  painter.setFont(font);
  painter.setPen(yellow);
  painter.drawText(10, 20, QString::fromStdString(text));
  painter.end();
  return InkIn(image, image.rect());
}

// The log's rows from the top read the lines given, each at its own indent, and no more lines
// follow while there is room for them.
void ExpectLog(const QImage& s, const std::vector<std::string>& lines) {
  ASSERT_LE(lines.size(), logRows);
  const Ink firstShown = InkIn(s, LogRow(0)), firstText = InkOfText(lines.front());
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const Ink shown = InkIn(s, LogRow(static_cast<int>(row))), text = InkOfText(lines[row]);
    EXPECT_EQ(Shown(shown), Shown(text)) << "log row " << row << " does not read \"" << lines[row] << "\"";
    EXPECT_EQ(shown.left - firstShown.left, text.left - firstText.left) << "the indent of log row " << row;
  }
  if (lines.size() < logRows) {
    EXPECT_TRUE(InkIn(s, LogRow(static_cast<int>(lines.size()))).rows.empty()) << "more lines in the log";
  }
}

class RepairWalk : public WalkTest {
 protected:
  // A copy of the game folder with the saved game in its SAVE folder, made before the game starts.
  void StartWithTheSavedGame() {
    WalkPaths paths = PathsFor("repair");
    const fs::path folder = paths.work.parent_path() / "game-folder";
    fs::remove_all(folder);
    fs::create_directories(folder.parent_path());
    fs::copy(paths.gameFolder, folder, fs::copy_options::recursive);
    const std::string make = std::string("ASAN_OPTIONS=detect_leaks=0 '") + HV_REPAIR_SAVE_MAKER + "' '" +
                             folder.string() + "' '" + (folder / "SAVE" / "repair.sav").string() + "'";
    ASSERT_EQ(std::system(make.c_str()), 0) << make;
    paths.gameFolder = folder;
    Start(paths);
  }

  // REPAIR pressed, and the pointer taken off it before its hint can cover the message log.
  void PressRepair() {
    screen().Click(repairX, repairY);
    screen().MoveTo(700, 420);  // the card panel, below the card
  }

  // A left click on the unit at map cell (x, y): its card, and REPAIR lit or not.
  void Select(const std::string& name, int x, int y, int points, int capacity, bool lit) {
    screen().Click(CellX(x), CellY(y));
    const Sight repair = lit ? Enabled(repairCaption) : Not(Enabled(repairCaption));
    ASSERT_TRUE(walk().Until(name, Both(CardShield(points, capacity), repair)))
        << walk().Why() << " (card shield " << ShieldShown(screen().Grab()) << ")";
  }
};

TEST_F(RepairWalk, ALoadedGamesDamagedShipsAreRepairedBesideTheirAuxiliary) {
  StartWithTheSavedGame();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(walk().Started()) << walk().Why();
  ASSERT_TRUE(walk().Until("menu", MenuShown, 60000)) << walk().Why();

  screen().Click(kLoadGame.x, kLoadGame.y);
  ASSERT_TRUE(walk().UntilDialog("load-dialog", "load game")) << walk().Why();
  walk().AnswerDialog("Return", "repair.sav");
  ASSERT_TRUE(walk().Until("briefing", BriefingShown, 60000)) << walk().Why();
  screen().Click(kBriefingOK.x, kBriefingOK.y);
  ASSERT_TRUE(walk().Until("turn-notice", TurnNoticeShown, 60000)) << walk().Why();
  screen().Click(300, 250);
  // The turn starts with Falcon, and REPAIR lit for it.
  ASSERT_TRUE(walk().Until("battle", Both(Not(TurnNoticeShown), Enabled(repairCaption))))
      << walk().Why() << " (card shield " << ShieldShown(screen().Grab()) << ")";
  ASSERT_TRUE(CardShield(1, 5)(screen().Grab())) << "card shield " << ShieldShown(screen().Grab());
  ASSERT_EQ(ActedBoxes(screen().Grab()), 0);

  // The station gives 3 points; the turn passes to the nearest unit that has not acted, three
  // cells up: the cruiser, REPAIR lit for it.
  PressRepair();
  ASSERT_TRUE(walk().Until("falcon-repaired",
                           Both(Both(CardShield(3, 8), Enabled(repairCaption)),
                                [](const QImage& s) { return ActedBoxes(s) == 1; })))
      << walk().Why() << " (card shield " << ShieldShown(screen().Grab()) << ")";
  ExpectLog(screen().Grab(), {"St Falcon", "           repaired for 3 armor"});

  // The planet auxiliary gives 4; the turn passes to the auxiliary itself, next to the cruiser,
  // undamaged: REPAIR grey.
  PressRepair();
  ASSERT_TRUE(walk().Until("cruiser-repaired",
                           Both(Both(CardShield(9, 9), Not(Enabled(repairCaption))),
                                [](const QImage& s) { return ActedBoxes(s) == 2; })))
      << walk().Why() << " (card shield " << ShieldShown(screen().Grab()) << ")";
  ExpectLog(screen().Grab(),
            {"Cr Mobile II", "           repaired for 4 armor", "St Falcon", "           repaired for 3 armor"});

  // The view to the flight group by the mini-map (scale 4 from (622, 31)).
  QImage before = screen().Grab();
  screen().Click(622 + 4 * 7 + 2, 31 + 4 * 22 + 2);
  ASSERT_TRUE(walk().Until("flight-group", Differs(before, 1, 1, 588, 588))) << walk().Why();

  // REPAIR stays grey for the undamaged ship beside the auxiliary and for the damaged one out of
  // its reach.
  Select("undamaged-beside-the-auxiliary", 5, 23, 4, 4, false);
  if (HasFatalFailure()) return;
  Select("damaged-out-of-reach", 4, 21, 2, 4, false);
  if (HasFatalFailure()) return;

  // Grant misses 4 points and gets the auxiliary's 3: the turn passes to the nearest unit that has
  // not acted, Glenn above it, whose REPAIR is grey.
  Select("grant-damaged-beside-the-auxiliary", 4, 22, 1, 5, true);
  if (HasFatalFailure()) return;
  PressRepair();
  ASSERT_TRUE(walk().Until("grant-repaired",
                           Both(Both(CardShield(2, 4), Not(Enabled(repairCaption))),
                                [](const QImage& s) { return ActedBoxes(s) == 3; })))
      << walk().Why() << " (card shield " << ShieldShown(screen().Grab()) << ")";
  ExpectLog(screen().Grab(), {"DL Grant", "           repaired for 3 armor", "Cr Mobile II", "           repaired for 4 armor",
                              "St Falcon", "           repaired for 3 armor"});

  // Madison misses 1 point and gets only that one.
  Select("madison-damaged-beside-the-auxiliary", 5, 22, 4, 5, true);
  if (HasFatalFailure()) return;
  PressRepair();
  ASSERT_TRUE(walk().Until("madison-repaired",
                           Both(Both(CardShield(2, 4), Not(Enabled(repairCaption))),
                                [](const QImage& s) { return ActedBoxes(s) == 4; })))
      << walk().Why() << " (card shield " << ShieldShown(screen().Grab()) << ")";
  ExpectLog(screen().Grab(),
            {"DL Madison", "           repaired for 1 armor", "DL Grant", "           repaired for 3 armor",
             "Cr Mobile II", "           repaired for 4 armor"});

  // They keep their repaired shields, and REPAIR is grey for a ship that has acted.
  Select("grant-after-its-repair", 4, 22, 4, 5, false);
  if (HasFatalFailure()) return;
  Select("madison-after-its-repair", 5, 22, 5, 5, false);
  if (HasFatalFailure()) return;

  screen().Key("F4", true);
  ASSERT_TRUE(walk().UntilDialog("game-over", "Halvernost")) << walk().Why();
  walk().AnswerDialog("Return");
  ASSERT_TRUE(walk().UntilExit()) << walk().Why();
}

}  // namespace
}  // namespace hv::e2e
