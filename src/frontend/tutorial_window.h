#pragma once
// The tutorial TFTUTOR (FTUTOR): pages of labels and pictures.
#include "window.h"

namespace hv {

class TFTUTOR {
 public:
  TFTUTOR() = default;
  TFTUTOR(const TFTUTOR&) = delete;
  TFTUTOR& operator=(const TFTUTOR&) = delete;

  Form form{800, 600};
};

}  // namespace hv
