#pragma once
// The application object: start-up of the layer, the event loop and its nested forms.
#include <string>

namespace hv {

// Once, before any window, control or timer is made. argc and argv must outlive the program.
void InitPlatform(int& argc, char** argv);

// Runs the event loop until Terminate.
void RunEventLoop();
// Ends the event loop and every modal loop inside it once the running handler returns.
void Terminate();
bool Terminated();
// Lets a test start again after Terminate.
void ClearTerminated();

// Handles the pending events without waiting.
void ProcessMessages();
// Handles pending events, blocking until at least one has arrived (never spinning).
void WaitMessage();

// Shows now everything drawn on window and control canvases since the last flush, without
// handling any event (for busy waits that must show their animation).
void FlushPaint();

// The caption of the default error box and of the plain message box.
void SetApplicationTitle(const std::string& title);
const std::string& ApplicationTitle();

}  // namespace hv
