// Canvas figures: edges, not-xor, lines, ellipses, text, bitmaps and stretching.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bitmap.h"
#include "canvas.h"

namespace hv {
namespace {

// A picture whose colour depends on the position, so a pixel copied from the wrong place shows.
// Pixel (2,3), for example, is Rgb(18, 21, 6).
Bitmap Patterned(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.GetCanvas().SetPixel(x, y, Rgb(x * 9, y * 7, (x * y) & 255));
  return b;
}

// Row by row from the top, so pixel (x, y) stands at index y * width + x. ExpectedCopy and the
// clipping test count on that order.
std::vector<Color> PixelsOf(const Bitmap& b) {
  std::vector<Color> v;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) v.push_back(b.GetCanvas().Pixel(x, y));
  return v;
}

// The box (2,3)-(7,6) covers columns 2 to 6 and rows 3 to 5. Column 7 and row 6 must keep the
// white of a new bitmap.
TEST(CanvasRectangle, OutlineAndFillExcludeRightAndBottom) {
  Bitmap b(10, 10);
  Canvas& c = b.GetCanvas();
  c.pen.color = clBlack;
  c.brush = {clRed, BrushStyle::Solid};
  c.Rectangle(2, 3, 7, 6);
  for (int x = 2; x <= 6; ++x) {
    EXPECT_EQ(c.Pixel(x, 3), clBlack) << x;
    EXPECT_EQ(c.Pixel(x, 5), clBlack) << x;
    EXPECT_EQ(c.Pixel(x, 6), clWhite) << x;
  }
  EXPECT_EQ(c.Pixel(2, 4), clBlack);
  EXPECT_EQ(c.Pixel(6, 4), clBlack);
  EXPECT_EQ(c.Pixel(7, 4), clWhite);
  EXPECT_EQ(c.Pixel(1, 4), clWhite);
  EXPECT_EQ(c.Pixel(3, 4), clRed);
  EXPECT_EQ(c.Pixel(5, 4), clRed);
}

// A pen of width 3 is centred on the outline, one pixel to each side. The left edge at column 5
// paints 4 to 6, the right one at 14 paints 13 to 15, and the bottom row 11 paints 10 to 12. That
// leaves columns 7 to 12 and rows 7 to 9 to the brush.
TEST(CanvasRectangle, AWidePenFramesAroundTheOutlineAndTheBrushFillsWithin) {
  Bitmap b(20, 20);
  Canvas& c = b.GetCanvas();
  c.pen = {clGray, PenMode::Copy, 3};
  c.brush = {clRed, BrushStyle::Solid};
  c.Rectangle(5, 5, 15, 12);  // outline pixels 5..14 x 5..11
  for (int x = 4; x <= 15; ++x) {
    EXPECT_EQ(c.Pixel(x, 4), clGray) << x;   // one outside
    EXPECT_EQ(c.Pixel(x, 6), clGray) << x;   // one inside
    EXPECT_EQ(c.Pixel(x, 12), clGray) << x;  // one below the bottom row
    EXPECT_EQ(c.Pixel(x, 3), clWhite) << x;
    EXPECT_EQ(c.Pixel(x, 13), clWhite) << x;
  }
  for (int y = 4; y <= 12; ++y) {
    EXPECT_EQ(c.Pixel(4, y), clGray) << y;
    EXPECT_EQ(c.Pixel(6, y), clGray) << y;
    EXPECT_EQ(c.Pixel(15, y), clGray) << y;
    EXPECT_EQ(c.Pixel(3, y), clWhite) << y;
    EXPECT_EQ(c.Pixel(16, y), clWhite) << y;
  }
  for (int y = 7; y <= 9; ++y)
    for (int x = 7; x <= 12; ++x) EXPECT_EQ(c.Pixel(x, y), clRed) << x << "," << y;
  // The inside is still red from the first rectangle, so everything is painted black before the
  // clear brush is tried.
  c.brush = {clBlack, BrushStyle::Solid};
  c.FillRect({0, 0, 20, 20});
  c.brush.style = BrushStyle::Clear;
  c.Rectangle(5, 5, 15, 12);
  EXPECT_EQ(c.Pixel(9, 8), clBlack) << "a clear brush leaves the inside";
  EXPECT_EQ(c.Pixel(6, 8), clGray);
}

// The box is as large as the bitmap, so the last outline pixel, (7,7), is also the bitmap's last
// one.
TEST(CanvasRectangle, ClearBrushLeavesTheInside) {
  Bitmap b(8, 8);
  Canvas& c = b.GetCanvas();
  c.brush.style = BrushStyle::Clear;
  c.pen.color = clBlue;
  c.Rectangle(0, 0, 8, 8);
  EXPECT_EQ(c.Pixel(0, 0), clBlue);
  EXPECT_EQ(c.Pixel(7, 7), clBlue);
  EXPECT_EQ(c.Pixel(4, 4), clWhite);
}

TEST(CanvasRectangle, FillRectUsesTheBrushOnly) {
  Bitmap b(6, 6);
  Canvas& c = b.GetCanvas();
  // A pen that would show if FillRect used it, as an outline or by combining colours. The
  // rectangle covers columns 1 and 2 and rows 1 to 3.
  c.pen = {clBlack, PenMode::NotXor};
  c.brush.color = clNavy;
  c.FillRect({1, 1, 3, 4});
  EXPECT_EQ(c.Pixel(1, 1), clNavy);
  EXPECT_EQ(c.Pixel(2, 3), clNavy);
  EXPECT_EQ(c.Pixel(3, 3), clWhite);
  EXPECT_EQ(c.Pixel(2, 4), clWhite);
}

// The result is not (pen xor screen). Red xor black is red, and its inverse is aqua; on a white
// screen the same rule gives the pen's own colour.
TEST(CanvasNotXor, PenColourCombinesWithTheScreen) {
  Bitmap b(4, 4);
  Canvas& c = b.GetCanvas();
  c.brush.color = clBlack;
  c.FillRect({0, 0, 4, 4});
  c.pen = {clRed, PenMode::NotXor};
  c.MoveTo(0, 0);
  c.LineTo(3, 0);
  EXPECT_EQ(c.Pixel(0, 0), clAqua);  // not (red xor black)
  EXPECT_EQ(c.Pixel(3, 0), clBlack);
}

// Applying not (pen xor screen) twice gives the screen back, so a second drawing must erase the
// first. This holds only if both drawings touch the same pixels equally often, which the cases try
// with crossing edges, clipping and boxes too narrow for the pen.
TEST(CanvasNotXor, EveryFigureDrawnTwiceRestoresEveryPixel) {
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
  };
  // A case sets only the brush and the pen width and leaves the pen's mode alone. The lines begin
  // with MoveTo, since LineTo moves the pen and the second drawing would otherwise start
  // elsewhere.
  const std::vector<Case> cases = {
      {"rectangle, clear brush", [](Canvas& c) { c.brush.style = BrushStyle::Clear; c.Rectangle(3, 4, 30, 25); }},
      {"rectangle, solid brush", [](Canvas& c) { c.brush = {clYellow, BrushStyle::Solid}; c.Rectangle(-5, 2, 12, 40); }},
      {"thin rectangle", [](Canvas& c) { c.brush.style = BrushStyle::Clear; c.Rectangle(5, 5, 6, 20); }},
      {"wide pen, solid brush", [](Canvas& c) { c.pen.width = 3; c.brush = {clYellow, BrushStyle::Solid}; c.Rectangle(3, 4, 30, 25); }},
      {"wide pen, narrow box", [](Canvas& c) { c.pen.width = 4; c.brush = {clYellow, BrushStyle::Solid}; c.Rectangle(6, 2, 9, 30); }},
      {"ellipse, clear brush", [](Canvas& c) { c.brush.style = BrushStyle::Clear; c.Ellipse(2, 1, 37, 30); }},
      {"ellipse past the edges", [](Canvas& c) { c.brush = {clLime, BrushStyle::Solid}; c.Ellipse(-20, -10, 30, 50); }},
      {"flat ellipse", [](Canvas& c) { c.brush.style = BrushStyle::Clear; c.Ellipse(0, 10, 40, 12); }},
      {"lines", [](Canvas& c) { c.MoveTo(0, 0); c.LineTo(39, 31); c.LineTo(2, 30); c.LineTo(20, 0); }},
  };
  for (const Case& k : cases) {
    Bitmap b = Patterned(40, 32);
    const std::vector<Color> before = PixelsOf(b);
    Canvas& c = b.GetCanvas();
    // Set before the case draws, because a case may widen this pen.
    c.pen = {clRed, PenMode::NotXor};
    k.draw(c);
    // Without this check a canvas that drew nothing at all would pass.
    EXPECT_NE(PixelsOf(b), before) << k.name << ": the first drawing shows";
    k.draw(c);
    EXPECT_EQ(PixelsOf(b), before) << k.name << ": the second drawing erases it";
  }
}

// The end point is left out but becomes the pen's position, so (6,2) stays white after the first
// line and is painted as the start of the second.
TEST(CanvasLine, EndPointIsNotDrawn) {
  Bitmap b(8, 8);
  Canvas& c = b.GetCanvas();
  c.MoveTo(1, 2);
  c.LineTo(6, 2);
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(c.Pixel(x, 2), clBlack) << x;
  EXPECT_EQ(c.Pixel(6, 2), clWhite);
  EXPECT_EQ(c.Pixel(0, 2), clWhite);
  c.LineTo(6, 6);  // goes on from the last end point
  EXPECT_EQ(c.Pixel(6, 2), clBlack);
  EXPECT_EQ(c.Pixel(6, 5), clBlack);
  EXPECT_EQ(c.Pixel(6, 6), clWhite);
}

TEST(CanvasEllipse, StaysInsideItsBoxAndTouchesEverySide) {
  Bitmap b(24, 24);
  Canvas& c = b.GetCanvas();
  c.brush.style = BrushStyle::Clear;
  c.Ellipse(2, 4, 22, 14);
  // Starting values outside the bitmap: if no black pixel is found they stay, and the four checks
  // below fail.
  int minX = 99, maxX = -1, minY = 99, maxY = -1;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x)
      if (c.Pixel(x, y) == clBlack) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  EXPECT_EQ(minX, 2);
  EXPECT_EQ(maxX, 21);
  EXPECT_EQ(minY, 4);
  EXPECT_EQ(maxY, 13);
  EXPECT_EQ(c.Pixel(12, 9), clWhite);  // the middle stays
}

// The corner (0,0) lies in the box but outside the curve, so it must stay white while the centre
// is filled.
TEST(CanvasEllipse, SolidBrushFillsTheInside) {
  Bitmap b(20, 20);
  Canvas& c = b.GetCanvas();
  c.brush = {clGreen, BrushStyle::Solid};
  c.Ellipse(0, 0, 20, 20);
  EXPECT_EQ(c.Pixel(10, 10), clGreen);
  EXPECT_EQ(c.Pixel(0, 0), clWhite);
}

// Only navy and yellow may occur; a blend of the two would be antialiasing. The ASSERT stops at
// the first such pixel instead of reporting each one.
TEST(CanvasText, IsDrawnWithoutAntialiasingInTheFontColour) {
  Bitmap b(120, 30);
  Canvas& c = b.GetCanvas();
  c.brush = {clNavy, BrushStyle::Solid};
  c.FillRect({0, 0, 120, 30});
  // With a solid brush TextOut would paint a background of its own behind the letters.
  c.brush.style = BrushStyle::Clear;
  c.font = {"Arial", 13, true, false, false, clYellow};
  c.TextOut(4, 2, "TURN 12");
  int yellow = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x) {
      const Color p = c.Pixel(x, y);
      ASSERT_TRUE(p == clNavy || p == clYellow) << x << "," << y;
      if (p == clYellow) {
        ++yellow;
        EXPECT_GE(x, 4);
        EXPECT_GE(y, 2);
      }
    }
  // Rough lower bounds, since the exact number of pixels and the width depend on the font in use.
  EXPECT_GT(yellow, 30);
  EXPECT_GT(c.TextWidth("TURN 12"), 30);
  EXPECT_GE(c.TextHeight("TURN 12"), 13);
}

TEST(CanvasText, SolidBrushPaintsTheTextBackground) {
  Bitmap b(60, 20);
  Canvas& c = b.GetCanvas();
  c.brush = {clRed, BrushStyle::Solid};
  c.font.color = clBlack;
  // Spaces have no strokes, so red at (1,1) can come only from the background. The far corner
  // stays white because that background covers the text and not the whole bitmap.
  c.TextOut(0, 0, "  ");
  EXPECT_EQ(c.Pixel(1, 1), clRed);
  EXPECT_EQ(c.Pixel(59, 19), clWhite);
}

// With no fixed key set, the bottom-left pixel (0,1) gives it. Drawn at (1,1), the two fuchsia
// pixels fall on (1,2) and (3,2), where the green stays, while the sprite's white pixel (0,0) is
// painted as usual.
TEST(CanvasDraw, TransparentBitmapLeavesOutTheBottomLeftColour) {
  Bitmap sprite(3, 2);
  sprite.GetCanvas().SetPixel(0, 1, clFuchsia);  // bottom-left: the key
  sprite.GetCanvas().SetPixel(2, 1, clFuchsia);
  sprite.GetCanvas().SetPixel(1, 0, clBlue);
  sprite.SetTransparent(true);
  Bitmap dest(5, 5);
  dest.GetCanvas().brush.color = clGreen;
  dest.GetCanvas().FillRect({0, 0, 5, 5});
  dest.GetCanvas().Draw(1, 1, sprite);
  const Canvas& c = dest.GetCanvas();
  EXPECT_EQ(c.Pixel(1, 2), clGreen);
  EXPECT_EQ(c.Pixel(3, 2), clGreen);
  EXPECT_EQ(c.Pixel(2, 1), clBlue);
  EXPECT_EQ(c.Pixel(1, 1), clWhite);
}

TEST(CanvasDraw, FixedTransparentColourAndOpaqueBitmaps) {
  Bitmap sprite(2, 1);
  sprite.GetCanvas().SetPixel(0, 0, clFuchsia);
  sprite.GetCanvas().SetPixel(1, 0, clRed);
  Bitmap dest(2, 1);
  // Drawn before SetTransparent, so the fuchsia pixel is copied like the other.
  dest.GetCanvas().Draw(0, 0, sprite);  // opaque: every pixel
  EXPECT_EQ(dest.GetCanvas().Pixel(0, 0), clFuchsia);
  sprite.SetTransparent(true);
  sprite.SetTransparentColor(clFuchsia);  // the bottom-left pixel would be the same; now red
  // In a bitmap of one row the bottom-left pixel is (0,0), which is fuchsia. Only a different
  // fixed key, red, shows that the fixed colour takes the place of that pixel; then fuchsia is
  // drawn and red left out.
  sprite.SetTransparentColor(clRed);
  dest.GetCanvas().brush.color = clBlack;
  dest.GetCanvas().FillRect({0, 0, 2, 1});
  dest.GetCanvas().Draw(0, 0, sprite);
  EXPECT_EQ(dest.GetCanvas().Pixel(0, 0), clFuchsia);
  EXPECT_EQ(dest.GetCanvas().Pixel(1, 0), clBlack);
}

TEST(CanvasDraw, StretchDrawAndCopyRectScaleByNearestPixel) {
  Bitmap src(2, 2);
  src.GetCanvas().SetPixel(0, 0, clRed);
  src.GetCanvas().SetPixel(1, 0, clLime);
  src.GetCanvas().SetPixel(0, 1, clBlue);
  src.GetCanvas().SetPixel(1, 1, clYellow);
  Bitmap big(6, 6);
  // Two source pixels are spread over four in each direction, so columns 1 and 2 show source
  // column 0, and columns 3 and 4 show column 1. The right and bottom bounds, 5, are excluded.
  big.GetCanvas().StretchDraw({1, 1, 5, 5}, src);
  const Canvas& c = big.GetCanvas();
  EXPECT_EQ(c.Pixel(1, 1), clRed);
  EXPECT_EQ(c.Pixel(2, 2), clRed);
  EXPECT_EQ(c.Pixel(3, 1), clLime);
  EXPECT_EQ(c.Pixel(4, 4), clYellow);
  EXPECT_EQ(c.Pixel(1, 4), clBlue);
  EXPECT_EQ(c.Pixel(5, 5), clWhite);
  EXPECT_EQ(c.Pixel(0, 0), clWhite);

  Bitmap half(3, 3);
  // The way back: destination pixel (1,1) reads 1 + 1 * 4 / 2 = 3 in both directions, and (3,3) is
  // yellow.
  half.GetCanvas().CopyRect({0, 0, 2, 2}, big.GetCanvas(), {1, 1, 5, 5});
  EXPECT_EQ(half.GetCanvas().Pixel(0, 0), clRed);
  EXPECT_EQ(half.GetCanvas().Pixel(1, 1), clYellow);
  EXPECT_EQ(half.GetCanvas().Pixel(2, 2), clWhite);
}

// Source and destination overlap at column 1. A copy from left to right in place would read column
// 1 after red had been written there, and column 2 would turn red instead of blue.
TEST(CanvasDraw, CopyWithinOneCanvasUsesThePictureBeforeTheCopy) {
  Bitmap b(4, 1);
  Canvas& c = b.GetCanvas();
  c.SetPixel(0, 0, clRed);
  c.SetPixel(1, 0, clBlue);
  c.CopyRect({1, 0, 3, 1}, c, {0, 0, 2, 1});
  EXPECT_EQ(c.Pixel(1, 0), clRed);
  EXPECT_EQ(c.Pixel(2, 0), clBlue);
}

// What a copy of sr (of a picture w x h) into dr must give, pixel by pixel: nearest source pixel,
// nothing where the source pixel lies outside the source, nothing of the key colour when keyed.
std::vector<Color> ExpectedCopy(std::vector<Color> dst, int dw, int dh, const std::vector<Color>& src, int sw, int sh,
                                const Rect& dr, const Rect& sr, bool keyed, Color key) {
  // Only pixels inside the destination picture are visited, so x - dr.left and y - dr.top are
  // never negative. An empty rectangle skips the inner loop, and with it the divisions by its
  // width and height.
  for (int y = std::max(dr.top, 0); y < std::min(dr.bottom, dh); ++y)
    for (int x = std::max(dr.left, 0); x < std::min(dr.right, dw); ++x) {
      // Whole-number division, rounding down here. In the case shrunk past the edges, x = 0 gives
      // -2 + 3 * 24 / 11 = -2 + 6 = 4.
      const int sx = sr.left + (x - dr.left) * sr.Width() / dr.Width();
      const int sy = sr.top + (y - dr.top) * sr.Height() / dr.Height();
      // Tested for each pixel after scaling, so a source rectangle partly outside still copies the
      // part that lies inside.
      if (sx < 0 || sy < 0 || sx >= sw || sy >= sh) continue;
      const Color p = src[static_cast<std::size_t>(sy * sw + sx)];
      if (keyed && p == key) continue;
      dst[static_cast<std::size_t>(y * dw + x)] = p;
    }
  return dst;
}

struct CopyCase {
  const char* name;
  Rect dest, source;
};

// Both pictures 20 x 15; the cases run over every edge of either.
const CopyCase kCopyCases[] = {
    {"inside, one to one", {3, 2, 10, 9}, {5, 4, 12, 11}},
    {"past the left and top of the destination", {-4, -3, 6, 5}, {0, 0, 10, 8}},
    {"past the right and bottom of the destination", {15, 10, 25, 19}, {2, 2, 12, 11}},
    {"source past the left and top", {2, 2, 12, 10}, {-5, -3, 5, 5}},
    {"source past the right and bottom", {0, 0, 9, 9}, {14, 9, 23, 18}},
    {"source wholly outside", {0, 0, 5, 5}, {30, 0, 35, 5}},
    {"larger than both pictures", {-7, -6, 27, 21}, {-7, -6, 27, 21}},
    {"stretched", {1, 1, 19, 14}, {3, 2, 9, 7}},
    {"shrunk past the edges", {-3, 4, 8, 20}, {-2, -4, 22, 19}},
    {"empty destination", {5, 5, 5, 9}, {0, 0, 4, 4}},
};

// GoogleTest finds this through the argument's namespace and prints the case's name in its
// messages instead of raw bytes, so it has to stay beside CopyCase.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

// Each TEST_P below runs once for every entry of kCopyCases.
class CanvasCopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CanvasCopyTest, CopyRectMatchesThePixelByPixelRule) {
  const CopyCase& k = GetParam();
  Bitmap dst(20, 15);
  // The first colour part is 200 throughout, while the source's goes no higher than 19 * 9 = 171.
  // No source pixel equals a destination pixel, so a missed copy and one too many both show.
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x) dst.GetCanvas().SetPixel(x, y, Rgb(200, x * 11, y * 13));
  const Bitmap src = Patterned(20, 15);
  const std::vector<Color> want =
      ExpectedCopy(PixelsOf(dst), 20, 15, PixelsOf(src), 20, 15, k.dest, k.source, false, 0);
  dst.GetCanvas().CopyRect(k.dest, src.GetCanvas(), k.source);
  EXPECT_EQ(PixelsOf(dst), want);
}

// The same pixels serve as source and as starting destination in the expected result. They are
// read before the copy, so the rule never sees a pixel already overwritten.
TEST_P(CanvasCopyTest, CopyWithinOneCanvasMatchesTheRuleOnThePictureBefore) {
  const CopyCase& k = GetParam();
  Bitmap b = Patterned(20, 15);
  const std::vector<Color> before = PixelsOf(b);
  const std::vector<Color> want = ExpectedCopy(before, 20, 15, before, 20, 15, k.dest, k.source, false, 0);
  b.GetCanvas().CopyRect(k.dest, b.GetCanvas(), k.source);
  EXPECT_EQ(PixelsOf(b), want);
}

TEST_P(CanvasCopyTest, TransparentDrawAndStretchLeaveOutTheKey) {
  const CopyCase& k = GetParam();
  Bitmap sprite = Patterned(9, 7);
  // Every third pixel, shifted by one from row to row: row 0 has columns 0, 3 and 6, row 1 has 1,
  // 4 and 7. Each row thus mixes key pixels with others.
  for (int y = 0; y < sprite.Height(); ++y)
    for (int x = (y % 3); x < sprite.Width(); x += 3) sprite.GetCanvas().SetPixel(x, y, clFuchsia);
  sprite.SetTransparent(true);
  sprite.SetTransparentColor(clFuchsia);
  // The source is always the whole sprite here; only the destination of each case is used.
  const Rect whole{0, 0, sprite.Width(), sprite.Height()};
  // Draw takes a corner and no size, so the expected rectangle has the sprite's own 9 x 7 and the
  // scale in ExpectedCopy comes to one.
  const Rect placed{k.dest.left, k.dest.top, k.dest.left + sprite.Width(), k.dest.top + sprite.Height()};
  for (const bool stretch : {false, true}) {
    Bitmap dst(20, 15);
    dst.GetCanvas().brush.color = clTeal;
    dst.GetCanvas().FillRect({0, 0, 20, 15});
    const Rect dr = stretch ? k.dest : placed;
    const std::vector<Color> want = ExpectedCopy(PixelsOf(dst), 20, 15, PixelsOf(sprite), sprite.Width(),
                                                 sprite.Height(), dr, whole, true, clFuchsia);
    if (stretch)
      dst.GetCanvas().StretchDraw(dr, sprite);
    else
      dst.GetCanvas().Draw(dr.left, dr.top, sprite);
    EXPECT_EQ(PixelsOf(dst), want) << (stretch ? "stretched" : "one to one");
  }
}

// Without this line the parameterised tests would have no cases to run.
INSTANTIATE_TEST_SUITE_P(Edges, CanvasCopyTest, ::testing::ValuesIn(kCopyCases));

TEST(CanvasRectangle, FillRectAndNotXorSpansAreClippedToThePicture) {
  Bitmap b = Patterned(12, 10);
  const std::vector<Color> before = PixelsOf(b);
  Canvas& c = b.GetCanvas();
  c.brush.color = clLime;
  c.FillRect({-5, 7, 30, 40});
  c.pen = {clRed, PenMode::NotXor};
  c.brush.style = BrushStyle::Clear;
  c.Rectangle(-3, -2, 6, 4);  // only its right edge and bottom row are inside
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      const Color was = before[static_cast<std::size_t>(y * 12 + x)];
      // The box spans columns -3 to 5 and rows -2 to 3, so inside the picture are column 5 in rows
      // 0 to 2 and row 3 in columns 0 to 5. The corner (5,3) must be painted once only, since a
      // second not-xor would undo the first.
      const bool edge = (x == 5 && y < 3) || (y == 3 && x < 6);
      // The mask removes the top byte, which the inversion fills with ones and which is no part of
      // the colour.
      const Color want = y >= 7 ? clLime : edge ? (~(clRed ^ was) & 0xFFFFFFu) : was;
      EXPECT_EQ(c.Pixel(x, y), want) << x << "," << y;
    }
}

// Takes one bitmap through growing, narrowing and widening. A column cut off at width 1 is gone,
// so it comes back as new white pixels when the width returns to 2.
TEST(BitmapSize, KeepsThePictureAndWhitensNewPixels) {
  Bitmap b(2, 2);
  b.GetCanvas().SetPixel(1, 1, clRed);
  b.SetSize(3, 3);
  EXPECT_EQ(b.GetCanvas().Pixel(1, 1), clRed);
  EXPECT_EQ(b.GetCanvas().Pixel(2, 2), clWhite);
  EXPECT_EQ(b.Width(), 3);
  b.SetSize(1, 4);  // narrower and taller: the left column stays
  EXPECT_EQ(b.GetCanvas().Pixel(0, 0), clWhite);
  b.GetCanvas().SetPixel(0, 2, clBlue);
  b.SetSize(2, 3);
  EXPECT_EQ(b.GetCanvas().Pixel(0, 2), clBlue);
  EXPECT_EQ(b.GetCanvas().Pixel(1, 2), clWhite);
}

// The picture and the transparent flag go along with a move, and the source is left with width 0.
TEST(BitmapMove, TakesThePictureAndLeavesAnEmptyBitmap) {
  Bitmap a(3, 2);
  a.GetCanvas().SetPixel(2, 1, clRed);
  a.SetTransparent(true);
  Bitmap b(std::move(a));
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.GetCanvas().Pixel(2, 1), clRed);
  EXPECT_TRUE(b.Transparent());
  EXPECT_EQ(a.Width(), 0);  // a moved-from bitmap stays usable
  // Drawing on the empty bitmap must be harmless, and it can be assigned to again afterwards.
  a.GetCanvas().FillRect({0, 0, 5, 5});
  a = std::move(b);
  EXPECT_EQ(a.GetCanvas().Pixel(2, 1), clRed);
  Bitmap c(1, 1);
  // The copy replaces the 1 x 1 picture with the 3 x 2 one. Painting the copy then shows whether
  // the two share pixels.
  c = a;  // a copy stays apart from its source
  c.GetCanvas().SetPixel(0, 0, clBlue);
  EXPECT_EQ(a.GetCanvas().Pixel(0, 0), clWhite);
}

}  // namespace
}  // namespace hv
