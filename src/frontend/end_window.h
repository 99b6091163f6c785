#pragma once
// The end of mission TF85_KRAJ (F85_KRAJ): result, losses, medal and name entry.
#include "window.h"

namespace hv {

class TF85_KRAJ {
 public:
  TF85_KRAJ() = default;
  TF85_KRAJ(const TF85_KRAJ&) = delete;
  TF85_KRAJ& operator=(const TF85_KRAJ&) = delete;

  Form form{800, 600};
};

}  // namespace hv
