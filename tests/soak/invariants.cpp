/*
 * Checks the live battle state for contradictions and returns them as text lines, and copies and
 * compares whole game states. CheckInvariants walks the map first and counts every unit id it
 * meets; the unit checks then hold those counts against each unit's own record, and the count and
 * highlight checks follow. TakeSnapshot copies the three holders Battle, Carry and Screen, and for
 * an inexact snapshot blanks in the copy what a saved game cannot give back. CompareSnapshots lets
 * the holders' own comparison decide and uses the field lists only to label what differs. The
 * checks and the snapshot code read the shared game state and do not assign to it.
 */
#include "invariants.h"

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <type_traits>

#include "ai_groups.h"
#include "ai_zones.h"
#include "campaign_state.h"
#include "contacts.h"
#include "errors.h"
#include "game_state.h"
#include "loss_log.h"
#include "map_geometry.h"
#include "move_range.h"
#include "map_grid.h"
#include "objectives.h"
#include "screen_state.h"
#include "stations.h"
#include "tech_levels.h"
#include "unit_classes.h"

namespace hv::soak {

namespace {

constexpr int kLastUnitId = 60400;
constexpr TMapValue kFirstNonCode = 60000;  // codes are 1..59999

// PlayerUnitBase itself is no unit: ids start one above it, so the base value on the map is
// reported as neither code nor id.
bool IsId(int v) { return v > PlayerUnitBase && v <= kLastUnitId; }
// A rear id is its ship's main id plus RearCellOffset, on either side. The enemy half has no upper
// bound here, so callers pass values already known to be ids.
bool IsRearId(int id) {
  return (id > PlayerUnitBase + RearCellOffset && id < EnemyUnitBase) || id > EnemyUnitBase + RearCellOffset;
}
// The sides differ: player slots end at 89, enemy slots at 100. Player ids from slot 90 up to the
// rear ids are neither main nor rear, and CheckUnits wants them empty.
bool IsMainId(int id) {
  return (id > PlayerUnitBase && id < PlayerUnitBase + 90) || (id > EnemyUnitBase && id <= EnemyUnitBase + 100);
}
// Turns the exception of a bad code into a result, so one bad cell becomes one fault line and the
// map scan goes on, where an escaping GameError would end all checks in CheckInvariants.
bool Decodes(TMapValue code) {
  try {
    DecodeCellCode(code);
    return true;
  } catch (const GameError&) {
    return false;
  }
}
std::string Cell(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// Collects fault lines in the order found and silently drops those past the cap, so the first
// causes are kept and later ones may be missing.
class Faults {
 public:
  void Add(std::string line) {
    if (lines_.size() < kMax) lines_.push_back(std::move(line));
  }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  // One broken rule can repeat over the 10,000 cells of the grid; the cap keeps such a report
  // short.
  static constexpr std::size_t kMax = 40;
  std::vector<std::string> lines_;
};

// The hull-mark digit of a cell code counts the marks the hull-mark grid holds for that cell.
void CheckMarkDigit(Faults& f, int x, int y, int code) {
  // After a faulty stack CheckMap may pass a unit id or another non-code here; it has no mark
  // digit and is reported there.
  if (code >= kFirstNonCode) return;
  const int v = HullMarkGrid[x][y];
  // The grid value packs two marks, one in the hundreds and one in the rest: 203 gives 2 and 3, so
  // the code must end in 2; 300 gives 3 and 0, so it must end in 1.
  const int marks = (v / 100 != 0) + (v % 100 != 0);
  if (code % 10 != marks)
    f.Add("cell " + Cell(x, y) + " code " + std::to_string(code) + " counts " + std::to_string(code % 10) +
          " hull marks, the hull-mark grid holds " + std::to_string(marks) + " (" + std::to_string(v) + ")");
}

// Fills seen with how often each id occurs, on top or under another unit. CheckUnits relies on
// these counts, so this has to run first and over the whole grid.
void CheckMap(Faults& f, std::map<int, int>& seen) {
  for (int x = 1; x <= 100; ++x) {
    for (int y = 1; y <= 100; ++y) {
      const TMapValue v = MapGrid[x][y];
      // The grid is always 100 by 100 while the map may be smaller. Outside the map only a unit id
      // is a fault; other leftover values are accepted.
      if (!OnMap(x, y)) {
        if (IsId(v)) f.Add("unit " + std::to_string(v) + " on cell " + Cell(x, y) + " outside the map");
        continue;
      }
      if (v >= kFirstNonCode && !IsId(v)) {
        f.Add("map value " + std::to_string(v) + " at " + Cell(x, y) + " is neither a cell code nor a unit id");
        continue;
      }
      if (!IsId(v)) {
        if (!Decodes(v)) f.Add("cell code " + std::to_string(v) + " at " + Cell(x, y) + " does not decode");
        CheckMarkDigit(f, x, y, v);
        continue;
      }
      // The unit standing here, then any unit under it (a ship under a landed aircraft).
      TMapValue w = v;
      // Follows Under downwards until a value that is no id, which should be the cell's own code.
      // The depth limit also ends a chain that loops back on itself: depths 0 to 3 are four units,
      // and a fifth is reported and breaks off. The value left is then still an id, so the Under
      // check below reports it too.
      for (int depth = 0; IsId(w); ++depth) {
        const TUnitRecord& u = UnitTable[w];
        ++seen[w];
        if (depth > 3) {
          f.Add("stack of more than four units at " + Cell(x, y));
          break;
        }
        if (u.X != x || u.Y != y) {
          f.Add("cell " + Cell(x, y) + " holds unit " + std::to_string(w) + " whose record says " + Cell(u.X, u.Y));
        }
        // Alive and Class are read from the main record, also for a rear id; a rear record's own
        // copies of them are not consulted in this walk.
        const int main = IsRearId(w) ? w - RearCellOffset : w;
        if (UnitTable[main].Alive != 1) {
          f.Add("cell " + Cell(x, y) + " holds unit " + std::to_string(w) + " of a unit that is not alive");
        }
        if (IsRearId(w) && !IsTwoCellClass(UnitTable[main].Class)) {
          f.Add("cell " + Cell(x, y) + " holds rear id " + std::to_string(w) + " of a class " +
                std::to_string(UnitTable[main].Class) + " unit");
        }
        w = u.Under;
      }
      // With units on the cell the code lies at the bottom of the stack, so the mark digit is
      // checked on that value and not on the grid's.
      CheckMarkDigit(f, x, y, w);
      if (w >= kFirstNonCode) {
        f.Add("Under value " + std::to_string(w) + " at " + Cell(x, y) + " is not a cell code");
      } else if (!Decodes(w)) {
        f.Add("Under code " + std::to_string(w) + " at " + Cell(x, y) + " does not decode");
      }
    }
  }
}

// Takes the opposite direction to CheckMap: it starts from each record and asks whether the map
// agrees, using the counts in seen. This finds units whose record names a cell that does not hold
// them.
void CheckUnits(Faults& f, const std::map<int, int>& seen) {
  for (int id = PlayerUnitBase + 1; id <= kLastUnitId; ++id) {
    const TUnitRecord& u = UnitTable[id];
    const std::string name = "unit " + std::to_string(id);
    const auto it = seen.find(id);
    const int times = it == seen.end() ? 0 : it->second;
    // Position (0,0) means off the map. A placed unit must be found exactly once: 0 means the map
    // lost it, 2 means it was left behind on an old cell or stacked twice.
    if (u.X != 0 || u.Y != 0) {
      if (!OnMap(u.X, u.Y)) f.Add(name + " stands on " + Cell(u.X, u.Y) + " outside the map");
      if (times != 1) f.Add(name + " at " + Cell(u.X, u.Y) + " found on the map " + std::to_string(times) + " times");
    } else if (times != 0) {
      f.Add(name + " is off the map by its record but on the map " + std::to_string(times) + " times");
    }
    if (IsRearId(id)) {
      const TUnitRecord& m = UnitTable[id - RearCellOffset];
      if (m.Alive == 1 && m.X != 0 && IsTwoCellClass(m.Class)) {
        // The larger of the two distances must be 1, so diagonal neighbours count. With the main
        // cell at (10,10), a rear at (11,9) passes, (12,10) gives 2 and (10,10) gives 0, both
        // faults.
        if (u.X == 0) f.Add(name + ": the rear cell of a ship on the map is off the map");
        else if (std::max(std::abs(u.X - m.X), std::abs(u.Y - m.Y)) != 1)
          f.Add(name + ": rear cell " + Cell(u.X, u.Y) + " not next to its main cell " + Cell(m.X, m.Y));
      }
      // The checks below concern main records, so a rear record stops here whatever its other
      // fields hold.
      continue;
    }
    if (!IsMainId(id)) {
      if (u.Alive || u.X) f.Add(name + " lies in the unused id band but is in play");
      continue;
    }
    const bool player = id < EnemyUnitBase;
    const int slot = id - (player ? PlayerUnitBase : EnemyUnitBase);
    // On the map implies alive, but not the reverse: a living unit may be off the map. Dead units
    // leave at the next line, so their old class and values are not judged.
    if (u.X != 0 && u.Alive != 1) f.Add(name + " is on the map but not alive");
    if (u.Alive != 1) continue;
    const int count = player ? PlayerUnitCount : EnemyUnitCount;
    if (slot > count) f.Add(name + " is alive beyond the side's unit count " + std::to_string(count));
    // The range is tested before ClassTable is indexed, and a bad class skips the rest, since
    // every limit below comes from the class entry.
    if (u.Class < 1 || u.Class > 109 || ClassTable[u.Class].Name.empty()) {
      f.Add(name + " has class " + std::to_string(u.Class));
      continue;
    }
    const TUnitClass& k = ClassTable[u.Class];
    const std::uint8_t side = player ? 1 : 2;
    if (u.Shield < 1) f.Add(name + " is alive with shield 0");
    if (u.Shield > k.Shield + u.ShieldBonus)
      f.Add(name + " shield " + std::to_string(u.Shield) + " above class " + std::to_string(k.Shield) + " + " +
            std::to_string(u.ShieldBonus));
    // The ceiling for fire is the class value plus the side's tech level for that class, while
    // shield and energy use the bonus stored in the unit's own record.
    if (u.Fire > k.Fire + GetTechLevel(side, u.Class, TechFire))
      f.Add(name + " fire " + std::to_string(u.Fire) + " above class " + std::to_string(k.Fire));
    if (u.Energy > k.Energy + u.EnergyBonus)
      f.Add(name + " energy " + std::to_string(u.Energy) + " above class " + std::to_string(k.Energy) + " + " +
            std::to_string(u.EnergyBonus));
    if (u.Heading > 7) f.Add(name + " heading " + std::to_string(u.Heading));
    if (!player) {
      // Units of a fixed class are exempt from the group limit; for the others the number must be
      // one of the groups in use, or 0.
      if (u.Group > AiGroupCount && u.Group != 0 && !IsFixedClass(u.Class))
        f.Add(name + " in group " + std::to_string(u.Group) + " of " + std::to_string(AiGroupCount));
      if (u.Zone > 26) f.Add(name + " zone " + std::to_string(u.Zone));
      if (u.Sector > 30) f.Add(name + " sector " + std::to_string(u.Sector));
      if (u.Lane > 3) f.Add(name + " lane " + std::to_string(u.Lane));
    }
    // The same gap is met from the rear record further up the loop, so a ship without its rear
    // cell gives two lines.
    if (IsTwoCellClass(u.Class) && u.X != 0 && UnitTable[id + RearCellOffset].X == 0)
      f.Add(name + ": a two-cell ship on the map without its rear cell");
  }
}

// The move-range highlight shows only the reach of the selected unit while it may still act.
void CheckHighlight(Faults& f) {
  // SelectedUnit is tested against 0 and for the player's side before its record is used. A unit
  // that has acted, is dead or is off the map has no reach, so any highlighted cell is then stray.
  const TUnitId sel = SelectedUnit;
  const bool may_act = sel != 0 && IsPlayerUnit(sel) && UnitTable[sel].Alive == 1 && UnitTable[sel].Acted == 0 &&
                       UnitTable[sel].X != 0;
  const int reach = may_act ? MoveReach(UnitTable[sel]) : -1;
  int stray = 0;
  std::string first;
  for (int x = 1; x <= MapWidth; ++x) {
    for (int y = 1; y <= MapHeight; ++y) {
      const TCellCode c = CellCodeAt(x, y);
      // Values that are no codes are skipped before decoding, because DecodeCellCode throws on a
      // bad value.
      if (c >= kFirstNonCode || DecodeCellCode(c).Highlight == 0) continue;
      // Reach is measured as a square: from (10,10) with reach 3, cell (13,7) is allowed and
      // (14,10) is stray. A missing highlight inside the square is no fault, as terrain or units
      // may block it.
      if (may_act && std::max(std::abs(x - UnitTable[sel].X), std::abs(y - UnitTable[sel].Y)) <= reach) continue;
      // Stray cells are counted and only the first is named, so a forgotten highlight costs one
      // line of the capped report instead of hundreds.
      if (stray++ == 0) first = Cell(x, y);
    }
  }
  if (stray > 0)
    f.Add(std::to_string(stray) + " cell(s) highlighted outside the move range of the selected unit " +
          std::to_string(sel) + (may_act ? "" : " (which cannot act)") + ", the first at " + first);
}

void CheckCounts(Faults& f) {
  auto band = [&f](const char* what, long long v, long long hi) {
    if (v < 0 || v > hi) f.Add(std::string(what) + " = " + std::to_string(v) + " outside 0.." + std::to_string(hi));
  };
  // The upper limits follow the tables behind the counts. Several lists keep their count in
  // element 0, in whichever field serves for it there, and their entries start at 1.
  band("PlayerUnitCount", PlayerUnitCount, MaxPlayerUnits);
  band("EnemyUnitCount", EnemyUnitCount, MaxEnemyUnits);
  band("PlayerUnitCount + PlayerAircraftCount", PlayerUnitCount + PlayerAircraftCount, MaxPlayerUnits);
  band("AiGroupCount", AiGroupCount, 20);
  band("AiZoneCount", AiZoneCount, 22);
  band("StationCount", StationCount(), 25);
  band("LossLog count", LossLog[0].Class, 101);
  band("LastSeenMarkers count", LastSeenMarkers[0].X, 29);
  band("ScanContacts count", ScanContacts[0], 20);
  band("SightedPlayerUnits count", SightedPlayerUnits[0], 30);
  band("GroupList count", GroupList.Count, 49);
  if (MapWidth < 1 || MapWidth > 100 || MapHeight < 1 || MapHeight > 100)
    f.Add("map size " + std::to_string(MapWidth) + " x " + std::to_string(MapHeight));
  // The count may itself be out of range and already reported, so the loop is clamped to 25 and
  // does not run past the table. The marker and group loops below do the same.
  for (int k = 1; k <= std::min<int>(StationCount(), 25); ++k) {
    const TStation& s = StationTable[k];
    const std::string name = "station " + std::to_string(k);
    if (!OnMap(s.X, s.Y)) {
      f.Add(name + " at " + Cell(s.X, s.Y) + " outside the map");
      continue;
    }
    // Owner and rank must be valid before the symbol is worked out, as the formula would give a
    // meaningless number for other values.
    if ((s.Owner != 1 && s.Owner != 2) || (s.Rank != 1 && s.Rank != 2)) {
      f.Add(name + " owner " + std::to_string(s.Owner) + " rank " + std::to_string(s.Rank));
      continue;
    }
    const int symbol = CellCodeAt(s.X, s.Y) / 100;
    // A major station shows 37 for owner 1 and 38 for owner 2, the other rank 39 and 40. The
    // symbol is the cell code without its last two digits, so code 3812 shows 38.
    const int expected = 36 + (s.Rank == RankMajor ? s.Owner : s.Owner + 2);
    if (symbol != expected)
      f.Add(name + " of owner " + std::to_string(s.Owner) + " rank " + std::to_string(s.Rank) + " shows symbol " +
            std::to_string(symbol) + " instead of " + std::to_string(expected));
    if (s.Zone > 26) f.Add(name + " zone " + std::to_string(s.Zone));
  }
  for (int m = 1; m <= std::min<int>(LastSeenMarkers[0].X, 29); ++m)
    if (!OnMap(LastSeenMarkers[m].X, LastSeenMarkers[m].Y)) f.Add("last-seen marker " + std::to_string(m) + " off the map");
  for (int g = 1; g <= std::min<int>(AiGroupCount, 20); ++g) {
    const TAiGroup& group = AiGroups[g];
    if (group.Zone > 26 || group.PreviousZone > 26)
      f.Add("group " + std::to_string(g) + " zone " + std::to_string(group.Zone));
    for (int i = 1; i <= 4; ++i) {
      const TUnitId m = group.Members[i];
      if (m == 0) continue;
      // The range is tested first, so that only a computer unit's main id is used to index
      // UnitTable. Group and unit must name each other: a member listed here has to carry this
      // group's number.
      if (m <= EnemyUnitBase || m > EnemyUnitBase + 100) {
        f.Add("group " + std::to_string(g) + " member " + std::to_string(m) + " is not a computer unit");
      } else if (UnitTable[m].Group != g) {
        f.Add("group " + std::to_string(g) + " member " + std::to_string(m) + " belongs to group " +
              std::to_string(UnitTable[m].Group));
      }
    }
  }
  // Goes through all 26 zones, not just the first AiZoneCount, so entries not in use must hold
  // valid numbers too.
  for (int z = 1; z <= 26; ++z) {
    const TAiZone& zone = AiZones[z];
    if (zone.SectorCount > 30) f.Add("zone " + std::to_string(z) + " has " + std::to_string(zone.SectorCount) + " sectors");
    for (int n = 1; n <= 5; ++n)
      if (zone.Neighbours[n] > 26) f.Add("zone " + std::to_string(z) + " neighbour " + std::to_string(zone.Neighbours[n]));
  }
}

// ---- snapshots ----

template <typename T>
struct IsTable : std::false_type {};
// Matches every Table whatever its element type and bounds, so that Diff can walk it from Low to
// High and label each index.
template <typename T, int Lo, int Hi>
struct IsTable<Table<T, Lo, Hi>> : std::true_type {};

// The first differences, labelled; the verdict is always the holders' own comparison.
class DiffLines {
 public:
  explicit DiffLines(int max) : max_(static_cast<std::size_t>(max)) {}
  bool Full() const { return lines_.size() >= max_; }
  // Lines past the limit are dropped without notice, so a full list means at least that many
  // differences.
  void Add(std::string line) {
    if (!Full()) lines_.push_back(std::move(line));
  }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::size_t max_;
  std::vector<std::string> lines_;
};

// Declared ahead because DiffMembers and Diff call each other to descend through nested structs
// and tables.
template <typename T>
void Diff(DiffLines& d, const std::string& label, const T& e, const T& a);

// Hands each field's name and member pointer to f, which must accept pointers of different types.
// A field added to the struct but not listed here is still compared by the struct's own ==, but
// can only be reported as a member not named here.
template <typename S, typename Each>
void UnitFields(Each&& f) {
  f("Id", &S::Id); f("X", &S::X); f("Y", &S::Y); f("Heading", &S::Heading); f("MarkCode", &S::MarkCode);
  f("Name", &S::Name); f("Order", &S::Order); f("DestX", &S::DestX); f("DestY", &S::DestY); f("Visible", &S::Visible);
  f("Reserved1", &S::Reserved1); f("TargetX", &S::TargetX); f("TargetY", &S::TargetY); f("Zone", &S::Zone);
  f("Sector", &S::Sector); f("Lane", &S::Lane); f("Group", &S::Group); f("Speed", &S::Speed); f("Radar", &S::Radar);
  f("Shield", &S::Shield); f("Fire", &S::Fire); f("Class", &S::Class); f("Under", &S::Under);
  f("Picture", &S::Picture); f("Reserved2", &S::Reserved2); f("Selected", &S::Selected); f("Acted", &S::Acted);
  f("PatrolPasses", &S::PatrolPasses); f("UnitBelow", &S::UnitBelow); f("Alive", &S::Alive);
  f("AttackMarks", &S::AttackMarks); f("ArtilleryMark", &S::ArtilleryMark); f("SpeedBonus", &S::SpeedBonus);
  f("RadarBonus", &S::RadarBonus); f("ShieldBonus", &S::ShieldBonus); f("FireBonus", &S::FireBonus);
  f("EnergyBonus", &S::EnergyBonus); f("Energy", &S::Energy);
}
template <typename S, typename Each>
void GroupFields(Each&& f) {
  f("Number", &S::Number); f("Sector", &S::Sector); f("Zone", &S::Zone); f("PreviousZone", &S::PreviousZone);
  f("Status", &S::Status); f("MemberCount", &S::MemberCount); f("Members", &S::Members); f("Age", &S::Age);
  f("TurnsInZone", &S::TurnsInZone); f("RelocationMode", &S::RelocationMode);
}
template <typename S, typename Each>
void ZoneFields(Each&& f) {
  f("Size", &S::Size); f("X", &S::X); f("Y", &S::Y); f("Neighbours", &S::Neighbours); f("HomeCode", &S::HomeCode);
  f("Sectors", &S::Sectors); f("SectorCount", &S::SectorCount); f("Station", &S::Station);
}
template <typename S, typename Each>
void SectorFields(Each&& f) {
  f("Kind", &S::Kind); f("Lanes", &S::Lanes); f("Occupant", &S::Occupant); f("UsableLanes", &S::UsableLanes);
}
// Reached from the CampaignState entry of CarryFields, since Diff sends a TCampaignState back
// through DiffMembers.
template <typename S, typename Each>
void CampaignFields(Each&& f) {
  f("RecordNo", &S::RecordNo); f("CampaignCode", &S::CampaignCode); f("Name", &S::Name);
  f("CarriedPoints", &S::CarriedPoints); f("CampaignScore", &S::CampaignScore); f("MissionIndex", &S::MissionIndex);
  f("Reserved", &S::Reserved); f("Missions", &S::Missions); f("Finished", &S::Finished);
}
template <typename S, typename Each>
void BattleFields(Each&& f) {
  f("UnitTable", &S::UnitTable); f("MapGrid", &S::MapGrid); f("HullMarkGrid", &S::HullMarkGrid); f("MapWidth", &S::MapWidth);
  f("MapHeight", &S::MapHeight); f("TileSetNumber", &S::TileSetNumber); f("StationTable", &S::StationTable);
  f("StationLabelCount", &S::StationLabelCount); f("AiZones", &S::AiZones); f("AiZoneCount", &S::AiZoneCount);
  f("AiGroups", &S::AiGroups); f("AiGroupCount", &S::AiGroupCount); f("CurrentScenario", &S::CurrentScenario);
  f("Objectives", &S::Objectives); f("ScenarioNumber", &S::ScenarioNumber); f("ScenarioCode", &S::ScenarioCode);
  f("MapNumber", &S::MapNumber); f("EnemySide", &S::EnemySide); f("LossLog", &S::LossLog);
  f("ScanContacts", &S::ScanContacts); f("SightedPlayerUnits", &S::SightedPlayerUnits);
  f("LastSeenMarkers", &S::LastSeenMarkers); f("TechLevels", &S::TechLevels); f("ReachGrid", &S::ReachGrid);
  f("PurchaseQueueCounts", &S::PurchaseQueueCounts); f("PurchaseQueuePictures", &S::PurchaseQueuePictures);
  f("MissionScore", &S::MissionScore); f("TurnNumber", &S::TurnNumber); f("MissionOver", &S::MissionOver);
  f("PlayerUnitCount", &S::PlayerUnitCount); f("EnemyUnitCount", &S::EnemyUnitCount);
  f("PlayerAircraftCount", &S::PlayerAircraftCount); f("EnemyForceValue", &S::EnemyForceValue);
  f("MissionSetupDone", &S::MissionSetupDone); f("BattleJustLoaded", &S::BattleJustLoaded);
  f("ResumingSavedGame", &S::ResumingSavedGame);
}
template <typename S, typename Each>
void CarryFields(Each&& f) {
  f("GameKind", &S::GameKind); f("Difficulty", &S::Difficulty); f("PlayerSide", &S::PlayerSide);
  f("ProductionPoints", &S::ProductionPoints); f("MissionResult", &S::MissionResult);
  f("EnemyProductionPoints", &S::EnemyProductionPoints); f("CampaignState", &S::CampaignState);
}
template <typename S, typename Each>
void ScreenFields(Each&& f) {
  f("ScrollX", &S::ScrollX); f("ScrollY", &S::ScrollY); f("SelectedUnit", &S::SelectedUnit);
  f("OrderMode", &S::OrderMode); f("GroupMode", &S::GroupMode); f("HoveredEnemy", &S::HoveredEnemy);
  f("RubberBandActive", &S::RubberBandActive); f("GroupList", &S::GroupList); f("SelectionBlink", &S::SelectionBlink);
  f("MiniMapScale", &S::MiniMapScale); f("MiniMapOffsetX", &S::MiniMapOffsetX); f("MiniMapOffsetY", &S::MiniMapOffsetY);
  f("DeploymentMode", &S::DeploymentMode); f("DeployUnit", &S::DeployUnit);
  f("DeployPendingCount", &S::DeployPendingCount); f("NoticeCode", &S::NoticeCode);
  f("RangeCircleShown", &S::RangeCircleShown); f("NewContactSeen", &S::NewContactSeen);
  f("EnemyPhaseActive", &S::EnemyPhaseActive);
}

// The named members of a struct; a difference in none of them is still told. A holder's members
// are labelled by their names alone.
template <typename S, typename List>
void DiffMembers(DiffLines& d, const std::string& label, const S& e, const S& a, List list, const char* holder = "") {
  bool named = false;
  // A function template cannot be passed as an argument, so each list arrives wrapped in a
  // templated lambda and is called with S given explicitly.
  list.template operator()<S>([&](const char* name, auto member) {
    if (e.*member == a.*member) return;
    named = true;
    Diff(d, label.empty() ? std::string(name) : label + " " + name, e.*member, a.*member);
  });
  if (!named) d.Add((label.empty() ? std::string(holder) : label) + " differs in a member not named here");
}

// Chooses by type at compile time how to describe a difference, and recurses until it reaches a
// plain value. A nested label grows on the way, as in "unit 60400 Shield: expected 40, got 35".
template <typename T>
void Diff(DiffLines& d, const std::string& label, const T& e, const T& a) {
  // Equal parts are pruned at once, and a full list stops the descent, so large tables are not
  // searched for lines that would be dropped.
  if (e == a || d.Full()) return;
  // Must come before the general table case, which would also match and label a unit by table name
  // and index.
  if constexpr (std::is_same_v<T, decltype(TBattle::UnitTable)>) {
    for (int id = T::Low; id <= T::High; ++id) Diff(d, "unit " + std::to_string(id), e[id], a[id]);
  } else if constexpr (IsTable<T>::value) {
    for (int i = T::Low; i <= T::High; ++i) Diff(d, label + "[" + std::to_string(i) + "]", e[i], a[i]);
  } else if constexpr (std::is_same_v<T, TUnitRecord>) {
    DiffMembers(d, label, e, a, []<typename S>(auto&& f) { UnitFields<S>(f); });
  } else if constexpr (std::is_same_v<T, TAiGroup>) {
    DiffMembers(d, label, e, a, []<typename S>(auto&& f) { GroupFields<S>(f); });
  } else if constexpr (std::is_same_v<T, TAiZone>) {
    DiffMembers(d, label, e, a, []<typename S>(auto&& f) { ZoneFields<S>(f); });
  } else if constexpr (std::is_same_v<T, TAiSector>) {
    DiffMembers(d, label, e, a, []<typename S>(auto&& f) { SectorFields<S>(f); });
  } else if constexpr (std::is_same_v<T, TCampaignState>) {
    DiffMembers(d, label, e, a, []<typename S>(auto&& f) { CampaignFields<S>(f); });
  } else if constexpr (requires { e.view(); }) {
    d.Add(label + ": expected \"" + std::string(e.view()) + "\", got \"" + std::string(a.view()) + "\"");
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    // The unary plus promotes bytes and plain enums to integers, so they print as numbers.
    d.Add(label + ": expected " + std::to_string(+e) + ", got " + std::to_string(+a));
  } else {
    d.Add(label + " differs");
  }
}

// For a loaded game: a cell code without its hull-mark digit.
TMapValue WithoutMarks(TMapValue code) {
  // 4212 becomes 4210; a unit id is not below PlayerUnitBase and passes unchanged, as its last
  // digit is part of the id.
  return code < PlayerUnitBase ? static_cast<TMapValue>(code - code % 10) : code;
}
// A marker cell's code without its symbol, which a load may leave as the true symbol.
TMapValue WithoutSymbol(TMapValue code) { return code < PlayerUnitBase ? static_cast<TMapValue>(code % 100) : code; }

// Reads the live markers, not those of a snapshot, so the answer fits a copy only while the game
// has not moved on since it was taken.
bool IsMarkerCell(int x, int y) {
  for (int m = 1; m <= std::min<int>(LastSeenMarkers[0].X, 29); ++m)
    if (LastSeenMarkers[m].X == x && LastSeenMarkers[m].Y == y) return true;
  return false;
}

// A saved game keeps the records of its sides' slots 1..count only, with a rear record for a
// two-cell class.
bool IsSavedSlot(int id) {
  const bool player = id < EnemyUnitBase;
  const int base = player ? PlayerUnitBase : EnemyUnitBase;
  // Folds main and rear ids onto one slot: base + 7 and base + RearCellOffset + 7 both give 7.
  // Taking 1 off before the remainder and adding it after keeps a slot equal to RearCellOffset
  // from becoming 0.
  const int slot = (id - base - 1) % RearCellOffset + 1;
  return slot <= (player ? PlayerUnitCount : EnemyUnitCount) &&
         (id == base + slot || IsTwoCellClass(UnitTable[base + slot].Class));
}

// What a saved game cannot hold, set as a load gives it back; read from the live state, written
// into the copy.
void ForgetWhatASaveCannotHold(Snapshot& s) {
  // Changes go to the copy b, while IsSavedSlot and IsMarkerCell look at the live tables. Clearing
  // a main record in the copy therefore cannot change the verdict on its rear record later in the
  // loop.
  TBattle& b = s.battle;
  for (int id = PlayerUnitBase + 1; id <= kLastUnitId; ++id) {
    TUnitRecord& u = b.UnitTable[id];
    // A lost unit in a slot above the count (a purchase lowers the player's count to the highest
    // live slot), or the rear record of a lost ship whose slot a one-cell purchase took, comes back empty.
    if (!IsSavedSlot(id) && u.Alive == 0 && u.X == 0) u = TUnitRecord{};
    // The game never fills a record's own id; a load sets it from the file.
    u.Id = 0;
    // The first paint puts the hull-mark digits back ship by ship; the file keeps the true code
    // under a hidden unit on its own last-seen marker; a unit out of play keeps no cell under it.
    if (u.X == 0) u.Under = 0;
    else if (IsMarkerCell(u.X, u.Y)) u.Under = WithoutSymbol(WithoutMarks(u.Under));
    else u.Under = WithoutMarks(u.Under);
  }
  // Covers the whole grid, also beyond the map edge. On a marker cell 4212 becomes 4210 and then
  // 10, so a changed symbol there goes unnoticed; elsewhere only the last digit is ignored.
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      b.MapGrid[x][y] = IsMarkerCell(x, y) ? WithoutSymbol(WithoutMarks(MapGrid[x][y])) : WithoutMarks(MapGrid[x][y]);
  // Laid again by the first paint after a load.
  b.HullMarkGrid = {};
  // Not in the file (a load leaves it 0); only the slots past PlayerUnitCount tell it apart.
  b.PlayerAircraftCount = 0;
  for (TAiGroup& g : b.AiGroups) {
    // Not in the file, and no rule reads them: a load starts them again from the units.
    g.Age = 0;
    g.PreviousZone = 0;
    // Not in the file: a load starts the count again, so a group long in one zone waits once more
    // before it leaves for that reason.
    g.TurnsInZone = 0;
  }
  // Not in the file: a load marks the sector each group's units patrol, and loses the marks that a
  // group left in a zone it moved out of.
  for (TAiZone& z : b.AiZones)
    for (TAiSector& sector : z.Sectors) sector.Occupant = 0;
  // Scratch of the last move-range search, of the last scan and of the last enemy phase's
  // sightings: each is cleared before it is filled and read again.
  b.ReachGrid = {};
  b.ScanContacts = {};
  b.SightedPlayerUnits = {};
  // Not in the file: a loaded game is resumed, not set up.
  b.MissionSetupDone = 0;
  // Not in the file: the battle start after a load sets it as at a new battle's first turn.
  s.screen.SelectionBlink = 0;
  // The file keeps the campaign's name cut to 15 characters.
  TCampaignState& campaign = s.carry.CampaignState;
  // Shorter names stay whole. Cutting both snapshots alike makes a long name equal to the one read
  // back from the file.
  campaign.Name = campaign.Name.view().substr(0, 15);
}

}  // namespace

// Works out from position and heading which cells each diagonal ship should mark, then compares
// that with the decoded grid. CheckInvariants does not call it: that one only compares a cell's
// mark digit with the grid, so a mark left by a departed ship, counted in both, is found only
// here.
std::vector<std::string> CheckHullMarksAgainstShips() {
  // The two cells beside a diagonal ship that its hull crosses, with the quarter it crosses.
  struct Crossed {
    int dx, dy, direction;
  };
  // Only odd headings are diagonal; for the others out stays unset and false tells the caller not
  // to read it. A ship at (10,10) with heading 1 marks (9,10) with quarter 2 and (10,9) with
  // quarter 4.
  auto crossed = [](int heading, Crossed out[2]) {
    switch (heading) {
      case 1: out[0] = {-1, 0, 2}; out[1] = {0, -1, 4}; return true;
      case 3: out[0] = {0, -1, 3}; out[1] = {1, 0, 1}; return true;
      case 5: out[0] = {0, 1, 2}; out[1] = {1, 0, 4}; return true;
      case 7: out[0] = {-1, 0, 3}; out[1] = {0, 1, 1}; return true;
      default: return false;
    }
  };
  // A multiset keeps duplicates, so two ships crossing the same cell in the same quarter need two
  // marks there.
  std::map<std::pair<int, int>, std::multiset<int>> expected;
  for (int id = PlayerUnitBase + 1; id <= EnemyUnitBase + 100; ++id) {
    if (!IsMainId(id)) continue;
    const TUnitRecord& u = UnitTable[id];
    Crossed c[2];
    // The call to crossed stands last because it fills c, which the next line reads only when
    // every test has passed.
    if (u.Alive != 1 || u.X == 0 || !IsTwoCellClass(u.Class) || !crossed(u.Heading, c)) continue;
    // A crossed cell may lie outside the map, such as x = 0 for a ship at the edge. It stays in
    // expected but is never looked up, as the comparison visits map cells only.
    for (const Crossed& k : c) expected[{u.X + k.dx, u.Y + k.dy}].insert(k.direction);
  }
  std::vector<std::string> out;
  for (int x = 1; x <= MapWidth; ++x) {
    for (int y = 1; y <= MapHeight; ++y) {
      std::multiset<int> held;
      const HullMarkPair marks = DecodeHullMarkCell(x, y);
      // A mark of 0 is an empty place. The sets compare without order, so it does not matter which
      // of the two places holds which mark.
      for (int i = 1; i <= 2; ++i)
        if (marks[i].Mark != 0) held.insert(marks[i].Direction);
      const auto it = expected.find({x, y});
      const std::multiset<int> want = it == expected.end() ? std::multiset<int>{} : it->second;
      if (held == want) continue;
      auto list = [](const std::multiset<int>& m) {
        std::string t;
        for (int d : m) t += (t.empty() ? "" : ",") + std::to_string(d);
        return t.empty() ? std::string("none") : t;
      };
      out.push_back("cell " + Cell(x, y) + " holds hull marks " + list(held) + " where the diagonal ships cross " +
                    list(want));
    }
  }
  return out;
}

// An empty result means no fault was found. An exception skips the remaining checks but keeps the
// faults collected before it, so a report ending in the out-of-bounds line may be incomplete.
std::vector<std::string> CheckInvariants() {
  Faults f;
  std::map<int, int> seen;
  try {
    CheckMap(f, seen);
    CheckUnits(f, seen);
    CheckCounts(f);
    CheckHighlight(f);
  } catch (const GameError& e) {
    f.Add(std::string("table index out of bounds while checking: ") + e.what());
  }
  return f.Take();
}

// An exact snapshot suits two states that were both played; an inexact one is for comparing with a
// loaded game. The blanking reads the live state, so it runs straight after the copy.
Snapshot TakeSnapshot(bool exact) {
  Snapshot s{Battle, Carry, Screen, exact};
  if (!exact) ForgetWhatASaveCannotHold(s);
  return s;
}

// Equal snapshots give an empty list. With max_lines 0 no line is ever kept, so different
// snapshots would look equal; a caller that takes empty for equal must pass at least 1.
std::vector<std::string> CompareSnapshots(const Snapshot& expected, const Snapshot& actual, int max_lines) {
  DiffLines d(max_lines);
  // An exact and an inexact snapshot would differ in every blanked field, so they are refused with
  // one line instead of a list of false differences.
  if (expected.exact != actual.exact) {
    d.Add("snapshots taken in different ways");
    return d.Take();
  }
  if (expected.battle != actual.battle)
    DiffMembers(d, "", expected.battle, actual.battle, []<typename S>(auto&& f) { BattleFields<S>(f); }, "Battle");
  if (expected.carry != actual.carry)
    DiffMembers(d, "", expected.carry, actual.carry, []<typename S>(auto&& f) { CarryFields<S>(f); }, "Carry");
  if (expected.screen != actual.screen)
    DiffMembers(d, "", expected.screen, actual.screen, []<typename S>(auto&& f) { ScreenFields<S>(f); }, "Screen");
  return d.Take();
}

}  // namespace hv::soak
