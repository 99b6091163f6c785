#pragma once
// Every destroyed unit of the mission but artillery and radars, in order of destruction.
#include <cstdint>

#include "table.h"

namespace hv {

struct TLossEntry {
  std::uint8_t Class = 0;
  std::uint8_t Owner = 0;  // 1 player, 2 computer
  bool operator==(const TLossEntry&) const = default;
};

}  // namespace hv
