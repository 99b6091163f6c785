/*
 * Scans a 7 by 7 pattern around a unit, collects what it meets in the shared ScanContacts, whose
 * entry 0 is the count, and passes that list to the player's fire-order wait or to the computer's
 * fire. Each live unit's scan empties the list first, so a caller that lets another scan run must
 * work on a copy. A second path hides shown computer ships again: HideEnemies leaves a marker in
 * the code under a ship, and RestoreLastSeenMarkers must undo the old markers before new ones are
 * made.
 */
#include "radar_scan.h"

#include <vector>

#include "battle_host.h"
#include "fire.h"
#include "map_geometry.h"
#include "move_range.h"
#include "objectives.h"
#include "pause.h"
#include "radar_patterns.h"
#include "screen_state.h"
#include "unit_classes.h"

namespace hv {

namespace {

bool IsComputerId(TUnitId id) { return id > EnemyUnitBase; }

// Returned by value, so the ids stay fixed while ScanContacts is refilled or sorted.
std::vector<TUnitId> ContactList() {
  std::vector<TUnitId> list;
  for (int i = 1; i <= ScanContacts[0]; ++i) list.push_back(ScanContacts[i]);
  return list;
}

// A cell of the contact (a ship's rear cell too) that a right click can fire at: on the map,
// shown, and seen by the scanner.
bool CanFireAtContact(TUnitId s, TUnitId c) {
  auto open = [s](TUnitId cell) {
    const TUnitRecord& u = UnitTable[cell];
    return u.Class > 0 && u.X > 0 && u.Visible == 1 && CanSeeUnit(s, cell);
  };
  if (open(c)) return true;
  // The rear cell has its own record at id + RearCellOffset, so a ship can be a target through its
  // rear while its main cell fails the test.
  return IsTwoCellClass(UnitTable[c].Class) && open(static_cast<TUnitId>(c + RearCellOffset));
}

bool CanFireAtSomeContact(TUnitId s, const std::vector<TUnitId>& contacts) {
  for (TUnitId c : contacts)
    if (CanFireAtContact(s, c)) return true;
  return false;
}

// The player is held in the wait only while a click can end it: a contact he can still fire at.
void PlayerContacts(TUnitId s, const std::vector<TUnitId>& contacts) {
  // All contacts are revealed before the wait, because CanFireAtContact accepts only units with
  // Visible 1.
  for (TUnitId c : contacts) ReportNewContact(c);
  // Tested again after each finished order: the wait starts anew until the scanner has no Fire
  // left or no contact remains open to it.
  while (UnitTable[s].Fire > 0 && CanFireAtSomeContact(s, contacts)) {
    OrderMode = 2;
    Host().SetHQEnabled(false);
    // A mission that ends inside the wait unwinds through here (MissionEnded).
    while (OrderMode == 2) Host().WaitForFireOrders();
  }
}

// Spends the scanner's Fire on one contact until it is dead, then turns to the next. A scanner
// without Fire shoots at nothing but still records its sightings at the end.
void ComputerContacts(TUnitId s) {
  // Sorting rewrites ScanContacts in place, so it must come before ContactList takes its copy.
  if (ScanContacts[0] >= 2) SortContacts();
  for (TUnitId c : ContactList()) {
    if (UnitTable[s].Fire == 0) break;
    if (UnitTable[c].Alive == 0) continue;
    FireAtUnit(s, c);
    ReportUnderAttack(s, c);
    while (UnitTable[c].Alive != 0 && UnitTable[s].Fire > 0) FireAtUnit(s, c);
  }
  RememberSightings();
}

}  // namespace


void RadarScan(TUnitId u, std::uint8_t mark) {
  // Both are reset before the Alive test, so even the scan of a dead unit changes them.
  OrderMode = 1;
  NewContactSeen = 0;
  TUnitRecord& unit = UnitTable[u];
  if (unit.Alive == 0) return;
  ScanContacts.Fill(0);
  int cx = unit.X, cy = unit.Y;
  // A computer aircraft looks around its target cell, not around the cell it stands on.
  if (IsComputerId(u) && IsAircraftClass(unit.Class)) {
    cx = unit.TargetX;
    cy = unit.TargetY;
  }
  const TRadarPattern& mask = RadarPatternFor(unit.Radar);
  bool computer = IsComputerId(u);
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      if (mask[dx][dy] == 0) continue;
      int x = cx + dx, y = cy + dy;
      if (!OnMap(x, y)) continue;
      TMapValue v = MapGrid[x][y];
      // For a player unit mark 0 adds no contacts, so ProcessContacts is not reached. A computer
      // unit gathers contacts with either mark.
      if (!computer) {
        if (mark == 1) {
          if (v > EnemyUnitBase) AddContact(u, v, false);
          MarkCoverage(x, y, v, u);
        } else {
          ClearCoverage(x, y, v);
        }
        CopyCellToView(x, y);
      } else if (v > PlayerUnitBase && v < EnemyUnitBase) {
        AddContact(u, v, true);
      }
    }
  }
  if (mark == 1) {
    DrawRangeCircle(u);
    if (!computer && IsFixedClass(unit.Class)) Pause(250);
    if (!computer) RangeCircleShown = 1;
  }
  if (ScanContacts[0] > 0) ProcessContacts(u);
}

void ProcessContacts(TUnitId s) {
  if (IsComputerId(s)) {
    ComputerContacts(s);
  } else {
    // A copy: a scan nested inside the fire-order wait refills ScanContacts with its own.
    PlayerContacts(s, ContactList());
  }
}

// A selection sort that puts the highest class first; equal classes keep their order. If either
// objective has a destination, contacts of a target class get key 200 and go ahead, the last one
// found first. Classes 5, 9, 5 give 9, 5, 5; with target class 5 the third contact leads, then the
// first, then the 9.
void SortContacts() {
  int n = ScanContacts[0];
  std::vector<TUnitId> left(ContactList());
  std::vector<TUnitId> sorted;
  bool escort = Objectives[1].Destination != 0 || Objectives[2].Destination != 0;
  for (int pass = 0; pass < n; ++pass) {
    int best = -1;
    int key = 0;
    for (int i = 0; i < static_cast<int>(left.size()); ++i) {
      if (left[i] == 0) continue;
      int c = UnitTable[left[i]].Class;
      if (c > key) {
        key = c;
        best = i;
      }
      if (escort && (c == Objectives[1].TargetClass || c == Objectives[2].TargetClass)) {
        key = 200;
        best = i;
      }
    }
    if (best < 0) break;
    sorted.push_back(left[static_cast<std::size_t>(best)]);
    left[static_cast<std::size_t>(best)] = 0;
  }
  for (int i = 1; i <= n; ++i)
    ScanContacts[i] = i <= static_cast<int>(sorted.size()) ? sorted[static_cast<std::size_t>(i - 1)] : 0;
}

// Entry 0 of SightedPlayerUnits is the count and 1..30 hold ids without duplicates. A contact with
// X 0 is off the map and is skipped.
void RememberSightings() {
  for (TUnitId c : ContactList()) {
    if (UnitTable[c].X == 0) continue;
    bool listed = false;
    for (int k = 1; k <= 30; ++k)
      if (SightedPlayerUnits[k] == c) listed = true;
    if (listed) continue;
    // Takes the first empty slot. With all 30 taken the loop ends, and the sighting is dropped
    // with the count unchanged.
    for (int k = 1; k <= 30; ++k) {
      if (SightedPlayerUnits[k] == 0) {
        SightedPlayerUnits[k] = c;
        SightedPlayerUnits[0] = static_cast<TUnitId>(SightedPlayerUnits[0] + 1);
        break;
      }
    }
  }
}

void ReportNewContact(TUnitId e) {
  TUnitRecord& unit = UnitTable[e];
  // A contact already shown returns here, so repeated scans do not log it again.
  if (unit.Visible != 0 || unit.Alive == 0) return;
  DrawRangeCircle(SelectedUnit);
  NewContactSeen = 1;
  unit.Visible = 1;
  Host().DrawUnit(e);
  CopyCellToView(unit.X, unit.Y);
  // A reveal passes 0, 0 as the first pair of cells; HideEnemies passes it as the second.
  Host().UpdateMinimapCells(0, 0, unit.X, unit.Y);
  if (IsTwoCellClass(unit.Class)) {
    TUnitId rear = static_cast<TUnitId>(e + RearCellOffset);
    TUnitRecord& r = UnitTable[rear];
    r.Visible = 1;
    Host().DrawUnit(rear);
    CopyCellToView(r.X, r.Y);
    Host().UpdateMinimapCells(0, 0, r.X, r.Y);
    if (unit.Heading % 2 == 1) UpdateHullMarks(e, false);
  }
  DrawRangeCircle(SelectedUnit);
  Host().AddLogLine("New contact: " + ClassTable[unit.Class].Code + " " + TrimmedName(unit));
}

void HideEnemies() {
  // Must run first: it empties the marker list and puts the real symbols back, which
  // PushLastSeenMarker then saves. Otherwise an old marker could be saved as if it were the map's
  // own symbol.
  RestoreLastSeenMarkers();
  for (int k = 1; k <= EnemyUnitCount; ++k) {
    auto id = static_cast<TUnitId>(EnemyUnitBase + k);
    TUnitRecord& unit = UnitTable[id];
    if (unit.Alive == 0 || unit.Visible != 1) continue;
    if (IsAircraftClass(unit.Class) || IsFixedClass(unit.Class)) continue;
    int x = unit.X, y = unit.Y;
    unit.Visible = 0;
    // MapGrid keeps the unit's id; only the code in Under changes, and that code is drawn in place
    // of the ship.
    unit.Under = PushLastSeenMarker(id);
    Host().DrawTerrainCell(unit.Under, x, y);
    CopyCellToView(x, y);
    Host().UpdateMinimapCells(x, y, 0, 0);
    if (IsTwoCellClass(unit.Class)) {
      // The rear cell gets no marker, so its Under is drawn unchanged.
      TUnitRecord& r = UnitTable[id + RearCellOffset];
      r.Visible = 0;
      Host().DrawTerrainCell(r.Under, r.X, r.Y);
      CopyCellToView(r.X, r.Y);
      Host().UpdateMinimapCells(r.X, r.Y, 0, 0);
      if (unit.Heading % 2 == 1) UpdateHullMarks(id, false);
    }
  }
}

TCellCode PushLastSeenMarker(TUnitId u) {
  const TUnitRecord& unit = UnitTable[u];
  // Only a plain cell code can carry a marker.
  if (unit.Under > PlayerUnitBase) return unit.Under;
  TCellInfo info = DecodeCellCode(unit.Under);
  if (info.StationSymbol >= 1 && info.StationSymbol <= 4) return unit.Under;
  int n = LastSeenMarkers[0].X;
  // Full: the unit is hidden without a marker.
  if (n >= LastSeenMarkers.High) return unit.Under;
  n += 1;
  LastSeenMarkers[n] = TLastSeenMarker{unit.X, unit.Y, static_cast<std::uint16_t>(info.Symbol)};
  LastSeenMarkers[0].X = static_cast<std::uint8_t>(n);
  // Swaps the symbol part and keeps the rest: Under 1234 with Symbol 12 and WreckSymbol 5 becomes
  // 41 * 100 + 34 = 4134, while 12 is saved in the marker.
  return static_cast<TCellCode>((ClassTable[unit.Class].WreckSymbol + 36) * 100 + (unit.Under - info.Symbol * 100));
}

void RestoreLastSeenMarkers() {
  int n = LastSeenMarkers[0].X;
  for (int i = 1; i <= n && i <= LastSeenMarkers.High; ++i) {
    TLastSeenMarker m = LastSeenMarkers[i];
    TMapValue v = MapGrid[m.X][m.Y];
    // A reference to wherever the cell's code is kept, so the assignment below changes it in
    // place.
    std::uint16_t& holder = CellCodeHolder(m.X, m.Y);
    TCellInfo info = DecodeCellCode(holder);
    // Only the saved symbol returns; the rest comes from the present code. With Symbol 41 and
    // SavedSymbol 12, 4134 becomes 1234 again.
    auto code = static_cast<TCellCode>(m.SavedSymbol * 100 + (holder - info.Symbol * 100));
    holder = code;
    if (v > PlayerUnitBase) {
      Host().DrawUnit(v);
    } else {
      Host().DrawTerrainCell(code, m.X, m.Y);
    }
    CopyCellToView(m.X, m.Y);
  }
  // Also clears entry 0, whose X is the marker count.
  LastSeenMarkers.Fill(TLastSeenMarker{});
}

}  // namespace hv
