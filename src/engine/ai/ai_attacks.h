#pragma once
// The computer's attacks: pursuit of sighted player units and of points, station attacks every
// AttackPeriod turns, and the counterattack on a lost major station.
#include <cstdint>

#include "game_state.h"
#include "table.h"

namespace hv {

// Computer units under way at the start of the enemy phase (not aircraft), at most ten.
struct TMovingUnit {
  std::uint8_t X = 0, Y = 0, DestX = 0;
  bool operator==(const TMovingUnit&) const = default;
};
struct TMovingUnitList {
  std::uint8_t Count = 0;
  Table<TMovingUnit, 1, 10> Entries;
};

void ListMovingUnits(TMovingUnitList& list);

// Every computer unit within reach closes in on the target: aircraft, then ships 10..79, then the rest.
void SendAttackersToUnit(TUnitId target);
// The same toward a point; code mod 10 <> 0 limits it to the anti-stealth classes.
void SendAttackersToPoint(int x, int y, std::uint8_t code);

// The rounded distance from the unit to (x, y) when it is below Speed + Radar, else 0.
int DistanceIfInReach(TUnitId unit, int x, int y);
// A free cell near (x, y) that the unit can take, or (0, 0).
struct TApproachCell {
  int X = 0, Y = 0;
  bool operator==(const TApproachCell&) const = default;
};
TApproachCell FindApproachCell(TUnitId unit, int x, int y);
// How many rings of NeighbourRing the approach search of a class walks (0: none).
int ApproachRings(int cls);

// On the turns of the scenario's AttackPeriod: sends a group against a player major station.
void PlanStationAttack();
// The group nearest to zone t among those in station-less zones next to it; 0 = none.
int NearestGroupToZone(int zone);
// The group of station k's zone turns to attack it.
void OrderCounterattack(int station);

}  // namespace hv
