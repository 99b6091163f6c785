/*
 * Builds the pixel tests the walks wait on, and the fixture that owns a test's walk. A Sight takes
 * one screen and answers yes or no, so they nest: Enabled is AnyNear for near-black, and Both asks
 * its second sight only when the first holds. Start makes the Walk that walk() and screen()
 * dereference, so it must come before either.
 */
#include "walk_sights.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace hv::e2e {

WalkPaths PathsFor(const std::string& walk, std::vector<std::string> arguments) {
  const char* out = std::getenv("HV_E2E_OUT");
  // HV_E2E_OUT in the environment wins over the folder compiled in; a walk "repair" then runs in
  // repair/run under it.
  const std::filesystem::path root = out != nullptr ? out : HV_E2E_OUT;
  return {HV_GAME_PROGRAM, HV_TEST_GAME_DIR, root / walk / "run", root / walk / "screens", std::move(arguments)};
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Sight AnyNear(Area a, QColor colour, int tolerance) {
  return [=](const QImage& s) {
    for (int y = a.y; y < a.y + a.height; ++y)
      for (int x = a.x; x < a.x + a.width; ++x)
        if (PixelNear(x, y, colour, tolerance)(s)) return true;
    return false;
  };
}

Sight Both(Sight a, Sight b) {
  return [a = std::move(a), b = std::move(b)](const QImage& s) { return a(s) && b(s); };
}

Sight Enabled(Area caption) { return AnyNear(caption, QColor(0, 0, 0), 30); }

bool Light(const QImage& image, int x, int y) { return image.valid(x, y) && qGray(image.pixel(x, y)) >= 200; }

bool MenuShown(const QImage& s) {
  return PixelNear(26, 16, QColor(0, 255, 0))(s) && PixelNear(740, 32, QColor(255, 255, 0))(s);
}

bool BriefingShown(const QImage& s) {
  // Thirty probes, x from 10 to 242; a single dark one refuses the panel.
  for (int x = 10; x < 250; x += 8)
    if (!Light(s, x, 407)) return false;
  return true;
}

bool TurnNoticeShown(const QImage& s) { return Light(s, saveX, saveY); }

void WalkTest::Start(const std::string& name, std::vector<std::string> arguments) {
  Start(PathsFor(name, std::move(arguments)));
}

void WalkTest::Start(const WalkPaths& paths) { walk_ = std::make_unique<Walk>(paths); }

void WalkTest::TearDown() {
  if (walk_) std::printf("contact sheet: %s\n", walk_->Finish().c_str());
}

}  // namespace hv::e2e
