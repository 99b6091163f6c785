#pragma once
// Shared pieces of the picture generator: colours of the two sides, the white-is-transparent
// finish, sprite-sheet assembly and the BMP / JPEG writers.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hv::art {

// Pure white is the transparent colour of the masked image lists.
inline constexpr QRgb kTransparent = 0xffffffffu;

// Colours of one side's ships.
struct SidePalette {
  QColor hull, hullDark, accent, accentDark, light, engine;
};
const SidePalette& PlayerPalette();
const SidePalette& ComputerPalette();
inline const QColor kOutline(18, 20, 28);
inline const QColor kBelt(132, 136, 142);       // the neutral hull belt of two-cell ships
inline const QColor kBeltDark(86, 90, 98);

// A new ARGB image filled with full transparency.
QImage Blank(int w, int h);

// Turns an antialiased ARGB drawing into what the masked lists need: every pixel at least half
// covered becomes opaque (never pure white), every other pixel pure white.
QImage FinishMasked(const QImage& argb);
// For opaque lists: composites the drawing over a colour.
QImage FinishOpaque(const QImage& argb, QColor under);

// A sheet of rows x cols images of w x h at a pitch of w + 1 by h + 1; the one-pixel lines
// between images are drawn in a grid colour.
class Sheet {
 public:
  Sheet(int rows, int cols, int w, int h, QColor grid = QColor(96, 96, 104));
  void Put(int row, int col, const QImage& img);
  const QImage& image() const { return img_; }
  int rows() const { return rows_; }
  int cols() const { return cols_; }

 private:
  int rows_, cols_, w_, h_;
  QImage img_;
};

// Writers. Both create parent folders; both throw std::runtime_error on failure.
void WriteBmp(const QImage& img, const std::filesystem::path& path);
void WriteJpeg(const QImage& img, const std::filesystem::path& path, int quality = 88);

// Small deterministic generator, so every build writes the same pictures.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  double Uniform() { return (Next() >> 8) * (1.0 / 16777216.0); }
  double Range(double a, double b) { return a + (b - a) * Uniform(); }
  int Int(int n) { return n > 0 ? int(Next() % uint32_t(n)) : 0; }

 private:
  uint32_t s_;
};

// Starfield and nebula backdrop used by the screen pictures and the cell backgrounds.
void PaintStarfield(QImage& img, Rng& rng, int count, int maxBright = 255);
void PaintNebula(QImage& img, Rng& rng, QColor tint, int blobs, double strength);

// A painter with antialiasing on and a dark outline pen of width w.
void SetOutline(QPainter& p, double w = 1.0, QColor c = kOutline);

}  // namespace hv::art
