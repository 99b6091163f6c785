/*
 * Brings up an X server, a connection to it and the game, in that order, then polls the screen,
 * the log and the process until a step's condition holds. Sights are plain tests on a grabbed
 * picture, and the waits combine them with a time limit. A failed start or wait leaves its reason
 * in why_, and the pictures worth keeping go to the contact sheet.
 */
#include "walk.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "deadline.h"

namespace hv::e2e {

// A point outside the picture does not match. With tolerance 40, a channel wanted at 255 passes
// from 215 up.
Sight PixelNear(int x, int y, QColor colour, int tolerance) {
  return [=](const QImage& image) {
    if (!image.valid(x, y)) return false;
    const QColor c = image.pixelColor(x, y);
    return std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
           std::abs(c.blue() - colour.blue()) <= tolerance;
  };
}

// Pixels outside either picture are skipped, so a rectangle wholly outside never differs.
Sight Differs(const QImage& before, int x, int y, int width, int height) {
  return [=](const QImage& image) {
    for (int j = y; j < y + height; ++j)
      for (int i = x; i < x + width; ++i)
        if (image.valid(i, j) && before.valid(i, j) && image.pixel(i, j) != before.pixel(i, j)) return true;
    return false;
  };
}

Sight Not(Sight sight) {
  return [s = std::move(sight)](const QImage& image) { return !s(image); };
}

namespace {

// A desktop program that only writes down what it was given.
void WriteStandIn(const std::filesystem::path& bin, const std::string& name, const std::filesystem::path& record) {
  std::filesystem::create_directories(bin);
  const std::filesystem::path program = bin / name;
  std::ofstream out(program);
  // Each run overwrites the record, and the redirection creates it even when there are no
  // arguments.
  out << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string() << "'\n";
  out.close();
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

}  // namespace

Walk::Walk(const WalkPaths& paths) : sheet_(paths.pictures), work_(paths.work) {
  server_ = std::make_unique<test::XvfbServer>("800x600x24");
  if (server_->name().empty()) {
    why_ = "Xvfb did not start";
    return;
  }
  screen_ = std::make_unique<XScreen>(server_->name());
  if (!screen_->ok()) {
    why_ = "no connection to " + server_->name();
    return;
  }
  // Cleared before the game starts: a record left by an earlier run would satisfy UntilFile at
  // once.
  std::filesystem::remove_all(paths.work);
  std::filesystem::create_directories(paths.work);
  for (const char* program : {"xdg-email", "xdg-open"}) WriteStandIn(paths.work / "bin", program, StandInRecord(program));
  game_ = std::make_unique<GameProcess>(paths.program, paths.gameFolder, paths.work, server_->name(), paths.arguments);
  started_ = true;
}

// The game goes first, while its display is still up; server_, the first member declared, is
// destroyed last.
Walk::~Walk() {
  game_.reset();
  screen_.reset();
}

// The log is read before the process is checked, so a crash is reported as a fault and not merely
// as an early end.
bool Walk::Unexpected() {
  if (game_->LogShowsFault()) {
    why_ = "the game reported a fault:\n" + game_->Log();
    return true;
  }
  if (!game_->Running()) {
    why_ = "the game ended unexpectedly:\n" + game_->Log();
    return true;
  }
  return false;
}

bool Walk::Until(const std::string& name, const Sight& sight, int ms) { return Wait(name, sight, ms, true); }

bool Walk::Watch(const std::string& what, const Sight& sight, int ms) { return Wait(what, sight, ms, false); }

// A look that fails the sight resets seen, so the two matches must be consecutive, about 100 ms
// apart. The limit is checked after the look: a first match on the last look still times out, and
// ms at 0 cannot succeed. Pictures of failures are kept whatever keep says.
bool Walk::Wait(const std::string& name, const Sight& sight, int ms, bool keep) {
  bool seen = false;
  for (const Deadline deadline(ms);;) {
    if (Unexpected()) return false;
    const auto dialogs = screen_->Dialogs();
    const QImage shown = screen_->Grab();
    if (!dialogs.empty()) {
      sheet_.Add(name + "-unexpected-dialog", shown);
      why_ = "a dialog no step expected: \"" + dialogs.front().title + "\" before " + name;
      return false;
    }
    if (sight(shown)) {
      if (seen) {
        if (keep) sheet_.Add(name, shown);
        return true;
      }
      seen = true;
    } else {
      seen = false;
    }
    if (deadline.Passed()) {
      sheet_.Add(name + "-timed-out", shown);
      why_ = "timed out waiting for " + name;
      return false;
    }
    Pause(100);
  }
}

// Title matching is by substring, and dialogs with other titles are passed over while the wait
// goes on, unlike in Wait().
bool Walk::UntilDialog(const std::string& name, const std::string& title, int ms) {
  for (const Deadline deadline(ms);;) {
    if (Unexpected()) return false;
    for (const XScreen::Dialog& shown : screen_->Dialogs())
      if (shown.title.find(title) != std::string::npos) {
        Pause(300);  // drawn
        sheet_.Add(name, screen_->Grab());
        return true;
      }
    if (deadline.Passed()) {
      sheet_.Add(name + "-timed-out", screen_->Grab());
      why_ = "timed out waiting for the dialog " + title;
      return false;
    }
    Pause(100);
  }
}

bool Walk::UntilFile(const std::string& what, const std::filesystem::path& file, int ms) {
  for (const Deadline deadline(ms); !std::filesystem::exists(file);) {
    if (Unexpected()) return false;
    if (deadline.Passed()) {
      why_ = "timed out waiting for " + what;
      return false;
    }
    Pause(100);
  }
  Pause(200);  // written whole
  return true;
}

// The key is sent even when no dialog is up, so wait with UntilDialog first.
void Walk::AnswerDialog(const std::string& key, const std::string& text) {
  const auto dialogs = screen_->Dialogs();
  if (!dialogs.empty()) {
    const XScreen::Dialog& d = dialogs.front();
    screen_->MoveTo(d.x + d.width / 2, d.y + d.height / 2);
  }
  if (!text.empty()) screen_->Type(text);
  screen_->Key(key);
}

bool Walk::UntilExit(int ms) {
  const int status = game_->WaitForExit(ms);
  if (status == -1) {
    why_ = "the game did not end";
    return false;
  }
  // WEXITSTATUS has a meaning only after WIFEXITED. The message shows the raw status: on Linux,
  // exit code 1 reads as 256.
  if (game_->LogShowsFault() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    why_ = "the game ended badly (status " + std::to_string(status) + "):\n" + game_->Log();
    return false;
  }
  return true;
}

}  // namespace hv::e2e
