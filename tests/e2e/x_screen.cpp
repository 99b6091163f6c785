/*
 * Drives one X display as a person would and reports back what is on it. Input goes out as XTest
 * events, and each one passes through Flush, which sends it and then waits, so callers need no
 * pauses of their own between actions. Output comes from the root window: its pixels as a QImage,
 * and its child windows with title and geometry. All methods share the one connection opened by
 * the constructor and use it unchecked, so ok() must be true before any of them is called.
 */
#include "x_screen.h"

#include <unistd.h>

#include <cstdint>

// Last: the X headers define macros that clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace hv::e2e {

namespace {

// A person's pace: the game sees each event on its own.
void Settle() { ::usleep(60 * 1000); }

// The length is counted in 32-bit units, so 1024 reads at most 4096 bytes. A window without the
// property, or with it in another type, gives an empty title.
std::string WindowTitle(Display* dpy, ::Window w) {
  const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
  }
  return title;
}

bool IsDialog(Display* dpy, ::Window w) {
  const Atom typeAtom = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False);
  const Atom dialog = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  if (XGetWindowProperty(dpy, w, typeAtom, 0, 16, False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
      data != nullptr) {
    // Xlib hands back format 32 data as an array of longs, even where a long has 64 bits, so the
    // cast to Atom fits. The property is a list of types, and the dialog type may stand anywhere
    // in it.
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count; ++i) found = found || atoms[i] == dialog;
    XFree(data);
  }
  return found;
}

}  // namespace

XScreen::XScreen(const std::string& display) : dpy_(XOpenDisplay(display.c_str())) {}

XScreen::~XScreen() {
  if (dpy_ != nullptr) XCloseDisplay(dpy_);
}

int XScreen::width() const { return DisplayWidth(dpy_, DefaultScreen(dpy_)); }
int XScreen::height() const { return DisplayHeight(dpy_, DefaultScreen(dpy_)); }

// Xlib buffers requests: without XFlush the pause could run out before the server had seen the
// event.
void XScreen::Flush() {
  XFlush(dpy_);
  Settle();
}

QImage XScreen::Grab() {
  const ::Window root = DefaultRootWindow(dpy_);
  XImage* image = XGetImage(dpy_, root, 0, 0, static_cast<unsigned>(width()), static_cast<unsigned>(height()),
                            AllPlanes, ZPixmap);
  QImage picture(width(), height(), QImage::Format_RGB32);
  if (image == nullptr) return picture;
  // With this layout a pixel word already has QRgb's colour order and is copied straight; others
  // take the slower XGetPixel. Either way the top byte is replaced by full alpha: 0x00359ADA
  // becomes 0xFF359ADA, the colour (53, 154, 218).
  const bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->blue_mask == 0xFF;
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    // Rows are stepped by bytes_per_line, as a row may be padded beyond its pixels.
    const auto* source = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
    for (int x = 0; x < picture.width(); ++x)
      line[x] = 0xFF000000u | ((direct ? source[x] : XGetPixel(image, x, y)) & 0xFFFFFFu);
  }
  // Frees the pixel data along with the structure; picture holds its own copy.
  XDestroyImage(image);
  return picture;
}

void XScreen::MoveTo(int x, int y) {
  XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), x, y, CurrentTime);
  Flush();
}

void XScreen::Click(int x, int y, int button) {
  MoveTo(x, y);
  XTestFakeButtonEvent(dpy_, static_cast<unsigned>(button), True, CurrentTime);
  Flush();
  XTestFakeButtonEvent(dpy_, static_cast<unsigned>(button), False, CurrentTime);
  Flush();
}

void XScreen::Drag(int x1, int y1, int x2, int y2, int button) {
  MoveTo(x1, y1);
  XTestFakeButtonEvent(dpy_, static_cast<unsigned>(button), True, CurrentTime);
  Flush();
  constexpr int steps = 8;
  // Multiplying before dividing makes the last step land exactly on the end point, where the
  // button is released: from 100 to 120 the steps are 102, 105, 107, 110 and so on to 120.
  for (int i = 1; i <= steps; ++i) MoveTo(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
  XTestFakeButtonEvent(dpy_, static_cast<unsigned>(button), False, CurrentTime);
  Flush();
}

void XScreen::Key(const std::string& name, bool alt) {
  const KeyCode code = XKeysymToKeycode(dpy_, XStringToKeysym(name.c_str()));
  const KeyCode altCode = XKeysymToKeycode(dpy_, XK_Alt_L);
  // No window manager gives the focus here: keys go to the window under the pointer.
  XSetInputFocus(dpy_, PointerRoot, RevertToPointerRoot, CurrentTime);
  // Alt goes down before the key and up after it, so both key events carry the modifier.
  if (alt) {
    XTestFakeKeyEvent(dpy_, altCode, True, CurrentTime);
    Flush();
  }
  XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
  Flush();
  XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
  Flush();
  if (alt) {
    XTestFakeKeyEvent(dpy_, altCode, False, CurrentTime);
    Flush();
  }
}

void XScreen::Type(const std::string& text) {
  // XStringToKeysym knows letters and digits by the character itself, but punctuation only by
  // name.
  static const std::pair<char, const char*> names[] = {
      {' ', "space"}, {'@', "at"}, {'.', "period"}, {'-', "minus"}, {'_', "underscore"}, {'!', "exclam"},
      {'"', "quotedbl"}, {'\'', "apostrophe"}, {'&', "ampersand"}, {';', "semicolon"}, {'$', "dollar"}};
  XSetInputFocus(dpy_, PointerRoot, RevertToPointerRoot, CurrentTime);
  const KeyCode shiftCode = XKeysymToKeycode(dpy_, XK_Shift_L);
  for (const char c : text) {
    std::string name(1, c);
    for (const auto& [ch, n] : names)
      if (ch == c) name = n;
    const KeySym sym = XStringToKeysym(name.c_str());
    // Both cases of a letter share a keycode, so "W" and "w" differ only in the level compared
    // below.
    const KeyCode code = XKeysymToKeycode(dpy_, sym);
    // A character on the key's second level needs Shift.
    const bool shift = XkbKeycodeToKeysym(dpy_, code, 0, 0) != sym;
    if (shift) XTestFakeKeyEvent(dpy_, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(dpy_, shiftCode, False, CurrentTime);
    // One pause per character: 18 characters take a little over a second.
    Flush();
  }
}

std::vector<XScreen::Dialog> XScreen::Dialogs() { return Shown(true); }

std::vector<XScreen::Dialog> XScreen::Windows() { return Shown(false); }

std::vector<XScreen::Dialog> XScreen::Shown(bool dialogsOnly) {
  std::vector<Dialog> titles;
  ::Window root = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  // The children come in stacking order, bottom first, so the topmost window is last in the
  // result.
  if (XQueryTree(dpy_, DefaultRootWindow(dpy_), &root, &parent, &children, &count) == 0) return titles;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(dpy_, children[i], &a) != 0 && a.map_state == IsViewable && (!dialogsOnly || IsDialog(dpy_, children[i])))
      titles.push_back({WindowTitle(dpy_, children[i]), a.x, a.y, a.width, a.height});
  }
  if (children != nullptr) XFree(children);
  return titles;
}

}  // namespace hv::e2e
