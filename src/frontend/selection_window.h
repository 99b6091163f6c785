#pragma once
// The game selection TF04_SIDE (F04_SIDE): the scenario list with its map preview.
#include "window.h"

namespace hv {

class TF04_SIDE {
 public:
  TF04_SIDE() = default;
  TF04_SIDE(const TF04_SIDE&) = delete;
  TF04_SIDE& operator=(const TF04_SIDE&) = delete;

  Form form{800, 600};
};

}  // namespace hv
