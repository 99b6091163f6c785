#pragma once
// Sound effects: a WAV file played asynchronously, one at a time (a new one cuts the one that
// plays), as the system's sound call does. Without an audio device, or with a missing or broken
// file, nothing is heard and nothing fails.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace hv {

// The PCM samples of a WAV file and their format.
struct WavSound {
  int channels = 0, sampleRate = 0, bitsPerSample = 0;
  std::string samples;
};

// The sound of a PCM WAV file of 8, 16 or 32 bits; none for anything else.
std::optional<WavSound> ReadWav(const std::filesystem::path& wavFile);

void PlaySoundFile(const std::filesystem::path& wavFile);

}  // namespace hv
