#pragma once
// The 800 x 600 logical screen the windows are laid out on, and the desktop it sits on. Where
// the logical screen sits on the desktop is for the start-up to decide (ScreenOrigin).
namespace hv {

constexpr int LogicalScreenWidth = 800;
constexpr int LogicalScreenHeight = 600;

struct DesktopInfo {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  double pixelsPerInch = 96;
};

// The primary screen as the windowing system reports it.
DesktopInfo QueryDesktop();

// Top-left corner of the logical screen on the desktop; windows are placed relative to it.
void SetScreenOrigin(int x, int y);
int ScreenOriginX();
int ScreenOriginY();

}  // namespace hv
