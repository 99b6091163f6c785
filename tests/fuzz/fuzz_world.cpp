/*
 * Holds what the fuzz targets share in one process: a temporary game folder, a test clock and one
 * remembered snapshot. A target starts with FreshGame or StartWorldMission, which point GameFolder
 * at that folder, then puts its input there with WriteInput and runs its reader. RememberState has
 * to come before ExpectUnchanged, which compares a new snapshot with the last one kept. Failed
 * checks end in Finding, which prints one fault and aborts.
 */
#include "fuzz_world.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "clock.h"
#include "game_folder.h"
#include "game_state.h"
#include "invariants.h"
#include "mission_start.h"
#include "radar_patterns.h"
#include "soak_world.h"
#include "unit_classes.h"

namespace hv::fuzz {

namespace {
// Pause spins on the clock: a clock that moves on at every read keeps it short.
TestClock clock_instance(1000, 7);
soak::Snapshot remembered;
}  // namespace

const std::filesystem::path& WorldFolder() {
  // Built on the first call only. The process id in the name keeps runs side by side apart, and a
  // folder left under the same name is removed first.
  static const std::filesystem::path folder = [] {
    std::filesystem::path f = std::filesystem::temp_directory_path() / ("hv_fuzz_" + std::to_string(::getpid()));
    std::filesystem::remove_all(f);
    soak::WriteSoakWorld(f);
    std::atexit([] { std::filesystem::remove_all(WorldFolder()); });
    return f;
  }();
  return folder;
}

void FreshGame() {
  SetClock(&clock_instance);
  GameFolder = WorldFolder().string();
  // No reader writes these tables: built once.
  static const bool built = [] {
    BuildClassTable();
    BuildRadarPatterns();
    return true;
  }();
  (void)built;
  GameKind = KindMission;
  ResetGame();
  ResetCampaign();
  MissionOver = 0;
  ResumingSavedGame = 0;
}

void StartWorldMission() {
  FreshGame();
  Difficulty = Captain;
  SelectScenario(1);
  PrepareMission();
}

std::filesystem::path WriteInput(const std::string& relative, const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path path = WorldFolder() / relative;
  std::filesystem::create_directories(path.parent_path());
  // Truncating matters because inputs reuse one path: a short input must not keep the tail of a
  // longer one. Binary mode keeps the bytes as given.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

void WriteSeed(const std::filesystem::path& dir, const std::string& name, std::string_view bytes) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void RememberState() { remembered = soak::TakeSnapshot(true); }

void ExpectUnchanged(const char* what) {
  const std::vector<std::string> d = soak::CompareSnapshots(remembered, soak::TakeSnapshot(true), 3);
  if (!d.empty()) Finding(std::string(what) + " changed the game: " + d.front());
}

void ExpectInvariants(const char* what) {
  const std::vector<std::string> faults = soak::CheckInvariants();
  if (!faults.empty()) Finding(std::string(what) + ": " + faults.front());
}

void Finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::fflush(stderr);
  // An abort is not an exception, so a target's catch of GameError cannot swallow a finding.
  std::abort();
}

}  // namespace hv::fuzz
