/*
 * Carries out a unit's order from start to finish. ExecuteOrder marks the unit as acted, moves it,
 * scans, checks captures and escort arrival, and then tests for the mission's end. For the move,
 * ChooseWaypoint cuts a far destination down to a cell within this turn's reach, using the
 * ReachGrid that FindMoveRange fills, and StepUnit walks the path cell by cell. MapGrid and the
 * unit's X, Y and Under must agree after each step, because the later stages read them.
 */
#include "orders.h"

#include <algorithm>
#include <cstdlib>

#include "battle_host.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "mission_goals.h"
#include "move_range.h"
#include "objectives.h"
#include "path_search.h"
#include "pause.h"
#include "radar_scan.h"
#include "screen_state.h"
#include "station_capture.h"
#include "turn_sequence.h"
#include "unit_classes.h"

namespace hv {

// Does not return: the exception leaves the whole chain of order calls, so nothing after the call
// touches a mission that is over.
void EndMissionAndUnwind() {
  EndMission();
  throw MissionEnded{};
}

namespace {

bool IsComputerUnit(TUnitId id) { return id > EnemyUnitBase; }

// Cells a unit may move in one turn; the reach window caps what technology adds.
int MoveSpeed(const TUnitRecord& unit) { return std::min(int{unit.Speed}, MaxReach); }


bool EscortOnDestination(TUnitId id) { return Objectives[1].Kind == ObjectiveEscort && EscortArrived(id); }

// A computer aircraft does not move: it blinks out while it scans, if it was seen.
void AircraftScan(TUnitId id) {
  TUnitRecord& unit = UnitTable[id];
  const bool wasVisible = unit.Visible != 0;
  if (wasVisible) {
    Pause(200);
    // The aircraft is gone from the screen alone; its position and its id in MapGrid stay as they
    // are during the scan.
    unit.Visible = 0;
    Host().DrawTerrainCell(unit.Under, unit.X, unit.Y);
    CopyCellToView(unit.X, unit.Y);
    Pause(900);
  }
  RadarScan(id, 1);
  if (wasVisible) {
    unit.Visible = 1;
    Host().DrawUnit(id);
    CopyCellToView(unit.X, unit.Y);
  }
}

void Move(TUnitId id) {
  TUnitRecord& unit = UnitTable[id];
  if (unit.X == unit.DestX && unit.Y == unit.DestY) {
    HideMoveRange(id);  // STAND
    return;
  }
  if (IsFixedClass(unit.Class) || unit.Order == OrderHold) return;

  // Has to precede the steps, as the highlighted square is worked out from the present cell, Speed
  // and Energy, and StepUnit changes the cell and the Energy.
  if (IsPlayerUnit(id) && GroupMode == 0) HideMoveRange(id);
  ChooseWaypoint(id);
  TPath path;
  int n = 0;
  // A 0 in either coordinate means there is no cell to go to; n then stays 0 and the unit stays
  // where it is.
  if (unit.DestX * unit.DestY != 0) {
    FindPath(unit.X, unit.Y, unit.DestX, unit.DestY, unit.Speed, path);
    n = PathLength(path);
  }
  if (n == 0) return;

  if (IsPlayerUnit(id)) Host().PlaySoundEffect(unit.Class);
  if (id == SelectedUnit) Host().ShowUnitCard(id, true);
  const bool paced = IsPlayerUnit(id) && !IsAircraftClass(unit.Class);
  for (int i = 1; i <= n; ++i) {
    StepUnit(id, unit.X, unit.Y, path[i].X, path[i].Y, path[i].Heading, false);
    if (IsTwoCellClass(unit.Class)) {
      const TUnitId rear = static_cast<TUnitId>(id + RearCellOffset);
      // The second cell follows into path[i - 1], which the front has just left, so path[0] must
      // be the start cell. The front steps first; otherwise the rear would take the front's id as
      // its Under. Being silent, the rear step neither costs energy nor touches the hull marks.
      StepUnit(rear, UnitTable[rear].X, UnitTable[rear].Y, path[i - 1].X, path[i - 1].Y, path[i].Heading, true);
    }
    if (paced && i < n) Pause(18);
  }
}

}  // namespace

void ExecuteOrder(TUnitId id) {
  if (id == 0) return;
  TUnitRecord& unit = UnitTable[id];
  unit.Acted = 1;
  Host().SetRepairEnabled(false);

  const bool player = IsPlayerUnit(id);
  if (player) Host().DrawStatusStrip();
  if (IsComputerUnit(id)) HoveredEnemy = 0;

  if (player && IsAircraftClass(unit.Class)) {
    unit.TargetX = unit.X;  // take-off cell, flown back to at the end of the phase
    unit.TargetY = unit.Y;
  }
  if (IsComputerUnit(id) && IsAircraftClass(unit.Class)) {
    // A computer aircraft ends its order with the scan: it takes no stations and has no path to
    // walk.
    AircraftScan(id);
    return;
  }

  Move(id);

  bool scanned = false;
  // An escort that has arrived is about to leave the map, so it does not scan.
  if (HasRadarClass(unit.Class) && !(player && EscortOnDestination(id))) {
    RadarScan(id, 1);
    scanned = true;
  }
  if (player) {
    Pause(200);
    RangeCircleShown = 0;
  }
  if (scanned) DrawRangeCircle(id);  // erases the circle the scan drew

  CheckCaptures(id, player ? 2 : 1);
  if (IsComputerUnit(id) && unit.Order != OrderHold && Objectives[1].Kind == ObjectiveTakeMajorStations &&
      TurnNumber < 4) {
    CheckStationGarrison(id);
  }
  // Stands before the goal check, so that this arrival is already counted when the mission is
  // graded.
  if (Objectives[1].Kind == ObjectiveEscort && EscortArrived(id)) CompleteEscort(id);
  // Clears the waypoint; left in place, it would equal the unit's cell and be read as STAND next
  // time.
  unit.DestX = 0;
  unit.DestY = 0;

  if (player) CheckMissionGoals();
  // Tested for both sides, since MissionOver can be set outside the goal check, as AbortMission
  // does.
  if (MissionOver != 0) EndMissionAndUnwind();
  if (GroupMode == 0 && id < PlayerUnitBase + 90 && !IsFixedClass(unit.Class)) SelectNextUnit();
}

// Replaces DestX and DestY with this turn's waypoint, so the far destination is gone afterwards.
void ChooseWaypoint(TUnitId id) {
  TUnitRecord& unit = UnitTable[id];
  // Needed although the flood clears the grid too: for a unit with Speed 0 FindMoveRange returns
  // at once, and the marks of another unit would remain.
  ClearReachGrid();
  FindMoveRange(id, 1);

  const int x0 = unit.X, y0 = unit.Y;
  const int tx = unit.DestX, ty = unit.DestY;
  const int s = MoveSpeed(unit);
  const int xlo = ClampToMapX(x0 - s), xhi = ClampToMapX(x0 + s);
  const int ylo = ClampToMapY(y0 - s), yhi = ClampToMapY(y0 + s);

  int wx = tx, wy = ty;
  if (!(xlo <= tx && tx <= xhi && ylo <= ty && ty <= yhi)) {
    // A target outside the square is approached to the edge on its longer axis and half the
    // distance on the other. From (10, 10) with speed 5 towards (14, 30), wy becomes 15 and wx 10
    // + 4 / 2 = 12.
    if (std::abs(ty - y0) > std::abs(tx - x0)) {
      wy = std::abs(ylo - ty) <= std::abs(yhi - ty) ? ylo : yhi;
      wx = std::clamp(x0 + (tx - x0) / 2, xlo, xhi);
    } else {
      wx = std::abs(xlo - tx) <= std::abs(xhi - tx) ? xlo : xhi;
      wy = std::clamp(y0 + (ty - y0) / 2, ylo, yhi);
    }
  }
  const TCell cell = NearestFreeCell(id, wx, wy);
  unit.DestX = static_cast<std::uint8_t>(cell.X);
  unit.DestY = static_cast<std::uint8_t>(cell.Y);
}

TCell NearestFreeCell(TUnitId id, int wx, int wy) {
  const TUnitRecord& unit = UnitTable[id];
  const int dx0 = wx - unit.X;
  const int dy0 = wy - unit.Y;
  const int s = MoveSpeed(unit);
  if (IsReachable(dx0, dy0) && IsSpacedCell(id, wx, wy)) return {wx, wy};

  // Searches growing squares around the waypoint and takes the first fit, lowest x and then lowest
  // y. The waypoint lies within s of the unit, so a reachable cell is at most 2s away from it and
  // the loop covers them all.
  for (int r = 1; r <= 2 * s + 1; ++r) {
    // A side of the square whose edge lies beyond the unit's speed collapses to the waypoint's line.
    const int ilo = std::abs(dx0 - r) > s ? 0 : -r;
    const int ihi = std::abs(dx0 + r) > s ? 0 : r;
    const int jlo = std::abs(dy0 - r) > s ? 0 : -r;
    const int jhi = std::abs(dy0 + r) > s ? 0 : r;
    for (int i = ilo; i <= ihi; ++i) {
      for (int j = jlo; j <= jhi; ++j) {
        if (IsReachable(dx0 + i, dy0 + j) && IsSpacedCell(id, wx + i, wy + j)) return {wx + i, wy + j};
      }
    }
  }
  return {};
}

bool IsSpacedCell(TUnitId id, int x, int y) {
  // Computer units keep one cell clear between each other. The unit's own two cells do not count,
  // as they move along, and station attackers and classes 20 and 30 are exempt.
  if (id < EnemyUnitBase) return true;
  const TUnitRecord& unit = UnitTable[id];
  if (unit.Order == OrderAttackStation || unit.Class == 20 || unit.Class == 30) return true;
  for (int cx = x - 1; cx <= x + 1; ++cx) {
    for (int cy = y - 1; cy <= y + 1; ++cy) {
      if (!OnMap(cx, cy)) continue;
      const TMapValue v = MapGrid[cx][cy];
      if (v > EnemyUnitBase && v != id && v != id + RearCellOffset) return false;
    }
  }
  return true;
}

void StepUnit(TUnitId id, int oldX, int oldY, int newX, int newY, std::uint8_t heading, bool silent) {
  if (newX == 0 || newY == 0) return;
  TUnitRecord& unit = UnitTable[id];

  auto nearEdge = [](int v, int scroll) {
    return (v >= scroll && v <= scroll + 2) || (v >= scroll + 12 && v <= scroll + 16);
  };
  const bool frame = id < EnemyUnitBase && (nearEdge(oldX, ScrollX) || nearEdge(oldY, ScrollY));
  if (frame) Host().DrawMinimapFrame();  // erased here, drawn again below
  if (!(IsComputerUnit(id) && unit.Visible == 0)) Host().UpdateMinimapCells(oldX, oldY, newX, newY);

  const bool twoCell = IsTwoCellClass(unit.Class);
  // Removes the marks of the old diagonal while Heading and position still describe it; the new
  // ones are set at the end, from the new position.
  if (!silent && twoCell && unit.Heading % 2 == 1) UpdateHullMarks(id, true);
  unit.Heading = heading;
  // Read before the id is written there, because this value becomes the unit's new Under.
  const TMapValue v = MapGrid[newX][newY];

  MapGrid[oldX][oldY] = unit.Under;
  if (unit.Under > PlayerUnitBase) {
    Host().DrawUnit(unit.Under);
  } else {
    Host().DrawTerrainCell(unit.Under, oldX, oldY);
  }
  CopyCellToView(oldX, oldY);

  // DrawUnit gets just the id, so the record must hold the new cell before the call. The same
  // values are stored again below for units that are hidden or off screen.
  if (IsOnScreen(newX, newY) && unit.Visible != 0) {
    unit.Under = v;
    unit.X = static_cast<std::uint8_t>(newX);
    unit.Y = static_cast<std::uint8_t>(newY);
    Host().DrawUnit(id);
    CopyCellToView(newX, newY);
  }
  MapGrid[newX][newY] = id;
  unit.Under = v;
  unit.X = static_cast<std::uint8_t>(newX);
  unit.Y = static_cast<std::uint8_t>(newY);

  if (IsPlayerUnit(id) && !silent && !IsAircraftClass(unit.Class)) {
    // Energy stops at 1, which leaves the unit a reach of one cell: five steps from 5 give 4, 3,
    // 2, 1, 1.
    if (unit.Energy > 1) --unit.Energy;
    Host().DrawStatBar(id, StatRow::Energy, StatBarLayout::Card);
  }
  if (frame) Host().DrawMinimapFrame();
  if (!silent && twoCell && heading % 2 == 1) UpdateHullMarks(id, false);
}

}  // namespace hv
