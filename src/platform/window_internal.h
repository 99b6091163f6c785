#pragma once
// Inside the platform layer: what the application object and the dialogs need of the windows.
#include <vector>

class QWidget;

namespace hv {

class Form;

// The game window that widget belongs to, or nullptr.
Form* FormOfWidget(QWidget* widget);

// The visible game windows.
std::vector<Form*> ShownForms();

// A message box or file dialog opens (no game window is active while it is up) and closes (the
// window that was active is activated again).
void BeginOverlay();
void EndOverlay();

}  // namespace hv
