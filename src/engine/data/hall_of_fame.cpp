/*
 * Converts hall-of-fame rows to and from 52-byte images and reads or writes a table as a whole. To
 * add a score, a caller finds its position, inserts the row if that is not 0, and writes the table
 * back; the insertion itself changes memory only. ReadHallOfFame is the one function here that
 * fills the shared HallOfFameTable.
 */
#include "hall_of_fame.h"

#include <string>
#include <system_error>
#include <vector>

#include "errors.h"
#include "file_io.h"
#include "game_folder.h"
#include "game_state.h"
#include "record_codec.h"

namespace hv {

THallOfFameTable HallOfFameTable;
std::uint8_t ScoreTableKind = KindDeathMatch;

std::array<std::uint8_t, HallOfFameRecordSize> EncodeHallOfFameRecord(const THallOfFameRecord& rec) {
  // The offsets must match those in DecodeHallOfFameRecord. Each string has one byte more than its
  // capacity: 16 for the 15-character name, 26 for the 25-character scenario name.
  std::array<std::uint8_t, HallOfFameRecordSize> image{};
  const std::span<std::uint8_t> out(image);
  PutStr(out, 0, rec.PlayerName);
  PutU8(out, 16, rec.Side);
  PutU8(out, 17, rec.ScenarioCode);
  PutStr(out, 18, rec.ScenarioName);
  PutU8(out, 44, rec.GameKind);
  PutU8(out, 45, rec.Padding);
  PutU16(out, 46, rec.Score);
  PutU8(out, 48, rec.MajorVictories);
  PutU8(out, 49, rec.Victories);
  PutU8(out, 50, rec.MinorVictories);
  PutU8(out, 51, rec.Rank);
  return image;
}

THallOfFameRecord DecodeHallOfFameRecord(std::span<const std::uint8_t> image) {
  // Checked before any field is read, as the fixed offsets run up to byte 51.
  if (image.size() != HallOfFameRecordSize) {
    throw IoError("a hall-of-fame record has " + std::to_string(HallOfFameRecordSize) + " bytes, not " +
                  std::to_string(image.size()));
  }
  THallOfFameRecord rec;
  rec.PlayerName = GetStr<HallOfFameNameLength>(image, 0);
  rec.Side = GetU8(image, 16);
  rec.ScenarioCode = GetU8(image, 17);
  rec.ScenarioName = GetStr<25>(image, 18);
  rec.GameKind = GetU8(image, 44);
  rec.Padding = GetU8(image, 45);
  rec.Score = GetU16(image, 46);
  rec.MajorVictories = GetU8(image, 48);
  rec.Victories = GetU8(image, 49);
  rec.MinorVictories = GetU8(image, 50);
  rec.Rank = GetU8(image, 51);
  return rec;
}

std::filesystem::path HallOfFamePath(std::uint8_t kind) {
  if (kind < 1 || kind > 3) throw RangeError("hall-of-fame table " + std::to_string(kind) + " outside 1..3");
  return GamePath("/BAZE/SK" + std::to_string(kind) + ".OBJ");
}

THallOfFameTable ReadHallOfFameFile(std::uint8_t kind) {
  const std::filesystem::path path = HallOfFamePath(kind);
  THallOfFameTable table;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return table;
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path, "the hall-of-fame table");
  const std::span<const std::uint8_t> all(bytes);
  for (int row = 1; row <= HallOfFameSize; ++row) {
    const std::size_t off = static_cast<std::size_t>(row - 1) * HallOfFameRecordSize;
    // A file of 120 bytes yields rows 1 and 2; row 3 would need bytes 104..155, so it and the
    // later rows stay empty.
    if (off + HallOfFameRecordSize > bytes.size()) break;
    table[row] = DecodeHallOfFameRecord(all.subspan(off, HallOfFameRecordSize));
  }
  return table;
}

void WriteHallOfFameFile(std::uint8_t kind, const THallOfFameTable& table) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(HallOfFameSize * HallOfFameRecordSize);
  // Runs from row 1 to 15, which puts row n at byte (n - 1) * 52, where the reader looks for it.
  for (const THallOfFameRecord& rec : table) {
    const auto image = EncodeHallOfFameRecord(rec);
    bytes.insert(bytes.end(), image.begin(), image.end());
  }
  WriteFileReplacing(HallOfFamePath(kind), bytes, "the hall-of-fame table");
}

void ReadHallOfFame(std::uint8_t kind) {
  // Cleared first, so that if the read throws, the window's table is empty and does not still show
  // another kind.
  HallOfFameTable = THallOfFameTable{};
  HallOfFameTable = ReadHallOfFameFile(kind);
}

std::uint8_t FindHallOfFamePosition(const THallOfFameTable& table, std::uint16_t score) {
  // With scores 900, 700, 700, 500, a new 700 gets row 4. An empty row scores 0, so a positive
  // score can take it, while a score of 0 gets no row.
  for (int row = 1; row <= HallOfFameSize; ++row)
    if (table[row].Score < score) return static_cast<std::uint8_t>(row);
  return 0;
}

std::uint8_t FindHallOfFamePosition(std::uint8_t kind, std::uint16_t score) {
  // Reads the file again at each call and leaves HallOfFameTable alone.
  return FindHallOfFamePosition(ReadHallOfFameFile(kind), score);
}

void InsertHallOfFameRow(THallOfFameTable& table, std::uint8_t p, const THallOfFameRecord& entry) {
  if (!THallOfFameTable::InRange(p)) throw RangeError("hall-of-fame row " + std::to_string(p) + " outside 1..15");
  // Goes from the bottom up so that each row is copied before it is overwritten. For p = 15
  // nothing moves and entry replaces the last row.
  for (int row = HallOfFameSize; row > p; --row) table[row] = table[row - 1];
  table[p] = entry;
}

std::vector<int> HallOfFameMedals(const THallOfFameRecord& row) {
  std::vector<int> medals;
  const int counts[] = {row.MajorVictories, row.Victories, row.MinorVictories};
  // The cap counts all three kinds together: 10, 5 and 4 victories give ten 0s, five 1s and a
  // single 2.
  for (int image = 0; image < 3; ++image)
    for (int n = 0; n < counts[image] && static_cast<int>(medals.size()) < HallOfFameMaxMedals; ++n)
      medals.push_back(image);
  return medals;
}

void ClearHallOfFame(std::uint8_t kind) { WriteHallOfFameFile(kind, THallOfFameTable{}); }

}  // namespace hv
