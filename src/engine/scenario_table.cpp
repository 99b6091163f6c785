// The built-in scenario table and the writer of the scenario file.
//
// One block per record. The first line of a block holds the record's fixed facts; the lines after
// "// open:" hold values that are still provisional (chosen only so that every record loads and
// sets up) and are the data set's to author. Provisional choices:
//   - map number: the code rounded down to ten (a few maps are fixed facts: 81, 171);
//   - sides: two factions of opposite alliances; a campaign's missions use the campaign's side;
//   - objective 1: destroy every computer unit by turn 20 / 30 / 40 (kind 5);
//   - production points 2000, DeployClasses 150 (cruisers), no station defence, region 1.
//
// Maps named by the table (each needs BAZE/ZEM/A<n>_OST.TXT):
//   10 20 30 40 60 70 80 81 90 100 110 120 130 140 150 160 170 171 180 190
// Maps whose records need particular stations:
//   10  (records 3, 15): computer major stations (objective kind 1), at least 4 stations;
//   30  (record 4): computer major stations;   81 (record 2): at least 7 stations;
//   171 (record 9): player major stations (objective kind 2).
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <system_error>

#include "battle_host.h"
#include "errors.h"
#include "game_state.h"
#include "scenario.h"

#include "file_io.h"

namespace hv {

std::uint8_t GFINALE = 1;

namespace {

Table<TScenarioRecord, 1, ScenarioSlotCount> gTable;

class Rec {
 public:
  Rec(int id, int code, TGameKind kind, const char* name) : r_(gTable[id]) {
    r_.Id = static_cast<std::uint16_t>(id);
    r_.Code = static_cast<std::uint8_t>(code);
    r_.Kind = kind;
    r_.Name = name;
  }
  ~Rec() {
    // Check words: over Id and MapNumber, and over objective 1's thresholds (nothing compares them).
    r_.CheckWord1 = static_cast<std::uint16_t>(r_.Id * 40503u + r_.MapNumber * 2654u + 0x5A17u);
    const TObjective& o = r_.Objective1;
    r_.CheckWord2 = static_cast<std::uint16_t>((o.Major << 8 | o.Victory) ^ (o.Minor * 4099u) ^ 0x3C5Au);
  }
  Rec(const Rec&) = delete;
  Rec& operator=(const Rec&) = delete;

  Rec& Sides(int player, int enemy) {
    r_.PlayerSide = static_cast<std::uint8_t>(player);
    r_.EnemySide = static_cast<std::uint8_t>(enemy);
    return *this;
  }
  Rec& Map(int map) {
    r_.MapNumber = static_cast<std::uint16_t>(map);
    return *this;
  }
  Rec& Region(int region) {
    r_.Region = static_cast<std::uint8_t>(region);
    return *this;
  }
  Rec& Points(int pp) {
    r_.ProductionPoints = static_cast<std::uint16_t>(pp);
    return *this;
  }
  Rec& StationDefence(int value, int type) {
    r_.StationDefence = static_cast<std::uint16_t>(value);
    r_.StationDefenceType = static_cast<std::uint8_t>(type);
    return *this;
  }
  // Kind, Major, Victory, Minor, TargetClass, TargetCount, Destination, TurnLimit.
  Rec& Goal(int kind, int major, int victory, int minor, int targetClass = 0, int targetCount = 0,
            int destination = 0, int turnLimit = 0) {
    TObjective& o = r_.Objective1;
    o = TObjective{};
    o.Kind = static_cast<std::uint8_t>(kind);
    o.Major = static_cast<std::uint8_t>(major);
    o.Victory = static_cast<std::uint8_t>(victory);
    o.Minor = static_cast<std::uint8_t>(minor);
    o.TargetClass = static_cast<std::uint8_t>(targetClass);
    o.TargetCount = static_cast<std::uint8_t>(targetCount);
    o.Destination = static_cast<std::uint8_t>(destination);
    o.TurnLimit = static_cast<std::uint8_t>(turnLimit);
    return *this;
  }
  Rec& Deploy(int band1, int band2) {
    r_.DeployClasses1 = static_cast<std::uint8_t>(band1);
    r_.DeployClasses2 = static_cast<std::uint8_t>(band2);
    return *this;
  }
  Rec& AttackPeriod(int period) {
    r_.AttackPeriod = static_cast<std::uint8_t>(period);
    return *this;
  }
  Rec& Heading(int heading) {
    r_.FixedHeading = static_cast<std::uint8_t>(heading);
    return *this;
  }
  Rec& Tile59(int chance, int type) {
    r_.Tile59DefenceChance = static_cast<std::uint8_t>(chance);
    r_.Tile59DefenceType = static_cast<std::uint8_t>(type);
    return *this;
  }
  // (Class, X, Y) entries, appended after the ones already there.
  Rec& Fixed(std::initializer_list<TFixedUnit> units) {
    for (const TFixedUnit& u : units) r_.FixedUnits[NextFree(r_.FixedUnits)] = u;
    return *this;
  }
  // (Category, Kind, Level) entries of the player's (1) or the computer's (2) list.
  Rec& PlayerTechs(std::initializer_list<TScenarioTech> techs) { return Techs(1, techs); }
  Rec& EnemyTechs(std::initializer_list<TScenarioTech> techs) { return Techs(2, techs); }
  Rec& Missions(std::initializer_list<int> codes) {
    int k = 1;
    for (int code : codes) r_.Missions[k++] = static_cast<std::uint8_t>(code);  // 16 at most
    return *this;
  }

 private:
  template <typename T, int Lo, int Hi>
  static int NextFree(const Table<T, Lo, Hi>& list) {
    int k = Lo;
    while (list[k] != T{}) ++k;  // a full list throws RangeError
    return k;
  }
  Rec& Techs(int list, std::initializer_list<TScenarioTech> techs) {
    for (const TScenarioTech& t : techs) r_.StartTechs[list][NextFree(r_.StartTechs[list])] = t;
    return *this;
  }
  TScenarioRecord& r_;
};

constexpr TGameKind DM = KindDeathMatch;
constexpr TGameKind MI = KindMission;
constexpr TGameKind CA = KindCampaign;

void FillRecords() {
  // ---- 1..10 ----
  { Rec(1, 62, MI, "Viking Hunt").Sides(2, 6).Map(60).Region(1).Points(0).StationDefence(0, 0)
        .Goal(3, 9, 12, 16, 53, 3, 0, 0).Deploy(170, 0).PlayerTechs({{4, 1, 1}, {3, 2, 1}}); }
  { Rec(2, 82, MI, "Station Fox").Sides(1, 2).Map(81).Region(1).Points(1000).StationDefence(100, 4)
        .Goal(4, 4, 3, 2, 3, 0, 7, 11).Deploy(160, 0); }
  { Rec(3, 10, MI, "Operation Bayern").Sides(1, 2).Map(10).Region(10).Points(3600).StationDefence(0, 0)
        .Goal(1, 18, 22, 26).Deploy(150, 160).Fixed({{10, 36, 25}, {10, 35, 26}}); }
  { Rec(4, 30, MI, "West Star-Front").Sides(3, 8).Map(30).Region(1).Points(1300).StationDefence(100, 3)
        .Goal(1, 10, 12, 15).Deploy(135, 0)
        .Fixed({{32, 1, 1}, {43, 2, 2}, {63, 4, 3}, {43, 2, 4}, {32, 1, 5}}).Heading(0)
        .EnemyTechs({{10, 3, 1}}).Tile59(100, 4); }
  { Rec r(5, 70, MI, "Search and Destroy");
    // open:
    r.Sides(1, 4).Map(70).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(6, 90, MI, "Task Force Canada"); r.Heading(4);
    // open:
    r.Sides(5, 7).Map(90).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(7, 112, MI, "Stealth Offense");
    // open:
    r.Sides(1, 2).Map(110).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(8, 120, MI, "Death-Star Reich");
    // open:
    r.Sides(1, 2).Map(120).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec(9, 170, MI, "Space Defence").Sides(1, 11).Map(171).Region(1).Points(1700).StationDefence(90, 2)
        .Goal(2, 6, 5, 4, 0, 0, 0, 14).Deploy(150, 0).AttackPeriod(1)
        .Fixed({{13, 24, 30}, {53, 25, 29}, {73, 26, 28}, {50, 27, 29}, {10, 28, 30}, {43, 23, 3},
                {43, 4, 12}, {53, 18, 13}, {43, 12, 17}, {43, 32, 18}, {53, 13, 29}})
        .PlayerTechs({{1, 3, 1}}).EnemyTechs({{5, 1, 3}, {10, 3, 2}, {7, 1, 2}}).Tile59(100, 3); }
  { Rec r(10, 64, MI, "Planet Gunboats");
    // open:
    r.Sides(6, 8).Map(60).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }

  // ---- 11..20 ----
  { Rec(11, 150, DM, "Free Hunt Frontier").Sides(9, 4).Map(150).Region(1).Points(15000).StationDefence(200, 5)
        .Goal(5, 4, 46, 58).Deploy(150, 160).EnemyTechs({{5, 2, 1}}); }
  { Rec r(12, 152, MI, "Space Marines");
    // open:
    r.Sides(9, 4).Map(150).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(13, 22, DM, "Armored Stations"); r.Goal(5, 20, 30, 40);
    // open (kind 5 is fixed, the thresholds are open):
    r.Sides(3, 2).Map(20).Region(1).Points(2000).Deploy(150, 0); }
  { Rec r(14, 162, DM, "Hidden In Meteors"); r.Goal(5, 20, 30, 40);
    // open (kind 5 is fixed, the thresholds are open):
    r.Sides(10, 12).Map(160).Region(1).Points(2000).Deploy(150, 0); }
  { Rec(15, 12, MI, "Space Bank").Sides(2, 3).Map(10).Region(10).Points(4000).StationDefence(160, 4)
        .Goal(4, 7, 6, 4, 8, 0, 4, 20).Deploy(160, 150)
        .Fixed({{8, 9, 1}, {8, 11, 1}, {43, 8, 2}, {43, 12, 2}, {46, 9, 3}, {46, 11, 3}, {73, 10, 4}})
        .Heading(2); }
  { Rec r(16, 14, DM, "Free Hunt Britain"); r.Goal(5, 4, 46, 58);
    // open (kind 5 and Major 4 are fixed, Victory and Minor are open):
    r.Sides(3, 2).Map(10).Region(1).Points(2000).Deploy(150, 0); }
  { Rec r(17, 20, MI, "Task Force");
    // open:
    r.Sides(3, 8).Map(20).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(18, 42, DM, "Free Hunt 4th Reich"); r.Goal(5, 4, 46, 58);
    // open (kind 5 and Major 4 are fixed, Victory and Minor are open):
    r.Sides(3, 2).Map(40).Region(1).Points(2000).Deploy(150, 0); }
  { Rec r(19, 60, MI, "Light Destroyers");
    // open:
    r.Sides(6, 2).Map(60).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(20, 80, MI, "Orbital Shield");
    // open:
    r.Sides(1, 4).Map(80).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }

  // ---- 21..30 ----
  { Rec r(21, 100, MI, "Operation Toronto");
    // open:
    r.Sides(5, 2).Map(100).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(22, 110, MI, "Operation Lazio"); r.Sides(7, 1).Map(110).Region(12).Heading(0);
    // open:
    r.Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(23, 102, MI, "Fighter Wing");
    // open:
    r.Sides(5, 11).Map(100).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(24, 124, DM, "Free Hunt Empire"); r.Goal(5, 4, 46, 58);
    // open (kind 5 and Major 4 are fixed, Victory and Minor are open):
    r.Sides(3, 4).Map(120).Region(1).Points(2000).Deploy(150, 0); }
  { Rec r(25, 122, MI, "WarStar Wing");
    // open:
    r.Sides(9, 4).Map(120).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(26, 130, MI, "Nuclear War"); r.Heading(0);
    // open:
    r.Sides(1, 11).Map(130).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(27, 160, MI, "Battleships!");
    // open:
    r.Sides(10, 12).Map(160).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(28, 140, DM, "Free Hunt Cold War"); r.Goal(5, 4, 46, 58);
    // open (kind 5 and Major 4 are fixed, Victory and Minor are open):
    r.Sides(1, 11).Map(140).Region(1).Points(2000).Deploy(150, 0); }
  { Rec r(29, 142, MI, "Operation Ural"); r.Sides(2, 11).Map(140).Region(14).AttackPeriod(3);
    // open:
    r.Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(30, 32, MI, "Star Cruisers");
    // open:
    r.Sides(3, 8).Map(30).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }

  // ---- 31..40 ----
  { Rec r(31, 72, MI, "Planet Interceptors");
    // open:
    r.Sides(3, 7).Map(70).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(32, 92, MI, "Stealth Force");
    // open:
    r.Sides(2, 1).Map(90).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(33, 132, DM, "Counter Attack"); r.Goal(5, 20, 30, 40);
    // open (kind 5 is fixed, the thresholds are open):
    r.Sides(1, 11).Map(130).Region(1).Points(2000).Deploy(150, 0); }
  { Rec r(34, 172, DM, "Free Hunt Italia"); r.Sides(1, 7).Map(170).Goal(5, 4, 46, 58);
    // open (Victory and Minor):
    r.Region(1).Points(2000).Deploy(150, 0); }
  { Rec r(35, 174, MI, "Operation Potsdam"); r.Sides(2, 1).Map(170).Region(10).AttackPeriod(3).Heading(4);
    // open:
    r.Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(36, 180, MI, "Firewall");
    // open:
    r.Sides(1, 12).Map(180).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(37, 182, DM, "Star Gate"); r.Goal(5, 20, 30, 40);
    // open (kind 5 is fixed, the thresholds are open):
    r.Sides(6, 12).Map(180).Region(1).Points(2000).Deploy(150, 0); }
  { Rec r(38, 190, DM, "Moons of Saturn"); r.Goal(5, 20, 30, 40);
    // open (kind 5 is fixed, the thresholds are open):
    r.Sides(3, 7).Map(190).Region(1).Points(2000).Deploy(150, 0); }
  { Rec r(39, 192, MI, "Hunt on Battleship");
    // open:
    r.Sides(1, 2).Map(190).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(40, 194, DM, "Free Hunt MotherShip"); r.Goal(5, 4, 46, 58);
    // open (kind 5 and Major 4 are fixed, Victory and Minor are open):
    r.Sides(1, 8).Map(190).Region(1).Points(2000).Deploy(150, 0); }

  // ---- 41..44 ----
  { Rec r(41, 134, MI, "Empire Bombers");
    // open:
    r.Sides(1, 4).Map(130).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(42, 44, MI, "The Dark Force");
    // open:
    r.Sides(3, 2).Map(40).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
  { Rec r(43, 184, DM, "Free Hunt America"); r.Goal(5, 4, 46, 58);
    // open (kind 5 and Major 4 are fixed, Victory and Minor are open):
    r.Sides(1, 12).Map(180).Region(1).Points(2000).Deploy(150, 0); }
  { Rec r(44, 24, DM, "Free Hunt Europa"); r.Sides(3, 2).Map(20).Goal(5, 4, 46, 58);
    // open (Victory and Minor):
    r.Region(1).Points(2000).Deploy(150, 0); }

  // ---- campaigns: the player's side and the missions' codes in playing order ----
  { Rec(45, 240, CA, "United Planets Campaign").Sides(1, 0)
        .Missions({80, 192, 10, 82, 50, 112, 172, 170, 120, 140}); }
  { Rec(46, 242, CA, "4th Reich Campaign").Sides(2, 0).Missions({92, 62, 12, 174, 142}); }
  { Rec(47, 244, CA, "United Kingdom Campaign").Sides(3, 0).Missions({72, 30, 14, 190, 124, 42}); }

  // ---- the fifth mission of the first campaign (code 50), so that campaign can be played on ----
  { Rec r(48, 50, MI, "Operation Nebraska");
    // open:
    r.Sides(1, 2).Map(40).Region(1).Points(2000).Goal(5, 20, 30, 40).Deploy(150, 0); }
}

}  // namespace

void GenerateScenarioTable() {
  TScenarioRecord empty;
  empty.FixedHeading = 6;
  gTable.Fill(empty);
  FillRecords();
}

const Table<TScenarioRecord, 1, ScenarioSlotCount>& ScenarioTable() { return gTable; }

void WriteScenarioTable(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  for (int slot = 1; slot <= ScenarioSlotCount && gTable[slot].Id > 0; ++slot) {
    const auto image = EncodeScenarioRecord(gTable[slot]);
    bytes.insert(bytes.end(), image.begin(), image.end());
  }
  WriteFileReplacing(path, bytes, "the scenario file");
}

void WriteScenarioFile() {
  if (GFINALE != 0) return;
  Host().MessageBox("PRAVI SCENARIO BAZU,GFINALE=FALSE");
  GenerateScenarioTable();
  WriteScenarioTable(ScenarioFilePath());
}

void MakeScenarioBase() {
  WriteScenarioFile();
  // The second start-up hook of the scenario data has nothing to do.
}

}  // namespace hv
