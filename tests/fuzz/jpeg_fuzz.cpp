// The JPEG loader on any bytes.
#include <QBuffer>
#include <QImage>

#include "jpeg.h"
#include "picture_fuzz.h"

using namespace hv;

// Differs from the bitmap target only in the loader and the file name; LoadPicture applies the
// same rule on refusals and sizes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoadPicture("input.jpg", data, size, [](const std::filesystem::path& p, Bitmap& b) { LoadJpegFile(p, b); });
  return 0;
}

void WriteFuzzSeeds(const std::filesystem::path& dir) {
  auto write = [&dir](const char* name, int w, int h, bool grey) {
    QImage img(w, h, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) img.setPixel(x, y, grey ? (x * 16 + y) & 255 : qRgb(x * 9, y * 7, (x ^ y) * 5));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The encoding loses detail at quality 75, so the seed holds the pattern only roughly.
    img.save(&buffer, "JPG", 75);
    fuzz::WriteSeed(dir, name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  };
  write("colour_24x16.jpg", 24, 16, false);
  // JPEG codes blocks of 8 x 8, so 9 x 9 leaves partly used blocks at the right and bottom, while
  // 24 x 16 divides evenly.
  write("grey_9x9.jpg", 9, 9, true);
}
