#include "invariants.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>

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

bool IsId(int v) { return v > PlayerUnitBase && v <= kLastUnitId; }
bool IsRearId(int id) {
  return (id > PlayerUnitBase + RearCellOffset && id < EnemyUnitBase) || id > EnemyUnitBase + RearCellOffset;
}
bool IsMainId(int id) {
  return (id > PlayerUnitBase && id < PlayerUnitBase + 90) || (id > EnemyUnitBase && id <= EnemyUnitBase + 100);
}
bool Decodes(TMapValue code) {
  try {
    DecodeCellCode(code);
    return true;
  } catch (const GameError&) {
    return false;
  }
}
std::string Cell(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

class Faults {
 public:
  void Add(std::string line) {
    if (lines_.size() < kMax) lines_.push_back(std::move(line));
  }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  static constexpr std::size_t kMax = 40;
  std::vector<std::string> lines_;
};

// The hull-mark digit of a cell code counts the marks the hull-mark grid holds for that cell.
void CheckMarkDigit(Faults& f, int x, int y, int code) {
  if (code >= kFirstNonCode) return;
  const int v = HullMarkGrid[x][y];
  const int marks = (v / 100 != 0) + (v % 100 != 0);
  if (code % 10 != marks)
    f.Add("cell " + Cell(x, y) + " code " + std::to_string(code) + " counts " + std::to_string(code % 10) +
          " hull marks, the hull-mark grid holds " + std::to_string(marks) + " (" + std::to_string(v) + ")");
}

void CheckMap(Faults& f, std::map<int, int>& seen) {
  for (int x = 1; x <= 100; ++x) {
    for (int y = 1; y <= 100; ++y) {
      const TMapValue v = MapGrid[x][y];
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
      CheckMarkDigit(f, x, y, w);
      if (w >= kFirstNonCode) {
        f.Add("Under value " + std::to_string(w) + " at " + Cell(x, y) + " is not a cell code");
      } else if (!Decodes(w)) {
        f.Add("Under code " + std::to_string(w) + " at " + Cell(x, y) + " does not decode");
      }
    }
  }
}

void CheckUnits(Faults& f, const std::map<int, int>& seen) {
  for (int id = PlayerUnitBase + 1; id <= kLastUnitId; ++id) {
    const TUnitRecord& u = UnitTable[id];
    const std::string name = "unit " + std::to_string(id);
    const auto it = seen.find(id);
    const int times = it == seen.end() ? 0 : it->second;
    if (u.X != 0 || u.Y != 0) {
      if (!OnMap(u.X, u.Y)) f.Add(name + " stands on " + Cell(u.X, u.Y) + " outside the map");
      if (times != 1) f.Add(name + " at " + Cell(u.X, u.Y) + " found on the map " + std::to_string(times) + " times");
    } else if (times != 0) {
      f.Add(name + " is off the map by its record but on the map " + std::to_string(times) + " times");
    }
    if (IsRearId(id)) {
      const TUnitRecord& m = UnitTable[id - RearCellOffset];
      if (m.Alive == 1 && m.X != 0 && IsTwoCellClass(m.Class)) {
        if (u.X == 0) f.Add(name + ": the rear cell of a ship on the map is off the map");
        else if (std::max(std::abs(u.X - m.X), std::abs(u.Y - m.Y)) != 1)
          f.Add(name + ": rear cell " + Cell(u.X, u.Y) + " not next to its main cell " + Cell(m.X, m.Y));
      }
      continue;
    }
    if (!IsMainId(id)) {
      if (u.Alive || u.X) f.Add(name + " lies in the unused id band but is in play");
      continue;
    }
    const bool player = id < EnemyUnitBase;
    const int slot = id - (player ? PlayerUnitBase : EnemyUnitBase);
    if (u.X != 0 && u.Alive != 1) f.Add(name + " is on the map but not alive");
    if (u.Alive != 1) continue;
    const int count = player ? PlayerUnitCount : EnemyUnitCount;
    if (slot > count) f.Add(name + " is alive beyond the side's unit count " + std::to_string(count));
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
    if (u.Fire > k.Fire + GetTechLevel(side, u.Class, TechFire))
      f.Add(name + " fire " + std::to_string(u.Fire) + " above class " + std::to_string(k.Fire));
    if (u.Energy > k.Energy + u.EnergyBonus)
      f.Add(name + " energy " + std::to_string(u.Energy) + " above class " + std::to_string(k.Energy) + " + " +
            std::to_string(u.EnergyBonus));
    if (u.Heading > 7) f.Add(name + " heading " + std::to_string(u.Heading));
    if (!player) {
      if (u.Group > AiGroupCount && u.Group != 0 && !IsFixedClass(u.Class))
        f.Add(name + " in group " + std::to_string(u.Group) + " of " + std::to_string(AiGroupCount));
      if (u.Zone > 26) f.Add(name + " zone " + std::to_string(u.Zone));
      if (u.Sector > 30) f.Add(name + " sector " + std::to_string(u.Sector));
      if (u.Lane > 3) f.Add(name + " lane " + std::to_string(u.Lane));
    }
    if (IsTwoCellClass(u.Class) && u.X != 0 && UnitTable[id + RearCellOffset].X == 0)
      f.Add(name + ": a two-cell ship on the map without its rear cell");
  }
}

// The move-range highlight shows only the reach of the selected unit while it may still act.
void CheckHighlight(Faults& f) {
  const TUnitId sel = SelectedUnit;
  const bool may_act = sel != 0 && IsPlayerUnit(sel) && UnitTable[sel].Alive == 1 && UnitTable[sel].Acted == 0 &&
                       UnitTable[sel].X != 0;
  const int reach = may_act ? MoveReach(UnitTable[sel]) : -1;
  int stray = 0;
  std::string first;
  for (int x = 1; x <= MapWidth; ++x) {
    for (int y = 1; y <= MapHeight; ++y) {
      const TCellCode c = CellCodeAt(x, y);
      if (c >= kFirstNonCode || DecodeCellCode(c).Highlight == 0) continue;
      if (may_act && std::max(std::abs(x - UnitTable[sel].X), std::abs(y - UnitTable[sel].Y)) <= reach) continue;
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
  for (int k = 1; k <= std::min<int>(StationCount(), 25); ++k) {
    const TStation& s = StationTable[k];
    const std::string name = "station " + std::to_string(k);
    if (!OnMap(s.X, s.Y)) {
      f.Add(name + " at " + Cell(s.X, s.Y) + " outside the map");
      continue;
    }
    if ((s.Owner != 1 && s.Owner != 2) || (s.Rank != 1 && s.Rank != 2)) {
      f.Add(name + " owner " + std::to_string(s.Owner) + " rank " + std::to_string(s.Rank));
      continue;
    }
    const int symbol = CellCodeAt(s.X, s.Y) / 100;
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
      if (m <= EnemyUnitBase || m > EnemyUnitBase + 100) {
        f.Add("group " + std::to_string(g) + " member " + std::to_string(m) + " is not a computer unit");
      } else if (UnitTable[m].Group != g) {
        f.Add("group " + std::to_string(g) + " member " + std::to_string(m) + " belongs to group " +
              std::to_string(UnitTable[m].Group));
      }
    }
  }
  for (int z = 1; z <= 26; ++z) {
    const TAiZone& zone = AiZones[z];
    if (zone.SectorCount > 30) f.Add("zone " + std::to_string(z) + " has " + std::to_string(zone.SectorCount) + " sectors");
    for (int n = 1; n <= 5; ++n)
      if (zone.Neighbours[n] > 26) f.Add("zone " + std::to_string(z) + " neighbour " + std::to_string(zone.Neighbours[n]));
  }
}

// Every field of the compared state, in a fixed order, with a label made only when asked.
using Visit = std::function<void(const std::function<std::string()>& label, long long value)>;

// For a loaded game: a cell code without its hull-mark digit.
long long WithoutMarks(long long code) { return code < PlayerUnitBase ? code - code % 10 : code; }

bool IsMarkerCell(int x, int y) {
  for (int m = 1; m <= std::min<int>(LastSeenMarkers[0].X, 29); ++m)
    if (LastSeenMarkers[m].X == x && LastSeenMarkers[m].Y == y) return true;
  return false;
}

// A marker cell's code without its symbol, which a load may leave as the true symbol.
long long WithoutSymbol(long long code) { return code < PlayerUnitBase ? code % 100 : code; }

void Walk(const Visit& v, bool with_hull_marks) {
  static const TUnitRecord kNotSaved{};
  for (int id = PlayerUnitBase + 1; id <= kLastUnitId; ++id) {
    // A saved game keeps the records of its sides' slots 1..count only, with a rear record for
    // a two-cell class: a lost unit in a slot above the count (a purchase lowers the player's
    // count to the highest live slot), or the rear record of a lost ship whose slot a one-cell
    // purchase took, comes back empty.
    const bool player = id < EnemyUnitBase;
    const int slot = (id - (player ? PlayerUnitBase : EnemyUnitBase) - 1) % RearCellOffset + 1;
    const int main_id = (player ? PlayerUnitBase : EnemyUnitBase) + slot;
    const bool saved = slot <= (player ? PlayerUnitCount : EnemyUnitCount) &&
                       (id == main_id || IsTwoCellClass(UnitTable[main_id].Class));
    const bool out_of_play = UnitTable[id].Alive == 0 && UnitTable[id].X == 0;
    const TUnitRecord& u = (!with_hull_marks && !saved && out_of_play) ? kNotSaved : UnitTable[id];
    // What a saved game cannot give back: the hull-mark digits (the first paint puts marks back
    // ship by ship); the marker symbol under a hidden unit standing on its own last-seen marker
    // (the file keeps the true code there, so the silhouette is gone from that cell until the
    // next phase end, also once the unit has left or died); the Under of a unit out of play.
    long long under = u.Under;
    if (!with_hull_marks) {
      under = WithoutMarks(under);
      if (u.X == 0) under = 0;
      else if (IsMarkerCell(u.X, u.Y)) under = WithoutSymbol(under);
    }
    auto f = [&v, id](const char* field, long long value) {
      v([id, field] { return "unit " + std::to_string(id) + " " + field; }, value);
    };
    f("X", u.X); f("Y", u.Y); f("Heading", u.Heading); f("MarkCode", u.MarkCode);
    for (std::size_t i = 0; i < 15; ++i) f("Name", u.Name[i]);
    f("Order", u.Order); f("DestX", u.DestX); f("DestY", u.DestY); f("Visible", u.Visible);
    f("TargetX", u.TargetX); f("TargetY", u.TargetY); f("Zone", u.Zone); f("Sector", u.Sector); f("Lane", u.Lane);
    f("Group", u.Group); f("Speed", u.Speed); f("Radar", u.Radar); f("Shield", u.Shield); f("Fire", u.Fire);
    f("Class", u.Class); f("Under", under); f("Picture", u.Picture); f("Selected", u.Selected);
    f("Acted", u.Acted); f("PatrolPasses", u.PatrolPasses); f("UnitBelow", u.UnitBelow); f("Alive", u.Alive);
    f("AttackMarks", u.AttackMarks); f("ArtilleryMark", u.ArtilleryMark); f("SpeedBonus", u.SpeedBonus);
    f("RadarBonus", u.RadarBonus); f("ShieldBonus", u.ShieldBonus); f("FireBonus", u.FireBonus);
    f("EnergyBonus", u.EnergyBonus); f("Energy", u.Energy);
  }
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      v([x, y] { return "map " + Cell(x, y); },
        with_hull_marks ? MapGrid[x][y]
                        : IsMarkerCell(x, y) ? WithoutSymbol(WithoutMarks(MapGrid[x][y])) : WithoutMarks(MapGrid[x][y]));
  if (with_hull_marks)
    for (int x = 1; x <= 100; ++x)
      for (int y = 1; y <= 100; ++y) v([x, y] { return "hull marks " + Cell(x, y); }, HullMarkGrid[x][y]);
  for (int k = 0; k <= 25; ++k) {
    const TStation& s = StationTable[k];
    auto f = [&v, k](const char* field, long long value) {
      v([k, field] { return "station " + std::to_string(k) + " " + field; }, value);
    };
    f("X", s.X); f("Y", s.Y); f("Owner", s.Owner); f("InitialOwner", s.InitialOwner); f("Zone", s.Zone);
    f("Rank", s.Rank); f("HeldByPlayer", s.HeldByPlayer);
  }
  for (int k = 0; k <= 101; ++k) {
    v([k] { return "loss " + std::to_string(k) + " class"; }, LossLog[k].Class);
    v([k] { return "loss " + std::to_string(k) + " owner"; }, LossLog[k].Owner);
  }
  for (int m = 0; m <= 29; ++m) {
    const TLastSeenMarker& mk = LastSeenMarkers[m];
    v([m] { return "marker " + std::to_string(m) + " X"; }, mk.X);
    v([m] { return "marker " + std::to_string(m) + " Y"; }, mk.Y);
    v([m] { return "marker " + std::to_string(m) + " symbol"; }, mk.SavedSymbol);
  }
  for (int i = 1; i <= 2; ++i) {
    const TObjective& o = Objectives[i];
    const long long fields[] = {o.Kind, o.Major, o.Victory, o.Minor, o.TargetClass, o.TargetCount, o.Destination,
                                o.Arrived, o.TurnLimit};
    for (long long field : fields) v([i] { return "objective " + std::to_string(i); }, field);
  }
  for (int side = 1; side <= 2; ++side)
    for (int c = 1; c <= 12; ++c)
      for (int k = 1; k <= 5; ++k)
        v([side, c, k] { return "tech " + std::to_string(side) + "/" + std::to_string(c) + "/" + std::to_string(k); },
          TechLevels[side][c][k]);
  const TCampaignState& cs = CampaignState;
  v([] { return std::string("campaign code"); }, cs.CampaignCode);
  v([] { return std::string("campaign carried points"); }, cs.CarriedPoints);
  v([] { return std::string("campaign score"); }, cs.CampaignScore);
  v([] { return std::string("campaign mission index"); }, cs.MissionIndex);
  v([] { return std::string("campaign finished"); }, cs.Finished);
  for (int m = 1; m <= 16; ++m) {
    v([m] { return "campaign mission " + std::to_string(m) + " result"; }, cs.Missions[m].Result);
    v([m] { return "campaign mission " + std::to_string(m) + " score"; }, cs.Missions[m].Score);
  }
  const std::pair<const char*, long long> scalars[] = {
      {"GameKind", GameKind}, {"Difficulty", Difficulty}, {"ScenarioNumber", ScenarioNumber},
      {"ScenarioCode", ScenarioCode}, {"MapNumber", MapNumber}, {"MapWidth", MapWidth}, {"MapHeight", MapHeight},
      {"PlayerSide", PlayerSide}, {"EnemySide", EnemySide}, {"ProductionPoints", ProductionPoints},
      {"MissionScore", MissionScore}, {"TurnNumber", TurnNumber}, {"MissionOver", MissionOver},
      {"MissionResult", MissionResult}, {"PlayerUnitCount", PlayerUnitCount}, {"EnemyUnitCount", EnemyUnitCount},
      {"AiGroupCount", AiGroupCount},
      {"EnemyForceValue", EnemyForceValue}, {"SelectedUnit", SelectedUnit}, {"ScrollX", ScrollX},
      {"ScrollY", ScrollY}};
  for (const auto& scalar : scalars) v([name = scalar.first] { return std::string(name); }, scalar.second);
  // Not in a saved game (a load leaves it 0); only the slots past PlayerUnitCount, which hold no
  // live unit, tell it apart.
  if (with_hull_marks) v([] { return std::string("PlayerAircraftCount"); }, PlayerAircraftCount);
}

}  // namespace

std::vector<std::string> CheckHullMarksAgainstShips() {
  // The two cells beside a diagonal ship that its hull crosses, with the quarter it crosses.
  struct Crossed {
    int dx, dy, direction;
  };
  auto crossed = [](int heading, Crossed out[2]) {
    switch (heading) {
      case 1: out[0] = {-1, 0, 2}; out[1] = {0, -1, 4}; return true;
      case 3: out[0] = {0, -1, 3}; out[1] = {1, 0, 1}; return true;
      case 5: out[0] = {0, 1, 2}; out[1] = {1, 0, 4}; return true;
      case 7: out[0] = {-1, 0, 3}; out[1] = {0, 1, 1}; return true;
      default: return false;
    }
  };
  std::map<std::pair<int, int>, std::multiset<int>> expected;
  for (int id = PlayerUnitBase + 1; id <= EnemyUnitBase + 100; ++id) {
    if (!IsMainId(id)) continue;
    const TUnitRecord& u = UnitTable[id];
    Crossed c[2];
    if (u.Alive != 1 || u.X == 0 || !IsTwoCellClass(u.Class) || !crossed(u.Heading, c)) continue;
    for (const Crossed& k : c) expected[{u.X + k.dx, u.Y + k.dy}].insert(k.direction);
  }
  std::vector<std::string> out;
  for (int x = 1; x <= MapWidth; ++x) {
    for (int y = 1; y <= MapHeight; ++y) {
      std::multiset<int> held;
      const HullMarkPair marks = DecodeHullMarkCell(x, y);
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

Snapshot TakeSnapshot(bool with_hull_marks) {
  Snapshot s;
  s.with_hull_marks = with_hull_marks;
  Walk([&s](const std::function<std::string()>&, long long value) { s.values.push_back(value); }, with_hull_marks);
  return s;
}

std::vector<std::string> CompareSnapshots(const Snapshot& expected, const Snapshot& actual, int max_lines) {
  std::vector<std::string> out;
  if (expected.values.size() != actual.values.size() || expected.with_hull_marks != actual.with_hull_marks) {
    out.push_back("snapshots of different shape");
    return out;
  }
  std::size_t i = 0;
  Walk(
      [&](const std::function<std::string()>& label, long long) {
        const std::size_t k = i++;
        if (expected.values[k] == actual.values[k] || static_cast<int>(out.size()) >= max_lines) return;
        out.push_back(label() + ": expected " + std::to_string(expected.values[k]) + ", got " +
                      std::to_string(actual.values[k]));
      },
      expected.with_hull_marks);
  return out;
}

}  // namespace hv::soak
