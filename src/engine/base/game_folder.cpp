/*
 * Builds real paths by walking a relative path one component at a time from a base folder, looking
 * through the directory's entries only when the exact spelling does not exist. GamePath uses the
 * shared GameFolder as base; while that is empty, paths start at the current directory.
 */
#include "game_folder.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "errors.h"

namespace hv {

std::string GameFolder;

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  // Sizes are compared first, so equal cannot run past the end of b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::filesystem::path ResolvePath(const std::filesystem::path& base, std::string_view relative) {
  std::filesystem::path result = base.empty() ? std::filesystem::path(".") : base;
  std::string part;
  auto add = [&]() {
    // Leading or doubled separators give empty parts: "\BMP\qv0.BMP" yields "", "BMP" and
    // "qv0.BMP", and the first is dropped.
    if (part.empty() || part == ".") {
      part.clear();
      return;
    }
    std::filesystem::path exact = result / part;
    std::error_code ec;
    if (!std::filesystem::exists(exact, ec) && std::filesystem::is_directory(result, ec)) {
      for (const auto& entry : std::filesystem::directory_iterator(result, ec)) {
        if (SameIgnoringCase(entry.path().filename().string(), part)) {
          exact = entry.path();
          break;
        }
      }
    }
    result = exact;
    part.clear();
  };
  for (char c : relative) {
    if (c == '\\' || c == '/') {
      add();
    } else {
      part += c;
    }
  }
  // The last component has no separator after it.
  add();
  return result;
}

void SetGameFolderToCurrentDirectory() {
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  if (ec) throw IoError("The current directory cannot be read: " + ec.message());
  GameFolder = here.string();
}

std::filesystem::path GamePath(std::string_view relative) { return ResolvePath(GameFolder, relative); }

}  // namespace hv
