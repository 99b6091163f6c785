#pragma once
// The display the game's 800 x 600 screen is shown on: its modes, and a switch between them that
// can be undone exactly. The game keeps its own 800 x 600 screen inside any desktop; switching
// the real display (XRandR on X11) is what the player opts into.
#include <cstddef>
#include <memory>
#include <vector>

namespace hv {

struct DisplayMode {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 0;
  int RefreshMilliHz = 0;
  unsigned long Id = 0;  // the system's own number for the mode
  bool operator==(const DisplayMode&) const = default;
};

class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;
  // The mode the screen shows now.
  virtual DisplayMode CurrentMode() = 0;
  virtual double PixelsPerInch() = 0;
  // Every mode the screen offers, in the system's order (mode numbers 0, 1, 2, ...).
  virtual std::vector<DisplayMode> Modes() = 0;
  // Switches to mode number i of Modes(); false when the system refuses.
  virtual bool ChangeMode(std::size_t i) = 0;
  // Puts back exactly what the screen showed before the first change; nothing when there was
  // none or it is back already.
  virtual void RestoreEarlierMode() = 0;
};

// The real display through XRandR when switchRealDisplay is set and the game runs on X11;
// otherwise the game's own 800 x 600 screen, which never needs a switch.
std::unique_ptr<DisplayBackend> OpenDisplayBackend(bool switchRealDisplay);

}  // namespace hv
