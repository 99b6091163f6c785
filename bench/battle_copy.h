#pragma once
// The whole game state, kept so that every benchmark run starts from the same battle.
#include "game_state.h"
#include "screen_state.h"

namespace hv {

struct BattleCopy {
  TBattle battle = Battle;
  TCampaignCarry carry = Carry;
  TScreenState screen = Screen;
  void Put() const {
    Battle = battle;
    Carry = carry;
    Screen = screen;
  }
};

}  // namespace hv
