#pragma once
// The unit classes: the game's balance sheet, written in code once at start-up.
#include <bitset>
#include <cstdint>

#include "short_string.h"
#include "table.h"

namespace hv {

using TClassNumber = std::uint8_t;

struct TUnitClass {
  ShortString<20> Name;
  std::uint8_t Speed = 0;
  std::uint8_t Radar = 0;   // radar pattern number 0..5
  std::uint8_t Shield = 0;
  std::uint8_t Fire = 0;    // shots per turn
  std::uint16_t Price = 0;
  std::uint8_t HullMark = 0;
  ShortString<2> Code;
  std::uint8_t PictureRow = 0;
  std::uint8_t Icon = 0;
  float RangeFactor = 0.0f;
  std::uint8_t Energy = 0;
  std::uint8_t WreckSymbol = 0;
  std::uint8_t Family = 0;

  bool operator==(const TUnitClass&) const = default;
};

// A set of class numbers.
class ClassSet {
 public:
  bool Contains(int c) const { return c >= 0 && c < 256 && bits_[static_cast<std::size_t>(c)]; }
  void Add(int c) { bits_.set(static_cast<std::size_t>(c)); }
  void Clear() { bits_.reset(); }
  bool operator==(const ClassSet&) const = default;

 private:
  std::bitset<256> bits_;
};

struct TRingOffset {
  std::int8_t DX = 0;
  std::int8_t DY = 0;
  bool operator==(const TRingOffset&) const = default;
};

// [dx -3..3][dy -3..3]; 1 = the cell (x + dx, y + dy) around the unit is covered.
using TRadarPattern = Table<Table<std::uint8_t, -3, 3>, -3, 3>;

// What the start-up builds once: the class table and its class sets, the ring of neighbour
// offsets and the radar masks.
struct TTables {
  Table<TUnitClass, 0, 150> ClassTable;
  ClassSet AntiStealthClasses;  // their radar detects stealth ships
  ClassSet AntiAirClasses;      // their radar detects aircraft
  Table<TRingOffset, 1, 37> NeighbourRing;
  Table<TRadarPattern, 0, 5> RadarPatterns;  // by a unit's Radar value
  bool operator==(const TTables&) const = default;
};

extern TTables Tables;

constinit inline auto& ClassTable = Tables.ClassTable;
constinit inline auto& AntiStealthClasses = Tables.AntiStealthClasses;
constinit inline auto& AntiAirClasses = Tables.AntiAirClasses;
constinit inline auto& NeighbourRing = Tables.NeighbourRing;
constinit inline auto& RadarPatterns = Tables.RadarPatterns;

void BuildClassTable();
// The picture column drawn instead of a heading for classes whose row holds variants.
std::uint8_t GetPictureVariant(int cls);

// Class bands the rules key on.
inline bool IsTransporterClass(int c) { return c >= 1 && c <= 9; }
inline bool IsStealthClass(int c) { return c >= 10 && c <= 19; }
inline bool IsExplorerClass(int c) { return c >= 20 && c <= 24; }
inline bool IsWarStarClass(int c) { return c >= 35 && c <= 39; }
inline bool IsTwoCellClass(int c) { return c >= 50 && c <= 79; }  // cruisers, battleships, motherships
inline bool IsMothershipClass(int c) { return c >= 70 && c <= 79; }
inline bool IsAircraftClass(int c) { return c >= 80 && c <= 89; }
inline bool IsAuxiliaryClass(int c) { return c >= 90 && c <= 99; }  // supply ships
inline bool IsArtilleryClass(int c) { return c >= 100 && c <= 106; }
inline bool IsRadarStationClass(int c) { return c >= 107 && c <= 109; }
inline bool IsFixedClass(int c) { return c >= 100 && c <= 109; }  // artillery and radar stations
// The one-cell ships below the two-cell band: transporters to destroyers.
inline bool IsSmallShipClass(int c) { return c >= 1 && c <= 49; }
// The armed ships: stealth ships to motherships.
inline bool IsArmedShipClass(int c) { return c >= 10 && c <= 79; }
// The classes that refuel the ships next to them: WarStars and three supply ships.
inline bool IsSupplyClass(int c) { return IsWarStarClass(c) || c == 90 || c == 93 || c == 96; }
// Transporters and auxiliaries carry no radar.
inline bool HasRadarClass(int c) { return !IsTransporterClass(c) && !IsAuxiliaryClass(c); }
// Transporters, stealth ships, explorers, aircraft and auxiliaries never capture a station.
inline bool NeverCapturesStations(int c) {
  return IsTransporterClass(c) || IsStealthClass(c) || IsExplorerClass(c) || IsAircraftClass(c) || IsAuxiliaryClass(c);
}

}  // namespace hv
