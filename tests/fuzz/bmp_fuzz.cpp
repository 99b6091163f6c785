// The bitmap loader on any bytes.
#include <QBuffer>
#include <QImage>

#include "picture_fuzz.h"

using namespace hv;

// A refusal with IoError that leaves the bitmap's size alone passes, and so does a load within the
// size bound. LoadPicture catches no other exception, so one of those ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoadPicture("input.bmp", data, size, [](const std::filesystem::path& p, Bitmap& b) { b.LoadFromFile(p); });
  return 0;
}

void WriteFuzzSeeds(const std::filesystem::path& dir) {
  auto write = [&dir](const char* name, int w, int h, QImage::Format format) {
    QImage img(w, h, format);
    if (format == QImage::Format_Indexed8) {
      // An indexed image needs its colours before its pixels, since setPixel then takes an index
      // into them. The (x + y) % 4 below stays within these four entries.
      img.setColorCount(4);
      for (int i = 0; i < 4; ++i) img.setColor(i, qRgb(i * 60, 255 - i * 60, 90));
    }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (format == QImage::Format_Indexed8) img.setPixel(x, y, static_cast<unsigned>((x + y) % 4));
        else img.setPixel(x, y, qRgb(x * 20, y * 30, 40));
      }
    // Encoded in memory, so that WriteSeed is what creates the folder and the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    fuzz::WriteSeed(dir, name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  };
  write("rgb_7x5.bmp", 7, 5, QImage::Format_RGB32);
  write("indexed_6x3.bmp", 6, 3, QImage::Format_Indexed8);
}
