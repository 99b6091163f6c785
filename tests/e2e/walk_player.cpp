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
bool RepairLit(const QImage& s) { return CaptionBlack(s, 639, 470, 50, 17); }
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
constexpr int kMiniLeft = 591, kMiniTop = 3, kMiniRight = 797, kMiniBottom = 199;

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

// The marks on the mini-map as view cells (outside 0..13 when out of the view): the enemy's red
// squares, the major stations among them ringed or outlined in yellow; and the player's own
// stations, aqua in a yellow (major) or silver ring.
struct Marks {
  std::vector<Cell> majors, others, ownStations, ownMajors;
};

Marks ReadMarks(const QImage& s, const Frame& f) {
  Marks marks;
  const auto add = [](std::vector<Cell>& list, Cell c) {
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
  };
  for (int y = kMiniTop; y < kMiniBottom; ++y)
    for (int x = kMiniLeft; x < kMiniRight; ++x) {
      const Cell c{FloorDiv(x - f.corner.x(), f.scale), FloorDiv(y - f.corner.y(), f.scale)};
      if (Is(s, x, y, kAqua) && (Is(s, x - 1, y, kYellow) || Is(s, x - 1, y, kSilver))) add(marks.ownStations, c);
      if (Is(s, x, y, kAqua) && Is(s, x - 1, y, kYellow)) add(marks.ownMajors, c);
      if (!Is(s, x, y, kRed)) continue;
      bool major = false;
      for (int dy = -f.scale - 1; dy <= f.scale + 1 && !major; ++dy)
        for (int dx = -f.scale - 1; dx <= f.scale + 1 && !major; ++dx) major = Is(s, x + dx, y + dy, kYellow);
      add(major ? marks.majors : marks.others, c);
    }
  return marks;
}

int Distance(Cell a, Cell b) { return std::max(std::abs(a.i - b.i), std::abs(a.j - b.j)); }
int SquaredDistance(Cell a, Cell b) { return (a.i - b.i) * (a.i - b.i) + (a.j - b.j) * (a.j - b.j); }

// The reachable cell nearest the goal (a view cell, maybe outside the view); none when no move
// brings the unit nearer.
std::optional<Cell> MoveToward(const QImage& s, Cell unit, Cell goal) {
  std::optional<Cell> best;
  for (Cell c : CellsWhere([&](Cell c) { return InRange(s, c); }))
    if (SquaredDistance(c, goal) < SquaredDistance(best.value_or(unit), goal)) best = c;
  return best;
}

// The map cell of the view's origin (the cell before its first), from the frame on the mini-map.
std::optional<QPoint> ViewOrigin(const QImage& s) {
  const std::optional<Frame> frame = FindFrame(s);
  if (!frame) return std::nullopt;
  const QRect box = MiniMapBox(s);
  return QPoint((frame->corner.x() - box.left()) / frame->scale, (frame->corner.y() - box.top()) / frame->scale);
}

// The current unit's card at the top of the panel: its energy bar (one pixel a point, green), its
// shield's boxes (tall for the points it has, low stubs up to its capacity, navy) and its radar
// pattern (7 x 7 cells, those it covers not black). A supply ship has no radar: its pattern is
// its own cell alone.
struct Card {
  int energy = 0, shield = 0, fullShield = 0;
  bool supply = false;
  bool covers[7][7] = {};  // [dx + 3][dy + 3]
};

constexpr int kCardLeft = 590, kCardTop = 200;
constexpr QRgb kGreen = 0x008000;

Card ReadCard(const QImage& s) {
  Card card;
  const int barLeft = kCardLeft + 73, energyY = kCardTop + 122, shieldY = kCardTop + 90;
  // Past 72 points the bar runs on under the pattern.
  while (card.energy < 72 && Is(s, barLeft + card.energy, energyY, kGreen)) ++card.energy;
  for (int n = 0; n < 15; ++n) {
    const int x = barLeft + 1 + 5 * n;
    if (Is(s, x, shieldY - 1, kNavy)) ++card.shield;
    if (!Is(s, x, shieldY + 5, kNavy)) break;
    ++card.fullShield;
  }
  for (int dx = -3; dx <= 3; ++dx)
    for (int dy = -3; dy <= 3; ++dy)
      card.covers[dx + 3][dy + 3] = !Is(s, kCardLeft + 173 + 8 * dx, kCardTop + 99 + 8 * dy, kBlack);
  card.supply = true;
  for (int dx = -3; dx <= 3; ++dx)
    for (int dy = -3; dy <= 3; ++dy)
      if (dx != 0 || dy != 0) card.supply = card.supply && !card.covers[dx + 3][dy + 3];
  return card;
}

// The card of the enemy unit under the pointer, below the own card: its black picture box.
bool EnemyCardShown(const QImage& s) {
  int black = 0;
  for (int y = kCardTop + 161; y < kCardTop + 200; ++y)
    for (int x = kCardLeft + 1; x < kCardLeft + 85; ++x) black += Is(s, x, y, kBlack) ? 1 : 0;
  return black >= 800;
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

constexpr int kStandX = 613, kStandY = 478, kRepairX = 664, kRepairY = 478;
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

bool NoticeShown(XScreen& screen) {
  for (const XScreen::Dialog& w : screen.Windows())
    if (w.width == 346 && w.height == 240) return true;
  return false;
}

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
      step = Read(s, NoticeShown(screen));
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
        if (!walk_.Until("notice-turn-" + std::to_string(turns_), [&](const QImage&) { return NoticeShown(screen); }))
          return Fail(walk_.Why());
        screen.Click(kNoticeX, kNoticeY);
        if (!walk_.Watch("the notice closed", [&](const QImage&) { return !NoticeShown(screen); }))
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

void WalkPlayer::Note(std::vector<Seen>& seen, int fromX, int fromY, int toX, int toY, bool needy) {
  std::erase_if(seen, [&](const Seen& u) { return u.turn < turns_ - 1; });
  Seen* nearest = nullptr;
  for (Seen& u : seen)
    if (std::max(std::abs(u.x - fromX), std::abs(u.y - fromY)) <= 1 &&
        (nearest == nullptr || std::abs(u.x - fromX) + std::abs(u.y - fromY) <
                                   std::abs(nearest->x - fromX) + std::abs(nearest->y - fromY)))
      nearest = &u;
  if (nearest == nullptr) nearest = &seen.emplace_back();
  *nearest = {toX, toY, turns_, needy};
}

namespace {

// A warship this short of energy, or with a third of its shield or less, goes back to supply.
constexpr int kLowEnergy = 7;
// A supply ship goes to meet a warship in need this near, else keeps with the fleet.
constexpr int kSupplyTrip = 8;
// How far a unit's distance from the fleet's centre is stretched when it picks its station.
constexpr int kWingPush = 4;
// An own station farther off than this is too far for a ship short of energy.
constexpr int kStationTrip = 8;

struct Point {
  int x = 0, y = 0;
};
int Chebyshev(Point a, Point b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

}  // namespace

std::optional<WalkPlayer::MapCell> WalkPlayer::Goal(const QImage& s, int i, int j) {
  const std::optional<QPoint> origin = ViewOrigin(s);
  const std::optional<Frame> frame = FindFrame(s);
  if (!origin || !frame) return std::nullopt;
  const Point unit{origin->x() + i + 1, origin->y() + j + 1};
  const Card card = ReadCard(s);
  std::erase_if(supply_ships_, [&](const Seen& u) { return u.turn < turns_ - 1; });
  std::erase_if(warships_, [&](const Seen& u) { return u.turn < turns_ - 1; });
  std::optional<Point> fleet;
  if (!warships_.empty()) {
    Point sum;
    for (const Seen& w : warships_) sum = {sum.x + w.x, sum.y + w.y};
    fleet = Point{sum.x / static_cast<int>(warships_.size()), sum.y / static_cast<int>(warships_.size())};
  }
  const Marks marks = ReadMarks(s, *frame);
  const auto onMap = [&](Cell c) { return Point{origin->x() + c.i + 1, origin->y() + c.j + 1}; };
  for (const std::vector<Cell>* list : {&marks.majors, &marks.ownMajors})
    for (Cell c : *list) {
      const Point at = onMap(c);
      if (std::none_of(majors_.begin(), majors_.end(), [&](const MapCell& m) { return m.x == at.x && m.y == at.y; }))
        majors_.push_back({at.x, at.y});
    }
  // A warship on a major station holds it: nothing can take it from under the unit.
  if (!card.supply &&
      std::any_of(majors_.begin(), majors_.end(), [&](const MapCell& m) { return m.x == unit.x && m.y == unit.y; }))
    return std::nullopt;
  std::optional<MapCell> goal;
  needy_ = !card.supply && (card.energy < kLowEnergy || (card.fullShield > 0 && card.shield * 3 <= card.fullShield));
  if (card.supply) {
    std::optional<Point> meet = fleet;
    int nearest = kSupplyTrip + 1;
    for (const Seen& w : warships_)
      if (w.needy && Chebyshev(unit, {w.x, w.y}) < nearest) {
        meet = Point{w.x, w.y};
        nearest = Chebyshev(unit, *meet);
      }
    if (meet && Chebyshev(unit, *meet) > 1) goal = MapCell{meet->x, meet->y};
    if (meet) return goal;
  } else if (needy_) {
    // The nearest supply ship or own station; beside it the unit is refuelled and repaired at
    // the next turn's start.
    std::vector<Point> sources;
    for (const Seen& u : supply_ships_) sources.push_back({u.x, u.y});
    for (Cell c : marks.ownStations)
      if (Chebyshev(unit, onMap(c)) <= kStationTrip) sources.push_back(onMap(c));
    if (!sources.empty()) {
      const Point nearest = *std::min_element(sources.begin(), sources.end(), [&](Point a, Point b) {
        return Chebyshev(unit, a) < Chebyshev(unit, b);
      });
      if (Chebyshev(unit, nearest) > 1) goal = MapCell{nearest.x, nearest.y};
      return goal;
    }
  }
  // The enemy's major station nearest the unit, else its nearest mark. Seen from a point pushed
  // away from the fleet's centre, so that the fleet's wings part for stations in different
  // directions and each wing keeps to its own.
  const Point from = fleet ? Point{unit.x + kWingPush * (unit.x - fleet->x), unit.y + kWingPush * (unit.y - fleet->y)}
                           : unit;
  int best = 0;
  for (Cell c : marks.majors.empty() ? marks.others : marks.majors) {
    const Point at = onMap(c);
    const int d = (at.x - from.x) * (at.x - from.x) + (at.y - from.y) * (at.y - from.y);
    if (!goal || d < best) {
      goal = MapCell{at.x, at.y};
      best = d;
    }
  }
  return goal;
}

bool WalkPlayer::GiveOrder(const QImage& first) {
  XScreen& screen = walk_.screen();
  const Strip before = ReadStrip(first);
  QImage s = first;
  std::optional<Cell> unit = FindUnit(screen, s);
  ++orders_given_;
  const auto orderTaken = [&](const QImage& now) {
    return ReadStrip(now) != before || Read(now, NoticeShown(screen)) != Step::UnitTurn;
  };
  if (RepairLit(s)) {
    screen.Click(kRepairX, kRepairY);
    if (!walk_.Watch("the repair", orderTaken, 120000)) return Fail(walk_.Why());
    ++repairs_;
    return true;
  }
  std::optional<Cell> target;
  std::optional<QPoint> origin;
  bool supply = false;
  needy_ = false;
  if (unit && orders_ == Orders::Advance) {
    // The range shows only inside the view: the view is centred on the unit first.
    if (CentreOn(s, unit->i, unit->j)) unit = FindUnit(screen, s);
    origin = ViewOrigin(s);
    supply = ReadCard(s).supply;
    if (unit && origin) {
      if (const std::optional<MapCell> goal = Goal(s, unit->i, unit->j))
        target = MoveToward(s, *unit, {goal->x - origin->x() - 1, goal->y - origin->y() - 1});
    }
  }
  bool moving = false;
  if (target) {
    screen.Click(CellCentreX(*target), CellCentreY(*target), 3);
    // The range goes off as the unit sets out; a move the game refused leaves it on.
    const Cell to = *target;
    moving = walk_.Watch("the move", [&](const QImage& now) { return !InRange(now, to) || orderTaken(now); }, 3000);
  }
  if (!moving) screen.Click(kStandX, kStandY);
  if (unit && origin) {
    const Cell to = moving ? *target : *unit;
    Note(supply ? supply_ships_ : warships_, origin->x() + unit->i + 1, origin->y() + unit->j + 1,
         origin->x() + to.i + 1, origin->y() + to.j + 1, needy_ && !supply);
  }
  if (!walk_.Watch("the order carried out", orderTaken, 120000)) return Fail(walk_.Why());
  return true;
}

bool WalkPlayer::FireAtAContact(const QImage& first) {
  XScreen& screen = walk_.screen();
  QImage s = first;
  std::optional<Cell> unit = FindUnit(screen, s);
  // The scan reaches three cells out, maybe past the edge of the view.
  if (unit && CentreOn(s, unit->i, unit->j)) unit = FindUnit(screen, s);
  if (!unit) return Fail("the game waits for fire orders, but the scanning unit is not on the screen");
  // Only cells of the unit's radar pattern can be fired at: a major station's cell first (an
  // enemy there holds it), then the contacts' cells, then their neighbours (the scanner may see
  // only the rear cell of a two-cell ship, which shows no pips), then the rest of the pattern.
  const Card card = ReadCard(s);
  const auto covered = [&](Cell c) {
    const int dx = c.i - unit->i, dy = c.j - unit->j;
    return c.i >= 0 && c.i < kViewCells && c.j >= 0 && c.j < kViewCells && (dx != 0 || dy != 0) &&
           std::abs(dx) <= 3 && std::abs(dy) <= 3 && card.covers[dx + 3][dy + 3];
  };
  const std::vector<Cell> contacts = CellsWhere([&](Cell c) { return EnemyPips(s, c); });
  std::vector<Cell> tries;
  const auto add = [&](Cell c) {
    if (covered(c) && std::find(tries.begin(), tries.end(), c) == tries.end()) tries.push_back(c);
  };
  if (const std::optional<QPoint> origin = ViewOrigin(s))
    for (const MapCell& m : majors_) add({m.x - origin->x() - 1, m.y - origin->y() - 1});
  for (Cell c : contacts) add(c);
  for (Cell c : contacts)
    for (Cell n : CellsWhere([&](Cell n) { return Distance(n, c) == 1; })) add(n);
  for (Cell c : CellsWhere(covered)) add(c);
  // A shot changes the map (the explosion, fewer pips, the wreck gone) or the unit's shots on
  // its card; the scanner's own cell only blinks. Under load a shot takes seconds to show.
  const auto shotAt = [&](const QImage& before) {
    return [&, before](const QImage& now) {
      for (int y = kCardTop + 71; y < kCardTop + 84; ++y)
        for (int x = kCardLeft + 57; x < kCardLeft + 145; ++x)
          if (now.pixel(x, y) != before.pixel(x, y)) return true;
      for (int y = kViewTop; y < kViewTop + kViewCells * kCell; ++y)
        for (int x = kViewLeft; x < kViewLeft + kViewCells * kCell; ++x)
          if (now.pixel(x, y) != before.pixel(x, y) &&
              !(x >= CellLeft(*unit) && x < CellLeft(*unit) + kCell && y >= CellTop(*unit) && y < CellTop(*unit) + kCell))
            return true;
      return false;
    };
  };
  // The pointer over a visible enemy shows its card: only such a cell is fired at. The pointer
  // over the scanner first blanks the card of the enemy shown before.
  for (Cell c : tries) {
    screen.MoveTo(CellCentreX(*unit), CellCentreY(*unit));
    walk_.Watch("the enemy's card blanked", Not(EnemyCardShown), 1500);
    screen.MoveTo(CellCentreX(c), CellCentreY(c));
    if (!walk_.Watch("an enemy under the pointer", EnemyCardShown, 1200)) continue;
    const QImage before = screen.Grab();
    screen.Click(CellCentreX(c), CellCentreY(c), 3);
    if (walk_.Watch("the shot", shotAt(before), 20000)) {
      ++shots_;
      return true;
    }
  }
  return Fail("the game waits for fire orders, but no contact on the screen could be fired at");
}

}  // namespace hv::e2e
