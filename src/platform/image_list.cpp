/*
 * Keeps equally sized bitmaps, cut from larger pictures by Add, and paints them by index. Each
 * stored image is marked white-transparent whatever the list's mode; Draw picks masked or opaque
 * painting at call time, so SetMasked also affects images already added.
 */
#include "image_list.h"

namespace hv {

ImageList::ImageList(int width, int height, bool masked) : width_(width), height_(height), masked_(masked) {}

void ImageList::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  images_.clear();
}

void ImageList::Add(const Bitmap& image) { Add(image, {0, 0}); }

void ImageList::Add(const Bitmap& sheet, Point part) {
  Bitmap& b = images_.emplace_back(width_, height_);
  Canvas& c = b.GetCanvas();
  const bool covered =
      part.x >= 0 && part.y >= 0 && part.x + width_ <= sheet.Width() && part.y + height_ <= sheet.Height();
  // Black goes down first where the sheet cannot fill the image: width 32 at part.x 40 needs 72
  // columns, too many for a sheet of 64.
  if (!covered) {
    c.brush = {clBlack, BrushStyle::Solid};
    c.FillRect({0, 0, width_, height_});
  }
  c.CopyRect({0, 0, width_, height_}, sheet.GetCanvas(), {part.x, part.y, part.x + width_, part.y + height_});
  b.SetTransparentColor(clWhite);
  b.SetTransparent(true);
}

void ImageList::Draw(Canvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= Count()) return;
  const Bitmap& b = images_[static_cast<std::size_t>(index)];
  if (masked_)
    canvas.Draw(x, y, b);
  else
    canvas.CopyRect({x, y, x + width_, y + height_}, b.GetCanvas(), {0, 0, width_, height_});
}

Bitmap ImageList::GetImage(int index) const {
  if (index < 0 || index >= Count()) return Bitmap(width_, height_);
  Bitmap b = images_[static_cast<std::size_t>(index)];
  // Otherwise the white pixels would be skipped when the caller draws the result.
  b.SetTransparent(false);
  return b;
}

}  // namespace hv
