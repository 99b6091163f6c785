/*
 * Converts scenario records between their 260-byte file image and TScenarioRecord, and loads one
 * of them as the scenario in play. EncodeScenarioRecord and DecodeScenarioRecord mirror each
 * other, so an offset changed in one must change in the other. LoadScenarioRecord goes from raw
 * bytes through decoding and RecordFault to the globals CurrentScenario and Objectives. It reads
 * Difficulty on the way, which must therefore be set before the call, and the class check needs
 * ClassTable filled. The file is read afresh on each call; nothing is cached here.
 */
#include "scenario.h"

#include "file_io.h"

#include <fstream>
#include <iterator>

#include "errors.h"
#include "game_folder.h"
#include "game_state.h"
#include "record_codec.h"
#include "unit_classes.h"

namespace hv {


namespace {

// These starts fit the block sizes: 90 + 11 = 101 and 101 + 11 = 112 for the objectives, 148 + 15
// * 3 = 193 for the fixed units, 195 + 2 * 30 = 255 for the technologies. A changed block size
// moves all that follows it.
constexpr std::size_t kObjective1 = 90;
constexpr std::size_t kObjective2 = 101;
constexpr std::size_t kFixedUnits = 148;
constexpr std::size_t kStartTechs = 195;

void PutObjective(std::span<std::uint8_t> rec, std::size_t off, const TObjective& o) {
  // The array order is the byte order in the file, with the two reserved bytes at positions 4 and
  // 9; GetObjective reads the same positions.
  const std::uint8_t bytes[11] = {o.Kind,        o.Major,       o.Victory, o.Minor,   o.Reserved1, o.TargetClass,
                                  o.TargetCount, o.Destination, o.Arrived, o.Reserved2, o.TurnLimit};
  for (std::size_t i = 0; i < 11; ++i) PutU8(rec, off + i, bytes[i]);
}

TObjective GetObjective(std::span<const std::uint8_t> rec, std::size_t off) {
  TObjective o;
  o.Kind = GetU8(rec, off + 0);
  o.Major = GetU8(rec, off + 1);
  o.Victory = GetU8(rec, off + 2);
  o.Minor = GetU8(rec, off + 3);
  o.Reserved1 = GetU8(rec, off + 4);
  o.TargetClass = GetU8(rec, off + 5);
  o.TargetCount = GetU8(rec, off + 6);
  o.Destination = GetU8(rec, off + 7);
  o.Arrived = GetU8(rec, off + 8);
  o.Reserved2 = GetU8(rec, off + 9);
  o.TurnLimit = GetU8(rec, off + 10);
  return o;
}

// Both list and k count from 1. List 2, entry 10 starts at 195 + 30 + 27 = 252 and ends at 254,
// right before the byte at 255.
std::size_t TechOffset(int list, int k) { return kStartTechs + 30 * (list - 1) + 3 * (k - 1); }

// Byte arithmetic, as the thresholds are bytes.
std::uint8_t Add(std::uint8_t v, int d) { return static_cast<std::uint8_t>(v + d); }

// Which fields move depends on the kind: the three thresholds where they count turns, the turn
// limit where the goal is judged at its end. Thresholds 18, 22, 26 become 20, 24, 28 for Cadet and
// 17, 20, 24 for Admiral. Other kinds and other difficulties leave the objective as it is.
void AdjustToDifficulty(TObjective& o) {
  const bool turnThresholds = o.Kind == ObjectiveTakeMajorStations || o.Kind == ObjectiveDestroyAll;
  const bool judgedAtLimit = o.Kind == ObjectiveHoldMajorStations || o.Kind == ObjectiveEscort;
  if (Difficulty == Cadet) {
    if (turnThresholds) {
      o.Major = Add(o.Major, 2);
      o.Victory = Add(o.Victory, 2);
      o.Minor = Add(o.Minor, 2);
    } else if (judgedAtLimit) {
      o.TurnLimit = Add(o.TurnLimit, 3);
    }
  } else if (Difficulty == Admiral) {
    if (turnThresholds) {
      o.Major = Add(o.Major, -1);
      o.Victory = Add(o.Victory, -2);
      o.Minor = Add(o.Minor, -2);
    } else if (judgedAtLimit && o.TurnLimit != 0) {
      o.TurnLimit = Add(o.TurnLimit, -2);
    }
  }
}

// The order of the tests matters: 0 passes without touching ClassTable, and the bound of 150 is
// tested before the number is used as an index. A table entry with an empty name counts as no
// class.
bool IsClassOrNone(int cls) { return cls == 0 || (cls <= 150 && !ClassTable[cls].Name.empty()); }
bool IsSide(int side) { return side >= 1 && side <= 12; }

// Returns the first fault found, or an empty string; n serves only to label the message.
std::string ObjectiveFault(const TObjective& o, int n) {
  const std::string which = "objective " + std::to_string(n);
  if (o.Kind > 6) return which + " of kind " + std::to_string(o.Kind);
  const bool names_a_class = o.Kind == ObjectiveDestroyClass || o.Kind == ObjectiveEscort;
  // Class 0 needs its own test, because IsClassOrNone accepts it as "none" while these two kinds
  // must have a target.
  if (names_a_class && (o.TargetClass == 0 || !IsClassOrNone(o.TargetClass))) {
    return which + " names class " + std::to_string(o.TargetClass);
  }
  if (o.Kind == ObjectiveEscort && o.Destination > 25) return which + " leads to station " + std::to_string(o.Destination);
  return "";
}

// What the set-up and the battle read as an index or a file choice; "" for a playable record.
// Checked when the record is read, so that a bad record never leaves a mission half set up.
std::string RecordFault(const TScenarioRecord& r) {
  if (r.Code == 0) return "scenario code 0";
  // Campaign records have enemy side 0 and so fail here. They can be read through
  // ReadScenarioFile, which does not call this check, but not loaded by LoadScenarioRecord.
  if (!IsSide(r.PlayerSide) || !IsSide(r.EnemySide)) {
    return "sides " + std::to_string(r.PlayerSide) + " and " + std::to_string(r.EnemySide) + " (expected 1..12)";
  }
  if (r.MapNumber == 0) return "no map number";
  for (int n = 1; n <= 2; ++n) {
    std::string fault = ObjectiveFault(n == 1 ? r.Objective1 : r.Objective2, n);
    if (!fault.empty()) return fault;
  }
  for (int k = 1; k <= FixedUnitCount; ++k) {
    // Class 0 marks an unused entry and passes, so gaps in the list are allowed.
    if (!IsClassOrNone(r.FixedUnits[k].Class)) {
      return "fixed unit " + std::to_string(k) + " of class " + std::to_string(r.FixedUnits[k].Class);
    }
  }
  if (r.FixedHeading > 7) return "fixed heading " + std::to_string(r.FixedHeading);
  for (int list = 1; list <= 2; ++list) {
    for (const TScenarioTech& t : r.StartTechs[list]) {
      // Kind is checked only for a used entry; without the test for category 0, an all-zero empty
      // entry would fail on Kind < 1.
      if (t.Category > 12 || (t.Category != 0 && (t.Kind < 1 || t.Kind > 5))) {
        return "starting technology of category " + std::to_string(t.Category) + " and kind " + std::to_string(t.Kind);
      }
    }
  }
  return "";
}

}  // namespace

std::filesystem::path ScenarioFilePath() { return GamePath("/BAZE/SCEN/SCENARIO.FLS"); }

std::array<std::uint8_t, ScenarioRecordSize> EncodeScenarioRecord(const TScenarioRecord& r) {
  std::array<std::uint8_t, ScenarioRecordSize> image{};
  std::span<std::uint8_t> rec(image);
  PutU16(rec, 0, r.Id);
  PutU8(rec, 2, r.Code);
  PutU8(rec, 3, r.Kind);
  // A string field takes one byte more than its capacity: 25 characters fill the 26 bytes from 4
  // to 29, and the next field starts at 30.
  PutStr(rec, 4, r.Name);
  PutStr(rec, 30, r.Reserved30);
  PutU8(rec, 41, r.PlayerSide);
  PutU8(rec, 42, r.EnemySide);
  PutStr(rec, 43, r.Reserved43);
  // Entry 1 lands on byte 54 and entry 18 on byte 71, just before the map number at 72.
  for (int k = 1; k <= 18; ++k) PutU8(rec, 53 + k, r.Missions[k]);
  PutU16(rec, 72, r.MapNumber);
  PutU8(rec, 74, r.Region);
  PutU8(rec, 75, r.Reserved75);
  PutU16(rec, 76, r.CheckWord1);
  PutU16(rec, 78, r.CheckWord2);
  PutU16(rec, 80, r.ProductionPoints);
  PutU16(rec, 82, r.StationDefence);
  PutU8(rec, 84, r.StationDefenceType);
  PutU8(rec, 85, r.Reserved85);
  PutU8(rec, 86, r.Reserved86);
  PutU8(rec, 87, r.AttackPeriod);
  PutU8(rec, 88, r.Restriction);
  PutU8(rec, 89, r.GarrisonStations);
  PutObjective(rec, kObjective1, r.Objective1);
  PutObjective(rec, kObjective2, r.Objective2);
  PutStr(rec, 112, r.SpecialName1);
  PutStr(rec, 128, r.SpecialName2);
  PutU8(rec, 144, r.SpecialClass1);
  PutU8(rec, 145, r.SpecialClass2);
  PutU8(rec, 146, r.DeployClasses1);
  PutU8(rec, 147, r.DeployClasses2);
  for (int k = 1; k <= FixedUnitCount; ++k) {
    // Entry 15 starts at 148 + 42 = 190 and ends at 192, so the heading follows at 193.
    const std::size_t off = kFixedUnits + 3 * (k - 1);
    PutU8(rec, off, r.FixedUnits[k].Class);
    PutU8(rec, off + 1, r.FixedUnits[k].X);
    PutU8(rec, off + 2, r.FixedUnits[k].Y);
  }
  PutU8(rec, 193, r.FixedHeading);
  PutU8(rec, 194, r.Reserved194);
  for (int list = 1; list <= 2; ++list) {
    for (int k = 1; k <= 10; ++k) {
      const std::size_t off = TechOffset(list, k);
      PutU8(rec, off, r.StartTechs[list][k].Category);
      PutU8(rec, off + 1, r.StartTechs[list][k].Kind);
      PutU8(rec, off + 2, r.StartTechs[list][k].Level);
    }
  }
  PutU8(rec, 255, r.Tile59DefenceChance);
  PutU8(rec, 256, r.Tile59DefenceType);
  PutU8(rec, 257, r.Tile8Defence);
  PutU8(rec, 258, r.Tile8DefenceType);
  PutU8(rec, 259, r.Reserved259);
  return image;
}

TScenarioRecord DecodeScenarioRecord(std::span<const std::uint8_t> rec) {
  // The reads below use fixed offsets up to 259, so any other size is refused first. The values
  // themselves are not judged here.
  if (rec.size() != ScenarioRecordSize) {
    throw IoError("a scenario record has " + std::to_string(ScenarioRecordSize) + " bytes, not " +
                  std::to_string(rec.size()));
  }
  TScenarioRecord r;
  r.Id = GetU16(rec, 0);
  r.Code = GetU8(rec, 2);
  r.Kind = GetU8(rec, 3);
  // The template argument must match the capacity of the field in TScenarioRecord, as for the
  // other strings.
  r.Name = GetStr<25>(rec, 4);
  r.Reserved30 = GetStr<10>(rec, 30);
  r.PlayerSide = GetU8(rec, 41);
  r.EnemySide = GetU8(rec, 42);
  r.Reserved43 = GetStr<10>(rec, 43);
  for (int k = 1; k <= 18; ++k) r.Missions[k] = GetU8(rec, 53 + k);
  r.MapNumber = GetU16(rec, 72);
  r.Region = GetU8(rec, 74);
  r.Reserved75 = GetU8(rec, 75);
  r.CheckWord1 = GetU16(rec, 76);
  r.CheckWord2 = GetU16(rec, 78);
  r.ProductionPoints = GetU16(rec, 80);
  r.StationDefence = GetU16(rec, 82);
  r.StationDefenceType = GetU8(rec, 84);
  r.Reserved85 = GetU8(rec, 85);
  r.Reserved86 = GetU8(rec, 86);
  r.AttackPeriod = GetU8(rec, 87);
  r.Restriction = GetU8(rec, 88);
  r.GarrisonStations = GetU8(rec, 89);
  r.Objective1 = GetObjective(rec, kObjective1);
  r.Objective2 = GetObjective(rec, kObjective2);
  r.SpecialName1 = GetStr<15>(rec, 112);
  r.SpecialName2 = GetStr<15>(rec, 128);
  r.SpecialClass1 = GetU8(rec, 144);
  r.SpecialClass2 = GetU8(rec, 145);
  r.DeployClasses1 = GetU8(rec, 146);
  r.DeployClasses2 = GetU8(rec, 147);
  for (int k = 1; k <= FixedUnitCount; ++k) {
    const std::size_t off = kFixedUnits + 3 * (k - 1);
    // The braces fill the members in declaration order, Class, X, Y, which is also the byte order.
    r.FixedUnits[k] = TFixedUnit{GetU8(rec, off), GetU8(rec, off + 1), GetU8(rec, off + 2)};
  }
  r.FixedHeading = GetU8(rec, 193);
  r.Reserved194 = GetU8(rec, 194);
  for (int list = 1; list <= 2; ++list) {
    for (int k = 1; k <= 10; ++k) {
      const std::size_t off = TechOffset(list, k);
      r.StartTechs[list][k] = TScenarioTech{GetU8(rec, off), GetU8(rec, off + 1), GetU8(rec, off + 2)};
    }
  }
  r.Tile59DefenceChance = GetU8(rec, 255);
  r.Tile59DefenceType = GetU8(rec, 256);
  r.Tile8Defence = GetU8(rec, 257);
  r.Tile8DefenceType = GetU8(rec, 258);
  r.Reserved259 = GetU8(rec, 259);
  return r;
}

std::vector<TScenarioRecord> ReadScenarioFile() {
  const auto path = ScenarioFilePath();
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path, "the scenario file");
  // With the size a multiple of 260, each subspan in the loop is a full record. An empty file
  // passes and gives an empty vector.
  if (bytes.size() % ScenarioRecordSize != 0) {
    throw IoError("the scenario file " + path.string() + " ends inside a record");
  }
  std::vector<TScenarioRecord> records;
  for (std::size_t off = 0; off < bytes.size(); off += ScenarioRecordSize) {
    records.push_back(DecodeScenarioRecord(std::span<const std::uint8_t>(bytes).subspan(off, ScenarioRecordSize)));
  }
  return records;
}

void LoadScenarioRecord(std::uint8_t recordNumber) {
  const auto path = ScenarioFilePath();
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path, "the scenario file");
  if (bytes.size() % ScenarioRecordSize != 0) {
    throw IoError("the scenario file " + path.string() + " ends inside a record");
  }
  const std::size_t count = bytes.size() / ScenarioRecordSize;
  // Zero must be refused before the offset is computed, since recordNumber - 1 would turn into a
  // huge unsigned value.
  if (recordNumber < 1 || recordNumber > count) {
    throw IoError("the scenario file " + path.string() + " holds no record " + std::to_string(recordNumber) +
                  " (" + std::to_string(count) + " records)");
  }
  // Record 3 starts at 2 * 260 = 520.
  const TScenarioRecord file = DecodeScenarioRecord(
      std::span<const std::uint8_t>(bytes).subspan((recordNumber - 1) * ScenarioRecordSize, ScenarioRecordSize));
  // The last step that can refuse the record; it stands before the first assignment to the
  // globals, so a refused record leaves the previous scenario whole.
  if (const std::string fault = RecordFault(file); !fault.empty()) {
    throw IoError("the scenario file " + path.string() + ", record " + std::to_string(recordNumber) + ": " + fault);
  }

  // Every field but Id, Kind, Missions, the objectives and the reserved bytes 75, 194 and 259.
  TScenarioRecord& c = CurrentScenario;
  c.Code = file.Code;
  c.Name = file.Name;
  c.Reserved43 = file.Reserved43;
  c.Reserved30 = file.Reserved30;
  c.MapNumber = file.MapNumber;
  c.Region = file.Region;
  c.PlayerSide = file.PlayerSide;
  c.EnemySide = file.EnemySide;

  // The objectives go to their own global, not to CurrentScenario. They are copied fresh from the
  // file on each load, so loading again does not apply the difficulty twice.
  Objectives[1] = file.Objective1;
  Objectives[2] = file.Objective2;
  // Objective 2 keeps its file values. A later change of Difficulty has no effect until the next
  // load.
  AdjustToDifficulty(Objectives[1]);

  c.CheckWord1 = file.CheckWord1;
  c.CheckWord2 = file.CheckWord2;
  c.ProductionPoints = file.ProductionPoints;
  c.StationDefence = file.StationDefence;
  c.StationDefenceType = file.StationDefenceType;
  c.Reserved85 = file.Reserved85;
  c.Reserved86 = file.Reserved86;
  c.AttackPeriod = file.AttackPeriod;
  c.Restriction = file.Restriction;
  c.GarrisonStations = file.GarrisonStations;
  c.SpecialName1 = file.SpecialName1;
  c.SpecialName2 = file.SpecialName2;
  c.SpecialClass1 = file.SpecialClass1;
  c.SpecialClass2 = file.SpecialClass2;
  c.DeployClasses1 = file.DeployClasses1;
  c.DeployClasses2 = file.DeployClasses2;
  c.FixedHeading = file.FixedHeading;
  c.StartTechs = file.StartTechs;
  c.Tile59DefenceChance = file.Tile59DefenceChance;
  c.Tile59DefenceType = file.Tile59DefenceType;
  c.Tile8Defence = file.Tile8Defence;
  c.Tile8DefenceType = file.Tile8DefenceType;
  // Empty entries are copied too, which clears units left from the scenario loaded before.
  for (int k = 1; k <= FixedUnitCount; ++k) c.FixedUnits[k] = file.FixedUnits[k];
}

std::uint16_t FindScenarioRecord(std::uint8_t code) {
  const auto path = ScenarioFilePath();
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path, "the scenario file");
  const std::span<const std::uint8_t> all(bytes);
  for (std::size_t off = 0; off < bytes.size(); off += ScenarioRecordSize) {
    // Tested record by record, so a cut-off tail is reported only when no earlier record matches.
    // In a file of 600 bytes the records at 0 and 260 are searched, and the step to 520 throws.
    if (off + ScenarioRecordSize > bytes.size()) {
      throw IoError("the scenario file " + path.string() + " ends inside a record");
    }
    // Reads Code and Id straight from their offsets, 2 and 0, without decoding or checking the
    // record.
    if (GetU8(all, off + 2) == code) return GetU16(all, off);
  }
  // No record has Id 0 in a file numbered from 1, and LoadScenarioRecord refuses 0, so the result
  // cannot pass for a record.
  return 0;
}

}  // namespace hv
