#pragma once
// The scenario file BAZE/SCEN/SCENARIO.FLS: a typed file of 260-byte records, record n carrying
// Id = n. The game only reads it; the built-in table and its writer produce it at build time.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "objectives.h"
#include "short_string.h"
#include "table.h"

namespace hv {

constexpr std::size_t ScenarioRecordSize = 260;
constexpr int FixedUnitCount = 15;
constexpr int ScenarioSlotCount = 90;

struct TFixedUnit {
  std::uint8_t Class = 0;  // 0 = empty entry
  std::uint8_t X = 0, Y = 0;
  bool operator==(const TFixedUnit&) const = default;
};

struct TScenarioTech {
  std::uint8_t Category = 0;  // 1..12; 0 = empty entry
  std::uint8_t Kind = 0;      // TTechKind 1..5
  std::uint8_t Level = 0;
  bool operator==(const TScenarioTech&) const = default;
};

using TScenarioTechList = Table<TScenarioTech, 1, 10>;

// Field order and widths are those of the file; the byte offsets are in scenario.cpp.
struct TScenarioRecord {
  std::uint16_t Id = 0;              // 0
  std::uint8_t Code = 0;             // 2
  std::uint8_t Kind = 0;             // 3   TGameKind
  ShortString<25> Name;              // 4
  ShortString<10> Reserved30;        // 30
  std::uint8_t PlayerSide = 0;       // 41
  std::uint8_t EnemySide = 0;        // 42
  ShortString<10> Reserved43;        // 43
  Table<std::uint8_t, 1, 18> Missions;  // 54: entry k at byte 53 + k; the first 0 ends the list
  std::uint16_t MapNumber = 0;       // 72
  std::uint8_t Region = 0;           // 74
  std::uint8_t Reserved75 = 0;       // 75
  std::uint16_t CheckWord1 = 0;      // 76
  std::uint16_t CheckWord2 = 0;      // 78
  std::uint16_t ProductionPoints = 0;  // 80
  std::uint16_t StationDefence = 0;  // 82  count x 100 + chance %
  std::uint8_t StationDefenceType = 0;  // 84
  std::uint8_t Reserved85 = 0;       // 85
  std::uint8_t Reserved86 = 0;       // 86
  std::uint8_t AttackPeriod = 0;     // 87
  std::uint8_t Restriction = 0;      // 88
  std::uint8_t GarrisonStations = 0;  // 89
  TObjective Objective1;             // 90
  TObjective Objective2;             // 101
  ShortString<15> SpecialName1;      // 112
  ShortString<15> SpecialName2;      // 128
  std::uint8_t SpecialClass1 = 0;    // 144
  std::uint8_t SpecialClass2 = 0;    // 145
  std::uint8_t DeployClasses1 = 0;   // 146
  std::uint8_t DeployClasses2 = 0;   // 147
  Table<TFixedUnit, 1, 15> FixedUnits;  // 148: entry k at 148 + 3 (k - 1)
  std::uint8_t FixedHeading = 0;     // 193
  std::uint8_t Reserved194 = 0;      // 194
  Table<TScenarioTechList, 1, 2> StartTechs;  // 195: list 1 player, list 2 computer
  std::uint8_t Tile59DefenceChance = 0;  // 255
  std::uint8_t Tile59DefenceType = 0;    // 256
  std::uint8_t Tile8Defence = 0;         // 257 count x 100 + chance %, one byte
  std::uint8_t Tile8DefenceType = 0;     // 258
  std::uint8_t Reserved259 = 0;          // 259

  bool operator==(const TScenarioRecord&) const = default;
};

// GameFolder + "/BAZE/SCEN/SCENARIO.FLS".
std::filesystem::path ScenarioFilePath();

// One record image <-> one record, field by field at the file's offsets.
std::array<std::uint8_t, ScenarioRecordSize> EncodeScenarioRecord(const TScenarioRecord& rec);
TScenarioRecord DecodeScenarioRecord(std::span<const std::uint8_t> image);

// Every whole record of the scenario file, in file order (the game selection's and the campaign's
// reading). IoError when the file is missing or ends inside a record.
std::vector<TScenarioRecord> ReadScenarioFile();

// Reads record n (1..the record count) into CurrentScenario and Objectives, objective 1 adjusted to
// Difficulty. IoError when the file is missing or holds no record n; nothing is changed then.
void LoadScenarioRecord(std::uint8_t recordNumber);
// The Id of the first record with this Code; 0 when none has it.
std::uint16_t FindScenarioRecord(std::uint8_t code);

// The generator (scenario_table.cpp).
// 0: the start-up rewrites the scenario file from the built-in table; the game runs with 1.
extern std::uint8_t GFINALE;
// Fills the 90 slots of the built-in table.
void GenerateScenarioTable();
// The built-in table as last generated (slots 1..90).
const Table<TScenarioRecord, 1, ScenarioSlotCount>& ScenarioTable();
// Writes slots 1, 2, ... while Id > 0 to path (through a temporary file renamed over it).
void WriteScenarioTable(const std::filesystem::path& path);
// With GFINALE 0: tells so, generates the table and rewrites the scenario file; else nothing.
void WriteScenarioFile();
// The scenario data's start-up entry: WriteScenarioFile, then an empty hook.
void MakeScenarioBase();

}  // namespace hv
