#include "bitmap.h"

#include <QImage>
#include <QImageReader>
#include <cstring>
#include <utility>

#include "errors.h"

namespace hv {

struct Bitmap::Impl {
  QImage image;
  Canvas canvas{&image, nullptr};
  explicit Impl(QImage img) : image(std::move(img)) {}
};

namespace {
QImage Blank(int w, int h) {
  QImage img(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
  img.fill(0xFFFFFFFFu);
  return img;
}
}  // namespace

Bitmap::Bitmap() : impl_(std::make_unique<Impl>(Blank(0, 0))) {}
Bitmap::Bitmap(int width, int height) : impl_(std::make_unique<Impl>(Blank(width, height))) {}
Bitmap::Bitmap(const Bitmap& other)
    : impl_(std::make_unique<Impl>(other.impl_->image.copy())),
      transparent_(other.transparent_),
      fixedKey_(other.fixedKey_),
      key_(other.key_) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this != &other) {
    impl_->image = other.impl_->image.copy();
    transparent_ = other.transparent_;
    fixedKey_ = other.fixedKey_;
    key_ = other.key_;
  }
  return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : impl_(std::exchange(other.impl_, std::make_unique<Impl>(QImage()))),
      transparent_(other.transparent_),
      fixedKey_(other.fixedKey_),
      key_(other.key_) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  std::swap(impl_, other.impl_);
  std::swap(transparent_, other.transparent_);
  std::swap(fixedKey_, other.fixedKey_);
  std::swap(key_, other.key_);
  return *this;
}

Bitmap::~Bitmap() = default;

int Bitmap::Width() const { return impl_->image.width(); }
int Bitmap::Height() const { return impl_->image.height(); }

void Bitmap::SetSize(int width, int height) {
  QImage img = Blank(width, height);
  const QImage& old = impl_->image;
  const int rowBytes = std::min(img.width(), old.width()) * 4;
  for (int y = 0; y < std::min(img.height(), old.height()); ++y)
    if (rowBytes > 0) std::memcpy(img.scanLine(y), old.constScanLine(y), static_cast<std::size_t>(rowBytes));
  impl_->image = std::move(img);
}

void Bitmap::LoadFromFile(const std::filesystem::path& path) {
  QImageReader reader(QString::fromStdString(path.string()));
  reader.setDecideFormatFromContent(true);
  QImage img = reader.read();
  if (img.isNull()) {
    if (reader.error() == QImageReader::FileNotFoundError)
      throw IoError("Cannot open file \"" + path.string() + "\"");
    throw IoError("Bitmap image is not valid: \"" + path.string() + "\"");
  }
  impl_->image = img.convertToFormat(QImage::Format_RGB32);
}

Canvas& Bitmap::GetCanvas() { return impl_->canvas; }
const Canvas& Bitmap::GetCanvas() const { return impl_->canvas; }

void Bitmap::SetTransparentColor(Color c) {
  fixedKey_ = true;
  key_ = c & 0xFFFFFF;
}

Color Bitmap::TransparentKey() const {
  if (fixedKey_) return key_;
  const QImage& img = impl_->image;
  if (img.isNull() || img.width() == 0 || img.height() == 0) return 0;
  return img.pixel(0, img.height() - 1) & 0xFFFFFF;
}

}  // namespace hv
