#pragma once
// Every event handler runs inside RunHandler: an uncaught error ends the handler, the default
// error box shows its message, and the event loop goes on.
#include <functional>
#include <string>

namespace hv {

void RunHandler(const std::function<void()>& handler);

// Runs work, as a handler of its own, once the outermost running handler has returned: nothing
// of the handlers (nor of the modal loops inside them) that asked for it is left on the stack.
// Asked outside any handler, it runs when the event loop next comes round.
void AfterUnwinding(std::function<void()> work);

// How many handlers a mission's end has unwound so far: a nested message loop compares it before
// and after it ran handlers, since the boundary itself says nothing.
unsigned MissionEndsCaught();

// The default error box: the message (with a full stop added) under the application title.
void ShowErrorBox(const std::string& message);

}  // namespace hv
