#pragma once
// The hall-of-fame tables BAZE/SK1.OBJ (death matches), SK2.OBJ (missions), SK3.OBJ (campaigns):
// 15 records of 52 bytes each, best first, rewritten whole. A fresh install has none: a missing
// table reads as empty and is created by its first write.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "short_string.h"
#include "table.h"

namespace hv {

constexpr int HallOfFameSize = 15;
constexpr std::size_t HallOfFameRecordSize = 52;
constexpr std::size_t HallOfFameNameLength = 15;

// Field order and widths are those of the file.
struct THallOfFameRecord {
  ShortString<HallOfFameNameLength> PlayerName;  // 0
  std::uint8_t Side = 0;                         // 16
  std::uint8_t ScenarioCode = 0;                 // 17  a campaign: the low byte of its code
  ShortString<25> ScenarioName;                  // 18  or the campaign's name
  std::uint8_t GameKind = 0;                     // 44  0: an empty row
  std::uint8_t Padding = 0;                      // 45
  std::uint16_t Score = 0;                       // 46
  std::uint8_t MajorVictories = 0;               // 48
  std::uint8_t Victories = 0;                    // 49
  std::uint8_t MinorVictories = 0;               // 50
  std::uint8_t Rank = 0;                         // 51
  bool operator==(const THallOfFameRecord&) const = default;
};

using THallOfFameTable = Table<THallOfFameRecord, 1, HallOfFameSize>;

// The most medals a row shows: one a mission of the longest campaign.
constexpr int HallOfFameMaxMedals = 16;

// The table last read, as the hall-of-fame window shows it.
extern THallOfFameTable HallOfFameTable;
// The kind of table the hall-of-fame window shows, 1..3.
extern std::uint8_t ScoreTableKind;

std::array<std::uint8_t, HallOfFameRecordSize> EncodeHallOfFameRecord(const THallOfFameRecord& rec);
// A string length beyond its capacity is cut to the capacity.
THallOfFameRecord DecodeHallOfFameRecord(std::span<const std::uint8_t> image);

// GameFolder + "/BAZE/SK<kind>.OBJ"; RangeError for a kind outside 1..3.
std::filesystem::path HallOfFamePath(std::uint8_t kind);
// The table of kind. A missing file is an empty table; a short one keeps its whole records and
// the rest are empty rows; records past the 15th are not read. IoError when it cannot be read.
THallOfFameTable ReadHallOfFameFile(std::uint8_t kind);
// Replaces the file of kind with the 15 rows (through a temporary file: a failed write keeps the old).
void WriteHallOfFameFile(std::uint8_t kind, const THallOfFameTable& table);

// HallOfFameTable := the table of kind.
void ReadHallOfFame(std::uint8_t kind);
// The first row 1..15 whose score is below score (an equal score does not displace a row); 0 for none.
std::uint8_t FindHallOfFamePosition(const THallOfFameTable& table, std::uint16_t score);
std::uint8_t FindHallOfFamePosition(std::uint8_t kind, std::uint16_t score);
// Moves rows p..14 down one place (the old row 15 drops out) and puts entry in row p (1..15).
void InsertHallOfFameRow(THallOfFameTable& table, std::uint8_t p, const THallOfFameRecord& entry);
// The medals row shows, in order: image 0 per major victory, 1 per victory, 2 per minor victory, at
// most HallOfFameMaxMedals whatever a broken file counts.
std::vector<int> HallOfFameMedals(const THallOfFameRecord& row);
// Rewrites the table of kind as 15 empty rows.
void ClearHallOfFame(std::uint8_t kind);

}  // namespace hv
