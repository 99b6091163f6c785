/*
 * Drives the cycle of a player's turn. StartPlayerTurn clears the Acted flags, refuels, lets the
 * fixed units act and selects a first unit; SelectNextUnit then passes the selection on until no
 * unit can take an order and calls EndPlayerPhase, which runs the enemy phase and calls
 * StartPlayerTurn again. The steps share SelectedUnit, the view origin ScrollX and ScrollY,
 * UnitTable and MapGrid, so a unit's position and its grid cell must change together.
 */
#include "turn_sequence.h"

#include <algorithm>
#include <cstdlib>

#include "battle_host.h"
#include "enemy_phase.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "mission_goals.h"
#include "move_range.h"
#include "orders.h"
#include "pause.h"
#include "radar_scan.h"
#include "screen_state.h"
#include "stations.h"
#include "tech_levels.h"
#include "unit_classes.h"

namespace hv {

namespace {


TUnitId PlayerId(int k) { return static_cast<TUnitId>(PlayerUnitBase + k); }

// The player's slots that the turn start walks: units and bought aircraft, within the band.
int TurnStartSlots() { return std::min(PlayerUnitCount + PlayerAircraftCount, MaxPlayerUnits); }

// X is 0 while a unit has no place on the map, so a live but unplaced unit is passed over.
bool CanTakeOrder(const TUnitRecord& u) { return u.Alive && !u.Acted && u.X > 0; }

void ShowTurnNotice() {
  NoticeCode = 1;
  Host().ShowNotice();
}

// The short pause runs even when wait is 0, giving the host a chance to flush the banner before
// long work starts. The banner stays up until the next one or HideBanner.
void Banner(const char* caption, Color background, Color text, int wait) {
  Host().SetBanner(caption, background, text, true);
  Pause(10);
  if (wait > 0) Pause(wait);
}

void HideBanner() { Host().SetBanner("", clBlack, clBlack, false); }

void MarkSelected(TUnitId id, bool selected) {
  UnitTable[id].Selected = selected ? 1 : 0;
  RedrawUnit(id);
}

std::string Trim(std::string_view s) {
  auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return "";
  auto e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

// Equal cells do not count, unlike in WithinOne, which accepts a unit standing on the very cell.
bool Adjacent(int ax, int ay, int bx, int by) {
  int dx = std::abs(ax - bx), dy = std::abs(ay - by);
  return dx <= 1 && dy <= 1 && (dx != 0 || dy != 0);
}

bool WithinOne(int ax, int ay, int bx, int by) { return std::abs(ax - bx) <= 1 && std::abs(ay - by) <= 1; }

void Refuel() {
  for (int k = 1; k <= TurnStartSlots(); ++k) {
    TUnitId id = PlayerId(k);
    TUnitRecord& u = UnitTable[id];
    if (!u.Alive || IsAircraftClass(u.Class) || IsAuxiliaryClass(u.Class)) continue;
    // Points serves only as a yes or no here; refueling fills the unit completely whatever its
    // value.
    TSupplySource supply = FindSupplySource(id);
    if (supply.Points == 0) continue;
    int full = ClassTable[u.Class].Energy + u.EnergyBonus;
    // With a full figure of 60, an ordinary unit at 55 is refueled and one at 56 is not. A war
    // star has to be down to 30 or less.
    bool refuel = IsWarStarClass(u.Class) ? u.Energy <= 30 : full - u.Energy >= 5;
    if (!refuel) continue;
    u.Energy = static_cast<std::uint8_t>(full);
    std::string source = supply.Source == 1 ? "station" : ClassTable[supply.Source].Name.str();
    Host().AddLogLine(ClassTable[u.Class].Code.str() + " " + Trim(u.Name.view()) + " refueled by " + source);
  }
}

// Fixed artillery and radars scan by themselves at the start of the turn.
void RunFixedUnits() {
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    TUnitId id = PlayerId(k);
    TUnitRecord& u = UnitTable[id];
    if (!u.Alive || !IsFixedClass(u.Class) || u.Acted || u.X * u.Y == 0) continue;
    SelectedUnit = id;
    CentreViewOnUnit(id);
    MarkSelected(id, true);
    ShowMoveRange(id, 1);
    Host().ShowUnitCard(id, true);
    // Alive is read again after the order, so a unit lost while carrying it out is not redrawn.
    ExecuteOrder(id);
    SelectionBlink = 0;
    if (UnitTable[id].Alive) MarkSelected(id, false);
  }
}

void SelectFound(TUnitId id) {
  SelectionBlink = 1;
  SelectedUnit = id;
  MarkSelected(id, true);
  UpdateRepairButton(id);
  Host().ShowUnitCard(id, true);
  ShowMoveRange(id, 1);
}

// The nearest unacted unit by rings round (cx, cy), inside the view: top row, bottom row, left
// column, right column.
TUnitId RingSearch(int cx, int cy) {
  auto candidate = [](int x, int y) -> TUnitId {
    // The bounds are tested before the grid is read, because rings near the map's edge reach
    // coordinates outside it.
    if (!IsVisibleCell(x, y) || x < 1 || x > 100 || y < 1 || y > 100) return 0;
    TMapValue v = MapGrid[x][y];
    if (!IsPlayerUnit(v)) return 0;
    // A rear cell holds the unit's id plus RearCellOffset. For slot 3 that is PlayerUnitBase +
    // RearCellOffset + 3, and the subtraction leads back to the record in slot 3.
    TUnitId id = v > PlayerUnitBase + RearCellOffset ? static_cast<TUnitId>(v - RearCellOffset) : v;
    return CanTakeOrder(UnitTable[id]) ? id : 0;
  };
  // Ring 0 is left out, so the centre cell itself is not tested. The rows include the corners and
  // the columns skip them: for j = 2 the columns run from cy - 1 to cy + 1.
  for (int j = 1; j <= 10; ++j) {
    for (int x = cx - j; x <= cx + j; ++x)
      if (TUnitId id = candidate(x, cy - j)) return id;
    for (int x = cx - j; x <= cx + j; ++x)
      if (TUnitId id = candidate(x, cy + j)) return id;
    for (int y = cy - j + 1; y <= cy + j - 1; ++y)
      if (TUnitId id = candidate(cx - j, y)) return id;
    for (int y = cy - j + 1; y <= cy + j - 1; ++y)
      if (TUnitId id = candidate(cx + j, y)) return id;
  }
  return 0;
}

}  // namespace

// When the window is inactive or the mission is over, nothing changes, not even the turn number.
void StartPlayerTurn() {
  if (!Host().IsBattleWindowActive() || MissionOver != 0) return;
  TurnNumber = static_cast<std::uint16_t>(TurnNumber + 1);

  TUnitId first_fixed = 0;
  for (int k = 1; k <= TurnStartSlots(); ++k) {
    TUnitId id = PlayerId(k);
    TUnitRecord& u = UnitTable[id];
    if (!u.Alive) continue;
    // This has to come before RunFixedUnits, which skips units that have acted.
    u.Acted = 0;
    RedrawUnit(id);
    if (first_fixed == 0 && IsFixedClass(u.Class)) first_fixed = id;
  }
  bool notice_shown = false;
  // With a fixed unit present the notice comes before the automatic scans; otherwise it waits
  // until the first unit is selected and drawn.
  if (first_fixed != 0) {
    SelectedUnit = first_fixed;
    ShowTurnNotice();
    notice_shown = true;
  }
  Refuel();
  RunFixedUnits();
  Host().DrawStatusStrip();

  // If no unit can take an order, SelectedUnit keeps its earlier value, hence the Alive test that
  // follows.
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    if (CanTakeOrder(UnitTable[PlayerId(k)])) {
      SelectedUnit = PlayerId(k);
      break;
    }
  }
  if (SelectedUnit != 0 && UnitTable[SelectedUnit].Alive) {
    TUnitId id = SelectedUnit;
    CentreViewOnUnit(id);
    UpdateRepairButton(id);
    MarkSelected(id, true);
    ShowMoveRange(id, 1);
    Host().ShowUnitCard(id, true);
  }
  if (!notice_shown) ShowTurnNotice();
}

// Searches in widening stages, each entered only while found is 0: rings round the previous unit,
// the whole view, cells just outside it, then the whole map. When all fail, the player phase ends
// without further input.
void SelectNextUnit() {
  if (!Host().IsBattleWindowActive()) return;
  TUnitId previous = SelectedUnit;
  SelectionBlink = 0;
  TUnitId found = 0;
  if (previous != 0) {
    if (UnitTable[previous].Alive) MarkSelected(previous, false);
    // A unit destroyed by its own order searches from (0, 0), the view's top-left corner.
    const TUnitRecord& p = UnitTable[previous];
    found = RingSearch(p.X, p.Y);
  }
  for (int k = 1; found == 0 && k <= PlayerUnitCount; ++k) {
    const TUnitRecord& u = UnitTable[PlayerId(k)];
    if (CanTakeOrder(u) && IsVisibleCell(u.X, u.Y)) found = PlayerId(k);
  }
  for (int i = 1; found == 0 && i <= 3; ++i) {
    for (int k = 1; k <= PlayerUnitCount; ++k) {
      const TUnitRecord& u = UnitTable[PlayerId(k)];
      if (!CanTakeOrder(u)) continue;
      if (IsVisibleCell(u.X, u.Y, i)) {
        found = PlayerId(k);
        // The frame is drawn before and after the scroll because a second drawing at the old place
        // erases it.
        Host().DrawMinimapFrame();
        // The view shows columns ScrollX + 1 to ScrollX + ViewColumns, so these steps scroll just
        // far enough. With ScrollX 10 and the unit at 9, ScrollX becomes 8 and the unit stands in
        // the first column.
        if (u.X <= ScrollX) ScrollX = u.X - 1;
        if (ScrollX + ViewColumns < u.X) ScrollX = u.X - ViewColumns;
        if (u.Y <= ScrollY) ScrollY = u.Y - 1;
        if (ScrollY + ViewRows < u.Y) ScrollY = u.Y - ViewRows;
        Host().DrawMapView();
        Host().DrawMinimapFrame();
        break;
      }
    }
  }
  for (int k = 1; found == 0 && k <= PlayerUnitCount; ++k) {
    if (CanTakeOrder(UnitTable[PlayerId(k)])) {
      found = PlayerId(k);
      Pause(150);
      CentreViewOnUnit(found);
    }
  }
  if (found != 0) {
    SelectFound(found);
  } else {
    EndPlayerPhase();
  }
}

void EndPlayerPhase() {
  Pause(500);
  Banner("END OF PLAYER PHASE", clNavy, clYellow, 1000);
  Banner("CLEARING RADAR RANGES", clNavy, clAqua, 700);
  HideBanner();

  for (int k = 1; k <= PlayerUnitCount; ++k) {
    TUnitId id = PlayerId(k);
    TUnitRecord& u = UnitTable[id];
    if (!u.Alive) continue;
    RadarScan(id, 0);
    // Fire is set afresh, whatever was left of it: a class figure of 6 with a technology level of
    // 2 gives 8.
    u.Fire = static_cast<std::uint8_t>(ClassTable[u.Class].Fire + GetTechLevel(OwnerPlayer, u.Class, TechFire));
    u.AttackMarks = 0;
    u.ArtilleryMark = 0;
  }
  // Aircraft fly home to their take-off cells: first every one leaves, then every one lands, so a
  // ship standing on a take-off cell ends up under the aircraft.
  auto away_from_home = [](const TUnitRecord& u) {
    // For aircraft, TargetX and TargetY hold the take-off cell; zero in either means there is no
    // cell to return to.
    return u.Alive && IsAircraftClass(u.Class) && u.X > 0 && u.TargetX > 0 && u.TargetY > 0 &&
           (u.X != u.TargetX || u.Y != u.TargetY);
  };
  bool flying[MaxPlayerUnits + 1] = {};
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    TUnitRecord& u = UnitTable[PlayerId(k)];
    if (!away_from_home(u)) continue;
    flying[k] = true;
    Host().UpdateMinimapCells(u.X, u.Y, u.TargetX, u.TargetY);
    MapGrid[u.X][u.Y] = u.Under;
    RedrawMapCell(u.X, u.Y);
  }
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    if (!flying[k]) continue;
    TUnitId id = PlayerId(k);
    TUnitRecord& u = UnitTable[id];
    // The cell's content must be saved before the id overwrites it, or the next departure could
    // not restore it.
    u.Under = MapGrid[u.TargetX][u.TargetY];
    u.X = u.TargetX;
    u.Y = u.TargetY;
    MapGrid[u.X][u.Y] = id;
    RedrawUnit(id);
  }
  HideEnemies();

  Banner("START OF ENEMY PHASE", clRed, clYellow, 1000);
  Banner("ENEMY PHASE", clRed, clBlack, 0);
  RunEnemyPhase();
  Pause(400);
  Banner("END OF ENEMY PHASE", clRed, clYellow, 900);
  HideBanner();

  CheckEndOfTurn();
  if (MissionOver != 0) EndMissionAndUnwind();
  StartPlayerTurn();
  Host().DrawMinimap();
  SelectionBlink = 1;
}

void SelectCurrentUnit(int x, int y) {
  TUnitId id = SelectedUnit;
  if (id == 0) return;
  UnitTable[id].Selected = 1;
  // A unit that has acted still gets its card, but no move range.
  if (!UnitTable[id].Acted) ShowMoveRange(id, 1);
  Host().DrawUnit(id);
  CopyCellToView(x, y);
  Host().ShowUnitCard(id, true);
  SelectionBlink = 1;
}

void DeselectCurrentUnit() {
  SelectionBlink = 0;
  if (SelectedUnit == 0) return;
  HideMoveRange(SelectedUnit);
  MarkSelected(SelectedUnit, false);
}

void CentreViewOnUnit(TUnitId id) {
  if (!Host().IsBattleWindowActive() || MissionOver != 0) return;
  const TUnitRecord& u = UnitTable[id];
  if (ScrollX < u.X && u.X < ScrollX + ViewColumns && ScrollY < u.Y && u.Y < ScrollY + ViewRows) return;
  Host().DrawMinimapFrame();
  // A unit at X = 30 gives ScrollX 23 and appears in the seventh column. At X = 3 the result is
  // -4, which the clamp below raises to 0.
  ScrollX = u.X - 7;
  ScrollY = u.Y - 7;
  ScrollX = std::min(std::max(ScrollX, 0), MapWidth - ViewColumns);
  ScrollY = std::min(std::max(ScrollY, 0), MapHeight - ViewRows);
  // A map narrower than the view keeps its origin at 0.
  ScrollX = std::max(ScrollX, 0);
  ScrollY = std::max(ScrollY, 0);
  Host().DrawMapView();
  Host().DrawMinimapFrame();
}

// Supply units are tried before stations, and the first match in slot order wins, not the nearest.
// A two-cell unit is also supplied through its rear cell, whose record lies RearCellOffset further
// on.
TSupplySource FindSupplySource(TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  bool two_cell = IsTwoCellClass(u.Class);
  const TUnitRecord* rear = two_cell ? &UnitTable[id + RearCellOffset] : nullptr;
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    const TUnitRecord& s = UnitTable[PlayerId(k)];
    int c = s.Class;
    if (!s.Alive || !IsSupplyClass(c) || s.X == 0) continue;
    bool near = Adjacent(s.X, s.Y, u.X, u.Y) || (rear && rear->X > 0 && WithinOne(s.X, s.Y, rear->X, rear->Y));
    if (!near) continue;
    // Classes up to 39 are all reported as source 35. Of the others, class 96 gives 4 points and
    // the rest 3.
    if (c <= 39) return {3, 35};
    return {c == 96 ? 4 : 3, c};
  }
  for (int k = 1; k <= StationCount(); ++k) {
    const TStation& st = StationTable[k];
    if (st.Owner != OwnerPlayer) continue;
    if (WithinOne(st.X, st.Y, u.X, u.Y) || (rear && rear->X > 0 && WithinOne(st.X, st.Y, rear->X, rear->Y))) {
      return {3, 1};
    }
  }
  return {};
}

void UpdateRepairButton(TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  // The search for a source stands last, so it is skipped for units that could not be repaired
  // anyway.
  bool enabled = !u.Acted && !IsAircraftClass(u.Class) && u.Shield < ClassTable[u.Class].Shield + u.ShieldBonus &&
                 FindSupplySource(id).Points > 0;
  Host().SetRepairEnabled(enabled);
}

}  // namespace hv
