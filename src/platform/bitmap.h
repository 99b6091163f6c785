#pragma once
// An off-screen bitmap with its own canvas: loaded from a BMP file, decoded from a JPEG
// (jpeg.h), or made at a size. A transparent bitmap drawn on a canvas leaves out its
// transparent colour: the colour of its bottom-left pixel, or a colour given.
#include <filesystem>
#include <memory>

#include "canvas.h"

namespace hv {

// The largest picture side a file may declare. The game's own pictures are at most 800 x 600; a
// file claiming more is refused before anything is allocated for it.
constexpr int LargestPictureSide = 4096;

class Bitmap {
 public:
  Bitmap();                        // 0 x 0
  Bitmap(int width, int height);   // white
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  // A moved-from bitmap is 0 x 0.
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;
  ~Bitmap();

  int Width() const;
  int Height() const;
  // New size; the picture is kept at the top left, new pixels are white.
  void SetSize(int width, int height);

  // Throws IoError naming the file when it is missing, not a bitmap the layer can read, larger
  // than LargestPictureSide or shorter than its header declares; the bitmap is then unchanged.
  void LoadFromFile(const std::filesystem::path& path);

  Canvas& GetCanvas();
  const Canvas& GetCanvas() const;

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on) { transparent_ = on; }
  // A fixed transparent colour instead of the bottom-left pixel's.
  void SetTransparentColor(Color c);
  Color TransparentKey() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool transparent_ = false;
  bool fixedKey_ = false;
  Color key_ = 0;
};

}  // namespace hv
