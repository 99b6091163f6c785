#pragma once
// Fire and destruction: one shot at a time, every shot hits and takes one shield point.
#include <cstdint>
#include <string>

#include "game_state.h"
#include "loss_log.h"

namespace hv {

// target may be a main id or the id of a ship's second cell. A unit with no shot left, or a
// target already gone, changes nothing.
void FireAtUnit(TUnitId attacker, TUnitId target);
void TurnTurret(TUnitId unit, int fromX, int fromY, int toX, int toY);
void DestroyUnit(TUnitId unit);
void RecordAttackMarks(TUnitId attacker, TUnitId target);
void ReportUnderAttack(TUnitId attacker, TUnitId target);

// The fire branch of the player's right click on map cell (x, y) while the fire order is awaited:
// fires the selected unit at the computer unit there when it is visible and the selected unit can
// see it. Returns whether it fired.
bool FireOrderAtCell(int x, int y);

// The unit's name without leading and trailing blanks.
std::string TrimmedName(const TUnitRecord& unit);

}  // namespace hv
