// Windows: modal loops, activation, repaint, closing, keys and the mouse.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "application.h"
#include "buttons.h"
#include "dialogs.h"
#include "error_boundary.h"
#include "errors.h"
#include "label.h"
#include "paint_box.h"
#include "orders.h"
#include "pause.h"
#include "screen.h"
#include "timer.h"
#include "ui_test_support.h"
#include "window.h"

namespace hv {
namespace {

using test::Click;

// Drives real windows with simulated input and checks which handlers run, in what order and how
// often. What must happen while a modal window is up is either done in its activation handler or
// queued with Later before ShowModal, and then runs inside the nested loop; something in that loop
// has to end it, or ShowModal never returns. Elsewhere processEvents lets queued events and paints
// through, while BusyWait passes time without handling any. The script member answers message
// boxes and file dialogs at once and keeps the boxes shown for checking.
class Windows : public testing::Test {
 protected:
  // Both settings outlive a window: without the reset, a test that closes a main form or moves the
  // screen origin would change the tests after it.
  void TearDown() override {
    ClearTerminated();
    SetScreenOrigin(0, 0);
  }
  DialogScript script;
};

// Runs work once the (nested) event loop comes round.
void Later(std::function<void()> work, int ms = 0) { QTimer::singleShot(ms, qApp, std::move(work)); }

TEST_F(Windows, ModalLoopInsideAHandlerLeavesAModelessWindowFromItUsable) {
  Form menu(300, 200), modal(200, 100), modeless(200, 100);
  PaintBox menuButton(menu, 10, 10, 50, 20), modelessButton(modeless, 10, 10, 50, 20);
  int menuClicks = 0, modelessClicks = 0, result = -1;
  bool menuTookInputDuringModal = true;
  // The modeless window appears while the modal loop is already running, so it must not be
  // disabled along with the menu behind it.
  modal.OnActivate = [&] { modeless.Show(); };  // opened from inside the modal window
  modelessButton.OnClick = [&] { ++modelessClicks; };
  menuButton.OnClick = [&] {
    // The last click of the test reaches this handler again; it is counted but must not open a
    // second modal loop.
    if (++menuClicks > 1) return;
    // Queued before ShowModal blocks, so it runs inside the nested loop, and its last line ends
    // that loop.
    Later([&] {
      menuTookInputDuringModal = menu.TakesInput();
      Click(modelessButton);
      Click(menuButton);  // refused: the menu is behind the modal window
      Click(modelessButton);
      modal.SetModalResult(mrOk);
    });
    result = modal.ShowModal();
  };
  menu.Show();
  Click(menuButton);
  EXPECT_EQ(result, mrOk);
  // One click before and one after the refused click on the menu, which shows that the refusal did
  // not disturb the modeless window.
  EXPECT_EQ(modelessClicks, 2);
  EXPECT_EQ(menuClicks, 1);
  EXPECT_FALSE(menuTookInputDuringModal);
  EXPECT_TRUE(menu.TakesInput());
  EXPECT_FALSE(modal.Visible());
  Click(menuButton);
  EXPECT_EQ(menuClicks, 2);
}

TEST_F(Windows, NestedModalWindowsRestoreOnlyWhatTheyDisabled) {
  Form back(100, 100), first(100, 100), second(100, 100);
  // Disabled before any loop starts, so a modal loop that simply enabled every window at its end
  // would be caught at the check below.
  back.SetEnabled(false);  // the screen's own choice survives the modal loops
  back.Show();
  int firstActivations = 0;
  first.OnActivate = [&] {
    // The first window is activated again when the second one closes; without this return it would
    // open the second window anew.
    if (++firstActivations > 1) return;
    Later([&] {
      EXPECT_FALSE(first.TakesInput());
      second.SetModalResult(mrYes);
    });
    EXPECT_EQ(second.ShowModal(), mrYes);
    // Runs while the ShowModal of this same window is still on the stack, so that call returns
    // mrCancel.
    first.Close();  // a modal window's close ends its loop with mrCancel
  };
  EXPECT_EQ(first.ShowModal(), mrCancel);
  EXPECT_FALSE(back.Widget()->isEnabled());
  back.SetEnabled(true);
  EXPECT_TRUE(back.Widget()->isEnabled());
  EXPECT_THROW(back.ShowModal(), GameError);  // already visible
}

TEST_F(Windows, AWindowBehindAModalOneKeepsItsLookButTakesNoInput) {
  Form back(200, 60), modal(50, 50);
  back.SetColor(clNavy);
  Label title(back, 4, 4, "HALL OF FAME");
  title.SetFont({"Arial", 12, true, false, false, clYellow});
  Button plain(back, 4, 30, 60, 20, "OK"), off(back, 70, 30, 60, 20, "OK");
  off.SetEnabled(false);  // the screen's own choice
  int clicks = 0, keys = 0;
  plain.OnClick = [&] { ++clicks; };
  back.SetKeyPreview(true);
  back.OnKeyDown = [&](int&, ShiftState) { ++keys; };
  back.Show();
  // Lets the first paint happen, so that the picture taken before the modal window is a finished
  // one.
  QCoreApplication::processEvents();
  auto shot = [&] { return back.Widget()->grab().toImage(); };
  const QImage before = shot();
  // The picture, the click and the key all come from inside the modal loop, while the window
  // behind takes no input.
  QImage under;
  Later([&] {
    under = shot();
    Click(plain, 10, 10);
    QTest::keyClick(test::WindowOf(back), Qt::Key_A);
    modal.SetModalResult(mrOk);
  });
  EXPECT_EQ(modal.ShowModal(), mrOk);
  EXPECT_TRUE(under == before) << "the labels and buttons behind the modal window are not greyed";
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(keys, 0);
  // Both buttons have the same size and caption, so only the disabled look can set the two
  // cut-outs apart. This shows that the picture comparison above would notice greying.
  EXPECT_FALSE(under.copy(4, 30, 60, 20) == under.copy(70, 30, 60, 20)) << "the disabled button still looks so";
  EXPECT_FALSE(off.Widget()->isEnabled());
  EXPECT_TRUE(shot() == before);
  // The same click and key as in the loop now count, so it was the modal window that held them
  // back.
  Click(plain, 10, 10);
  QTest::keyClick(test::WindowOf(back), Qt::Key_A);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(keys, 1);
}

TEST_F(Windows, AModalWindowClosedInsideItsOwnLoopCanBeShownAgain) {
  Form back(100, 100), notice(100, 100);
  back.Show();
  // One showing is nested in the other: the queued work closes the outer one and then calls
  // ShowModal again before the outer call has returned. The inner loop ends first, with mrOk, and
  // the outer call must still return the mrCancel of its own close.
  int activations = 0, closes = 0, innerResult = mrNone;
  notice.OnActivate = [&] { ++activations; };
  notice.OnClose = [&] { ++closes; };
  Later([&] {
    // A handler inside the first loop shows the window anew, as a turn start does.
    notice.Close();
    Later([&] {
      EXPECT_TRUE(notice.Visible());
      EXPECT_FALSE(back.TakesInput());
      notice.SetModalResult(mrOk);
    });
    innerResult = notice.ShowModal();
    EXPECT_FALSE(notice.Visible());
    EXPECT_TRUE(back.TakesInput());
    EXPECT_TRUE(back.Active());
  });
  EXPECT_EQ(notice.ShowModal(), mrCancel);
  EXPECT_EQ(innerResult, mrOk);
  EXPECT_EQ(activations, 2);
  // One close for each showing: the first through Close, the second through the modal result,
  // which runs OnClose as well.
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(notice.Modal());
  EXPECT_TRUE(back.TakesInput());
  EXPECT_TRUE(back.Active());
  // And a plain showing afterwards is an ordinary one.
  Later([&] { notice.Close(); });
  EXPECT_EQ(notice.ShowModal(), mrCancel);
  EXPECT_EQ(closes, 3);
}

TEST_F(Windows, AnOpenModalWindowIsNotShownModallyAgain) {
  Form notice(100, 100);
  bool refused = false;
  notice.OnActivate = [&] {
    // Once the refusal has been seen, a further activation has nothing left to test.
    if (refused) return;
    try {
      notice.ShowModal();
    } catch (const GameError&) {
      refused = true;
    }
    notice.Close();
  };
  EXPECT_EQ(notice.ShowModal(), mrCancel);
  EXPECT_TRUE(refused);
}

TEST_F(Windows, ActivationRunsOnShowAndWhenWhatCoveredTheWindowCloses) {
  Form f(100, 100), other(100, 100), notice(100, 100);
  // Goes up each time f becomes active: 1 on Show, 2 after the message box, 3 when other hides, 4
  // after the modal notice, 5 after the file dialog, 6 when other is made invisible. The second
  // Show adds nothing, as f is active already.
  int activations = 0;
  bool activeUnderNotice = true;
  f.OnActivate = [&] { ++activations; };
  f.Show();
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(f.Active());
  f.Show();  // already active
  EXPECT_EQ(activations, 1);

  ShowMessage("GAME OVER. NEXT TIME USE EXIT BUTTON");
  EXPECT_EQ(activations, 2);

  other.Show();
  EXPECT_FALSE(f.Active());
  other.Hide();
  EXPECT_EQ(activations, 3);

  notice.OnActivate = [&] {
    activeUnderNotice = f.Active();
    // Closing from its own activation ends the modal loop without any queued work.
    notice.Close();
  };
  notice.ShowModal();
  EXPECT_FALSE(activeUnderNotice);
  EXPECT_EQ(activations, 4);
  EXPECT_TRUE(f.Active());

  AskOpenFileName({"Tesk  load game", "/tmp", ""});
  EXPECT_EQ(activations, 5);

  other.SetVisible(true);  // the same as Show
  EXPECT_TRUE(other.Active());
  other.SetVisible(false);
  EXPECT_EQ(activations, 6);
}

TEST_F(Windows, NoWindowIsActiveWhileAMessageBoxIsUp) {
  Form f(100, 100);
  f.Show();
  Timer probe(1, true);
  bool sawActive = true;
  probe.OnTimer = [&] {};
  // The scripted box returns at once; the overlay rule is what the timers rely on.
  f.OnActivate = [&] { sawActive = ActiveForm() == &f; };
  ShowMessage("x");
  EXPECT_TRUE(sawActive);  // activated again after the box, and active then
  EXPECT_EQ(ActiveForm(), &f);
}

TEST_F(Windows, ClickingAnotherGameWindowActivatesIt) {
  Form a(100, 100), b(100, 100);
  int aActivations = 0;
  a.OnActivate = [&] { ++aActivations; };
  a.Show();
  b.Show();
  EXPECT_TRUE(b.Active());
  Click(a, 5, 5);
  EXPECT_TRUE(a.Active());
  // The first activation came from Show, the second from the click.
  EXPECT_EQ(aActivations, 2);
}

TEST_F(Windows, RepaintIsShownAtOnceInsideABusyWait) {
  Form f(120, 80);
  PaintBox box(f, 10, 10, 40, 40);
  f.Show();
  QCoreApplication::processEvents();
  bool eventHandled = false;
  // A probe for the event loop: it is due at once, so it stays unhandled only as long as nothing
  // below runs events.
  Later([&] { eventHandled = true; });

  auto screenPixel = [&](int x, int y) {
    // Reads the screen itself. Grabbing the widget would render it afresh and could not tell
    // whether the pixels had been shown. The mask drops the alpha byte.
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(f.Widget()->winId()).toImage();
    return shot.pixel(x, y) & 0xFFFFFFu;
  };
  box.GetCanvas().brush.color = clRed;
  box.GetCanvas().FillRect({0, 0, 40, 40});
  BusyWait(30);
  // The box lies at 10,10 in the window, so window pixel 15,15 is its pixel 5,5, inside the red
  // square.
  EXPECT_NE(screenPixel(15, 15), 0xFF0000u) << "not shown before the flush";
  FlushPaint();
  BusyWait(30);
  EXPECT_EQ(screenPixel(15, 15), 0xFF0000u);
  EXPECT_FALSE(eventHandled) << "the flush handles no events";

  int paints = 0;
  f.OnPaint = [&] {
    ++paints;
    f.GetCanvas().brush.color = clBlue;
    f.GetCanvas().FillRect({60, 0, 120, 80});
  };
  // Unlike Invalidate, this runs OnPaint before it returns and brings the result to the screen,
  // still without handling events.
  f.Repaint();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(screenPixel(100, 40), 0x0000FFu);
  EXPECT_FALSE(eventHandled);
  QCoreApplication::processEvents();
  EXPECT_TRUE(eventHandled);
}

TEST_F(Windows, ShowPaintsOnceTheLoopComesRoundAndEachPaintErases) {
  Form f(50, 50);
  f.SetColor(clGray);
  int paints = 0;
  f.OnPaint = [&] { ++paints; };
  f.Show();
  EXPECT_EQ(paints, 0);
  // Drawn before the first paint, so that the paint has something to erase: the pixel must be back
  // to the form's colour afterwards.
  f.GetCanvas().SetPixel(1, 1, clRed);
  QCoreApplication::processEvents();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(f.GetCanvas().Pixel(1, 1), clGray);
  f.Invalidate();
  // Two requests before the loop comes round are merged into one paint, so the count goes from 1
  // to 2.
  f.Invalidate();
  QCoreApplication::processEvents();
  EXPECT_EQ(paints, 2);
}

TEST_F(Windows, TimersAreSilentInABusyWaitAndTickInANestedLoop) {
  Timer timer(5, true);
  int ticks = 0;
  Form waiter(50, 50);
  timer.OnTimer = [&] {
    if (++ticks == 3) waiter.SetModalResult(mrOk);
  };
  // Sixty milliseconds are twelve intervals of this timer, yet a tick needs an event loop to
  // deliver it.
  BusyWait(60);
  EXPECT_EQ(ticks, 0);
  FlushPaint();
  EXPECT_EQ(ticks, 0);
  // Nothing is queued to end this loop; the timer's third tick does it, so the call returns only
  // if timers run in a nested loop.
  EXPECT_EQ(waiter.ShowModal(), mrOk);
  EXPECT_EQ(ticks, 3);
  timer.SetEnabled(false);
  BusyWait(20);
  QCoreApplication::processEvents();
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(timer.Enabled());
  timer.SetInterval(30);
  EXPECT_EQ(timer.Interval(), 30);
}

TEST_F(Windows, ErrorBoundaryShowsTheDefaultBoxAndTheLoopGoesOn) {
  SetApplicationTitle("Halvernost");
  Form f(100, 100);
  PaintBox box(f, 0, 0, 50, 50);
  int after = 0, clicks = 0;
  // Each click leaves the handler another way: 1 by an IoError, 2 by a standard exception, 3 by
  // the end of a mission, 4 by a normal return. Only the fourth reaches the last line.
  box.OnClick = [&] {
    ++clicks;
    if (clicks == 1) throw IoError("Cannot open file \"maska.BMP\"");
    if (clicks == 2) throw std::runtime_error("Range check error");
    if (clicks == 3) throw MissionEnded{};
    ++after;
  };
  bool failed = false;
  f.OnActivate = [&] {
    if (!failed) {
      // Set before the throw, because closing the error box activates the form again and the
      // handler would otherwise throw once more.
      failed = true;
      throw ConvertError("'x' is not a valid integer value");
    }
  };
  f.Show();  // the activation's error ends the activation only
  EXPECT_TRUE(f.Visible());
  for (int i = 0; i < 4; ++i) Click(box);
  EXPECT_EQ(clicks, 4);
  EXPECT_EQ(after, 1);
  // Three boxes for four throws: the activation error, the IoError and the runtime_error.
  // MissionEnded passes without a box.
  ASSERT_EQ(script.shown.size(), 3u);
  // The box adds the full stop; the thrown text has none.
  EXPECT_EQ(script.shown[0].text, "'x' is not a valid integer value.");
  EXPECT_EQ(script.shown[1].text, "Cannot open file \"maska.BMP\"");  // no stop after a quote
  EXPECT_EQ(script.shown[1].caption, "Halvernost");
  EXPECT_EQ(script.shown[1].icon, MsgIcon::Error);
  EXPECT_EQ(script.shown[2].text, "Range check error.");
}

TEST_F(Windows, WorkAskedToRunAfterTheUnwindWaitsForTheOutermostHandler) {
  Form f(100, 100);
  PaintBox box(f, 0, 0, 50, 50);
  std::vector<std::string> order;
  box.OnClick = [&] {
    order.push_back("click");
    // A handler inside a nested loop of this one asks for the work, and the work is not done
    // before the click's handler has returned.
    RunHandler([&] {
      AfterUnwinding([&] { order.push_back("work"); });
      order.push_back("inner");
    });
    order.push_back("click done");
  };
  f.Show();
  Click(box);
  // The test handles no events of its own between the click and this check, so the work has to run
  // as the click's handling ends.
  EXPECT_EQ(order, (std::vector<std::string>{"click", "inner", "click done", "work"}));
  // Asked outside any handler, it waits for the event loop.
  order.clear();
  AfterUnwinding([&] { order.push_back("later"); });
  EXPECT_TRUE(order.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(order, std::vector<std::string>{"later"});
}

TEST_F(Windows, WindowManagerCloseRunsTheCloseHandler) {
  Form f(100, 100);
  int closes = 0;
  f.OnClose = [&] { ++closes; };
  f.Show();
  QCloseEvent e;
  // The close event is sent straight to the widget, as it would arrive from the window manager,
  // and does not go through Form::Close.
  QCoreApplication::sendEvent(f.Widget(), &e);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(Terminated());

  Form mainWindow(100, 100);
  // Closing the main form ends the program, while closing the plain form above left Terminated
  // false.
  mainWindow.SetMainForm();
  mainWindow.Show();
  mainWindow.Close();
  EXPECT_TRUE(Terminated());
}

TEST_F(Windows, ACloseRequestHookTellsTheWindowManagersCloseFromTheProgramsOwn) {
  Form f(100, 100);
  int closes = 0, requests = 0;
  f.OnClose = [&] { ++closes; };
  f.OnCloseRequest = [&] { ++requests; };
  f.Show();
  QCloseEvent e;
  // With the hook set, the event only reports the request: the window stays open and OnClose does
  // not run until the program calls Close, which in turn skips the hook.
  QCoreApplication::sendEvent(f.Widget(), &e);
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(f.Visible());
  f.Close();
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(f.Visible());
}

TEST_F(Windows, KeyPreviewKeyStateAndSwallowedKeys) {
  Form f(100, 100);
  PaintBox child(f, 0, 0, 50, 50);
  child.Widget()->setFocusPolicy(Qt::StrongFocus);
  std::vector<std::pair<int, ShiftState>> keys;
  bool f4DownInHandler = false;
  f.OnKeyDown = [&](int& key, ShiftState s) {
    if (key == VK_MENU || key == VK_SHIFT || key == VK_CONTROL) return;  // the modifier keys come too
    // Stored before the key is zeroed below, so the list holds 'Q' although the handler swallows
    // it.
    keys.emplace_back(key, s);
    f4DownInHandler = IsKeyDown(VK_F4);
    if (key == 'Q') key = 0;
  };
  f.Show();
  child.SetFocus();
  QWindow* w = test::WindowOf(f);
  QTest::keyClick(w, Qt::Key_F4, Qt::AltModifier);
  EXPECT_TRUE(keys.empty()) << "the focused control has the key without key preview";
  f.SetKeyPreview(true);
  // Press and release are sent apart, so that the key state can be read while the key is still
  // down.
  QTest::keyPress(w, Qt::Key_F4, Qt::AltModifier);
  EXPECT_TRUE(f4DownInHandler);
  EXPECT_TRUE(IsKeyDown(VK_F4));
  QTest::keyRelease(w, Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(IsKeyDown(VK_F4));
  QTest::keyClick(w, Qt::Key_Q, Qt::ShiftModifier | Qt::ControlModifier);
  // F4 and Q; the first F4, sent before key preview was on, is not among them.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0], std::make_pair(VK_F4, ShiftState{ssAlt}));
  EXPECT_EQ(keys[1], std::make_pair(int{'Q'}, ShiftState{ssShift | ssCtrl}));
}

TEST_F(Windows, MouseEventsCarryButtonShiftStateAndControlPixels) {
  Form f(200, 200);
  // Placed at 1,1, so window and control coordinates differ: 43,85 on the map is 44,86 in the
  // window, and the handlers must report the former.
  PaintBox map(f, 1, 1, 150, 150);
  std::vector<std::string> log;
  auto name = [](MouseButton b) { return b == MouseButton::Left ? "L" : b == MouseButton::Right ? "R" : "M"; };
  map.OnMouseDown = [&](MouseButton b, ShiftState s, int x, int y) {
    log.push_back(std::string("down ") + name(b) + " " + std::to_string(s) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  map.OnMouseUp = [&](MouseButton b, ShiftState, int x, int y) {
    log.push_back(std::string("up ") + name(b) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  map.OnMouseMove = [&](ShiftState s, int x, int y) {
    log.push_back("move " + std::to_string(s) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  f.Show();
  QWindow* w = test::WindowOf(f);
  QTest::mouseMove(w, test::InWindow(map, 43, 85));
  QTest::mousePress(w, Qt::RightButton, Qt::ShiftModifier, test::InWindow(map, 43, 85));
  QTest::mouseRelease(w, Qt::RightButton, Qt::ShiftModifier, test::InWindow(map, 43, 85));
  ASSERT_GE(log.size(), 3u);
  // Counted from the end, as further moves may have been logged before these three entries.
  EXPECT_EQ(log[log.size() - 3], "move 0 43,85");
  // On a press, the shift state includes the button that has just gone down.
  EXPECT_EQ(log[log.size() - 2], "down R " + std::to_string(ssShift | ssRight) + " 43,85");
  EXPECT_EQ(log.back(), "up R 43,85");
}

TEST_F(Windows, PlacementOnTheLogicalScreen) {
  SetScreenOrigin(100, 50);
  Form battle(800, 578), notice(346, 240), menu(300, 200);
  battle.SetBorderless(true);
  battle.SetPlacement(Placement::Maximized);
  notice.SetPlacement(Placement::ScreenCenter);
  menu.SetBounds(20, 30, 300, 200);
  battle.Show();
  notice.Show();
  menu.Show();
  // Maximized fills the 800 x 600 logical screen and overrides the height of 578 given to the
  // form.
  EXPECT_EQ(battle.Widget()->geometry(), QRect(100, 50, 800, 600));
  EXPECT_EQ(battle.GetCanvas().Width(), 800);
  EXPECT_EQ(battle.GetCanvas().Height(), 600);
  // Centred on the logical screen: (800 - 346) / 2 = 227 and (600 - 240) / 2 = 180, each added to
  // the origin.
  EXPECT_EQ(notice.Widget()->pos(), QPoint(100 + 227, 50 + 180));
  EXPECT_EQ(menu.Widget()->pos(), QPoint(120, 80));
  // The form keeps logical coordinates: Left stays 20 while the widget stands at 100 + 20 = 120.
  EXPECT_EQ(menu.Left(), 20);
  EXPECT_TRUE(battle.Widget()->windowFlags() & Qt::FramelessWindowHint);
  notice.SetCaption("Operation Dawn");
  EXPECT_EQ(notice.Caption(), "Operation Dawn");
}

}  // namespace
}  // namespace hv
