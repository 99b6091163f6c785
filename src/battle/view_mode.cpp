#include "view_mode.h"

namespace hv {

ViewMode CurrentView = ViewMode::Tactical;
double FontScale = 1.0;

}  // namespace hv
