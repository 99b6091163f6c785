/*
 * Holds the one battle-screen record; resetting assigns defaults in place, so the references in
 * the header stay bound.
 */
#include "screen_state.h"

namespace hv {

constinit TScreenState Screen;

void ResetScreenState() { Screen = TScreenState{}; }

}  // namespace hv
