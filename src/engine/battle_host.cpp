/*
 * Keeps one current host pointer that is never null, so callers need no check.
 */
#include "battle_host.h"

namespace hv {

namespace {
BattleHost silent_host;
BattleHost* current_host = &silent_host;
}  // namespace

BattleHost& Host() { return *current_host; }
void SetHost(BattleHost* host) { current_host = host ? host : &silent_host; }

}  // namespace hv
