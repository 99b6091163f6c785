#pragma once
// The battle window shown offscreen over a small battle built in code, with the test sheets in
// the sprite lists and a screen host of the test's own.
#include "U1_GLAVNI.h"
#include "game_folder_fixture.h"
#include "test_pictures.h"

namespace hv::test {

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
