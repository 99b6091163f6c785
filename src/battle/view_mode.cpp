#include "view_mode.h"

namespace hv {

ViewMode CurrentView = ViewMode::Tactical;

}  // namespace hv
