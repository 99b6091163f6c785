#pragma once
// A small game folder written in code: one map, the force lists, name files for every side and a
// scenario file with one record per objective kind plus a two-mission campaign. The game runner
// plays it through the same files and routines as the real data set.
#include <filesystem>
#include <vector>

#include "scenario.h"

namespace hv::soak {

// The scenario records of the world, in file order (record n has Id n).
std::vector<TScenarioRecord> SoakScenarios();

// Writes the whole folder (BAZE/SCEN, BAZE/ZEM, BAZE/TAKT.TXT, BAZE/IME, SAVE) below folder.
void WriteSoakWorld(const std::filesystem::path& folder);

}  // namespace hv::soak
