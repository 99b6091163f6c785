/*
 * Keeps a picture as a 32-bit QImage together with a canvas that draws straight into it. Both live
 * in a heap-allocated Impl, so the canvas's pointer to the image stays good when a Bitmap is
 * moved. Resizing, copying and loading assign new contents to that same image object. Loading
 * checks the declared size and file length before it decodes, then converts the result to the
 * pixel format the canvas expects.
 */
#include "bitmap.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstring>
#include <utility>

#include <cstdint>
#include <string>

#include "errors.h"

namespace hv {

struct Bitmap::Impl {
  QImage image;
  // The canvas holds the address of the image beside it, so an Impl must stay where it was made
  // and is handed on by pointer.
  Canvas canvas{&image, nullptr};
  explicit Impl(QImage img) : image(std::move(img)) {}
};

namespace {
QImage Blank(int w, int h) {
  // Negative sides count as 0. Four bytes per pixel is the layout that SetSize and the canvas rely
  // on.
  QImage img(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
  img.fill(0xFFFFFFFFu);
  return img;
}
}  // namespace

Bitmap::Bitmap() : impl_(std::make_unique<Impl>(Blank(0, 0))) {}
Bitmap::Bitmap(int width, int height) : impl_(std::make_unique<Impl>(Blank(width, height))) {}
// Pixels and transparency settings are copied; the pen, brush and font are not, as the new Impl
// makes its own canvas.
Bitmap::Bitmap(const Bitmap& other)
    : impl_(std::make_unique<Impl>(other.impl_->image.copy())),
      transparent_(other.transparent_),
      fixedKey_(other.fixedKey_),
      key_(other.key_) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this != &other) {
    // The contents are replaced inside the existing Impl, so a reference from GetCanvas stays
    // usable.
    impl_->image = other.impl_->image.copy();
    transparent_ = other.transparent_;
    fixedKey_ = other.fixedKey_;
    key_ = other.key_;
  }
  return *this;
}

// The source gets an empty Impl instead of a null pointer, so its size and canvas can still be
// asked for.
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
  // Only the shared part is copied: going from 10 x 10 to 6 x 20 takes 24 bytes from each of 10
  // rows.
  const int rowBytes = std::min(img.width(), old.width()) * 4;
  for (int y = 0; y < std::min(img.height(), old.height()); ++y)
    if (rowBytes > 0) std::memcpy(img.scanLine(y), old.constScanLine(y), static_cast<std::size_t>(rowBytes));
  impl_->image = std::move(img);
}

namespace {

std::uint32_t Le32(const QByteArray& b, int off) {
  // Without the unsigned char step a byte of 0x80 or more could be sign-extended and spoil the
  // higher bytes.
  auto at = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[off + i])); };
  return at(0) | at(1) << 8 | at(2) << 16 | at(3) << 24;
}

// An uncompressed BMP must hold every row its header declares; the reader would take a short
// file and leave its missing rows blank.
bool BmpShorterThanDeclared(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(path.string()));
  // False leaves the verdict to the image reader, which reports a missing file itself.
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(54);
  if (head.size() < 54 || head[0] != 'B' || head[1] != 'M') return false;
  const std::uint32_t offset = Le32(head, 10);
  const auto width = static_cast<std::int32_t>(Le32(head, 18));
  const auto height = static_cast<std::int32_t>(Le32(head, 22));
  const std::uint32_t bits = Le32(head, 28) & 0xFFFF;
  const std::uint32_t compression = Le32(head, 30);
  // Compressed data and the short old header do not allow the size to be worked out this way, so
  // they are left to the reader.
  if (Le32(head, 14) < 40 || compression != 0 || width <= 0 || height == 0 || bits == 0) return false;
  // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, and 103 / 32 * 4 gives 12
  // bytes.
  const std::uint64_t row = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
  // A negative height marks rows stored top down. It is widened before the sign change, as the
  // lowest 32-bit value has no positive partner.
  const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -static_cast<std::int64_t>(height) : height);
  return static_cast<std::uint64_t>(file.size()) < offset + row * rows;
}

}  // namespace

void Bitmap::LoadFromFile(const std::filesystem::path& path) {
  const std::string name = "\"" + path.string() + "\"";
  QImageReader reader(QString::fromStdString(path.string()));
  // The format is judged by the file's bytes, not by its extension.
  reader.setDecideFormatFromContent(true);
  auto too_large = [&name](QSize size) {
    if (size.width() <= LargestPictureSide && size.height() <= LargestPictureSide) return;
    throw IoError("Bitmap image is too large (" + std::to_string(size.width()) + " x " +
                  std::to_string(size.height()) + " pixels): " + name);
  };
  too_large(reader.size());
  if (reader.format() == "bmp" && BmpShorterThanDeclared(path)) {
    throw IoError("Bitmap image is shorter than its header declares: " + name);
  }
  QImage img = reader.read();
  if (img.isNull()) {
    if (reader.error() == QImageReader::FileNotFoundError) throw IoError("Cannot open file " + name);
    throw IoError("Bitmap image is not valid: " + name);
  }
  // A header the size query could not make out may still decode to more than the bound.
  too_large(img.size());
  impl_->image = img.convertToFormat(QImage::Format_RGB32);
  if (impl_->image.isNull() && !img.isNull()) throw IoError("Not enough memory for the picture " + name);
}

Canvas& Bitmap::GetCanvas() { return impl_->canvas; }
const Canvas& Bitmap::GetCanvas() const { return impl_->canvas; }

void Bitmap::SetTransparentColor(Color c) {
  fixedKey_ = true;
  // Blit compares the key with 24-bit pixel values, so higher bits left in it would keep it from
  // ever matching.
  key_ = c & 0xFFFFFF;
}

// Without a fixed key the colour is read afresh at each call, so drawing over the bottom-left
// pixel changes what is left out. An empty picture gives 0.
Color Bitmap::TransparentKey() const {
  if (fixedKey_) return key_;
  const QImage& img = impl_->image;
  if (img.isNull() || img.width() == 0 || img.height() == 0) return 0;
  return img.pixel(0, img.height() - 1) & 0xFFFFFF;
}

}  // namespace hv
