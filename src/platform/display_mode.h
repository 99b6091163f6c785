#pragma once
// The display check of the splash: the desktop measured once, switched to 800 x 600 when it
// differs, and the earlier mode put back on the way out. The font scale of the screens.
#include <cstdint>
#include <functional>

#include "display_backend.h"

namespace hv {

// The desktop when the splash measured it, before any change.
extern std::int32_t DesktopWidth, DesktopHeight;
// 1 shl bits per pixel, the shift count taken modulo 32 (a 32-bit desktop gives 1).
extern std::int32_t DesktopColors;
// 1 when the check switched the display and the ways out must put it back.
extern std::uint8_t DisplayModeChanged;
// The splash may paint its pictures: the screen is 800 x 600.
extern std::uint8_t SplashPaintAllowed;
// Font sizes of the screens are Round(FontScale x nominal size).
extern double FontScale;
// The pixel height of a screen font of size points: Round(FontScale x size) points.
int ScaledFontPixels(int size);

// The display the functions below work on; the caller keeps it alive while it is set.
void SetDisplayBackend(DisplayBackend* backend);

std::int32_t ColorsOfDepth(int bitsPerPixel);

// 96 / p on a screen of 97..120 pixels per inch, else 1.0.
double FontScaleFor(double pixelsPerInch);
// FontScale := FontScaleFor(the display's pixels per inch).
void SetFontScale();

// Switches to the last enumerated mode of exactly width x height and colours (1 shl bits per
// pixel); false when none matches or the system refuses.
bool SetDisplayMode(std::int32_t width, std::int32_t height, std::int32_t colours);

enum class DisplayCheck { Unchanged, Switched, Failed };
// Measures the desktop into DesktopWidth, DesktopHeight and DesktopColors. An 800 x 600 desktop
// is left alone; any other gets announce() and then the switch. A switch that fails shows the
// message that the player must change the resolution and ends the program (Terminate).
DisplayCheck CheckDisplayMode(const std::function<void()>& announce);

// The ways out of the program: the exact earlier mode back when the check switched it.
void RestoreDisplayMode();

}  // namespace hv
