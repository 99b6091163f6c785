// The built-in scenario table and the writer of the scenario file.
//
// One block per record: the record's fixed facts, then the data set's choices for the fields that
// are the game's own (sides, map, region, points, goal thresholds, defences, deploy classes, fixed
// units). Every mission is played on a map of the data set (BAZE/ZEM/A<n>_OST.TXT, written by
// tools/datagen) whose stations and zones fit its goal:
//   kind 1 (take the major stations): maps 10, 30, 40, 80, 90, 100, 110, 130, 150, 180;
//   kind 2 (hold the major stations): maps 171 (seven), 140 and 170 (three each);
//   kind 4 (escort): map 81, station 7 ("Fox"); map 10, station 4 (the bank).
// Both sides of every code are in the force list file (tools/datagen/forces.cpp).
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
  Rec& Restriction(int restriction) {
    r_.Restriction = static_cast<std::uint8_t>(restriction);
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
  // Four stealth ships of six hide among the computer's patrols.
  { Rec(5, 70, MI, "Search and Destroy").Sides(1, 4).Map(70).Region(6).Points(2000)
        .Goal(3, 12, 17, 24, 13, 4).Deploy(110, 0); }
  // A task force waits at the centre, facing west, while the main fleet comes in from the left.
  { Rec(6, 90, MI, "Task Force Canada").Sides(5, 7).Map(90).Region(2).Points(2500).StationDefence(100, 2)
        .Goal(1, 20, 26, 32).Deploy(150, 0)
        .Fixed({{63, 40, 30}, {43, 38, 27}, {43, 38, 33}, {53, 42, 27}, {53, 42, 33}}).Heading(4); }
  { Rec(7, 112, MI, "Stealth Offense").Sides(1, 2).Map(110).Region(7).Points(2000)
        .Goal(5, 16, 24, 32).Deploy(150, 0); }
  { Rec(8, 120, MI, "Death-Star Reich").Sides(1, 2).Map(120).Region(11).Points(3000).StationDefence(100, 3)
        .Goal(3, 16, 22, 30, 38, 2).Deploy(135, 0); }
  { Rec(9, 170, MI, "Space Defence").Sides(1, 11).Map(171).Region(1).Points(1700).StationDefence(90, 2)
        .Goal(2, 6, 5, 4, 0, 0, 0, 14).Deploy(150, 0).AttackPeriod(1)
        .Fixed({{13, 24, 30}, {53, 25, 29}, {73, 26, 28}, {50, 27, 29}, {10, 28, 30}, {43, 23, 3},
                {43, 4, 12}, {53, 18, 13}, {43, 12, 17}, {43, 32, 18}, {53, 13, 29}})
        .PlayerTechs({{1, 3, 1}}).EnemyTechs({{5, 1, 3}, {10, 3, 2}, {7, 1, 2}}).Tile59(100, 3); }
  { Rec(10, 64, MI, "Planet Gunboats").Sides(6, 8).Map(60).Region(3).Points(1500).StationDefence(100, 1)
        .Goal(5, 12, 18, 24).Deploy(125, 0); }

  // ---- 11..20 ----
  { Rec(11, 150, DM, "Free Hunt Frontier").Sides(9, 4).Map(150).Region(1).Points(15000).StationDefence(200, 5)
        .Goal(5, 4, 46, 58).Deploy(150, 160).EnemyTechs({{5, 2, 1}}); }
  { Rec(12, 152, MI, "Space Marines").Sides(9, 4).Map(150).Region(4).Points(4000).StationDefence(100, 3)
        .Goal(1, 36, 46, 56).Deploy(150, 0); }
  { Rec(13, 22, DM, "Armored Stations").Sides(3, 2).Map(20).Region(2).Points(2000).StationDefence(200, 3)
        .Goal(5, 12, 18, 26).Deploy(140, 0); }
  { Rec(14, 162, DM, "Hidden In Meteors").Sides(10, 12).Map(160).Region(3).Points(2000)
        .Goal(5, 18, 26, 36).Deploy(110, 0); }
  { Rec(15, 12, MI, "Space Bank").Sides(2, 3).Map(10).Region(10).Points(4000).StationDefence(160, 4)
        .Goal(4, 7, 6, 4, 8, 0, 4, 20).Deploy(160, 150)
        .Fixed({{8, 9, 1}, {8, 11, 1}, {43, 8, 2}, {43, 12, 2}, {46, 9, 3}, {46, 11, 3}, {73, 10, 4}})
        .Heading(2); }
  { Rec(16, 14, DM, "Free Hunt Britain").Sides(3, 2).Map(10).Region(3).Points(2500).StationDefence(100, 2)
        .Goal(5, 4, 30, 40).Deploy(150, 0); }
  { Rec(17, 20, MI, "Task Force").Sides(3, 8).Map(20).Region(4).Points(2000).StationDefence(100, 2)
        .Goal(5, 12, 18, 24).Deploy(150, 0); }
  { Rec(18, 42, DM, "Free Hunt 4th Reich").Sides(3, 2).Map(40).Region(11).Points(3000).StationDefence(100, 3)
        .Goal(5, 4, 34, 44).Deploy(150, 160); }
  { Rec(19, 60, MI, "Light Destroyers").Sides(6, 2).Map(60).Region(2).Points(1000)
        .Goal(3, 10, 14, 18, 40, 5).Deploy(140, 0); }
  // An orbital shield of two major stations round the planet: the first mission of the first campaign.
  { Rec(20, 80, MI, "Orbital Shield").Sides(1, 4).Map(80).Region(6).Points(2000).StationDefence(100, 2)
        .Goal(1, 14, 18, 24).Deploy(150, 0); }

  // ---- 21..30 ----
  { Rec(21, 100, MI, "Operation Toronto").Sides(5, 2).Map(100).Region(7).Points(3000).StationDefence(100, 3)
        .Goal(1, 28, 36, 44).Deploy(150, 130); }
  // A landing party waits in the north, facing east; the two major stations lie in the west.
  { Rec(22, 110, MI, "Operation Lazio").Sides(7, 1).Map(110).Region(12).Heading(0).Points(2500)
        .StationDefence(100, 2).Goal(1, 20, 26, 32).Deploy(150, 0)
        .Fixed({{53, 24, 4}, {43, 22, 6}, {43, 26, 6}, {30, 21, 3}, {30, 27, 3}}); }
  { Rec(23, 102, MI, "Fighter Wing").Sides(5, 11).Map(100).Region(4).Points(2000).StationDefence(100, 2)
        .Goal(3, 16, 24, 32, 86, 3).Deploy(150, 0); }
  { Rec(24, 124, DM, "Free Hunt Empire").Sides(3, 4).Map(120).Region(3).Points(3000).StationDefence(100, 3)
        .Goal(5, 4, 36, 48).Deploy(150, 160); }
  // Two WarStars hold the middle of the yards.
  { Rec(25, 122, MI, "WarStar Wing").Sides(9, 4).Map(120).Region(9).Points(2000)
        .Goal(5, 18, 28, 38).Deploy(150, 0).Fixed({{35, 30, 24}, {36, 30, 36}, {43, 32, 22}, {43, 32, 38}}); }
  { Rec(26, 130, MI, "Nuclear War").Sides(1, 11).Map(130).Region(14).Heading(0).Points(3000)
        .StationDefence(100, 4).Goal(1, 28, 36, 44).Deploy(150, 160)
        .Fixed({{63, 20, 48}, {53, 20, 52}, {43, 22, 46}, {43, 22, 50}, {43, 22, 54}}); }
  { Rec(27, 160, MI, "Battleships!").Sides(10, 12).Map(160).Region(2).Points(2000)
        .Goal(3, 14, 20, 26, 63, 3).Deploy(160, 0); }
  { Rec(28, 140, DM, "Free Hunt Cold War").Sides(1, 11).Map(140).Region(14).Points(2500).StationDefence(100, 2)
        .Goal(5, 4, 32, 42).Deploy(150, 0); }
  // Hold the three major stations of the Ural line; the computer attacks them every third turn.
  { Rec(29, 142, MI, "Operation Ural").Sides(2, 11).Map(140).Region(14).AttackPeriod(3).Points(2500)
        .StationDefence(100, 2).Goal(2, 3, 2, 1, 0, 0, 0, 15).Deploy(150, 0); }
  { Rec(30, 32, MI, "Star Cruisers").Sides(3, 8).Map(30).Region(4).Points(1500).StationDefence(100, 2)
        .Goal(3, 10, 14, 18, 56, 3).Deploy(150, 0); }

  // ---- 31..40 ----
  { Rec(31, 72, MI, "Planet Interceptors").Sides(3, 7).Map(70).Region(13).Points(2000).StationDefence(100, 2)
        .Goal(5, 16, 24, 34).Deploy(150, 0); }
  // Stealth raiders against the supply ships that the set-up spreads over the zones.
  { Rec(32, 92, MI, "Stealth Force").Sides(2, 1).Map(90).Region(5).Points(1500)
        .Goal(3, 16, 22, 30, 93, 4).Deploy(190, 0); }
  { Rec(33, 132, DM, "Counter Attack").Sides(1, 11).Map(130).Region(14).Points(2500).StationDefence(100, 2)
        .Goal(5, 20, 28, 40).Deploy(150, 0); }
  { Rec(34, 172, DM, "Free Hunt Italia").Sides(1, 7).Map(170).Goal(5, 4, 32, 44).Region(12).Points(2500)
        .StationDefence(100, 2).Deploy(150, 0); }
  // Hold the three major stations of the Potsdam line; a squadron guards the middle one.
  { Rec(35, 174, MI, "Operation Potsdam").Sides(2, 1).Map(170).Region(10).AttackPeriod(3).Heading(4)
        .Points(2000).StationDefence(100, 2).Goal(2, 3, 2, 1, 0, 0, 0, 16).Deploy(150, 0)
        .Fixed({{63, 40, 30}, {43, 39, 27}, {43, 39, 33}, {53, 42, 24}, {53, 42, 36}}); }
  // A wall of gun platforms (tile 59) across the middle of the map.
  { Rec(36, 180, MI, "Firewall").Sides(1, 12).Map(180).Region(8).Points(3000).StationDefence(100, 3)
        .Goal(1, 28, 36, 44).Deploy(150, 0).Tile59(60, 2); }
  { Rec(37, 182, DM, "Star Gate").Sides(6, 12).Map(180).Region(9).Points(3000).StationDefence(100, 2)
        .Goal(5, 22, 32, 44).Deploy(150, 160); }
  { Rec(38, 190, DM, "Moons of Saturn").Sides(3, 7).Map(190).Region(13).Points(3000).StationDefence(100, 2)
        .Goal(5, 24, 34, 48).Deploy(150, 0); }
  { Rec(39, 192, MI, "Hunt on Battleship").Sides(1, 2).Map(190).Region(10).Points(2500).StationDefence(100, 2)
        .Goal(3, 20, 28, 38, 68, 1).Deploy(160, 0); }
  { Rec(40, 194, DM, "Free Hunt MotherShip").Sides(1, 8).Map(190).Region(6).Points(3000)
        .StationDefence(100, 2).Goal(5, 4, 40, 52).Deploy(170, 0); }

  // ---- 41..44 ----
  // Bombers wait at the computer's stations.
  { Rec(41, 134, MI, "Empire Bombers").Sides(1, 4).Map(130).Region(7).Points(2500).StationDefence(100, 2)
        .Goal(3, 16, 24, 32, 86, 4).Deploy(150, 0); }
  { Rec(42, 44, MI, "The Dark Force").Sides(3, 2).Map(40).Region(11).Points(2500).StationDefence(100, 2)
        .Goal(5, 18, 28, 38).Deploy(110, 0); }
  { Rec(43, 184, DM, "Free Hunt America").Sides(1, 12).Map(180).Region(5).Points(3000).StationDefence(100, 2)
        .Goal(5, 4, 36, 48).Deploy(150, 0); }
  { Rec(44, 24, DM, "Free Hunt Europa").Sides(3, 2).Map(20).Goal(5, 4, 22, 30).Region(10).Points(2000)
        .StationDefence(100, 2).Deploy(150, 0); }

  // ---- campaigns: the player's side and the missions' codes in playing order ----
  { Rec(45, 240, CA, "United Planets Campaign").Sides(1, 0)
        .Missions({80, 192, 10, 82, 50, 112, 172, 170, 120, 140}); }
  { Rec(46, 242, CA, "4th Reich Campaign").Sides(2, 0).Missions({92, 62, 12, 174, 142}); }
  { Rec(47, 244, CA, "United Kingdom Campaign").Sides(3, 0).Missions({72, 30, 14, 190, 124, 42}); }

  // ---- the fifth mission of the first campaign (code 50), so that campaign can be played on ----
  { Rec(48, 50, MI, "Operation Nebraska").Sides(1, 2).Map(40).Region(5).Points(3000).StationDefence(100, 3)
        .Goal(1, 22, 28, 36).Deploy(150, 160).Restriction(3); }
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
