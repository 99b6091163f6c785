#pragma once
// The player's turn: its start, the hand-over from one unit to the next, and the end of the
// player phase, which runs the enemy phase and starts the next turn.
#include <cstdint>

#include "game_state.h"

namespace hv {

void StartPlayerTurn();
void SelectNextUnit();
void EndPlayerPhase();
// The left-click selection: (x, y) is the unit's own cell.
void SelectCurrentUnit(int x, int y);
void DeselectCurrentUnit();
void CentreViewOnUnit(TUnitId id);

struct TSupplySource {
  int Points = 0;  // shield points a repair restores; 0 = no source
  int Source = 0;  // the source's class (35, 90, 93, 96), or 1 for a station
};
TSupplySource FindSupplySource(TUnitId id);
void UpdateRepairButton(TUnitId id);

}  // namespace hv
