#include "error_boundary.h"

#include <exception>

#include "application.h"
#include "dialogs.h"
#include "errors.h"
#include "mission_end.h"

namespace hv {

namespace {
unsigned missionEndsCaught = 0;
}  // namespace

unsigned MissionEndsCaught() { return missionEndsCaught; }

void ShowErrorBox(const std::string& message) {
  std::string text = message;
  if (!text.empty() && text.back() > '.') text += '.';
  MessageBox(text, ApplicationTitle(), MsgIcon::Error, MsgButtons::Ok);
}

void RunHandler(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const MissionEnded&) {
    // The mission's end unwound this handler on purpose; the screens have already moved on.
    ++missionEndsCaught;
  } catch (const GameError& e) {
    ShowErrorBox(e.what());
  } catch (const std::exception& e) {
    ShowErrorBox(e.what());
  } catch (...) {
    // Nothing may cross into the event loop.
    ShowErrorBox("Unknown error");
  }
}

}  // namespace hv
