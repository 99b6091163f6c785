#pragma once
// Where the 800 x 600 logical screen sits on the desktop: centred on a larger desktop, with a
// black backdrop over the whole desktop beneath the game's windows, so that the desktop does not
// show between them; at the top left, with no backdrop, on a desktop of 800 x 600 or less.
namespace hv {

// Sets the screen origin (screen.h) for a desktop of that size and shows or hides the backdrop.
// Windows shown later are placed by the new origin.
void PlaceLogicalScreen(int desktopWidth, int desktopHeight);
bool BackdropVisible();

}  // namespace hv
