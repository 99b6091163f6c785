/*
 * Loads a picture at its first request and afterwards returns the kept bitmap, which callers hold
 * by reference.
 */
#include "picture_cache.h"

#include <map>

#include "error_boundary.h"
#include "errors.h"
#include "game_folder.h"
#include "jpeg.h"

namespace hv {

namespace {
bool IsJpegName(const std::string& relative) {
  const std::size_t dot = relative.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = relative.substr(dot + 1);
  // Upper-cases ASCII letters, so ".jpg" and ".JPG" both count.
  for (char& c : ext) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return ext == "JPG" || ext == "JPEG";
}

std::map<std::string, Bitmap>& Cache() {
  static std::map<std::string, Bitmap> cache;
  return cache;
}
}  // namespace

const Bitmap& CachedPicture(const std::string& relative) {
  auto& cache = Cache();
  if (auto it = cache.find(relative); it != cache.end()) return it->second;
  Bitmap picture;
  try {
    if (IsJpegName(relative)) LoadJpegFile(GamePath(relative), picture);
    else picture.LoadFromFile(GamePath(relative));
  } catch (const IoError& e) {
    // Kept empty, so that the error shows once.
    ShowErrorBox(e.what());
  }
  // Map entries do not move when others are added, so references handed out earlier stay valid.
  return cache.emplace(relative, std::move(picture)).first->second;
}

// Ends every reference CachedPicture has returned; callers must ask again.
void ClearPictureCache() { Cache().clear(); }

}  // namespace hv
