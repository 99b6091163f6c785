#pragma once
// The sound effects of EFF by effect code: a unit's move (its class), a hit (the attacker's
// class + 100), a destruction (250), the clicks (253, 254). Played asynchronously; a new sound
// cuts the one that plays.
#include <filesystem>
#include <optional>

namespace hv {

// The file name of an effect code, or nullptr for a code that has none (0, 1, 100..109, 120..124,
// 190..199, 207..249, 251, 252, 255).
const char* SoundFileFor(int code);
// GameFolder + "\EFF\" + the file, for a code with a file.
std::optional<std::filesystem::path> SoundEffectPath(int code);
// A code without a file asks for nothing; a missing file plays nothing.
void PlaySoundEffect(int code);

}  // namespace hv
