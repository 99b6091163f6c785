// The effect codes and their files.
#include "sound_effects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_folder.h"

namespace hv {
namespace {

// Checks which sound file each effect code stands for, and that the files exist. The parameterised
// test feeds expected pairs to SoundFileFor and, for a silent code, to SoundEffectPath as well;
// the plain test then walks the codes 0 to 255 through SoundEffectPath, which depends on the
// global GameFolder being set first.
struct SoundCase {
  int code;
  const char* file;  // nullptr: no sound at all
};

class SoundTableTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundTableTest, CodeToFile) {
  const SoundCase& c = GetParam();
  const char* file = SoundFileFor(c.code);
  // A silent code has to be silent at both levels: no name from the table and no path built from
  // it.
  if (c.file == nullptr) {
    EXPECT_EQ(file, nullptr);
    EXPECT_FALSE(SoundEffectPath(c.code).has_value());
  } else {
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(file, c.file);
  }
}

// Codes may share a file (2, 19 and 95 all give qvMovSU.WAV) and neighbours may differ: 250 has a
// sound, 251 has none.
INSTANTIATE_TEST_SUITE_P(
    Codes, SoundTableTest,
    ::testing::Values(SoundCase{0, nullptr}, SoundCase{1, nullptr}, SoundCase{2, "qvMovSU.WAV"},
                      SoundCase{19, "qvMovSU.WAV"}, SoundCase{22, "qvMovEX.WAV"}, SoundCase{27, "qvMovGB.WAV"},
                      SoundCase{32, "qvMovFR.WAV"}, SoundCase{36, "qvMovCR.WAV"}, SoundCase{43, "qvMovDE.WAV"},
                      SoundCase{53, "qvMovCR.WAV"}, SoundCase{63, "qvMovBB.WAV"}, SoundCase{74, "qvMovMM.WAV"},
                      SoundCase{80, "qvMovFT.WAV"}, SoundCase{95, "qvMovSU.WAV"}, SoundCase{100, nullptr},
                      SoundCase{109, nullptr}, SoundCase{113, "10qvBumSU.WAV"}, SoundCase{120, nullptr},
                      SoundCase{127, "20qvBumGB.WAV"}, SoundCase{132, "25qvBumFR.WAV"},
                      SoundCase{135, "60qvBumBB.WAV"}, SoundCase{146, "40qvBumDE.WAV"},
                      SoundCase{153, "50qvBumCR.WAV"}, SoundCase{154, "56qvBumCH.WAV"},
                      SoundCase{166, "60qvBumBB.WAV"}, SoundCase{172, "70qvBumMM.WAV"},
                      SoundCase{181, "80qvBumFT.WAV"}, SoundCase{182, "85qvBumIN.WAV"}, SoundCase{190, nullptr},
                      SoundCase{200, "90qvBumAR.WAV"}, SoundCase{203, "90qvBumAR.WAV"},
                      SoundCase{204, "95qvBumAH.WAV"}, SoundCase{207, nullptr}, SoundCase{249, nullptr},
                      SoundCase{250, "POTOP.WAV"}, SoundCase{251, nullptr}, SoundCase{252, nullptr},
                      SoundCase{253, "1CLICK.wav"}, SoundCase{254, "1CLICK.wav"}, SoundCase{255, nullptr}));

TEST(SoundEffects, EveryNamedFileShipsInTheGameFolder) {
  GameFolder = HV_TEST_GAME_DIR;
  for (int code = 0; code <= 255; ++code) {
    const auto path = SoundEffectPath(code);
    // Codes without a sound give an empty optional and are passed over.
    if (path) {
      EXPECT_TRUE(std::filesystem::is_regular_file(*path)) << code << " " << path->string();
    }
  }
  // GameFolder is global, so it is emptied again for the tests that follow.
  GameFolder.clear();
}

}  // namespace
}  // namespace hv
