#pragma once
// Top-level windows on the 800 x 600 logical screen. The layer tracks which game window is
// active: a window becomes active when it is shown, when the player clicks it, and again when a
// modal window or message box over it closes; OnActivate runs exactly then. ShowModal is a
// nested loop that blocks only the other visible game windows, so a window shown modelessly
// from a modal one still takes input.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "control.h"

namespace hv {

constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7;

enum class Placement { Designed, ScreenCenter, Maximized };

class Form : public Control {
 public:
  Form(int clientWidth, int clientHeight);
  ~Form() override;

  // Pixels of the logical screen (the window's client area).
  void SetBounds(int left, int top, int width, int height) override;
  int Left() const override { return left_; }
  int Top() const override { return top_; }

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // Visible = Show / Hide, with the activation rules.
  void SetVisible(bool visible) override;
  // No border and no caption bar (the screens' border style "none"), or a normal frame.
  void SetBorderless(bool borderless);
  // Designed: at the bounds given; ScreenCenter: centred on the logical screen; Maximized: the
  // whole logical screen.
  void SetPlacement(Placement placement);
  void SetClientSize(int width, int height);
  // Key presses reach OnKeyDown before the focused control.
  void SetKeyPreview(bool on) { keyPreview_ = on; }
  bool KeyPreview() const { return keyPreview_; }
  // Closing this window ends the program.
  void SetMainForm();

  void Show();
  void Hide();
  // Runs OnClose and hides; a modal window ends its loop with mrCancel.
  void Close();
  // Also shows again a modal window that was closed while its loop is still running (a handler
  // inside that loop shows it anew); the older loop then returns mrCancel.
  int ShowModal();
  // Ends the modal loop with result r (mrNone does nothing).
  void SetModalResult(int r);
  int ModalResult() const { return modalResult_; }
  bool Modal() const { return modal_; }
  // This is the active game window (never while a message box or file dialog is up).
  bool Active() const;
  // The window system shows the window: a shown window is not on the screen until the event
  // loop has taken the system's word for it, and nothing drawn before that is seen.
  bool OnScreen() const;

  // Erases the window to its colour and runs OnPaint now, then shows the result.
  void Repaint();
  // The same, once the event loop comes round.
  void Invalidate();

  // The window's own canvas (its client area).
  Canvas& GetCanvas();

  std::function<void()> OnShow;
  std::function<void()> OnActivate;
  std::function<void()> OnPaint;
  std::function<void()> OnClose;
  // The window manager asks the window to close (Alt+F4 on the desktop, its close button):
  // runs instead of Close when set. A Close by the program never runs it.
  std::function<void()> OnCloseRequest;
  // key may be set to 0 to swallow it.
  std::function<void(int& key, ShiftState)> OnKeyDown;

  // Inside the layer.
  struct Impl;
  Impl& Internals() { return *impl_; }
  // Makes this the active window; again: run OnActivate even when it already is.
  void BecomeActive(bool again = false);
  bool Activating() const { return activating_; }
  // Behind a modal window the window refuses input but keeps its look: its controls are not
  // disabled, so those the screen disabled stay so, and the others do not grey.
  void BlockForModal(bool block) { modalBlocks_ += block ? 1 : -1; }
  bool BlockedByModal() const { return modalBlocks_ > 0; }
  // Enabled by the screen and not behind a modal window.
  bool TakesInput() const { return Enabled() && !BlockedByModal(); }
  void RunPaint();

 protected:
  void ApplyColor() override;

 private:
  void Place();
  // Hides the widget and forgets it as shown and active, activating no other window.
  void HideWidget();
  std::unique_ptr<Impl> impl_;
  Placement placement_ = Placement::Designed;
  bool keyPreview_ = false;
  bool modal_ = false;
  int modalResult_ = mrNone;
  // Counts the modal showings, so that a loop knows when a newer showing has taken over.
  int modalShowing_ = 0;
  std::vector<Form*> blocked_;  // the windows the modal showing blocked
  int modalBlocks_ = 0;
  bool paintPending_ = false;
  bool activating_ = false;
  int left_ = 0;
  int top_ = 0;
};

// The active game window, or nullptr.
Form* ActiveForm();

}  // namespace hv
