#pragma once
// Whole games, headless: the runner starts a game as the menu, game selection and briefing do,
// starts the battle as the battle window's activation does, and lets the scripted player play it
// to its end through the real engine and a recording host, checking the invariants after every
// order and every enemy phase. Every fourth turn notice it buys a ship or two through the
// purchase rules when the points and the mission allow. Now and then it saves at a turn notice,
// plays the turn on, then loads the file as the main menu would, plays the same turn again and
// compares both.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hv::soak {

struct GameSetup {
  std::string game_folder;        // the folder with BAZE (the data set)
  std::uint8_t kind = 2;          // 1 death match, 2 mission, 3 campaign
  int record = 1;                 // scenario record number; for a campaign its campaign record
  std::uint8_t difficulty = 2;    // 1 CADET, 2 CAPTAIN, 3 ADMIRAL
  std::uint32_t seed = 1;         // the clock's start and the player's own generator
  int turn_cap = 40;              // objectives without a deadline stop here; with one, a turn past it is a fault
  int save_every = 0;             // save and reload at the start of every n-th turn; 0 never
  double time_cap_seconds = 120;  // processor-time limit of the whole game: a hang ends, a busy machine does not
  std::string save_folder;        // where the saved games go (created, and the files removed after)
  bool checks = true;             // off: no invariant checks and a host that records nothing (the engine's own cost)
  // Called once each mission's battle has started (mission 1, 2, ...); false ends the game there.
  std::function<bool(int mission)> at_battle_start;
  // Called in a campaign once the end window has reset the game, before the next mission is set up.
  std::function<void()> before_next_mission;
};

struct GameReport {
  std::string name;         // scenario, difficulty, seed
  int missions = 0;         // missions played (a campaign plays several)
  int missions_ended = 0;   // missions ended by their own rules
  bool capped = false;      // stopped at the turn cap, allowed for objectives without a deadline
  int turns = 0;            // player turns started, over all missions
  int orders = 0;           // player orders given
  int enemy_phases = 0;
  int shots = 0;            // fire orders given in fire-order waits
  int reloads = 0;          // save and reload round trips compared
  int ships_bought = 0;     // ships bought at turn notices (and made)
  std::vector<int> results; // MissionResult of each ended mission
  std::vector<std::string> faults;
  std::string Summary() const;
};

// Plays one game (one mission, or a whole campaign) and reports what broke.
GameReport PlayGame(const GameSetup& setup);

}  // namespace hv::soak
