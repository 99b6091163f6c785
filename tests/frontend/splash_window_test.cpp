// The splash shown offscreen by the menu's first activation: the display check on scripted
// displays, the font scale, the pictures loaded under the progress bar, the fallback when the
// splash is never the active window, and ticks before it shows that do nothing.
#include "splash_window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <string>
#include <vector>

#include "dialogs.h"
#include "frontend_fixture.h"
#include "picture_cache.h"

namespace hv {
namespace {

// Shows the menu, whose first activation puts up the splash, and checks what the splash leaves
// behind: pictures loaded, flags set, display mode and font scale chosen. SetUp clears the two
// start-up flags and the flag pictures, which are shared by the whole program, so that a load can
// be seen; TearDown loads the pictures again if the test did not. Some tests show the splash
// directly, to look at its painting or to give it timer ticks by hand. The tests that put in their
// own display or host set the fixture's back before their own goes out of scope.
class SplashTest : public test::FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    SplashShown = 0;
    PicturesLoaded = 0;
    Pictures.FlagImages.Clear();
    windows->F0_KARA.form.OnShow = [this] { ++splashShowings; };
  }
  void TearDown() override {
    if (Pictures.FlagImages.Count() == 0) LoadGraphics();  // the next test's pictures
    FrontEndTest::TearDown();
  }
  int splashShowings = 0;
};

TEST_F(SplashTest, TheMenusFirstActivationLoadsThePicturesUnderTheProgressBarOnce) {
  TF0_KARA& splash = windows->F0_KARA;
  windows->F2_MENI.form.Show();  // returns once the splash has closed
  EXPECT_EQ(splashShowings, 1);
  EXPECT_FALSE(splash.form.Visible());
  EXPECT_EQ(SplashShown, 1);
  EXPECT_EQ(PicturesLoaded, 1);
  EXPECT_EQ(Pictures.FlagImages.Count(), FlagCount);
  EXPECT_TRUE(splash.ProgressBar1.Visible());
  EXPECT_TRUE(splash.lBLOAD.Visible());
  EXPECT_EQ(splash.ProgressBar1.Position(), 17) << "from 1, sixteen steps of the loader";
  EXPECT_EQ(splash.LBverzija.Caption(), "Ver 1.08");
  EXPECT_EQ(SplashPaintAllowed, 1);
  // The fixture's display fits as it is, so no mode change was asked for.
  EXPECT_TRUE(display.log.empty());
  EXPECT_EQ(ActiveForm(), &windows->F2_MENI.form);

  // Hiding and showing the menu activates it a second time; SplashShown is 1 by now, and the count
  // of showings must stay where it was.
  windows->F2_MENI.form.Hide();
  windows->F2_MENI.form.Show();
  EXPECT_EQ(splashShowings, 1) << "never shown again";
}

TEST_F(SplashTest, PaintsTheTitlePictureOnceTheScreenIsRight) {
  TF0_KARA& splash = windows->F0_KARA;
  splash.form.Show();  // activated outside a modal loop: the check runs, no timer is waited for
  splash.form.Repaint();
  const Bitmap& intro = CachedPicture("\\BMP\\MENI\\QVintro.JPG");
  // Without this, a picture that failed to load could be compared with an equally empty window.
  ASSERT_GT(intro.Width(), 0);
  EXPECT_EQ(splash.form.GetCanvas().Pixel(100, 300), intro.GetCanvas().Pixel(100, 300));
  splash.form.Close();
}

TEST_F(SplashTest, ThePicturesLoadOnlyOnceTheSplashIsOnTheScreenWithItsPictureAndBarShowing) {
  TF0_KARA& splash = windows->F0_KARA;
  splash.Timer1.SetEnabled(false);  // the ticks come by hand
  // What the screen shows during the pause after the load, which handles no events.
  struct ScreenAtPause : test::ListeningHost {
    using ListeningHost::ListeningHost;
    void Pause(int /*ms*/) override { seen = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage(); }
    QWidget* window = nullptr;
    QImage seen;
  } watcher(windows->Form1, &windows->F70_PORUKA);
  // Must be set before the splash is shown, since Pause uses the pointer without a check.
  watcher.window = splash.form.Widget();
  SetHost(&watcher);
  splash.form.Show();
  ASSERT_TRUE(splash.form.Active());
  // The splash is active but not yet exposed, so this tick must neither load nor reach the pause.
  splash.Timer1Timer();  // before the window system has shown the splash
  EXPECT_EQ(PicturesLoaded, 0);
  EXPECT_TRUE(watcher.seen.isNull());
  // Handles events until the window system reports the splash on the screen; the tick after it
  // does the load and closes the splash.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(splash.form.Widget()->windowHandle()));
  splash.Timer1Timer();
  // The watcher is local to this test, so the host must not go on pointing at it.
  SetHost(listener.get());
  EXPECT_EQ(PicturesLoaded, 1);
  EXPECT_FALSE(splash.form.Visible());
  ASSERT_FALSE(watcher.seen.isNull()) << "the splash never reached the screen";
  const Bitmap& intro = CachedPicture("\\BMP\\MENI\\QVintro.JPG");
  // The mask drops the alpha byte that an image pixel carries and the canvas colour lacks.
  EXPECT_EQ(watcher.seen.pixel(100, 300) & 0xFFFFFFu, intro.GetCanvas().Pixel(100, 300));
  const QImage bar = splash.ProgressBar1.Widget()->grab().toImage();
  // The bar lies at 248,530 in the splash, so its own pixel 14,8 is the window's 262,538.
  EXPECT_EQ(watcher.seen.pixel(248 + 14, 530 + 8) & 0xFFFFFFu, bar.pixel(14, 8) & 0xFFFFFFu) << "the filled bar";
}

// current is an index into modes, and log holds the calls that the display is expected to receive.
struct DisplayCase {
  const char* name;
  std::vector<DisplayMode> modes;
  std::size_t current;
  double ppi;
  std::vector<std::string> log;
  std::uint8_t changed;
  double fontScale;
};

class SplashDisplay : public SplashTest, public testing::WithParamInterface<DisplayCase> {};

TEST_P(SplashDisplay, ChecksTheDisplayAndSetsTheFontScale) {
  const DisplayCase& c = GetParam();
  test::FakeDisplay scripted(c.modes, c.current, c.ppi);
  SetDisplayBackend(&scripted);
  windows->F2_MENI.form.Show();
  EXPECT_EQ(scripted.log, c.log);
  EXPECT_EQ(DisplayModeChanged, c.changed);
  // The width from before a change: 1024 in the larger case, although the program goes on at 800 x
  // 600.
  EXPECT_EQ(DesktopWidth, c.modes[c.current].Width);
  EXPECT_DOUBLE_EQ(FontScale, c.fontScale);
  EXPECT_EQ(PicturesLoaded, 1);
  EXPECT_FALSE(Terminated());
  SetDisplayBackend(&display);
}

// The refresh rate is kept in thousandths, so 75 becomes 75000.
constexpr DisplayMode Mode(int w, int h, int refresh) { return DisplayMode{w, h, 24, refresh * 1000, 0}; }

// In the larger case modes 1 and 2 both fit and the later one is taken, hence ChangeMode 2; the
// scale there is 96 / 120 = 0.8. At 144 the mode already fits and nothing is changed, and the
// scale stays 1.0 in spite of the density.
INSTANTIATE_TEST_SUITE_P(
    Displays, SplashDisplay,
    testing::Values(DisplayCase{"EightHundredBySixHundredAt96", {Mode(800, 600, 60)}, 0, 96, {}, 0, 1.0},
                    DisplayCase{"LargerAt120TakesTheLastFittingMode",
                                {Mode(1024, 768, 60), Mode(800, 600, 60), Mode(800, 600, 75), Mode(640, 480, 60)},
                                0,
                                120,
                                {"ChangeMode 2"},
                                1,
                                0.8},
                    DisplayCase{"EightHundredBySixHundredAt144", {Mode(800, 600, 60)}, 0, 144, {}, 0, 1.0}),
    [](const testing::TestParamInfo<DisplayCase>& i) { return std::string(i.param.name); });

TEST_F(SplashTest, NoFittingModeSaysSoAndEndsTheProgram) {
  // Neither mode is 800 x 600: the smaller one does not count as fitting.
  test::FakeDisplay scripted({Mode(1024, 768, 60), Mode(640, 480, 60)}, 0);
  SetDisplayBackend(&scripted);
  DialogScript dialogs;
  TurnNumber = 2;
  windows->Form1.form.Show();
  windows->F2_MENI.form.Show();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  // A search backwards from position 0 can match at the start alone, so this tests how the text
  // begins.
  EXPECT_EQ(dialogs.shown[0].text.rfind(" AUTOMATIC CHANGE FAILED!\n", 0), 0u) << dialogs.shown[0].text;
  EXPECT_TRUE(Terminated());
  EXPECT_FALSE(windows->F0_KARA.form.Visible());
  EXPECT_FALSE(windows->Form1.form.Visible());
  EXPECT_EQ(DisplayModeChanged, 0);
  EXPECT_EQ(PicturesLoaded, 1) << "the menu's activation still finishes";
  SetDisplayBackend(&display);
}

TEST_F(SplashTest, ASplashThatIsNeverActivatedLoadsThePicturesAnyway) {
  Form other(100, 100);
  // Queued so that it runs while the menu's Show is still busy with the splash.
  test::Later([&] { other.Show(); });  // takes the activation from the splash
  windows->F2_MENI.form.Show();
  EXPECT_EQ(PicturesLoaded, 1);
  EXPECT_EQ(Pictures.FlagImages.Count(), FlagCount);
  EXPECT_FALSE(windows->F0_KARA.form.Visible());
  other.Hide();
}

TEST_F(SplashTest, TicksBeforeTheSplashShowsDoNothing) {
  // Long enough for several ticks, with events handled meanwhile, so a timer already running would
  // have loaded the pictures.
  QTest::qWait(4 * windows->F0_KARA.Timer1.Interval());
  EXPECT_EQ(PicturesLoaded, 0);
  EXPECT_EQ(Pictures.FlagImages.Count(), 0);
  EXPECT_EQ(splashShowings, 0);
}

}  // namespace
}  // namespace hv
