/*
 * Draws the sprite sheets, flags, icons and brushes of the game and returns them as opaque RGB32
 * images. A typical sheet paints one cell at a time, ends the painter, applies the masked or
 * opaque finish where the cell was drawn on a transparent canvas, and puts the result at a fixed
 * row and column. That position is the picture's index, so a changed loop order or count moves
 * pictures to other indexes. The medal and badge sheets work out their own pitch. One flag painter
 * serves both flag sheets and the menu strip, scaled to the rectangle it is given.
 */
#include "art_sheets.h"

#include "art_units.h"

#include <cmath>
#include <cstring>

namespace hv::art {
namespace {

// 3 x 5 capitals for the marking icons, '#' set.
struct Glyph35 { char ch; const char* rows[5]; };
// Only the characters that the icon codes use are here. A code with another letter needs its glyph
// added, or that half of the tag stays empty.
const Glyph35 kFont[] = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}}, {'M', {"#.#", "###", "###", "#.#", "#.#"}},
    {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}}, {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {'P', {"##.", "#.#", "##.", "#..", "#.."}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'*', {"...", ".#.", "###", ".#.", "..."}},
};

// Sets only the '#' pixels, so the background shows through the rest. A character not in the table
// draws nothing. The caller must keep the 3 x 5 box inside the image.
void PutGlyph(QImage& img, int x0, int y0, char ch, QRgb c) {
  for (const Glyph35& g : kFont) {
    if (g.ch != ch) continue;
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 3; ++x)
        if (g.rows[y][x] == '#') img.setPixel(x0 + x, y0 + y, c);
  }
}

// Class codes by marking icon number; icon 45 is shared by the star bomber and the three radars
// and carries a neutral mark.
const char* IconText(int icon) {
  // The position in the list is the icon number, so entries can't be inserted or dropped without
  // shifting those after them. Numbers 58 to 62 have no code.
  static const char* codes[63] = {
      "TL", "TR", "TP", "TT", "SP", "SL", "ST", "SS", "EX", "EA", "EP", "GL", "GB", "GP", "FL", "FR",
      "FP", "DL", "DR", "DE", "DS", "DP", "CL", "CR", "CA", "CS", "CP", "CG", "BB", "BP", "BS", "BG",
      "ML", "MM", "MA", "MP", "MS", "MG", "FT", "FP", "IA", "IN", "IP", "BO", "BP", "**", "AL", "AR",
      "AP", "AS", "AG", "AL", "AX", "AP", "WS", "WA", "WP", "WG", "", "", "", "", ""};
  // A number out of range gives an empty text instead of null, so the caller can take its length
  // without a check.
  return (icon >= 0 && icon < 63) ? codes[icon] : "";
}

void DrawStation(QPainter& p, bool major, const SidePalette& c) {
  const double r = major ? 13 : 9.5;
  const QPointF centre(21, major ? 15 : 16);
  SetOutline(p, 1.0);
  p.setBrush(c.hullDark);
  for (int i = 0; i < (major ? 4 : 3); ++i) {
    p.save();
    p.translate(centre);
    // The - 90 points the first arm straight up; the others follow at equal angles, four for a
    // major station and three for a minor one.
    p.rotate(i * (major ? 90.0 : 120.0) - 90);
    p.drawRect(QRectF(0, -2, r + 6, 4));
    p.restore();
  }
  p.setBrush(c.hull);
  // The hull disc covers the inner part of the arms, which start at the centre, and leaves stubs
  // of 6 units showing.
  p.drawEllipse(centre, r, r);
  p.setBrush(c.accent);
  p.drawEllipse(centre, r * 0.62, r * 0.62);
  p.setBrush(c.light);
  p.drawEllipse(centre, r * 0.25, r * 0.25);
  if (major) {
    p.setBrush(Qt::NoBrush);
    // This replaces the dark outline pen, so the yellow ring of a major station has to be drawn
    // last.
    SetOutline(p, 1.2, QColor(240, 220, 80));
    p.drawEllipse(centre, r + 3, r + 3);
  }
}

}  // namespace

// Columns 0 to 3 are stations, 4 to 6 lines, 7 to 16 family silhouettes and 17 to 18 blanks, all
// in one row.
QImage MarkerSheet() {
  Sheet sheet(1, 19, 42, 42);
  for (int i = 0; i < 4; ++i) {
    QImage img = Blank(42, 42);
    QPainter p(&img);
    // 37 and 39 the player's, 38 and 40 the computer's; 37 and 38 major.
    DrawStation(p, i < 2, (i % 2 == 0) ? PlayerPalette() : ComputerPalette());
    p.end();
    sheet.Put(0, i, FinishMasked(img));
  }
  for (int i = 0; i < 3; ++i) {
    QImage img = Blank(42, 42);
    QPainter p(&img);
    const QColor line(54, 76, 128);
    p.setPen(QPen(line, 1));
    // Cell 0 gets the vertical line, cell 1 the horizontal one and cell 2 both as a cross. Without
    // antialiasing the lines stay one sharp pixel wide.
    if (i == 0 || i == 2) p.drawLine(21, 0, 21, 41);
    if (i == 1 || i == 2) p.drawLine(0, 21, 41, 21);
    p.end();
    sheet.Put(0, 4 + i, FinishMasked(img));
  }
  // Families count from 8 and columns from 0, so family 8 lands in column 7, right after the three
  // line cells.
  for (int f = 8; f <= 17; ++f) sheet.Put(0, f - 1, DrawFamilySilhouette(f));
  // An empty drawing comes out of the finish as pure white, which is wholly transparent. Left out,
  // these cells would show the sheet's grid colour.
  for (int i = 17; i < 19; ++i) sheet.Put(0, i, FinishMasked(Blank(42, 42)));
  return sheet.image();
}

QImage HullMarkSheet() {
  Sheet sheet(4, 4, 42, 42);
  for (int code = 0; code < 4; ++code)
    for (int dir = 1; dir <= 4; ++dir) sheet.Put(code, dir - 1, DrawHullPiece(code, dir));
  return sheet.image();
}

QImage BackgroundSheet() {
  // 0 tactical none, 1 tactical radar, 2 tactical anti-stealth, 3 strategic anti-stealth,
  // 4 strategic radar, 5 strategic none, 6 spare.
  static const QColor fill[7] = {QColor(6, 8, 22),   QColor(8, 44, 22),  QColor(40, 18, 62),
                                 QColor(52, 22, 80), QColor(10, 58, 28), QColor(8, 10, 28),
                                 QColor(30, 30, 30)};
  Sheet sheet(1, 7, 42, 42);
  for (int i = 0; i < 7; ++i) {
    QImage img(42, 42, QImage::Format_RGB32);
    img.fill(fill[i]);
    QPainter p(&img);
    const bool tactical = i <= 2;
    // A faint cell edge so the grid can be read; the strategic view halves it away.
    p.setPen(fill[i].lighter(tactical ? 135 : 150));
    // Only the bottom and right edges are drawn, so cells laid side by side share a single line
    // instead of a double one.
    p.drawLine(0, 41, 41, 41);
    p.drawLine(41, 0, 41, 41);
    if (tactical) {
      p.setPen(QColor(90, 96, 120));
      p.drawPoint(9, 13);
      p.drawPoint(30, 33);
      p.setPen(QColor(60, 64, 84));
      p.drawPoint(34, 7);
    }
    p.end();
    sheet.Put(0, i, img);
  }
  return sheet.image();
}

QImage AirCoverSheet() {
  Sheet sheet(1, 3, 42, 42);
  for (int i = 0; i < 3; ++i) {
    QImage img(42, 42, QImage::Format_RGB32);
    img.fill(kTransparent);
    // These numbers set the density of the stripes: one pixel in 6, then two in 7, then two in 8.
    const int pitch = i == 0 ? 6 : (i == 1 ? 7 : 8), thick = i == 0 ? 1 : 2;
    const QRgb c = qRgb(255, 150, 30);
    for (int y = 0; y < 42; ++y)
      for (int x = 0; x < 42; ++x)
        if (((x + y) % pitch) < thick) img.setPixel(x, y, c);
    sheet.Put(0, i, img);
  }
  return sheet.image();
}

QImage ExplosionSheet() {
  Sheet sheet(3, 5, 42, 42);
  // Only the fireball row draws from this generator, and its frames share it, so one more draw in
  // an early frame changes all the later ones.
  Rng rng(4242);
  for (int row = 0; row < 3; ++row) {
    for (int f = 0; f < 5; ++f) {
      QImage img = Blank(42, 42);
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);
      p.translate(21, 21);
      p.setPen(Qt::NoPen);
      // Progress through the five frames, from 0.2 in the first to 1.0 in the last.
      const double t = (f + 1) / 5.0;
      if (row == 0) {  // hit: a short flash of sparks
        // The sine makes the sparks fly out and fall back: the radius is about 8.8 in the first
        // frame, 12.9 in the third and 6.8 in the last.
        const double r = 4 + 9 * std::sin(t * M_PI * 0.9);
        for (int k = 0; k < 8; ++k) {
          // Eight sparks stand 45 degrees apart, and the f term turns the whole wheel a little in
          // each frame.
          const double a = k * M_PI / 4 + f * 0.3;
          p.setBrush(QColor(255, 170 - f * 20, 40));
          p.drawEllipse(QPointF(std::cos(a) * r, std::sin(a) * r), 2.2 - f * 0.3, 2.2 - f * 0.3);
        }
        if (f < 4) {
          p.setBrush(QColor(255, 230 - f * 30, 120));
          p.drawEllipse(QPointF(0, 0), r * 0.6, r * 0.6);
        }
      } else if (row == 1) {  // destruction: a fireball that swells and turns to smoke
        // The fireball grows from 8.8 to 20 pixels. Blobs are scattered around the centre with
        // sizes taken from r, so the whole cloud swells with it.
        const double r = 6 + 14 * t;
        for (int k = 0; k < 12; ++k) {
          const double a = rng.Range(0, 2 * M_PI), d = rng.Range(0, r * 0.6);
          const double br = rng.Range(r * 0.3, r * 0.55);
          // The first three frames are orange and the last two a darkening brown. The masked
          // finish keeps no partial transparency, so fading has to be shown by colour and size.
          QColor col = f < 3 ? QColor(255, int(120 + 60 * rng.Uniform()), 20)
                             : QColor(int(150 - f * 15), int(80 - f * 8), 40);
          p.setBrush(col);
          p.drawEllipse(QPointF(std::cos(a) * d, std::sin(a) * d), br, br);
        }
        if (f < 3) {
          p.setBrush(QColor(255, 244, 170));
          p.drawEllipse(QPointF(0, 0), r * 0.35, r * 0.35);
        }
        p.setBrush(QColor(90, 90, 96));
        for (int k = 0; k < 5; ++k) {
          // The debris angles are fixed per piece and turn by one radian per frame, while the
          // distance follows the growing fireball.
          const double a = k * 1.3 + f, d = r * 0.9;
          p.drawRect(QRectF(std::cos(a) * d, std::sin(a) * d, 2, 2));
        }
      } else {  // plasma burst: a blue shock ring
        const double r = 5 + 15 * t;
        // The ring thins from 5 to 2.2 pixels as its radius grows from 8 to 20, so it seems to
        // lose strength.
        QPen ring(QColor(80, 170, 255), 5 - f * 0.7);
        p.setPen(ring);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), r, r);
        p.setPen(Qt::NoPen);
        if (f < 3) {
          p.setBrush(QColor(200, 235, 255 - 1));
          p.drawEllipse(QPointF(0, 0), 7 - f * 2, 7 - f * 2);
        }
      }
      p.end();
      sheet.Put(row, f, FinishMasked(img));
    }
  }
  return sheet.image();
}

// Shapes are placed in fractions of r, so the same code draws a 50 x 35 flag and a 15 x 10 one.
// The caller's pen, brush and hints come back at the end. Any side outside 1 to 11 takes the last
// design, which is how side 12 gets its flag.
void PaintFlag(QPainter& p, int side, const QRect& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const double w = r.width(), h = r.height();
  // Takes two opposite corners as fractions, not a corner and a size: (0.26, 0) to (0.74, 1) would
  // be the middle part at full height.
  auto band = [&](double x0, double y0, double x1, double y1, QColor c) {
    p.setBrush(c);
    p.drawRect(QRectF(r.x() + x0 * w, r.y() + y0 * h, (x1 - x0) * w, (y1 - y0) * h));
  };
  auto star = [&](double cx, double cy, double rad, QColor c, int points = 5) {
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
      const double a = -M_PI / 2 + i * M_PI / points;
      // Radii are fractions of the shorter side, which keeps stars regular on a wide flag: 0.24 on
      // 50 x 35 gives 8.4 pixels outside and about 3.5 inside.
      const double rr = (i % 2 == 0 ? rad : rad * 0.42) * std::min(w, h);
      poly << QPointF(r.x() + cx * w + rr * std::cos(a), r.y() + cy * h + rr * std::sin(a));
    }
    p.setBrush(c);
    p.drawPolygon(poly);
  };
  auto disc = [&](double cx, double cy, double rad, QColor c) {
    p.setBrush(c);
    p.drawEllipse(QPointF(r.x() + cx * w, r.y() + cy * h), rad * std::min(w, h), rad * std::min(w, h));
  };
  // This white is 250 rather than 255, so it differs from the pure white used for transparency.
  const QColor white(250, 250, 250), navy(18, 30, 110), red(200, 26, 34), gold(236, 196, 40);
  switch (side) {
    case 1:
      band(0, 0, 1, 1, navy);
      // Each stripe is 0.09 of the height and they start 0.18 apart: 0.50 to 0.59, 0.68 to 0.77,
      // 0.86 to 0.95.
      for (int i = 0; i < 3; ++i) band(0, 0.5 + i * 0.18, 1, 0.59 + i * 0.18, red);
      for (int i = 0; i < 5; ++i) star(0.12 + i * 0.1, 0.25, 0.09, white);
      break;
    case 2:
      band(0, 0, 1, 1, QColor(40, 40, 44));
      band(0, 0.42, 1, 0.58, QColor(120, 120, 126));
      disc(0.5, 0.5, 0.28, gold);
      star(0.5, 0.5, 0.22, QColor(40, 40, 44), 4);
      break;
    case 3:
      band(0, 0, 1, 1, QColor(16, 40, 130));
      p.setBrush(red);
      // QRect::right() and bottom() give the last pixel inside the rectangle, so + 1 reaches its
      // true edge.
      p.drawPolygon(QPolygonF({QPointF(r.x(), r.y()), QPointF(r.x() + w * 0.12, r.y()),
                               QPointF(r.right() + 1, r.bottom() + 1 - h * 0.0), QPointF(r.right() + 1 - w * 0.12, r.bottom() + 1)}));
      p.drawPolygon(QPolygonF({QPointF(r.right() + 1, r.y()), QPointF(r.right() + 1 - w * 0.12, r.y()),
                               QPointF(r.x(), r.bottom() + 1), QPointF(r.x() + w * 0.12, r.bottom() + 1)}));
      star(0.5, 0.5, 0.24, white);
      break;
    case 4:
      band(0, 0, 1, 1, white);
      disc(0.5, 0.5, 0.3, QColor(190, 20, 40));
      star(0.5, 0.5, 0.14, gold);
      band(0, 0.9, 1, 1, QColor(190, 20, 40));
      break;
    case 5:
      band(0, 0, 1, 1, white);
      band(0, 0, 0.26, 1, red);
      band(0.74, 0, 1, 1, red);
      disc(0.5, 0.5, 0.2, red);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(red, std::max(1.0, h * 0.05)));
      p.drawEllipse(QPointF(r.x() + 0.5 * w, r.y() + 0.5 * h), 0.2 * w, 0.08 * h);
      // The pen goes off again after the outline, since the filled shapes rely on having none.
      p.setPen(Qt::NoPen);
      break;
    case 6:
      band(0, 0, 1, 1, QColor(16, 60, 120));
      band(0.28, 0, 0.42, 1, white);
      band(0, 0.42, 1, 0.58, white);
      // The narrower red bars lie over the white ones and leave a white border of 0.03 on each
      // side, so the white pair must come first.
      band(0.31, 0, 0.39, 1, QColor(200, 40, 40));
      band(0, 0.45, 1, 0.55, QColor(200, 40, 40));
      star(0.14, 0.2, 0.12, gold);
      break;
    case 7:
      band(0, 0, 0.34, 1, QColor(20, 140, 60));
      band(0.34, 0, 0.67, 1, white);
      band(0.67, 0, 1, 1, red);
      star(0.5, 0.5, 0.22, gold);
      break;
    case 8:
      band(0, 0, 1, 0.34, red);
      band(0, 0.34, 1, 0.67, white);
      band(0, 0.67, 1, 1, QColor(30, 60, 160));
      for (int i = 0; i < 3; ++i) star(0.3 + i * 0.2, 0.5, 0.1, gold);
      break;
    case 9:
      band(0, 0, 1, 1, navy);
      star(0.25, 0.3, 0.14, white);
      star(0.7, 0.25, 0.09, white);
      star(0.8, 0.55, 0.09, white);
      star(0.62, 0.78, 0.09, white);
      star(0.52, 0.48, 0.06, white);
      break;
    case 10:
      band(0, 0, 1, 1, QColor(10, 20, 60));
      // i % 2 picks the column and i / 2 the row, which sets four stars in a two by two block.
      for (int i = 0; i < 4; ++i) star(0.3 + (i % 2) * 0.35, 0.3 + (i / 2) * 0.4, 0.1, red);
      band(0, 0.88, 1, 1, QColor(40, 150, 90));
      break;
    case 11:
      band(0, 0, 1, 1, QColor(190, 16, 20));
      star(0.28, 0.34, 0.2, gold);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(gold, std::max(1.0, h * 0.05)));
      // Both radii use h, so the ring stays a circle whatever the flag's proportions.
      p.drawEllipse(QPointF(r.x() + 0.28 * w, r.y() + 0.34 * h), 0.27 * h, 0.27 * h);
      p.setPen(Qt::NoPen);
      break;
    default:
      band(0, 0, 1, 1, QColor(20, 140, 70));
      p.setBrush(gold);
      p.drawPolygon(QPolygonF({QPointF(r.x() + 0.5 * w, r.y() + 0.1 * h), QPointF(r.x() + 0.92 * w, r.y() + 0.5 * h),
                               QPointF(r.x() + 0.5 * w, r.y() + 0.9 * h), QPointF(r.x() + 0.08 * w, r.y() + 0.5 * h)}));
      disc(0.5, 0.5, 0.22, QColor(30, 50, 150));
      star(0.5, 0.5, 0.1, white);
      break;
  }
  p.restore();
}

QImage FlagSheet() {
  // All twelve factions, so side 12 has its flag too.
  Sheet sheet(1, kSides, 50, 35);
  for (int s = 1; s <= kSides; ++s) {
    QImage img(50, 35, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    PaintFlag(p, s, QRect(0, 0, 50, 35));
    p.setPen(QColor(20, 20, 20));
    p.setBrush(Qt::NoBrush);
    // The outline covers one pixel more than the given size, so 49 x 34 follows the border of the
    // 50 x 35 cell.
    p.drawRect(0, 0, 49, 34);
    p.end();
    sheet.Put(0, s - 1, img);
  }
  return sheet.image();
}

QImage SmallFlagSheet() {
  Sheet sheet(1, kSides, 17, 12);
  for (int s = 1; s <= kSides; ++s) {
    QImage img(17, 12, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    // The flag is one pixel smaller on every side than its 17 x 12 cell, which leaves the black
    // fill as a frame.
    PaintFlag(p, s, QRect(1, 1, 15, 10));
    p.end();
    sheet.Put(0, s - 1, img);
  }
  return sheet.image();
}

// kind indexes the two colour tables without a check, so it must be 0, 1 or 2.
QImage MarkIconSheet(int kind) {
  // Not acted: the player's blue tag; acted: grey; computer: red.
  static const QRgb back[3] = {qRgb(30, 80, 210), qRgb(92, 96, 104), qRgb(178, 26, 24)};
  static const QRgb text[3] = {qRgb(255, 240, 90), qRgb(190, 194, 200), qRgb(255, 232, 120)};
  Sheet sheet(21, 3, 14, 8);
  for (int icon = 0; icon < 63; ++icon) {
    QImage img(14, 8, QImage::Format_RGB32);
    img.fill(qRgb(16, 16, 22));
    // The fill leaves out the outermost pixels, so the dark base colour remains as a border round
    // a 12 x 6 tag.
    for (int y = 1; y < 7; ++y)
      for (int x = 1; x < 13; ++x) img.setPixel(x, y, back[kind]);
    const char* t = IconText(icon);
    // Numbers without a code keep a plain tag. The two letters take x = 3 to 5 and 8 to 10, which
    // leaves three pixels free at either end.
    if (std::strlen(t) == 2) {
      PutGlyph(img, 3, 1, t[0], text[kind]);
      PutGlyph(img, 8, 1, t[1], text[kind]);
    }
    // Icons run across first, three to a row: icon 45 goes to row 15, column 0.
    sheet.Put(icon / 3, icon % 3, img);
  }
  return sheet.image();
}

QImage DamageSheet() {
  // 0 hit by aircraft or a mothership, 1 by a ship, 2 by a stealth ship, 3 by artillery.
  Sheet sheet(1, 4, 17, 17);
  for (int i = 0; i < 4; ++i) {
    QImage img = Blank(17, 17);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 210, 40), 1));
    p.setBrush(QColor(150, 10, 10));
    // The half-pixel offset puts the one-pixel pen right on whole pixels, so the straight edges
    // stay sharp under antialiasing.
    p.drawRoundedRect(QRectF(0.5, 0.5, 16, 16), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 110));
    // From here on the origin is the middle of the cell, so the symbols are given as offsets from
    // the centre.
    p.translate(8.5, 8.5);
    if (i == 0) {
      p.drawPolygon(QPolygonF({QPointF(0, -6), QPointF(6, 4), QPointF(0, 2), QPointF(-6, 4)}));
    } else if (i == 1) {
      p.drawPolygon(QPolygonF({QPointF(6, 0), QPointF(1, -4), QPointF(-6, -3), QPointF(-6, 3), QPointF(1, 4)}));
    } else if (i == 2) {
      p.setBrush(Qt::NoBrush);
      QPen pen(QColor(255, 230, 110), 1.2, Qt::DashLine);
      p.setPen(pen);
      p.drawPolygon(QPolygonF({QPointF(6, 0), QPointF(-5, -5), QPointF(-2, 0), QPointF(-5, 5)}));
    } else {
      p.drawEllipse(QPointF(-1, 1), 4, 4);
      p.drawRect(QRectF(0, -5, 2.2, 6));
      p.drawRect(QRectF(-6, 4, 12, 2));
    }
    p.end();
    // The finish blends the rounded corners and soft edges into this grey, because the list has no
    // transparent colour to fall back on.
    sheet.Put(0, i, FinishOpaque(img, QColor(60, 60, 70)));
  }
  return sheet.image();
}

QImage TechSheet() {
  // Kinds 1..5: shield, fire, speed, radar, energy.
  Sheet sheet(1, 5, 13, 15);
  static const QColor back[5] = {QColor(20, 40, 140), QColor(150, 20, 20), QColor(0, 110, 120),
                                 QColor(30, 100, 40), QColor(120, 100, 10)};
  // i is the kind less one, so kind 1 is in column 0; the background colours and the cases below
  // follow the same order.
  for (int i = 0; i < 5; ++i) {
    QImage img = Blank(13, 15);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(back[i]);
    p.drawRect(QRectF(0.5, 0.5, 12, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 236, 120));
    p.translate(6.5, 7.5);
    switch (i) {
      case 0: {
        QPainterPath shield;
        shield.moveTo(-4, -5);
        shield.lineTo(4, -5);
        shield.lineTo(4, 0);
        shield.quadTo(3, 4, 0, 6);
        shield.quadTo(-3, 4, -4, 0);
        shield.closeSubpath();
        p.drawPath(shield);
        break;
      }
      case 1:
        p.drawPolygon(QPolygonF({QPointF(0, -6), QPointF(2, -1), QPointF(5, 0), QPointF(2, 1.5),
                                 QPointF(0, 6), QPointF(-2, 1.5), QPointF(-5, 0), QPointF(-2, -1)}));
        break;
      case 2:
        p.drawPolygon(QPolygonF({QPointF(-5, -5), QPointF(0, 0), QPointF(-5, 5), QPointF(-3, 0)}));
        p.drawPolygon(QPolygonF({QPointF(0, -5), QPointF(5, 0), QPointF(0, 5), QPointF(2, 0)}));
        break;
      case 3:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(250, 236, 120), 1.3));
        // Angles are in sixteenths of a degree: the arc runs from 30 to 150 degrees, an
        // upward-facing wave above the dot.
        p.drawArc(QRectF(-5, -4, 10, 10), 30 * 16, 120 * 16);
        p.drawArc(QRectF(-2.5, -1.5, 5, 5), 30 * 16, 120 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 236, 120));
        p.drawEllipse(QPointF(0, 3), 1.5, 1.5);
        break;
      default:
        p.drawPolygon(QPolygonF({QPointF(1, -6), QPointF(-4, 1), QPointF(0, 1), QPointF(-1, 6),
                                 QPointF(4, -1), QPointF(0, -1)}));
        break;
    }
    p.end();
    sheet.Put(0, i, FinishOpaque(img, QColor(40, 40, 40)));
  }
  return sheet.image();
}

// Single pixels alternate like a chessboard. The side of 8 is even, so the pattern goes on
// unbroken when the brush is tiled.
QImage RadarBrush() {
  QImage img(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      img.setPixel(x, y, ((x + y) % 2 == 0) ? qRgb(0, 0, 128) : qRgb(40, 120, 220));
  return img;
}

// A cell made up only of the transparent colour, so drawing it through a mask shows nothing.
QImage BlankCell() {
  QImage img(42, 42, QImage::Format_RGB32);
  img.fill(kTransparent);
  return img;
}

QImage MedalSheet() {
  // First row: medals of a major victory (gold star), a victory (silver) and a minor victory
  // (bronze), 70 x 100 at a pitch of 71, on white (their mask).
  QImage sheet(220, 410, QImage::Format_RGB32);
  // The medals fill only x = 0 to 211 and y = 0 to 99; everything else on the sheet stays in the
  // transparent colour.
  sheet.fill(kTransparent);
  static const QColor metal[3] = {QColor(232, 190, 40), QColor(196, 200, 210), QColor(186, 110, 50)};
  static const QColor ribbon[3][2] = {{QColor(180, 20, 30), QColor(30, 40, 160)},
                                      {QColor(30, 40, 160), QColor(240, 240, 240)},
                                      {QColor(30, 120, 60), QColor(200, 170, 40)}};
  for (int m = 0; m < 3; ++m) {
    QImage img = Blank(70, 100);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    SetOutline(p, 1.0);
    for (int s = 0; s < 5; ++s) {
      // Five strips of 7.2 run from x = 17 to 53, centred on the disc at 35. With an odd count
      // both outer strips get the first colour.
      p.setBrush(ribbon[m][s % 2]);
      p.drawRect(QRectF(17 + s * 7.2, 2, 7.2, 44));
    }
    p.setBrush(metal[m].darker(130));
    p.drawRect(QRectF(24, 44, 22, 6));
    p.setBrush(metal[m]);
    p.drawEllipse(QPointF(35, 73), 23, 23);
    p.setBrush(metal[m].lighter(118));
    p.drawEllipse(QPointF(35, 73), 17, 17);
    QPolygonF star;
    // The star differs by medal as well as the metal: five points for gold, four for silver, six
    // for bronze.
    const int points = m == 0 ? 5 : (m == 1 ? 4 : 6);
    for (int i = 0; i < points * 2; ++i) {
      const double a = -M_PI / 2 + i * M_PI / points, r = (i % 2 == 0) ? 14 : 6;
      star << QPointF(35 + r * std::cos(a), 73 + r * std::sin(a));
    }
    p.setBrush(metal[m].darker(140));
    p.drawPolygon(star);
    p.end();
    QPainter s(&sheet);
    s.drawImage(m * 71, 0, FinishMasked(img));
  }
  return sheet;
}

// An empty picture the size of one medal, wholly in the transparent colour.
QImage MedalWork() {
  QImage img(70, 100, QImage::Format_RGB32);
  img.fill(kTransparent);
  return img;
}

QImage RankBadgeSheet() {
  // Eight ranks, lowest first: chevrons, then bars, then stars.
  QImage sheet(51, 8 * 16, QImage::Format_RGB32);
  sheet.fill(QColor(20, 20, 30));
  for (int i = 0; i < 8; ++i) {
    QImage img(51, 15, QImage::Format_RGB32);
    img.fill(QColor(16, 26, 84));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(240, 200, 50), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 50, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 50));
    if (i < 3) {
      for (int k = 0; k <= i; ++k) {
        // Shifting the start by 4 for each extra chevron keeps the group centred: for i = 2 they
        // stand at 17.5, 25.5 and 33.5.
        const double x = 25.5 - i * 4.0 + k * 8.0;
        p.drawPolygon(QPolygonF({QPointF(x - 3, 3), QPointF(x + 1, 7.5), QPointF(x - 3, 12),
                                 QPointF(x - 1, 12), QPointF(x + 3, 7.5), QPointF(x - 1, 3)}));
      }
    } else if (i < 5) {
      // Rank 3 gets two bars and rank 4 gets three, 8 pixels apart.
      for (int k = 0; k < i - 1; ++k) p.drawRect(QRectF(25.5 - (i - 1) * 4.0 + k * 8.0, 3, 4, 9));
    } else {
      for (int k = 0; k < i - 4; ++k) {
        // Ranks 5 to 7 get one to three stars, centred in the same way at a pitch of 14: rank 7
        // has them at 11.5, 25.5 and 39.5.
        const double cx = 25.5 - (i - 5) * 7.0 + k * 14.0;
        QPolygonF star;
        for (int j = 0; j < 10; ++j) {
          const double a = -M_PI / 2 + j * M_PI / 5, r = (j % 2 == 0) ? 5.5 : 2.3;
          star << QPointF(cx + r * std::cos(a), 7.5 + r * std::sin(a));
        }
        p.drawPolygon(star);
      }
    }
    p.end();
    QPainter s(&sheet);
    s.drawImage(0, i * 16, img);
  }
  return sheet;
}

}  // namespace hv::art
