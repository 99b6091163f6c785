/*
 * Builds Qt fonts from the screens' Font values: ToQFont gets the family from InstalledFamily and
 * takes the height as pixels, which PointsToPixels can supply from a point size.
 */
#include "font.h"

#include <algorithm>
#include <cctype>

#include "qt_bridge.h"

namespace hv {

// Adding 36, half of 72, rounds to the nearest pixel: 8 points give 804 / 72 = 11, not 10.
int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

std::string InstalledFamily(const std::string& name) {
  std::string n;
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto has = [&](const char* word) { return n.find(word) != std::string::npos; };
  // "Courier New" is also written "CURIER NEW".
  if (has("cour") || has("curier")) return "Liberation Mono";
  if (has("times")) return "Liberation Serif";
  if (has("small fonts")) return "Liberation Sans Narrow";
  return "Liberation Sans";  // Arial, MS Sans Serif and anything unknown
}

namespace qt {

QFont ToQFont(const Font& font) {
  QFont f(ToQString(InstalledFamily(font.name)));
  // Qt refuses a pixel size of zero or less, so such heights become 1.
  f.setPixelSize(std::max(1, font.height));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setKerning(false);
  return f;
}

}  // namespace qt
}  // namespace hv
