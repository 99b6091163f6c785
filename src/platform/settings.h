#pragma once
// The player's settings: one small file under the user's configuration folder
// ($XDG_CONFIG_HOME/halvernost/halvernost.ini). No file, or a key left out, means the default.
#include <string>

namespace hv {

constexpr const char* DefaultHomePageAddress = "http://www.halvernost.example/";

struct Settings {
  // Switch the real display to 800 x 600 (X11 only); otherwise the game keeps its 800 x 600
  // screen inside the desktop.
  bool SwitchDisplayMode = false;
  // What the about notice shows and opens.
  std::string HomePageAddress = DefaultHomePageAddress;
  // The score mail's recipient; empty leaves it to the mail program.
  std::string ScoreMailAddress;
};

std::string SettingsFilePath();

// The settings of the file at path. IoError, naming the file, when it cannot be read or holds a
// value that is not one of its kind.
Settings ReadSettingsFile(const std::string& path);

// The settings of SettingsFilePath().
Settings ReadSettings();

}  // namespace hv
