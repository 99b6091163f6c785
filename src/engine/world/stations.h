#pragma once
// The stations of the map in play.
#include <cstdint>

#include "table.h"

namespace hv {

enum TStationRank : std::uint8_t { RankMajor = 1, RankNormal = 2 };

struct TStation {
  std::uint8_t X = 0, Y = 0;
  std::uint8_t Owner = 0;         // 1 player, 2 computer
  std::uint8_t InitialOwner = 0;  // as loaded from the map file
  std::uint8_t Zone = 0;          // the size-6 zone that holds the station, 0 = none
  std::uint8_t Rank = 0;
  std::uint8_t HeldByPlayer = 0;
  bool operator==(const TStation&) const = default;
};

}  // namespace hv
