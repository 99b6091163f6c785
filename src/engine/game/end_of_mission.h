#pragma once
// The rules behind the end-of-mission window: whether the game just ended earns a place in the
// hall of fame, the name entry, and leaving the window (the next campaign mission or the menu).
#include <cstdint>
#include <string>
#include <string_view>

namespace hv {

// The row of the hall of fame of GameKind that the game just ended would take, 0 for none: a won
// death match or mission with its score, a finished campaign (last mission won) with its score.
std::uint8_t EarnedHallOfFamePosition();

enum class NameEntry : std::uint8_t {
  Stored,   // the entry is in the table
  NoPlace,  // the score earns no place (nothing is written)
  TooLong,  // more than 15 characters: "Maximum 15 characters", the entry stays open
  Empty,    // nothing typed: nothing is stored, the entry stays open
};

// Enters the game just ended into the hall of fame of kind (the kind just played) under name, 8-bit
// text of at most 15 characters, which is never cut.
NameEntry InsertHallOfFameEntry(std::uint8_t kind, std::string_view name);

// The Name of record n (1..) of the scenario file; IoError when the file holds no record n.
std::string GetScenarioName(std::uint16_t recordNumber);

enum class AfterMissionExit : std::uint8_t { MainMenu, NextMission };
struct TAfterMission {
  AfterMissionExit Exit = AfterMissionExit::MainMenu;
  std::string NextMissionName;  // for the announcement's caption
};

// Leaving the end window: the state part. The game is reset; a death match, a mission or an
// ended campaign is cleared for the menu; a campaign that goes on gets its next mission's code
// (ScenarioCode, MissionIndex) and the announcement's notice code. The window unwinds out of the
// ended mission before it shows the announcement and the briefing, which sets the mission up.
// A scenario file that cannot be read raises IoError before anything is changed.
TAfterMission ContinueAfterMission();

}  // namespace hv
