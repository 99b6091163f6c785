/*
 * Puts the flags back to the values they are defined with and sets up the game's starting state,
 * beginning with the game folder.
 */
#include "start_up.h"

#include "game_folder.h"
#include "game_state.h"
#include "scenario.h"
#include "unit_classes.h"

namespace hv {

std::uint8_t SplashShown = 0;
std::uint8_t PicturesLoaded = 0;
std::uint8_t QuickHelpWanted = 1;

void StartUp() {
  SetGameFolderToCurrentDirectory();
  SplashShown = 0;
  PicturesLoaded = 0;
  GFINALE = 1;
  BuildClassTable();
  MakeScenarioBase();
  QuickHelpWanted = 1;
  ResetGame();
  ResetCampaign();
}

}  // namespace hv
