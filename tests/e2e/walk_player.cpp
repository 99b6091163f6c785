#include "walk_player.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "walk_sights.h"

namespace hv::e2e {

namespace {

// The tactical view: 14 x 14 cells of 42 pixels, the first cell's corner at (1, 1).
constexpr int kCell = 42, kViewCells = 14, kViewLeft = 1, kViewTop = 1;

struct Cell {
  int i = 0, j = 0;  // view column and row, 0..13
  bool operator==(const Cell&) const = default;
};

int CellLeft(Cell c) { return kViewLeft + c.i * kCell; }
int CellTop(Cell c) { return kViewTop + c.j * kCell; }
int CellCentreX(Cell c) { return CellLeft(c) + kCell / 2; }
int CellCentreY(Cell c) { return CellTop(c) + kCell / 2; }

bool Is(const QImage& s, int x, int y, QRgb colour) { return s.valid(x, y) && (s.pixel(x, y) & 0xFFFFFFu) == colour; }

constexpr QRgb kAqua = 0x00FFFF, kYellow = 0xFFFF00, kNavy = 0x000080, kRed = 0xFF0000, kBlack = 0x000000,
               kSilver = 0xC0C0C0;

// The strip along the foot of the battle window: a navy box for every live unit, silver once
// it has acted.
struct Strip {
  int live = 0, acted = 0;
  bool operator==(const Strip&) const = default;
};

Strip ReadStrip(const QImage& s) {
  Strip strip;
  for (int n = 1; n <= 49; ++n) {
    const int x = 12 * n + 1, y = 595;
    if (Is(s, x, y, kNavy)) {
      ++strip.live;
    } else if (Is(s, x, y, kSilver)) {
      ++strip.live;
      ++strip.acted;
    } else {
      break;
    }
  }
  return strip;
}

// A button of the status panel shows its caption in black while it can be pressed, greyed when not.
bool CaptionBlack(const QImage& s, int left, int top, int width, int height) {
  int dark = 0;
  for (int y = top + 3; y < top + height - 3; ++y)
    for (int x = left + 4; x < left + width - 4; ++x)
      if (s.valid(x, y) && qRed(s.pixel(x, y)) < 70 && qGreen(s.pixel(x, y)) < 70 && qBlue(s.pixel(x, y)) < 70) ++dark;
  return dark >= 6;
}
bool HQLit(const QImage& s) { return CaptionBlack(s, 748, 470, 44, 17); }
bool ViewSwitchLit(const QImage& s) { return CaptionBlack(s, 706, 470, 39, 17); }

// The navy square with a yellow border at the top left of the cell of the unit whose turn it is;
// it blinks.
bool SelectionSquare(const QImage& s, Cell c) {
  const int x = CellLeft(c), y = CellTop(c);
  return Is(s, x, y, kYellow) && Is(s, x + 5, y + 5, kYellow) && Is(s, x + 2, y + 2, kNavy) && Is(s, x + 3, y + 3, kNavy);
}

// The aqua dot in the middle of a cell the unit can reach.
bool InRange(const QImage& s, Cell c) {
  const int x = CellLeft(c) + 19, y = CellTop(c) + 19;
  return Is(s, x, y, kAqua) && Is(s, x + 2, y + 2, kAqua);
}

// An enemy unit in sight shows its shield as red 2 x 2 pips on a black strip.
bool EnemyPips(const QImage& s, Cell c) {
  const int left = CellLeft(c), top = CellTop(c);
  for (int y = top; y < top + kCell - 2; ++y)
    for (int x = left; x < left + kCell - 1; ++x)
      if (Is(s, x, y, kRed) && Is(s, x + 1, y, kRed) && Is(s, x, y + 1, kRed) && Is(s, x + 1, y + 1, kRed) &&
          Is(s, x, y + 2, kBlack) && Is(s, x + 1, y + 2, kBlack))
        return true;
  return false;
}

template <typename Test>
std::vector<Cell> CellsWhere(Test test) {
  std::vector<Cell> cells;
  for (int j = 0; j < kViewCells; ++j)
    for (int i = 0; i < kViewCells; ++i)
      if (test(Cell{i, j})) cells.push_back({i, j});
  return cells;
}

// The mini-map, 2 to 4 pixels a cell, in the panel at the top right.
constexpr int kMiniLeft = 591, kMiniTop = 3, kMiniRight = 797, kMiniBottom = 203;

// The view's frame on the mini-map is drawn in red not-xor: over each colour of the mini-map it
// shows as that colour's opposite (over black as aqua).
bool FrameColour(QRgb c) {
  for (QRgb under : {0x000000u, 0x008000u, 0x484848u, 0x808080u, 0xFF0000u, 0xFFFF00u, 0xC0C0C0u})
    if ((c & 0xFFFFFFu) == (~(kRed ^ under) & 0xFFFFFFu)) return true;
  return false;
}

struct Frame {
  QPoint corner;  // of the view's first cell
  int scale = 0;  // pixels a cell
};

// The frame colours of the panel, looked up once.
class FramePixels {
 public:
  explicit FramePixels(const QImage& s) : on_(kMiniWidth * kMiniHeight) {
    for (int y = 0; y < kMiniHeight; ++y)
      for (int x = 0; x < kMiniWidth; ++x) on_[y * kMiniWidth + x] = FrameColour(s.pixel(kMiniLeft + x, kMiniTop + y));
  }
  int operator()(int x, int y) const { return on_[(y - kMiniTop) * kMiniWidth + (x - kMiniLeft)] ? 1 : 0; }

 private:
  static constexpr int kMiniWidth = kMiniRight - kMiniLeft, kMiniHeight = kMiniBottom - kMiniTop;
  std::vector<bool> on_;
};

// The 14 x 14-cell frame: the square outline of 14 cells of the scale a side that shows the most
// frame colours, at least three in four (over own units the frame turns black).
std::optional<Frame> FindFrame(const QImage& s) {
  const FramePixels on(s);
  std::optional<Frame> best;
  double bestShare = 0.75;
  for (int scale : {4, 3, 2}) {
    const int side = kViewCells * scale;
    for (int y = kMiniTop; y + side <= kMiniBottom; ++y)
      for (int x = kMiniLeft; x + side <= kMiniRight; ++x) {
        const int last = side - 1;
        if (on(x, y) + on(x + last, y) + on(x, y + last) + on(x + last, y + last) < 2) continue;
        int hits = 0;
        for (int k = 0; k < side; ++k) hits += on(x + k, y) + on(x + k, y + last) + on(x, y + k) + on(x + last, y + k);
        const double share = hits / (4.0 * side);
        if (share > bestShare) {
          bestShare = share;
          best = Frame{{x, y}, scale};
        }
      }
  }
  return best;
}

// The mini-map's box: what is not the panel's colour around it.
QRect MiniMapBox(const QImage& s) {
  QRect box;
  for (int y = kMiniTop; y < kMiniBottom; ++y)
    for (int x = kMiniLeft; x < kMiniRight; ++x)
      if (!Is(s, x, y, 0x343750)) box |= QRect(x, y, 1, 1);
  return box;
}

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The enemy's marks on the mini-map as view cells (outside 0..13 when out of the view): red
// squares, the major stations among them ringed or outlined in yellow.
struct EnemyMarks {
  std::vector<Cell> majors, others;
};

EnemyMarks ReadEnemyMarks(const QImage& s, const Frame& f) {
  EnemyMarks marks;
  for (int y = kMiniTop; y < kMiniBottom; ++y)
    for (int x = kMiniLeft; x < kMiniRight; ++x) {
      if (!Is(s, x, y, kRed)) continue;
      bool major = false;
      for (int dy = -f.scale - 1; dy <= f.scale + 1 && !major; ++dy)
        for (int dx = -f.scale - 1; dx <= f.scale + 1 && !major; ++dx) major = Is(s, x + dx, y + dy, kYellow);
      const Cell c{FloorDiv(x - f.corner.x(), f.scale), FloorDiv(y - f.corner.y(), f.scale)};
      std::vector<Cell>& list = major ? marks.majors : marks.others;
      if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
    }
  return marks;
}

int Distance(Cell a, Cell b) { return std::max(std::abs(a.i - b.i), std::abs(a.j - b.j)); }
int SquaredDistance(Cell a, Cell b) { return (a.i - b.i) * (a.i - b.i) + (a.j - b.j) * (a.j - b.j); }

// The reachable cell nearest the enemy's nearest major station (any mark of the enemy when none
// is left); none when no move brings the unit nearer.
std::optional<Cell> MoveTowardTheEnemy(const QImage& s, Cell unit) {
  const std::optional<Frame> frame = FindFrame(s);
  if (!frame) return std::nullopt;
  const EnemyMarks marks = ReadEnemyMarks(s, *frame);
  const std::vector<Cell>& goals = marks.majors.empty() ? marks.others : marks.majors;
  if (goals.empty()) return std::nullopt;
  const Cell goal = *std::min_element(goals.begin(), goals.end(),
                                      [&](Cell a, Cell b) { return Distance(a, unit) < Distance(b, unit); });
  std::optional<Cell> best;
  for (Cell c : CellsWhere([&](Cell c) { return InRange(s, c); }))
    if (SquaredDistance(c, goal) < SquaredDistance(best.value_or(unit), goal)) best = c;
  return best;
}

// The banner of the phases over the foot of the status panel: navy at the player's phase end, red
// for the enemy's phase.
bool PhaseBanner(const QImage& s) {
  return (Is(s, 592, 580, kRed) && Is(s, 788, 593, kRed)) || (Is(s, 592, 580, kNavy) && Is(s, 788, 593, kNavy));
}

enum class Step { Busy, EndOfMission, TurnNotice, Notice, FireWait, UnitTurn };

// The turn notice's SAVE GAME button: its light face in a grey border with a dark caption, on the
// notice's dark picture.
bool SaveGameButton(const QImage& s) {
  const auto dark = [&](int x, int y) { return qGray(s.pixel(x, y)) < 80; };
  bool caption = false;
  for (int x = 370; x < 430 && !caption; ++x) caption = dark(x, 409);
  return Light(s, 366, 404) && Light(s, 399, 404) && Light(s, 432, 404) && PixelNear(360, 409, QColor(171, 171, 171), 20)(s) &&
         PixelNear(399, 418, QColor(171, 171, 171), 20)(s) && dark(356, 409) && dark(441, 409) && caption;
}

// The notice window: a window of its own, 346 x 240, over the battle.
bool NoticeUp(XScreen& screen) {
  for (const XScreen::Dialog& w : screen.Windows())
    if (w.width == 346 && w.height == 240) return true;
  return false;
}

Step Read(const QImage& s, bool noticeUp) {
  if (EndOfMissionShown(s)) return Step::EndOfMission;
  if (SaveGameButton(s)) return Step::TurnNotice;
  if (noticeUp) return Step::Notice;
  const bool hq = HQLit(s), viewSwitch = ViewSwitchLit(s);
  if (!hq && !viewSwitch) return Step::Busy;
  if (PhaseBanner(s)) return Step::Busy;
  // The wait greys the HQ button alone; the last unit of a turn waits with the strip all acted.
  if (!hq) return Step::FireWait;
  const Strip strip = ReadStrip(s);
  if (strip.acted >= strip.live) return Step::Busy;  // the enemy's phase, or not drawn yet
  return Step::UnitTurn;
}

constexpr int kStandX = 613, kStandY = 478;
// A click here closes a notice; the map under it is not touched while one is up.
constexpr int kNoticeX = 300, kNoticeY = 250;

}  // namespace

bool EndOfMissionShown(const QImage& s) {
  // The OK button's face, its dark caption, and not the battle's grey strip along the foot.
  if (!Light(s, 728, 8) || !Light(s, 792, 27) || !Light(s, 740, 17)) return false;
  bool caption = false;
  for (int x = 752; x < 770 && !caption; ++x) caption = qGray(s.pixel(x, 17)) < 80;
  return caption && !Is(s, 2, 594, 0x808080) && !MenuShown(s);
}

bool UnitTurnShown(const QImage& s) { return Read(s, false) == Step::UnitTurn; }

bool WalkPlayer::Fail(std::string why) {
  walk_.Until("player-stopped", [](const QImage&) { return true; }, 1000);
  why_ = why + " (turn " + std::to_string(turns_) + ", " + std::to_string(orders_given_) + " orders, " +
         std::to_string(shots_) + " shots)";
  return false;
}

bool WalkPlayer::PlayToEnd(int turnCap) {
  XScreen& screen = walk_.screen();
  for (;;) {
    Step step = Step::Busy;
    QImage seen;
    const Sight next = [&](const QImage& s) {
      step = Read(s, NoticeUp(screen));
      seen = s;
      return step != Step::Busy;
    };
    // A whole enemy phase passes inside this wait.
    if (!walk_.Watch("the battle's next step", next, 180000)) return Fail(walk_.Why());
    switch (step) {
      case Step::EndOfMission:
        if (!walk_.Until("end-of-mission", EndOfMissionShown)) return Fail(walk_.Why());
        return true;
      case Step::TurnNotice:
        if (++turns_ > turnCap) return Fail("the battle did not end within " + std::to_string(turnCap) + " turns");
        if (!walk_.Until("turn-" + std::to_string(turns_), SaveGameButton)) return Fail(walk_.Why());
        screen.Click(kNoticeX, kNoticeY);
        if (!walk_.Watch("the turn notice closed", Not(SaveGameButton))) return Fail(walk_.Why());
        break;
      case Step::Notice:
        if (!walk_.Until("notice-turn-" + std::to_string(turns_), [&](const QImage&) { return NoticeUp(screen); }))
          return Fail(walk_.Why());
        screen.Click(kNoticeX, kNoticeY);
        if (!walk_.Watch("the notice closed", [&](const QImage&) { return !NoticeUp(screen); }))
          return Fail(walk_.Why());
        break;
      case Step::FireWait:
        if (!FireAtAContact(seen)) return false;
        break;
      case Step::UnitTurn:
        if (!GiveOrder(seen)) return false;
        break;
      case Step::Busy:
        break;
    }
  }
}

namespace {

// The cell of the unit whose turn it is, from a few looks (its square blinks); s is the last look.
std::optional<Cell> FindUnit(XScreen& screen, QImage& s) {
  for (int look = 0; look < 8; ++look) {
    if (look > 0) {
      ::usleep(150 * 1000);
      s = screen.Grab();
    }
    const std::vector<Cell> squares = CellsWhere([&](Cell c) { return SelectionSquare(s, c); });
    if (!squares.empty()) return squares.front();
  }
  return std::nullopt;
}

}  // namespace

bool WalkPlayer::CentreOn(QImage& s, int i, int j) {
  const Cell unit{i, j};
  const std::optional<Frame> frame = FindFrame(s);
  if (!frame) return false;
  // Only a unit near an edge of the view that can scroll further is worth it.
  const QRect box = MiniMapBox(s);
  const int side = kViewCells * frame->scale;
  const bool scrolls = (unit.i < 4 && frame->corner.x() > box.left()) ||
                       (unit.i > kViewCells - 5 && frame->corner.x() + side <= box.right()) ||
                       (unit.j < 4 && frame->corner.y() > box.top()) ||
                       (unit.j > kViewCells - 5 && frame->corner.y() + side <= box.bottom());
  if (!scrolls) return false;
  walk_.screen().Click(frame->corner.x() + unit.i * frame->scale + frame->scale / 2,
                       frame->corner.y() + unit.j * frame->scale + frame->scale / 2);
  const bool moved = walk_.Watch("the view centred", [&](const QImage& now) {
    const std::optional<Frame> f = FindFrame(now);
    return f && f->corner != frame->corner;
  }, 5000);
  s = walk_.screen().Grab();
  return moved;
}

bool WalkPlayer::GiveOrder(const QImage& first) {
  XScreen& screen = walk_.screen();
  const Strip before = ReadStrip(first);
  QImage s = first;
  std::optional<Cell> unit = FindUnit(screen, s);
  std::optional<Cell> target;
  if (unit && orders_ == Orders::Advance) {
    // The range shows only inside the view: the view is centred on the unit first.
    if (CentreOn(s, unit->i, unit->j)) unit = FindUnit(screen, s);
    if (unit) target = MoveTowardTheEnemy(s, *unit);
  }
  ++orders_given_;
  const auto orderTaken = [&](const QImage& now) {
    return ReadStrip(now) != before || Read(now, NoticeUp(screen)) != Step::UnitTurn;
  };
  bool moving = false;
  if (target) {
    screen.Click(CellCentreX(*target), CellCentreY(*target), 3);
    // The range goes off as the unit sets out; a move the game refused leaves it on.
    const Cell to = *target;
    moving = walk_.Watch("the move", [&](const QImage& now) { return !InRange(now, to) || orderTaken(now); }, 3000);
  }
  if (!moving) screen.Click(kStandX, kStandY);
  if (!walk_.Watch("the order carried out", orderTaken, 120000)) return Fail(walk_.Why());
  return true;
}

bool WalkPlayer::FireAtAContact(const QImage& first) {
  XScreen& screen = walk_.screen();
  QImage s = first;
  std::optional<Cell> unit = FindUnit(screen, s);
  // The scan reaches three cells out, maybe past the edge of the view.
  if (unit && CentreOn(s, unit->i, unit->j)) unit = FindUnit(screen, s);
  // The contacts' cells first; then their neighbours (the scanner may see only the rear cell of a
  // two-cell ship, which shows no pips); then every cell the scanner's radar reaches.
  std::vector<Cell> tries = CellsWhere([&](Cell c) { return EnemyPips(s, c); });
  const std::size_t contacts = tries.size();
  for (std::size_t k = 0; k < contacts; ++k)
    for (Cell n : CellsWhere([&](Cell c) { return Distance(c, tries[k]) == 1; })) tries.push_back(n);
  if (unit)
    for (Cell n : CellsWhere([&](Cell c) { return Distance(c, *unit) >= 1 && Distance(c, *unit) <= 3; }))
      tries.push_back(n);
  std::vector<Cell> tried;
  for (Cell c : tries) {
    if (std::find(tried.begin(), tried.end(), c) != tried.end()) continue;
    tried.push_back(c);
    const QImage before = screen.Grab();
    screen.Click(CellCentreX(c), CellCentreY(c), 3);
    // A shot changes the map: the explosion, fewer pips, or the wreck gone (on the ship's main
    // cell when its rear cell was fired at). The scanner's own cell only blinks.
    const Sight shot = [&](const QImage& now) {
      for (int y = kViewTop; y < kViewTop + kViewCells * kCell; ++y)
        for (int x = kViewLeft; x < kViewLeft + kViewCells * kCell; ++x)
          if (now.pixel(x, y) != before.pixel(x, y) &&
              !(unit && x >= CellLeft(*unit) && x < CellLeft(*unit) + kCell && y >= CellTop(*unit) &&
                y < CellTop(*unit) + kCell))
            return true;
      return false;
    };
    if (walk_.Watch("the shot", shot, 1500)) {
      ++shots_;
      return true;
    }
  }
  return Fail("the game waits for fire orders, but no contact on the screen could be fired at");
}

}  // namespace hv::e2e
