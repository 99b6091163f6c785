#pragma once
// The computer opponent's zones, their patrol sectors and lanes.
#include <cstdint>

#include "table.h"

namespace hv {

struct TAiLane {
  std::int32_t Fixed = 0;  // row ("H") or column ("V") of a straight lane
  std::int32_t X1 = 0, Y1 = 0;
  std::int32_t X2 = 0, Y2 = 0;
  std::uint8_t LengthClass = 0;  // 1 short, 2 medium, 3 long
  bool operator==(const TAiLane&) const = default;
};

struct TAiSector {
  char Kind = ' ';  // 'H', 'V' or 'K'
  Table<TAiLane, 1, 3> Lanes;
  std::uint8_t Occupant = 0;  // AI group holding the sector, 0 = free
  std::uint8_t UsableLanes = 0;
  bool operator==(const TAiSector&) const = default;
};

struct TAiZone {
  std::uint8_t Size = 0;
  std::uint8_t X = 0, Y = 0;  // top-left cell
  Table<std::uint8_t, 1, 5> Neighbours;
  std::uint8_t HomeCode = 0;  // home zones: the alliance whose groups start here
  Table<TAiSector, 1, 30> Sectors;
  std::uint8_t SectorCount = 0;
  std::uint8_t Station = 0;   // station the zone guards, 0 = none
  bool operator==(const TAiZone&) const = default;
};

}  // namespace hv
