#include "walk_sights.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace hv::e2e {

WalkPaths PathsFor(const std::string& walk, std::vector<std::string> arguments) {
  const char* out = std::getenv("HV_E2E_OUT");
  const std::filesystem::path root = out != nullptr ? out : HV_E2E_OUT;
  return {HV_GAME_PROGRAM, HV_TEST_GAME_DIR, root / walk / "run", root / walk / "screens", std::move(arguments)};
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Light(const QImage& image, int x, int y) { return image.valid(x, y) && qGray(image.pixel(x, y)) >= 200; }

bool MenuShown(const QImage& s) {
  return PixelNear(26, 16, QColor(0, 255, 0))(s) && PixelNear(740, 32, QColor(255, 255, 0))(s);
}

bool BriefingShown(const QImage& s) {
  for (int x = 10; x < 250; x += 8)
    if (!Light(s, x, 407)) return false;
  return true;
}

bool TurnNoticeShown(const QImage& s) { return Light(s, saveX, saveY); }

void WalkTest::Start(const std::string& name, std::vector<std::string> arguments) {
  walk_ = std::make_unique<Walk>(PathsFor(name, std::move(arguments)));
}

void WalkTest::TearDown() {
  if (walk_) std::printf("contact sheet: %s\n", walk_->Finish().c_str());
}

}  // namespace hv::e2e
