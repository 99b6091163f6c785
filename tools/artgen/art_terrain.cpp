/*
 * Paints the terrain tile sets: 250 cells of 42 x 42 pixels per set, ten to a row. ThemeOf turns
 * the set number into a palette and a seed. DrawTileSet first fills each index with a single-cell
 * picture, then lays the multi-cell bodies listed by TerrainBodies over their blocks, and last
 * passes the tiles through FinishMasked. The body pass has to come second because it overwrites
 * singles already there. Seeds are computed from the set number and the tile or body position, so
 * a picture does not depend on what was drawn before it.
 */
#include "art_terrain.h"

#include <algorithm>
#include <cmath>

namespace hv::art {
namespace {

// Smooth value noise in [0, 1].
class Noise {
 public:
  // The seed is the whole state, so a sample depends on seed and coordinates alone, whatever the
  // order of the calls.
  explicit Noise(uint32_t seed) : seed_(seed) {}
  double operator()(double x, double y) const {
    // floor and not a plain cast, because craters are sampled at negative coordinates: -0.25 has
    // to land in lattice cell -1 with fraction 0.75, where truncation would give cell 0 and a
    // negative fraction.
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    // Smoothstep weights have zero slope at 0 and 1, so neighbouring lattice cells meet without a
    // crease.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Hash(xi, yi), b = Hash(xi + 1, yi), c = Hash(xi, yi + 1), d = Hash(xi + 1, yi + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
  }
  // Adds octaves of halving weight and divides by the total weight, 0.9375 for four octaves, which
  // keeps the result in [0, 1]. oct must be at least 1, or the division becomes 0 / 0.
  double Fbm(double x, double y, int oct = 4) const {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < oct; ++i) {
      sum += amp * (*this)(x, y);
      norm += amp;
      // A little over 2, so that the lattice points of successive octaves mostly do not fall on
      // one another.
      x *= 2.03;
      y *= 2.03;
      amp *= 0.5;
    }
    return sum / norm;
  }

 private:
  // Works on unsigned values, where overflow wraps by definition and negative cells are allowed.
  // The low 24 bits are divided by 2^24 - 1, so both 0 and 1 can occur.
  double Hash(int x, int y) const {
    uint32_t h = seed_ ^ (uint32_t(x) * 374761393u) ^ (uint32_t(y) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffffff) / 16777215.0;
  }
  uint32_t seed_;
};

// Blends from a at t = 0 to b at t = 1. The clamp is needed because DrawBody passes values outside
// that range, and an extrapolated channel could leave 0..255. Alpha is not carried over: the
// result is opaque.
QColor Mix(QColor a, QColor b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                int(a.blue() + (b.blue() - a.blue()) * t));
}

// A factor above 1 brightens: red 140 at 1.25 gives 175. Channels are capped one by one, so a
// strong k shifts the hue once one of them reaches 255.
QColor Shade(QColor c, double k) {
  k = std::max(0.0, k);
  return QColor(std::min(255, int(c.red() * k)), std::min(255, int(c.green() * k)),
                std::min(255, int(c.blue() * k)));
}

// Per tile set: the colours of its planets, rocks, nebulae and grounds.
struct Theme {
  // Used in pairs: planetA with planetB, gas1 with gas2 and rock with rockDark are the two ends of
  // a blend, while groundDark draws the details on ground.
  QColor planetA, planetB, rock, rockDark, nebula, ground, groundDark, gas1, gas2, metal;
  uint32_t seed;
};

Theme ThemeOf(int n) {
  static const Theme themes[] = {
      {QColor(70, 120, 200), QColor(40, 150, 80), QColor(140, 130, 120), QColor(80, 74, 70),
       QColor(90, 50, 140), QColor(128, 124, 116), QColor(96, 92, 86), QColor(200, 160, 110),
       QColor(150, 100, 70), QColor(120, 130, 140), 11},
      {QColor(200, 90, 50), QColor(150, 60, 40), QColor(150, 100, 80), QColor(90, 56, 44),
       QColor(140, 40, 50), QColor(160, 100, 70), QColor(120, 72, 52), QColor(230, 150, 80),
       QColor(180, 80, 50), QColor(130, 120, 110), 22},
      {QColor(170, 210, 235), QColor(110, 160, 200), QColor(170, 180, 190), QColor(100, 110, 124),
       QColor(50, 90, 150), QColor(190, 200, 210), QColor(150, 160, 175), QColor(150, 200, 220),
       QColor(90, 140, 190), QColor(140, 150, 165), 33},
      {QColor(60, 160, 70), QColor(120, 170, 60), QColor(120, 120, 90), QColor(70, 70, 50),
       QColor(40, 110, 80), QColor(110, 130, 90), QColor(80, 96, 64), QColor(170, 190, 110),
       QColor(90, 140, 70), QColor(110, 125, 115), 44},
      {QColor(210, 170, 90), QColor(180, 120, 60), QColor(140, 120, 90), QColor(84, 70, 50),
       QColor(130, 90, 40), QColor(170, 150, 110), QColor(130, 112, 80), QColor(235, 200, 130),
       QColor(200, 140, 80), QColor(140, 135, 120), 55},
      {QColor(180, 40, 30), QColor(80, 30, 30), QColor(90, 80, 80), QColor(50, 40, 40),
       QColor(150, 50, 20), QColor(90, 70, 66), QColor(60, 46, 44), QColor(220, 90, 40),
       QColor(140, 40, 30), QColor(110, 100, 100), 66},
      {QColor(160, 90, 200), QColor(80, 190, 190), QColor(130, 120, 160), QColor(70, 64, 96),
       QColor(120, 40, 160), QColor(140, 130, 170), QColor(100, 92, 130), QColor(190, 140, 220),
       QColor(100, 160, 200), QColor(130, 130, 160), 77},
      {QColor(100, 110, 130), QColor(150, 150, 160), QColor(120, 120, 126), QColor(70, 70, 78),
       QColor(60, 70, 110), QColor(118, 122, 130), QColor(84, 88, 96), QColor(170, 170, 180),
       QColor(110, 115, 130), QColor(150, 156, 166), 88},
  };
  // Set numbers start at 1, and anything lower falls back to the first palette. Set 9 gives (9 -
  // 1) % 8 = 0, the palette of set 1, but with seed 11 + 9000 instead of 11 + 1000.
  Theme t = themes[(std::max(1, n) - 1) % 8];
  t.seed += uint32_t(n) * 1000u;  // tile sets past 8 reuse a palette with other shapes
  return t;
}

enum class Body { Planet, RingedPlanet, GasGiant, Moon, Asteroids, Nebula, Station };

// A body of size s cells drawn on an ARGB canvas of s x 42 pixels; r is the radius limit.
QImage DrawBody(Body kind, int s, const Theme& th, uint32_t seed) {
  const int size = s * 42;
  QImage img = Blank(size, size);
  const Noise noise(seed);
  Rng rng(seed);
  const double cx = size / 2.0, cy = size / 2.0;
  // A five-cell body has no corner cells: keep it inside the cross of 21 cells.
  const double R = s == 5 ? 86 : size / 2.0 - 3;
  if (kind == Body::Planet || kind == Body::Moon || kind == Body::GasGiant || kind == Body::RingedPlanet) {
    const double pr = kind == Body::RingedPlanet ? R * 0.62 : R;
    const QColor a = kind == Body::Moon ? th.rock : kind == Body::GasGiant ? th.gas1 : th.planetA;
    const QColor b = kind == Body::Moon ? th.rockDark : kind == Body::GasGiant ? th.gas2 : th.planetB;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const double dx = (x + 0.5 - cx) / pr, dy = (y + 0.5 - cy) / pr;
        const double d2 = dx * dx + dy * dy;
        // Pixels off the disc stay transparent, and the square root below is kept from a negative
        // argument.
        if (d2 > 1) continue;
        // Height of the sphere towards the viewer, which completes the unit normal with dx and dy.
        // The light comes from the upper left: at the centre of the disc it is 0.25 + 0.85 * 0.63,
        // about 0.79, and the far limb is held at 0.12 instead of going black.
        const double nz = std::sqrt(1 - d2);
        const double light = std::clamp(0.25 + 0.85 * (-0.55 * dx - 0.55 * dy + 0.63 * nz), 0.12, 1.15);
        double t;
        // The sine runs along dy and makes bands, which the noise inside it bends; the other
        // bodies take the noise directly and come out patchy.
        if (kind == Body::GasGiant || kind == Body::RingedPlanet)
          t = 0.5 + 0.5 * std::sin(dy * 9 + 2.5 * noise.Fbm(dx * 3 + 5, dy * 3, 3));
        else
          t = noise.Fbm(dx * 3 + 10, dy * 3 + 10, 5);
        // Stretches the middle of the noise range: t up to 0.35 gives pure a, 0.6 an even mix,
        // 0.85 and above pure b.
        QColor c = Mix(a, b, (t - 0.35) * 2);
        if (kind == Body::Moon) {
          const double crater = noise.Fbm(dx * 7, dy * 7, 2);
          if (crater > 0.66) c = Shade(c, 0.7);
        }
        img.setPixelColor(x, y, Shade(c, light));
      }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (kind == Body::RingedPlanet) {
      // The ring: the back half behind the planet is hidden by the disc already drawn, so draw
      // the whole ellipse first on a layer and only its front part over the planet.
      QImage ring = Blank(size, size);
      QPainter rp(&ring);
      rp.setRenderHint(QPainter::Antialiasing);
      rp.translate(cx, cy);
      rp.rotate(-18);
      rp.setBrush(Qt::NoBrush);
      for (int k = 0; k < 3; ++k) {
        rp.setPen(QPen(Mix(th.gas1, th.metal, k * 0.4), 3.5));
        rp.drawEllipse(QPointF(0, 0), R * (0.86 + k * 0.06), R * (0.3 + k * 0.02));
      }
      rp.end();
      QImage front = img.copy();
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const QColor rc = ring.pixelColor(x, y);
          // Faint antialiased edge pixels are dropped and the rest written opaque, because
          // setPixelColor replaces a pixel and does not blend.
          if (rc.alpha() < 100) continue;
          const bool behind = y < cy - (x - cx) * std::tan(-18 * M_PI / 180) - 1 &&
                              front.pixelColor(x, y).alpha() > 0;
          if (!behind) img.setPixelColor(x, y, QColor(rc.red(), rc.green(), rc.blue()));
        }
    }
    p.end();
  } else if (kind == Body::Asteroids) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int count = s * s * 4;
    for (int i = 0; i < count; ++i) {
      // The square root evens out the density over the disc; a plain uniform distance would crowd
      // the middle. The largest rock reaches 9 * 1.15 = 10.35 pixels, which the margin of 10 and
      // the space outside R take up.
      const double a = rng.Range(0, 2 * M_PI), d = std::sqrt(rng.Uniform()) * (R - 10);
      const QPointF c(cx + std::cos(a) * d, cy + std::sin(a) * d);
      const double r = rng.Range(3, 9);
      QPolygonF poly;
      for (int k = 0; k < 8; ++k) {
        const double ang = k * M_PI / 4, rr = r * rng.Range(0.7, 1.15);
        poly << c + QPointF(std::cos(ang) * rr, std::sin(ang) * rr);
      }
      SetOutline(p, 1.0);
      p.setBrush(Mix(th.rock, th.rockDark, rng.Uniform()));
      p.drawPolygon(poly);
      p.setPen(Qt::NoPen);
      p.setBrush(Shade(th.rock, 1.25));
      p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.3), r * 0.25, r * 0.25);
    }
  } else if (kind == Body::Nebula) {
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const double dx = (x + 0.5 - cx) / R, dy = (y + 0.5 - cy) / R;
        const double d = std::sqrt(dx * dx + dy * dy);
        // Subtracting the distance thins the cloud outwards: at the centre noise of 0.12 is enough
        // to show, at distance 1 it takes 0.67.
        const double v = noise.Fbm(x / 30.0, y / 30.0, 5) - d * 0.55;
        if (v < 0.12) continue;
        img.setPixelColor(x, y, Shade(th.nebula, 0.5 + v));
      }
  } else {  // station complex: decks, pylons and lights
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    SetOutline(p, 1.0);
    p.setBrush(Shade(th.metal, 0.8));
    p.drawEllipse(QPointF(cx, cy), R * 0.9, R * 0.9);
    p.setBrush(th.metal);
    p.drawEllipse(QPointF(cx, cy), R * 0.55, R * 0.55);
    // Each pylon runs from 0.5 R to 0.88 R, so it overlaps the rim of the inner deck at 0.55 R and
    // stops short of the outer one at 0.9 R. save and restore keep the turns from adding up.
    for (int k = 0; k < 6; ++k) {
      p.save();
      p.translate(cx, cy);
      p.rotate(k * 60);
      p.setBrush(Shade(th.metal, 0.65));
      p.drawRect(QRectF(R * 0.5, -4, R * 0.38, 8));
      p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 120));
    // Lights stand 30 degrees apart and pylons 60, both counted from 0, so every second light sits
    // on a pylon.
    for (int k = 0; k < 12; ++k) {
      const double a = k * M_PI / 6;
      p.drawEllipse(QPointF(cx + std::cos(a) * R * 0.72, cy + std::sin(a) * R * 0.72), 1.6, 1.6);
    }
    p.setBrush(QColor(60, 200, 255));
    p.drawEllipse(QPointF(cx, cy), R * 0.18, R * 0.18);
  }
  return img;
}

// Single-cell pieces.
QImage SingleRock(const Theme& th, uint32_t seed, int rocks) {
  Body kind = Body::Asteroids;
  (void)kind;
  QImage img = Blank(42, 42);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(seed);
  for (int i = 0; i < rocks; ++i) {
    const QPointF c(rng.Range(10, 32), rng.Range(10, 32));
    // Where there are several rocks, one reaches at most 9 * 1.1 = 9.9 pixels, and centres from 10
    // to 32 keep it inside the cell.
    const double r = rocks == 1 ? 14 : rng.Range(4, 9);
    QPolygonF poly;
    for (int k = 0; k < 9; ++k) {
      const double a = k * 2 * M_PI / 9, rr = r * rng.Range(0.7, 1.1);
      poly << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    SetOutline(p, 1.0);
    p.setBrush(Mix(th.rock, th.rockDark, rng.Uniform()));
    p.drawPolygon(poly);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(th.rock, 1.25));
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.35), r * 0.28, r * 0.22);
  }
  return img;
}

// A cell-filling ground whose edge band is plain, so any two such tiles join without a seam.
QImage Ground(QColor base, QColor dark, uint32_t seed, int features, bool deck) {
  QImage img(42, 42, QImage::Format_ARGB32);
  // Filled, not blank, so that the ground covers the cell completely.
  img.fill(base);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(seed);
  if (deck) {
    p.setPen(QPen(dark, 1));
    p.drawLine(QPointF(21, 4), QPointF(21, 38));
    p.drawLine(QPointF(4, 21), QPointF(38, 21));
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    // i % 2 picks the column and i / 2 the row, giving rivets at 11 and 31 on both axes.
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(i % 2 ? 31 : 11, i / 2 ? 31 : 11), 1.3, 1.3);
  }
  for (int i = 0; i < features; ++i) {
    // With radii up to 6 the craters stay between 4 and 38, apart from half a pixel of outline. A
    // wider range would run into the plain edge band that the joins rely on.
    const QPointF c(rng.Range(10, 32), rng.Range(10, 32));
    const double r = rng.Range(2.5, 6);
    p.setPen(QPen(dark, 1));
    p.setBrush(Shade(base, 0.85));
    p.drawEllipse(c, r, r);
  }
  return img;
}

// Style 0 leaves gaps where the noise does not beat the distance from the centre; the other styles
// colour the whole cell, and style 2 adds a bolt on top.
QImage DarkPiece(const Theme& th, uint32_t seed, int style) {
  QImage img = Blank(42, 42);
  const Noise noise(seed);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const double dx = (x - 20.5) / 20.0, dy = (y - 20.5) / 20.0;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (style == 0) {  // nebula puff
        const double v = noise.Fbm(x / 12.0, y / 12.0, 4) - d * 0.5;
        if (v > 0.1) img.setPixelColor(x, y, Shade(th.nebula, 0.45 + v));
      } else if (style == 1) {  // dense nebula filling the cell
        img.setPixelColor(x, y, Shade(th.nebula, 0.35 + 0.25 * noise.Fbm(x / 10.0, y / 10.0, 3)));
      } else {  // ion storm
        img.setPixelColor(x, y, Shade(th.nebula.darker(160), 0.7 + 0.3 * noise.Fbm(x / 8.0, y / 8.0, 3)));
      }
    }
  if (style == 2) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(170, 200, 255), 1.2));
    Rng rng(seed);
    QPointF a(rng.Range(6, 36), 3);
    // Five steps of 7.5 take the bolt from y = 3 to y = 40.5. Sideways steps can add up to 40
    // pixels, and what leaves the image is clipped.
    for (int k = 0; k < 5; ++k) {
      QPointF b(a.x() + rng.Range(-8, 8), a.y() + 7.5);
      p.drawLine(a, b);
      a = b;
    }
  }
  return img;
}

QImage BlackHole() {
  QImage img = Blank(42, 42);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const double d = std::hypot(x - 20.5, y - 20.5);
      if (d > 19) continue;
      // A bell curve round radius 12: there the colour is (210, 126, 80), while at the centre the
      // exponent is about -16 and the dark base (10, 6, 20) remains.
      const double ring = std::exp(-std::pow((d - 12) / 3.0, 2));
      img.setPixelColor(x, y, QColor(int(10 + 200 * ring), int(6 + 120 * ring), int(20 + 60 * ring)));
    }
  return img;
}

QImage Fortress(const Theme& th) {
  QImage img = Blank(42, 42);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  SetOutline(p, 1.0);
  p.setBrush(th.groundDark);
  p.drawEllipse(QPointF(21, 21), 19, 19);
  p.setBrush(th.metal);
  p.drawRect(QRectF(9, 9, 24, 24));
  p.setBrush(Shade(th.metal, 1.2));
  p.drawEllipse(QPointF(21, 21), 8, 8);
  p.setBrush(QColor(200, 40, 30));
  p.drawEllipse(QPointF(21, 21), 3, 3);
  return img;
}

QImage GunPad(const Theme& th) {
  // With no features to place, Ground draws no random numbers, so the seed does not change this
  // tile.
  QImage img = Ground(th.metal, Shade(th.metal, 0.6), th.seed + 59, 0, true);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(230, 190, 40), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(21, 21), 13, 13);
  return img;
}

}  // namespace

const std::vector<TerrainBody>& TerrainBodies() {
  // Blocks must not overlap, or the later body overwrites the earlier one. The two five-cell
  // bodies do share cell (18, 4), which works because it is a corner of both and DrawTileSet skips
  // corners. Blocks start at row 6, clear of the fixed tiles 0 to 59, and must end within 25 rows
  // and 10 columns. The order counts too, since DrawTileSet deals out kinds by it.
  static const std::vector<TerrainBody> bodies = {
      {6, 0, 3},  {6, 3, 3},  {6, 6, 3},  {9, 0, 3},  {9, 3, 3},  {9, 6, 3},  {14, 5, 3},
      {12, 0, 2}, {12, 2, 2}, {12, 4, 2}, {12, 6, 2}, {12, 8, 2}, {14, 8, 2}, {16, 8, 2},
      {19, 0, 2}, {19, 2, 2}, {21, 0, 2}, {21, 2, 2}, {14, 0, 5}, {18, 4, 5},
  };
  return bodies;
}

std::vector<QImage> DrawTileSet(int n) {
  const Theme th = ThemeOf(n);
  std::vector<QImage> tiles(250);
  Rng rng(th.seed);
  for (int t = 0; t < 250; ++t) {
    QImage img;
    // Unsigned arithmetic, so the products may wrap. The tile number in the seed gives two rock
    // tiles of equal count different shapes.
    const uint32_t s = th.seed * 7919u + uint32_t(t) * 104729u;
    if (t == 0) img = Blank(42, 42);                                      // solid, no picture
    else if (t <= 4) img = SingleRock(th, s, t);                           // rocks
    else if (t <= 7) {                                                     // moonlets
      img = DrawBody(t == 6 ? Body::Planet : Body::Moon, 1, th, s);
    } else if (t == 8) img = Fortress(th);                                 // fortified base
    else if (t == 9) img = BlackHole();
    else if (t <= 19) img = SingleRock(th, s, 3 + (t % 4));                // asteroid belt
    else if (t <= 29) img = Ground(th.ground, th.groundDark, s, t % 5, false);  // moon surface
    else if (t <= 39) img = DarkPiece(th, s, 0);                           // nebula puffs
    else if (t <= 49) img = DarkPiece(th, s, 1);                           // dense nebula
    else if (t <= 55) img = DarkPiece(th, s, 2);                           // ion storm
    else if (t <= 58) img = Ground(th.metal, Shade(th.metal, 0.6), s, 0, true);  // station decks
    else if (t == 59) img = GunPad(th);                                    // gun platform
    else img = SingleRock(th, s, 1 + (t % 5));                             // spare singles
    tiles[t] = img;
  }
  // Seven kinds for the seven three-cell bodies, and below eleven for the eleven two-cell ones,
  // handed out in list order. A body inserted in the middle of TerrainBodies changes the kind of
  // the later ones of its size.
  static const Body kinds3[] = {Body::Planet, Body::GasGiant, Body::Moon, Body::Asteroids,
                                Body::Nebula, Body::Station, Body::RingedPlanet};
  static const Body kinds2[] = {Body::Moon, Body::Planet, Body::Asteroids, Body::Station, Body::GasGiant,
                                Body::Planet, Body::Moon, Body::Nebula, Body::Asteroids, Body::Planet,
                                Body::Moon};
  int i3 = 0, i2 = 0;
  for (const TerrainBody& b : TerrainBodies()) {
    Body kind = b.size == 5 ? (b.row == 14 ? Body::RingedPlanet : Body::Planet)
                            : b.size == 3 ? kinds3[i3++ % 7] : kinds2[i2++ % 11];
    // Seeded by the block's top-left tile, so moving a body also changes its shape: block (14, 5)
    // adds 145 * 31 = 4495.
    const QImage body = DrawBody(kind, b.size, th, th.seed + uint32_t(b.row * 10 + b.col) * 31u);
    for (int dr = 0; dr < b.size; ++dr)
      for (int dc = 0; dc < b.size; ++dc) {
        const bool corner = b.size == 5 && (dr == 0 || dr == 4) && (dc == 0 || dc == 4);
        if (corner) continue;
        // Replaces the spare single drawn above. For block (14, 5), dr = 1 and dc = 2 give tile 15
        // * 10 + 7 = 157.
        tiles[(b.row + dr) * 10 + b.col + dc] = body.copy(dc * 42, dr * 42, 42, 42);
      }
  }
  for (QImage& t : tiles) t = FinishMasked(t);
  return tiles;
}

QImage TileSetSheet(int n) {
  const std::vector<QImage> tiles = DrawTileSet(n);
  Sheet sheet(25, 10, 42, 42);
  // The inverse of the row x 10 + column numbering: tile 137 goes to row 13, column 7.
  for (int t = 0; t < 250; ++t) sheet.Put(t / 10, t % 10, tiles[t]);
  return sheet.image();
}

}  // namespace hv::art
