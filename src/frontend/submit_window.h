#pragma once
// The score e-mail TFSUBMIT (FSUBMIT): sending the score tables.
#include "window.h"

namespace hv {

class TFSUBMIT {
 public:
  TFSUBMIT() = default;
  TFSUBMIT(const TFSUBMIT&) = delete;
  TFSUBMIT& operator=(const TFSUBMIT&) = delete;

  Form form{400, 300};
};

}  // namespace hv
