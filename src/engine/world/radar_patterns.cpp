/*
 * Decides what a unit can detect and records the result, both as contacts and as painted coverage.
 * BuildRadarPatterns has to fill the masks before CanSeeUnit reads one through RadarPatternFor.
 * Contacts pass the class rule and are collected in the shared ScanContacts list, while coverage
 * goes through CellCodeHolder into the code kept beneath any unit on the cell, so the unit's id in
 * the map stays intact.
 */
#include "radar_patterns.h"

#include <cstdlib>

#include "battle_host.h"
#include "contacts.h"
#include "map_geometry.h"
#include "unit_classes.h"

namespace hv {

namespace {

bool Covered(int pattern, int dx, int dy) {
  int ax = std::abs(dx), ay = std::abs(dy);
  switch (pattern) {
    case 0: return ax + ay <= 1;
    case 1: return ax <= 1 && ay <= 1;
    case 2: return ax + ay <= 2;
    case 3: return ax <= 2 && ay <= 2 && !(ax == 2 && ay == 2);
    // The loops stop at 3, which cuts the tips off this diamond and leaves 37 of the 49 cells.
    default: return ax + ay <= 4;  // 4 and 5: the 7 x 7 octagon
  }
}

// Rebuilds the code from symbol, level and mark count. For 4371 (symbol 43, coverage 2 with
// highlight, one mark), level 3 gives 43 * 100 + 30 + 1 = 4331; the highlight is not carried over.
void WriteCoverage(int x, int y, TMapValue v, int level) {
  std::uint16_t& holder = CellCodeHolder(x, y);
  TCellInfo info = DecodeCellCode(holder);
  auto code = static_cast<TCellCode>(info.Symbol * 100 + level * 10 + info.MarkCount);
  holder = code;
  if (v > PlayerUnitBase) {
    Host().DrawUnit(v);
  } else {
    Host().DrawTerrainCell(code, x, y);
  }
}

}  // namespace

// Returns a reference, so an assignment through it changes the map or the Under field directly.
std::uint16_t& CellCodeHolder(int x, int y) {
  std::uint16_t* holder = &MapGrid[x][y];
  // A stack is never deeper than an aircraft on a ship; a loop in it is left to DecodeCellCode's error.
  for (int depth = 0; *holder > PlayerUnitBase && depth < 4; ++depth) holder = &UnitTable[*holder].Under;
  return *holder;
}

void BuildRadarPatterns() {
  for (int p = 0; p <= 5; ++p)
    for (int dx = -3; dx <= 3; ++dx)
      for (int dy = -3; dy <= 3; ++dy) RadarPatterns[p][dx][dy] = Covered(p, dx, dy) ? 1 : 0;
}

const TRadarPattern& RadarPatternFor(int radar) {
  return RadarPatterns[radar > LargestRadarPattern ? LargestRadarPattern : radar];
}

// Each test is a veto: a stealth target needs an anti-stealth observer, an aircraft an anti-air
// one, and a stealth observer detects no fixed class. Range plays no part here.
bool DetectionRule(int o, int t) {
  if (IsStealthClass(t) && !AntiStealthClasses.Contains(o)) return false;
  if (IsAircraftClass(t) && !AntiAirClasses.Contains(o)) return false;
  if (IsFixedClass(t) && IsStealthClass(o)) return false;
  return true;
}

bool CanSeeUnit(TUnitId observer, TUnitId target) {
  const TUnitRecord& o = UnitTable[observer];
  const TUnitRecord& t = UnitTable[target];
  if (!DetectionRule(o.Class, t.Class)) return false;
  const TRadarPattern& mask = RadarPatternFor(o.Radar);
  for (int dx = -3; dx <= 3; ++dx) {
    for (int dy = -3; dy <= 3; ++dy) {
      if (mask[dx][dy] == 0) continue;
      int x = o.X + dx, y = o.Y + dy;
      if (!OnMap(x, y)) continue;
      if (x == t.X && y == t.Y) return true;
    }
  }
  return false;
}

void AddContact(TUnitId scanner, TMapValue cell, bool playerTargets) {
  if (!DetectionRule(UnitTable[scanner].Class, UnitTable[cell].Class)) return;
  TUnitId base = playerTargets ? PlayerUnitBase : EnemyUnitBase;
  // The rear half of a two-cell ship has its own id, RearCellOffset above the main one. Reducing
  // it first lets the duplicate check below treat both halves as one contact.
  TUnitId m = cell > base + RearCellOffset ? static_cast<TUnitId>(cell - RearCellOffset) : cell;
  // Element 0 holds the count; the contacts themselves start at element 1.
  int n = ScanContacts[0];
  for (int i = 1; i <= n; ++i)
    if (ScanContacts[i] == m) return;
  if (n >= ScanContacts.High) return;  // full: the first 20 stay
  ScanContacts[n + 1] = m;
  ScanContacts[0] = static_cast<TUnitId>(n + 1);
}

void MarkCoverage(int x, int y, TMapValue cell, TUnitId scanner) {
  int c = UnitTable[scanner].Class;
  TCellInfo info = DecodeCellCode(CellCodeHolder(x, y));
  int level = info.Coverage;
  bool stealth = AntiStealthClasses.Contains(c);
  // Each row is indexed by the present level (0..4) and gives the new one, which is never lower.
  // An anti-stealth scan turns 1 into 2; a later anti-air scan of the same land cell turns 2 into
  // 4.
  static constexpr int kPlain[5] = {1, 1, 2, 3, 4};
  static constexpr int kAntiStealth[5] = {2, 2, 2, 4, 4};
  static constexpr int kLandAntiAir[5] = {3, 3, 4, 3, 4};
  int n = stealth ? kAntiStealth[level] : kPlain[level];
  if (info.Land && AntiAirClasses.Contains(c)) n = kLandAntiAir[level];
  WriteCoverage(x, y, cell, n);
}

void ClearCoverage(int x, int y, TMapValue cell) { WriteCoverage(x, y, cell, 0); }

}  // namespace hv
