/*
 * Turns an effect code into a sound and plays it: the code is looked up in a fixed table of
 * inclusive ranges, the file name found is put under EFF in the game folder, and the path goes to
 * PlaySoundFile. For a code outside the ranges the chain ends early: nullptr, then nullopt, then
 * no call.
 */
#include "sound_effects.h"

#include <string>

#include "game_folder.h"
#include "sound.h"

namespace hv {

namespace {

struct SoundRange {
  int first, last;
  const char* file;
};

constexpr SoundRange kSounds[] = {
    {2, 19, "qvMovSU.WAV"},      {20, 24, "qvMovEX.WAV"},     {25, 29, "qvMovGB.WAV"},
    {30, 34, "qvMovFR.WAV"},     {35, 39, "qvMovCR.WAV"},     {40, 49, "qvMovDE.WAV"},
    {50, 59, "qvMovCR.WAV"},     {60, 69, "qvMovBB.WAV"},     {70, 79, "qvMovMM.WAV"},
    {80, 89, "qvMovFT.WAV"},     {90, 99, "qvMovSU.WAV"},     {110, 119, "10qvBumSU.WAV"},
    {125, 129, "20qvBumGB.WAV"}, {130, 134, "25qvBumFR.WAV"}, {135, 139, "60qvBumBB.WAV"},
    {140, 149, "40qvBumDE.WAV"}, {150, 153, "50qvBumCR.WAV"}, {154, 159, "56qvBumCH.WAV"},
    {160, 169, "60qvBumBB.WAV"}, {170, 179, "70qvBumMM.WAV"}, {180, 181, "80qvBumFT.WAV"},
    {182, 189, "85qvBumIN.WAV"}, {200, 203, "90qvBumAR.WAV"}, {204, 206, "95qvBumAH.WAV"},
    {250, 250, "POTOP.WAV"},     {253, 254, "1CLICK.wav"},
};

}  // namespace

const char* SoundFileFor(int code) {
  // The ranges do not overlap, so their order has no effect. Code 105 falls between 90..99 and
  // 110..119 and runs through to nullptr.
  for (const SoundRange& r : kSounds)
    if (code >= r.first && code <= r.last) return r.file;
  return nullptr;
}

std::optional<std::filesystem::path> SoundEffectPath(int code) {
  const char* file = SoundFileFor(code);
  if (file == nullptr) return std::nullopt;
  return GamePath(std::string("\\EFF\\") + file);
}

void PlaySoundEffect(int code) {
  if (const auto path = SoundEffectPath(code)) PlaySoundFile(*path);
}

}  // namespace hv
