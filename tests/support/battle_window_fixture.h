#pragma once
// The battle's windows shown offscreen over a small battle built in code: the built game folder's
// pictures read afresh for each test, dialogs answered by a script, and what a window test leaves
// behind in the globals (a host, cached pictures, the terminate flag, the view) taken away after.
#include <gtest/gtest.h>

#include "U1_GLAVNI.h"
#include "application.h"
#include "battle_fixture.h"
#include "dialogs.h"
#include "game_folder.h"
#include "objectives.h"
#include "picture_cache.h"
#include "test_pictures.h"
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

// The battle window over the test sheets, in which every picture has its own colour, with a
// screen host of type Host installed for the test's life.
template <class Host>
class BattleWindowFixture : public GameFolderFixture<> {
 protected:
  void SetUp() override {
    GameFolderFixture::SetUp();
    SetHost(&screen);
  }
  void TearDown() override {
    battle.form.Hide();
    GameFolderFixture::TearDown();
  }
  // The destroy-all goal; two destroyers of the player's at (5, 5) and (8, 6), one of the
  // computer's far off at (25, 25).
  void TwoAgainstOne() {
    DestroyAllGoal();
    Place(PlayerUnitBase + 1, 43, 5, 5);
    Place(PlayerUnitBase + 2, 43, 8, 6);
    Place(EnemyUnitBase + 1, 43, 25, 25);
  }

  TestPictures pictures;
  TForm1 battle;
  Host screen{battle};
};

}  // namespace hv::test
