#pragma once
// The windows after a battle, offscreen: the program's whole set of windows over a small battle
// built in code, in a game folder of the test's own that links the built game's data but holds
// no hall-of-fame table until a test writes one. Steps queued with Later run inside the modal
// loop that is running then; a watchdog ends every loop rather than let a test hang.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "application.h"
#include "dialogs.h"
#include "error_boundary.h"
#include "game_folder.h"
#include "game_folder_fixture.h"
#include "hall_of_fame.h"
#include "mission_end.h"
#include "objectives.h"
#include "orders.h"
#include "later.h"
#include "scratch_folder.h"
#include "screen_state.h"
#include "sprite_sheets.h"
#include "start_up.h"
#include "test_pictures.h"
#include "ui_test_support.h"
#include "windows.h"

namespace hv::test {

// The built game folder's data, linked; BAZE is a folder of links without the SK tables.
inline void LinkGameFolder(const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  for (const auto& e : fs::directory_iterator(HV_TEST_GAME_DIR)) {
    if (e.path().filename() != "BAZE") {
      fs::create_symlink(e.path(), to / e.path().filename());
      continue;
    }
    fs::create_directories(to / "BAZE");
    for (const auto& b : fs::directory_iterator(e.path())) {
      std::string name = b.path().filename().string();
      for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      if (name.size() == 7 && name.rfind("SK", 0) == 0 && name.ends_with(".OBJ")) continue;
      fs::create_symlink(b.path(), to / "BAZE" / b.path().filename());
    }
  }
}

class AfterBattle : public GameFolderFixture<> {
 protected:
  void SetUp() override {
    GameFolderFixture::SetUp();
    LinkGameFolder(folder.path());
    GameFolder = folder.path().string();
    // The splash is over: showing the menu shows no splash.
    SplashShown = 1;
    PicturesLoaded = 1;
    windows = std::make_unique<TWindows>();
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
      hung = true;
      Terminate();
    });
    watchdog.start(60000);
  }
  void TearDown() override {
    watchdog.stop();
    EXPECT_FALSE(hung) << "a modal loop was still waiting when the watchdog ended it";
    windows.reset();
    GameFolderFixture::TearDown();
  }

  // A mission under way at turn 1: the player's destroyer at (5, 5), selected and ready for its
  // order; the computer's at (25, 25). The menu is under the battle window.
  void StartMission(std::uint8_t kind) {
    GameKind = kind;
    PlayerSide = 4;
    EnemySide = 9;
    CurrentScenario.Code = 31;
    CurrentScenario.Name = "First Strike";
    Place(PlayerUnitBase + 1, 43, 5, 5);
    Place(EnemyUnitBase + 1, 43, 25, 25);
    TurnNumber = 1;
    OrderMode = 1;
    SelectedUnit = PlayerUnitBase + 1;
    CreateViewBitmaps();
    LoadBackgroundImages();
    windows->Form1.minimap.LayOutMinimap();
    windows->F2_MENI.form.Show();
    windows->Form1.form.Show();
  }
  // The goal the next order meets: one enemy destroyer destroyed, graded by the turn.
  static void DestroyerGoal(std::uint8_t result) {
    Objectives[1] = TObjective{};
    Objectives[1].Kind = ObjectiveDestroyClass;
    Objectives[1].TargetClass = 43;
    Objectives[1].TargetCount = 1;
    Objectives[1].Minor = result >= 1 ? 9 : 0;
    Objectives[1].Victory = result >= 2 ? 9 : 0;
    Objectives[1].Major = result >= 3 ? 9 : 0;
    LogLoss(43, OwnerComputer);
  }
  static void LogLoss(std::uint8_t cls, std::uint8_t owner) {
    const int n = LossLog[0].Class + 1;
    LossLog[n] = TLossEntry{cls, owner};
    LossLog[0].Class = static_cast<std::uint8_t>(n);
  }
  // The player's order that ends the mission: STAND.
  void Stand() { Click(windows->Form1.status.btSTAND); }
  // A mission that ends with result inside an event handler, as the HQ's exit does.
  static void EndInHandler(std::uint8_t result) {
    RunHandler([result] {
      MissionResult = result;
      MissionOver = 1;
      EndMissionAndUnwind();
    });
  }

  TF85_KRAJ& End() { return windows->F85_KRAJ; }
  TF88_SKOR& Fame() { return windows->F88_SKOR; }

  ScratchFolder folder{"after_battle"};
  TestPictures pictures;
  std::unique_ptr<TWindows> windows;
  QTimer watchdog;
  bool hung = false;
};

}  // namespace hv::test
