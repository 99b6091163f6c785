/*
 * Decides where a bought unit may be set down by hand. CanDeployAt judges one cell and tells the
 * player when a returning aircraft blocks it, while the two searches run the same cell tests
 * around the player's stations without a message. The map and the units are read here and not
 * changed.
 */
#include "deployment_rules.h"

#include <cstdlib>

#include "battle_host.h"
#include "game_state.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "stations.h"
#include "unit_classes.h"

namespace hv {

namespace {

constexpr int kReach = 3;

bool IsFreeLand(int x, int y) {
  if (MapGrid[x][y] >= PlayerUnitBase) return false;
  return DecodeMapCell(x, y).Land != 0;
}

// An aircraft that took off here lands here again at the end of the phase.
bool IsTakeOffCell(int x, int y) {
  for (int id = PlayerUnitBase + 1; id <= PlayerUnitBase + PlayerUnitCount; ++id) {
    const TUnitRecord& u = UnitTable[id];
    // TargetX and TargetY count once Acted is set, because ExecuteOrder stores the take-off cell
    // there when the aircraft gets its order.
    if (IsAircraftClass(u.Class) && u.Alive == 1 && u.Acted != 0 && u.TargetX == x && u.TargetY == y) return true;
  }
  return false;
}

// Whether some cell on the map within reach of a player station passes the test.
template <typename Test>
bool AnyCellNearPlayerStation(Test ok) {
  for (int k = 1; k <= StationCount(); ++k) {
    const TStation& s = StationTable[k];
    if (s.Owner != OwnerPlayer) continue;
    for (int dx = -kReach; dx <= kReach; ++dx) {
      for (int dy = -kReach; dy <= kReach; ++dy) {
        const int cx = s.X + dx, cy = s.Y + dy;
        // OnMap has to come first: the test indexes MapGrid, and near the map's edge the square
        // reaches beyond it.
        if (OnMap(cx, cy) && ok(cx, cy)) return true;
      }
    }
  }
  return false;
}

}  // namespace

bool CanDeployAt(std::uint8_t x, std::uint8_t y, std::uint8_t side) {
  // Asked before the free-land test, since the grid can show the cell free while the aircraft is
  // away.
  if (IsTakeOffCell(x, y)) {
    Host().MessageBox("You have already placed air unit here.");
    return false;
  }
  if (!IsFreeLand(x, y)) return false;
  for (int k = 1; k <= StationCount(); ++k) {
    const TStation& s = StationTable[k];
    if (s.Owner == side && std::abs(s.X - x) <= kReach && std::abs(s.Y - y) <= kReach) return true;
  }
  return false;
}

bool HasFreeDeploymentCell() { return AnyCellNearPlayerStation(IsFreeLand); }

bool HasAllowedDeploymentCell() {
  return AnyCellNearPlayerStation([](int x, int y) { return IsFreeLand(x, y) && !IsTakeOffCell(x, y); });
}

}  // namespace hv
