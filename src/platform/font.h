#pragma once
// A font as the screens name it. The names ("Arial", "Courier New", "Times New Roman",
// "Small Fonts" and their misspellings) are mapped to installed Liberation fonts, drawn without
// antialiasing, so that a screen looks the same on every machine.
#include <string>

#include "geometry.h"

namespace hv {

struct Font {
  std::string name = "Arial";
  int height = 12;  // pixels (the em height)
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Color color = clBlack;
};

// The pixel height of a font size given in points, on the 96 pixels-per-inch screen the game assumes.
int PointsToPixels(int points);

// The installed family that stands in for a font name.
std::string InstalledFamily(const std::string& name);

}  // namespace hv
