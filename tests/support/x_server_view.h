#pragma once
// A test's own connection to an X server: it adds display modes (they live as long as it does)
// and looks at what the screen shows. Include it last: the X headers define macros that the
// game's headers use as names.
#include <cstring>
#include <string>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace hv::test {

struct Shown {
  RRMode mode = 0;
  unsigned width = 0, height = 0;  // of the screen
};

// The test's own connection: it adds the 800 x 600 modes (they live as long as it does) and
// looks at what the screen shows.
class XServerView {
 public:
  explicit XServerView(const std::string& name) : dpy_(XOpenDisplay(name.c_str())) {}
  ~XServerView() {
    if (dpy_ != nullptr) XCloseDisplay(dpy_);
  }
  XServerView(const XServerView&) = delete;
  XServerView& operator=(const XServerView&) = delete;
  bool ok() const { return dpy_ != nullptr; }

  RRMode AddMode(unsigned w, unsigned h, unsigned long clock, const char* name) {
    const ::Window root = DefaultRootWindow(dpy_);
    XRRModeInfo m;
    std::memset(&m, 0, sizeof m);
    m.width = w;
    m.height = h;
    m.dotClock = clock;
    m.hTotal = w + 256;
    m.vTotal = h + 28;
    m.name = const_cast<char*>(name);
    m.nameLength = static_cast<unsigned>(std::strlen(name));
    const RRMode id = XRRCreateMode(dpy_, root, &m);
    XRRScreenResources* res = XRRGetScreenResourcesCurrent(dpy_, root);
    XRRAddOutputMode(dpy_, res->outputs[0], id);
    XRRFreeScreenResources(res);
    XSync(dpy_, False);
    return id;
  }

  Shown Now() {
    const ::Window root = DefaultRootWindow(dpy_);
    Shown s;
    XRRScreenResources* res = XRRGetScreenResourcesCurrent(dpy_, root);
    if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(dpy_, res, res->crtcs[0])) {
      s.mode = crtc->mode;
      XRRFreeCrtcInfo(crtc);
    }
    XRRFreeScreenResources(res);
    ::Window r = 0;
    int x = 0, y = 0;
    unsigned border = 0, depth = 0;
    XGetGeometry(dpy_, root, &r, &x, &y, &s.width, &s.height, &border, &depth);
    return s;
  }

 private:
  ::Display* dpy_;
};

}  // namespace hv::test
