#pragma once
// Window tests over a small battle built in code: the built game folder's pictures read afresh
// for each test, dialogs answered by a script, and what a window test leaves behind in the
// globals (a host, cached pictures, the terminate flag, the view) taken away after it.
#include <gtest/gtest.h>

#include "application.h"
#include "battle_fixture.h"
#include "dialogs.h"
#include "game_folder.h"
#include "objectives.h"
#include "picture_cache.h"
#include "view_mode.h"

namespace hv::test {

// World: the battle fixture whose map the test starts from.
template <class World = BattleFixture>
class GameFolderFixture : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    GameFolder = HV_TEST_GAME_DIR;
    ClearPictureCache();
  }
  void TearDown() override {
    SetHost(nullptr);
    ClearPictureCache();
    ClearTerminated();
    CurrentView = ViewMode::Tactical;
    World::TearDown();
  }
  // The first objective of these battles: every enemy unit destroyed, a minor victory up to turn 30.
  static void DestroyAllGoal() {
    Objectives[1].Kind = ObjectiveDestroyAll;
    Objectives[1].Minor = 30;
  }

  DialogScript dialogs;
};

}  // namespace hv::test
