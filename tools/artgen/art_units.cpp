/*
 * Draws the unit pictures of one palette as a list of 42 x 42 cells, plus the hull pieces beside
 * diagonal ships and the dim contact silhouettes. DesignOfRow maps a picture row to a kind and
 * variant; the column is a heading, except for war stars and radars, where it selects a variant.
 * One-cell kinds go through SingleCell, two-cell kinds through TwoCell, which yields two rows at
 * once. Ship painters draw round the origin with the bow at +x, and their callers place and turn
 * the painter. TwoCell and DrawHullPiece must share belt width and diagonal squeeze, or hull and
 * piece no longer meet.
 */
#include "art_units.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace hv::art {
namespace {

enum class Kind {
  None, Transporter, Stealth, Explorer, Gunboat, Frigate, Destroyer, Fighter, Interceptor,
  Bomber, Auxiliary, WarStar, Radar, Artillery, Cruiser, Battleship, Mothership
};

struct RowDesign {
  // None marks a picture row without a unit; DrawUnitPictures fills such a row with blank cells.
  Kind kind = Kind::None;
  int variant = 0;
  bool rear = false;  // the row of a two-cell ship's rear half
};

// Picture rows of the class table; a two-cell class also owns the row after its own.
RowDesign DesignOfRow(int row) {
  // The row after a twoCell entry must stay free in the table, because the lookup reports it as
  // the rear half: row 2 is the front of a cruiser and row 3 its rear.
  struct Entry { int row; Kind kind; int variant; bool twoCell; };
  static const Entry table[] = {
      {1, Kind::Destroyer, 2, false},   {2, Kind::Cruiser, 0, true},      {4, Kind::Destroyer, 1, false},
      {5, Kind::Cruiser, 1, true},      {7, Kind::Fighter, 0, false},     {8, Kind::Battleship, 1, true},
      {10, Kind::Frigate, 1, false},    {11, Kind::Stealth, 1, false},    {12, Kind::Destroyer, 0, false},
      {13, Kind::WarStar, 0, false},    {14, Kind::Stealth, 0, false},    {15, Kind::Stealth, 2, false},
      {16, Kind::Battleship, 2, true},  {18, Kind::Frigate, 2, false},    {19, Kind::Frigate, 0, false},
      {20, Kind::Battleship, 0, true},  {22, Kind::Mothership, 2, true},  {24, Kind::Interceptor, 1, false},
      {25, Kind::Radar, 0, false},      {26, Kind::Mothership, 1, true},  {28, Kind::Mothership, 3, true},
      {30, Kind::Interceptor, 0, false}, {31, Kind::Bomber, 0, false},    {32, Kind::Bomber, 1, false},
      {33, Kind::Transporter, 0, false}, {34, Kind::Gunboat, 2, false},   {35, Kind::Fighter, 1, false},
      {36, Kind::Gunboat, 1, false},    {37, Kind::Gunboat, 0, false},    {38, Kind::Explorer, 1, false},
      {39, Kind::Explorer, 0, false},   {40, Kind::Auxiliary, 0, false},  {41, Kind::Artillery, 3, false},
      {42, Kind::Artillery, 2, false},  {43, Kind::Artillery, 4, false},  {44, Kind::Artillery, 0, false},
      {45, Kind::Transporter, 1, false}, {46, Kind::Transporter, 2, false}, {47, Kind::Auxiliary, 1, false},
      {48, Kind::Mothership, 0, true},  {50, Kind::Cruiser, 2, true},     {52, Kind::Cruiser, 3, true},
      {54, Kind::Bomber, 2, false},
  };
  for (const Entry& e : table) {
    if (e.row == row) return {e.kind, e.variant, false};
    if (e.twoCell && e.row + 1 == row) return {e.kind, e.variant, true};
  }
  // Rows not in the table, such as 0, come back with Kind::None.
  return {};
}

// Beam of a two-cell ship on a diagonal heading, as a share of its beam on a straight one.
constexpr double kDiagonalBeam = 0.55;

// The result feeds BeltHalfWidth, so it decides how wide the middle of a two-cell ship is: 10 for
// cruisers, 13 for battleships and 15 for motherships.
int HullCodeOf(Kind k) {
  switch (k) {
    case Kind::Cruiser: return 2;
    case Kind::Battleship: return 3;
    default: return 0;  // motherships carry hull code 0
  }
}

// Cell step for heading h, which must be 0 to 7. Headings turn clockwise on the screen because y
// points down: 0 is right, 2 is down. A diagonal step is (1, 1) and not a unit vector, since it
// counts cells, and it agrees with a rotation of 45 * h degrees.
QPointF HeadingVector(int h) {
  static const int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
  static const int dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  return QPointF(dx[h], dy[h]);
}

// A hull outline symmetric about the x axis from half-profile points (x, half-width), bow first.
QPainterPath Sym(std::initializer_list<QPointF> half) {
  std::vector<QPointF> pts(half);
  QPainterPath path;
  path.moveTo(pts.front().x(), pts.front().y());
  for (size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i].x(), pts[i].y());
  // Walks back from stern to bow with y negated, which closes the other half. At least one point
  // is needed, as the path starts at front().
  for (size_t i = pts.size(); i-- > 0;) path.lineTo(pts[i].x(), -pts[i].y());
  path.closeSubpath();
  return path;
}

// Sets pen and brush itself and leaves them changed, as Disc, Glow and Turret also do. Code that
// draws directly after one of them has to set its own.
void Fill(QPainter& p, const QPainterPath& path, QColor c, double pen = 1.0) {
  SetOutline(p, pen);
  p.setBrush(c);
  p.drawPath(path);
}

void Disc(QPainter& p, QPointF c, double r, QColor col, double pen = 1.0) {
  SetOutline(p, pen);
  p.setBrush(col);
  p.drawEllipse(c, r, r);
}

// Leaves the painter without a pen, so a later shape that wants an outline has to call SetOutline
// again.
void Glow(QPainter& p, QPointF c, double rx, double ry, QColor col) {
  p.setPen(Qt::NoPen);
  p.setBrush(col);
  p.drawEllipse(c, rx, ry);
}

// The barrel starts at the turret's centre and the disc then covers its root, so the visible
// length is barrel - r: 9 with radius 2.6 shows 6.4. Barrels point to +x, towards the bow.
void Turret(QPainter& p, const SidePalette& c, QPointF at, double r, double barrel) {
  SetOutline(p, 1.0);
  p.setBrush(c.hullDark);
  p.drawRect(QRectF(at.x(), at.y() - 1.0, barrel, 2.0));
  Disc(p, at, r, c.hull);
}

// ---- single-cell ships, drawn pointing +x round the origin, within a radius of about 20 ----

void DrawTransporter(QPainter& p, const SidePalette& c, int v) {
  const double len = v == 0 ? 13 : 16;
  Fill(p, Sym({{len, 0}, {len - 4, 6}, {-len + 2, 7}, {-len, 5}}), c.hull);
  const QColor pod = v == 2 ? QColor(222, 184, 60) : c.accent;
  // Pods are 7 long at a pitch of 8.5, which leaves gaps of 1.5. The longer hull has room for a
  // third pair: centres 6, -2.5 and -11, against 3 and -5.5 on the short one.
  const int pods = v == 0 ? 2 : 3;
  for (int i = 0; i < pods; ++i) {
    const double x = len - 10 - i * 8.5;
    SetOutline(p, 1.0);
    p.setBrush(pod);
    p.drawRect(QRectF(x - 3.5, -10, 7, 6));
    p.drawRect(QRectF(x - 3.5, 4, 7, 6));
  }
  Disc(p, QPointF(len - 4, 0), 2.2, c.light);
  Glow(p, QPointF(-len - 1, 0), 2, 3, c.engine);
}

void DrawStealth(QPainter& p, const SidePalette& c, int v) {
  QColor body = c.hullDark.darker(125);
  // Variant 2 is a wide flying wing; the other two share a dart outline and differ in width. The
  // accent lines below spread further on variant 2 to follow its wings.
  if (v == 2) {
    Fill(p, Sym({{17, 0}, {2, 7}, {-8, 17}, {-12, 17}, {-9, 6}, {-14, 4}}), body);
  } else {
    const double w = v == 0 ? 9 : 12;
    Fill(p, Sym({{17, 0}, {-10, w}, {-7, 3}, {-13, 0}}), body);
  }
  SetOutline(p, 1.0, c.accent);
  p.drawLine(QPointF(13, 0), QPointF(-6, 0));
  p.drawLine(QPointF(4, 0), QPointF(-6, v == 2 ? 10 : 6));
  p.drawLine(QPointF(4, 0), QPointF(-6, v == 2 ? -10 : -6));
  Disc(p, QPointF(6, 0), 1.6, c.light, 0.6);
}

void DrawExplorer(QPainter& p, const SidePalette& c, int v) {
  Fill(p, Sym({{15, 0}, {10, 3}, {-12, 3}, {-14, 2}}), c.hull);
  Fill(p, Sym({{-4, 0}, {-8, 10}, {-12, 11}, {-12, 0.1}}), c.accent);
  // Variant 1 carries a larger dish and, further down, a second small one near the stern.
  const double r = v == 1 ? 6.5 : 5.5;
  Disc(p, QPointF(5, 0), r, c.light);
  Disc(p, QPointF(5, 0), r * 0.45, c.accentDark, 0.8);
  if (v == 1) Disc(p, QPointF(-9, 0), 2, c.light, 0.8);
  Glow(p, QPointF(-15, 0), 1.5, 2, c.engine);
}

void DrawGunboat(QPainter& p, const SidePalette& c, int v) {
  // Hull length grows by 2 per variant but the barrel by 1, so the muzzle stands 2 ahead of the
  // bow on variant 0 and level with it on variant 2.
  const double len = 11 + v * 2;
  Fill(p, Sym({{len, 0}, {len - 5, 6}, {-len + 2, 8}, {-len, 5}}), c.hull);
  Fill(p, Sym({{len - 6, 0}, {-len + 4, 6}, {-len + 3, 0.1}}), c.accent);
  Turret(p, c, QPointF(1, 0), 3.4, 12 + v);
  if (v == 2) Turret(p, c, QPointF(-6, 0), 2.6, 8);
  Glow(p, QPointF(-len - 1, 3), 1.5, 1.8, c.engine);
  Glow(p, QPointF(-len - 1, -3), 1.5, 1.8, c.engine);
}

void DrawFrigate(QPainter& p, const SidePalette& c, int v) {
  const double len = 16 + v;
  Fill(p, Sym({{len, 0}, {len - 8, 4}, {-8, 5}, {-14, 12}, {-17, 12}, {-15, 4}, {-17, 3}}), c.hull);
  Fill(p, Sym({{len - 9, 0}, {-6, 3.5}, {-11, 0.1}}), c.accent);
  if (v == 2) {
    SetOutline(p, 1.2, c.light);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(-4, 0), 4, 7);
  }
  Turret(p, c, QPointF(4, 0), 2.6, 9);
  Glow(p, QPointF(-18, 0), 1.6, 2.4, c.engine);
}

void DrawDestroyer(QPainter& p, const SidePalette& c, int v) {
  // The variant widens the hull, and the side turrets and engines are placed from w, so they move
  // outwards with it.
  const double w = 7 + v;
  Fill(p, Sym({{18, 0}, {8, w - 2}, {-10, w}, {-16, w + 2}, {-18, w}, {-16, 3}}), c.hull);
  Fill(p, Sym({{14, 0}, {5, 3}, {-12, 3}, {-13, 0.1}}), c.accent);
  Turret(p, c, QPointF(7, 0), 2.8, 9);
  Turret(p, c, QPointF(-3, 0), 2.8, 9);
  if (v >= 1) {
    Turret(p, c, QPointF(-9, w - 2), 2.0, 6);
    Turret(p, c, QPointF(-9, -w + 2), 2.0, 6);
  }
  Glow(p, QPointF(-19, w - 2), 1.5, 2, c.engine);
  Glow(p, QPointF(-19, -w + 2), 1.5, 2, c.engine);
}

void DrawFighter(QPainter& p, const SidePalette& c, int iv) {
  const double v = iv;
  // Painted from the bottom up: wings and tail first, then the fuselage, which hides their inner
  // ends.
  Fill(p, Sym({{3, 0}, {-7, 12 + v}, {-11, 12 + v}, {-8, 0.1}}), c.accent);  // swept wings
  Fill(p, Sym({{-8, 0}, {-12, 6}, {-14, 6}, {-13, 0.1}}), c.accentDark);      // tail
  Fill(p, Sym({{16, 0}, {9, 2.6}, {-12, 2.8}, {-14, 1.5}}), c.hull);         // fuselage
  Glow(p, QPointF(7, 0), 3, 1.5, c.light);
  Glow(p, QPointF(-15, 0), 1.6, 2, c.engine);
}

void DrawInterceptor(QPainter& p, const SidePalette& c, int v) {
  Fill(p, Sym({{17, 0}, {8, 2.5}, {-2, 4}, {-4, 12}, {-8, 12}, {-9, 4}, {-14, 3}}), c.hull);
  Fill(p, Sym({{-3, 0}, {-4.5, 10}, {-7.5, 10}, {-7, 0.1}}), c.accent);
  if (v == 1) {
    SetOutline(p, 1.0, c.light);
    p.drawLine(QPointF(-6, 12), QPointF(4, 12));
    p.drawLine(QPointF(-6, -12), QPointF(4, -12));
  }
  Glow(p, QPointF(7, 0), 3, 1.4, c.light);
  Glow(p, QPointF(-15, 0), 1.6, 2, c.engine);
}

void DrawBomber(QPainter& p, const SidePalette& c, int v) {
  const double span = 15 + v * 2;
  Fill(p, Sym({{12, 0}, {6, 4}, {-6, span}, {-11, span}, {-9, 5}, {-13, 4}}), c.hull);
  Fill(p, Sym({{4, 0}, {-4, span - 3}, {-8, span - 3}, {-7, 0.1}}), c.accent);
  SetOutline(p, 1.0);
  p.setBrush(c.hullDark);
  // A rectangle is given by its top edge, so the mirrored one starts at -(span - 7) - 2.5 = -span
  // + 4.5. With span 15 the pair covers 8 to 10.5 and -10.5 to -8.
  p.drawRect(QRectF(-6, span - 7, 6, 2.5));
  p.drawRect(QRectF(-6, -span + 4.5, 6, 2.5));
  Glow(p, QPointF(5, 0), 2.6, 1.8, c.light);
  Glow(p, QPointF(-14, 2.5), 1.4, 1.6, c.engine);
  Glow(p, QPointF(-14, -2.5), 1.4, 1.6, c.engine);
}

void DrawAuxiliary(QPainter& p, const SidePalette& c, int v) {
  const double r = 11 + v * 2;
  Fill(p, Sym({{r + 5, 0}, {r, 6}, {-r, 9}, {-r - 3, 6}}), c.hull);
  SetOutline(p, 1.0);
  p.setBrush(c.hullDark);
  // The cross below is centred on this disc at x = -2, not on the origin; move them together. Its
  // green is fixed and does not follow the palette.
  p.drawEllipse(QPointF(-2, 0), 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 220, 90));  // the supply cross
  p.drawRect(QRectF(-3.5, -5, 3, 10));
  p.drawRect(QRectF(-7, -1.5, 10, 3));
  Glow(p, QPointF(-r - 4, 0), 1.6, 2.6, c.engine);
}

// ---- pictures that are not turned by heading ----

void DrawWarStar(QPainter& p, const SidePalette& c, int v) {
  // Variants 0..3: WarStar, anti-stealth, planet and galactic; the flag frame sits at its core.
  const int spikes = 6 + (v % 4) * 2;
  QPainterPath star;
  // Two points per spike, alternating between radius 17.5 and 13.5. Variants 0 to 3 get 6, 8, 10
  // and 12 spikes, and variant 2 is turned by 0.2 radians as well.
  for (int i = 0; i < spikes * 2; ++i) {
    const double a = M_PI * i / spikes + (v == 2 ? 0.2 : 0);
    const double r = (i % 2 == 0) ? 17.5 : 13.5;
    const QPointF pt(r * std::cos(a), r * std::sin(a));
    if (i == 0) star.moveTo(pt); else star.lineTo(pt);
  }
  star.closeSubpath();
  Fill(p, star, c.hull);
  Disc(p, QPointF(0, 0), 11.5, v == 3 ? c.accentDark : c.accent);
  Disc(p, QPointF(0, 0), 9.5, c.hullDark);
  if (v == 1) {
    SetOutline(p, 1.3, c.light);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 15.5, 15.5);
  }
  if (v == 2) Disc(p, QPointF(11, -11), 2.6, c.light);
  if (v == 3) {
    for (int i = 0; i < 4; ++i) {
      const double a = M_PI / 4 + i * M_PI / 2;
      Disc(p, QPointF(15 * std::cos(a), 15 * std::sin(a)), 2.2, c.light, 0.8);
    }
  }
}

void DrawRadar(QPainter& p, const SidePalette& c, int v) {
  // Columns 5, 6, 7: short-range, anti-stealth and long-range radar; the others repeat 5.
  const int kind = v <= 5 ? 0 : v - 5;
  SetOutline(p, 1.0);
  p.setBrush(c.hullDark);
  p.drawRect(QRectF(-12, -12, 24, 24));
  p.setBrush(c.hull);
  p.drawRect(QRectF(-9.5, -9.5, 19, 19));
  const double r = kind == 2 ? 11 : 8.5;
  // Two curves between the same end points form a crescent. At the middle the lower one reaches
  // 0.55 r and the upper one 0.05 r, so the dish is r / 2 thick there.
  QPainterPath dish;
  dish.moveTo(-r, -r * 0.3);
  dish.quadTo(0, r * 1.4, r, -r * 0.3);
  dish.quadTo(0, r * 0.4, -r, -r * 0.3);
  Fill(p, dish, kind == 1 ? c.accent : c.light);
  SetOutline(p, 1.0);
  p.drawLine(QPointF(0, r * 0.5), QPointF(0, -r));
  Disc(p, QPointF(0, -r), 1.8, c.accent, 0.8);
  if (kind == 1) {
    SetOutline(p, 1.0, c.light);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // spans 30 to 150 degrees, over the top of the dish.
    p.drawArc(QRectF(-17, -17, 34, 34), 30 * 16, 120 * 16);
  }
}

void DrawArtilleryBase(QPainter& p, const SidePalette& c, int v) {
  SetOutline(p, 1.0);
  p.setBrush(c.hullDark);
  QPolygonF oct;
  for (int i = 0; i < 8; ++i) {
    // Starting at 22.5 degrees puts flat sides, not corners, towards the cell edges.
    const double a = M_PI / 8 + i * M_PI / 4;
    oct << QPointF(13.5 * std::cos(a), 13.5 * std::sin(a));
  }
  p.drawPolygon(oct);
  if (v >= 2) Disc(p, QPointF(0, 0), 10.5, c.accentDark);
}

void DrawArtilleryTurret(QPainter& p, const SidePalette& c, int v) {
  // From variant 3 on there are two barrels, 2.5 to either side of the axis. They are drawn before
  // the cap, which hides their inner ends.
  const int barrels = v >= 3 ? 2 : 1;
  const double len = 12 + v * 1.5;
  SetOutline(p, 1.0);
  p.setBrush(c.hull);
  for (int b = 0; b < barrels; ++b) {
    const double y = barrels == 1 ? 0 : (b == 0 ? -2.5 : 2.5);
    p.drawRect(QRectF(0, y - 1.3, len + 5, 2.6));
  }
  Disc(p, QPointF(0, 0), 7 + (v >= 4 ? 1.5 : 0), c.accent);
  Disc(p, QPointF(0, 0), 3, c.light, 0.8);
}

// ---- two-cell ships: x from -L (stern) to +L (bow); the middle is the family's belt ----

double BeltOf(Kind k) { return BeltHalfWidth(HullCodeOf(k)); }

// Takes its colours from kBelt and kBeltDark and not from a palette, so a hull piece needs no
// faction. The shape is unchanged by a half turn, which lets DrawHullPiece manage with two angles
// for four diagonal headings.
void DrawBelt(QPainter& p, double w) {
  SetOutline(p, 1.0);
  p.setBrush(kBelt);
  p.drawRect(QRectF(-(w + 2), -w, 2 * (w + 2), 2 * w));
  SetOutline(p, 1.0, kBeltDark);
  p.drawLine(QPointF(-2, -w + 2), QPointF(-2, w - 2));
  p.drawLine(QPointF(2, -w + 2), QPointF(2, w - 2));
}

void DrawCruiser(QPainter& p, const SidePalette& c, int v, double L) {
  // The outline narrows to W between x = W + 2 and -W - 2, exactly the belt's rectangle. Parts
  // fore and aft are placed from W or L, so they keep their distance from the belt or the ends
  // when L changes.
  const double W = BeltOf(Kind::Cruiser);
  const double m = 14 + v * 0.7;  // widest beam
  Fill(p, Sym({{L, 0}, {L - 12, 5}, {L - 20, 9}, {L - 25, m}, {m + 2, m}, {W + 2, W}, {-W - 2, W}, {-m - 2, m},
               {-L + 10, m + 1}, {-L + 2, m - 2}, {-L, 4}}), c.hull);
  Fill(p, Sym({{L - 8, 0}, {L - 20, 4}, {W + 4, 4}, {W + 4, 0.1}}), c.accent);
  Fill(p, Sym({{-W - 4, 0}, {-W - 4, 4}, {-L + 8, 5}, {-L + 6, 0.1}}), c.accent);
  Turret(p, c, QPointF(L - 20, 0), 3.4, 11);
  Turret(p, c, QPointF(W + 8, 0), 3.4, 10);
  if (v >= 2) Turret(p, c, QPointF(-W - 8, m - 4), 2.4, 7), Turret(p, c, QPointF(-W - 8, -m + 4), 2.4, 7);
  if (v == 3) Disc(p, QPointF(-L + 14, 0), 3, c.light);
  Glow(p, QPointF(-L - 1, 5), 1.5, 2.2, c.engine);
  Glow(p, QPointF(-L - 1, -5), 1.5, 2.2, c.engine);
  // Painted last, so that the hull details cannot show on the belt.
  DrawBelt(p, W);
}

void DrawBattleship(QPainter& p, const SidePalette& c, int v, double L) {
  const double W = BeltOf(Kind::Battleship);
  const double m = 17 + (v >= 1 ? 1 : 0);
  Fill(p, Sym({{L, 0}, {L - 8, 5}, {L - 18, 9}, {L - 22, m}, {m + 2, m}, {W + 2, W}, {-W - 2, W}, {-m - 2, m},
               {-L + 6, m}, {-L, m - 5}}), c.hull);
  Fill(p, Sym({{L - 6, 0}, {L - 18, 6}, {W + 4, 6}, {W + 4, 0.1}}), c.accent);
  Fill(p, Sym({{-W - 4, 0}, {-W - 4, 6}, {-L + 5, 6}, {-L + 5, 0.1}}), c.accentDark);
  Turret(p, c, QPointF(L - 18, 0), 4, 12);
  Turret(p, c, QPointF(W + 9, 0), 4, 12);
  // Its barrel reaches from -W - 9 to -W + 3 and so crosses the belt's edge at -W - 2; the belt
  // drawn at the end covers the muzzle.
  Turret(p, c, QPointF(-W - 9, 0), 4, 12);
  Turret(p, c, QPointF(-L + 12, 0), 3.4, 9);
  if (v >= 1) Turret(p, c, QPointF(W + 8, m - 4), 2.2, 6), Turret(p, c, QPointF(W + 8, -m + 4), 2.2, 6);
  if (v == 2) Disc(p, QPointF(L - 30, m - 3), 2.2, c.light), Disc(p, QPointF(L - 30, -m + 3), 2.2, c.light);
  Glow(p, QPointF(-L - 1, 6), 1.6, 2.6, c.engine);
  Glow(p, QPointF(-L - 1, -6), 1.6, 2.6, c.engine);
  DrawBelt(p, W);
}

void DrawMothership(QPainter& p, const SidePalette& c, int v, double L) {
  const double W = BeltOf(Kind::Mothership);
  const double m = 19 + (v >= 2 ? 1 : 0);
  Fill(p, Sym({{L, 0}, {L - 4, 6}, {L - 12, 9}, {L - 16, m}, {m + 2, m}, {W + 2, W}, {-W - 2, W}, {-m - 2, m},
               {-L + 4, m}, {-L, m - 6}}), c.hull);
  // Flight deck along the axis with its landing lights.
  SetOutline(p, 1.0);
  p.setBrush(c.hullDark);
  // The two deck strips start 4 beyond W on either side and so leave the belt clear. Their widths
  // come from L, and the deck lengthens with the ship.
  p.drawRect(QRectF(W + 4, -5, L - W - 12, 10));
  p.drawRect(QRectF(-L + 6, -5, L - W - 10, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(c.light);
  // The spacing is fixed, so the ship's length sets the number of lights: with W = 15 there are
  // two at L = 40 (x = 22 and 28) and three at L = 50.
  for (double x = W + 7; x < L - 10; x += 6) p.drawRect(QRectF(x, -0.8, 2.5, 1.6));
  for (double x = -W - 9; x > -L + 8; x -= 6) p.drawRect(QRectF(x, -0.8, 2.5, 1.6));
  Fill(p, Sym({{L - 2, 0}, {L - 10, 6}, {L - 12, 0.1}}), c.accent);
  SetOutline(p, 1.0);
  p.setBrush(c.accent);
  p.drawRect(QRectF(W + 6, m - 6, 10, 4));
  p.drawRect(QRectF(W + 6, -m + 2, 10, 4));
  p.drawRect(QRectF(-W - 16, m - 6, 10, 4));
  p.drawRect(QRectF(-W - 16, -m + 2, 10, 4));
  if (v == 1) Disc(p, QPointF(-L + 12, m - 4), 2.6, c.light), Disc(p, QPointF(-L + 12, -m + 4), 2.6, c.light);
  if (v == 3) Turret(p, c, QPointF(L - 18, m - 5), 2.4, 7), Turret(p, c, QPointF(L - 18, -m + 5), 2.4, 7);
  Glow(p, QPointF(-L - 1, 8), 1.6, 3, c.engine);
  Glow(p, QPointF(-L - 1, -8), 1.6, 3, c.engine);
  DrawBelt(p, W);
}

void DrawSingle(QPainter& p, const SidePalette& c, const RowDesign& d) {
  switch (d.kind) {
    case Kind::Transporter: DrawTransporter(p, c, d.variant); break;
    case Kind::Stealth: DrawStealth(p, c, d.variant); break;
    case Kind::Explorer: DrawExplorer(p, c, d.variant); break;
    case Kind::Gunboat: DrawGunboat(p, c, d.variant); break;
    case Kind::Frigate: DrawFrigate(p, c, d.variant); break;
    case Kind::Destroyer: DrawDestroyer(p, c, d.variant); break;
    case Kind::Fighter: DrawFighter(p, c, d.variant); break;
    case Kind::Interceptor: DrawInterceptor(p, c, d.variant); break;
    case Kind::Bomber: DrawBomber(p, c, d.variant); break;
    case Kind::Auxiliary: DrawAuxiliary(p, c, d.variant); break;
    // Kinds that are not one-cell ships turned by heading have their own painters, and nothing is
    // drawn for them here.
    default: break;
  }
}

// L is half the ship's length. Kinds other than these three draw nothing.
void DrawLong(QPainter& p, const SidePalette& c, Kind k, int v, double L) {
  if (k == Kind::Cruiser) DrawCruiser(p, c, v, L);
  if (k == Kind::Battleship) DrawBattleship(p, c, v, L);
  if (k == Kind::Mothership) DrawMothership(p, c, v, L);
}

QImage SingleCell(const SidePalette& c, const RowDesign& d, int col) {
  QImage img = Blank(42, 42);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Moved to the cell's centre before any rotation, so that the ship turns about that centre.
  p.translate(21, 21);
  switch (d.kind) {
    // The column is a variant here, not a heading; columns 4 to 7 repeat the first star.
    case Kind::WarStar: DrawWarStar(p, c, col < 4 ? col : 0); break;
    case Kind::Radar: DrawRadar(p, c, col); break;
    case Kind::Artillery:
      // Drawn before the rotation, so the base stays put in all columns and just the turret turns.
      DrawArtilleryBase(p, c, d.variant);
      p.rotate(45.0 * col);
      DrawArtilleryTurret(p, c, d.variant);
      break;
    default:
      p.rotate(45.0 * col);
      DrawSingle(p, c, d);
  }
  p.end();
  return FinishMasked(img);
}

// Both halves of a two-cell ship at heading h: the ship is drawn on a 3 x 3 cell canvas with the
// main cell in the middle and clipped to its two cells plus the belt, so that what falls into the
// two cells beside a diagonal ship is exactly the hull piece of its hull code.
void TwoCell(const SidePalette& c, Kind k, int v, int h, QImage& front, QImage& rear) {
  QImage canvas = Blank(126, 126);
  const QPointF d = HeadingVector(h);
  // The rear cell lies one step against the heading. For h = 0 its centre is (21, 63) and the
  // ship's middle (42, 63); for h = 1 they are (21, 21) and (42, 42), the point where four cells
  // meet.
  const QPointF mainCentre(63, 63), rearCentre = mainCentre - d * 42;
  const QPointF mid = (mainCentre + rearCentre) / 2;
  const bool diagonal = (h % 2) == 1;
  // Two cells measure 84 in a row but about 119 from corner to corner, so a diagonal ship can be
  // longer.
  const double L = diagonal ? 50 : 40;
  const double W = BeltOf(k);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRect(QRectF(42, 42, 42, 42));
  clip.addRect(QRectF(rearCentre.x() - 21, rearCentre.y() - 21, 42, 42));
  QPainterPath belt;
  // One pixel larger than the belt on each side, so that the clip does not cut off its outline.
  belt.addRect(QRectF(-(W + 3), -(W + 1), 2 * (W + 3), 2 * (W + 1)));
  QTransform t;
  t.translate(mid.x(), mid.y());
  t.rotate(45.0 * h);
  // Diagonal ships are drawn slimmer so the marking icon and pips beside them stay in view.
  if (diagonal) t.scale(1.0, kDiagonalBeam);
  // Set while the painter still has no transform, because the clip is in canvas coordinates. t
  // must already hold the diagonal squeeze here, or the belt's clip would be wider than the belt
  // drawn.
  p.setClipPath(clip.united(t.map(belt)));
  p.setTransform(t);
  DrawLong(p, c, k, v, L);
  p.end();
  QImage done = FinishMasked(canvas);
  // What the belt left in the two neighbouring cells is dropped here; DrawHullPiece draws those
  // parts again on their own.
  front = done.copy(42, 42, 42, 42);
  rear = done.copy(int(rearCentre.x()) - 21, int(rearCentre.y()) - 21, 42, 42);
}

}  // namespace

// Half the belt's width before any diagonal squeeze. It is used by the ships and by DrawHullPiece,
// so a change here moves both together. Code 1 has a width too, although HullCodeOf does not
// return it.
double BeltHalfWidth(int hullCode) {
  switch (hullCode) {
    case 2: return 10;
    case 3: return 13;
    case 1: return 11;
    default: return 15;
  }
}

std::vector<QImage> DrawUnitPictures(bool computer) {
  const SidePalette& c = computer ? ComputerPalette() : PlayerPalette();
  // Sized in full at the start, as cells are written out of order and the reference below must
  // stay valid.
  std::vector<QImage> out(kUnitRows * kUnitCols);
  for (int row = 0; row < kUnitRows; ++row) {
    const RowDesign d = DesignOfRow(row);
    for (int col = 0; col < kUnitCols; ++col) {
      QImage& cell = out[row * kUnitCols + col];
      if (d.kind == Kind::None) {
        cell = FinishMasked(Blank(42, 42));
      } else if (d.kind == Kind::Cruiser || d.kind == Kind::Battleship || d.kind == Kind::Mothership) {
        // Rows are visited upwards, so the front row has already stored this picture; drawing here
        // would overwrite it. Row 2, column 3 also fills row 3, column 3.
        if (d.rear) continue;  // filled with the front row
        QImage front, rear;
        // The column is passed on as the heading and indexes the eight entries of HeadingVector.
        TwoCell(c, d.kind, d.variant, col, front, rear);
        cell = front;
        out[(row + 1) * kUnitCols + col] = rear;
      } else {
        cell = SingleCell(c, d, col);
      }
    }
  }
  return out;
}

QImage DrawHullPiece(int hullCode, int direction) {
  // Checked first because direction indexes the corner table below, whose entry 0 is just a
  // filler.
  if (hullCode < 0 || hullCode > 3 || direction < 1 || direction > 4)
    throw std::runtime_error("hull piece out of range");
  // The ship's middle lies on a corner of the neighbouring cell: top left for direction 1, then
  // clockwise. The belt is centred there, and the image border keeps the part inside this cell.
  static const QPointF corner[5] = {{}, {0, 0}, {42, 0}, {42, 42}, {0, 42}};
  // Directions 2 and 4 lie on ships running top-left to bottom-right (45 degrees), 1 and 3 on the
  // other diagonal (135 degrees).
  const double angle = (direction == 2 || direction == 4) ? 45.0 : 135.0;
  QImage img = Blank(42, 42);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The same order as in TwoCell: move, turn, then squeeze. Scaling after the rotation narrows the
  // beam and leaves the length alone; a battleship's half-width of 13 becomes 7.15.
  p.translate(corner[direction]);
  p.rotate(angle);
  p.scale(1.0, kDiagonalBeam);
  DrawBelt(p, BeltHalfWidth(hullCode));
  p.end();
  return FinishMasked(img);
}

QImage DrawFamilySilhouette(int family) {
  // A faint outline of the family's shape: a contact that was seen here.
  SidePalette ghost{QColor(90, 40, 40), QColor(70, 30, 30), QColor(120, 50, 50),
                    QColor(80, 30, 30), QColor(150, 70, 70), QColor(150, 70, 70)};
  QImage img = Blank(42, 42);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(21, 19);
  RowDesign d;
  // A family number not handled here or in the test below draws nothing, and the result is an
  // empty cell.
  switch (family) {
    case 8: d = {Kind::Transporter, 1}; break;
    case 9: d = {Kind::Stealth, 1}; break;
    case 10: d = {Kind::Explorer, 0}; break;
    case 11: d = {Kind::Frigate, 1}; break;
    case 12: d = {Kind::Destroyer, 1}; break;
    case 14: d = {Kind::WarStar, 0}; break;
    case 17: d = {Kind::Gunboat, 1}; break;
    default: break;
  }
  if (family == 13 || family == 15 || family == 16) {
    const Kind k = family == 13 ? Kind::Cruiser : family == 15 ? Kind::Battleship : Kind::Mothership;
    // A two-cell ship of length 80 shrinks to 36 and fits one cell.
    p.scale(0.45, 0.45);
    DrawLong(p, ghost, k, 0, 40);
  } else if (d.kind == Kind::WarStar) {
    p.scale(0.8, 0.8);
    DrawWarStar(p, ghost, 0);
  } else if (d.kind != Kind::None) {
    DrawSingle(p, ghost, d);
  }
  p.end();
  // One dim red by brightness, and a dashed look: some pixels of every other row left out.
  QImage done = FinishMasked(img);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const QRgb c = done.pixel(x, y);
      // Background pixels must keep this exact value; recoloured, they would show as a red square.
      if (c == kTransparent) continue;
      // Weighted brightness in which green counts most. A pixel (90, 40, 40) gives 55 and becomes
      // (115, 37, 37); the cap of 250 is reached from 190 upwards.
      const int l = (qRed(c) * 3 + qGreen(c) * 5 + qBlue(c) * 2) / 10;
      done.setPixel(x, y, qRgb(std::min(250, 60 + l), 24 + l / 4, 24 + l / 4));
    }
  // Clears every fourth pixel of the odd rows, shifted by two from one odd row to the next: x = 0,
  // 4, 8 in row 1 and x = 2, 6, 10 in row 3.
  for (int y = 1; y < 42; y += 2)
    for (int x = 0; x < 42; ++x)
      if ((x + y) % 4 == 1) done.setPixel(x, y, kTransparent);
  return done;
}

}  // namespace hv::art
