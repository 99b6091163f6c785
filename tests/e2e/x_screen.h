#pragma once
// The walk's hands and eyes on its X server: pictures of the whole screen, mouse clicks and key
// presses sent as a person's (XTest), and the dialog windows that are up.
#include <QImage>

#include <string>
#include <vector>

struct _XDisplay;

namespace hv::e2e {

class XScreen {
 public:
  // Connects to the display name (":N"); ok() tells whether that worked.
  explicit XScreen(const std::string& display);
  ~XScreen();
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;

  bool ok() const { return dpy_ != nullptr; }
  int width() const;
  int height() const;

  QImage Grab();
  void MoveTo(int x, int y);
  // button: 1 left, 3 right.
  void Click(int x, int y, int button = 1);
  void Drag(int x1, int y1, int x2, int y2, int button = 1);
  // An X key name ("Return", "Escape", "F4"), with Alt held when alt is set.
  void Key(const std::string& name, bool alt = false);
  // Text typed key by key (letters, digits, space and the usual punctuation), with Shift where
  // the character needs it.
  void Type(const std::string& text);
  struct Dialog {
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;
  };
  // The dialog windows shown now (message boxes, file dialogs).
  std::vector<Dialog> Dialogs();
  // Every top-level window shown now, dialog or not.
  std::vector<Dialog> Windows();

 private:
  void Flush();
  std::vector<Dialog> Shown(bool dialogsOnly);
  ::_XDisplay* dpy_ = nullptr;
};

}  // namespace hv::e2e
