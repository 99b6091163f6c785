#pragma once
// The splash window TF0_KARA (F0_KARA): display check and picture loading at start-up.
#include "window.h"

namespace hv {

class TF0_KARA {
 public:
  TF0_KARA() = default;
  TF0_KARA(const TF0_KARA&) = delete;
  TF0_KARA& operator=(const TF0_KARA&) = delete;

  Form form{400, 300};
};

}  // namespace hv
