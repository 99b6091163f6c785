// Every picture and sound file the build generates into the game folder, at the size its
// screen or list expects.
#include "bitmap.h"
#include "jpeg.h"

#include "errors.h"
#include "game_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace hv {
namespace {

// Holds the generated pictures and sounds to fixed expectations. Two tables pair each picture's
// path with its width and height, and the tests load every entry into a Bitmap and compare. Other
// tests sample single pixels, to prove that the background colour sits where transparency needs
// it. Sounds are parsed by hand from their raw bytes, then checked for format and length. The
// fixture has to set GameFolder first, because the paths given to GamePath are relative to the
// game folder.
struct PictureCase { const char* path; int width, height; };

// Sheets: columns x (w + 1) - 1 by rows x (h + 1) - 1.
constexpr int Span(int count, int size) { return count * (size + 1) - 1; }

// Sheet sizes come from Span, which counts one pixel between cells and none after the last:
// Span(8, 42) is 8 * 43 - 1 = 343 wide and Span(16, 42) is 687 high. Single pictures give their
// plain size.
const PictureCase kBitmaps[] = {
    {"\\BMP\\qvMR_OBJ.BMP", Span(8, 42), Span(16, 42)},   {"\\BMP\\qvMR_OBJ2.BMP", Span(8, 42), Span(17, 42)},
    {"\\BMP\\qvMR_OBJ3.BMP", Span(8, 42), Span(22, 42)},  {"\\BMP\\qvMR_OBJpc.BMP", Span(8, 42), Span(16, 42)},
    {"\\BMP\\qvMR_OBJ2pc.BMP", Span(8, 42), Span(17, 42)}, {"\\BMP\\qvMR_OBJ3pc.BMP", Span(8, 42), Span(22, 42)},
    {"\\BMP\\MR_SIM.BMP", Span(19, 42), 42},             {"\\BMP\\MR_COSAK.BMP", Span(4, 42), Span(4, 42)},
    {"\\BMP\\qvMR_POZ.BMP", Span(7, 42), 42},            {"\\BMP\\MR_SARA.BMP", Span(3, 42), 42},
    {"\\BMP\\MR_BUM.BMP", Span(5, 42), Span(3, 42)},     {"\\BMP\\ZASTAVE.BMP", Span(12, 50), 35},
    {"\\BMP\\MR_MZAS.BMP", Span(12, 17), 12},            {"\\BMP\\qvMR_OZN.BMP", Span(3, 14), Span(21, 8)},
    {"\\BMP\\qvMR_OZN2.BMP", Span(3, 14), Span(21, 8)},   {"\\BMP\\qvMR_OZNpc.BMP", Span(3, 14), Span(21, 8)},
    {"\\BMP\\MR_STETA.BMP", Span(4, 17), 17},            {"\\BMP\\qvMR_TECH.BMP", Span(5, 13), 15},
    {"\\BMP\\qvBRUSH2.BMP", 8, 8},                       {"\\BMP\\qv0.BMP", 42, 42},
    {"\\BMP\\MR_MED.BMP", 220, 410},                     {"\\BMP\\bmPOM1.BMP", 70, 100},
    {"\\BMP\\MR_CIN.BMP", 51, 128},                      {"\\BMP\\qvMR_ZEM1.BMP", 429, 1074},
    // Screen pictures, sized for where their screens draw them.
    {"\\BMP\\MENI\\QVmeni.bmp", 480, 540},       {"\\BMP\\MENI\\Qvmeni.BMP", 480, 540},
    {"\\BMP\\MENI\\QVZNAK.BMP", 176, 128},       {"\\BMP\\MENI\\LOGO.BMP", 150, 28},
    {"\\BMP\\MENI\\MENUFLAGS.BMP", 240, 16},     {"\\BMP\\MENI\\maska.BMP", 205, 290},
    {"\\BMP\\MENI\\maska2.BMP", 205, 290},       {"\\BMP\\MENI\\MALIbrod.BMP", 201, 39},
    {"\\BMP\\MENI\\QVbluemoon.BMP", 292, 196},   {"\\BMP\\MENI\\QVSATURN.BMP", 200, 172},
};

// Some names are listed twice, differing only in case, such as QVMEN1.JPG and qvmen1.jpg. Both
// spellings have to load, even where the file system tells case apart.
const PictureCase kJpegs[] = {
    {"\\BMP\\MENI\\QVintro.JPG", 800, 510},      {"\\BMP\\MENI\\qvTECH.JPG", 270, 280},
    {"\\BMP\\MENI\\ORDER.JPG", 800, 600},        {"\\BMP\\MENI\\GUBICI.JPG", 800, 600},
    {"\\BMP\\MENI\\AVIO.JPG", 346, 240},         {"\\BMP\\MENI\\LUKAPC.JPG", 346, 240},
    {"\\BMP\\MENI\\LUKA.JPG", 346, 240},         {"\\BMP\\MENI\\PORUKA.JPG", 346, 240},
    {"\\BMP\\MENI\\QVCORNER.JPG", 268, 400},     {"\\BMP\\MENI\\qvStation.JPG", 761, 418},
    {"\\BMP\\MENI\\QVMENI.JPG", 761, 418},       {"\\BMP\\MENI\\SKUP.JPG", 800, 600},
    {"\\BMP\\MENI\\QVMEN1.JPG", 800, 600},       {"\\BMP\\MENI\\qvmen1.jpg", 800, 600},
    {"\\BMP\\MENI\\QVMOON.JPG", 800, 600},       {"\\BMP\\MENI\\qvMoon.jpg", 800, 600},
    {"\\BMP\\MENI\\GALAXY.JPG", 800, 600},       {"\\BMP\\MENI\\galaxy.jpg", 800, 600},
    {"\\BMP\\MENI\\VICTORY.JPG", 800, 600},      {"\\BMP\\MENI\\victory.jpg", 800, 600},
    {"\\BMP\\MENI\\QVlevel.JPG", 370, 250},      {"\\BMP\\MENI\\QVBLUECORNER.JPG", 370, 250},
};

class GameFilesTest : public ::testing::Test {
 protected:
  // HV_TEST_GAME_DIR is a macro this file does not define, so the build has to supply it.
  void SetUp() override { GameFolder = HV_TEST_GAME_DIR; }
};

TEST_F(GameFilesTest, EveryBitmapIsThereAtItsSize) {
  for (const PictureCase& c : kBitmaps) {
    SCOPED_TRACE(c.path);
    Bitmap b;
    // A file that fails to load ends the test here, since b would have no size worth comparing. A
    // wrong size below only records a failure, and the loop goes on.
    ASSERT_NO_THROW(b.LoadFromFile(GamePath(c.path)));
    EXPECT_EQ(b.Width(), c.width);
    EXPECT_EQ(b.Height(), c.height);
  }
}

TEST_F(GameFilesTest, EveryJpegPictureDecodesAtItsSize) {
  for (const PictureCase& c : kJpegs) {
    SCOPED_TRACE(c.path);
    Bitmap b;
    // Decoding goes into an ordinary Bitmap, so the size compared is that of the decoded pixels.
    ASSERT_NO_THROW(LoadJpegFile(GamePath(c.path), b));
    EXPECT_EQ(b.Width(), c.width);
    EXPECT_EQ(b.Height(), c.height);
  }
}

TEST_F(GameFilesTest, PicturesDrawnTransparentKeepTheirKeyColourInTheCornerOnly) {
  // Automatic transparency takes the bottom-left pixel: it must be the background, not the emblem.
  for (const char* path : {"\\BMP\\MENI\\QVZNAK.BMP", "\\BMP\\MENI\\LOGO.BMP"}) {
    SCOPED_TRACE(path);
    Bitmap b;
    b.LoadFromFile(GamePath(path));
    EXPECT_EQ(b.GetCanvas().Pixel(0, b.Height() - 1), clWhite);
    // Counts the pixels that differ from the white key. More than an eighth must differ, so a
    // blank white picture fails: for the 176 x 128 QVZNAK.BMP that means over 2816 of 22528.
    int shown = 0;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) shown += b.GetCanvas().Pixel(x, y) != clWhite;
    EXPECT_GT(shown, b.Width() * b.Height() / 8);
  }
  Bitmap flags;
  flags.LoadFromFile(GamePath("\\BMP\\MENI\\MENUFLAGS.BMP"));
  // The flag strip is keyed on fuchsia instead of white. The second sample, halfway down the 16
  // pixel height, must not be the key colour.
  EXPECT_EQ(flags.GetCanvas().Pixel(0, flags.Height() - 1), clFuchsia);
  EXPECT_NE(flags.GetCanvas().Pixel(10, 8), clFuchsia);
}

TEST_F(GameFilesTest, MedalsAreMaskedOnWhite) {
  Bitmap b;
  b.LoadFromFile(GamePath("\\BMP\\MR_MED.BMP"));
  // The three medals lie 71 pixels apart, so the background samples fall at x 1, 72 and 143, and
  // the face samples at x 35, 106 and 177.
  for (int m = 0; m < 3; ++m) {
    EXPECT_EQ(b.GetCanvas().Pixel(m * 71 + 1, 99), clWhite) << m;      // outside the medal
    EXPECT_NE(b.GetCanvas().Pixel(m * 71 + 35, 73), clWhite) << m;     // the medal's face
  }
}

// When ok is false the other fields are all zero and mean nothing.
struct WavInfo { bool ok; int channels, bits, rate; double seconds; };

// A file that cannot be opened yields no bytes and comes back as not ok, like a malformed one.
WavInfo ReadWav(const std::string& relative) {
  std::ifstream in(GamePath(relative), std::ios::binary);
  const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // WAV numbers are stored low byte first. Neither reader checks bounds, so the size must be
  // tested before they are called.
  auto u16 = [&](size_t at) { return unsigned(d[at]) | (unsigned(d[at + 1]) << 8); };
  auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
  // The size test stands first so that short-circuiting keeps the later reads inside the data.
  // Only the plain 44-byte header passes: format 1 (PCM), the data chunk at byte 36, and a data
  // size that accounts for the rest of the file. A file with extra chunks is refused.
  if (d.size() < 44 || std::string(d.begin(), d.begin() + 4) != "RIFF" ||
      std::string(d.begin() + 8, d.begin() + 12) != "WAVE" || std::string(d.begin() + 12, d.begin() + 16) != "fmt " ||
      u16(20) != 1 || std::string(d.begin() + 36, d.begin() + 40) != "data" || u32(40) + 44 != d.size())
    return {false, 0, 0, 0, 0};
  const int channels = int(u16(22)), bits = int(u16(34)), rate = int(u32(24));
  // Data bytes divided by bytes per second: at 22050 Hz, mono, 16 bits, that is 44100 bytes for
  // each second.
  return {true, channels, bits, rate, double(u32(40)) / (rate * channels * bits / 8)};
}

TEST_F(GameFilesTest, EverySoundEffectIsAShortPcmWave) {
  struct SoundCase { const char* file; double minSeconds, maxSeconds; };
  const SoundCase sounds[] = {
      {"qvMovSU.WAV", 0.3, 1.5}, {"qvMovEX.WAV", 0.3, 1.5}, {"qvMovGB.WAV", 0.3, 1.5},
      {"qvMovFR.WAV", 0.3, 1.5}, {"qvMovCR.WAV", 0.3, 1.5}, {"qvMovDE.WAV", 0.3, 1.5},
      {"qvMovBB.WAV", 0.3, 1.5}, {"qvMovMM.WAV", 0.3, 1.5}, {"qvMovFT.WAV", 0.3, 1.5},
      // A hit on a player unit waits about as long as the attacker's sound.
      {"10qvBumSU.WAV", 0.9, 1.2}, {"20qvBumGB.WAV", 0.25, 0.4}, {"25qvBumFR.WAV", 0.25, 0.4},
      {"40qvBumDE.WAV", 0.4, 0.55}, {"50qvBumCR.WAV", 0.35, 0.5}, {"56qvBumCH.WAV", 0.35, 0.5},
      {"60qvBumBB.WAV", 0.4, 0.55}, {"70qvBumMM.WAV", 0.9, 1.1}, {"80qvBumFT.WAV", 0.9, 1.1},
      {"85qvBumIN.WAV", 0.9, 1.1}, {"90qvBumAR.WAV", 0.35, 0.5}, {"95qvBumAH.WAV", 0.35, 0.5},
      {"POTOP.WAV", 1.4, 1.7},   {"1CLICK.wav", 0.01, 0.1},
  };
  for (const SoundCase& s : sounds) {
    SCOPED_TRACE(s.file);
    const WavInfo w = ReadWav(std::string("\\EFF\\") + s.file);
    // Stops at an unreadable file, whose zeroed fields would only add misleading failures below.
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.rate, 22050);
    // Both limits are inclusive. POTOP.WAV, at 1.4 to 1.7 seconds, may hold about 61740 to 74970
    // data bytes.
    EXPECT_GE(w.seconds, s.minSeconds);
    EXPECT_LE(w.seconds, s.maxSeconds);
  }
}

}  // namespace
}  // namespace hv
