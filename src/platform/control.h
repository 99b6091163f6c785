#pragma once
// The common part of windows and controls: place, visibility, enabling, font, colour, hint,
// cursor and the mouse events. Every event handler runs inside the error boundary.
#include <functional>
#include <memory>
#include <string>

#include "font.h"
#include "geometry.h"
#include "keyboard.h"

class QWidget;

namespace hv {

enum class Cursor { Default, Arrow, Cross, SizeWE, SizeNS, HandPoint, HourGlass };

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  // Client pixels of the parent (screen pixels of the logical screen for a window).
  virtual void SetBounds(int left, int top, int width, int height);
  void SetPosition(int left, int top) { SetBounds(left, top, Width(), Height()); }
  void SetSize(int width, int height) { SetBounds(Left(), Top(), width, height); }
  virtual int Left() const;
  virtual int Top() const;
  int Width() const;
  int Height() const;

  virtual void SetVisible(bool visible);
  bool Visible() const;
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }

  void SetFont(const Font& font);
  const Font& GetFont() const { return font_; }
  void SetFontColor(Color c);
  // The background colour.
  void SetColor(Color c);
  Color GetColor() const { return color_; }

  void SetHint(const std::string& hint);
  void SetCursor(Cursor cursor);
  void SetFocus();
  void BringToFront();
  // Shows the control's present look at once.
  void Repaint();

  std::function<void()> OnClick;
  std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseDown;
  std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseUp;
  std::function<void(ShiftState, int x, int y)> OnMouseMove;

  // Inside the layer and in tests: the widget that shows the control.
  QWidget* Widget() const { return widget_; }

 protected:
  // Takes a new widget; clickOnRelease: a press and release over the control is a click
  // (buttons report their own clicks).
  Control(QWidget* widget, bool clickOnRelease);
  // The widget that receives the mouse, when not the control's own (a list's viewport).
  void ListenTo(QWidget* mouseWidget);
  virtual void ApplyFont();
  virtual void ApplyColor();

 private:
  class Events;
  QWidget* widget_;
  std::unique_ptr<Events> events_;
  Font font_;
  Color color_ = clSilver;
  bool enabled_ = true;
};

}  // namespace hv
