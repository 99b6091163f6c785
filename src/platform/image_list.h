#pragma once
// Images of one fixed size, drawn by number. In a masked list pure white (255, 255, 255) is
// transparent; an opaque list draws every pixel. A number outside the list draws nothing.
#include <vector>

#include "bitmap.h"

namespace hv {

class ImageList {
 public:
  ImageList(int width, int height, bool masked);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Masked() const { return masked_; }
  int Count() const { return static_cast<int>(images_.size()); }

  // A new image size empties the list.
  void SetSize(int width, int height);
  void SetMasked(bool masked) { masked_ = masked; }
  // Appends the top-left Width x Height pixels of image (black where image is smaller).
  void Add(const Bitmap& image);
  // Appends the Width x Height pixels of sheet from the top-left corner of part (black where the
  // sheet ends): cutting a sprite sheet needs no bitmap in between.
  void Add(const Bitmap& sheet, Point part);
  void Clear() { images_.clear(); }

  void Draw(Canvas& canvas, int x, int y, int index) const;
  // Image index as a bitmap of the list's size; an index outside the list gives a white one.
  Bitmap GetImage(int index) const;

 private:
  int width_;
  int height_;
  bool masked_;
  std::vector<Bitmap> images_;
};

}  // namespace hv
