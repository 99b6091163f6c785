#pragma once
// Unit names, drawn from the name file of the unit's side (BAZE\IME\F30_N<code>.TXT).
//
// Every line starts with a 4-character group field holding an integer. A name group is a block
// of five lines: the header (field = group number), then four name lines of a 4-character field and
// five 16-character names each. Names 11..15 count when line 3's field is the group number, names
// 16..20 when line 4's field is (then 1..20 whatever line 3 holds); otherwise names 1..10.
#include <cstdint>
#include <string>

#include "game_state.h"

namespace hv {

// The name group of a class, 0 when the class has none.
int NameGroupOf(int cls);

// The name file's path for a side 1..12.
std::string NameFilePath(int side);

// Gives the unit a name of its group that no live unit of its side bears, or "M-" and a number
// 0..998 when every name is in use. A missing file is an IoError; a group missing from the file
// shows "NIX" and is a ConvertError; a group field that is not an integer is a ConvertError. On
// any error the unit keeps its name.
void NameUnit(TUnitId id);

}  // namespace hv
