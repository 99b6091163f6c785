// The display check with scripted displays: no switch on an 800 x 600 desktop, the last fitting
// mode and the exact way back on a larger one, the end of the program when nothing fits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application.h"
#include "dialogs.h"
#include "display_mode.h"
#include "fake_display.h"

namespace hv {
namespace {

using test::FakeDisplay;

// Runs the display check against a fake list of modes and reads back three things: the result, the
// fake's log of mode changes, and the global desktop variables that the check fills in. Check
// installs the fake before the call, since the check finds its display through a global backend
// pointer. Those globals outlive a test, so TearDown resets them. The font tests at the end use no
// fixture and put their globals back themselves.
class DisplayCheckTest : public testing::Test {
 protected:
  void TearDown() override {
    // The fake is a local of the test body and is already destroyed here, so the global pointer to
    // it has to go.
    SetDisplayBackend(nullptr);
    ClearTerminated();
    DesktopWidth = DesktopHeight = DesktopColors = 0;
    DisplayModeChanged = SplashPaintAllowed = 0;
    FontScale = 1.0;
  }
  DisplayCheck Check(FakeDisplay& display) {
    SetDisplayBackend(&display);
    // Counts the announcements: one after a switch, none when the desktop stays as it is.
    return CheckDisplayMode([this] { ++announced; });
  }
  int announced = 0;
};

// Takes the refresh rate in Hz and stores it times 1000, so 75 becomes 75000.
constexpr DisplayMode Mode(int w, int h, int bpp, int refresh, unsigned long id) {
  return DisplayMode{w, h, bpp, refresh * 1000, id};
}

TEST_F(DisplayCheckTest, AnEightHundredBySixHundredDesktopIsLeftAlone) {
  // The last argument is the index of the mode the desktop shows at the start, here 800 x 600 at
  // 60 Hz.
  FakeDisplay display({Mode(640, 480, 24, 60, 1), Mode(800, 600, 24, 60, 2), Mode(800, 600, 24, 75, 3)}, 1);
  EXPECT_EQ(Check(display), DisplayCheck::Unchanged);
  EXPECT_TRUE(display.log.empty());
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(DesktopWidth, 800);
  EXPECT_EQ(DesktopHeight, 600);
  EXPECT_EQ(DesktopColors, 1 << 24);
  EXPECT_EQ(DisplayModeChanged, 0);
  EXPECT_EQ(SplashPaintAllowed, 1);
  RestoreDisplayMode();  // the ways out restore nothing
  EXPECT_TRUE(display.log.empty());
}

TEST_F(DisplayCheckTest, ALargerDesktopTakesTheLastFittingModeAndGetsItsOwnModeBackExactly) {
  // The desktop shows mode 1 (1024 x 768 at 75 Hz); a 60 Hz mode of the same size comes later, so
  // asking again for 1024 x 768 would not bring back the same mode.
  const std::vector<DisplayMode> modes = {
      Mode(800, 600, 24, 56, 10), Mode(1024, 768, 24, 75, 11), Mode(800, 600, 24, 60, 12), Mode(800, 600, 16, 85, 13),
      Mode(800, 600, 24, 72, 14), Mode(1024, 768, 24, 60, 15), Mode(640, 480, 24, 60, 16),
  };
  FakeDisplay display(modes, 1);
  EXPECT_EQ(Check(display), DisplayCheck::Switched);
  EXPECT_EQ(announced, 1);
  // Indices 0, 2 and 4 are 800 x 600 at the desktop's 24 bits; index 3 has the size but 16 bits.
  // The last match wins, and the log names its index, 4, not its id, 14.
  EXPECT_EQ(display.log, std::vector<std::string>{"ChangeMode 4"});
  EXPECT_EQ(display.CurrentMode(), modes[4]);
  // The desktop size stays the one found before the switch, although the display now shows 800 x
  // 600.
  EXPECT_EQ(DesktopWidth, 1024);
  EXPECT_EQ(DesktopHeight, 768);
  EXPECT_EQ(DisplayModeChanged, 1);
  EXPECT_EQ(SplashPaintAllowed, 1);

  RestoreDisplayMode();
  EXPECT_EQ(display.log, (std::vector<std::string>{"ChangeMode 4", "RestoreEarlierMode"}));
  EXPECT_EQ(display.CurrentMode(), modes[1]);
}

TEST_F(DisplayCheckTest, AThirtyTwoBitDesktopMatchesThirtyTwoBitModes) {
  // Two to the 32nd does not fit a 32-bit int, so depth 32 counts as 1 colour. The desktop below
  // gets the same 1 and still matches index 0, not the 16-bit mode at index 1.
  EXPECT_EQ(ColorsOfDepth(32), 1);
  EXPECT_EQ(ColorsOfDepth(16), 65536);
  FakeDisplay display({Mode(800, 600, 32, 60, 1), Mode(800, 600, 16, 60, 2), Mode(1280, 1024, 32, 60, 3)}, 2);
  EXPECT_EQ(Check(display), DisplayCheck::Switched);
  EXPECT_EQ(DesktopColors, 1);
  EXPECT_EQ(display.log, std::vector<std::string>{"ChangeMode 0"});
}

TEST_F(DisplayCheckTest, NoFittingModeShowsTheMessageAndEndsTheProgram) {
  // Modes 0 and 2 have the wrong size, and mode 1 has 16 bits where the desktop has 24.
  FakeDisplay display({Mode(1024, 768, 24, 60, 1), Mode(800, 600, 16, 60, 2), Mode(1280, 1024, 24, 60, 3)}, 0);
  // Has to exist before the check runs, so that the message box is recorded here instead of
  // waiting for a user.
  DialogScript script;
  EXPECT_EQ(Check(display), DisplayCheck::Failed);
  EXPECT_TRUE(display.log.empty());
  ASSERT_EQ(script.shown.size(), 1u);
  EXPECT_EQ(script.shown[0].text,
            " AUTOMATIC CHANGE FAILED!\nYOU MUST MANUALLY CHANGE\n    SCREEN RESOLUTION TO\n"
            "  800x600 WITH 256 COLORS\n AND START PROGRAM AGAIN");
  EXPECT_TRUE(Terminated());
  EXPECT_EQ(DisplayModeChanged, 0);
  EXPECT_EQ(SplashPaintAllowed, 0);
  RestoreDisplayMode();
  EXPECT_TRUE(display.log.empty());
}

TEST_F(DisplayCheckTest, ARefusedSwitchEndsTheProgramToo) {
  FakeDisplay display({Mode(1024, 768, 24, 60, 1), Mode(800, 600, 24, 60, 2)}, 0);
  // The fake logs the attempt and then turns it down, so unlike the case above the log is not
  // empty.
  display.refuse = true;
  DialogScript script;
  EXPECT_EQ(Check(display), DisplayCheck::Failed);
  EXPECT_EQ(display.log, std::vector<std::string>{"ChangeMode 1"});
  EXPECT_EQ(script.shown.size(), 1u);
  EXPECT_TRUE(Terminated());
  EXPECT_EQ(DisplayModeChanged, 0);
}

TEST_F(DisplayCheckTest, SetDisplayModeWantsWidthHeightAndColoursExactly) {
  FakeDisplay display({Mode(1024, 768, 24, 60, 1), Mode(800, 600, 24, 60, 2), Mode(800, 601, 24, 60, 3)}, 0);
  SetDisplayBackend(&display);
  // The third argument is a number of colours, not a depth. A mismatch in any of the three is
  // turned down before the display is asked to change.
  EXPECT_FALSE(SetDisplayMode(800, 600, 1 << 16));
  EXPECT_FALSE(SetDisplayMode(801, 600, 1 << 24));
  EXPECT_TRUE(display.log.empty());
  EXPECT_TRUE(SetDisplayMode(800, 600, 1 << 24));
  EXPECT_EQ(display.log, std::vector<std::string>{"ChangeMode 1"});
}

TEST_F(DisplayCheckTest, TheGamesOwnScreenNeedsNoSwitch) {
  // Offscreen there is no X server: the opt-in falls back to the game's own screen as well.
  for (bool optIn : {false, true}) {
    std::unique_ptr<DisplayBackend> display = OpenDisplayBackend(optIn);
    SetDisplayBackend(display.get());
    EXPECT_EQ(CheckDisplayMode([this] { ++announced; }), DisplayCheck::Unchanged) << optIn;
    EXPECT_EQ(DesktopWidth, 800);
    EXPECT_EQ(DesktopHeight, 600);
    EXPECT_EQ(DisplayModeChanged, 0);
    // The backend is destroyed at the end of each pass, so the global pointer is cleared first.
    SetDisplayBackend(nullptr);
  }
  EXPECT_EQ(announced, 0);
}

TEST(FontScaleTest, ByPixelsPerInch) {
  // From 96 to 120 the scale is 96 / ppi, so 120 gives 0.8; the cases at 72, 121 and 144 stay at
  // 1.0.
  const std::pair<double, double> cases[] = {{96, 1.0}, {97, 96.0 / 97}, {120, 0.8}, {121, 1.0}, {144, 1.0}, {72, 1.0}};
  for (const auto& [ppi, scale] : cases) EXPECT_DOUBLE_EQ(FontScaleFor(ppi), scale) << ppi;
  // The same cases again by way of the globals: SetFontScale takes the value from the installed
  // display.
  for (const auto& [ppi, scale] : cases) {
    FakeDisplay display({DisplayMode{800, 600, 24, 0, 1}}, 0, ppi);
    SetDisplayBackend(&display);
    SetFontScale();
    EXPECT_DOUBLE_EQ(FontScale, scale) << ppi;
  }
  SetDisplayBackend(nullptr);
  FontScale = 1.0;
}

TEST(FontScaleTest, ScreenFontsAreTheScaledSizeRoundedThenInPixels) {
  struct Case {
    double scale;
    int size, pixels;
  };
  // 0.8 x 9 = 7.2 -> 7 points; 0.5 x 9 = 4.5 -> 4 and 0.5 x 7 = 3.5 -> 4 (halves to the even one).
  const Case cases[] = {{1.0, 9, 12}, {1.0, 7, 9}, {0.8, 9, 9}, {0.8, 10, 11}, {0.5, 9, 5}, {0.5, 7, 5}};
  for (const Case& c : cases) {
    FontScale = c.scale;
    EXPECT_EQ(ScaledFontPixels(c.size), c.pixels) << c.scale << " x " << c.size;
  }
  FontScale = 1.0;
}

}  // namespace
}  // namespace hv
