#pragma once
// The HQ window TF95_HQ (F95_HQ): the battle's command post.
#include "window.h"

namespace hv {

class TF95_HQ {
 public:
  TF95_HQ() = default;
  TF95_HQ(const TF95_HQ&) = delete;
  TF95_HQ& operator=(const TF95_HQ&) = delete;

  Form form{792, 532};
};

}  // namespace hv
