#pragma once
// The medal pictures of the end window and the hall of fame: image 0 a major victory, 1 a
// victory, 2 a minor victory, 70 x 100 each.
#include "image_list.h"

namespace hv {

constexpr int MedalWidth = 70, MedalHeight = 100;

// The first row of "\BMP\MR_MED.BMP" at a pitch of 71, masked; empty when the sheet is missing
// (the picture cache reports that once).
ImageList BuildMedalList();

// The medal of a won result 1..3; -1 for any other.
int MedalOfResult(int result);

}  // namespace hv
