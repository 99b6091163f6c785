#pragma once
// The state a load or a mission set-up replaces, kept so that one that fails half-way leaves the
// game as it was: take it before, Restore it on the way out of the failure.
#include "campaign_state.h"
#include "game_state.h"
#include "screen_state.h"

namespace hv {

struct GameBackup {
  TBattle battle = Battle;
  TCampaignCarry carry = Carry;
  TScreenState screen = Screen;

  void Restore() const {
    Battle = battle;
    Carry = carry;
    Screen = screen;
  }
};

}  // namespace hv
