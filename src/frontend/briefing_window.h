#pragma once
// The briefing TF08_UVOD (F08_UVOD): the mission's objectives before its first turn.
#include "window.h"

namespace hv {

class TF08_UVOD {
 public:
  TF08_UVOD() = default;
  TF08_UVOD(const TF08_UVOD&) = delete;
  TF08_UVOD& operator=(const TF08_UVOD&) = delete;

  Form form{800, 600};
};

}  // namespace hv
