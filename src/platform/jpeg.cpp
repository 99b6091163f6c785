#include "jpeg.h"

#include <QImage>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include <jpeglib.h>

#include "errors.h"

namespace hv {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* err = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

void Quiet(j_common_ptr) {}

// A warning (level -1) means corrupt or truncated data, which libjpeg would hide as grey: it is
// an error of the file here. Trace messages (level 0 and up) stay quiet.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) OnError(info);
}

// Decodes into rgb (3 bytes a pixel); false with message set on failure. Nothing here has a
// destructor, so the long jump of the error handler skips no cleanup.
bool Decode(const std::vector<unsigned char>& data, int& width, int& height, std::vector<unsigned char>& rgb,
            char* message) {
  jpeg_decompress_struct info;
  ErrorManager err;
  info.err = jpeg_std_error(&err.base);
  err.base.error_exit = OnError;
  err.base.output_message = Quiet;
  err.base.emit_message = OnMessage;
  if (setjmp(err.jump)) {
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  if (info.image_width > LargestPictureSide || info.image_height > LargestPictureSide) {
    std::snprintf(message, JMSG_LENGTH_MAX, "picture of %u x %u pixels is too large", info.image_width,
                  info.image_height);
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  rgb.resize(static_cast<std::size_t>(width) * height * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = rgb.data() + static_cast<std::size_t>(info.output_scanline) * width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

void LoadJpegFile(const std::filesystem::path& path, Bitmap& into) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IoError("Cannot open file \"" + path.string() + "\"");
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  char message[JMSG_LENGTH_MAX] = {};
  if (data.empty() || !Decode(data, width, height, rgb, message))
    throw IoError("JPEG error: " + std::string(data.empty() ? "empty file" : message) + " in \"" + path.string() +
                  "\"");
  into.SetSize(width, height);
  QImage& img = into.GetCanvas().Image();
  if (img.isNull()) throw IoError("Not enough memory for the picture \"" + path.string() + "\"");
  for (int y = 0; y < height; ++y) {
    QRgb* out = reinterpret_cast<QRgb*>(img.scanLine(y));
    const unsigned char* p = rgb.data() + static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x, p += 3) out[x] = qRgb(p[0], p[1], p[2]);
  }
}

}  // namespace hv
