#pragma once
// The fleet list TF90_FLOTA (F90_FLOTA): order of battle and losses.
#include "window.h"

namespace hv {

class TF90_FLOTA {
 public:
  TF90_FLOTA() = default;
  TF90_FLOTA(const TF90_FLOTA&) = delete;
  TF90_FLOTA& operator=(const TF90_FLOTA&) = delete;

  Form form{800, 600};
};

}  // namespace hv
