#pragma once
// JPEG pictures, decoded with libjpeg-turbo's own API into a bitmap.
#include <filesystem>

#include "bitmap.h"

namespace hv {

// Replaces the picture of into; throws IoError when the file is missing or not a readable JPEG.
void LoadJpegFile(const std::filesystem::path& path, Bitmap& into);

}  // namespace hv
