/*
 * Picks the real display or a fixed logical screen with a single mode. XRandR is tried only on
 * request and on Qt's xcb platform; if it does not open, the logical screen is returned instead,
 * so the result is never null.
 */
#include "display_backend.h"

#include <QGuiApplication>

#include "screen.h"
#include "xrandr_display.h"

namespace hv {

namespace {

// The game's own 800 x 600 screen inside the desktop: already the mode the game needs.
class LogicalScreen : public DisplayBackend {
 public:
  DisplayMode CurrentMode() override {
    return DisplayMode{LogicalScreenWidth, LogicalScreenHeight, QueryDesktop().bitsPerPixel, 0, 0};
  }
  double PixelsPerInch() override { return QueryDesktop().pixelsPerInch; }
  std::vector<DisplayMode> Modes() override { return {CurrentMode()}; }
  // Mode 0 is the only one and already showing, so choosing it succeeds without work.
  bool ChangeMode(std::size_t i) override { return i == 0; }
  void RestoreEarlierMode() override {}
};

}  // namespace

std::unique_ptr<DisplayBackend> OpenDisplayBackend(bool switchRealDisplay) {
  if (switchRealDisplay && QGuiApplication::platformName() == "xcb") {
    if (std::unique_ptr<DisplayBackend> real = OpenXRandRDisplay(nullptr)) return real;
  }
  return std::make_unique<LogicalScreen>();
}

}  // namespace hv
