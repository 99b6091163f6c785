/*
 * Builds a complete miniature game folder from constants, so that whole games can run without the
 * real data. SoakScenarios assembles the records in memory from a common base and one objective
 * each; WriteSoakWorld encodes them and writes the map, force lists and name files that they refer
 * to. The pieces are tied together by numbers: the map number names the map file, a record's code
 * keys its two force lists, and zones point at stations by their order in the map text. A change
 * to one of these has to be carried through to the others.
 */
#include "soak_world.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "errors.h"
#include "game_state.h"

namespace hv::soak {

namespace {

// Used both as the records' MapNumber and in the map's file name, A5_OST.TXT, so the two cannot
// drift apart.
constexpr int kMap = 5;

// Binary mode keeps the explicit \r\n endings as they are on every platform.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw IoError("cannot write " + path.string());
}

// 48 x 36: the player's entry areas on the left, the computer's on the right, five stations, a
// few islands, and the computer's zones: three open zones in the middle and one round each station.
std::string MapText() {
  std::string t = "48 36 1\r\n";
  // Each object is one line with a leading 1, such as "1 1 5 18 PMAJOR"; the line of zeros after
  // the last object ends the list.
  auto obj = [&t](int code, int x, int y, const char* name) {
    t += "1 " + std::to_string(code) + " " + std::to_string(x) + " " + std::to_string(y) + " " + name + "\r\n";
  };
  // Stations are numbered by the order of these lines, and the last zone column uses those
  // numbers. Inserting one in the middle shifts the rest.
  obj(1, 5, 18, "PMAJOR");   // station 1
  obj(2, 43, 18, "CMAJOR");  // station 2
  obj(3, 12, 6, "PNORTH");   // station 3
  obj(4, 32, 7, "CNORTH");   // station 4
  obj(4, 32, 29, "CSOUTH");  // station 5
  const int land[][2] = {{20, 14}, {21, 14}, {22, 14}, {20, 15}, {21, 15}, {22, 15}, {21, 16}, {26, 22}, {26, 23},
                         {27, 23}, {26, 24}, {10, 28}, {11, 28}, {11, 29}, {45, 16}, {45, 20}, {41, 20}, {42, 16},
                         {33, 5},  {31, 9},  {34, 30}, {30, 31}, {4, 16},  {3, 20},  {16, 10}, {17, 10}};
  for (const auto& c : land) obj(8, c[0], c[1], "ROCK");
  obj(101, 6, 18, "LABEL");
  t += "0 0 0 0 END\r\n";
  t += "0 zones\r\n0 zones\r\n0 zones\r\n";
  // z Size X Y N1..N5 HomeCode Station
  const int zones[][11] = {
      {1, 0, 2, 3, 5, 11, 0, 0, 0, 1, 0},     {2, 4, 40, 3, 9, 8, 7, 0, 0, 2, 0},
      {3, 0, 2, 24, 6, 11, 0, 0, 0, 3, 0},    {4, 4, 40, 24, 10, 8, 7, 0, 0, 4, 0},
      {5, 10, 14, 2, 7, 9, 11, 0, 0, 1, 0},   {6, 10, 14, 24, 7, 10, 11, 0, 0, 1, 0},
      {7, 12, 22, 12, 5, 6, 8, 9, 10, 1, 0},  {8, 6, 40, 15, 7, 9, 10, 0, 0, 1, 2},
      {9, 6, 29, 4, 5, 7, 8, 0, 0, 1, 4},     {10, 6, 29, 26, 6, 7, 8, 0, 0, 1, 5},
      {11, 6, 2, 15, 5, 6, 7, 0, 0, 1, 1},
  };
  // A zone that names a station is centred on it: zone 8 starts at (40, 15) with size 6, so its
  // middle is (43, 18), where station 2 lies. Moving a station means moving its zone too.
  for (const auto& z : zones) {
    for (int i = 0; i < 11; ++i) t += (i ? " " : "") + std::to_string(z[i]);
    t += "\r\n";
  }
  t += "0\r\n";
  return t;
}

struct ForceGroup {
  int classA, countA, classB, countB;
};

// An entry on two lines: the key line, then the ignored first integer and the 80 numbers of the
// groups. Data lines begin with 0, which no key equals.
std::string PlainEntry(int key, const std::vector<ForceGroup>& groups) {
  std::string t = std::to_string(key) + " force list\r\n0";
  // The entry must always hold 20 groups of four numbers, so missing groups are padded with zeros;
  // groups beyond the twentieth would be left out.
  for (int g = 0; g < 20; ++g) {
    ForceGroup f = g < static_cast<int>(groups.size()) ? groups[g] : ForceGroup{0, 0, 0, 0};
    t += " " + std::to_string(f.classA) + " " + std::to_string(f.countA) + " " + std::to_string(f.classB) + " " +
         std::to_string(f.countB);
  }
  return t + "\r\n";
}

const std::vector<ForceGroup> kPlayerForces = {{40, 3, 30, 2}, {53, 2, 20, 1}, {90, 1, 93, 1}, {80, 2, 0, 0},
                                               {10, 1, 107, 1}, {25, 2, 2, 3}};
// The objectives lean on these lists: Soak Hunters asks for three of class 40, exactly the number
// here, and Soak Convoy names class 2, of which the player's list has three.
const std::vector<ForceGroup> kEnemyForces = {{40, 3, 42, 1}, {30, 2, 25, 2}, {53, 1, 43, 2}, {63, 1, 0, 0},
                                              {13, 2, 0, 0},  {80, 2, 0, 0},  {2, 3, 0, 0},  {46, 2, 0, 0}};

// Fixed columns: a number right-aligned in 4 characters, then five names of 16 each, 84 in all
// before the line end. resize pads a short name with spaces and would cut a longer one. Names
// count from 1, so from = 5 yields numbers 6 to 10.
std::string NameLine(int field, const std::string& prefix, int from) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%4d", field);
  std::string line = buf;
  for (int i = from; i < from + 5; ++i) {
    std::string n = prefix + std::to_string(i + 1);
    n.resize(16, ' ');
    line += n;
  }
  return line + "\r\n";
}

// Each group takes a heading and four lines of five names, 20 in all; the first two lines carry 0
// in the number column, the last two the group's own number.
std::string NameFile(const std::string& code) {
  static const int groups[] = {2,  3,  6,  8,  13, 16, 20, 25, 28, 30, 33, 35, 37, 40, 43, 46, 50, 53, 56,
                               63, 66, 70, 73, 76, 80, 81, 82, 83, 84, 85, 86, 87, 88, 90, 100, 103, 109};
  std::string t;
  for (int g : groups) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%4d  names\r\n", g);
    t += buf;
    std::string prefix = code + std::to_string(g) + "-";
    t += NameLine(0, prefix, 0) + NameLine(0, prefix, 5) + NameLine(g, prefix, 10) + NameLine(g, prefix, 15);
  }
  return t;
}

TScenarioRecord Base(int id, int code, int kind, const char* name) {
  TScenarioRecord r;
  r.Id = static_cast<std::uint16_t>(id);
  r.Code = static_cast<std::uint8_t>(code);
  r.Kind = static_cast<std::uint8_t>(kind);
  r.Name = name;
  r.PlayerSide = 1;
  r.EnemySide = 2;
  r.MapNumber = kMap;
  r.Region = 1;
  r.ProductionPoints = 3000;
  r.DeployClasses1 = 210;  // 10..49 spread over the open zones
  // Cell (4, 16) is one of the land cells that MapText lays, so the two must be changed together.
  r.FixedUnits[1] = TFixedUnit{107, 4, 16};
  r.FixedHeading = 0;
  r.StartTechs[1][1] = TScenarioTech{1, 1, 1};
  r.StartTechs[2][1] = TScenarioTech{3, 2, 1};
  return r;
}

// Every figure is narrowed to a byte, so values must stay within 0 to 255. Arguments left out
// become 0, which for limit means no turn limit.
TObjective Goal(int kind, int major, int victory, int minor, int target = 0, int count = 0, int dest = 0,
                int limit = 0) {
  TObjective o;
  o.Kind = static_cast<std::uint8_t>(kind);
  o.Major = static_cast<std::uint8_t>(major);
  o.Victory = static_cast<std::uint8_t>(victory);
  o.Minor = static_cast<std::uint8_t>(minor);
  o.TargetClass = static_cast<std::uint8_t>(target);
  o.TargetCount = static_cast<std::uint8_t>(count);
  o.Destination = static_cast<std::uint8_t>(dest);
  o.TurnLimit = static_cast<std::uint8_t>(limit);
  return o;
}

}  // namespace

// Ids must follow the order of the push_back calls, because callers fetch record n at index n - 1.
// Codes advance by at least two because each record also claims Code + 1 for the enemy's forces.
std::vector<TScenarioRecord> SoakScenarios() {
  std::vector<TScenarioRecord> out;
  TScenarioRecord r = Base(1, 200, KindDeathMatch, "Soak Melee");
  r.Objective1 = Goal(ObjectiveDestroyAll, 12, 18, 24);
  out.push_back(r);
  r = Base(2, 202, KindMission, "Soak Ports");
  r.Objective1 = Goal(ObjectiveTakeMajorStations, 10, 15, 20);
  r.StationDefence = 150;
  r.StationDefenceType = 3;
  r.AttackPeriod = 3;
  out.push_back(r);
  r = Base(3, 204, KindMission, "Soak Harbour");
  r.Objective1 = Goal(ObjectiveHoldMajorStations, 1, 1, 1, 0, 0, 0, 10);
  r.GarrisonStations = 1;
  out.push_back(r);
  r = Base(4, 206, KindMission, "Soak Hunters");
  r.Objective1 = Goal(ObjectiveDestroyClass, 10, 15, 20, 40, 3);
  out.push_back(r);
  r = Base(5, 208, KindMission, "Soak Convoy");
  r.Objective1 = Goal(ObjectiveEscort, 3, 2, 1, 2, 0, 4, 16);
  out.push_back(r);
  r = Base(6, 210, KindDeathMatch, "Soak Free Hunt");
  r.Objective1 = Goal(ObjectiveHuntTransporters, 0, 0, 0, 0, 0, 0, 12);
  r.Restriction = 2;
  out.push_back(r);
  r = Base(7, 230, KindCampaign, "Soak Campaign");
  // Missions are named by Code, not by Id: 206 is Soak Hunters and 202 is Soak Ports.
  r.Missions[1] = 206;
  r.Missions[2] = 202;
  out.push_back(r);
  return out;
}

void WriteSoakWorld(const std::filesystem::path& folder) {
  std::string scenarios;
  for (const TScenarioRecord& r : SoakScenarios()) {
    auto image = EncodeScenarioRecord(r);
    scenarios.append(reinterpret_cast<const char*>(image.data()), image.size());
  }
  Write(folder / "BAZE" / "SCEN" / "SCENARIO.FLS", scenarios);
  Write(folder / "BAZE" / "ZEM" / ("A" + std::to_string(kMap) + "_OST.TXT"), MapText());
  std::string forces;
  for (const TScenarioRecord& r : SoakScenarios()) {
    // The campaign needs no lists of its own, since its missions are records that already have
    // theirs. Record code 206, for example, writes entry 206 for the player and 207 for the enemy.
    if (r.Kind == KindCampaign) continue;
    forces += PlainEntry(r.Code, kPlayerForces) + PlainEntry(r.Code + 1, kEnemyForces);
  }
  Write(folder / "BAZE" / "TAKT.TXT", forces);
  for (int side = 1; side <= 12; ++side) {
    const std::string code = SideFileCode(side);
    Write(folder / "BAZE" / "IME" / ("F30_N" + code + ".TXT"), NameFile(code));
  }
  // Write creates only the parents of the files it is given, so the empty save folder has to be
  // made separately.
  std::filesystem::create_directories(folder / "SAVE");
}

}  // namespace hv::soak
