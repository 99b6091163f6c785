/*
 * Builds the title's labels and lines as controls on the form it is given, and draws pictures onto
 * a canvas. The controls are made once with the TitleBlock, while the pictures are drawn afresh by
 * each call, so a window makes those calls from its paint handler.
 */
#include "title_block.h"

#include "bitmap.h"
#include "picture_cache.h"

namespace hv {

namespace {

// The size needs auto-size off. Title and shadow get the same 275 by 46 box, so the shadow stays 4
// pixels right and 4 down.
void Centred(Label& label, int width, int height) {
  label.SetAutoSize(false);
  label.SetAlignment(Alignment::Center);
  label.SetSize(width, height);
}

void Line(Shape& line, Color color) {
  line.SetPen(color);
  line.SetBrush({color, BrushStyle::Solid});
}

}  // namespace

void StyleLabel(Label& label, int height, Color color) {
  label.SetTransparent(true);
  label.SetFont({"Arial", height, true, false, false, color});
}

TitleBlock::TitleBlock(Form& form)
    : titleShadow(form, 510, 11, "Halvernost"),
      title(form, 506, 7, "Halvernost"),
      subtitleShadow(form, 550, 60, "K E S S I V A R"),
      subtitle(form, 548, 57, "K E S S I V A R"),
      titleLine(form, 512, 57, 268, 1),
      brand(form, 570, 287, "D o r w e n t i a"),
      brandLine(form, 569, 305, 152, 1) {
  StyleLabel(titleShadow, 40, clBlue);
  StyleLabel(title, 40, clYellow);
  Centred(titleShadow, 275, 46);
  Centred(title, 275, 46);
  StyleLabel(subtitleShadow, 19, clBlue);
  StyleLabel(subtitle, 19, clRed);
  Line(titleLine, clRed);
  brand.SetTransparent(true);
  brand.SetFont({"Arial", 13, true, true, false, clMaroon});
  Centred(brand, 149, 16);
  Line(brandLine, clMaroon);
}

void DrawPicture(Canvas& canvas, int x, int y, const std::string& relative) {
  canvas.Draw(x, y, CachedPicture(relative));
}

void DrawTransparentPicture(Canvas& canvas, int x, int y, const std::string& relative) {
  // Taken by value, so that the transparency is set on this copy and not on the cached picture.
  Bitmap picture = CachedPicture(relative);
  picture.SetTransparent(true);
  canvas.Draw(x, y, picture);
}

void DrawEmblems(Canvas& canvas) {
  DrawTransparentPicture(canvas, 561, 109, "\\BMP\\MENI\\QVZNAK.BMP");
  DrawTransparentPicture(canvas, 611, 257, "\\BMP\\MENI\\LOGO.BMP");
  Bitmap flags = CachedPicture("\\BMP\\MENI\\MENUFLAGS.BMP");
  flags.SetTransparent(true);
  // Names the colour to leave out, instead of taking it from the corner pixel.
  flags.SetTransparentColor(clFuchsia);
  canvas.Draw(534, 82, flags);
}

}  // namespace hv
