// The data check: sets up every record of the scenario file the way the game selection and the
// briefing do, at every difficulty and with several clock seeds, and lists what is wrong with the
// data set. Usage: datacheck <game folder> [seeds] [turns]. Exit code 0 when nothing is wrong.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ai_groups.h"
#include "ai_zones.h"
#include "battle_host.h"
#include "campaign_state.h"
#include "clock.h"
#include "defences.h"
#include "difficulty_panels.h"
#include "errors.h"
#include "game_folder.h"
#include "game_state.h"
#include "map_file.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "mission_start.h"
#include "mission_setup.h"
#include "objectives.h"
#include "orders.h"
#include "rank_names.h"
#include "scenario.h"
#include "stations.h"
#include "turn_sequence.h"
#include "unit_classes.h"
#include "unit_names.h"

namespace hv {
namespace {

// Every message box the engine raises during a set-up is a fault of the data.
class CheckHost : public BattleHost {
 public:
  // Only stores the text, so a set-up that raises a box runs on. SetUp and PlayEnemyPhases turn
  // the stored texts into report lines, and SetUp clears them in between, so that a box is charged
  // to the stage that raised it.
  void MessageBox(const std::string& text) override { boxes.push_back(text); }
  std::vector<std::string> boxes;
};

// Keeps each distinct line once, in the order it was first found. The texts name the record and
// difficulty but not the clock seed, so a fault that shows up with three seeds is listed once.
class Report {
 public:
  void Add(const std::string& where, const std::string& what) {
    // insert().second is true only for a line not seen before, and only then does it join the
    // printed list.
    if (seen_.insert(where + ": " + what).second) lines_.push_back(where + ": " + what);
  }
  bool Empty() const { return lines_.empty(); }
  void Print() const {
    for (const std::string& l : lines_) std::printf("%s\n", l.c_str());
  }

 private:
  std::set<std::string> seen_;
  std::vector<std::string> lines_;
};

const char* DifficultyName(int d) { return d == 1 ? "CADET" : d == 2 ? "CAPTAIN" : "ADMIRAL"; }

// The range test comes first because cls is used as an index into ClassTable. The table has to be
// filled by BuildClassTable before the answer means anything.
bool Named(int cls) { return cls >= 0 && cls <= 150 && !ClassTable[cls].Name.view().empty(); }
bool Land(int x, int y) { return DecodeMapCell(x, y).Land != 0; }

// The entry areas of the four home zones lie inside the map and hold no land.
void CheckHomeZones(Report& rep, const std::string& where) {
  // Being a set, codes equals {1, 2, 3, 4} only when each code occurs exactly once: the codes 1,
  // 2, 2, 4 shrink to {1, 2, 4} and are reported.
  std::set<int> codes;
  for (int z = 1; z <= 4; ++z) {
    const TAiZone& zone = AiZones[z];
    codes.insert(zone.HomeCode);
    // For the four home zones the Size field is read as a heading; for the zones from 5 on it is
    // the edge length.
    if (zone.Size != 0 && zone.Size != 4) rep.Add(where, "home zone " + std::to_string(z) + " heading is not 0 or 4");
    // The entry area is a block of six by six cells: a zone at X = 10 covers columns 10 to 15.
    for (int x = zone.X; x <= zone.X + 5; ++x)
      for (int y = zone.Y; y <= zone.Y + 5; ++y) {
        // The map test must precede Land, which decodes the cell it is given. The return ends the
        // whole check, so the later home zones, the codes and the patrol zones are not looked at
        // for this set-up.
        if (!OnMap(x, y)) {
          rep.Add(where, "entry area of home zone " + std::to_string(z) + " leaves the map");
          return;
        }
        if (Land(x, y)) rep.Add(where, "entry area of home zone " + std::to_string(z) + " holds land");
      }
  }
  if (codes != std::set<int>{1, 2, 3, 4}) rep.Add(where, "home zones do not carry the codes 1..4");
  bool bigZone = false;
  // AiZoneCount leaves out the four home zones: with a count of 3 the zones are 5, 6 and 7.
  for (int z = 5; z <= 4 + AiZoneCount; ++z) {
    if (AiZones[z].Size > 6) bigZone = true;
    // The last cell covered is start + size - 1: a zone at X = 30 with size 7 ends in column 36
    // and just fits a map 36 wide.
    if (AiZones[z].X + AiZones[z].Size - 1 > MapWidth || AiZones[z].Y + AiZones[z].Size - 1 > MapHeight)
      rep.Add(where, "zone " + std::to_string(z) + " leaves the map");
  }
  if (AiZoneCount < 1 || !bigZone) rep.Add(where, "no patrol zone larger than a station zone");
}

// Open cells reachable from the player's units; a unit counts as reachable when a reachable open
// cell touches its cell (ships stand on open cells, defences and aircraft on land).
std::vector<char> ReachFromPlayer() {
  // One flag per cell at index y * 101 + x. Rows of 101 leave room for coordinates up to 100
  // without shifting them to start at 0.
  std::vector<char> seen(101 * 101, 0);
  std::vector<std::pair<int, int>> queue;
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    const TUnitRecord& u = UnitTable[PlayerUnitBase + k];
    // The search starts from every live unit that is on the map (X = 0 means it is not) and stands
    // on an open cell. Units on land give no start, and with no start at all nothing counts as
    // reachable.
    if (u.Alive && u.X != 0 && !Land(u.X, u.Y)) {
      seen[u.Y * 101 + u.X] = 1;
      queue.push_back({u.X, u.Y});
    }
  }
  // Breadth-first search over the eight neighbours, so a diagonal step between two land cells is
  // allowed. The queue grows inside the loop, which is why it is walked by index: push_back may
  // move the elements and would invalidate iterators. Only land blocks the way; units standing on
  // a cell do not.
  for (std::size_t i = 0; i < queue.size(); ++i)
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int x = queue[i].first + dx, y = queue[i].second + dy;
        if (!OnMap(x, y) || seen[y * 101 + x] || Land(x, y)) continue;
        // The cell is marked when it is queued, not when it is visited, so each cell enters the
        // queue at most once and the search ends.
        seen[y * 101 + x] = 1;
        queue.push_back({x, y});
      }
  return seen;
}

// Looks at the cell itself and its eight neighbours. That lets a unit or station on land count as
// reached when open water of the search lies beside it, while one enclosed by land on all sides
// does not.
bool Touches(const std::vector<char>& seen, int cx, int cy) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      const int x = cx + dx, y = cy + dy;
      if (OnMap(x, y) && seen[y * 101 + x]) return true;
    }
  return false;
}

// Works on the global state that PrepareMission left behind; rec serves only for the fixed units.
// The first loops gather what each side has, and the rules further down compare those findings
// with each other and with the objective.
void CheckMission(Report& rep, const std::string& where, const TScenarioRecord& rec) {
  // The limits in the texts are written out as numbers, so a change to MaxPlayerUnits or
  // MaxEnemyUnits needs a change here too.
  if (PlayerUnitCount > MaxPlayerUnits) rep.Add(where, "more than 89 player units");
  if (EnemyUnitCount > MaxEnemyUnits) rep.Add(where, "more than 100 computer units");
  if (AiGroupCount > 20) rep.Add(where, "more than 20 computer groups");
  if (StationCount() > 25) rep.Add(where, "more than 25 stations");
  if (PlayerUnitCount == 0) rep.Add(where, "the player has no units");
  if (EnemyUnitCount == 0) rep.Add(where, "the computer has no units");

  int playerStations = 0, enemyStations = 0, playerMajors = 0, enemyMajors = 0;
  for (int s = 1; s <= StationCount(); ++s) {
    // Owner 1 is the player; a station with any other owner value is counted for the computer.
    // Rank 1 marks a major station.
    const TStation& st = StationTable[s];
    (st.Owner == 1 ? playerStations : enemyStations)++;
    if (st.Rank == 1) (st.Owner == 1 ? playerMajors : enemyMajors)++;
  }

  bool playerAircraft = false, enemyAircraft = false, enemyStealth = false;
  bool playerAntiStealth = false, playerAntiAir = false, playerSupply = false;
  std::map<int, int> groupSize;
  for (int side = 0; side <= 1; ++side) {
    // Unit ids are the side's base plus a number that starts at 1, so the record at the base
    // itself is not visited.
    const TUnitId base = side ? EnemyUnitBase : PlayerUnitBase;
    const int count = side ? EnemyUnitCount : PlayerUnitCount;
    for (int k = 1; k <= count; ++k) {
      const TUnitId id = static_cast<TUnitId>(base + k);
      const TUnitRecord& u = UnitTable[id];
      const std::string unit = (side ? "computer unit " : "player unit ") + std::to_string(k);
      if (!Named(u.Class)) rep.Add(where, unit + " has class " + std::to_string(u.Class) + ", which has no name");
      // A unit without a place is reported and then skipped, so it does not count as the player's
      // supply ship or as the only unit able to see stealth ships.
      if (!u.Alive || u.X == 0) {
        rep.Add(where, unit + " (class " + std::to_string(u.Class) + ") found no place on the map");
        continue;
      }
      const bool defence = side == 1 && IsFixedClass(u.Class);  // the computer's defences bear no names
      // A name that begins with "M-" is treated like an empty one. CheckNameFiles applies the same
      // test, so the two must stay alike.
      if (!defence && (u.Name.view().empty() || u.Name.view().substr(0, 2) == "M-"))
        rep.Add(where, unit + " got no name from its side's name file");
      if (!IsFixedClass(u.Class) && !IsAircraftClass(u.Class) && Land(u.X, u.Y))
        rep.Add(where, unit + " is a ship on land");
      // The rear half of a two-cell unit has a record of its own, 100 ids above the front half:
      // the rear of id n is n + 100.
      if (IsTwoCellClass(u.Class) && UnitTable[id + 100].X == 0) rep.Add(where, unit + " has no rear cell on the map");
      if (side == 0) {
        if (IsAircraftClass(u.Class)) playerAircraft = true;
        if (AntiStealthClasses.Contains(u.Class)) playerAntiStealth = true;
        if (AntiAirClasses.Contains(u.Class)) playerAntiAir = true;
        if (IsAuxiliaryClass(u.Class)) playerSupply = true;
      } else {
        if (IsAircraftClass(u.Class)) enemyAircraft = true;
        if (IsStealthClass(u.Class)) enemyStealth = true;
        // Fixed defences are left out of both the group range test and the group sizes.
        if (!IsFixedClass(u.Class)) {
          if (u.Group < 1 || u.Group > AiGroupCount)
            rep.Add(where, unit + " is in group " + std::to_string(u.Group) + " outside 1..AiGroupCount");
          ++groupSize[u.Group];
        }
      }
    }
  }
  for (const auto& [g, n] : groupSize)
    if (n > 4) rep.Add(where, "computer group " + std::to_string(g) + " has more than four units");
  if (playerAircraft && playerStations == 0) rep.Add(where, "the player has aircraft but no station");
  if (enemyAircraft && enemyStations == 0) rep.Add(where, "the computer has aircraft but no station");
  if (enemyStealth && !playerAntiStealth) rep.Add(where, "the computer has stealth ships and the player nothing that sees them");
  if (enemyAircraft && !playerAntiAir) rep.Add(where, "the computer has aircraft and the player nothing that sees them");
  // A ship's energy lasts 30 to 45 cells; beyond the smallest maps the fleet needs its own supply.
  if (MapWidth > 36 && !playerSupply) rep.Add(where, "no supply ship in the player's fleet on a map this large");

  // Fixed units stand where the record puts them (or one cell to the right).
  for (int f = 1; f <= 15; ++f) {
    // X = 0 marks an unused slot. The loop goes on past it, so slots need not be filled without
    // gaps.
    const TFixedUnit& e = rec.FixedUnits[f];
    if (e.X == 0) continue;
    bool found = false;
    for (int k = 1; k <= PlayerUnitCount && !found; ++k) {
      const TUnitRecord& u = UnitTable[PlayerUnitBase + k];
      // A record entry at 12,7 is met by a live player unit of that class at 12,7 or 13,7, but not
      // at 11,7 or in another row.
      found = u.Alive && u.Class == e.Class && u.Y == e.Y && (u.X == e.X || u.X == e.X + 1);
    }
    if (!found)
      rep.Add(where, "fixed unit " + std::to_string(f) + " (class " + std::to_string(e.Class) + " at " +
                         std::to_string(e.X) + "," + std::to_string(e.Y) + ") is not there");
  }

  // The objective can be met.
  const TObjective& o = Objectives[1];
  // Counts live units only, so a target or escorted unit that found no place and is not alive
  // cannot help to meet the objective.
  auto countOf = [](TUnitId base, int count, int cls) {
    int n = 0;
    for (int k = 1; k <= count; ++k) n += UnitTable[base + k].Alive && UnitTable[base + k].Class == cls;
    return n;
  };
  // The fields change meaning with the kind. Major is a number of stations for kind 2 and a number
  // of escorted units for kind 4, but a turn for kinds 1, 3 and 5. The stations and units are
  // those at the start of the mission.
  switch (o.Kind) {
    case 1:
      if (enemyMajors == 0) rep.Add(where, "take the major stations, but the computer holds none");
      break;
    case 2:
      if (playerMajors < o.Major) rep.Add(where, "hold major stations: fewer than the major-victory count");
      if (o.TurnLimit == 0) rep.Add(where, "hold major stations without a turn limit");
      break;
    case 3:
      if (!Named(o.TargetClass)) rep.Add(where, "the target class has no name");
      if (countOf(EnemyUnitBase, EnemyUnitCount, o.TargetClass) < o.TargetCount)
        rep.Add(where, "fewer computer units of the target class than the objective asks");
      if (IsStealthClass(o.TargetClass) && !playerAntiStealth) rep.Add(where, "stealth targets the player cannot see");
      if (IsAircraftClass(o.TargetClass) && !playerAntiAir) rep.Add(where, "aircraft targets the player cannot see");
      break;
    case 4:
      if (o.Destination < 1 || o.Destination > StationCount()) rep.Add(where, "the escort destination is no station");
      if (countOf(PlayerUnitBase, PlayerUnitCount, o.TargetClass) < o.Major)
        rep.Add(where, "fewer escorted units than the major-victory count");
      if (o.TurnLimit == 0) rep.Add(where, "escort without a turn limit");
      break;
    // This kind needs nothing from the stations or units; only its turn thresholds are tested
    // below.
    case 5:
      break;
    default:
      rep.Add(where, "objective kind " + std::to_string(o.Kind));
  }
  // With turns, fewer is better: major 10, victory 15, minor 20 passes, and 15, 10, 20 is
  // reported. Equal values are accepted, but a minor threshold of 0 is not.
  if ((o.Kind == 1 || o.Kind == 3 || o.Kind == 5) && !(o.Major <= o.Victory && o.Victory <= o.Minor && o.Minor > 0))
    rep.Add(where, "turn thresholds not in order major <= victory <= minor");
  // With counts, more is better, so the order is reversed: 3, 2, 1 passes and 3, 2, 0 is reported
  // because minor must be above 0.
  if ((o.Kind == 2 || o.Kind == 4) && !(o.Major >= o.Victory && o.Victory >= o.Minor && o.Minor > 0))
    rep.Add(where, "count thresholds not in order major >= victory >= minor");

  // Every computer unit, every station and the escort destination can be reached by the player.
  const std::vector<char> seen = ReachFromPlayer();
  for (int k = 1; k <= EnemyUnitCount; ++k) {
    const TUnitRecord& u = UnitTable[EnemyUnitBase + k];
    if (u.Alive && u.X != 0 && !Touches(seen, u.X, u.Y))
      rep.Add(where, "computer unit " + std::to_string(k) + " (class " + std::to_string(u.Class) + ") cannot be reached");
  }
  for (int s = 1; s <= StationCount(); ++s)
    if (!Touches(seen, StationTable[s].X, StationTable[s].Y))
      rep.Add(where, "station " + std::to_string(s) + " cannot be reached");
}

// Every unit on the map stands on its cell, and every unit value of the map is a unit standing there.
void CheckMapAndUnits(Report& rep, const std::string& where) {
  // The check runs in both directions because either one alone misses cases. From record to cell
  // it finds two units sharing a cell, since the cell can hold only one of their ids.
  for (int id = PlayerUnitBase + 1; id <= 60400; ++id) {
    const TUnitRecord& u = UnitTable[id];
    if (u.X == 0) continue;
    // OnMap guards the index into MapGrid, so it has to stay first.
    if (!OnMap(u.X, u.Y) || MapGrid[u.X][u.Y] != id)
      rep.Add(where, "unit " + std::to_string(id) + " is not on its cell");
  }
  for (int x = 1; x <= MapWidth; ++x)
    for (int y = 1; y <= MapHeight; ++y) {
      const TMapValue v = MapGrid[x][y];
      // From cell to record it finds an id left behind after a unit has moved on or been removed.
      // Values up to PlayerUnitBase are not unit ids, and the test against 60400 keeps larger ones
      // from being used as an index.
      if (v > PlayerUnitBase && (v > 60400 || UnitTable[v].X != x || UnitTable[v].Y != y))
        rep.Add(where, "cell " + std::to_string(x) + "," + std::to_string(y) + " holds a unit that is elsewhere");
    }
}

// The battle starts and the player lets the computer play its phases: the computer's zones, sectors
// and lanes of the map carry it through them.
void PlayEnemyPhases(Report& rep, CheckHost& host, const std::string& where, int turns) {
  // The phases run inside CatchMissionEnd so that a mission ending in the middle of a phase comes
  // back here and the checks below still run.
  const bool ended = CatchMissionEnd([&] {
    StartBattle();
    for (int t = 0; t < turns && MissionOver == 0; ++t) {
      // Every player unit is marked as having acted before the phase is ended, so the player's
      // side passes its turn.
      for (int k = 1; k <= PlayerUnitCount; ++k) UnitTable[PlayerUnitBase + k].Acted = 1;
      EndPlayerPhase();
    }
  });
  for (const std::string& box : host.boxes) rep.Add(where, "message box in play \"" + box + "\"");
  // The map is checked once, after the last phase played. The turn number in the text tells damage
  // done in play from damage already there after the set-up.
  CheckMapAndUnits(rep, where + ", turn " + std::to_string(TurnNumber));
  if (std::getenv("HV_DATACHECK_VERBOSE")) {
    int alive[2] = {0, 0};
    // Live, movable computer units counted by their order value; five units with order 3 print as
    // " 3:5".
    std::map<int, int> orders;
    for (int k = 1; k <= PlayerUnitCount; ++k) alive[0] += UnitTable[PlayerUnitBase + k].Alive;
    for (int k = 1; k <= EnemyUnitCount; ++k) {
      const TUnitRecord& u = UnitTable[EnemyUnitBase + k];
      alive[1] += u.Alive;
      if (u.Alive && !IsFixedClass(u.Class)) ++orders[u.Order];
    }
    std::string counts;
    for (const auto& [o, n] : orders) counts += " " + std::to_string(o) + ":" + std::to_string(n);
    std::printf("  played to turn %d%s: player %d alive, computer %d alive; orders%s\n", TurnNumber,
                ended ? " (mission over)" : "", alive[0], alive[1], counts.c_str());
  }
}

// Sets up record rec as the game selection (or the road of a campaign) and the briefing do.
void SetUp(Report& rep, CheckHost& host, const TScenarioRecord& rec, std::uint8_t kind, int difficulty,
           std::uint32_t seed, std::uint16_t carried, int playTurns) {
  std::string where = "record " + std::to_string(rec.Id) + " (code " + std::to_string(rec.Code) + ", " +
                      rec.Name.str() + "), " + DifficultyName(difficulty);
  if (kind == KindCampaign) where += ", campaign with " + std::to_string(carried) + " carried points";
  // The clock is set from the seed alone, so a set-up can be repeated exactly. Seed 133 gives 133
  // * 104729 + 17 = 13928974.
  TestClock clock(seed * 104729u + 17u, 7);
  SetClock(&clock);
  host.boxes.clear();
  try {
    // The engine's state is global, so each set-up begins by clearing what the previous record
    // left. The resets come before the settings below, so that these stand when PrepareMission
    // runs.
    ResetGame();
    ResetCampaign();
    GameKind = kind;
    Difficulty = static_cast<std::uint8_t>(difficulty);
    MissionOver = 0;
    // A campaign mission does not go through SelectScenario; its side and scenario code are set
    // directly. MissionIndex is 1 for each of them, whatever the mission's place in the campaign.
    if (kind == KindCampaign) {
      CampaignState.CarriedPoints = carried;
      CampaignState.MissionIndex = 1;
      PlayerSide = rec.PlayerSide;
      ScenarioCode = rec.Code;
    } else {
      SelectScenario(static_cast<std::uint8_t>(rec.Id));
    }
    PrepareMission();
    CheckHomeZones(rep, where);
    for (const std::string& box : host.boxes) rep.Add(where, "message box \"" + box + "\"");
    // Cleared here so that PlayEnemyPhases reports only the boxes raised in play.
    host.boxes.clear();
    CheckMission(rep, where, rec);
    CheckMapAndUnits(rep, where);
    if (std::getenv("HV_DATACHECK_VERBOSE"))
      std::printf("%s: %dx%d, %d stations, %d zones, player %d units, computer %d units in %d groups\n",
                  where.c_str(), MapWidth, MapHeight, StationCount(), AiZoneCount, PlayerUnitCount,
                  EnemyUnitCount, AiGroupCount);
    if (playTurns > 0) PlayEnemyPhases(rep, host, where, playTurns);
  } catch (const std::exception& e) {
    rep.Add(where, std::string("error: ") + e.what());
  }
  // The engine holds a pointer to the local clock, so it must be taken back before this function
  // returns.
  SetClock(nullptr);
}

// Every named class of every side takes a name from its side's name file.
void CheckNameFiles(Report& rep, CheckHost& host) {
  // Uses the player's first unit as a scratch record and picks the name file by setting
  // PlayerSide. The closing ResetGame clears that unit away again.
  ResetGame();
  GameKind = KindMission;
  for (int side = 1; side <= 12; ++side)
    for (int cls = 1; cls <= 109; ++cls) {
      if (!Named(cls)) continue;
      const std::string where = std::string("name file ") + NameFilePath(side) + ", class " + std::to_string(cls);
      // The try block sits inside both loops, so one unreadable file or bad class does not keep
      // the others from being tested.
      try {
        PlayerSide = static_cast<std::uint8_t>(side);
        TUnitRecord& u = UnitTable[PlayerUnitBase + 1];
        // The whole record is cleared first; otherwise the name given to the previous class could
        // pass for this one's.
        u = TUnitRecord{};
        u.Class = static_cast<std::uint8_t>(cls);
        NameUnit(PlayerUnitBase + 1);
        const bool defence = side == 1 && IsFixedClass(u.Class);  // the computer's defences bear no names
        if (!defence && (u.Name.view().empty() || u.Name.view().substr(0, 2) == "M-")) rep.Add(where, "no name");
      } catch (const std::exception& e) {
        rep.Add(where, std::string("error: ") + e.what());
      }
    }
  for (const std::string& box : host.boxes) rep.Add("name files", "message box \"" + box + "\"");
  host.boxes.clear();
  ResetGame();
}

// The rank names 2..28 and the difficulty panels.
void CheckTextFiles(Report& rep) {
  try {
    const TRankNames names = ReadRankNameFile(RankNameFilePath());
    // A rank that is absent and a rank with an empty name are told apart, so find is used rather
    // than operator[], which would add an entry.
    for (int r = 2; r <= 28; ++r) {
      const auto it = names.find(static_cast<std::uint8_t>(r));
      if (it == names.end()) rep.Add("rank file", "rank " + std::to_string(r) + " is missing");
      else if (it->second.empty()) rep.Add("rank file", "rank " + std::to_string(r) + " has no name");
    }
  } catch (const std::exception& e) {
    rep.Add("rank file", e.what());
  }
  try {
    // Reading is the whole test: the result is dropped and only an exception is reported.
    ReadDifficultyPanelFile(DifficultyPanelFilePath());
  } catch (const std::exception& e) {
    rep.Add("difficulty panels", e.what());
  }
}

}  // namespace
}  // namespace hv

// Prepares the engine, sets up each record one or more times, then tests the name and text files,
// and prints everything at the end. Returns 2 for a missing argument and 1 when the scenario file
// cannot be read or something is wrong.
int main(int argc, char** argv) {
  using namespace hv;
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <game folder> [seeds] [turns]\n", argv[0]);
    return 2;
  }
  GameFolder = argv[1];
  // atoi gives 0 for text that is not a number, and max turns that into the least useful value:
  // one seed here, no played turns below.
  const int seeds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const int turns = argc > 3 ? std::max(0, std::atoi(argv[3])) : 6;  // enemy phases played per record
  CheckHost host;
  // The host and the class table have to be in place before the first set-up, which may raise
  // boxes and looks classes up by name.
  SetHost(&host);
  BuildClassTable();
  Report rep;

  std::vector<TScenarioRecord> records;
  try {
    records = ReadScenarioFile();
  } catch (const std::exception& e) {
    std::printf("scenario file: %s\n", e.what());
    return 1;
  }
  int setups = 0;
  for (const TScenarioRecord& rec : records) {
    if (rec.Kind == KindCampaign) {
      const std::string where = "campaign " + rec.Name.str();
      int missions = 0;
      // The list ends at the first 0 or after 16 entries. Since missions is counted in the loop
      // header, a mission without a record still counts and does not also bring up "no missions".
      for (int k = 1; k <= 16 && rec.Missions[k] != 0; ++k, ++missions) {
        // Record numbers start at 1 and 0 means not found, hence the n - 1 below.
        const std::uint16_t n = FindScenarioRecord(rec.Missions[k]);
        if (n == 0) {
          rep.Add(where, "mission " + std::to_string(k) + " (code " + std::to_string(rec.Missions[k]) + ") has no record");
          continue;
        }
        const TScenarioRecord& m = records[n - 1];
        if (m.Kind == KindCampaign) rep.Add(where, "mission " + std::to_string(k) + " is a campaign");
        if (m.PlayerSide != rec.PlayerSide) rep.Add(where, "mission " + std::to_string(k) + " is played by another side");
        // Each campaign mission is set up twice, without carried points and with 320, at CAPTAIN
        // level and without play. Mission 3 thus runs with seeds 3 and 323.
        for (std::uint16_t carried : {0, 320}) {
          SetUp(rep, host, m, KindCampaign, 2, static_cast<std::uint32_t>(k + carried), carried, 0);
          ++setups;
        }
      }
      if (missions == 0) rep.Add(where, "no missions");
      continue;
    }
    if (rec.Kind != KindDeathMatch && rec.Kind != KindMission) {
      rep.Add("record " + std::to_string(rec.Id), "kind " + std::to_string(rec.Kind));
      continue;
    }
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
      for (int s = 1; s <= (difficulty == 2 ? seeds : 1); ++s) {
        SetUp(rep, host, rec, rec.Kind, difficulty, static_cast<std::uint32_t>(rec.Id * 31 + s * 7 + difficulty), 0,
              difficulty == 2 && s == 1 ? turns : 0);
        ++setups;
      }
  }
  CheckNameFiles(rep, host);
  CheckTextFiles(rep);

  if (rep.Empty()) {
    std::printf("data check: %zu records, %d set-ups, nothing wrong\n", records.size(), setups);
    return 0;
  }
  std::printf("data check: %zu records, %d set-ups; wrong:\n", records.size(), setups);
  rep.Print();
  return 1;
}
