// The force list file: both sides of every scenario code. A side is written as its force groups in
// order, separated by blanks; a group is "class*count" or "class*count+class*count" (ClassA and
// ClassB). Computer groups keep to three units: a sector has at most three lanes, and a group of
// four never finds a sector, so it would never leave its entry zone.
//
// Each entry is a key line (code + 0 for the player, + 1 for the computer, then the scenario's
// name, which the reader skips) and one line of 81 numbers that begins with the ignored 0, so no
// line ever begins with another entry's key.
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "datagen.h"

namespace hv::data {
namespace {

// One row of the table, holding the forces of both sides. The code is the player's key and code +
// 1 the computer's, so codes must be even and distinct: an odd one would take the computer's key
// of the row before it. The strings are literals, so the pointers stay valid for the whole run.
struct Forces {
  int code;
  const char* name;
  const char* player;
  const char* computer;
};

// clang-format off
const std::vector<Forces>& Table() {
  // Built on the first call and shared afterwards, so the returned reference stays valid. The rows
  // are written to the file in this order, and the groups of a string become groups 1, 2, 3 and so
  // on. Where a list runs over two literals, the first must end in a blank: without it "25*3" and
  // "40*3" would join to "25*340*3", which reads as 340 units and is refused. The longest list
  // here has 19 groups, one below the limit.
  static const std::vector<Forces> table = {
    {62, "Viking Hunt", "53*2 43*4 63*1 40*2 30*2 93*1",
                        "73*1+70*1 53*2 53*2 43*3 30*3 27*2 25*2"},
    {82, "Station Fox", "3*4 43*4 44*2 53*2 30*2 93*1",
                        "63*1+43*1 64*1 43*3 30*2 25*2 27*3"},
    {10, "Operation Bayern", "10*2 43*4 53*2 63*1 30*3 40*2 93*1 90*1",
                             "53*2 50*2 63*1+43*1 64*1+43*1 43*3 30*3 27*3 13*2"},
    {30, "West Star-Front", "32*2 43*2 63*1 44*2 30*2 53*1 93*1",
                            "35*1 36*1 43*2 30*2+25*1 27*3 40*2"},
    {70, "Search and Destroy", "43*4 40*3 22*2 53*2 30*3 73*1 93*2 90*1",
                               "13*2 13*2 13*2 10*2 43*3 30*3 27*3 53*2"},
    {90, "Task Force Canada", "63*1 53*2 43*4 40*2 30*2 93*1 27*2 93*1 90*1",
                              "53*2 50*2 43*3 43*3 30*2 27*2 63*1+40*2 25*3 13*2"},
    {112, "Stealth Offense", "13*4 14*2 16*2 10*3 43*3 53*1 93*1 90*1",
                             "27*3 25*3 53*2 50*2 43*2 28*2 63*1"},
    {120, "Death-Star Reich", "63*2 64*1 53*2 43*4 46*2 30*2 73*1 93*1 93*1 96*1",
                              "38*1 38*1 37*1 35*1 43*3 53*2 30*3 27*3 40*2"},
    {170, "Space Defence", "13*1 10*1 53*3 73*1 50*1 43*4 30*2 40*2 93*1",
                           "53*2 50*2 63*1+43*1 43*3 43*3 30*3 27*3 25*3 64*1+40*1 13*2"},
    {64, "Planet Gunboats", "28*4 27*4 43*2 53*1 93*1",
                            "28*3 27*3 25*3 43*2 30*2"},
    {150, "Free Hunt Frontier", "63*2 64*1 53*3 54*1 43*6 46*2 30*4 73*1 93*2 22*2 93*1 96*2",
                                "53*2 54*2 50*2 63*1+43*1 64*1+43*1 66*1 43*3 43*3 46*3 30*3 27*3 25*3 "
                                "40*3 73*1+72*1 80*2 13*3 43*3 30*3 27*2"},
    {152, "Space Marines", "53*3 43*6 63*2 30*4 40*3 93*1 73*1 93*2 96*2",
                           "53*2 50*2 43*3 43*3 43*3 30*3 27*3 25*3 63*1+43*1 46*2 13*2"},
    {22, "Armored Stations", "43*4 53*2 63*1 30*2 40*2 93*1",
                             "43*2 40*2 27*3 30*2"},
    {162, "Hidden In Meteors", "43*4 40*3 22*2 53*2 30*2 93*2 90*1",
                               "13*2 10*2 14*2 16*1 27*3 43*2"},
    {12, "Space Bank", "8*8 43*4 46*2 73*1 53*2 30*2 93*1 90*1",
                       "63*1+43*1 64*1 53*2 50*2 43*3 30*3 27*3 40*2"},
    {14, "Free Hunt Britain", "43*4 53*2 63*1 30*3 40*2 73*1 93*1 90*1",
                              "53*2 43*3 30*3 27*3 40*2 50*1+25*2"},
    {20, "Task Force", "63*1 53*2 43*3 30*2 93*1",
                       "53*2 43*2 27*3 30*2"},
    {42, "Free Hunt 4th Reich", "63*2 53*2 43*4 46*2 30*3 73*1 93*2 90*1",
                                "53*2 50*2 63*1 43*3 43*3 30*3 27*3 13*2"},
    {60, "Light Destroyers", "40*6 43*2 30*2 53*1 93*1",
                             "40*2 40*2 40*2 27*3 25*2"},
    {80, "Orbital Shield", "43*4 53*2 63*1 30*3 40*2 93*1 90*1",
                           "53*2 43*3 30*3 27*2 25*2 40*2"},
    {100, "Operation Toronto", "63*2 53*3 43*5 30*3 40*2 73*1 93*1 93*1 96*1",
                               "53*2 50*2 30*3 43*3 43*3 27*3 25*3 63*1+43*1 13*2"},
    {110, "Operation Lazio", "53*2 43*4 30*3 63*1 40*2 93*1 90*1",
                             "53*2 43*3 30*3 27*3 40*2 25*3"},
    {102, "Fighter Wing", "73*2 70*1 80*4 83*2 43*3 53*2 93*2 96*1",
                          "86*1 86*1 86*1 83*2 43*3 30*3 27*3 53*2"},
    {124, "Free Hunt Empire", "63*2 53*2 43*4 46*2 30*3 73*1 93*2 96*1",
                              "53*2 50*2 64*1 43*3 43*3 30*3 27*3 13*2"},
    {122, "WarStar Wing", "35*1 36*1 43*4 53*2 30*2 93*2 96*1",
                          "53*2 43*3 30*3 27*3 40*2 25*2"},
    {130, "Nuclear War", "63*2 53*3 43*5 30*2 40*2 73*1 93*2 96*1",
                         "53*2 50*2 63*1+43*1 43*3 43*3 30*3 27*3 64*1 13*2 25*3"},
    {160, "Battleships!", "63*3 64*1 43*3 30*2 93*2 90*1",
                          "63*1 63*1 63*1+43*1 64*1 43*3 27*3"},
    {140, "Free Hunt Cold War", "63*1 53*2 43*4 30*3 40*2 73*1 93*2 90*1",
                                "53*2 43*3 43*3 30*3 27*3 13*2"},
    {142, "Operation Ural", "63*1 53*2 43*5 30*3 40*2 46*2 93*2 90*1",
                            "53*2 50*2 43*3 43*3 30*3 27*3 25*3 63*1+43*1 13*2"},
    {32, "Star Cruisers", "56*2 53*1 43*3 30*2 40*2 93*1",
                          "56*2 56*1+43*1 43*2 27*3 30*2"},
    {72, "Planet Interceptors", "84*4 43*3 53*2 30*2 73*1 93*2 90*1",
                                "53*2 43*3 30*3 27*3 80*2"},
    {92, "Stealth Force", "13*3 14*2 16*2 43*2 40*2 93*2 90*1",
                          "93*2 93*2 90*2 43*2 27*3 30*2 53*2"},
    {132, "Counter Attack", "63*1 53*2 43*4 30*3 40*2 93*2 96*1",
                            "53*2 43*3 43*3 30*3 27*3 63*1"},
    {172, "Free Hunt Italia", "63*1 53*2 43*4 30*3 40*2 73*1 93*2 90*1",
                              "53*2 43*3 43*3 30*3 27*3 50*1+25*2"},
    {174, "Operation Potsdam", "63*1 53*2 43*4 30*3 40*2 93*2 90*1",
                               "53*2 50*2 43*3 43*3 30*3 27*3 25*3 63*1+43*1 13*2"},
    {180, "Firewall", "63*2 53*3 43*5 30*3 40*2 73*1 93*2 96*1",
                      "53*2 50*2 43*3 43*3 30*3 27*3 25*3 64*1+43*1 13*2"},
    {182, "Star Gate", "63*2 53*3 43*4 30*3 40*2 73*1 93*2 96*1",
                       "53*2 50*2 63*1+43*1 43*3 43*3 30*3 27*3 13*2"},
    {190, "Moons of Saturn", "63*2 53*3 43*4 30*3 40*2 73*1 93*2 96*2",
                             "53*2 50*2 43*3 43*3 30*3 27*3 25*3 13*2"},
    {192, "Hunt on Battleship", "63*1 53*2 43*4 30*2 40*2 73*1 93*2 96*2",
                                "68*1+43*1 43*3 30*3 27*3 53*2"},
    {194, "Free Hunt MotherShip", "73*2 63*1 53*2 43*4 30*2 80*2 93*2 96*2",
                                  "73*1 74*1 70*1+43*1 43*3 30*3 27*3 80*2"},
    {134, "Empire Bombers", "73*2 72*1 80*3 43*3 53*2 30*2 93*2 96*1",
                            "86*1 86*1 86*1 86*1 83*1 43*3 30*3 27*3 53*2"},
    {44, "The Dark Force", "43*4 46*2 40*3 22*2 53*2 63*1 93*2 90*1",
                           "13*2 13*2 14*2 16*2 10*2 43*3 27*3"},
    {184, "Free Hunt America", "63*2 53*3 43*4 30*3 40*2 73*1 93*2 96*1",
                               "53*2 50*2 43*3 43*3 30*3 27*3 25*3 13*2"},
    {24, "Free Hunt Europa", "63*1 53*2 43*3 30*2 40*2 93*1",
                             "53*2 43*2 27*3 30*2 25*2"},
    {50, "Operation Nebraska", "63*2 53*3 43*5 30*3 40*2 93*1 93*1 90*1",
                               "53*2 50*2 63*1+43*1 43*3 43*3 30*3 27*3 13*2 25*3"},
  };
  return table;
}
// clang-format on

// The 80 numbers of one side: ClassA CountA ClassB CountB for groups 1..20.
std::vector<int> Groups(const Forces& f, bool computer) {
  // Each group becomes four numbers, so the position in the result tells the group: "63*1+43*1"
  // gives 63 1 43 1 and "53*2" gives 53 2 0 0. Errors are thrown with the scenario's name, which
  // stops the generator before it writes anything, since main collects all the file sets before
  // its first Write.
  std::vector<int> out;
  std::istringstream in(computer ? f.computer : f.player);
  std::string group;
  while (in >> group) {
    // Set to 0 for every group, because sscanf leaves the variables it does not reach untouched. A
    // group with one class therefore gets 0 0 as its second pair.
    int a = 0, na = 0, b = 0, nb = 0;
    // sscanf returns how many numbers it read: 2 for a single class and 4 for a pair. Below 2
    // there is no class with a count, as in "53" or "53*", and the group is refused.
    if (std::sscanf(group.c_str(), "%d*%d+%d*%d", &a, &na, &b, &nb) < 2)
      throw std::runtime_error(std::string("bad force group '") + group + "' in " + f.name);
    // The limit applies to both classes together, so "63*1+40*2" is just allowed. Player groups
    // are exempt, and the table has larger ones such as "8*8".
    if (computer && na + nb > 3) throw std::runtime_error(std::string("group over three units in ") + f.name);
    out.insert(out.end(), {a, na, b, nb});
  }
  // This has to come before the resize, which would cut a longer list down to 80 numbers without a
  // word and lose the last groups.
  if (out.size() > 80) throw std::runtime_error(std::string("more than 20 groups in ") + f.name);
  // The unused groups are filled with zeros, so every side has the same length. The computer's
  // side of Station Fox has 6 groups, which is 24 numbers followed by 56 zeros.
  out.resize(80, 0);
  return out;
}

}  // namespace

// Writes two lines for each side, the player's before the computer's. Viking Hunt begins with "62
// Viking Hunt: player" and "0 53 2 0 0 43 4 0 0", and its computer side with "63 Viking Hunt:
// computer" and "0 73 1 70 1 53 2 0 0". The line ends are written out as carriage return and line
// feed, and main writes the file in binary mode, so they are the same on every platform.
FileSet ForceFile() {
  std::string text;
  for (const Forces& f : Table())
    for (int side = 0; side <= 1; ++side) {
      // The 0 that opens the line of numbers is added here together with the key line, and Groups
      // supplies the other 80.
      text += std::to_string(f.code + side) + " " + f.name + (side ? ": computer" : ": player") + "\r\n0";
      // Each number brings its own leading blank, so the line ends without one.
      for (int v : Groups(f, side == 1)) text += " " + std::to_string(v);
      text += "\r\n";
    }
  // The set holds a single file; the path is relative, and main joins it to the game folder.
  return {{"BAZE/TAKT.TXT", text}};
}

}  // namespace hv::data
