#pragma once
// The two objectives of the mission in play (the same 11-byte layout as in the scenario file).
#include <cstdint>

#include "table.h"

namespace hv {

enum TObjectiveKind : std::uint8_t {
  ObjectiveNone = 0,
  ObjectiveTakeMajorStations = 1,
  ObjectiveHoldMajorStations = 2,
  ObjectiveDestroyClass = 3,
  ObjectiveEscort = 4,
  ObjectiveDestroyAll = 5,
  ObjectiveHuntTransporters = 6,
};

struct TObjective {
  std::uint8_t Kind = 0;
  std::uint8_t Major = 0, Victory = 0, Minor = 0;
  std::uint8_t Reserved1 = 0;
  std::uint8_t TargetClass = 0;
  std::uint8_t TargetCount = 0;
  std::uint8_t Destination = 0;
  std::uint8_t Arrived = 0;
  std::uint8_t Reserved2 = 0;
  std::uint8_t TurnLimit = 0;
  bool operator==(const TObjective&) const = default;
};

}  // namespace hv
