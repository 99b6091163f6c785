#pragma once
// A walk through the real game as a person plays it: the game on an X server of its own, driven
// only by clicks and keys, every screen kept for the contact sheet. Each wait has a time limit,
// and a walk stops at the first thing no step expected: a dialog, the game's end, a crash or a
// sanitizer report.
#include <QColor>
#include <QImage>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "game_process.h"
#include "x_screen.h"
#include "xvfb_server.h"

namespace hv::e2e {

// What a screen should show: a test on its picture.
using Sight = std::function<bool(const QImage&)>;

// The pixel at (x, y) is within tolerance of colour in each channel.
Sight PixelNear(int x, int y, QColor colour, int tolerance = 40);
// Some pixel of the rectangle differs from the same pixel of before.
Sight Differs(const QImage& before, int x, int y, int width, int height);
Sight Not(Sight sight);

struct WalkPaths {
  std::filesystem::path program, gameFolder, work, pictures;
  std::vector<std::string> arguments;  // of the program
};

class Walk {
 public:
  explicit Walk(const WalkPaths& paths);
  ~Walk();

  // The server and the game are up.
  bool Started() const { return started_; }
  XScreen& screen() { return *screen_; }
  GameProcess& game() { return *game_; }

  // Waits at most ms until the screen shows sight on two looks in a row (drawn, not half-drawn),
  // then keeps it under name. False, with Why(),
  // when the limit passed or something no step expected happened first.
  bool Until(const std::string& name, const Sight& sight, int ms = 30000);
  // As Until, but keeps the screen only when the wait fails: for a player's many short looks.
  bool Watch(const std::string& what, const Sight& sight, int ms = 30000);
  // Waits until a dialog whose title holds title is up (its screen kept under name).
  bool UntilDialog(const std::string& name, const std::string& title, int ms = 30000);
  // Answers the dialog that is up with a key ("Return", "Escape"), the pointer over it; text (a
  // file name) is typed first.
  void AnswerDialog(const std::string& key, const std::string& text = "");
  // Waits at most ms until the file exists (the game wrote it, or a stand-in the game started).
  bool UntilFile(const std::string& what, const std::filesystem::path& file, int ms = 30000);
  // The file where the stand-in for program (the mail program xdg-email, the opener xdg-open)
  // writes its arguments, one a line.
  std::filesystem::path StandInRecord(const std::string& program) const { return work_ / (program + ".txt"); }
  // Waits for the game's own end: a normal exit, no fault in its log.
  bool UntilExit(int ms = 30000);
  const std::string& Why() const { return why_; }
  // Writes the contact sheet and returns its path.
  std::filesystem::path Finish() const { return sheet_.Write(); }

 private:
  bool Unexpected();
  // Until's wait; the screen seen is kept under name when keep is set.
  bool Wait(const std::string& name, const Sight& sight, int ms, bool keep);
  std::unique_ptr<test::XvfbServer> server_;
  std::unique_ptr<XScreen> screen_;
  std::unique_ptr<GameProcess> game_;
  ContactSheet sheet_;
  std::filesystem::path work_;
  bool started_ = false;
  std::string why_;
};

}  // namespace hv::e2e
