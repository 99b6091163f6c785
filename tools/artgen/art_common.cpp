/*
 * Turns QPainter drawings into opaque pictures and writes them to disk for the picture generator.
 * A drawing starts on a transparent canvas, goes through the masked or the opaque finish, may be
 * placed in a sheet, and leaves through the BMP or JPEG writer. Both writers fill a ".tmp" file
 * beside the target and rename it over the target only after a successful close. The backdrop
 * painters draw straight onto the caller's image and advance the caller's generator, so the order
 * of calls shapes the picture.
 */
#include "art_common.h"

#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace hv::art {

const SidePalette& PlayerPalette() {
  // The colours go by position, in the order hull, hullDark, accent, accentDark, light, engine.
  static const SidePalette p{QColor(178, 192, 212), QColor(104, 118, 142), QColor(38, 104, 232),
                             QColor(20, 52, 140),   QColor(130, 230, 255), QColor(110, 200, 255)};
  return p;
}

const SidePalette& ComputerPalette() {
  static const SidePalette p{QColor(176, 128, 112), QColor(112, 66, 58),  QColor(214, 44, 30),
                             QColor(120, 18, 14),   QColor(255, 200, 70), QColor(255, 150, 40)};
  return p;
}

QImage Blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

// An opaque pure white would equal kTransparent and leave a hole in the sprite, so it drops one
// step to 254.
static QRgb NotWhite(int r, int g, int b) {
  if (r == 255 && g == 255 && b == 255) return qRgb(254, 254, 254);
  return qRgb(r, g, b);
}

QImage FinishMasked(const QImage& argb) {
  // ARGB32 holds colours not multiplied by alpha, so a half-covered edge pixel keeps its full
  // colour when it is made opaque below.
  QImage src = argb.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_RGB32);
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      QRgb c = in[x];
      o[x] = qAlpha(c) >= 128 ? NotWhite(qRed(c), qGreen(c), qBlue(c)) : kTransparent;
    }
  }
  return out;
}

QImage FinishOpaque(const QImage& argb, QColor under) {
  QImage out(argb.size(), QImage::Format_RGB32);
  out.fill(under);
  QPainter p(&out);
  p.drawImage(0, 0, argb);
  return out;
}

// The last row and column have no grid line after them, hence the - 1: 19 columns of 42 pixels
// give 19 * 43 - 1 = 816.
Sheet::Sheet(int rows, int cols, int w, int h, QColor grid)
    : rows_(rows), cols_(cols), w_(w), h_(h),
      img_(cols * (w + 1) - 1, rows * (h + 1) - 1, QImage::Format_RGB32) {
  img_.fill(grid);
}

void Sheet::Put(int row, int col, const QImage& img) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
    throw std::runtime_error("sheet cell out of range");
  QPainter p(&img_);
  // Source mode replaces the grid colour in the cell instead of blending with it; the w_ by h_
  // source size below crops larger images, so they can't spill into the next cell.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(col * (w_ + 1), row * (h_ + 1), img.convertToFormat(QImage::Format_RGB32), 0, 0, w_, h_);
}

static void MakeParent(const std::filesystem::path& path) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
}

void WriteBmp(const QImage& img, const std::filesystem::path& path) {
  MakeParent(path);
  // 24-bit, bottom-up, uncompressed: the plain Windows bitmap.
  QImage rgb = img.convertToFormat(QImage::Format_RGB888);
  const int w = rgb.width(), h = rgb.height();
  // BMP rows are padded to a multiple of four bytes: w = 17 gives 51 bytes of pixels and a stride
  // of 52.
  const int stride = (w * 3 + 3) & ~3;
  const uint32_t dataSize = uint32_t(stride) * uint32_t(h);
  // The zero fill also supplies the row padding and the header fields not set below, such as
  // compression, where 0 means none.
  std::vector<uint8_t> file(54 + dataSize, 0);
  auto put16 = [&](size_t at, uint32_t v) { file[at] = uint8_t(v); file[at + 1] = uint8_t(v >> 8); };
  auto put32 = [&](size_t at, uint32_t v) { put16(at, v & 0xffff); put16(at + 2, v >> 16); };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, uint32_t(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(w));
  put32(22, uint32_t(h));
  put16(26, 1);
  put16(28, 24);
  put32(34, dataSize);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < h; ++y) {
    // A positive height in the header means the bottom row comes first, so file row 0 takes image
    // row h - 1.
    const uint8_t* line = rgb.constScanLine(h - 1 - y);
    uint8_t* o = file.data() + 54 + size_t(y) * stride;
    for (int x = 0; x < w; ++x) {
      // RGB888 stores red first while BMP wants blue first, so the outer two bytes swap.
      o[x * 3 + 0] = line[x * 3 + 2];
      o[x * 3 + 1] = line[x * 3 + 1];
      o[x * 3 + 2] = line[x * 3 + 0];
    }
  }
  const std::filesystem::path tmp = path.string() + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path.string());
  const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  // fclose stands first so that the file is closed even after a short write, and because buffered
  // data may fail only at the close.
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(tmp, path);
}

void WriteJpeg(const QImage& img, const std::filesystem::path& path, int quality) {
  MakeParent(path);
  QImage rgb = img.convertToFormat(QImage::Format_RGB888);
  const std::filesystem::path tmp = path.string() + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path.string());
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = JDIMENSION(rgb.width());
  cinfo.image_height = JDIMENSION(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so the input description must be set before this call
  // and the quality after it.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  // This flushes the last compressed bytes to f, so it has to come before fclose.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  if (std::fclose(f) != 0) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(tmp, path);
}

void PaintStarfield(QImage& img, Rng& rng, int count, int maxBright) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < count; ++i) {
    const double x = rng.Range(0, img.width()), y = rng.Range(0, img.height());
    const int b = int(rng.Range(60, maxBright));
    const double tint = rng.Uniform();
    // Blue-white, warm or neutral by tint: b = 200 gives (170, 180, 200) at tint 0.1 and (200,
    // 180, 184) at 0.9.
    QColor c(std::min(255, int(b * (tint > 0.8 ? 1.0 : 0.85))), std::min(255, int(b * 0.9)),
             std::min(255, int(b * (tint < 0.3 ? 1.0 : 0.92))));
    const double r = rng.Uniform() < 0.06 ? 1.3 : 0.6;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), r, r);
  }
}

void PaintNebula(QImage& img, Rng& rng, QColor tint, int blobs, double strength) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Plus adds the light of overlapping blobs, so they brighten each other instead of covering what
  // lies below.
  p.setCompositionMode(QPainter::CompositionMode_Plus);
  for (int i = 0; i < blobs; ++i) {
    const QPointF c(rng.Range(0, img.width()), rng.Range(0, img.height()));
    const double r = rng.Range(0.08, 0.35) * std::max(img.width(), img.height());
    QRadialGradient g(c, r);
    QColor in = tint;
    in.setAlphaF(std::min(1.0, strength * rng.Range(0.4, 1.0)));
    QColor out = tint;
    out.setAlpha(0);
    g.setColorAt(0, in);
    g.setColorAt(1, out);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
  }
}

// The hint and the pen stay set on the painter, and the brush is left alone; a caller that changes
// the pen must call this again to get the outline back.
void SetOutline(QPainter& p, double w, QColor c) {
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(c, w);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
}

}  // namespace hv::art
