/*
 * Switches the video mode of one CRTC through XRandR and puts the earlier configuration back.
 * OpenXRandRDisplay connects, picks an active output and hands the connection to an XRandRDisplay,
 * which closes it in its destructor. ChangeMode reads the CRTC, works out the screen size around
 * the new mode and gives the old and new settings to Apply; the first change is kept in earlier_
 * and starts the exit guards. The caller's thread and the signal watcher may both reach the
 * connection, so mode queries, changes and restores run under mutex_.
 */
#include "xrandr_display.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "screen.h"

// Last: the X headers define macros (None, Status, True, ...) that the game's headers use as names.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace hv {

namespace {

// X errors of the calls below are counted instead of ending the program (Xlib's default).
int xErrors = 0;
// Installed by Apply for the length of one change. Xlib ignores the return value, so the count in
// xErrors is the result.
int CountXError(::Display*, XErrorEvent*) {
  ++xErrors;
  return 0;
}

// The result points into res and is valid while those resources live. An id that is not listed,
// such as 0 for a CRTC that is off, gives nullptr.
const XRRModeInfo* FindMode(const XRRScreenResources* res, RRMode id) {
  for (int i = 0; i < res->nmode; ++i)
    if (res->modes[i].id == id) return &res->modes[i];
  return nullptr;
}

// The screen's resources for one use, freed with it.
class Resources {
 public:
  Resources(::Display* dpy, ::Window root) : res_(XRRGetScreenResourcesCurrent(dpy, root)) {}
  ~Resources() {
    if (res_ != nullptr) XRRFreeScreenResources(res_);
  }
  // A copy would free the same resources twice.
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;
  explicit operator bool() const { return res_ != nullptr; }
  XRRScreenResources* get() const { return res_; }
  XRRScreenResources* operator->() const { return res_; }

 private:
  XRRScreenResources* res_;
};

// Tests bits instead of comparing, because a Rotation may carry reflection bits as well.
bool Sideways(Rotation r) { return (r & (RR_Rotate_90 | RR_Rotate_270)) != 0; }

// A CRTC's whole configuration, and the screen size around it.
struct CrtcSetting {
  int x = 0, y = 0;
  RRMode mode = 0;
  Rotation rotation = RR_Rotate_0;
  std::vector<RROutput> outputs;
  int screenWidth = 0, screenHeight = 0;
};

class XRandRDisplay;
XRandRDisplay* changedDisplay = nullptr;  // the one display with a change to undo
// Read end, then write end; -1 while no watcher runs. Global because a signal handler gets no
// object.
int signalPipe[2] = {-1, -1};

// Only hands the signal to the watcher thread: a signal handler may not talk to the X server.
void ForwardSignal(int sig) {
  // write may change errno, and the interrupted code may be about to read it.
  const int savedErrno = errno;
  const unsigned char b = static_cast<unsigned char>(sig);
  const ssize_t written = ::write(signalPipe[1], &b, 1);
  static_cast<void>(written);
  errno = savedErrno;
}

void RestoreAtExit();

class XRandRDisplay : public DisplayBackend {
 public:
  XRandRDisplay(::Display* dpy, RRCrtc crtc, RROutput output)
      : dpy_(dpy),
        root_(DefaultRootWindow(dpy)),
        crtc_(crtc),
        output_(output),
        depth_(DefaultDepth(dpy, DefaultScreen(dpy))),
        startWidth_(DisplayWidth(dpy, DefaultScreen(dpy))),
        startHeight_(DisplayHeight(dpy, DefaultScreen(dpy))),
        startMmWidth_(DisplayWidthMM(dpy, DefaultScreen(dpy))),
        startMmHeight_(DisplayHeightMM(dpy, DefaultScreen(dpy))) {}

  ~XRandRDisplay() override {
    // Runs while the connection is open and the watcher can still serve a signal. It does nothing
    // if no change is pending.
    RestoreEarlierMode();
    if (watcher_.joinable()) {
      ::sigaction(SIGINT, &oldInt_, nullptr);
      ::sigaction(SIGTERM, &oldTerm_, nullptr);
      // The old handlers are back by now, so the pipe can be closed after the join. Byte 0 is free
      // to mean stop, since no signal has the number 0.
      const unsigned char stop = 0;
      const ssize_t written = ::write(signalPipe[1], &stop, 1);
      static_cast<void>(written);
      watcher_.join();
      ::close(signalPipe[0]);
      ::close(signalPipe[1]);
      signalPipe[0] = signalPipe[1] = -1;
    }
    if (changedDisplay == this) changedDisplay = nullptr;
    XCloseDisplay(dpy_);
  }
  XRandRDisplay(const XRandRDisplay&) = delete;
  XRandRDisplay& operator=(const XRandRDisplay&) = delete;

  DisplayMode CurrentMode() override {
    std::lock_guard<std::mutex> lock(mutex_);
    DisplayMode m;
    const Resources res(dpy_, root_);
    if (!res) return m;
    // If the resources, the CRTC or its mode cannot be read, the default-constructed DisplayMode
    // is returned.
    if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(dpy_, res.get(), crtc_)) {
      if (const XRRModeInfo* info = FindMode(res.get(), crtc->mode)) m = ModeOf(*info);
      XRRFreeCrtcInfo(crtc);
    }
    return m;
  }

  double PixelsPerInch() override { return QueryDesktop().pixelsPerInch; }

  std::vector<DisplayMode> Modes() override {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<DisplayMode> modes;
    const Resources res(dpy_, root_);
    if (!res) return modes;
    if (XRROutputInfo* out = XRRGetOutputInfo(dpy_, res.get(), output_)) {
      // Modes missing from the resources are skipped, so a position in the result may differ from
      // the position in out->modes.
      for (int i = 0; i < out->nmode; ++i)
        if (const XRRModeInfo* info = FindMode(res.get(), out->modes[i])) modes.push_back(ModeOf(*info));
      XRRFreeOutputInfo(out);
    }
    return modes;
  }

  bool ChangeMode(std::size_t i) override {
    // Modes takes mutex_ itself and the mutex is not recursive, so this call comes before the
    // lock. The index i counts in the list as read here.
    const std::vector<DisplayMode> modes = Modes();
    if (i >= modes.size()) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    CrtcSetting now;
    if (!ReadCrtc(now)) return false;
    CrtcSetting target = now;
    target.mode = modes[i].Id;
    // Mode sizes are those of the unrotated picture. At 90 or 270 degrees a 1920 x 1080 mode
    // covers 1080 x 1920 of the screen.
    const int w = Sideways(now.rotation) ? modes[i].Height : modes[i].Width;
    const int h = Sideways(now.rotation) ? modes[i].Width : modes[i].Height;
    ScreenAround(target, w, h);
    if (!Apply(target, now)) return false;
    // A second change keeps the first earlier_: after desktop, mode A, mode B the restore goes
    // back to the desktop, not to A.
    if (!changed_) {
      earlier_ = now;
      changed_ = true;
      InstallExitGuards();
    }
    return true;
  }

  void RestoreEarlierMode() override {
    std::lock_guard<std::mutex> lock(mutex_);
    // The destructor, the exit handler and the watcher may each get here; after one restore the
    // others return at once.
    if (!changed_) return;
    CrtcSetting now;
    ReadCrtc(now);
    Apply(earlier_, now);
    changed_ = false;
  }

  // SIGINT and SIGTERM: the earlier mode back, then the signal's own end of the program.
  void WatchSignals() {
    for (;;) {
      unsigned char sig = 0;
      const ssize_t n = ::read(signalPipe[0], &sig, 1);
      // A read interrupted by a signal is tried again; the stop byte, a closed pipe or another
      // error ends the thread.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0 || sig == 0) return;
      RestoreEarlierMode();
      // With the default action back, sending the signal again ends the process with that signal's
      // own status, which a plain exit would not give.
      struct sigaction plain {};
      plain.sa_handler = SIG_DFL;
      ::sigaction(sig, &plain, nullptr);
      ::kill(::getpid(), sig);
      return;
    }
  }

 private:
  DisplayMode ModeOf(const XRRModeInfo& info) const {
    // Refresh in thousandths of a hertz: a dot clock of 148500000 with totals 2200 x 1125 gives
    // 148500000 * 1000 / 2475000 = 60000. Zero totals give 0 instead of a division by zero.
    const unsigned long dots = static_cast<unsigned long>(info.hTotal) * info.vTotal;
    const int refresh = dots == 0 ? 0 : static_cast<int>(info.dotClock * 1000 / dots);
    return DisplayMode{static_cast<int>(info.width), static_cast<int>(info.height), depth_, refresh, info.id};
  }

  bool ReadCrtc(CrtcSetting& s) {
    const Resources res(dpy_, root_);
    XRRCrtcInfo* crtc = res ? XRRGetCrtcInfo(dpy_, res.get(), crtc_) : nullptr;
    if (crtc == nullptr) return false;
    s.x = crtc->x;
    s.y = crtc->y;
    s.mode = crtc->mode;
    s.rotation = crtc->rotation;
    // Copied, because crtc->outputs goes with XRRFreeCrtcInfo.
    s.outputs.assign(crtc->outputs, crtc->outputs + crtc->noutput);
    XRRFreeCrtcInfo(crtc);
    ::Window root = 0;
    int gx = 0, gy = 0;
    unsigned gw = 0, gh = 0, border = 0, depth = 0;
    XGetGeometry(dpy_, root_, &root, &gx, &gy, &gw, &gh, &border, &depth);
    s.screenWidth = static_cast<int>(gw);
    s.screenHeight = static_cast<int>(gh);
    return true;
  }

  // The screen that holds every active CRTC once this one shows w x h.
  void ScreenAround(CrtcSetting& s, int w, int h) {
    // The right and bottom edges count, not the sizes: with this CRTC at (0, 0) showing 800 x 600
    // and another 1280 wide at x = 1920, the width becomes 3200.
    s.screenWidth = s.x + w;
    s.screenHeight = s.y + h;
    const Resources res(dpy_, root_);
    for (int i = 0; res && i < res->ncrtc; ++i) {
      if (res->crtcs[i] == crtc_) continue;
      if (XRRCrtcInfo* other = XRRGetCrtcInfo(dpy_, res.get(), res->crtcs[i])) {
        if (other->mode != 0) {
          s.screenWidth = std::max(s.screenWidth, other->x + static_cast<int>(other->width));
          s.screenHeight = std::max(s.screenHeight, other->y + static_cast<int>(other->height));
        }
        XRRFreeCrtcInfo(other);
      }
    }
  }

  void SetScreenSize(int w, int h) {
    // Keeps the pixel density of the start: 1920 pixels on 508 mm make 800 pixels 211 mm. The
    // server refuses a size of 0 mm, hence the minimum of 1.
    const int mmw = startWidth_ > 0 ? startMmWidth_ * w / startWidth_ : 0;
    const int mmh = startHeight_ > 0 ? startMmHeight_ * h / startHeight_ : 0;
    XRRSetScreenSize(dpy_, root_, w, h, std::max(mmw, 1), std::max(mmh, 1));
  }

  // Grows the screen first when the target needs more room, sets the CRTC, then gives the screen
  // the target's size. True when the server accepted all of it.
  bool Apply(const CrtcSetting& target, const CrtcSetting& now) {
    // Lets errors of earlier requests reach the former handler, so that xErrors counts those of
    // this change.
    XSync(dpy_, False);
    xErrors = 0;
    auto* previous = XSetErrorHandler(CountXError);
    // The larger of both sizes holds the CRTC before and after the switch. From 1920 x 1080 to 800
    // x 600 the screen shrinks after the CRTC is set; on the way back it grows before.
    const int roomW = std::max(target.screenWidth, now.screenWidth);
    const int roomH = std::max(target.screenHeight, now.screenHeight);
    if (roomW != now.screenWidth || roomH != now.screenHeight) SetScreenSize(roomW, roomH);
    bool set = false;
    // Read after the resize, because XRRSetCrtcConfig sends the configuration time found in the
    // resources and the server refuses an outdated one.
    if (const Resources res(dpy_, root_); res) {
      std::vector<RROutput> outputs = target.outputs;
      set = XRRSetCrtcConfig(dpy_, res.get(), crtc_, CurrentTime, target.x, target.y, target.mode, target.rotation,
                             outputs.data(), static_cast<int>(outputs.size())) == RRSetConfigSuccess;
    }
    if (set) {
      if (target.screenWidth != roomW || target.screenHeight != roomH)
        SetScreenSize(target.screenWidth, target.screenHeight);
    } else if (roomW != now.screenWidth || roomH != now.screenHeight) {
      // The CRTC was refused, so the room made for it is taken back.
      SetScreenSize(now.screenWidth, now.screenHeight);
    }
    // Resizing has no reply; its errors arrive with this round trip and must be counted before the
    // former handler returns.
    XSync(dpy_, False);
    XSetErrorHandler(previous);
    return set && xErrors == 0;
  }

  void InstallExitGuards() {
    changedDisplay = this;
    static bool atExitSet = false;
    // Registered once per process, however many backends come and go; RestoreAtExit finds the
    // current one through changedDisplay.
    if (!atExitSet) atExitSet = std::atexit(RestoreAtExit) == 0;
    // A later change keeps the running watcher. Without a pipe the signals stay as they were, and
    // the restore at exit still holds.
    if (watcher_.joinable() || ::pipe2(signalPipe, O_CLOEXEC) != 0) return;
    // Pipe and reader exist before the handlers are set, so a signal arriving at once already has
    // somewhere to go.
    watcher_ = std::thread([this] { WatchSignals(); });
    struct sigaction forward {};
    forward.sa_handler = ForwardSignal;
    forward.sa_flags = SA_RESTART;
    sigemptyset(&forward.sa_mask);
    ::sigaction(SIGINT, &forward, &oldInt_);
    ::sigaction(SIGTERM, &forward, &oldTerm_);
  }

  ::Display* dpy_;
  ::Window root_;
  RRCrtc crtc_;
  RROutput output_;
  int depth_;
  int startWidth_, startHeight_, startMmWidth_, startMmHeight_;
  std::mutex mutex_;
  bool changed_ = false;
  CrtcSetting earlier_;
  std::thread watcher_;
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

void RestoreAtExit() {
  if (changedDisplay != nullptr) changedDisplay->RestoreEarlierMode();
}

// The primary output's CRTC, or else the first output that shows something.
bool FindActiveOutput(::Display* dpy, RRCrtc& crtc, RROutput& output) {
  const ::Window root = DefaultRootWindow(dpy);
  const Resources res(dpy, root);
  if (!res) return false;
  const RROutput primary = XRRGetOutputPrimary(dpy, root);
  bool found = false;
  // Pass 0 looks at the primary output alone, pass 1 at each output in order. A primary that is
  // absent or has no CRTC therefore falls through to the second pass.
  for (int pass = 0; pass < 2 && !found; ++pass) {
    for (int i = 0; i < res->noutput && !found; ++i) {
      if (pass == 0 && res->outputs[i] != primary) continue;
      if (XRROutputInfo* info = XRRGetOutputInfo(dpy, res.get(), res->outputs[i])) {
        if (info->crtc != 0) {
          crtc = info->crtc;
          output = res->outputs[i];
          found = true;
        }
        XRRFreeOutputInfo(info);
      }
    }
  }
  return found;
}

}  // namespace

std::unique_ptr<DisplayBackend> OpenXRandRDisplay(const char* displayName) {
  ::Display* dpy = XOpenDisplay(displayName);
  if (dpy == nullptr) return nullptr;
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  RRCrtc crtc = 0;
  RROutput output = 0;
  // The order matters: each test relies on the one before it, and a failure of any closes the
  // connection here because no backend owns it yet.
  if (!XRRQueryExtension(dpy, &eventBase, &errorBase) || !XRRQueryVersion(dpy, &major, &minor) ||
      (major == 1 && minor < 2) || !FindActiveOutput(dpy, crtc, output)) {
    XCloseDisplay(dpy);
    return nullptr;
  }
  return std::make_unique<XRandRDisplay>(dpy, crtc, output);
}

}  // namespace hv
