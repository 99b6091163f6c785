/*
 * Checks the scenario file from its 260-byte records up to the loaded game state.
 * GenerateScenarioTable fills a global table and WriteScenarioTable saves it; ReadScenarioFile,
 * FindScenarioRecord and LoadScenarioRecord then work from the file under GameFolder. Find turns a
 * code into a record's Id, and load takes a position in the file, so the two fit together only
 * while Id equals position. Loading fills CurrentScenario and Objectives, adjusting the first
 * objective by the global Difficulty, and a refused load must leave both as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "errors.h"
#include "fresh_game.h"
#include "game_folder.h"
#include "game_state.h"
#include "objectives.h"
#include "recording_host.h"
#include "scratch_folder.h"
#include "scenario.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

class ScenarioFileTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    fs::create_directories(root_ / "BAZE" / "SCEN");
    GameFolder = root_.string();
  }

  // The table must be generated first, since the writer saves whatever the global table holds at
  // that moment.
  void WriteGenerated() {
    GenerateScenarioTable();
    WriteScenarioTable(ScenarioFilePath());
  }
  // Writes records in the given order, whatever their Ids.
  void WriteRecords(const std::vector<TScenarioRecord>& records, std::size_t extraBytes = 0) {
    // Truncates, so a test may call this repeatedly and each time get a file holding just the
    // given records. Encoding works record by record without the global table, which lets tests
    // write files with Ids out of step with their positions.
    std::ofstream out(ScenarioFilePath(), std::ios::binary | std::ios::trunc);
    for (const auto& r : records) {
      const auto image = EncodeScenarioRecord(r);
      out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
    for (std::size_t i = 0; i < extraBytes; ++i) out.put('\0');
  }
  static std::vector<std::uint8_t> FileBytes() {
    std::ifstream in(ScenarioFilePath(), std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // A reference, so the calls a test inspects are those the engine made on the global host itself.
  test::RecordingHost& host_ = host;
  test::ScratchFolder scratch_{"scen"};
  // Must stay declared after scratch_: members are initialised in declaration order, and this one
  // reads the scratch path.
  fs::path root_ = scratch_.path();
};

// Builds a record that passes the checks made on loading. The kind parameter is the objective's
// kind; the record itself is always a mission. Both objectives get the same values, so a test can
// tell whether an adjustment touched only the first. The code is 100 + id, so record 1 has code
// 101.
TScenarioRecord Objective1Record(std::uint16_t id, std::uint8_t kind, std::uint8_t major, std::uint8_t victory,
                                 std::uint8_t minor, std::uint8_t turnLimit) {
  TScenarioRecord r;
  r.Id = id;
  r.Code = static_cast<std::uint8_t>(100 + id);
  r.Kind = KindMission;
  r.PlayerSide = 1;
  r.EnemySide = 2;
  r.MapNumber = 1;
  r.Objective1 = TObjective{kind, major, victory, minor, 0, 43, 3, 2, 0, 0, turnLimit};
  r.Objective2 = TObjective{kind, major, victory, minor, 0, 43, 3, 2, 0, 0, turnLimit};
  return r;
}

TEST_F(ScenarioFileTest, GeneratedFileHoldsWholeRecordsWithIdEqualToPositionUpToTheFirstEmptySlot) {
  WriteGenerated();
  const auto& table = ScenarioTable();
  // Counts the filled slots from slot 1. The loop tests the slot limit before the Id, so it never
  // looks past the last slot of a full table. The file must hold exactly this many records, with
  // the empty slots after them left out.
  int filled = 0;
  while (filled < ScenarioSlotCount && table[filled + 1].Id > 0) ++filled;
  for (int slot = filled + 1; slot <= ScenarioSlotCount; ++slot) EXPECT_EQ(table[slot].Id, 0) << slot;
  EXPECT_GE(filled, 47);

  const auto bytes = FileBytes();
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(filled) * 260);
  for (int n = 1; n <= filled; ++n) {
    const std::size_t off = 260 * static_cast<std::size_t>(n - 1);
    // The shift binds tighter than the or, so this joins a low byte and a high byte. Record 2
    // starts at byte 260.
    EXPECT_EQ(bytes[off] | bytes[off + 1] << 8, n);
  }
  EXPECT_FALSE(fs::exists(ScenarioFilePath().string() + ".tmp"));
}

TEST_F(ScenarioFileTest, RoundTripReadsBackEveryRecord) {
  WriteGenerated();
  const auto records = ReadScenarioFile();
  ASSERT_GE(records.size(), 47u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    // The vector read from the file counts from 0 and the table from 1, hence the + 1.
    EXPECT_EQ(records[i], ScenarioTable()[static_cast<int>(i) + 1]) << "record " << i + 1;
  }
}

// Pins the layout of the file format, so moving a field in the codec fails here even if encoding
// and decoding still agree with each other. Most fields get distinct values, and words get two
// different bytes so that their order shows.
TEST(ScenarioRecordCodec, FieldsLieAtTheirOffsets) {
  TScenarioRecord r;
  r.Id = 0x0102;
  r.Code = 44;
  r.Kind = 3;
  r.Name = "Moons of Saturn";
  r.PlayerSide = 5;
  r.EnemySide = 9;
  r.Missions[1] = 72;
  r.Missions[16] = 42;
  r.MapNumber = 0x0304;
  r.Region = 17;
  r.CheckWord1 = 0xBEEF;
  r.CheckWord2 = 0xCAFE;
  r.ProductionPoints = 40000;
  r.StationDefence = 0x0506;
  r.StationDefenceType = 4;
  r.AttackPeriod = 3;
  r.Restriction = 12;
  r.GarrisonStations = 1;
  r.Objective1 = TObjective{4, 1, 2, 3, 0, 8, 9, 10, 11, 0, 13};
  r.Objective2.Kind = 5;
  r.Objective2.TurnLimit = 77;
  r.SpecialName1 = "Alpha Leader";
  r.SpecialName2 = "Omega";
  r.SpecialClass1 = 53;
  r.SpecialClass2 = 153;
  r.DeployClasses1 = 135;
  r.DeployClasses2 = 210;
  r.FixedUnits[1] = {10, 36, 25};
  r.FixedUnits[15] = {73, 99, 100};
  r.FixedHeading = 4;
  r.StartTechs[1][1] = {4, 1, 1};
  r.StartTechs[2][10] = {12, 5, 3};
  r.Tile59DefenceChance = 100;
  r.Tile59DefenceType = 3;
  r.Tile8Defence = 150;
  r.Tile8DefenceType = 2;

  const auto b = EncodeScenarioRecord(r);
  ASSERT_EQ(b.size(), 260u);
  EXPECT_EQ(b[0], 0x02);
  EXPECT_EQ(b[1], 0x01);
  EXPECT_EQ(b[2], 44);
  EXPECT_EQ(b[3], 3);
  // The name is stored as a length byte followed by its characters: 15 at byte 4, then the text in
  // bytes 5 to 19.
  EXPECT_EQ(b[4], 15);
  EXPECT_EQ(b[5], 'M');
  EXPECT_EQ(b[19], 'n');
  EXPECT_EQ(b[20], 0);  // characters past the length are 0
  EXPECT_EQ(b[41], 5);
  EXPECT_EQ(b[42], 9);
  // Missions count from 1, so mission k lies at byte 53 + k: mission 1 at 54 and mission 16 at 69.
  EXPECT_EQ(b[54], 72);
  EXPECT_EQ(b[69], 42);
  EXPECT_EQ(b[70], 0);
  // Words are stored low byte first, so 0x0304 becomes 04 and then 03.
  EXPECT_EQ(b[72], 0x04);
  EXPECT_EQ(b[73], 0x03);
  EXPECT_EQ(b[74], 17);
  EXPECT_EQ(b[76], 0xEF);
  // The high byte of CheckWord2, which occupies bytes 78 and 79.
  EXPECT_EQ(b[79], 0xCA);
  EXPECT_EQ(b[80] | b[81] << 8, 40000);
  EXPECT_EQ(b[82], 0x06);
  EXPECT_EQ(b[84], 4);
  EXPECT_EQ(b[87], 3);
  EXPECT_EQ(b[88], 12);
  EXPECT_EQ(b[89], 1);
  // An objective takes 11 bytes in the order of its fields. The first runs from 90 to 100 and the
  // second from 101 to 111, with the turn limit as the last byte of each.
  EXPECT_EQ(b[90], 4);
  EXPECT_EQ(b[94], 0);
  EXPECT_EQ(b[95], 8);
  EXPECT_EQ(b[96], 9);
  EXPECT_EQ(b[98], 11);
  EXPECT_EQ(b[100], 13);
  EXPECT_EQ(b[101], 5);
  EXPECT_EQ(b[111], 77);
  // The special names are stored like the scenario name, with their length bytes 16 apart, at 112
  // and 128.
  EXPECT_EQ(b[112], 12);
  EXPECT_EQ(b[113], 'A');
  EXPECT_EQ(b[128], 5);
  EXPECT_EQ(b[144], 53);
  EXPECT_EQ(b[145], 153);
  EXPECT_EQ(b[146], 135);
  EXPECT_EQ(b[147], 210);
  // A fixed unit takes three bytes, so unit n starts at 148 + 3 * (n - 1); unit 15 starts at 190.
  EXPECT_EQ(b[148], 10);
  EXPECT_EQ(b[150], 25);
  EXPECT_EQ(b[190], 73);
  EXPECT_EQ(b[192], 100);
  EXPECT_EQ(b[193], 4);
  // The techs also take three bytes each, ten to a side. Tech 10 of side 2 starts at 195 + 30 + 27
  // = 252.
  EXPECT_EQ(b[195], 4);
  EXPECT_EQ(b[252], 12);
  EXPECT_EQ(b[254], 3);
  EXPECT_EQ(b[255], 100);
  EXPECT_EQ(b[257], 150);
  EXPECT_EQ(b[258], 2);
  EXPECT_EQ(DecodeScenarioRecord(b), r);
  // One byte short of a record must be an error rather than a partly filled record.
  EXPECT_THROW(DecodeScenarioRecord(std::span<const std::uint8_t>(b).first(259)), IoError);
}

// GetAlliance of the unit-creation rules, with the 2-against-11 exception.
int Alliance(int side, int other) {
  // Side 11 otherwise falls through to alliance 2, the same as side 2, and the two could never
  // oppose each other. The answer depends on argument order: Alliance(11, 2) is 1 and Alliance(2,
  // 11) is 2.
  if ((side == 11 && other == 2)) return 1;
  for (int s : {1, 3, 5, 6, 9, 10})
    if (s == side) return 1;
  return 2;
}

TEST(ScenarioTable, TheFactsAcrossTheTable) {
  GenerateScenarioTable();
  const auto& t = ScenarioTable();
  std::set<int> codes;
  int deathMatches = 0, missions = 0, campaigns = 0;
  for (int id = 1; id <= 47; ++id) {
    const TScenarioRecord& r = t[id];
    SCOPED_TRACE("record " + std::to_string(id) + " " + r.Name.str());
    EXPECT_EQ(r.Id, id);
    // Lookup by code returns the first match, so a repeated code would hide the later record. The
    // insert reports false for a code already seen.
    EXPECT_TRUE(codes.insert(r.Code).second) << "code " << int(r.Code) << " twice";
    EXPECT_EQ(r.Code % 2, 0);
    EXPECT_GE(r.Code, 10);
    EXPECT_LE(r.Code, 244);
    EXPECT_FALSE(r.Name.empty());
    EXPECT_EQ(r.Objective2, TObjective{});
    EXPECT_TRUE(r.SpecialName1.empty() && r.SpecialName2.empty());
    EXPECT_EQ(r.SpecialClass1 + r.SpecialClass2 + r.Restriction + r.GarrisonStations + r.Tile8Defence, 0);
    EXPECT_EQ(r.Reserved30.size() + r.Reserved43.size(), 0u);
    const int expectedPeriod = id == 9 ? 1 : (id == 29 || id == 35) ? 3 : 0;
    EXPECT_EQ(r.AttackPeriod, expectedPeriod);
    const int expectedHeading = (id == 4 || id == 22 || id == 26) ? 0 : (id == 6 || id == 35) ? 4 : id == 15 ? 2 : 6;
    EXPECT_EQ(r.FixedHeading, expectedHeading);
    // A campaign carries no enemy, map or region of its own; these come from the missions it
    // lists. The checks for playable records below would fail on it, hence the continue.
    if (r.Kind == KindCampaign) {
      ++campaigns;
      EXPECT_EQ(r.EnemySide, 0);
      EXPECT_EQ(r.MapNumber, 0);
      EXPECT_EQ(r.Region, 0);
      EXPECT_EQ(r.Missions[17] + r.Missions[18], 0);
      continue;
    }
    // Every playable record loads: a map, a region, two sides of opposite alliances.
    EXPECT_GT(r.MapNumber, 0);
    EXPECT_GE(r.Region, 1);
    EXPECT_LE(r.Region, 17);
    EXPECT_TRUE(r.PlayerSide >= 1 && r.PlayerSide <= 12 && r.EnemySide >= 1 && r.EnemySide <= 12);
    // Each side is judged with the other as its opponent, which is what makes a pairing of 2 and
    // 11 count as opposed.
    EXPECT_NE(Alliance(r.PlayerSide, r.EnemySide), Alliance(r.EnemySide, r.PlayerSide));
    EXPECT_GE(r.Objective1.Kind, 1);
    if (r.Kind == KindDeathMatch) {
      ++deathMatches;
      EXPECT_EQ(r.Objective1.Kind, ObjectiveDestroyAll);
      if (r.Name.view().starts_with("Free Hunt ")) {
        EXPECT_EQ(r.Objective1.Major, 4);
      }
    } else {
      EXPECT_EQ(r.Kind, KindMission);
      ++missions;
    }
  }
  // The three counts add up to the 47 records the loop visits, so changing a record's kind fails
  // here even when its other fields stay valid.
  EXPECT_EQ(deathMatches, 14);
  EXPECT_EQ(missions, 30);
  EXPECT_EQ(campaigns, 3);
  for (int id : {34, 44}) EXPECT_TRUE(t[id].Name.view().starts_with("Free Hunt ")) << id;
}

// Spot checks of single values, including the first empty entry after a list. Table slots count
// from 1 and match the record Ids.
TEST(ScenarioTable, TellingRows) {
  GenerateScenarioTable();
  const auto& t = ScenarioTable();
  EXPECT_EQ(t[1].Name, "Viking Hunt");
  EXPECT_EQ(t[1].Objective1, (TObjective{3, 9, 12, 16, 0, 53, 3, 0, 0, 0, 0}));
  EXPECT_EQ(t[1].DeployClasses1, 170);
  EXPECT_EQ(t[1].StartTechs[1][2], (TScenarioTech{3, 2, 1}));
  EXPECT_EQ(t[2].MapNumber, 81);
  EXPECT_EQ(t[2].StationDefence, 100);
  EXPECT_EQ(t[2].Objective1, (TObjective{4, 4, 3, 2, 0, 3, 0, 7, 0, 0, 11}));
  EXPECT_EQ(t[3].ProductionPoints, 3600);
  EXPECT_EQ(t[3].FixedUnits[2], (TFixedUnit{10, 35, 26}));
  // An untouched entry marks the end: this record has only two fixed units.
  EXPECT_EQ(t[3].FixedUnits[3], TFixedUnit{});
  EXPECT_EQ(t[4].FixedUnits[3], (TFixedUnit{63, 4, 3}));
  EXPECT_EQ(t[4].StartTechs[2][1], (TScenarioTech{10, 3, 1}));
  EXPECT_EQ(t[4].Tile59DefenceChance, 100);
  EXPECT_EQ(t[4].Tile59DefenceType, 4);
  EXPECT_EQ(t[9].FixedUnits[11], (TFixedUnit{53, 13, 29}));
  EXPECT_EQ(t[9].StartTechs[2][3], (TScenarioTech{7, 1, 2}));
  EXPECT_EQ(t[9].Objective1.TurnLimit, 14);
  EXPECT_EQ(t[11].ProductionPoints, 15000);
  EXPECT_EQ(t[11].StationDefence, 200);
  EXPECT_EQ(t[15].FixedUnits[7], (TFixedUnit{73, 10, 4}));
  EXPECT_EQ(t[15].Objective1.Destination, 4);
  EXPECT_EQ(t[22].Region, 12);
  EXPECT_EQ(t[29].MapNumber, 140);
  EXPECT_EQ(t[35].Region, 10);
  // The closing 0 ends the mission list, so this campaign has ten missions. The array counts from
  // 0 and Missions from 1, hence k - 1 in the loop.
  const std::uint8_t first[] = {80, 192, 10, 82, 50, 112, 172, 170, 120, 140, 0};
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(t[45].Missions[k], first[k - 1]) << k;
  EXPECT_EQ(t[46].Missions[5], 142);
  EXPECT_EQ(t[46].Missions[6], 0);
  EXPECT_EQ(t[47].Missions[6], 42);
  EXPECT_EQ(t[47].PlayerSide, 3);
}

TEST_F(ScenarioFileTest, EveryCampaignMissionCodeHasARecord) {
  WriteGenerated();
  for (const auto& r : ReadScenarioFile()) {
    if (r.Kind != KindCampaign) continue;
    // The list ends at the first 0, or after 16 missions when all places are used.
    for (int k = 1; k <= 16 && r.Missions[k] != 0; ++k) {
      const std::uint16_t id = FindScenarioRecord(r.Missions[k]);
      ASSERT_GT(id, 0) << r.Name.str() << " mission " << k;
      // Find gives an Id and load expects a position. Passing one to the other works because the
      // generated file keeps them equal.
      LoadScenarioRecord(static_cast<std::uint8_t>(id));
      EXPECT_EQ(CurrentScenario.Code, r.Missions[k]);
      EXPECT_EQ(CurrentScenario.PlayerSide, r.PlayerSide);
    }
  }
}

// Each case writes a fresh one-record file and loads it at the given difficulty. Captain leaves
// the objective as stored. For kinds 1 and 5 Cadet adds 2 to the three level values, while Admiral
// takes 1 from Major and 2 from Victory and Minor. For kinds 2 and 4 the turn limit moves instead:
// Cadet adds 3, and Admiral turns 14 into 12 but leaves 0 at 0. Kinds 3 and 6 do not change.
TEST_F(ScenarioFileTest, DifficultyAdjustsObjectiveOneOnly) {
  // The inputs are plain ints and are narrowed to bytes when the record is built. With Admiral and
  // kind 1, Major 0 and Victory 1 both wrap to 255, since the subtraction is done on bytes and
  // does not stop at 0.
  struct Case {
    int difficulty, kind, major, victory, minor, limit;
    TObjective expected;
  };
  // Objective fields: Kind, Major, Victory, Minor, r, TargetClass, TargetCount, Destination, Arrived, r, TurnLimit.
  const Case cases[] = {
      {Cadet, 5, 4, 46, 58, 0, {5, 6, 48, 60, 0, 43, 3, 2, 0, 0, 0}},
      {Captain, 5, 4, 46, 58, 0, {5, 4, 46, 58, 0, 43, 3, 2, 0, 0, 0}},
      {Admiral, 5, 4, 46, 58, 0, {5, 3, 44, 56, 0, 43, 3, 2, 0, 0, 0}},
      {Cadet, 1, 18, 22, 26, 9, {1, 20, 24, 28, 0, 43, 3, 2, 0, 0, 9}},
      {Admiral, 1, 0, 1, 26, 9, {1, 255, 255, 24, 0, 43, 3, 2, 0, 0, 9}},  // byte arithmetic
      {Cadet, 2, 6, 5, 4, 14, {2, 6, 5, 4, 0, 43, 3, 2, 0, 0, 17}},
      {Admiral, 2, 6, 5, 4, 14, {2, 6, 5, 4, 0, 43, 3, 2, 0, 0, 12}},
      {Admiral, 4, 4, 3, 2, 0, {4, 4, 3, 2, 0, 43, 3, 2, 0, 0, 0}},
      {Cadet, 4, 4, 3, 2, 0, {4, 4, 3, 2, 0, 43, 3, 2, 0, 0, 3}},
      {Cadet, 3, 9, 12, 16, 5, {3, 9, 12, 16, 0, 43, 3, 2, 0, 0, 5}},
      {Admiral, 3, 9, 12, 16, 5, {3, 9, 12, 16, 0, 43, 3, 2, 0, 0, 5}},
      {Cadet, 6, 9, 12, 16, 5, {6, 9, 12, 16, 0, 43, 3, 2, 0, 0, 5}},
      {Admiral, 6, 9, 12, 16, 5, {6, 9, 12, 16, 0, 43, 3, 2, 0, 0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " kind " + std::to_string(c.kind));
    const TScenarioRecord r = Objective1Record(1, static_cast<std::uint8_t>(c.kind), static_cast<std::uint8_t>(c.major),
                                               static_cast<std::uint8_t>(c.victory), static_cast<std::uint8_t>(c.minor),
                                               static_cast<std::uint8_t>(c.limit));
    WriteRecords({r});
    Difficulty = static_cast<std::uint8_t>(c.difficulty);
    LoadScenarioRecord(1);
    EXPECT_EQ(Objectives[1], c.expected);
    // The second objective started with the same values as the first, so it would show any
    // adjustment applied to both.
    EXPECT_EQ(Objectives[2], r.Objective2);
    LoadScenarioRecord(1);  // read anew from the file: not adjusted twice
    EXPECT_EQ(Objectives[1], c.expected);
  }
}

TEST_F(ScenarioFileTest, LoadCopiesTheRecordButNotItsIdKindMissionsOrReservedBytes) {
  WriteGenerated();
  TScenarioRecord expected = ScenarioTable()[9];
  LoadScenarioRecord(9);
  EXPECT_EQ(Objectives[1], expected.Objective1);  // CAPTAIN: as in the file
  // From here on, the fields that loading does not copy are reset to their defaults in the
  // expected record. The objectives are among them because they go to Objectives, not into
  // CurrentScenario.
  expected.Id = 0;
  expected.Kind = 0;
  expected.Missions.Fill(0);
  expected.Objective1 = TObjective{};
  expected.Objective2 = TObjective{};
  EXPECT_EQ(CurrentScenario, expected);
}

TEST_F(ScenarioFileTest, BadRecordNumbersAndMissingFilesAreErrorsThatChangeNothing) {
  WriteGenerated();
  LoadScenarioRecord(3);
  const TScenarioRecord before = CurrentScenario;
  const auto objectivesBefore = Objectives;
  const auto count = static_cast<int>(ReadScenarioFile().size());
  EXPECT_THROW(LoadScenarioRecord(0), IoError);
  // The first position past the end of the file, the closest invalid number to a valid one.
  EXPECT_THROW(LoadScenarioRecord(static_cast<std::uint8_t>(count + 1)), IoError);
  EXPECT_NO_THROW(LoadScenarioRecord(44));  // the last record that is not a campaign
  // The successful load of record 44 replaced the current scenario, so record 3 is loaded again to
  // restore the state that the final comparison expects.
  LoadScenarioRecord(3);
  fs::remove(ScenarioFilePath());
  EXPECT_THROW(LoadScenarioRecord(3), IoError);
  EXPECT_THROW(FindScenarioRecord(10), IoError);
  EXPECT_THROW(ReadScenarioFile(), IoError);
  EXPECT_EQ(CurrentScenario, before);
  EXPECT_EQ(Objectives, objectivesBefore);
}

TEST_F(ScenarioFileTest, FindReturnsTheFirstIdOfTheCodeOrZero) {
  WriteGenerated();
  EXPECT_EQ(FindScenarioRecord(240), 45);
  EXPECT_EQ(FindScenarioRecord(244), 47);
  EXPECT_EQ(FindScenarioRecord(62), 1);
  // A code that no record has gives 0. That cannot be mistaken for a match, because record Ids
  // start at 1.
  EXPECT_EQ(FindScenarioRecord(11), 0);
  EXPECT_EQ(FindScenarioRecord(0), 0);

  // The Id read is the record's own, so a file must keep Id = position.
  TScenarioRecord a = Objective1Record(1, 5, 1, 2, 3, 0), b = Objective1Record(5, 5, 1, 2, 3, 0),
                  c = Objective1Record(7, 5, 1, 2, 3, 0);
  // Records 2 and 3 of this file now share a code but have Ids 5 and 7. Find must return 5, the Id
  // stored in the first match and not its position 2. Loading 5 then fails, because the file has
  // only three records.
  c.Code = b.Code;
  WriteRecords({a, b, c});
  EXPECT_EQ(FindScenarioRecord(b.Code), 5);
  EXPECT_THROW(LoadScenarioRecord(5), IoError);
}

TEST_F(ScenarioFileTest, AFileEndingInsideARecordIsAnError) {
  WriteRecords({Objective1Record(1, 5, 1, 2, 3, 0)}, 100);
  EXPECT_THROW(ReadScenarioFile(), IoError);
  // No record has code 200, so the search runs on into the incomplete record and fails there
  // instead of reporting 0. The search for 101 below stops at record 1 and never gets that far.
  EXPECT_THROW(FindScenarioRecord(200), IoError);
  EXPECT_EQ(FindScenarioRecord(101), 1);  // found before the broken end
  // The record reader agrees with the file reader: a file cut inside a record is refused whole.
  const TScenarioRecord before = CurrentScenario;
  EXPECT_THROW(LoadScenarioRecord(1), IoError);
  EXPECT_THROW(LoadScenarioRecord(2), IoError);
  EXPECT_EQ(CurrentScenario, before);
}

// A record whose fields would index a table or choose a file that does not exist is refused when
// it is read, naming the file and the record; nothing is copied.
struct BadRecord {
  // Also serves as the test's name suffix, so it must be unique and made of letters, digits and
  // underscores only.
  const char* what;
  // A plain function pointer, so the lambdas in the list below cannot capture anything.
  void (*damage)(TScenarioRecord&);
};

class BadScenarioRecords : public ScenarioFileTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(BadScenarioRecords, AreRefusedWhenRead) {
  // The good record comes first and is loaded before the bad one, so that the current scenario
  // holds real values which a partial copy would visibly change.
  TScenarioRecord good = Objective1Record(1, ObjectiveDestroyClass, 9, 12, 16, 0);
  TScenarioRecord bad = Objective1Record(2, ObjectiveDestroyClass, 9, 12, 16, 0);
  GetParam().damage(bad);
  WriteRecords({good, bad});
  LoadScenarioRecord(1);
  const TScenarioRecord before = CurrentScenario;
  const auto objectives = Objectives;
  try {
    LoadScenarioRecord(2);
    ADD_FAILURE() << "accepted";
  } catch (const IoError& e) {
    // The message must name the file and the position of the refused record, so that a broken file
    // can be traced to its cause.
    EXPECT_NE(std::string(e.what()).find("SCENARIO.FLS, record 2"), std::string::npos) << e.what();
  }
  EXPECT_EQ(CurrentScenario, before);
  EXPECT_EQ(Objectives, objectives);
}

// Each case starts from a record that is valid without the damage, so a refusal can only come from
// what its lambda changes. Several values lie just past the end of a range: side 13 where sides
// run from 1 to 12, heading 8, objective kind 7. Others put 0 in a field that must be filled.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadScenarioRecords,
    ::testing::Values(
        BadRecord{"player_side_0", [](TScenarioRecord& r) { r.PlayerSide = 0; }},
        BadRecord{"enemy_side_13", [](TScenarioRecord& r) { r.EnemySide = 13; }},
        BadRecord{"code_0", [](TScenarioRecord& r) { r.Code = 0; }},
        BadRecord{"map_0", [](TScenarioRecord& r) { r.MapNumber = 0; }},
        BadRecord{"tech_category_13", [](TScenarioRecord& r) { r.StartTechs[1][1] = {13, 1, 1}; }},
        BadRecord{"computer_tech_kind_6", [](TScenarioRecord& r) { r.StartTechs[2][4] = {3, 6, 1}; }},
        BadRecord{"objective_kind_7", [](TScenarioRecord& r) { r.Objective2.Kind = 7; }},
        BadRecord{"target_class_237", [](TScenarioRecord& r) { r.Objective1.TargetClass = 237; }},
        BadRecord{"target_class_without_entry", [](TScenarioRecord& r) { r.Objective1.TargetClass = 1; }},
        BadRecord{"escort_to_station_26",
                  [](TScenarioRecord& r) {
                    // The only case that changes two fields: the destination is tried together
                    // with the escort kind, since the undamaged record has a destroy-class
                    // objective.
                    r.Objective1.Kind = ObjectiveEscort;
                    r.Objective1.Destination = 26;
                  }},
        BadRecord{"fixed_unit_class_200", [](TScenarioRecord& r) { r.FixedUnits[3] = {200, 5, 5}; }},
        BadRecord{"fixed_heading_8", [](TScenarioRecord& r) { r.FixedHeading = 8; }}),
    [](const ::testing::TestParamInfo<BadRecord>& param) { return std::string(param.param.what); });

// GFINALE acts as a switch. With 1 the call writes no file and shows no message; with 0 it writes
// the table and reports it in exactly one message box.
TEST_F(ScenarioFileTest, WriterRunsOnlyWithGfinaleZero) {
  GFINALE = 1;
  MakeScenarioBase();
  EXPECT_FALSE(fs::exists(ScenarioFilePath()));
  EXPECT_TRUE(host_.calls.empty());

  GFINALE = 0;
  MakeScenarioBase();
  EXPECT_EQ(host_.calls, std::vector<std::string>{"MessageBox PRAVI SCENARIO BAZU,GFINALE=FALSE"});
  // The file size must be a whole number of 260-byte records, equal to the number read back.
  EXPECT_EQ(ReadScenarioFile().size() * 260, fs::file_size(ScenarioFilePath()));
  EXPECT_EQ(ReadScenarioFile()[0].Name, "Viking Hunt");
}

// The old file holds one record and the generated table at least 47, so even a partial overwrite
// would change the bytes compared at the end. The new content therefore has to be complete under
// another name before it replaces the file.
TEST_F(ScenarioFileTest, AFailedWriteKeepsThePreviousFile) {
  WriteRecords({Objective1Record(1, 5, 1, 2, 3, 0)});
  const auto before = FileBytes();
  GenerateScenarioTable();
  // The temporary file's place is taken by a folder, so the new file cannot be written.
  fs::create_directories(ScenarioFilePath().string() + ".part");
  EXPECT_THROW(WriteScenarioTable(ScenarioFilePath()), IoError);
  EXPECT_EQ(FileBytes(), before);
}

}  // namespace
}  // namespace hv
