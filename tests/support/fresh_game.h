#pragma once
// What every engine test starts from: the state of a new game, whatever the test before it left,
// and a recording host with a test clock installed for the test's life.
#include <gtest/gtest.h>

#include <cstdint>

#include "ai_zones.h"
#include "clock.h"
#include "contacts.h"
#include "game_folder.h"
#include "game_state.h"
#include "map_file.h"
#include "path_search.h"
#include "purchase_list.h"
#include "radar_patterns.h"
#include "random.h"
#include "recording_host.h"
#include "scenario.h"
#include "screen_state.h"
#include "tech_levels.h"
#include "unit_classes.h"

namespace hv::test {

// Brings back every global a test can change. GameKind is set first: ResetGame keeps the
// player's side in a campaign.
inline void StartFreshGame(std::uint8_t kind) {
  GameKind = kind;
  BuildClassTable();
  BuildRadarPatterns();
  ResetGame();
  ResetCampaign();
  MissionOver = 0;
  ResumingSavedGame = 0;
  ClearTechLevels();
  CurrentScenario = TScenarioRecord{};
  AiZones.Fill(TAiZone{});
  ScanContacts.Fill(0);
  SightedPlayerUnits.Fill(0);
  LastSeenMarkers.Fill(TLastSeenMarker{});
  PurchaseQueueCounts.Fill(0);
  ClearReachGrid();
  SelectionBlink = 0;
  NewContactSeen = 0;
  EnemyPhaseActive = 0;
  TileSetNumber = 1;
  GFINALE = 1;
  GameFolder.clear();
  MwcState = TMwcState{};
  RandSeed = 0;
}

// The base of every engine fixture: a fresh game in SetUp, the host and clock taken away and the
// game reset again in TearDown, so that nothing leaks into the next test.
class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(std::uint8_t kind = KindDeathMatch, std::uint32_t clock_start = 0, std::uint32_t clock_step = 1)
      : clock(clock_start, clock_step), kind_(kind) {}

  void SetUp() override {
    StartFreshGame(kind_);
    host.clock = &clock;
    SetHost(&host);
    SetClock(&clock);
  }
  void TearDown() override {
    SetHost(nullptr);
    SetClock(nullptr);
    StartFreshGame(kind_);
  }

  RecordingHost host;
  TestClock clock;

 private:
  std::uint8_t kind_;
};

}  // namespace hv::test
