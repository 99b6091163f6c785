/*
 * Paints the game's screen pictures in code and writes them as BMP or JPEG below BMP/MENI. Most
 * come from a scene description that is painted in layers: gradient, nebula, stars, planets,
 * ships, then an optional darkening. The emblem, logo, flags, card backs, strip and technology
 * picture have painters of their own. Every scene seeds its own generator, so changing one leaves
 * the random layout of the others as it was. The public function at the end runs through the
 * pictures in a fixed order and records each relative path once its writer has returned.
 */
#include "art_pictures.h"

#include "art_common.h"
#include "art_sheets.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace hv::art {
namespace {

// Position and radius are in pixels, a is the lit colour and b the shaded one. The centre may lie
// outside the picture: y = 700 with r = 330 in a 600-pixel-high scene shows only a dome from y =
// 370 down.
struct Planet { double x, y, r; QColor a, b; bool ring; };

// The order makes the ring pass round the planet: first the whole ring, then the body over its
// middle, then the front half of the ring again. The atmosphere comes last, and save and restore
// keep the caller's pen and brush.
void PaintPlanet(QPainter& p, const Planet& pl) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(pl.x, pl.y);
  if (pl.ring) {
    p.setPen(QPen(QColor(pl.a.lighter(130).red(), pl.a.lighter(130).green(), pl.a.lighter(130).blue(), 170), pl.r * 0.035));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, pl.r * 1.9, pl.r * 0.5);
  }
  // The light centre sits up and to the left by 0.4 r each way. The far edge of the disc is then
  // about 1.57 r away, past the gradient's 1.5 r, so the lower right ends in the near-black last
  // colour.
  QRadialGradient g(c - QPointF(pl.r * 0.4, pl.r * 0.4), pl.r * 1.5);
  g.setColorAt(0, pl.a.lighter(140));
  g.setColorAt(0.5, pl.a);
  g.setColorAt(0.85, pl.b);
  g.setColorAt(1, QColor(4, 4, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, pl.r, pl.r);
  if (pl.ring) {  // front half of the ring over the planet
    p.setPen(QPen(pl.a.lighter(130), pl.r * 0.035));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock, so a start of
    // 180 and a span of 180 cover the lower half. The rectangle has the same half axes, 1.9 r and
    // 0.5 r, as the full ellipse above.
    p.drawArc(QRectF(c.x() - pl.r * 1.9, c.y() - pl.r * 0.5, pl.r * 3.8, pl.r * 1.0), 180 * 16, 180 * 16);
  }
  // A thin atmosphere rim.
  QRadialGradient rim(c, pl.r * 1.08);
  // The stops are fractions of 1.08 r. For r = 100 the glow starts at 97.2, peaks at 102.6 just
  // outside the disc and is gone at 108; the transparent centre leaves the body unchanged.
  rim.setColorAt(0.9, QColor(0, 0, 0, 0));
  rim.setColorAt(0.95, QColor(pl.a.red(), pl.a.green(), pl.a.blue(), 90));
  rim.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(rim);
  p.drawEllipse(c, pl.r * 1.08, pl.r * 1.08);
  p.restore();
}

// The outline is given with its nose along +x and is about 38 units long. Points are scaled, then
// rotated, then moved to `at`, so the pen width grows with the scale too, and a positive angle
// turns the nose downwards on the screen.
void PaintShipSilhouette(QPainter& p, QPointF at, double scale, double angle, QColor c) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(at);
  p.rotate(angle);
  p.scale(scale, scale);
  p.setPen(QPen(c.lighter(150), 0.6));
  p.setBrush(c);
  p.drawPolygon(QPolygonF({QPointF(20, 0), QPointF(6, 4), QPointF(-12, 5), QPointF(-16, 9), QPointF(-18, 9),
                           QPointF(-16, 3), QPointF(-18, 0), QPointF(-16, -3), QPointF(-18, -9),
                           QPointF(-16, -9), QPointF(-12, -5), QPointF(6, -4)}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 200, 255));
  p.drawEllipse(QPointF(-19, 0), 1.6, 2.4);
  p.restore();
}

// Call sites fill this by position, so a new field belongs at the end or every list below must
// change. Trailing fields left out keep their defaults: no ships, no darkening.
struct SceneSpec {
  int w, h;
  uint32_t seed;
  QColor top, bottom, nebula;
  std::vector<Planet> planets;
  int ships = 0;
  double dim = 1.0;  // below 1 darkens the whole scene for pictures that carry text
};

QImage Scene(const SceneSpec& s) {
  QImage img(s.w, s.h, QImage::Format_RGB32);
  {
    // The block ends this painter before the nebula and star painters open their own, since an
    // image can have only one active painter. The fill covers the whole image, whose pixels start
    // out undefined.
    QPainter p(&img);
    QLinearGradient g(0, 0, s.w * 0.3, s.h);
    g.setColorAt(0, s.top);
    g.setColorAt(1, s.bottom);
    p.fillRect(img.rect(), g);
  }
  Rng rng(s.seed);
  // Nebula, stars and ships draw from the same generator in this order, so another blob count also
  // moves the stars and ships. Planets take no random numbers.
  PaintNebula(img, rng, s.nebula, 6, 0.35);
  // One star for every 900 pixels: 800 x 600 gives 533.
  PaintStarfield(img, rng, s.w * s.h / 900);
  {
    QPainter p(&img);
    for (const Planet& pl : s.planets) PaintPlanet(p, pl);
    for (int i = 0; i < s.ships; ++i)
      PaintShipSilhouette(p, QPointF(rng.Range(0.1, 0.9) * s.w, rng.Range(0.15, 0.85) * s.h),
                          rng.Range(0.8, 2.2), rng.Range(-40, 40), QColor(70, 80, 96));
    // Black goes over everything painted so far, which is why it comes last: dim = 0.7 gives an
    // alpha of 76 out of 255.
    if (s.dim < 1.0) p.fillRect(img.rect(), QColor(0, 0, 0, int(255 * (1 - s.dim))));
  }
  return img;
}

// `at` is the left end of the text's baseline, not its top corner. The shadow goes first so that
// the text covers it. This opens its own painter, so the caller must have ended any other on img.
void Title(QImage& img, const QString& text, QPoint at, int px, QColor c, QColor shadow) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f("Liberation Sans");
  f.setPixelSize(px);
  f.setBold(true);
  p.setFont(f);
  p.setPen(shadow);
  p.drawText(at + QPoint(2, 2), text);
  p.setPen(c);
  p.drawText(at, text);
}

// Two arms of stars along a logarithmic spiral round a glowing core, tilted into an ellipse.
void PaintSpiralGalaxy(QImage& img, QPointF centre, double radius, uint32_t seed) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setCompositionMode(QPainter::CompositionMode_Plus);
  Rng rng(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 9000; ++i) {
    const int arm = i % 2;
    // The power below 1 moves stars outwards: a draw of 0.5 becomes about 0.62, so t is about 1.97
    // of 3.2.
    const double t = std::pow(rng.Uniform(), 0.7) * 3.2;
    // Odd stars are turned by half a circle, which makes the second arm; the random term gives the
    // arms their width.
    const double a = t * 2.1 + arm * M_PI + rng.Range(-0.35, 0.35);
    // The distance grows evenly with t: for a radius of 260 it runs from 13 to about 258 before
    // the ten per cent scatter.
    const double r = radius * (0.05 + t / 3.4) * rng.Range(0.9, 1.1);
    const QPointF at = centre + QPointF(std::cos(a) * r, std::sin(a) * r * 0.55);
    const int b = int(rng.Range(20, 90) * (1.2 - t / 3.2));
    p.setBrush(QColor(std::min(255, b + 30), std::min(255, b + 20), std::min(255, b + 45)));
    p.drawEllipse(at, 0.9, 0.9);
  }
  // The gradient is centred on the origin because the painter is moved to the centre below; its
  // 0.55 scale then flattens the glow just like the arms.
  QRadialGradient core(QPointF(0, 0), radius * 0.35);
  core.setColorAt(0, QColor(255, 230, 170, 230));
  core.setColorAt(0.3, QColor(200, 150, 90, 120));
  core.setColorAt(1, QColor(0, 0, 0, 0));
  p.setBrush(core);
  p.save();
  p.translate(centre);
  p.scale(1.0, 0.55);
  p.drawEllipse(QPointF(0, 0), radius * 0.35, radius * 0.35);
  p.restore();
}

QImage Emblem() {
  // On white: the automatic transparency takes the bottom-left pixel's colour.
  QImage img = Blank(176, 128);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(88, 64);
  SetOutline(p, 2.0, QColor(20, 20, 40));
  p.setBrush(QColor(24, 40, 120));
  QPolygonF wing;
  wing << QPointF(88, 10) << QPointF(170, 60) << QPointF(120, 70) << QPointF(88, 120) << QPointF(56, 70)
       << QPointF(6, 60);
  p.drawPolygon(wing);
  p.setBrush(QColor(220, 180, 40));
  p.drawEllipse(c, 30, 30);
  p.setBrush(QColor(30, 60, 170));
  p.drawEllipse(c, 22, 22);
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    // Ten corners alternate between the outer and inner radius, starting at the top, since y grows
    // downwards.
    const double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2 == 0) ? 18 : 7.5;
    star << c + QPointF(r * std::cos(a), r * std::sin(a));
  }
  p.setBrush(QColor(240, 210, 60));
  p.drawPolygon(star);
  // The painter has to finish before the image is read. FinishMasked then turns the untouched
  // surroundings, bottom-left pixel included, into pure white.
  p.end();
  return FinishMasked(img);
}

QImage Logo() {
  QImage img(150, 28, QImage::Format_RGB32);
  img.fill(kTransparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  QFont f("Liberation Serif");
  f.setPixelSize(22);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(130, 20, 20));
  p.drawText(QRect(0, 0, 150, 26), Qt::AlignCenter, "HALVERNOST");
  p.setPen(QColor(200, 160, 40));
  p.drawLine(6, 25, 143, 25);
  p.setPen(QColor(255, 255, 255));
  p.drawPoint(0, 27);  // keep the transparent colour in the bottom-left corner
  return img;
}

QImage MenuFlags() {
  QImage img(240, 16, QImage::Format_RGB32);
  img.fill(qRgb(255, 0, 255));
  QPainter p(&img);
  for (int s = 1; s <= kSides; ++s) {
    // Sides count from 1 in slots of 20 pixels: side 3 has its flag at x = 42 to 58 and its frame
    // at 41 and 59, so the frame touches the flag without covering it.
    PaintFlag(p, s, QRect(2 + (s - 1) * 20, 2, 17, 12));
    p.setPen(QColor(10, 10, 10));
    p.setBrush(Qt::NoBrush);
    p.drawRect(1 + (s - 1) * 20, 1, 18, 13);
  }
  return img;
}

QImage CardBack(bool enemy) {
  QImage img(205, 290, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 290);
  g.setColorAt(0, enemy ? QColor(70, 12, 12) : QColor(12, 22, 78));
  g.setColorAt(1, enemy ? QColor(28, 4, 6) : QColor(4, 8, 34));
  p.fillRect(img.rect(), g);
  p.setPen(enemy ? QColor(170, 60, 50) : QColor(70, 110, 200));
  // A one-pixel outline reaches one pixel beyond the given width and height, so 204 x 289 frames
  // the full 205 x 290.
  p.drawRect(0, 0, 204, 289);
  p.drawLine(0, 29, 204, 29);
  p.setPen(enemy ? QColor(110, 30, 30) : QColor(40, 60, 130));
  for (int y = 140; y < 290; y += 6) p.drawLine(1, y, 203, y);
  return img;
}

QImage Strip() {
  QImage img(201, 39, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 39);
  g.setColorAt(0, QColor(170, 174, 182));
  g.setColorAt(0.5, QColor(110, 114, 124));
  g.setColorAt(1, QColor(60, 62, 70));
  p.fillRect(img.rect(), g);
  PaintShipSilhouette(p, QPointF(150, 20), 1.4, 0, QColor(30, 40, 70));
  p.setPen(QColor(30, 30, 36));
  p.drawRect(0, 0, 200, 38);
  // Title opens a painter of its own on this image, so this one must end first.
  p.end();
  Title(img, "HALVERNOST", QPoint(8, 26), 15, QColor(255, 220, 60), QColor(20, 20, 40));
  return img;
}

QImage TechPicture() {
  QImage img(270, 280, QImage::Format_RGB32);
  img.fill(QColor(6, 16, 20));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(1301);
  for (int i = 0; i < 60; ++i) {  // circuit traces
    QPointF a(rng.Range(0, 270), rng.Range(0, 280));
    p.setPen(QPen(QColor(20, int(rng.Range(90, 160)), 110), 1.5));
    for (int k = 0; k < 4; ++k) {
      // Steps alternate between vertical and horizontal, vertical first, and each starts where the
      // last one ended, which gives right-angled traces.
      QPointF b = a + (k % 2 ? QPointF(rng.Range(-40, 40), 0) : QPointF(0, rng.Range(-40, 40)));
      p.drawLine(a, b);
      a = b;
    }
    p.setBrush(QColor(120, 230, 200));
    p.drawEllipse(a, 2, 2);
  }
  // The disc is painted after the traces to clear a quiet area for the ship in the middle.
  p.setPen(QPen(QColor(80, 200, 255), 2));
  p.setBrush(QColor(10, 40, 60));
  p.drawEllipse(QPointF(135, 140), 60, 60);
  PaintShipSilhouette(p, QPointF(135, 140), 2.4, -30, QColor(90, 130, 170));
  return img;
}

}  // namespace

void WriteScreenPictures(const std::filesystem::path& gameDir, std::vector<std::string>& written) {
  const std::filesystem::path meni = gameDir / "BMP" / "MENI";
  // A writer that throws ends the whole run, and `written` then lists only the pictures finished
  // before it.
  auto bmp = [&](const QImage& img, const std::string& name) {
    WriteBmp(img, meni / name);
    written.push_back("BMP/MENI/" + name);
  };
  auto jpg = [&](const QImage& img, const std::string& name) {
    WriteJpeg(img, meni / name);
    written.push_back("BMP/MENI/" + name);
  };
  const QColor deep(2, 3, 12), navy(6, 10, 40), purple(60, 20, 90), teal(10, 70, 90), red(110, 20, 20);

  // The values are width, height, seed, top, bottom, nebula, planets, ships and dim. Each picture
  // has a different seed, so scenes of equal size and colours still differ in their stars.
  bmp(Scene({480, 540, 101, navy, deep, purple,
             {{330, 150, 120, QColor(70, 120, 200), QColor(20, 40, 90), false},
              {90, 430, 34, QColor(180, 170, 150), QColor(60, 50, 40), false}}, 5}),
      "QVmeni.bmp");
  bmp(Emblem(), "QVZNAK.BMP");
  bmp(Logo(), "LOGO.BMP");
  bmp(MenuFlags(), "MENUFLAGS.BMP");
  {
    QImage intro = Scene({800, 510, 102, navy, deep, purple,
                          {{180, 300, 170, QColor(200, 110, 60), QColor(80, 30, 20), true},
                           {620, 420, 40, QColor(150, 170, 200), QColor(40, 50, 70), false}}, 8});
    jpg(intro, "QVintro.JPG");
  }
  bmp(CardBack(false), "maska.BMP");
  bmp(CardBack(true), "maska2.BMP");
  bmp(Strip(), "MALIbrod.BMP");
  bmp(Scene({292, 196, 103, deep, navy, teal,
             {{190, 110, 78, QColor(80, 140, 230), QColor(20, 40, 110), false}}, 0}),
      "QVbluemoon.BMP");
  jpg(TechPicture(), "qvTECH.JPG");
  bmp(Scene({200, 172, 104, deep, deep, purple,
             {{100, 86, 44, QColor(220, 180, 110), QColor(110, 70, 30), true}}, 0}),
      "QVSATURN.BMP");
  jpg(Scene({800, 600, 105, deep, navy, teal, {}, 14, 0.7}), "ORDER.JPG");
  jpg(Scene({800, 600, 106, deep, QColor(30, 6, 6), red,
             {{700, 120, 60, QColor(150, 60, 40), QColor(50, 10, 10), false}}, 4, 0.6}),
      "GUBICI.JPG");
  jpg(Scene({346, 240, 107, navy, deep, teal, {}, 3, 0.65}), "AVIO.JPG");
  jpg(Scene({346, 240, 108, navy, deep, purple,
             {{290, 190, 46, QColor(80, 150, 230), QColor(20, 40, 90), false}}, 0, 0.65}),
      "LUKAPC.JPG");
  jpg(Scene({346, 240, 109, QColor(40, 6, 6), deep, red,
             {{290, 190, 46, QColor(210, 80, 50), QColor(70, 20, 10), false}}, 0, 0.65}),
      "LUKA.JPG");
  jpg(Scene({346, 240, 110, navy, deep, purple, {}, 0, 0.7}), "PORUKA.JPG");
  jpg(Scene({268, 400, 111, navy, deep, teal,
             {{40, 360, 150, QColor(60, 120, 200), QColor(10, 30, 80), false}}, 2, 0.8}),
      "QVCORNER.JPG");
  jpg(Scene({761, 418, 112, navy, deep, purple,
             {{640, 300, 110, QColor(150, 160, 170), QColor(40, 44, 50), false}}, 3, 0.6}),
      "qvStation.JPG");
  jpg(Scene({761, 418, 113, deep, navy, teal,
             {{120, 330, 90, QColor(60, 160, 90), QColor(10, 50, 30), false}}, 4, 0.6}),
      "QVMENI.JPG");
  jpg(Scene({800, 600, 114, navy, deep, teal, {}, 16, 0.65}), "SKUP.JPG");
  jpg(Scene({800, 600, 115, deep, navy, purple,
             {{650, 460, 140, QColor(90, 110, 200), QColor(20, 20, 70), true}}, 6, 0.65}),
      "QVMEN1.JPG");
  jpg(Scene({800, 600, 116, deep, deep, teal,
             {{160, 470, 190, QColor(170, 170, 180), QColor(40, 40, 50), false}}, 0, 0.7}),
      "QVMOON.JPG");
  {
    // The spiral is added to the finished scene with its own seed, so it can be tuned without
    // moving the stars behind it.
    SceneSpec galaxy{800, 600, 117, deep, deep, QColor(60, 40, 90), {}, 0, 1.0};
    QImage img = Scene(galaxy);
    PaintSpiralGalaxy(img, QPointF(400, 300), 260, 118);
    jpg(img, "GALAXY.JPG");
  }
  jpg(Scene({800, 600, 119, QColor(40, 30, 6), deep, QColor(150, 110, 30),
             {{400, 700, 330, QColor(230, 170, 70), QColor(90, 50, 10), false}}, 10, 0.7}),
      "VICTORY.JPG");
  jpg(Scene({370, 250, 120, navy, deep, purple,
             {{290, 180, 70, QColor(200, 90, 60), QColor(60, 20, 10), false}}, 2}),
      "QVlevel.JPG");
  jpg(Scene({370, 250, 121, navy, deep, teal,
             {{300, 190, 80, QColor(70, 130, 230), QColor(10, 30, 90), false}}, 2}),
      "QVBLUECORNER.JPG");
}

}  // namespace hv::art
