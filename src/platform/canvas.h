#pragma once
// A canvas draws into a backing image: a bitmap's own, a paint box's or a window's. What is drawn
// on a window's or control's canvas reaches the screen at the next FlushPaint (application.h)
// or event loop pass. Figures follow the class library's rules: rectangles and ellipses exclude
// right and bottom, a line excludes its end point, and the not-xor pen makes any figure drawn
// twice restore every pixel beneath it.
#include <string>

#include "font.h"
#include "geometry.h"

class QImage;
class QWidget;

namespace hv {

class Bitmap;

enum class PenMode { Copy, NotXor };
enum class BrushStyle { Solid, Clear };

struct Pen {
  Color color = clBlack;
  PenMode mode = PenMode::Copy;
  // A rectangle's outline this many pixels wide, centred on the one-pixel outline (a width of 3
  // reaches one pixel outside and one inside it). Lines and ellipses stay one pixel wide.
  int width = 1;
};

struct Brush {
  Color color = clWhite;
  BrushStyle style = BrushStyle::Solid;
};

class Canvas {
 public:
  Pen pen;
  Brush brush;
  Font font;

  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int Width() const;
  int Height() const;

  // Outline in the pen, inside filled with the brush unless the brush is clear.
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const Rect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  // The brush colour over the whole rectangle, no outline, whatever the pen mode.
  void FillRect(const Rect& r);
  void Ellipse(int left, int top, int right, int bottom);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);

  // Text with its top-left corner at (x, y), in the font; on the brush colour unless the brush is clear.
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  // A bitmap at (x, y); a transparent bitmap leaves out the pixels of its transparent colour.
  void Draw(int x, int y, const Bitmap& bitmap);
  // A bitmap stretched into r (nearest pixel).
  void StretchDraw(const Rect& r, const Bitmap& bitmap);
  // The source rectangle of another canvas into dest, stretched when the sizes differ.
  void CopyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect);

  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);

  // Inside the layer: the image drawn into and the widget that shows it (nullptr for a bitmap).
  Canvas(QImage* image, QWidget* shownBy);
  QImage& Image() const { return *image_; }
  void Rebind(QImage* image) { image_ = image; }

 private:
  void Plot(int x, int y, Color c, PenMode mode);
  // A one-pixel outline in the pen, the inside in the brush when fill.
  void Frame(int left, int top, int right, int bottom, bool fill);
  void Span(int x0, int x1, int y, Color c, PenMode mode);
  void Changed();

  QImage* image_;
  QWidget* shownBy_;
  Point pos_;
};

}  // namespace hv
