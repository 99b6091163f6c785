#pragma once
// Sound effects: a WAV file played asynchronously, one at a time (a new one cuts the one that
// plays), as the system's sound call does. Without an audio device, or with a missing file,
// nothing is heard and nothing fails.
#include <filesystem>

namespace hv {

void PlaySoundFile(const std::filesystem::path& wavFile);

}  // namespace hv
