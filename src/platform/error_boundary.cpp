#include "error_boundary.h"

#include <QCoreApplication>
#include <QTimer>

#include <exception>
#include <utility>
#include <vector>

#include "application.h"
#include "dialogs.h"
#include "errors.h"
#include "mission_end.h"

namespace hv {

namespace {

unsigned missionEndsCaught = 0;
int handlerDepth = 0;
std::vector<std::function<void()>> unwoundWork;

}  // namespace

unsigned MissionEndsCaught() { return missionEndsCaught; }

void ShowErrorBox(const std::string& message) {
  std::string text = message;
  if (!text.empty() && text.back() > '.') text += '.';
  MessageBox(text, ApplicationTitle(), MsgIcon::Error, MsgButtons::Ok);
}

namespace {

// Counts the handlers on the stack, however the one it guards is left.
class HandlerDepth {
 public:
  HandlerDepth() { ++handlerDepth; }
  ~HandlerDepth() { --handlerDepth; }
  HandlerDepth(const HandlerDepth&) = delete;
  HandlerDepth& operator=(const HandlerDepth&) = delete;
};

void RunGuarded(const std::function<void()>& handler) {
  const HandlerDepth depth;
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

}  // namespace

void RunHandler(const std::function<void()>& handler) {
  if (!handler) return;
  RunGuarded(handler);
  while (handlerDepth == 0 && !unwoundWork.empty()) {
    const std::function<void()> work = std::move(unwoundWork.front());
    unwoundWork.erase(unwoundWork.begin());
    RunGuarded(work);
  }
}

void AfterUnwinding(std::function<void()> work) {
  if (handlerDepth > 0) {
    unwoundWork.push_back(std::move(work));
    return;
  }
  QTimer::singleShot(0, QCoreApplication::instance(), [work = std::move(work)] { RunHandler(work); });
}

}  // namespace hv
