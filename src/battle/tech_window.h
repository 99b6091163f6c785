#pragma once
// The technology centre TF_TECH (F_TECH): buying technologies.
#include "window.h"

namespace hv {

class TF_TECH {
 public:
  TF_TECH() = default;
  TF_TECH(const TF_TECH&) = delete;
  TF_TECH& operator=(const TF_TECH&) = delete;

  Form form{800, 600};
};

}  // namespace hv
