/*
 * Measures the desktop, switches it to 800 x 600 where needed and keeps the outcome in globals for
 * the way out. SetDisplayBackend must come first, as Backend() throws logic_error without one.
 * CheckDisplayMode records the desktop before it changes the mode, and RestoreDisplayMode acts
 * only if that switch succeeded.
 */
#include "display_mode.h"

#include <stdexcept>

#include "application.h"
#include "dialogs.h"
#include "font.h"
#include "rounding.h"

namespace hv {

std::int32_t DesktopWidth = 0, DesktopHeight = 0;
std::int32_t DesktopColors = 0;
std::uint8_t DisplayModeChanged = 0;
std::uint8_t SplashPaintAllowed = 0;
double FontScale = 1.0;

int ScaledFontPixels(int size) { return PointsToPixels(static_cast<int>(Round(FontScale * size))); }

namespace {

DisplayBackend* display = nullptr;

DisplayBackend& Backend() {
  if (display == nullptr) throw std::logic_error("no display backend set");
  return *display;
}

constexpr const char* kSwitchFailed =
    " AUTOMATIC CHANGE FAILED!\n"
    "YOU MUST MANUALLY CHANGE\n"
    "    SCREEN RESOLUTION TO\n"
    "  800x600 WITH 256 COLORS\n"
    " AND START PROGRAM AGAIN";

}  // namespace

void SetDisplayBackend(DisplayBackend* backend) { display = backend; }

std::int32_t ColorsOfDepth(int bitsPerPixel) {
  // The mask keeps the shift within 0..31, since shifting by 32 is undefined. 8 bits give 256, 16
  // give 65536 and 32 give 1.
  return static_cast<std::int32_t>(1u << (static_cast<unsigned>(bitsPerPixel) & 31u));
}

double FontScaleFor(double pixelsPerInch) {
  // 120 pixels per inch give 0.8, so a nominal size 10 becomes 8; 96 and 144 both give 1.0.
  return pixelsPerInch > 96 && pixelsPerInch <= 120 ? 96 / pixelsPerInch : 1.0;
}

void SetFontScale() { FontScale = FontScaleFor(Backend().PixelsPerInch()); }

bool SetDisplayMode(std::int32_t width, std::int32_t height, std::int32_t colours) {
  const std::vector<DisplayMode> modes = Backend().Modes();
  // The size stands for "not found". The loop has no early exit, so a later match replaces an
  // earlier one.
  std::size_t found = modes.size();
  for (std::size_t i = 0; i < modes.size(); ++i) {
    const DisplayMode& m = modes[i];
    if (m.Width == width && m.Height == height && ColorsOfDepth(m.BitsPerPixel) == colours) found = i;
  }
  return found < modes.size() && Backend().ChangeMode(found);
}

DisplayCheck CheckDisplayMode(const std::function<void()>& announce) {
  const DisplayMode desktop = Backend().CurrentMode();
  DesktopWidth = desktop.Width;
  DesktopHeight = desktop.Height;
  DesktopColors = ColorsOfDepth(desktop.BitsPerPixel);
  if (DesktopWidth == 800 && DesktopHeight == 600) {
    DisplayModeChanged = 0;
    SplashPaintAllowed = 1;
    return DisplayCheck::Unchanged;
  }
  if (announce) announce();
  // Asks for the desktop's own colour count, so the switch changes the size and not the colours.
  if (SetDisplayMode(800, 600, DesktopColors)) {
    SplashPaintAllowed = 1;
    DisplayModeChanged = 1;
    return DisplayCheck::Switched;
  }
  ShowMessage(kSwitchFailed);
  Terminate();
  return DisplayCheck::Failed;
}

void RestoreDisplayMode() {
  if (DisplayModeChanged == 1) Backend().RestoreEarlierMode();
}

}  // namespace hv
