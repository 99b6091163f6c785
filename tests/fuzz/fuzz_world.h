#pragma once
// What every reader's fuzz target shares: a game folder of the small world written in code, a
// game started on it, and the ways a target reports what it found. A reader may refuse an input
// (a GameError); anything else that goes wrong is a finding and ends the run.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace hv::fuzz {

// The folder of this run (made once, below the temporary folder), GameFolder pointing at it.
const std::filesystem::path& WorldFolder();
// A fresh game on the small world: the class table, the test clock, no game in progress.
void FreshGame();
// A mission of the small world set up as the briefing does (record 1 of its scenario file).
void StartWorldMission();
// Writes the input as a file below the world folder (relative, '/' separated) and returns its path.
std::filesystem::path WriteInput(const std::string& relative, const std::uint8_t* data, std::size_t size);
// Writes a seed input to dir/name for the corpus.
void WriteSeed(const std::filesystem::path& dir, const std::string& name, std::string_view bytes);
// The whole-state snapshot of the game; Unchanged reports every difference as a finding.
void RememberState();
void ExpectUnchanged(const char* what);
// Every invariant of a quiet game; each broken one is a finding.
void ExpectInvariants(const char* what);
[[noreturn]] void Finding(const std::string& what);

}  // namespace hv::fuzz

// Each target defines the two: one input, and the seed inputs built in code.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
void WriteFuzzSeeds(const std::filesystem::path& dir);
