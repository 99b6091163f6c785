#pragma once
// A unit's record and the numbers that name units and their owners.
#include <cstdint>

#include "short_string.h"

namespace hv {

using TUnitId = std::uint16_t;
constexpr TUnitId PlayerUnitBase = 60000;
constexpr TUnitId EnemyUnitBase = 60200;
constexpr int MaxPlayerUnits = 89;
constexpr int MaxEnemyUnits = 100;
// The rear cell of a two-cell ship has the main id + this.
constexpr TUnitId RearCellOffset = 100;

enum TOwner : std::uint8_t { OwnerPlayer = 1, OwnerComputer = 2 };

// TUnitOrder: the Order byte of a computer unit.
enum TUnitOrder : std::uint8_t {
  OrderNone = 0,
  OrderToLane = 1,       // go to the far end of its lane
  OrderPatrol = 2,       // patrol its lane
  OrderToZone = 10,      // go to the centre of a new zone
  OrderWaitSector = 11,  // in its zone, waiting for a sector
  OrderAttackStation = 12,
  OrderHold = 20,        // never moves, still scans and fires
};

struct TUnitRecord {
  std::uint16_t Id = 0;
  std::uint8_t X = 0, Y = 0;  // X = 0: off the map
  std::uint8_t Heading = 0;
  std::uint8_t MarkCode = 0;
  ShortString<15> Name;
  std::uint8_t Order = 0;  // TUnitOrder
  std::uint8_t DestX = 0, DestY = 0;
  std::uint8_t Visible = 0;
  std::uint16_t Reserved1 = 0;
  std::uint8_t TargetX = 0, TargetY = 0;
  std::uint8_t Zone = 0;
  std::uint8_t Sector = 0;
  std::uint8_t Lane = 0;
  std::uint8_t Group = 0;
  std::uint8_t Speed = 0, Radar = 0, Shield = 0, Fire = 0;
  std::uint8_t Class = 0;
  std::uint16_t Under = 0;
  std::uint16_t Picture = 0;
  std::uint16_t Reserved2 = 0;
  std::uint8_t Selected = 0;
  std::uint8_t Acted = 0;
  std::uint8_t PatrolPasses = 0;
  std::uint16_t UnitBelow = 0;
  std::uint8_t Alive = 0;
  std::uint8_t AttackMarks = 0;
  std::uint8_t ArtilleryMark = 0;
  std::uint8_t SpeedBonus = 0, RadarBonus = 0, ShieldBonus = 0, FireBonus = 0, EnergyBonus = 0;
  std::uint8_t Energy = 0;

  bool operator==(const TUnitRecord&) const = default;
};

}  // namespace hv
