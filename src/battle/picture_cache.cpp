#include "picture_cache.h"

#include <map>

#include "error_boundary.h"
#include "errors.h"
#include "game_folder.h"

namespace hv {

namespace {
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
    picture.LoadFromFile(GamePath(relative));
  } catch (const IoError& e) {
    // Kept empty, so that the error shows once.
    ShowErrorBox(e.what());
  }
  return cache.emplace(relative, std::move(picture)).first->second;
}

void ClearPictureCache() { Cache().clear(); }

}  // namespace hv
