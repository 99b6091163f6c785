/*
 * Holds the pointer to the current host; SetHost replaces null with the silent host, so Host()
 * never dereferences a null pointer.
 */
#include "battle_host.h"

#include "errors.h"

namespace hv {

void BattleHost::WaitForFireOrders() {
  throw GameError("the battle waits for fire orders, but no player can give them");
}

namespace {
BattleHost silent_host;
BattleHost* current_host = &silent_host;
}  // namespace

BattleHost& Host() { return *current_host; }
void SetHost(BattleHost* host) { current_host = host ? host : &silent_host; }

}  // namespace hv
