/*
 * Carries out one shot and all that follows from it. FireAtUnit resolves a ship's second cell to
 * its main record, turns an artillery turret, takes the shield point, plays the explosion and
 * marks the target; at shield 0 it hands the target to DestroyUnit. That function awards points,
 * frees the cells and fills the loss log from which the mission goals are counted. FireOrderAtCell
 * leads in from the player's click, and ReportUnderAttack turns the stored marks into log lines.
 */
#include "fire.h"

#include <string>

#include "ai_groups.h"
#include "battle_host.h"
#include "contacts.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "move_range.h"
#include "pause.h"
#include "points.h"
#include "radar_patterns.h"
#include "radar_scan.h"
#include "screen_state.h"
#include "turn_sequence.h"
#include "unit_classes.h"

namespace hv {

namespace {

// A two-cell ship has a second record at its main id plus RearCellOffset, in the player's range
// and in the computer's alike.
bool IsRearId(TUnitId id) {
  return IsPlayerUnit(id) ? id > PlayerUnitBase + RearCellOffset : id > EnemyUnitBase + RearCellOffset;
}

void CopyUnitCell(TUnitId id) { CopyCellToView(UnitTable[id].X, UnitTable[id].Y); }

// The attacker's sound still plays when the shot hits a player unit: wait for it.
int SoundWait(int attackerClass) {
  int c = attackerClass;
  if (c >= 10 && c <= 19) return 1080;
  if (c >= 20 && c <= 39) return 322;
  if (c >= 40 && c <= 49) return 466;
  if (c >= 50 && c <= 59) return 416;
  if (c >= 60 && c <= 69) return 484;
  if (c >= 70 && c <= 89) return 1000;
  if (c >= 100 && c <= 109) return 420;
  return 0;
}

// Gives a unit's cell back to the map: what it covered is drawn and written there.
void TakeOffMap(TUnitId id) {
  TUnitRecord& u = UnitTable[id];
  int x = u.X, y = u.Y;
  u.Visible = 0;
  // Under can itself be a unit id, when this unit stood on another one's cell. That unit is then
  // drawn, and its id goes back into the grid below.
  if (u.Under > PlayerUnitBase) {
    Host().DrawUnit(u.Under);
  } else {
    Host().DrawTerrainCell(u.Under, x, y);
  }
  CopyCellToView(x, y);
  MapGrid[x][y] = u.Under;
  // Position 0,0 means off the map. Callers that still need the old cell must save it before this
  // call.
  u.X = 0;
  u.Y = 0;
  u.Alive = 0;
}

}  // namespace

std::string TrimmedName(const TUnitRecord& unit) {
  std::string_view name = unit.Name.view();
  std::size_t first = name.find_first_not_of(' ');
  // A name of blanks alone ends here; the substring below needs a first and a last character.
  if (first == std::string_view::npos) return "";
  std::size_t last = name.find_last_not_of(' ');
  return std::string(name.substr(first, last - first + 1));
}

void FireAtUnit(TUnitId a, TUnitId t) {
  // h is the cell that was hit, m the main record with shield and marks, and o the ship's other
  // cell. A hit on the second cell thus gives h = t, m = t - RearCellOffset and o = m.
  TUnitId h = t;
  auto m = static_cast<TUnitId>(IsRearId(t) ? t - RearCellOffset : t);
  TUnitRecord& attacker = UnitTable[a];
  TUnitRecord& target = UnitTable[m];
  if (attacker.Fire == 0 || target.Alive == 0) return;
  bool twoCell = IsTwoCellClass(target.Class);
  auto o = static_cast<TUnitId>(h == m ? m + RearCellOffset : m);

  CentreViewOnUnit(m);
  if (IsArtilleryClass(attacker.Class)) TurnTurret(a, attacker.X, attacker.Y, target.X, target.Y);

  // The test keeps the byte from wrapping from 0 to 255. A shield of 1 drops to 0 and the target
  // is destroyed; a target already at 0 is destroyed as well.
  if (target.Shield > 0) target.Shield = static_cast<std::uint8_t>(target.Shield - 1);
  bool destroyed = target.Shield == 0;
  Host().PlaySoundEffect(destroyed ? 250 : attacker.Class + 100);

  // DrawRangeCircle inverts pixels, so the calls go in pairs around the drawing: the first takes
  // the circle away, the second puts it back, and an odd number would leave a stray circle. The
  // hit cell shows frames 0 to 4, or 5 to 9 on destruction, when the other cell runs one frame
  // behind with 4 to 8.
  for (int f = 1; f <= 5; ++f) {
    DrawRangeCircle(a);
    Host().DrawUnit(h);
    Host().DrawExplosionFrame(destroyed ? f + 4 : f - 1);
    CopyUnitCell(h);
    if (twoCell) {
      Host().DrawUnit(o);
      if (destroyed) Host().DrawExplosionFrame(f + 3);
      CopyUnitCell(o);
    }
    DrawRangeCircle(a);
    Pause(60);
  }
  // Draws the units once more to wipe off the last explosion frame.
  DrawRangeCircle(a);
  Host().DrawUnit(h);
  CopyUnitCell(h);
  if (twoCell) {
    Host().DrawUnit(o);
    CopyUnitCell(o);
  }
  DrawRangeCircle(a);

  // Cannot wrap below 0, because an attacker without a shot returned at the top.
  attacker.Fire = static_cast<std::uint8_t>(attacker.Fire - 1);
  target.PatrolPasses = 100;
  RecordAttackMarks(a, m);

  if (destroyed) {
    DrawRangeCircle(a);
    DestroyUnit(m);
    DrawRangeCircle(a);
  }

  if (IsPlayerUnit(a)) {
    // Read after DestroyUnit, which clears Alive, so no bar or card is drawn for a target that has
    // just gone.
    bool alive = target.Alive != 0;
    if (GroupMode == 0) {
      Host().DrawStatBar(a, StatRow::Fire, StatBarLayout::Narrow);
      if (alive) Host().DrawStatBar(m, StatRow::Shield, StatBarLayout::Narrow);
    } else {
      Host().ShowUnitCard(a, true);
      if (alive) Host().ShowUnitCard(m, true);
    }
  }
  if (IsPlayerUnit(m)) {
    int wait = destroyed ? 1560 : SoundWait(attacker.Class);
    if (wait > 0) Pause(wait);
  }
}

void TurnTurret(TUnitId u, int fx, int fy, int tx, int ty) {
  int dx = tx - fx, dy = ty - fy;
  // Headings count eighth turns from 0 at +x through 2 at +y, 4 at -x and 6 at -y; odd values are
  // diagonals.
  int aim;
  if (dx > 0) {
    aim = dy < 0 ? 7 : (dy == 0 ? 0 : 1);
  } else if (dx < 0) {
    aim = dy < 0 ? 5 : (dy == 0 ? 4 : 3);
  } else if (dy != 0) {
    aim = dy < 0 ? 6 : 2;
  } else {
    return;  // the same cell: no direction to face
  }
  TUnitRecord& unit = UnitTable[u];
  int h = unit.Heading;
  // Finds the shorter way round; a half turn goes upwards, as 4 steps are tried in the first loop.
  // From heading 7 to aim 1 it finds i = 2 and passes 7, 0, 1. If the turret already faces the
  // aim, count stays 0 and nothing is drawn.
  int step = 0, count = 0;
  for (int i = 1; i <= 4 && count == 0; ++i)
    if ((h + i) % 8 == aim) { step = 1; count = i; }
  for (int j = 1; j <= 3 && count == 0; ++j)
    if ((h - j + 8) % 8 == aim) { step = -1; count = j; }
  for (int i = 1; i <= count; ++i) {
    unit.Heading = static_cast<THeading>((h + step * i + 8) % 8);
    Host().DrawUnit(u);
    CopyUnitCell(u);
    Pause(120);
  }
}

void RecordAttackMarks(TUnitId a, TUnitId m) {
  int c = UnitTable[a].Class;
  TUnitRecord& target = UnitTable[m];
  // AttackMarks packs three marks into decimal digits, and a hit replaces one digit and keeps the
  // others: 20 becomes 120 when the hundreds are set. The highest value, 123, still fits the byte.
  int hundreds = target.AttackMarks / 100;
  int tens = target.AttackMarks / 10 % 10;
  int units = target.AttackMarks % 10;
  if (IsStealthClass(c)) units = 3;
  else if (c >= 20 && c <= 69) tens = 2;
  else if (c >= 70 && c <= 89) hundreds = 1;
  else if (IsFixedClass(c) && IsPlayerUnit(m)) target.ArtilleryMark = 4;
  target.AttackMarks = static_cast<std::uint8_t>(hundreds * 100 + tens * 10 + units);
}

void DestroyUnit(TUnitId m) {
  TUnitRecord& unit = UnitTable[m];
  bool player = IsPlayerUnit(m);
  int cls = unit.Class;
  AwardPoints(player ? EventPlayerUnitLost : EventEnemyDestroyed, unit.Class);
  if (player) {
    Host().AddLogLine(ClassTable[cls].Code + " " + TrimmedName(unit) + "     " + "destroyed" + " at " +
                      std::to_string(unit.X) + "-" + std::to_string(unit.Y));
    Host().RepaintMessageLog();
  }
  Host().ShowUnitCard(m, false);
  // Must come before TakeOffMap clears the position. Just the diagonal, odd headings carry hull
  // marks.
  if (IsTwoCellClass(cls) && unit.Heading % 2 == 1) UpdateHullMarks(m, true);
  if (player) {
    for (int k = 1; k <= 30; ++k) {
      // Entry 0 counts the others. A lost unit's place becomes 0 and the later ones do not move
      // up, so all 30 places are searched.
      if (SightedPlayerUnits[k] != m) continue;
      SightedPlayerUnits[k] = 0;
      if (SightedPlayerUnits[0] > 0) SightedPlayerUnits[0] = static_cast<TUnitId>(SightedPlayerUnits[0] - 1);
    }
  }
  int x = unit.X, y = unit.Y;
  TakeOffMap(m);
  // The group shrinks with its units, and when the last one is lost its fields go back to the
  // empty state.
  if (!IsFixedClass(cls) && !player && unit.Group != 0) {
    TAiGroup& group = AiGroups[unit.Group];
    if (group.MemberCount > 0) group.MemberCount = static_cast<std::uint8_t>(group.MemberCount - 1);
    if (group.MemberCount == 0) {
      group.Sector = 0;
      group.Zone = 0;
      group.Status = 'H';
      group.Members.Fill(0);
      group.Age = 0;
      group.TurnsInZone = 0;
    }
  }
  Host().UpdateMinimapCells(x, y, 0, 0);
  if (IsTwoCellClass(cls)) {
    // The second cell has its own position and Under value, so it is given back separately.
    auto rear = static_cast<TUnitId>(m + RearCellOffset);
    int rx = UnitTable[rear].X, ry = UnitTable[rear].Y;
    TakeOffMap(rear);
    Host().UpdateMinimapCells(rx, ry, 0, 0);
  }
  if (!IsFixedClass(cls)) {
    // The Class of entry 0 holds the number of losses logged, and the entries follow from 1. Fixed
    // classes are not logged.
    int n = LossLog[0].Class;
    // A full log keeps its first 101 losses.
    if (n < LossLog.High) {
      LossLog[n + 1] = TLossEntry{static_cast<std::uint8_t>(cls),
                                  static_cast<std::uint8_t>(player ? OwnerPlayer : OwnerComputer)};
      LossLog[0].Class = static_cast<std::uint8_t>(n + 1);
    }
  }
  if (player) Host().DrawStatusStrip();
}

void ReportUnderAttack(TUnitId a, TUnitId t) {
  int c = UnitTable[a].Class;
  const TUnitRecord& unit = UnitTable[t];
  // Splits the digits that RecordAttackMarks packed. The attacker's kind is named when the
  // matching digit is set, so the hit has to be recorded first.
  int hundreds = unit.AttackMarks / 100;
  int tens = unit.AttackMarks / 10 % 10;
  int units = unit.AttackMarks % 10;
  std::string word;
  if (IsStealthClass(c)) {
    if (units != 0) word = " stealth ";
  } else if ((c >= 20 && c <= 34) || (c >= 40 && c <= 69)) {
    if (tens != 0) word = " ship ";
  } else if (IsWarStarClass(c)) {
    if (tens != 0) word = " WarStar ";
  } else if (c >= 70 && c <= 81) {
    if (hundreds != 0) word = " fighter ";
  } else if (c >= 82 && c <= 85) {
    if (hundreds != 0) word = " interceptor ";
  } else if (c >= 86 && c <= 89) {
    if (hundreds != 0) word = " bomber ";
  } else if (IsFixedClass(c)) {
    if (unit.ArtilleryMark != 0) word = " artillery ";
  }
  // Lines go in at the top: the "-under" line first, so that the unit line ends above it.
  Host().AddLogLine("          -under" + word + "attack");
  Host().AddLogLine(ClassTable[unit.Class].Code + " " + TrimmedName(unit));
  Host().RepaintMessageLog();
}

bool FireOrderAtCell(int x, int y) {
  if (!OnMap(x, y)) return false;
  TMapValue v = MapGrid[x][y];
  bool computer = v > EnemyUnitBase;
  bool special = v > PlayerUnitBase + 90 && v < PlayerUnitBase + 100;
  // Past this line v is a unit id and can index UnitTable; a terrain code or an ordinary player
  // unit has been turned away.
  if (!computer && !special) return false;
  if (UnitTable[v].Visible != 1 || OrderMode != 2 || !CanSeeUnit(SelectedUnit, v)) return false;
  FireAtUnit(SelectedUnit, v);
  // A refused click returns earlier and leaves OrderMode at 2, so the fire order is still awaited.
  OrderMode = 1;
  Host().SetHQEnabled(true);
  return true;
}

}  // namespace hv
