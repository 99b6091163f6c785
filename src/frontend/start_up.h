#pragma once
// The program's start-up state: what the main menu's unit sets once before any window exists,
// and the front end's own flags.
#include <cstdint>

namespace hv {

// The splash has been activated.
extern std::uint8_t SplashShown;
// The sprite sheets are in their image lists.
extern std::uint8_t PicturesLoaded;
// The briefing shows its quick help, until the player closes it for the rest of the run.
extern std::uint8_t QuickHelpWanted;

// GameFolder := the whole current directory; the flags above; GFINALE 1; the class table; the
// scenario file generator's turn; an empty game and campaign.
void StartUp();

}  // namespace hv
