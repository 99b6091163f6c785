#pragma once
// The real display of an X server, switched through XRandR on the CRTC of its primary output.
// Once a change is made, the earlier configuration is put back by RestoreEarlierMode, when the
// backend goes, when the program exits, and on SIGINT or SIGTERM (which then end the program).
#include <memory>

#include "display_backend.h"

namespace hv {

// The display named (nullptr: $DISPLAY), or nullptr when there is no X server with RandR 1.2 or
// no active output.
std::unique_ptr<DisplayBackend> OpenXRandRDisplay(const char* displayName);

}  // namespace hv
