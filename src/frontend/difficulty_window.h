#pragma once
// The difficulty screen TF130_TEKST (F130_TEKST): the three levels.
#include "window.h"

namespace hv {

class TF130_TEKST {
 public:
  TF130_TEKST() = default;
  TF130_TEKST(const TF130_TEKST&) = delete;
  TF130_TEKST& operator=(const TF130_TEKST&) = delete;

  Form form{800, 600};
};

}  // namespace hv
