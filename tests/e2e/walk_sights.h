#pragma once
// What the walks know of the game's screens: where a window shows itself, and where its buttons
// are on the 800 x 600 screen.
#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "walk.h"

namespace hv::e2e {

// The paths of one walk: its run folder and its pictures under the test's output folder.
WalkPaths PathsFor(const std::string& walk, std::vector<std::string> arguments = {});

// The whole text of a file (empty when there is none).
std::string ReadFile(const std::filesystem::path& file);

struct Area {
  int x, y, width, height;
};
// Some pixel of the area is within tolerance of the colour in each channel.
Sight AnyNear(Area a, QColor colour, int tolerance = 40);
Sight Both(Sight a, Sight b);
// A button's caption is black while it is enabled and grey while it is not.
Sight Enabled(Area caption);

// The pixel is light grey or white.
bool Light(const QImage& image, int x, int y);
// The menu window: the lime square before the version, the title in yellow.
bool MenuShown(const QImage& s);
// The briefing's quick-help panel: its raised bevel is a light line along the top.
bool BriefingShown(const QImage& s);
// The turn notice's SAVE GAME button, centred on the screen.
constexpr int saveX = 399, saveY = 404;
bool TurnNoticeShown(const QImage& s);

// A walk's test: Start() brings the game up; the contact sheet's path is printed at the end.
class WalkTest : public testing::Test {
 protected:
  void Start(const std::string& name, std::vector<std::string> arguments = {});
  void Start(const WalkPaths& paths);
  void TearDown() override;
  Walk& walk() { return *walk_; }
  XScreen& screen() { return walk_->screen(); }

 private:
  std::unique_ptr<Walk> walk_;
};

}  // namespace hv::e2e
