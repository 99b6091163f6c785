#pragma once
// The hall of fame TF88_SKOR (F88_SKOR): the three score tables.
#include "window.h"

namespace hv {

class TF88_SKOR {
 public:
  TF88_SKOR() = default;
  TF88_SKOR(const TF88_SKOR&) = delete;
  TF88_SKOR& operator=(const TF88_SKOR&) = delete;

  Form form{800, 600};
};

}  // namespace hv
