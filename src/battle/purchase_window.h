#pragma once
// The purchase screen TF6_KUPI (F6_KUPI): buying units for the battle.
#include "window.h"

namespace hv {

class TF6_KUPI {
 public:
  TF6_KUPI() = default;
  TF6_KUPI(const TF6_KUPI&) = delete;
  TF6_KUPI& operator=(const TF6_KUPI&) = delete;

  Form form{790, 532};
};

}  // namespace hv
