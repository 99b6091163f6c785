// Writes the scenario file of the game folder from the built-in scenario table:
//   scengen <game folder>
#include <filesystem>
#include <iostream>

#include "errors.h"
#include "game_folder.h"
#include "scenario.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: scengen <game folder>\n";
    return 2;
  }
  try {
    hv::GameFolder = argv[1];
    std::filesystem::create_directories(hv::ScenarioFilePath().parent_path());
    hv::GFINALE = 0;  // the one place where the generator runs
    hv::MakeScenarioBase();
    std::cout << "scengen: wrote " << hv::ScenarioFilePath().string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "scengen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
