#pragma once
// What every engine test starts from: the state of a new game, whatever the test before it left,
// and a recording host with a test clock installed for the test's life.
#include <gtest/gtest.h>

#include <cstdint>

#include "clock.h"
#include "game_folder.h"
#include "game_state.h"
#include "map_grid.h"
#include "radar_patterns.h"
#include "random.h"
#include "recording_host.h"
#include "scenario.h"
#include "screen_state.h"
#include "unit_classes.h"

namespace hv::test {

// Brings back the state of a new game: what the start-up builds, then the game's own resets, and
// the settings and generators as a fresh process has them. GameKind is set first: the resets keep
// it, and ResetGame keeps the player's side in a campaign.
inline void StartFreshGame(std::uint8_t kind) {
  GameKind = kind;
  Tables = TTables{};
  BuildClassTable();
  BuildRadarPatterns();
  ResetGame();
  ResetCampaign();
  GFINALE = 1;
  GameFolder.clear();
  MwcState = TMwcState{};
  RandSeed = 0;
}

// What a fixture's game starts with, beyond the fresh game.
struct GameSetup {
  std::uint8_t kind = KindDeathMatch;
  std::uint32_t clock_start = 0;
  std::uint32_t clock_step = 1;
  int map_width = 0;  // 0: the size the reset leaves
  int map_height = 0;
  bool clear_map = false;  // lay the open map of that size
};

// The base of every engine fixture: a fresh game in SetUp, the host and clock taken away and the
// game reset again in TearDown, so that nothing leaks into the next test.
class GameTest : public ::testing::Test {
 protected:
  GameTest() : GameTest(GameSetup{}) {}
  explicit GameTest(const GameSetup& setup) : clock(setup.clock_start, setup.clock_step), setup_(setup) {}

  void SetUp() override {
    StartFreshGame(setup_.kind);
    if (setup_.map_width != 0) MapWidth = setup_.map_width;
    if (setup_.map_height != 0) MapHeight = setup_.map_height;
    if (setup_.clear_map) ClearMap();
    host.clock = &clock;
    SetHost(&host);
    SetClock(&clock);
  }
  void TearDown() override {
    SetHost(nullptr);
    SetClock(nullptr);
    StartFreshGame(setup_.kind);
  }

  RecordingHost host;
  TestClock clock;

 private:
  GameSetup setup_;
};

}  // namespace hv::test
