/*
 * Builds the starting position of a mission. SetUpMission runs the steps in a fixed order: map,
 * forces, AI groups, fixed units, enemy groups spread over zones, station garrisons, aircraft,
 * special names and finally the removal of units without a cell. The steps talk through UnitTable,
 * MapGrid and AiGroups, each building on what earlier ones left: a group sent to a zone above 4,
 * for instance, is no longer available as a garrison. Random placement is bounded and backed by an
 * ordered search, so the set-up cannot hang on a crowded map.
 */
#include "mission_setup.h"

#include <algorithm>
#include <functional>
#include <string>

#include "ai_groups.h"
#include "ai_zones.h"
#include "campaign_state.h"
#include "defences.h"
#include "errors.h"
#include "game_folder.h"
#include "map_file.h"
#include "map_grid.h"
#include "objectives.h"
#include "random.h"
#include "scenario.h"
#include "stations.h"
#include "tech_levels.h"
#include "text_reader.h"
#include "unit_classes.h"
#include "unit_creation.h"
#include "unit_names.h"

namespace hv {

namespace {

// Unit ids start above PlayerUnitBase and a rear cell holds the id plus RearCellOffset, so one
// comparison covers both sides and both halves of a ship. The cell must be on the map.
bool HoldsUnit(int x, int y) { return MapGrid[x][y] > PlayerUnitBase; }
bool IsLand(int x, int y) { return DecodeMapCell(x, y).Land == 1; }
// A cell a ship may stand on: on the map, no unit, not land.
bool IsWater(int x, int y) { return OnMap(x, y) && !HoldsUnit(x, y) && !IsLand(x, y); }

std::uint8_t WaitingOrder() {
  return Objectives[1].Kind == ObjectiveTakeMajorStations ? OrderAttackStation : OrderWaitSector;
}

// The first cell, ring by ring outwards from (cx, cy), that accept takes; (0, 0) when none on the map.
TCell NearestCell(int cx, int cy, const std::function<bool(int, int)>& accept) {
  // Wide enough to cover the map even from a centre outside it: on a 100 x 80 map with centre
  // (120, 10) the reach is 220, while the farthest column is 119 away.
  int reach = std::max(MapWidth, MapHeight) + std::max(std::abs(cx), std::abs(cy));
  for (int d = 0; d <= reach; ++d) {
    for (int dx = -d; dx <= d; ++dx) {
      for (int dy = -d; dy <= d; ++dy) {
        // Cells inside the ring were tried at a smaller d; for d = 1 this leaves the 8 neighbours.
        if (std::max(std::abs(dx), std::abs(dy)) != d) continue;
        int x = cx + dx;
        int y = cy + dy;
        if (OnMap(x, y) && accept(x, y))
          return TCell{x, y};
      }
    }
  }
  return TCell{};
}

// Moves a unit to (x, y) heading 2 with a two-cell ship's rear cell at (x, y - 1).
void MoveUnitFacingDown(TUnitId id, int x, int y) {
  // The unit may still stand on another cell, so it is lifted before it is set down.
  LiftUnit(id);
  SetUnitOnCell(id, x, y, 2, x, y - 1);
}

bool IsLiveMember(TUnitId id) { return id != 0 && UnitTable[id].Alive == 1; }

// Taken out at the end of the set-up: units still off the map, which no rule would ever place.
// A class a force list may make: one of the class table with a name group in the name files.
bool IsForceClass(int cls) { return cls <= 150 && !ClassTable[cls].Name.empty() && NameGroupOf(cls) != 0; }

// An X of 0 marks a unit that stands on no cell.
void TakeOutUnplacedUnits() {
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    TUnitId id = static_cast<TUnitId>(PlayerUnitBase + k);
    if (UnitTable[id].Alive == 1 && UnitTable[id].X == 0) TakeOutOfGame(id);
  }
  for (int k = 1; k <= EnemyUnitCount; ++k) {
    TUnitId id = static_cast<TUnitId>(EnemyUnitBase + k);
    if (UnitTable[id].Alive == 1 && UnitTable[id].X == 0) TakeOutOfGame(id);
  }
}

}  // namespace

void SetUpMission() {
  // Any other kind of game leaves the map and the forces as they are.
  if (GameKind < KindDeathMatch || GameKind > KindCampaign) return;
  ClearMap();
  LoadMapFile(MapNumber);
  ClearTechLevels();
  // The player's entry is keyed by the scenario code itself and the computer's by the code plus 1:
  // scenario 12 reads entries 12 and 13.
  LoadForces(CurrentScenario.Code, 0);
  LoadForces(CurrentScenario.Code, 1);
  // The groups need the units just loaded, and the zone and garrison steps below need the groups'
  // members and zones.
  BuildAIGroups();
  PlaceFixedUnits();
  DeployGroupsInZones();
  GarrisonEnemyStations();
  // Comes after the group steps because those can set an aircraft down on a cell as a group
  // member; here it moves to a station.
  PlaceMissionAircraft();
  NameSpecialUnits();
  TakeOutUnplacedUnits();
}

// Makes the units of one side from its entry in the force file: a heading line that starts with
// the key, then 81 numbers, of which 1 to 80 are 20 groups of class, count, class, count. Without
// a matching entry the numbers stay 0 and the side has no units.
void LoadForces(std::uint8_t code, std::uint8_t side) {
  const bool computer = side == 1;
  const bool upgrading = computer && GameKind == KindCampaign && TurnNumber == 0;
  // A local copy: upgrades use it up from group to group while CarriedPoints keeps its value.
  std::uint16_t budget = CampaignState.CarriedPoints;
  const int key = code + side;

  TextReader in = TextReader::FromFile(GamePath("\\BAZE\\TAKT.TXT"));
  bool found = false;
  while (!found && !in.SeekEof()) {
    // Lines are matched by their first number alone, so no line ahead of the wanted heading may
    // begin with the key.
    int first = static_cast<std::uint16_t>(in.ReadInt());
    in.SkipLine();
    found = first == key;
  }
  std::uint16_t entry[81] = {};
  int lines[81] = {};
  if (found) {
    for (int i = 0; i < 81; ++i) {
      entry[i] = static_cast<std::uint16_t>(in.ReadInt());
      // The line of each number is kept so that the check below can point at the faulty class
      // after the whole entry has been read.
      lines[i] = in.Line();
    }
  }
  // The whole entry is checked before any unit is made: a bad class must not leave half a force.
  for (int i = 1; i < 81; i += 2) {
    const auto cls = static_cast<std::uint8_t>(entry[i]);
    // Places 1, 5, 9 and so on hold a group's first class, which is checked even with a count of
    // 0; a second class is checked only when units of it are wanted. Place 7 is the second class
    // of group (7 + 3) / 4 = 2.
    const bool counted = i % 4 == 1 || static_cast<std::uint8_t>(entry[i + 1]) > 0;
    if (cls == 0 || !counted || IsForceClass(cls)) continue;
    throw IoError(in.Where(lines[i], "force group " + std::to_string((i + 3) / 4) + " of entry " + std::to_string(key) +
                                         ": class " + std::to_string(cls) + " is not a unit class with names"));
  }

  if (computer) AiGroupCount = 0;
  const TUnitId base = computer ? EnemyUnitBase : PlayerUnitBase;
  const int band = computer ? MaxEnemyUnits : MaxPlayerUnits;
  int made = 0;
  // made runs on across the groups, so the ids follow base without gaps. Once the side's band is
  // full, the rest of the force is dropped.
  auto create = [&](std::uint8_t cls, int count, int group) {
    if (cls == 0) return;  // no class: nothing to make
    for (int i = 0; i < count && made < band; ++i) {
      ++made;
      CreateUnit(static_cast<TUnitId>(base + made), cls, static_cast<std::uint8_t>(group));
    }
  };
  // The listed groups are numbered in turn, so that an empty group between two listed ones leaves
  // no unit in a group beyond the count, which no computer phase would ever move.
  int listed = 0;
  for (int g = 1; g <= 20; ++g) {
    auto classA = static_cast<std::uint8_t>(entry[4 * g - 3]);
    auto countA = static_cast<std::uint8_t>(entry[4 * g - 2]);
    auto classB = static_cast<std::uint8_t>(entry[4 * g - 1]);
    auto countB = static_cast<std::uint8_t>(entry[4 * g]);
    // A group without a first class is skipped whole, even if its second class is filled in.
    if (classA == 0) continue;
    ++listed;
    if (computer) AiGroupCount = static_cast<std::uint8_t>(listed);
    // Only the first class is offered for an upgrade. The budget goes in by reference, so a costly
    // early group can leave later ones unimproved.
    if (upgrading && (classA == 80 || classA == 83)) classA = UpgradeCampaignEnemy(classA, budget);
    create(classA, countA, listed);
    create(classB, countB, listed);
  }
  if (computer) {
    EnemyUnitCount = static_cast<std::uint8_t>(made);
  } else {
    PlayerUnitCount = static_cast<std::uint8_t>(made);
  }
}

// Returns the class to build in place of cls and charges the budget for it. The points left decide
// which classes qualify: with 40 points only class 20, with 75 also class 80. Below 31 or above
// 5000 nothing is upgraded.
std::uint8_t UpgradeCampaignEnemy(std::uint8_t cls, std::uint16_t& budget) {
  static constexpr std::uint8_t kBand1[] = {20};
  static constexpr std::uint8_t kBand2[] = {13, 20, 43};
  static constexpr std::uint8_t kBand3[] = {13, 20, 43, 53, 80};
  static constexpr std::uint8_t kBand4[] = {13, 20, 43, 53, 63, 73, 80, 83};
  const std::uint8_t* first = nullptr;
  const std::uint8_t* last = nullptr;
  auto use = [&](const auto& band) {
    first = std::begin(band);
    last = std::end(band);
  };
  if (budget >= 31 && budget <= 50) use(kBand1);
  else if (budget >= 51 && budget <= 70) use(kBand2);
  else if (budget >= 71 && budget <= 90) use(kBand3);
  else if (budget >= 91 && budget <= 5000) use(kBand4);
  if (first == nullptr || std::find(first, last, cls) == last) return cls;
  // Class 20 jumps to 30, the others go up by three: 13 becomes 16 and 80 becomes 83.
  auto upgraded = static_cast<std::uint8_t>(cls == 20 ? 30 : cls + 3);
  // An upgrade into the class the player has to destroy would change the number of targets, so it
  // is refused.
  if (Objectives[1].Kind == ObjectiveDestroyClass && upgraded == Objectives[1].TargetClass) return cls;
  // Just the price difference is charged, as the original class was due anyway.
  budget = static_cast<std::uint16_t>(budget - (ClassTable[upgraded].Price - ClassTable[cls].Price));
  return upgraded;
}

std::pair<int, int> DeployClassRange(std::uint8_t v) {
  if (v == 0) return {0, 0};
  // These three must be tested before the general rule, which would stretch 125 to 25..34 instead
  // of 25..28.
  if (v == 125) return {25, 28};
  if (v == 130) return {30, 34};
  if (v == 135) return {35, 39};
  // Ten classes from v - 100 on: 150 gives 50..59.
  if (v >= 101 && v <= 200) return {v - 100, v - 91};
  if (v == 210) return {10, 49};
  return {v, v};
}

void PlaceFixedUnits() {
  // An empty first entry switches the whole list off, whereas a later empty one is merely skipped.
  if (CurrentScenario.FixedUnits[1].X == 0) return;
  // Marks units already given a fixed cell, so that two entries of one class move two different
  // units.
  bool taken[MaxPlayerUnits + 1] = {};
  const int h = CurrentScenario.FixedHeading;
  for (int k = 1; k <= FixedUnitCount; ++k) {
    const TFixedUnit& entry = CurrentScenario.FixedUnits[k];
    if (entry.X == 0) continue;
    // A unit that found no entry cell was taken out when it was made (no unit is lost yet at
    // set-up): its fixed cell still gives it a place.
    int slot = 0;
    for (int j = 1; j <= PlayerUnitCount && slot == 0; ++j) {
      const TUnitRecord& u = UnitTable[PlayerUnitBase + j];
      if (!taken[j] && u.Class == entry.Class) slot = j;
    }
    if (slot == 0) continue;
    const TUnitId id = static_cast<TUnitId>(PlayerUnitBase + slot);
    // The unit's own old cells do not block its rear cell, since it is lifted before it is set
    // down.
    auto own = [&](int x, int y) {
      TMapValue v = MapGrid[x][y];
      return v == id || v == id + RearCellOffset;
    };

    int x = entry.X;
    int y = entry.Y;
    if (!OnMap(x, y)) continue;
    if (HoldsUnit(x, y)) {
      ++x;  // once, one cell to the right
      if (!OnMap(x, y) || HoldsUnit(x, y)) continue;
    }
    int rx = x, ry = y;
    if (IsTwoCellClass(entry.Class)) {
      // The rear cell lies opposite the heading: heading 0 at (10, 5) puts it at (9, 5).
      switch (h) {
        case 0: rx = x - 1; break;
        case 2: ry = y - 1; break;
        case 4: rx = x + 1; break;
        case 6: ry = y + 1; break;
        default: continue;  // the rear cell would share the main cell
      }
      if (!OnMap(rx, ry) || (HoldsUnit(rx, ry) && !own(rx, ry))) continue;
    }
    // Marked only after the cell checks have passed, so a unit whose entry failed can still serve
    // a later entry of its class.
    taken[slot] = true;
    LiftUnit(id);
    TUnitRecord& unit = UnitTable[id];
    unit.Alive = 1;
    if (IsTwoCellClass(entry.Class)) {
      // A ship that never stood on the map has no rear record yet.
      TUnitRecord& rear = UnitTable[id + RearCellOffset];
      rear.Alive = 1;
      rear.Class = unit.Class;
      rear.Picture = static_cast<std::uint16_t>(unit.Picture + 1);
      rear.Visible = 1;
    }
    SetUnitOnCell(id, x, y, static_cast<THeading>(h), rx, ry);
  }
}

// Spreads the enemy groups of the scenario's chosen classes over the zones from 5 up and sets
// their live members down near the zone centre.
void DeployGroupsInZones() {
  const std::uint8_t v1 = CurrentScenario.DeployClasses1;
  const std::uint8_t v2 = CurrentScenario.DeployClasses2;
  if (v1 == 0 && v2 == 0) return;
  const auto r1 = DeployClassRange(v1);
  const auto r2 = DeployClassRange(v2);
  auto deployed = [&](int g) {
    const TAiGroup& group = AiGroups[g];
    // Only a group still in a home zone, up to 4, can be sent out, and its first member's class
    // speaks for all of it.
    if (group.Zone > 4 || group.Members[1] == 0 || group.MemberCount == 0) return false;
    int c = UnitTable[group.Members[1]].Class;
    bool in_range = (c >= r1.first && c <= r1.second) || (c >= r2.first && c <= r2.second);
    return in_range && !IsAircraftClass(c);
  };

  const int last_zone = 4 + AiZoneCount;
  int n = 0;
  if (AiZoneCount == 1) {
    n = 1;
  } else {
    for (int z = 5; z <= last_zone; ++z)
      if (AiZones[z].Size > 6) ++n;
  }
  if (n == 0) return;  // no zone to spread into: the groups stay at home
  int m = 0;
  for (int g = 1; g <= AiGroupCount; ++g) m += deployed(g) ? 1 : 0;
  // The quota of groups a zone: 7 groups over 3 zones start with 2 each. When those 6 are placed,
  // the quota rises to 3 and lets the seventh in.
  int q = std::max(1, m / n);

  Table<int, 5, 26> held;
  held.Fill(0);
  int placed = 0;
  // Random(r) yields 0 to r - 1, so a single zone scatters units up to 5 cells from its centre and
  // several zones up to 4.
  const int r = AiZoneCount == 1 ? 6 : 5;
  for (int g = 1; g <= AiGroupCount; ++g) {
    if (!deployed(g)) continue;
    int z = 0;
    auto fits = [&](int zone) { return AiZones[zone].Size != 6 && held[zone] < q; };
    if (AiZoneCount == 1) {
      z = 5;
    } else {
      // Random draws vary the spread; the sweep after them finds any zone with room that the draws
      // missed.
      for (int draw = 0; draw < 200 && z == 0; ++draw) {
        int candidate = 5 + static_cast<int>(FreshRandom(AiZoneCount));
        if (fits(candidate)) z = candidate;
      }
      for (int candidate = 5; candidate <= last_zone && z == 0; ++candidate)
        if (fits(candidate)) z = candidate;
      if (z == 0) continue;  // no zone has room: the group stays at home
      ++held[z];
      ++placed;
      if (placed == q * n) ++q;
    }

    TAiGroup& group = AiGroups[g];
    group.Zone = static_cast<std::uint8_t>(z);
    group.PreviousZone = static_cast<std::uint8_t>(z);
    group.Age = 0;
    const TAiZone& zone = AiZones[z];
    // X and Y are the zone's low corner: X 20 with Size 7 gives centre column 23.
    const int cx = zone.X + zone.Size / 2;
    const int cy = zone.Y + zone.Size / 2;

    for (int i = 1; i <= 4; ++i) {
      TUnitId id = group.Members[i];
      if (!IsLiveMember(id)) continue;
      const bool two_cell = IsTwoCellClass(UnitTable[id].Class);
      auto accepted = [&](int x, int y) {
        // Narrower than the map itself: the last column and row are refused as well.
        if (x <= 0 || x >= MapWidth || y <= 0 || y >= MapHeight) return false;
        if (HoldsUnit(x, y) || IsLand(x, y)) return false;
        // MoveUnitFacingDown puts the rear at y - 1, so that cell must be free water too and y at
        // least 2.
        if (two_cell && (y - 1 < 1 || HoldsUnit(x, y - 1) || IsLand(x, y - 1))) return false;
        return true;
      };
      TCell cell;
      Randomize();
      for (int draw = 0; draw < 300 && cell.X == 0; ++draw) {
        int sx = Random(2) == 0 ? -1 : 1;
        int sy = Random(2) == 0 ? -1 : 1;
        int x = cx + sx * static_cast<int>(Random(static_cast<std::uint32_t>(r)));
        int y = cy + sy * static_cast<int>(Random(static_cast<std::uint32_t>(r)));
        if (accepted(x, y)) cell = TCell{x, y};
      }
      // The draws may all have hit land or ships, so the nearest acceptable cell to the centre is
      // taken.
      if (cell.X == 0) cell = NearestCell(cx, cy, accepted);
      TUnitRecord& u = UnitTable[id];
      u.Zone = static_cast<std::uint8_t>(z);
      u.Order = OrderWaitSector;
      // No open water anywhere: the unit keeps its cell and heads for its zone from there.
      if (cell.X != 0) MoveUnitFacingDown(id, cell.X, cell.Y);
    }
  }
}

void GarrisonEnemyStations() {
  if (StationCount() == 0) return;
  const int kind = Objectives[1].Kind;
  // When objective 1 turns on major stations, those are guarded whatever the scenario's own
  // setting, and lesser ones are left out.
  const bool major_only = kind == ObjectiveTakeMajorStations || kind == ObjectiveHoldMajorStations;
  if (!major_only && CurrentScenario.GarrisonStations == 0) return;

  // A garrison must still be in a home zone that has no station. Stealth and aircraft are judged
  // by the first member, but a transporter anywhere in the group rules it out.
  auto qualifies = [](int k) {
    const TAiGroup& g = AiGroups[k];
    if (g.Zone < 1 || g.Zone > 4 || AiZones[g.Zone].Station != 0) return false;
    if (g.MemberCount == 0 || g.Members[1] == 0) return false;
    int first = UnitTable[g.Members[1]].Class;
    if (IsStealthClass(first) || IsAircraftClass(first)) return false;
    for (TUnitId id : g.Members) {
      if (id == 0) continue;
      int c = UnitTable[id].Class;
      if (IsTransporterClass(c)) return false;
    }
    return true;
  };

  for (int s = 1; s <= StationCount(); ++s) {
    const TStation& station = StationTable[s];
    if (station.Owner != OwnerComputer) continue;
    if (major_only && station.Rank != RankMajor) continue;
    // A station without a zone, or whose zone has no position, gives the group nowhere to go.
    if (station.Zone == 0 || AiZones[station.Zone].X == 0) continue;
    int k = 0;
    // The count is tested because a draw among 0 groups has no valid result.
    for (int draw = 0; draw < 200 && k == 0 && AiGroupCount > 0; ++draw) {
      int candidate = static_cast<int>(FreshRandom(AiGroupCount)) + 1;
      if (qualifies(candidate)) k = candidate;
    }
    for (int candidate = 1; candidate <= AiGroupCount && k == 0; ++candidate)
      if (qualifies(candidate)) k = candidate;
    if (k == 0) continue;  // no group left at home to spare: the station goes unguarded
    TAiGroup& g = AiGroups[k];
    g.Zone = station.Zone;
    g.PreviousZone = station.Zone;
    g.Age = 0;
    PlaceGroupNearZone(static_cast<std::uint8_t>(k));
  }
}

// Sets the four members down around the zone's corners, walking along a row until a cell is open.
void PlaceGroupNearZone(std::uint8_t group) {
  struct Start {
    int dx, dy, step;
  };
  // Indexed by member number, so element 0 is a filler. The left starts walk right and the right
  // ones left: in a zone at (20, 30) member 2 tries (24, 31), then (23, 31).
  static constexpr Start kStarts[5] = {{0, 0, 0}, {1, 1, 1}, {4, 1, -1}, {1, 4, 1}, {4, 4, -1}};
  const TAiGroup& g = AiGroups[group];
  const int z = g.Zone;
  const TAiZone& zone = AiZones[z];
  for (int i = 1; i <= 4; ++i) {
    TUnitId id = g.Members[i];
    if (!IsLiveMember(id)) continue;
    const int cls = UnitTable[id].Class;
    auto open = [&](int x, int y) {
      if (!IsWater(x, y)) return false;
      // Classes above 46 also need the cell where the rear will lie.
      if (cls > 46 && !IsWater(x, y - 1)) return false;
      return true;
    };
    const int sx = zone.X + kStarts[i].dx;
    const int y = zone.Y + kStarts[i].dy;
    TCell cell;
    // The walk along the row, within the map.
    for (int x = sx; x >= 1 && x <= 100 && cell.X == 0; x += kStarts[i].step)
      if (open(x, y)) cell = TCell{x, y};
    if (cell.X == 0) cell = NearestCell(sx, y, open);
    if (cell.X != 0) {
      PlaceGroupUnit(id, cell.X, cell.Y, static_cast<std::uint8_t>(z));
    } else {
      // Nowhere to stand: the member keeps its cell and joins the garrison from there.
      UnitTable[id].Zone = static_cast<std::uint8_t>(z);
      UnitTable[id].Order = WaitingOrder();
    }
  }
}

void PlaceGroupUnit(TUnitId id, std::uint8_t x, std::uint8_t y, std::uint8_t zone) {
  TUnitRecord& u = UnitTable[id];
  u.Zone = zone;
  u.Order = WaitingOrder();
  MoveUnitFacingDown(id, x, y);
}

void PlaceMissionAircraft() {
  if (StationCount() == 0) return;  // the sweep at the end of the set-up takes them out
  for (TUnitId base : {PlayerUnitBase, EnemyUnitBase}) {
    int count = base == PlayerUnitBase ? PlayerUnitCount : EnemyUnitCount;
    // Counts live aircraft of one side from 1; the number decides whether an aircraft may claim a
    // station of its own.
    int number = 0;
    for (int k = 1; k <= count; ++k) {
      TUnitId id = static_cast<TUnitId>(base + k);
      if (UnitTable[id].Alive != 1 || !IsAircraftClass(UnitTable[id].Class)) continue;
      PlaceAircraftAtStation(id, static_cast<std::uint8_t>(++number));
    }
  }
}

// Finds a cell near a station of the aircraft's side. If there is none, the aircraft is taken out
// of the game and false is returned.
bool PlaceAircraftAtStation(TUnitId id, std::uint8_t number) {
  const std::uint8_t owner = id > EnemyUnitBase ? OwnerComputer : OwnerPlayer;
  const int count = StationCount();
  int own = 0;
  for (int s = 1; s <= count; ++s) own += StationTable[s].Owner == owner ? 1 : 0;
  const TUnitId base = id > EnemyUnitBase ? EnemyUnitBase : PlayerUnitBase;

  // A station taken by an aircraft of the side placed before this one.
  auto taken = [&](int s) {
    // Aircraft are placed in rising id order, so the lower ids are the ones already settled. Their
    // Zone holds the station number.
    for (TUnitId other = static_cast<TUnitId>(base + 1); other < id; ++other) {
      const TUnitRecord& u = UnitTable[other];
      if (u.Alive == 1 && IsAircraftClass(u.Class) && u.X != 0 && u.Zone == s) return true;
    }
    return false;
  };
  // Remembers stations found full, so repeated draws do not search around them again.
  Table<bool, 0, 25> no_room;
  no_room.Fill(false);
  auto try_station = [&](int s, bool distinct) {
    if (StationTable[s].Owner != owner || no_room[s]) return false;
    if (distinct && taken(s)) return false;
    TCell cell = PickRandomFreeCell(StationTable[s].X, StationTable[s].Y, 3);
    if (cell.X == 0) {
      no_room[s] = true;
      return false;
    }
    // Written only once a cell is found, because taken reads it to see which stations are
    // occupied.
    UnitTable[id].Zone = static_cast<std::uint8_t>(s);
    PutAircraftAt(id, cell.X, cell.Y);
    return true;
  };

  // With 3 stations of its own, a side's first 3 aircraft look for separate ones and the fourth
  // may share.
  const bool distinct = number <= own;
  if (own > 0) {
    for (int draw = 0; draw < 40 * count; ++draw)
      if (try_station(static_cast<int>(FreshRandom(static_cast<std::uint32_t>(count))) + 1, distinct)) return true;
    // Tries the stations in order, in case the draws missed one with room.
    for (int s = 1; s <= count; ++s)
      if (try_station(s, distinct)) return true;
    // The distinct stations have no room left: share one.
    for (int s = 1; s <= count && distinct; ++s)
      if (try_station(s, false)) return true;
  }
  TakeOutOfGame(id);
  return false;
}

void PutAircraftAt(TUnitId id, std::uint8_t x, std::uint8_t y) {
  LiftUnit(id);  // an aircraft that a group placement had set down leaves that cell
  // Main and rear cell are the same, as an aircraft fills one cell.
  SetUnitOnCell(id, x, y, 6, x, y);
}

void NameSpecialUnits() {
  auto name_first = [](std::uint8_t& class_byte, const ShortString<15>& name) {
    if (class_byte == 0) return;
    TUnitId base = PlayerUnitBase;
    int count = PlayerUnitCount;
    // A value above 100 means an enemy unit: 163 names the first live enemy of class 63. The
    // reduced class is written back into CurrentScenario, so the side can be told from it only
    // before this step.
    if (class_byte > 100) {
      class_byte = static_cast<std::uint8_t>(class_byte - 100);
      base = EnemyUnitBase;
      count = EnemyUnitCount;
    }
    for (int k = 1; k <= count; ++k) {
      TUnitRecord& u = UnitTable[base + k];
      if (u.Alive == 1 && u.Class == class_byte) {
        u.Name = name;
        return;
      }
    }
  };
  name_first(CurrentScenario.SpecialClass1, CurrentScenario.SpecialName1);
  name_first(CurrentScenario.SpecialClass2, CurrentScenario.SpecialName2);
}

}  // namespace hv
