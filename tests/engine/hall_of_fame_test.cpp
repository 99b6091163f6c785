/*
 * Checks the score tables from bytes to rows: encoding one 52-byte record, reading and writing a
 * file of fifteen, finding the place of a score, inserting a row and listing medals. Each of the
 * three game kinds has its own file, and rows count from 1, so position 0 is free to mean that a
 * score does not enter. An empty row is a record of zero bytes, which ties together the encoder,
 * the missing file and the cleared table. Tests that touch files work in a scratch folder set as
 * the game folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "errors.h"
#include "fresh_game.h"
#include "game_folder.h"
#include "hall_of_fame.h"
#include "scratch_folder.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

// The other fields get fixed values, mostly not zero, so a field lost on the way to the file or
// back makes the comparison fail.
THallOfFameRecord Row(std::uint16_t score, const std::string& name = "Player") {
  THallOfFameRecord r;
  r.PlayerName = name;
  r.Side = 3;
  r.ScenarioCode = 21;
  r.ScenarioName = "Ring of Fire";
  r.GameKind = KindMission;
  r.Score = score;
  r.Victories = 1;
  r.Rank = 20;
  return r;
}

// Scores 1500, 1400, ... 100 in rows 1..15.
THallOfFameTable FullTable() {
  THallOfFameTable t;
  for (int row = 1; row <= HallOfFameSize; ++row)
    t[row] = Row(static_cast<std::uint16_t>(1600 - 100 * row), "Row " + std::to_string(row));
  return t;
}

// Reads the raw bytes past the engine's own reader, in binary mode so that no byte is translated.
// A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The BAZE folder is made before any test writes, and GameFolder is set after the base setup so
// that the table paths lead into the scratch folder.
class HallOfFameFile : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    fs::create_directories(scratch_.path() / "BAZE");
    GameFolder = scratch_.path().string();
  }
  test::ScratchFolder scratch_{"fame"};
};

// Strings are stored as a length byte followed by a fixed field, 15 characters for the player and
// 25 for the scenario. The score is stored low byte first, so 0xBEEF becomes EF at 46 and BE at
// 47. Each number is distinct from its neighbours, so swapped fields are noticed.
TEST(HallOfFameRecord, EveryFieldLiesAtItsOffset) {
  THallOfFameRecord r;
  r.PlayerName = "Vesna";
  r.Side = 12;
  r.ScenarioCode = 0xAB;
  r.ScenarioName = "Twenty-five characters ok";
  r.GameKind = KindCampaign;
  r.Padding = 0x5A;
  r.Score = 0xBEEF;
  r.MajorVictories = 3;
  r.Victories = 4;
  r.MinorVictories = 5;
  r.Rank = 27;
  const auto image = EncodeHallOfFameRecord(r);
  ASSERT_EQ(image.size(), 52u);
  EXPECT_EQ(image[0], 5);
  EXPECT_EQ(std::string(image.begin() + 1, image.begin() + 6), "Vesna");
  for (int i = 6; i < 16; ++i) EXPECT_EQ(image[i], 0) << i;
  EXPECT_EQ(image[16], 12);
  EXPECT_EQ(image[17], 0xAB);
  EXPECT_EQ(image[18], 25);
  EXPECT_EQ(std::string(image.begin() + 19, image.begin() + 44), "Twenty-five characters ok");
  EXPECT_EQ(image[44], 3);
  EXPECT_EQ(image[45], 0x5A);
  EXPECT_EQ(image[46], 0xEF);
  EXPECT_EQ(image[47], 0xBE);
  EXPECT_EQ(image[48], 3);
  EXPECT_EQ(image[49], 4);
  EXPECT_EQ(image[50], 5);
  EXPECT_EQ(image[51], 27);
  EXPECT_EQ(DecodeHallOfFameRecord(image), r);
  EXPECT_EQ(EncodeHallOfFameRecord(THallOfFameRecord{}), (std::array<std::uint8_t, 52>{}));
}

TEST(HallOfFameRecord, BytesRoundTrip) {
  std::uint32_t s = 12345;
  for (int n = 0; n < 200; ++n) {
    std::array<std::uint8_t, 52> image{};
    for (auto& b : image) {
      // The fixed seed makes every run use the same records. The multiplication wraps at 32 bits,
      // and the byte is taken from bit 16 upward because the lowest bits of such a generator
      // repeat quickly.
      s = s * 1103515245u + 12345u;
      b = static_cast<std::uint8_t>(s >> 16);
    }
    // The characters past a string's length have no meaning: a written record has zeros there.
    image[0] %= 16;
    // Clears what follows the string: a length of 5 keeps bytes 1 to 5 and zeroes 6 to 15. The
    // padding byte at 45 stays random, so it has to survive the round trip too.
    for (int i = 1 + image[0]; i < 16; ++i) image[static_cast<std::size_t>(i)] = 0;
    image[18] %= 26;
    for (int i = 19 + image[18]; i < 44; ++i) image[static_cast<std::size_t>(i)] = 0;
    EXPECT_EQ(EncodeHallOfFameRecord(DecodeHallOfFameRecord(image)), image) << n;
  }
}

// A length byte of 200 is cut to 15 and one of 255 to 25, so a damaged file cannot make the
// decoder run into the next field. A record one byte short is an error, not a partial result.
TEST(HallOfFameRecord, AStringLengthBeyondItsCapacityIsReadAsFarAsItGoes) {
  std::array<std::uint8_t, 52> image{};
  image[0] = 200;
  for (int i = 1; i < 16; ++i) image[static_cast<std::size_t>(i)] = 'a';
  image[18] = 255;
  const THallOfFameRecord r = DecodeHallOfFameRecord(image);
  EXPECT_EQ(r.PlayerName, "aaaaaaaaaaaaaaa");
  EXPECT_EQ(r.ScenarioName.size(), 25u);
  EXPECT_THROW(DecodeHallOfFameRecord(std::span<const std::uint8_t>(image).first(51)), IoError);
}

TEST_F(HallOfFameFile, ATableIsWrittenWholeAndReadBack) {
  const THallOfFameTable table = FullTable();
  WriteHallOfFameFile(KindMission, table);
  const fs::path path = scratch_.path() / "BAZE" / "SK2.OBJ";
  EXPECT_EQ(HallOfFamePath(KindMission), path);
  EXPECT_EQ(FileBytes(path).size(), 15u * 52u);
  EXPECT_EQ(ReadHallOfFameFile(KindMission), table);
  ReadHallOfFame(KindMission);
  EXPECT_EQ(HallOfFameTable, table);
  EXPECT_FALSE(fs::exists(path.string() + ".part"));
  EXPECT_FALSE(fs::exists(scratch_.path() / "BAZE" / "SK1.OBJ"));
}

TEST_F(HallOfFameFile, AFreshInstallHasEmptyTablesThatTheFirstScoreEnters) {
  for (std::uint8_t kind : {KindDeathMatch, KindMission, KindCampaign}) {
    // The table in memory is filled first, so reading a missing file has to empty it and not just
    // leave the old rows standing.
    HallOfFameTable = FullTable();
    ReadHallOfFame(kind);
    EXPECT_EQ(HallOfFameTable, THallOfFameTable{});
    EXPECT_EQ(FindHallOfFamePosition(kind, 1), 1);
    EXPECT_EQ(FindHallOfFamePosition(kind, 0), 0);
  }
}

TEST_F(HallOfFameFile, AShortTableKeepsItsWholeRecordsAndALongOneIsReadToFifteen) {
  const THallOfFameTable full = FullTable();
  {
    // The stream sits in its own block so that it is closed, and its bytes are written out, before
    // the table is read.
    std::ofstream out(HallOfFamePath(KindDeathMatch), std::ios::binary);
    for (int row = 1; row <= 3; ++row) {
      const auto image = EncodeHallOfFameRecord(full[row]);
      out.write(reinterpret_cast<const char*>(image.data()), 52);
    }
    out.write("\x07\x07\x07", 3);  // a broken fourth record
  }
  const THallOfFameTable t = ReadHallOfFameFile(KindDeathMatch);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(t[row], full[row]) << row;
  for (int row = 4; row <= 15; ++row) EXPECT_EQ(t[row], THallOfFameRecord{}) << row;

  WriteHallOfFameFile(KindCampaign, full);
  // Appends a sixteenth record. The unnamed stream is closed at the end of this statement, so the
  // read below sees the longer file.
  std::ofstream(HallOfFamePath(KindCampaign), std::ios::binary | std::ios::app) << std::string(52, '\x09');
  EXPECT_EQ(ReadHallOfFameFile(KindCampaign), full);
}

// The values lie just below and just above the valid kinds 1 to 3, and at the top of the byte.
TEST_F(HallOfFameFile, AKindOutsideTheThreeTablesIsRefused) {
  for (std::uint8_t kind : {0, 4, 255}) {
    EXPECT_THROW(HallOfFamePath(kind), RangeError) << int{kind};
    EXPECT_THROW(ClearHallOfFame(kind), RangeError) << int{kind};
  }
}

struct PositionCase {
  std::uint16_t score;
  std::uint8_t position;
};

// Only a strictly lower row gives way, so the earlier of two equal scores stays ahead. For 750,
// row 8 holds 800 and row 9 holds 700, so the answer is 9. A score of 0 never enters, because even
// an empty row is not lower.
TEST(HallOfFamePosition, TheFirstRowWithALowerScore) {
  const THallOfFameTable full = FullTable();  // 1500 .. 100
  const PositionCase cases[] = {
      {100, 0},   // a tie with the last row does not enter
      {101, 15},  // one point more does
      {1500, 2},  // a tie with the first row goes below it
      {1501, 1}, {65535, 1}, {0, 0}, {750, 9},
  };
  for (const PositionCase& c : cases) EXPECT_EQ(FindHallOfFamePosition(full, c.score), c.position) << c.score;
  EXPECT_EQ(FindHallOfFamePosition(THallOfFameTable{}, 1), 1);
  EXPECT_EQ(FindHallOfFamePosition(THallOfFameTable{}, 0), 0);
}

// The first, a middle and the last position are tried; at 15 nothing shifts and only the old last
// row is lost. The insertion goes where it is told and does not compare scores: a row with score 9
// is accepted at the top.
TEST(HallOfFameInsert, EnteringShiftsTheRowsBelowAndDropsTheLast) {
  for (std::uint8_t p : {1, 7, 15}) {
    THallOfFameTable t = FullTable();
    const THallOfFameTable before = t;
    InsertHallOfFameRow(t, p, Row(9, "New"));
    for (int row = 1; row < p; ++row) EXPECT_EQ(t[row], before[row]) << int{p} << " row " << row;
    EXPECT_EQ(t[p], Row(9, "New"));
    for (int row = p + 1; row <= 15; ++row) EXPECT_EQ(t[row], before[row - 1]) << int{p} << " row " << row;
  }
  THallOfFameTable t;
  EXPECT_THROW(InsertHallOfFameRow(t, 0, Row(9)), RangeError);
  EXPECT_THROW(InsertHallOfFameRow(t, 16, Row(9)), RangeError);
}

// The list holds 0 for a major victory, 1 for a victory and 2 for a minor one, and stops at 16.
// With 14, 1 and 3 the total would be 18, so the last two minor victories are dropped.
TEST(HallOfFameMedals, MajorVictoriesFirstAndNoMoreThanACampaignCanWin) {
  THallOfFameRecord r;
  EXPECT_TRUE(HallOfFameMedals(r).empty());
  r.MajorVictories = 2;
  r.Victories = 1;
  r.MinorVictories = 3;
  EXPECT_EQ(HallOfFameMedals(r), (std::vector<int>{0, 0, 1, 2, 2, 2}));
  r.MajorVictories = 255;  // a broken file
  const std::vector<int> capped = HallOfFameMedals(r);
  EXPECT_EQ(capped, std::vector<int>(16, 0));
  r.MajorVictories = 14;
  EXPECT_EQ(HallOfFameMedals(r), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));
}

// Clearing keeps the file at its full length of 780 zero bytes instead of deleting it, and the
// mission table beside it must stay as it was.
TEST_F(HallOfFameFile, ClearingRewritesFifteenEmptyRows) {
  WriteHallOfFameFile(KindCampaign, FullTable());
  WriteHallOfFameFile(KindMission, FullTable());
  ClearHallOfFame(KindCampaign);
  EXPECT_EQ(FileBytes(HallOfFamePath(KindCampaign)), std::vector<std::uint8_t>(15 * 52, 0));
  EXPECT_EQ(ReadHallOfFameFile(KindMission), FullTable());
  // On a fresh install clearing creates the table.
  ClearHallOfFame(KindDeathMatch);
  EXPECT_EQ(FileBytes(HallOfFamePath(KindDeathMatch)).size(), 15u * 52u);
}

}  // namespace
}  // namespace hv
