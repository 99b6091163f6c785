/*
 * Ties a QWidget to the stored state and handlers of a control. Setters keep font, colour and
 * enabling in members and push them into the widget, while one event filter turns Qt mouse events
 * into the OnMouse and OnClick calls. That filter sits on the widget and on those given to
 * ListenTo, so they share one press state and report in the control's coordinates. It never
 * consumes an event, so Qt's own handling still follows the handlers. A record of the last mouse
 * event, shared by all controls, keeps one event from being handled twice.
 */
#include "control.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "error_boundary.h"
#include "qt_bridge.h"

namespace hv {

namespace {

// On a release Qt's buttons() no longer holds the released button, so OnMouseUp gets a state
// without it.
ShiftState StateOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  ShiftState s = 0;
  if (mods & Qt::ShiftModifier) s |= ssShift;
  if (mods & Qt::AltModifier) s |= ssAlt;
  if (mods & Qt::ControlModifier) s |= ssCtrl;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

// Buttons other than right and middle, side buttons included, are reported as Left. Click
// detection tests the Qt button itself, so a side button makes no click.
MouseButton ButtonOf(Qt::MouseButton b) {
  if (b == Qt::RightButton) return MouseButton::Right;
  if (b == Qt::MiddleButton) return MouseButton::Middle;
  return MouseButton::Left;
}

Qt::CursorShape ShapeOf(Cursor c) {
  switch (c) {
    case Cursor::Cross: return Qt::CrossCursor;
    case Cursor::SizeWE: return Qt::SizeHorCursor;
    case Cursor::SizeNS: return Qt::SizeVerCursor;
    case Cursor::HandPoint: return Qt::PointingHandCursor;
    case Cursor::HourGlass: return Qt::WaitCursor;
    case Cursor::Default:
    case Cursor::Arrow: break;
  }
  return Qt::ArrowCursor;
}

}  // namespace

namespace {
// Identifies a mouse event by type, time and screen position. The local position would not do: it
// changes when Qt passes the event on to a parent.
struct Seen {
  QEvent::Type type = QEvent::None;
  quint64 timestamp = 0;
  QPoint global;
  bool operator==(const Seen&) const = default;
};
// One record for all controls, because child and parent each have a filter of their own.
Seen lastSeen;
}  // namespace

// Turns the widget's mouse events into the control's handlers.
class Control::Events : public QObject {
 public:
  Events(Control* owner, QWidget* widget, bool clickOnRelease)
      : widget_(widget), owner_(owner), clickOnRelease_(clickOnRelease) {}
  // Becomes null by itself when Qt destroys the widget, for instance together with its parent
  // widget.
  QPointer<QWidget> widget_;

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Filters see the mouse before a disabled control drops it; a disabled control has no events.
    if (!widget_ || !widget_->isEnabled()) return false;
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::MouseButtonRelease ||
        t == QEvent::MouseMove) {
      // A mouse event that a control leaves unused goes on to its parent: the control under the
      // mouse has it, its parent does not have it again.
      auto* e = static_cast<QMouseEvent*>(event);
      const Seen seen{t, e->timestamp(), e->globalPosition().toPoint()};
      if (seen == lastSeen) return false;
      lastSeen = seen;
    }
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      // Qt sends a double click in place of the second press. Without this case pressed_ would
      // still be false at the next release and the second of two quick clicks would be lost.
      case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = Local(watched, e);
        if (e->button() == Qt::LeftButton) pressed_ = true;
        if (owner_->OnMouseDown)
          RunHandler([&] { owner_->OnMouseDown(ButtonOf(e->button()), StateOf(e->modifiers(), e->buttons()), p.x(), p.y()); });
        break;
      }
      case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = Local(watched, e);
        // Must be worked out before pressed_ is cleared. Qt sends the release to the widget that
        // got the press even when the mouse has left it, hence the test of the position: a widget
        // of 80 x 20 contains (79, 19) but not (80, 19).
        const bool click = clickOnRelease_ && pressed_ && e->button() == Qt::LeftButton && widget_ &&
                           widget_->rect().contains(p);
        if (e->button() == Qt::LeftButton) pressed_ = false;
        if (owner_->OnMouseUp)
          RunHandler([&] { owner_->OnMouseUp(ButtonOf(e->button()), StateOf(e->modifiers(), e->buttons()), p.x(), p.y()); });
        if (click && owner_->OnClick) RunHandler(owner_->OnClick);
        break;
      }
      case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = Local(watched, e);
        if (owner_->OnMouseMove) RunHandler([&] { owner_->OnMouseMove(StateOf(e->modifiers(), e->buttons()), p.x(), p.y()); });
        break;
      }
      default: break;
    }
    return false;
  }

 private:
  // Coordinates on the control, also when a child widget (a viewport) received the event.
  QPoint Local(QObject* watched, QMouseEvent* e) const {
    // Relative to the widget that received the event. A viewport placed at (2, 2) that reports
    // (10, 5) gives (12, 7) on the control; mapTo needs widget_ to be an ancestor of the watched
    // widget.
    const QPoint p = e->position().toPoint();
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !widget_ || w == widget_) return p;
    return w->mapTo(widget_, p);
  }
  Control* owner_;
  bool clickOnRelease_;
  bool pressed_ = false;
};

// Mouse tracking lets OnMouseMove fire with no button held. ApplyFont runs in Control's own
// version here, since a derived override is not reached during construction.
Control::Control(QWidget* widget, bool clickOnRelease)
    : widget_(widget), events_(std::make_unique<Events>(this, widget, clickOnRelease)) {
  widget_->installEventFilter(events_.get());
  widget_->setMouseTracking(true);
  ApplyFont();
}

// A parent widget may have deleted this one already; the pointer is then null and nothing is
// deleted twice.
Control::~Control() {
  if (events_->widget_) delete events_->widget_.data();
}

void Control::ListenTo(QWidget* mouseWidget) {
  mouseWidget->installEventFilter(events_.get());
  mouseWidget->setMouseTracking(true);
}

void Control::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}
int Control::Left() const { return widget_->x(); }
int Control::Top() const { return widget_->y(); }
int Control::Width() const { return widget_->width(); }
int Control::Height() const { return widget_->height(); }

void Control::SetVisible(bool visible) { widget_->setVisible(visible); }
// Asks for the control's own setting: a control shown on a hidden window counts as visible, where
// isVisible would say no.
bool Control::Visible() const { return !widget_->isHidden(); }

void Control::SetEnabled(bool enabled) {
  // Enabled() returns this own setting, while the widget's isEnabled, which the event filter asks,
  // is also false under a disabled parent.
  enabled_ = enabled;
  widget_->setEnabled(enabled);
}

void Control::SetFont(const Font& font) {
  font_ = font;
  ApplyFont();
}
void Control::SetFontColor(Color c) {
  font_.color = c;
  ApplyFont();
}
void Control::ApplyFont() {
  widget_->setFont(qt::ToQFont(font_));
  // Starts from the present palette so that the background colours set by ApplyColor survive.
  QPalette pal = widget_->palette();
  const QColor c = qt::ToQColor(font_.color);
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::ButtonText, c);
  pal.setColor(QPalette::Text, c);
  // Has to follow the calls above: setColor without a group writes the disabled group too and
  // would replace the grey.
  pal.setColor(QPalette::Disabled, QPalette::WindowText, qt::ToQColor(clGray));
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, qt::ToQColor(clGray));
  widget_->setPalette(pal);
}

void Control::SetColor(Color c) {
  color_ = c;
  ApplyColor();
}
void Control::ApplyColor() {
  QPalette pal = widget_->palette();
  const QColor c = qt::ToQColor(color_);
  // Which role paints the background depends on the kind of widget, such as Button for push
  // buttons and Base for lists and edit fields, so all three are set.
  pal.setColor(QPalette::Window, c);
  pal.setColor(QPalette::Button, c);
  pal.setColor(QPalette::Base, c);
  widget_->setPalette(pal);
  widget_->setAutoFillBackground(true);
}

void Control::SetHint(const std::string& hint) { widget_->setToolTip(qt::ToQString(hint)); }
void Control::SetCursor(Cursor cursor) { widget_->setCursor(ShapeOf(cursor)); }
void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
void Control::BringToFront() { widget_->raise(); }
void Control::Repaint() { widget_->repaint(); }

}  // namespace hv
