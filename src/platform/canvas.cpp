/*
 * Draws figures, text and pictures into a QImage of 32-bit pixels whose top byte is kept full.
 * Figures are built from Plot and Span, which clip to the image and apply the pen mode. Pictures
 * go through Blit, which clips, scales and leaves out the key colour; text is painted by QPainter.
 * Right and bottom edges are exclusive. The public drawing calls report through Changed once the
 * whole figure is done, so that a widget showing the image gets repainted.
 */
#include "canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bitmap.h"
#include "qt_bridge.h"

namespace hv {

namespace {
constexpr QRgb Opaque = 0xFF000000u;

// Applying the same colour twice restores the pixel: 0x0000FF over 0x123456 gives 0xEDCB56, and
// over that gives 0x123456 again. The top byte is left out of the sum and set full.
inline QRgb NotXor(Color c, QRgb under) { return Opaque | (~(c ^ under) & 0xFFFFFFu); }

// One row of a 1:1 copy. Every image of the layer is 0xffRRGGBB, so a plain row is a memcpy;
// a keyed row is a select rather than a skipped store, so that it turns into vector code too.
void CopyRow(QRgb* out, const QRgb* in, int n, bool keyed, Color key) {
  if (keyed) {
    for (int i = 0; i < n; ++i) {
      const QRgb p = in[i];
      out[i] = (p & 0xFFFFFFu) != key ? Opaque | p : out[i];
    }
  } else {
    std::memcpy(out, in, static_cast<std::size_t>(n) * sizeof(QRgb));
  }
}

// Nearest-pixel copy of src (rectangle sr of it) into dst rectangle dr, clipped to both images,
// leaving out pixels of the key colour when keyed. Row pointers are taken once per call: Qt is not
// asked anything per pixel.
void Blit(QImage& dst, const Rect& dr, const QImage& src, const Rect& sr, bool keyed, Color key) {
  const int dw = dr.Width(), dh = dr.Height(), sw = sr.Width(), sh = sr.Height();
  // Empty or reversed rectangles draw nothing, which also keeps dw and dh from being 0 in the
  // divisions below.
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  int x0 = std::max(dr.left, 0), x1 = std::min(dr.right, dst.width());
  int y0 = std::max(dr.top, 0), y1 = std::min(dr.bottom, dst.height());
  const bool oneToOne = dw == sw && dh == sh;
  if (oneToOne) {
    // Source pixel = destination pixel + shift: clip to the source as well.
    const int shiftX = sr.left - dr.left, shiftY = sr.top - dr.top;
    // A picture 20 wide drawn at x = -5 has shiftX 5: x0 is 0 and x1 is 15, so source columns 5 to
    // 19 are read and none outside the picture.
    x0 = std::max(x0, -shiftX);
    x1 = std::min(x1, src.width() - shiftX);
    y0 = std::max(y0, -shiftY);
    y1 = std::min(y1, src.height() - shiftY);
    if (x0 >= x1 || y0 >= y1) return;
    uchar* outBase = dst.bits();
    const uchar* inBase = src.constBits();
    const qsizetype outStride = dst.bytesPerLine(), inStride = src.bytesPerLine();
    for (int y = y0; y < y1; ++y) {
      QRgb* out = reinterpret_cast<QRgb*>(outBase + y * outStride) + x0;
      const QRgb* in = reinterpret_cast<const QRgb*>(inBase + (y + shiftY) * inStride) + x0 + shiftX;
      CopyRow(out, in, x1 - x0, keyed, key);
    }
    return;
  }
  if (x0 >= x1 || y0 >= y1) return;
  // Source column of each destination column (-1 off the source), worked out once.
  std::vector<int> columns(static_cast<std::size_t>(x1 - x0));
  for (int x = x0; x < x1; ++x) {
    // Counted from dr.left and not from the clipped x0, so that a picture partly off the image
    // keeps its scale and place. Stretching 2 columns to 4 reads 0, 0, 1, 1. The product is taken
    // in 64 bits so that large sizes do not overflow.
    const int sx = sr.left + static_cast<int>(static_cast<long long>(x - dr.left) * sw / dw);
    columns[static_cast<std::size_t>(x - x0)] = sx >= 0 && sx < src.width() ? sx : -1;
  }
  uchar* outBase = dst.bits();
  const uchar* inBase = src.constBits();
  const qsizetype outStride = dst.bytesPerLine(), inStride = src.bytesPerLine();
  const int srcHeight = src.height();
  for (int y = y0; y < y1; ++y) {
    const int sy = sr.top + static_cast<int>(static_cast<long long>(y - dr.top) * sh / dh);
    // Destination pixels that map outside the source keep what they had.
    if (sy < 0 || sy >= srcHeight) continue;
    const QRgb* in = reinterpret_cast<const QRgb*>(inBase + sy * inStride);
    QRgb* out = reinterpret_cast<QRgb*>(outBase + y * outStride);
    for (int x = x0; x < x1; ++x) {
      const int sx = columns[static_cast<std::size_t>(x - x0)];
      if (sx < 0) continue;
      const QRgb p = in[sx] & 0xFFFFFFu;
      if (keyed && p == key) continue;
      out[x] = Opaque | p;
    }
  }
}
}  // namespace

Canvas::Canvas(QImage* image, QWidget* shownBy) : image_(image), shownBy_(shownBy) {}

int Canvas::Width() const { return image_->width(); }
int Canvas::Height() const { return image_->height(); }

void Canvas::Changed() {
  // The canvas of an off-screen bitmap has no widget, so there is nothing to mark.
  if (shownBy_) qt::MarkDirty(shownBy_);
}

void Canvas::Plot(int x, int y, Color c, PenMode mode) {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  QRgb* p = reinterpret_cast<QRgb*>(image_->scanLine(y)) + x;
  *p = mode == PenMode::NotXor ? NotXor(c, *p) : Opaque | c;
}

void Canvas::Span(int x0, int x1, int y, Color c, PenMode mode) {
  if (y < 0 || y >= image_->height()) return;
  // x1 is exclusive. Clipping comes before any pixel is touched, so callers may pass columns far
  // outside the image.
  x0 = std::max(x0, 0);
  x1 = std::min(x1, image_->width());
  if (x0 >= x1) return;
  QRgb* row = reinterpret_cast<QRgb*>(image_->scanLine(y));
  if (mode == PenMode::NotXor) {
    for (int x = x0; x < x1; ++x) row[x] = NotXor(c, row[x]);
  } else {
    std::fill(row + x0, row + x1, Opaque | c);
  }
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right - left < 1 || bottom - top < 1) return;
  // A thick pen spreads to both sides of the edge, with the odd ring inside. Width 3 on columns 10
  // to 20 gives frames 9 to 21, 10 to 20 and 11 to 19; width 4 adds one more inside.
  const int width = std::max(pen.width, 1), outside = (width - 1) / 2;
  left -= outside;
  top -= outside;
  right += outside;
  bottom += outside;
  // Nested one-pixel frames, the brush inside the innermost.
  for (int k = 0; k < width && right - left >= 1 && bottom - top >= 1; ++k, ++left, ++top, --right, --bottom) {
    // Only the innermost frame fills, otherwise the brush would run under the rings drawn after
    // it.
    Frame(left, top, right, bottom, k == width - 1 && brush.style == BrushStyle::Solid);
  }
  Changed();
}

void Canvas::Frame(int left, int top, int right, int bottom, bool fill) {
  // Every pixel is touched once, so that a not-xor figure drawn twice leaves no trace.
  Span(left, right, top, pen.color, pen.mode);
  // A figure one row high has the same top and bottom row; drawing it again would undo it in
  // not-xor mode. The column test below does the same for a width of one.
  if (bottom - 1 > top) Span(left, right, bottom - 1, pen.color, pen.mode);
  for (int y = top + 1; y < bottom - 1; ++y) {
    Plot(left, y, pen.color, pen.mode);
    if (right - 1 > left) Plot(right - 1, y, pen.color, pen.mode);
    if (fill) Span(left + 1, right - 1, y, brush.color, pen.mode);
  }
}

void Canvas::FillRect(const Rect& r) {
  const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, image_->height());
  // The brush colour is copied whatever the pen mode is, and no outline is drawn.
  for (int y = y0; y < y1; ++y) Span(r.left, r.right, y, brush.color, PenMode::Copy);
  Changed();
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right - left < 1 || bottom - top < 1) return;
  // Integer ellipse through the box (left, top)..(right - 1, bottom - 1).
  std::vector<std::pair<int, int>> pts;  // (y, x)
  // The products below grow with the cube of the size, hence 64-bit values.
  long long x0 = left, x1 = right - 1, y0 = top, y1 = bottom - 1;
  long long a = x1 - x0, b = y1 - y0, b1 = b & 1;
  long long dx = 4 * (1 - a) * b * b, dy = 4 * (b1 + 1) * a * a;
  long long err = dx + dy + b1 * a * a, e2;
  // The walk starts at the middle and moves outwards: a box of five rows from 0 starts on row 2
  // alone, one of six on rows 3 and 2.
  y0 += (b + 1) / 2;
  y1 = y0 - b1;
  a *= 8 * a;
  b1 = 8 * b * b;
  auto add = [&](long long x, long long y) { pts.emplace_back(static_cast<int>(y), static_cast<int>(x)); };
  do {
    // One step of the walk gives four mirrored points, which may coincide where the halves meet.
    add(x1, y0);
    add(x0, y0);
    add(x0, y1);
    add(x1, y1);
    e2 = 2 * err;
    if (e2 <= dy) {
      y0++;
      y1--;
      err += dy += a;
    }
    if (e2 >= dx || 2 * err > dy) {
      x0++;
      x1--;
      err += dx += b1;
    }
  } while (x0 <= x1);
  while (y0 - y1 < b) {
    add(x0 - 1, y0);
    add(x1 + 1, y0++);
    add(x0 - 1, y1);
    add(x1 + 1, y1--);
  }
  // Sorting brings the points into rows from left to right. Dropping the doubles matters in
  // not-xor mode, where a pixel plotted twice would vanish.
  std::sort(pts.begin(), pts.end());
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  for (std::size_t i = 0; i < pts.size();) {
    std::size_t j = i;
    while (j < pts.size() && pts[j].first == pts[i].first) ++j;
    const int y = pts[i].first;
    if (brush.style == BrushStyle::Solid) {
      // Inside: between the end of the leftmost run and the start of the rightmost one.
      std::size_t l = i;
      while (l + 1 < j && pts[l + 1].second == pts[l].second + 1) ++l;
      std::size_t r = j - 1;
      while (r > l && pts[r - 1].second == pts[r].second - 1) --r;
      // With outline columns 3, 4, 15 and 16 in a row, l stops at 4 and r at 15, so columns 5 to
      // 14 are filled. A row that is one unbroken run has no inside.
      if (r > l) Span(pts[l].second + 1, pts[r].second, y, brush.color, pen.mode);
    }
    for (std::size_t k = i; k < j; ++k) Plot(pts[k].second, y, pen.color, pen.mode);
    i = j;
  }
  Changed();
}

void Canvas::MoveTo(int x, int y) { pos_ = {x, y}; }

void Canvas::LineTo(int x, int y) {
  int x0 = pos_.x, y0 = pos_.y;
  // err weighs the steps in x against those in y, so that no division is needed. From (0, 0) to
  // (4, 2) it plots (0, 0), (1, 1), (2, 1) and (3, 2). The line is one pixel wide whatever
  // pen.width says.
  const int ddx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
  const int ddy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
  int err = ddx + ddy;
  while (x0 != x || y0 != y) {  // the end point is not drawn
    Plot(x0, y0, pen.color, pen.mode);
    const int e2 = 2 * err;
    if (e2 >= ddy) {
      err += ddy;
      x0 += sx;
    }
    if (e2 <= ddx) {
      err += ddx;
      y0 += sy;
    }
  }
  // The next LineTo starts on the pixel left out here, so joined lines plot their shared corner
  // once.
  pos_ = {x, y};
  Changed();
}

void Canvas::TextOut(int x, int y, const std::string& text) {
  const QFont f = qt::ToQFont(font);
  const QFontMetrics m(f);
  const QString s = qt::ToQString(text);
  QPainter p(image_);
  if (brush.style == BrushStyle::Solid)
    p.fillRect(QRect(x, y, m.horizontalAdvance(s), m.height()), qt::ToQColor(brush.color));
  p.setFont(f);
  p.setPen(qt::ToQColor(font.color));
  // y is the top of the text, but Qt places text by its baseline, hence the ascent.
  p.drawText(x, y + m.ascent(), s);
  p.end();
  // The position moves past the text, so a following LineTo starts at its right end.
  pos_ = {x + m.horizontalAdvance(s), y};
  Changed();
}

int Canvas::TextWidth(const std::string& text) const {
  return QFontMetrics(qt::ToQFont(font)).horizontalAdvance(qt::ToQString(text));
}

// The height comes from the font alone and is the same for any text.
int Canvas::TextHeight(const std::string& /*text*/) const { return QFontMetrics(qt::ToQFont(font)).height(); }

void Canvas::Draw(int x, int y, const Bitmap& bitmap) {
  const QImage& src = bitmap.GetCanvas().Image();
  // Both rectangles have the same size, so Blit takes its unscaled path.
  Blit(*image_, {x, y, x + src.width(), y + src.height()}, src, {0, 0, src.width(), src.height()},
       bitmap.Transparent(), bitmap.TransparentKey());
  Changed();
}

void Canvas::StretchDraw(const Rect& r, const Bitmap& bitmap) {
  const QImage& src = bitmap.GetCanvas().Image();
  Blit(*image_, r, src, {0, 0, src.width(), src.height()}, bitmap.Transparent(), bitmap.TransparentKey());
  Changed();
}

void Canvas::CopyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect) {
  // Copying within one image could read pixels already overwritten when the rectangles overlap, so
  // the source part is copied out first.
  if (&source.Image() == image_) {
    // Only the part of the source inside the picture is kept aside; the shifted rectangle maps
    // every destination pixel to the same source pixel as before.
    const int l = std::max(sourceRect.left, 0), t = std::max(sourceRect.top, 0);
    const int r = std::min(sourceRect.right, image_->width()), b = std::min(sourceRect.bottom, image_->height());
    if (r > l && b > t) {
      const QImage part = image_->copy(l, t, r - l, b - t);
      Blit(*image_, dest, part,
           {sourceRect.left - l, sourceRect.top - t, sourceRect.right - l, sourceRect.bottom - t}, false, 0);
    }
  } else {
    Blit(*image_, dest, source.Image(), sourceRect, false, 0);
  }
  Changed();
}

Color Canvas::Pixel(int x, int y) const {
  // Outside the image the answer is 0, which cannot be told from a black pixel.
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return 0;
  return qt::FromQRgb(image_->pixel(x, y));
}

void Canvas::SetPixel(int x, int y, Color c) {
  // The colour is stored as it is, even when the pen is in not-xor mode.
  Plot(x, y, c, PenMode::Copy);
  Changed();
}

}  // namespace hv
