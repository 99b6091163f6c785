// Every notice code's lines, colours, picture, flag and SAVE GAME button, as a table.
#include <gtest/gtest.h>

#include "fresh_game.h"
#include "notice_texts.h"
#include "objectives.h"
#include "scenario.h"
#include "stations.h"

namespace hv {
namespace {

using Lines = std::array<std::string, NoticeLineCount>;
using Colors = std::array<Color, NoticeLineCount>;

// Also the colours of a notice with no text: rows with empty lines still expect five yellow
// entries, because the test compares the colour of blank lines too.
constexpr Colors kYellow{clYellow, clYellow, clYellow, clYellow, clYellow};
// Used just for code 53, whose second line is the home page address. It is the one row that also
// expects HomePageLink to be set.
constexpr Colors kLink{clYellow, clAqua, clYellow, clYellow, clYellow};
// Codes 101 to 130 report a station won, and the station number is the code minus 100. The fifth
// line is blank in these notices but keeps the default yellow.
constexpr Colors kLiberated{clBlack, clNavy, clNavy, clNavy, clYellow};
constexpr Colors kConquered{clBlack, clRed, clRed, clRed, clYellow};

// The default picture, expected even for codes that have no text. The doubled backslashes are C++
// escapes, so the path itself has single ones.
constexpr const char* kPoruka = "\\BMP\\MENI\\PORUKA.JPG";
// Goes with the three deployment notices, codes 51, 52 and 54. The other information codes keep
// the default picture.
constexpr const char* kAvio = "\\BMP\\MENI\\AVIO.JPG";
// For stations won. The name differs from the picture for stations lost by two letters, so a swap
// is easy to overlook.
constexpr const char* kLukaPc = "\\BMP\\MENI\\LUKAPC.JPG";
constexpr const char* kLuka = "\\BMP\\MENI\\LUKA.JPG";

// Player side 4 and enemy side 7: the flags are images 3 and 6.
constexpr int kPlayerFlag = 3;
// Expected only for the conquest codes. Every other notice carries the player's flag, warnings and
// blank notices included.
constexpr int kEnemyFlag = 6;

// The three figures run from major to minor victory. For the take and destroy kinds they are the
// last turns on which each grade can be won; for hold and escort they are numbers of stations or
// ships, and the limit supplies the countdown. The limit stays 0 for kinds whose text has no time
// left line.
constexpr TObjective Goal(std::uint8_t kind, std::uint8_t major, std::uint8_t victory, std::uint8_t minor,
                          std::uint8_t limit = 0) {
  TObjective o;
  o.Kind = kind;
  o.Major = major;
  o.Victory = victory;
  o.Minor = minor;
  o.TurnLimit = limit;
  return o;
}
// The turns left include the current one: deadline minus turn plus 1. With 10 as the major
// deadline, turn 9 gives 10 - 9 + 1 = 2 TURNS, turn 10 gives 1, written LAST TURN, and turn 11
// gives 0, written as a dash. It also fills the goal column of rows whose notice does not depend
// on the objective.
constexpr TObjective kTurns = Goal(ObjectiveTakeMajorStations, 10, 12, 14);
// Only the limit counts down here: turn 9 leaves 20 - 9 + 1 = 12 turns, turn 20 is the last and
// turn 21 shows a dash. The figures 6, 5 and 4 are printed unchanged on every turn.
constexpr TObjective kHold = Goal(ObjectiveHoldMajorStations, 6, 5, 4, 20);
// The minor figure of 1 pins the wording: the text reads "1 escorted ships", with no singular
// form.
constexpr TObjective kEscort = Goal(ObjectiveEscort, 3, 2, 1, 20);

// The rows of kCases fill this aggregate by position, so a field added or moved here must be added
// or moved in every row.
struct NoticeCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores, or GoogleTest rejects the suite.
  const char* name;
  std::uint8_t code;
  int turn;
  TObjective goal;
  // Set in one row only: after the end the turn notice loses its lines and its save button but
  // keeps colours, picture and flag.
  bool over;
  // A row that gives {} here expects five empty strings, and they are compared like any others, so
  // a code without a notice must produce no text.
  Lines lines;
  Colors colors;
  const char* picture;
  int flag;
  // True for code 1 while the mission runs, whatever the objective, and false for all other codes.
  bool save;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the report
// would show the raw bytes of the struct. It has to stay in the namespace of NoticeCase to be
// found.
std::ostream& operator<<(std::ostream& os, const NoticeCase& c) { return os << c.name; }

// clang-format off
const NoticeCase kCases[] = {
    // The turn notice: t(v) before, at and after the turn.
    {"Turns9", 1, 9, kTurns, false,
     {"TURN 9", "", "MAJOR VICTORY: 2 TURNS", "VICTORY: 4 TURNS", "MINOR VICTORY: 6 TURNS"}, kYellow, kPoruka,
     kPlayerFlag, true},
    {"Turns10", 1, 10, kTurns, false,
     {"TURN 10", "", "MAJOR VICTORY: LAST TURN", "VICTORY: 3 TURNS", "MINOR VICTORY: 5 TURNS"}, kYellow, kPoruka,
     kPlayerFlag, true},
    {"Turns11", 1, 11, kTurns, false,
     {"TURN 11", "", "MAJOR VICTORY: -", "VICTORY: 2 TURNS", "MINOR VICTORY: 4 TURNS"}, kYellow, kPoruka,
     kPlayerFlag, true},
    {"DestroyClass", 1, 1, Goal(ObjectiveDestroyClass, 1, 2, 3), false,
     {"TURN 1", "", "MAJOR VICTORY: LAST TURN", "VICTORY: 2 TURNS", "MINOR VICTORY: 3 TURNS"}, kYellow, kPoruka,
     kPlayerFlag, true},
    {"DestroyAll", 1, 4, Goal(ObjectiveDestroyAll, 3, 4, 5), false,
     {"TURN 4", "", "MAJOR VICTORY: -", "VICTORY: LAST TURN", "MINOR VICTORY: 2 TURNS"}, kYellow, kPoruka,
     kPlayerFlag, true},
    {"Hold9", 1, 9, kHold, false,
     {"TURN 9", "Time left: 12 TURNS", "Major victory: 6 friendly Major Ports", "Victory: 5 friendly Major Ports",
      "Minor victory: 4 friendly Major Ports"},
     kYellow, kPoruka, kPlayerFlag, true},
    {"Hold10", 1, 10, kHold, false,
     {"TURN 10", "Time left: 11 TURNS", "Major victory: 6 friendly Major Ports", "Victory: 5 friendly Major Ports",
      "Minor victory: 4 friendly Major Ports"},
     kYellow, kPoruka, kPlayerFlag, true},
    {"Hold11", 1, 11, kHold, false,
     {"TURN 11", "Time left: 10 TURNS", "Major victory: 6 friendly Major Ports", "Victory: 5 friendly Major Ports",
      "Minor victory: 4 friendly Major Ports"},
     kYellow, kPoruka, kPlayerFlag, true},
    {"Hold19", 1, 19, kHold, false,
     {"TURN 19", "Time left: 2 TURNS", "Major victory: 6 friendly Major Ports", "Victory: 5 friendly Major Ports",
      "Minor victory: 4 friendly Major Ports"},
     kYellow, kPoruka, kPlayerFlag, true},
    {"Hold20", 1, 20, kHold, false,
     {"TURN 20", "Time left: LAST TURN", "Major victory: 6 friendly Major Ports", "Victory: 5 friendly Major Ports",
      "Minor victory: 4 friendly Major Ports"},
     kYellow, kPoruka, kPlayerFlag, true},
    {"Hold21", 1, 21, kHold, false,
     {"TURN 21", "Time left: -", "Major victory: 6 friendly Major Ports", "Victory: 5 friendly Major Ports",
      "Minor victory: 4 friendly Major Ports"},
     kYellow, kPoruka, kPlayerFlag, true},
    {"Escort9", 1, 9, kEscort, false,
     {"TURN 9", "Time left: 12 TURNS", "Major victory: 3 escorted ships", "Victory: 2 escorted ships",
      "Minor victory: 1 escorted ships"},
     kYellow, kPoruka, kPlayerFlag, true},
    {"Escort10", 1, 10, kEscort, false,
     {"TURN 10", "Time left: 11 TURNS", "Major victory: 3 escorted ships", "Victory: 2 escorted ships",
      "Minor victory: 1 escorted ships"},
     kYellow, kPoruka, kPlayerFlag, true},
    {"Escort11", 1, 11, kEscort, false,
     {"TURN 11", "Time left: 10 TURNS", "Major victory: 3 escorted ships", "Victory: 2 escorted ships",
      "Minor victory: 1 escorted ships"},
     kYellow, kPoruka, kPlayerFlag, true},
    {"NoObjective", 1, 3, Goal(ObjectiveNone, 5, 6, 7), false, {"TURN 3", "", "", "", ""}, kYellow, kPoruka,
     kPlayerFlag, true},
    {"TransporterHunt", 1, 3, Goal(ObjectiveHuntTransporters, 5, 6, 7, 20), false, {"TURN 3", "", "", "", ""},
     kYellow, kPoruka, kPlayerFlag, true},
    {"AfterTheEnd", 1, 9, kTurns, true, {}, kYellow, kPoruka, kPlayerFlag, false},
    // Information.
    {"DeploymentDone", 51, 5, kTurns, false,
     {"INFORMATION", "Unit deployment is complete.", "Artillery and radar units will be", "activated in next turn.",
      "Continue the mission"},
     kYellow, kAvio, kPlayerFlag, false},
    {"DeploymentStart", 52, 5, kTurns, false,
     {"INFORMATION", "Deploy units:", "1. Left click to select unit", "2. Left click to deploy on map", ""},
     kYellow, kAvio, kPlayerFlag, false},
    {"About", 53, 0, kTurns, false,
     {"HALVERNOST Ver 1.08.0.1", "http://home.test/", "Check for new updates and missions", "", ""}, kLink,
     kPoruka, kPlayerFlag, false},
    {"OutsideDeployment", 54, 5, kTurns, false,
     {"INFORMATION", "Unit must be placed on", "clear area in radius of 3 squares",
      "around friendly controlled station", ""},
     kYellow, kAvio, kPlayerFlag, false},
    {"NextMission", 55, 0, kTurns, false,
     {"INFORMATION", "", "YOUR NEXT MISSION:", "", "THE LONG ROAD TO THE SOUTHERN GATE OF TH"}, kYellow, kPoruka,
     kPlayerFlag, false},
    {"OutOfResources", 57, 5, kTurns, false, {"INFORMATION", "", "OUT OF RESOURCES", "", ""}, kYellow, kPoruka,
     kPlayerFlag, false},
    {"Unused56", 56, 5, kTurns, false, {}, kYellow, kPoruka, kPlayerFlag, false},
    {"Unused59", 59, 5, kTurns, false, {}, kYellow, kPoruka, kPlayerFlag, false},
    {"Reset", 0, 5, kTurns, false, {}, kYellow, kPoruka, kPlayerFlag, false},
    // Stations.
    {"Liberated1", 101, 7, kTurns, false, {"7. TURN", "", "You have liberated", "Major Station Alpha", ""},
     kLiberated, kLukaPc, kPlayerFlag, false},
    {"Liberated3", 103, 7, kTurns, false, {"7. TURN", "", "You have liberated", "Station 30-31", ""}, kLiberated,
     kLukaPc, kPlayerFlag, false},
    {"Liberated26", 126, 7, kTurns, false, {"7. TURN", "", "You have liberated", "", ""}, kLiberated, kLukaPc,
     kPlayerFlag, false},
    {"Liberated30", 130, 7, kTurns, false, {"7. TURN", "", "You have liberated", "", ""}, kLiberated, kLukaPc,
     kPlayerFlag, false},
    {"Conquered2", 132, 8, kTurns, false, {"8. TURN", "", "Enemy has conquered", "Station Bravo", ""}, kConquered,
     kLuka, kEnemyFlag, false},
    {"Conquered26", 156, 8, kTurns, false, {"8. TURN", "", "Enemy has conquered", "", ""}, kConquered, kLuka,
     kEnemyFlag, false},
    {"Conquered30", 160, 8, kTurns, false, {"8. TURN", "", "Enemy has conquered", "", ""}, kConquered, kLuka,
     kEnemyFlag, false},
    {"Unused161", 161, 8, kTurns, false, {}, kYellow, kPoruka, kPlayerFlag, false},
    // Warnings.
    {"NoFreeArea", 250, 0, kTurns, false,
     {"WARNING", "There is not any free area", "near your stations to deploy units.",
      "Units can be placed 3 fields around station", ""},
     kYellow, kPoruka, kPlayerFlag, false},
    {"NoPurchases", 251, 0, kTurns, false,
     {"WARNING", "Factories under heavy attack", "You cant purchase any units in this mission.", "", ""}, kYellow,
     kPoruka, kPlayerFlag, false},
    {"NoStealths", 252, 0, kTurns, false,
     {"WARNING", "Magnetic Storm", "You cant have Stealths in this mission.", "", ""}, kYellow, kPoruka,
     kPlayerFlag, false},
    {"NoAircraft", 253, 0, kTurns, false,
     {"WARNING", "Bad SpaceFields on planets.", "You cant have ftr/bom-s in this mission.", "", ""}, kYellow,
     kPoruka, kPlayerFlag, false},
    {"NoMotherships", 254, 0, kTurns, false,
     {"WARNING", "Asteriod Storm", "You cant have ftr/bom or motherships", "in this mission", ""}, kYellow,
     kPoruka, kPlayerFlag, false},
    {"NoStation", 255, 0, kTurns, false, {"WARNING", "You dont control any station", "to deploy units around", "", ""},
     kYellow, kPoruka, kPlayerFlag, false},
};
// clang-format on

class NoticeTexts : public test::GameTest, public testing::WithParamInterface<NoticeCase> {
 protected:
  // The base set-up runs first, so that the values below stand over whatever it puts in the same
  // globals.
  void SetUp() override {
    GameTest::SetUp();
    PlayerSide = 4;
    EnemySide = 7;
    CurrentScenario.Region = 1;
    // Slot 0 is not a station: its X takes the number of stations, which fill slots 1 to 3. Codes
    // 126 and 156 ask for station 26, which is not set up here, and expect a blank name line.
    StationTable[0].X = 3;
    // The rank shows in the text: this station is expected as "Major Station Alpha", while station
    // 2, of normal rank, is plain "Station Bravo".
    StationTable[1] = TStation{10, 11, OwnerPlayer, OwnerComputer, 0, RankMajor, 1};
    StationTable[2] = TStation{20, 21, OwnerComputer, OwnerPlayer, 0, RankNormal, 0};
    // The two coordinates differ so that their order is checked: the expected text is "Station
    // 30-31".
    StationTable[3] = TStation{30, 31, OwnerPlayer, OwnerComputer, 0, RankNormal, 1};
    StationLabelCount = 2;  // station 3 has no name: its coordinates
  }
};

TEST_P(NoticeTexts, LinesColoursPictureFlagAndButton) {
  const NoticeCase& c = GetParam();
  TurnNumber = static_cast<std::uint16_t>(c.turn);
  MissionOver = c.over ? 1 : 0;
  // The builder receives only the code and the outside texts; turn, end flag and objective reach
  // it through globals, so they must be set before the call.
  Objectives[1] = c.goal;
  // The mission title has 47 characters and code 55 expects the first 40, cut in the middle of a
  // word. A shorter title would no longer test the cut.
  const TNoticeOutside outside{"http://home.test/", "THE LONG ROAD TO THE SOUTHERN GATE OF THE NORTH"};

  const TNoticeTexts n = BuildNoticeTexts(c.code, outside);

  // These checks do not stop at the first mismatch, so one run reports every wrong line and colour
  // of a notice.
  for (int i = 0; i < NoticeLineCount; ++i) {
    EXPECT_EQ(n.Lines[i], c.lines[i]) << "line " << i + 1;
    EXPECT_EQ(n.Colors[i], c.colors[i]) << "colour of line " << i + 1;
  }
  EXPECT_EQ(n.Picture, c.picture);
  EXPECT_EQ(n.Flag, c.flag);
  EXPECT_EQ(n.SaveButton, c.save);
  // Derived from the code instead of a table column, so the flag must also be off for every other
  // code in the table.
  EXPECT_EQ(n.HomePageLink, c.code == 53);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, NoticeTexts, testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

using NoticeFlags = test::GameTest;

// The flag image is the side minus 1, but side 0 gives image 0 and not -1. Enemy side 2 gives
// image 1 through code 131, the first conquest code. No station is set up, as only the flag is
// compared.
TEST_F(NoticeFlags, WithoutAPlayerSideTheFirstFlag) {
  PlayerSide = 0;
  EnemySide = 2;
  EXPECT_EQ(BuildNoticeTexts(1, {}).Flag, 0);
  EXPECT_EQ(BuildNoticeTexts(131, {}).Flag, 1);
}

}  // namespace
}  // namespace hv
