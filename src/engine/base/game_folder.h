#pragma once
// The game folder and the one way from a Windows-style path inside it ("\BMP\qv0.BMP") to a
// real file: separators converted, each component matched case-insensitively.
#include <filesystem>
#include <string>
#include <string_view>

namespace hv {

// The folder the game runs in: the whole current directory at start.
extern std::string GameFolder;

// GameFolder := the current directory, however long its path. IoError when it cannot be read.
void SetGameFolderToCurrentDirectory();

// GameFolder + relative. Components that exist in another case are found; components that do not
// exist are kept as written (so a file can be created there).
std::filesystem::path GamePath(std::string_view relative);

// The same for any base folder.
std::filesystem::path ResolvePath(const std::filesystem::path& base, std::string_view relative);

}  // namespace hv
