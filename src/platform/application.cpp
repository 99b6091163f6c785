/*
 * Drives the Qt event loop for the game and looks at events before their receivers do.
 * InitPlatform installs the filter, which drops input meant for a window behind a modal one, keeps
 * the set of held keys that IsKeyDown reads, and offers key presses to the form's OnKeyDown.
 * RunEventLoop waits for events until Terminate sets a flag. Drawing takes a separate path:
 * MarkDirty collects changed widgets and FlushPaint repaints them at once.
 */
#include "application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>
#include <set>
#include <vector>

#include "error_boundary.h"
#include "keyboard.h"
#include "qt_bridge.h"
#include "window.h"
#include "window_internal.h"

namespace hv {

namespace {

bool terminated = false;
std::string title = "Halvernost";
// A QPointer turns null when its widget is destroyed, so FlushPaint can skip a widget that died
// after it was marked.
std::vector<QPointer<QWidget>> dirty;
std::set<int> keysDown;

// Letters, digits and F1 to F12 are consecutive in both codes, so an offset converts them: Key_C
// gives 'A' + 2 = 'C'. A key without a mapping gives 0, which KeyPress neither records nor passes
// on.
int VirtualKey(const QKeyEvent* e) {
  const int k = e->key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return VK_F1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
  }
}

ShiftState ModifiersOf(Qt::KeyboardModifiers mods) {
  ShiftState s = 0;
  if (mods & Qt::ShiftModifier) s |= ssShift;
  if (mods & Qt::AltModifier) s |= ssAlt;
  if (mods & Qt::ControlModifier) s |= ssCtrl;
  return s;
}

// The game window shown in a system window.
QWidget* WidgetOfWindow(QObject* window) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == window) return w;
  return nullptr;
}

// The game window that receives an event sent to a system window or to a widget.
Form* FormOf(QObject* watched) {
  if (watched->isWindowType()) return FormOfWidget(WidgetOfWindow(watched));
  return watched->isWidgetType() ? FormOfWidget(static_cast<QWidget*>(watched)) : nullptr;
}

bool IsInput(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::ToolTip:
      return true;
    default: return false;
  }
}

// Sees every event first: key state, key preview, activation by a click, and the input that a
// window behind a modal one refuses (its key releases still reach the key state). Keys are
// taken where the system delivers them, at the window, once, before the focused control has them.
class AppFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (IsInput(event->type())) {
      const Form* f = FormOf(watched);
      if (f && f->BlockedByModal()) return true;
    }
    switch (event->type()) {
      case QEvent::KeyPress:
        if (watched->isWindowType()) return KeyPress(watched, static_cast<QKeyEvent*>(event));
        break;
      case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        // Auto-repeat sends releases while the key is still held; counting them would make
        // IsKeyDown flicker.
        if (watched->isWindowType() && !e->isAutoRepeat()) keysDown.erase(VirtualKey(e));
        break;
      }
      case QEvent::MouseButtonPress: {
        Form* f = FormOfWidget(qobject_cast<QWidget*>(watched));
        // The form becomes active before the click is delivered, because the filter lets the event
        // go on afterwards.
        if (f && f != ActiveForm() && f->Widget()->isVisible() && f->Widget()->isEnabled()) f->BecomeActive();
        break;
      }
      default: break;
    }
    return false;
  }

 private:
  static bool KeyPress(QObject* window, QKeyEvent* e) {
    const int vk = VirtualKey(e);
    // Recorded before the checks below, so that IsKeyDown knows the key even when the form has no
    // handler for it.
    if (vk) keysDown.insert(vk);
    QWidget* top = WidgetOfWindow(window);
    Form* f = FormOfWidget(top);
    if (!vk || !f || !f->OnKeyDown || !top->isEnabled()) return false;
    QWidget* focus = top->focusWidget();
    // Without key preview a focused child control keeps its keys to itself. The form's handler
    // then runs only when nothing has the focus or the form's own widget has it.
    if (!f->KeyPreview() && focus && focus != top) return false;
    int key = vk;
    RunHandler([&] { f->OnKeyDown(key, ModifiersOf(e->modifiers())); });
    // The key was not 0 before the call, so a 0 here means that the handler used it up, and the
    // focused control never gets the press.
    return key == 0;
  }
};

}  // namespace

void InitPlatform(int& argc, char** argv) {
  if (!QApplication::instance()) new QApplication(argc, argv);
  // The end of the program is left to Terminate; otherwise Qt would ask to quit when the last
  // visible window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  if (QStyle* s = QStyleFactory::create("Fusion")) QApplication::setStyle(s);
  QApplication::setFont(qt::ToQFont(Font{}));
  static AppFilter filter;
  qApp->installEventFilter(&filter);
}

void RunEventLoop() {
  while (!terminated) WaitMessage();
}

void Terminate() {
  terminated = true;
  // WaitMessage may be blocked with nothing pending; the wake-up makes it return, so that the loop
  // sees the flag.
  if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

bool Terminated() { return terminated; }
void ClearTerminated() { terminated = false; }

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void WaitMessage() { QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents); }

void FlushPaint() {
  std::vector<QPointer<QWidget>> now;
  // The list is emptied first: a widget marked again while it repaints goes into the new list and
  // does not disturb this loop.
  now.swap(dirty);
  for (const auto& w : now)
    if (w && w->isVisible()) w->repaint();
}

void SetApplicationTitle(const std::string& t) { title = t; }
const std::string& ApplicationTitle() { return title; }

bool IsKeyDown(int key) { return keysDown.count(key) != 0; }

namespace qt {
// update() asks for a paint from the event loop, while the list serves FlushPaint. A widget is
// listed once, however often it is drawn on between two flushes.
void MarkDirty(QWidget* widget) {
  widget->update();
  for (const auto& w : dirty)
    if (w == widget) return;
  dirty.emplace_back(widget);
}
}  // namespace qt

}  // namespace hv
