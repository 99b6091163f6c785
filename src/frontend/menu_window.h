#pragma once
// The main menu window TF2_MENI (F2_MENI): the program's home screen.
#include "window.h"

namespace hv {

class TF2_MENI {
 public:
  TF2_MENI() = default;
  TF2_MENI(const TF2_MENI&) = delete;
  TF2_MENI& operator=(const TF2_MENI&) = delete;

  Form form{800, 551};
};

}  // namespace hv
