#include "save_game.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <set>
#include <span>
#include <system_error>

#include "ai_groups.h"
#include "ai_zones.h"
#include "battle_host.h"
#include "campaign_state.h"
#include "contacts.h"
#include "errors.h"
#include "file_io.h"
#include "game_backup.h"
#include "game_folder.h"
#include "loss_log.h"
#include "map_file.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "objectives.h"
#include "record_codec.h"
#include "scenario.h"
#include "screen_state.h"
#include "stations.h"
#include "tech_levels.h"
#include "unit_classes.h"

namespace hv {

namespace {

using Record = std::array<std::uint8_t, SaveRecordSize>;

// Where the twelve bytes of each loss-log record go.
constexpr std::size_t kLossOffsets[12] = {2, 3, 23, 29, 40, 42, 50, 36, 37, 53, 54, 22};
constexpr int kLossRecords = 17;  // 17 x 12 = the 204 bytes of LossLog[0..101]
// Technology kinds 1..5 of the player and of the computer.
constexpr std::size_t kPlayerTechOffsets[5] = {2, 3, 23, 28, 29};
constexpr std::size_t kComputerTechOffsets[5] = {40, 24, 42, 50, 36};
constexpr bool kComputerTechWide[5] = {true, false, true, true, false};

constexpr std::uint16_t kUnderUnchanged = 65000;

// A byte value stored zero-extended in a 2-byte field.
void PutW(Record& r, std::size_t off, std::uint8_t v) { PutU16(r, off, v); }
std::uint8_t GetW(const Record& r, std::size_t off) { return static_cast<std::uint8_t>(GetU16(r, off)); }

Record EncodeUnit(const TUnitRecord& u, TUnitId id, std::uint16_t under) {
  Record r{};
  PutU16(r, 0, id);
  PutU8(r, 2, u.X);
  PutU8(r, 3, u.Y);
  PutU8(r, 4, u.Heading);
  PutU8(r, 5, u.MarkCode);
  PutStr(r, 6, u.Name);
  PutU8(r, 22, u.Order);
  PutU8(r, 23, u.DestX);
  PutU8(r, 24, u.DestY);
  PutU8(r, 25, u.Visible);
  PutU16(r, 26, u.Reserved1);
  PutU8(r, 28, u.TargetX);
  PutU8(r, 29, u.TargetY);
  PutU8(r, 30, u.Zone);
  PutU8(r, 31, u.Sector);
  PutU8(r, 32, u.Lane);
  PutU8(r, 33, u.Group);
  PutU8(r, 34, u.Speed);
  PutU8(r, 35, u.Radar);
  PutU8(r, 36, u.Shield);
  PutU8(r, 37, u.Fire);
  PutU8(r, 38, u.Class);
  PutU16(r, 40, under);
  PutU16(r, 42, u.Picture);
  PutU16(r, 44, u.Reserved2);
  PutU8(r, 46, u.Selected);
  PutU8(r, 47, u.Acted);
  PutU8(r, 48, u.PatrolPasses);
  PutU16(r, 50, u.UnitBelow);
  PutU8(r, 52, u.Alive);
  PutU8(r, 53, u.AttackMarks);
  PutU8(r, 54, u.ArtilleryMark);
  PutU8(r, 55, u.SpeedBonus);
  PutU8(r, 56, u.RadarBonus);
  PutU8(r, 57, u.ShieldBonus);
  PutU8(r, 58, u.FireBonus);
  PutU8(r, 59, u.EnergyBonus);
  PutU8(r, 60, u.Energy);
  return r;
}

TUnitRecord DecodeUnit(const Record& r) {
  TUnitRecord u;
  u.Id = GetU16(r, 0);
  u.X = GetU8(r, 2);
  u.Y = GetU8(r, 3);
  u.Heading = GetU8(r, 4);
  u.MarkCode = GetU8(r, 5);
  u.Name = GetStr<15>(r, 6);
  u.Order = GetU8(r, 22);
  u.DestX = GetU8(r, 23);
  u.DestY = GetU8(r, 24);
  u.Visible = GetU8(r, 25);
  u.Reserved1 = GetU16(r, 26);
  u.TargetX = GetU8(r, 28);
  u.TargetY = GetU8(r, 29);
  u.Zone = GetU8(r, 30);
  u.Sector = GetU8(r, 31);
  u.Lane = GetU8(r, 32);
  u.Group = GetU8(r, 33);
  u.Speed = GetU8(r, 34);
  u.Radar = GetU8(r, 35);
  u.Shield = GetU8(r, 36);
  u.Fire = GetU8(r, 37);
  u.Class = GetU8(r, 38);
  u.Under = GetU16(r, 40);
  u.Picture = GetU16(r, 42);
  u.Reserved2 = GetU16(r, 44);
  u.Selected = GetU8(r, 46);
  u.Acted = GetU8(r, 47);
  u.PatrolPasses = GetU8(r, 48);
  u.UnitBelow = GetU16(r, 50);
  u.Alive = GetU8(r, 52);
  u.AttackMarks = GetU8(r, 53);
  u.ArtilleryMark = GetU8(r, 54);
  u.SpeedBonus = GetU8(r, 55);
  u.RadarBonus = GetU8(r, 56);
  u.ShieldBonus = GetU8(r, 57);
  u.FireBonus = GetU8(r, 58);
  u.EnergyBonus = GetU8(r, 59);
  u.Energy = GetU8(r, 60);
  return u;
}

Record EncodeRear(TUnitId rear_id, std::uint16_t under) {
  const TUnitRecord& u = UnitTable[rear_id];
  Record r{};
  PutU16(r, 0, rear_id);
  PutU8(r, 2, u.X);
  PutU8(r, 3, u.Y);
  PutU8(r, 4, u.Heading);
  PutU8(r, 25, u.Visible);
  PutU8(r, 38, u.Class);
  PutU16(r, 40, under);
  PutU16(r, 42, u.Picture);
  PutU16(r, 50, u.UnitBelow);
  return r;
}

std::uint16_t UnderToSave(TUnitId id) {
  std::uint16_t v = SavedUnderValue(id);
  return v == kUnderUnchanged ? UnitTable[id].Under : v;
}

void Append(std::vector<std::uint8_t>& out, const Record& r) { out.insert(out.end(), r.begin(), r.end()); }

Record HeaderRecord() {
  Record r{};
  PutU8(r, 2, GameKind);
  PutU8(r, 3, static_cast<std::uint8_t>(TurnNumber % 256));
  PutU8(r, 22, AiGroupCount);
  PutU8(r, 23, ScenarioNumber);
  PutU8(r, 24, ProductionPoints < 0 ? 1 : 0);
  PutU8(r, 28, Difficulty);
  PutU8(r, 29, ScenarioCode);
  PutU8(r, 36, PlayerSide);
  PutU8(r, 37, EnemySide);
  long long magnitude = ProductionPoints < 0 ? -static_cast<long long>(ProductionPoints) : ProductionPoints;
  PutU16(r, 40, static_cast<std::uint16_t>(magnitude % 65536));
  PutU16(r, 42, EnemyProductionPoints);
  PutU16(r, 50, MapNumber);
  PutU8(r, 53, PlayerUnitCount);
  PutU8(r, 54, EnemyUnitCount);
  return r;
}

std::array<std::uint8_t, 204> LossLogImage() {
  std::array<std::uint8_t, 204> image{};
  for (int i = 0; i <= 101; ++i) {
    image[2 * i] = LossLog[i].Class;
    image[2 * i + 1] = LossLog[i].Owner;
  }
  return image;
}

void PutStation(Record& r, int k, bool first) {
  if (k > 25) return;
  const TStation& s = StationTable[k];
  if (s.X == 0) return;
  if (first) {
    PutU8(r, 38, s.Owner);
    PutW(r, 40, s.InitialOwner);
    PutU8(r, 2, s.Rank);
    PutU8(r, 47, s.HeldByPlayer);
  } else {
    PutW(r, 42, s.Owner);
    PutU8(r, 44, s.InitialOwner);
    PutU8(r, 3, s.Rank);
    PutU8(r, 52, s.HeldByPlayer);
  }
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Characters a file name cannot hold become '_'.
std::string CleanFileName(std::string s) {
  for (char& c : s) {
    if (static_cast<unsigned char>(c) < ' ' || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
      c = '_';
    }
  }
  return s;
}

}  // namespace

std::filesystem::path SaveFolder() { return GamePath("\\SAVE"); }

std::string SuggestedSaveName() {
  std::string prefix;
  if (GameKind == KindCampaign) {
    switch (PlayerSide) {
      case 1: prefix = "Cm_US_"; break;
      case 2: prefix = "Cm_GER_"; break;
      case 3: prefix = "Cm_UK_"; break;
      case 4: prefix = "Cm_JA_"; break;
      default: break;
    }
  }
  std::string name = (prefix + CurrentScenario.Name.str()).substr(0, 33);
  name = (name + " T").substr(0, 35);
  return CleanFileName(name + std::to_string(TurnNumber));
}

std::filesystem::path SaveFilePathFor(const std::string& chosen) {
  std::filesystem::path path(chosen);
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = SaveFolder();
  return folder / (Lower(path.filename().string()) + ".sav");
}

std::uint16_t SavedUnderValue(TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  std::uint16_t value = kUnderUnchanged;
  for (int m = 1; m <= std::min<int>(LastSeenMarkers[0].X, 29); ++m) {
    const TLastSeenMarker& marker = LastSeenMarkers[m];
    // A unit standing on another (an aircraft over a ship) covers no cell code of its own.
    if (marker.X != u.X || marker.Y != u.Y || u.X == 0 || u.Under >= PlayerUnitBase) continue;
    int h = DecodeCellCode(u.Under).Symbol;
    value = static_cast<std::uint16_t>(u.Under - 100 * h + 100 * marker.SavedSymbol);
  }
  return value;
}

std::vector<std::uint8_t> BuildSaveImage() {
  std::vector<std::uint8_t> out;
  Append(out, HeaderRecord());

  Record score{};
  PutU8(score, 3, Objectives[1].Arrived);
  PutU16(score, 40, MissionScore);
  PutU16(score, 42, EnemyForceValue);
  Append(out, score);

  auto losses = LossLogImage();
  for (int j = 0; j < kLossRecords; ++j) {
    Record r{};
    for (int b = 0; b < 12; ++b) {
      std::size_t off = kLossOffsets[b];
      std::uint8_t v = losses[12 * j + b];
      if (off == 40 || off == 42 || off == 50) {
        PutW(r, off, v);
      } else {
        PutU8(r, off, v);
      }
    }
    Append(out, r);
  }

  Record campaign{};
  PutU16(campaign, 0, CampaignState.CampaignCode);
  PutU8(campaign, 2, CampaignState.RecordNo);
  PutU8(campaign, 3, CampaignState.MissionIndex);
  PutStr(campaign, 6, ShortString<15>(CampaignState.Name.view()));
  PutU16(campaign, 40, CampaignState.CarriedPoints);
  PutU16(campaign, 42, CampaignState.CampaignScore);
  PutU8(campaign, 47, CampaignState.Finished);
  PutU16(campaign, 50, CampaignState.Reserved);
  Append(out, campaign);
  for (int k = 1; k <= 16; ++k) {
    Record r{};
    PutU8(r, 2, CampaignState.Missions[k].Result);
    PutU16(r, 40, CampaignState.Missions[k].Score);
    PutU16(r, 50, CampaignState.Missions[k].MaxScore);
    Append(out, r);
  }

  for (int j = 0; j <= 12; ++j) {
    Record r{};
    PutStation(r, 2 * j + 1, true);
    PutStation(r, 2 * j + 2, false);
    Append(out, r);
  }

  for (int m = 0; m <= 29; ++m) {
    const TLastSeenMarker& marker = LastSeenMarkers[m];
    Record r{};
    PutU8(r, 2, marker.X);
    PutU8(r, 3, marker.Y);
    PutU16(r, 40, marker.SavedSymbol);
    if (m > 0 && marker.X * marker.Y > 0) PutU16(r, 42, CellCodeAt(marker.X, marker.Y));
    Append(out, r);
  }

  for (int c = 1; c <= 12; ++c) {
    Record r{};
    for (int kind = 1; kind <= 5; ++kind) {
      PutU8(r, kPlayerTechOffsets[kind - 1], TechLevels[OwnerPlayer][c][kind]);
      std::uint8_t level = TechLevels[OwnerComputer][c][kind];
      if (kComputerTechWide[kind - 1]) {
        PutW(r, kComputerTechOffsets[kind - 1], level);
      } else {
        PutU8(r, kComputerTechOffsets[kind - 1], level);
      }
    }
    Append(out, r);
  }

  auto add_unit = [&out](TUnitId id) {
    const TUnitRecord& u = UnitTable[id];
    Append(out, EncodeUnit(u, id, UnderToSave(id)));
    if (IsTwoCellClass(u.Class)) {
      auto rear = static_cast<TUnitId>(id + RearCellOffset);
      Append(out, EncodeRear(rear, UnderToSave(rear)));
    }
  };
  for (int k = 1; k <= PlayerUnitCount; ++k) add_unit(static_cast<TUnitId>(PlayerUnitBase + k));
  for (int k = 1; k <= EnemyUnitCount; ++k) add_unit(static_cast<TUnitId>(EnemyUnitBase + k));
  return out;
}

void WriteSaveFile(const std::filesystem::path& path) {
  WriteFileReplacing(path, BuildSaveImage(), "the saved game");
}

void SaveGame() {
  std::string chosen = Host().AskSaveFileName(SaveFolder().string(), SuggestedSaveName(), "Tesk  Save game");
  if (chosen.empty()) return;
  WriteSaveFile(SaveFilePathFor(chosen));
}

bool LoadGame() {
  std::string chosen = Host().AskOpenFileName(SaveFolder().string(), "Tesk  load game");
  if (chosen.empty()) return false;
  ReadSaveFile(chosen);
  return true;
}

}  // namespace hv

namespace hv {

namespace {

std::string Refusal(const std::filesystem::path& path, const std::string& why) {
  return "\"" + path.filename().string() + "\" is not a saved game of this program (" + why + ")";
}

bool IsUnitIdValue(std::uint16_t v) { return v > PlayerUnitBase && v <= 60400; }
bool IsStoredValue(std::uint16_t v) { return v < PlayerUnitBase || IsUnitIdValue(v); }
bool IsMainId(TUnitId id) {
  return (id > PlayerUnitBase && id <= PlayerUnitBase + MaxPlayerUnits) ||
         (id > EnemyUnitBase && id <= EnemyUnitBase + MaxEnemyUnits);
}

// A class a unit record may carry: one of the table's, or 0 in an empty slot.
bool IsKnownClass(int cls, bool alive) { return cls == 0 ? !alive : cls <= 150 && !ClassTable[cls].Name.empty(); }
bool IsCellOrNone(int x, int y) { return (x == 0 && y == 0) || (x >= 1 && x <= 100 && y >= 1 && y <= 100); }
// A hull mark of the computer's units is stored as mark + 5 in one decimal digit.
constexpr int kLargestHullMark = 4;

// Every field that later code uses as an index, checked before the file is laid over the game:
// a broken value would only show when the unit is destroyed or its group moves.
std::string BadUnitField(const TUnitRecord& u) {
  if (!IsKnownClass(u.Class, u.Alive != 0)) return "class " + std::to_string(u.Class);
  if (u.Alive > 1) return "alive flag " + std::to_string(u.Alive);
  if (u.Heading > 7) return "heading " + std::to_string(u.Heading);
  if (u.MarkCode > kLargestHullMark) return "hull mark " + std::to_string(u.MarkCode);
  if (u.Group > 20) return "group " + std::to_string(u.Group);
  if (u.Zone > 26) return "zone " + std::to_string(u.Zone);
  if (u.Sector > 30) return "sector " + std::to_string(u.Sector);
  if (u.Lane > 3) return "lane " + std::to_string(u.Lane);
  // Refuelling fills to the class's energy and the unit's bonus; more is a broken file.
  if (u.Alive && u.Energy > ClassTable[u.Class].Energy + u.EnergyBonus) return "energy " + std::to_string(u.Energy);
  // A hit that takes the last shield point destroys the unit, and repairs stop at the class's
  // shield and the unit's bonus: a live unit outside that is a broken file.
  if (u.Alive && (u.Shield < 1 || u.Shield > ClassTable[u.Class].Shield + u.ShieldBonus)) {
    return "shield " + std::to_string(u.Shield);
  }
  if (!IsCellOrNone(u.X, u.Y)) return "cell " + std::to_string(u.X) + "-" + std::to_string(u.Y);
  // A destroyed or waiting unit is off the map; on a cell it would stand there unseen by the grid.
  if (!u.Alive && (u.X != 0 || u.Y != 0)) return "a lost unit on cell " + std::to_string(u.X) + "-" + std::to_string(u.Y);
  if (u.DestX > 100 || u.DestY > 100 || u.TargetX > 100 || u.TargetY > 100) return "destination or target";
  if (!IsStoredValue(u.Under)) return "cell value under it";
  if (u.UnitBelow != 0 && !IsUnitIdValue(u.UnitBelow)) return "unit below it";
  return "";
}

// A saved unit as read: the main record and, for a two-cell ship, its rear record.
struct SavedUnit {
  TUnitRecord main;
  bool has_rear = false;
  TUnitRecord rear;
};

// Everything a load lays over the game, read and checked before anything changes.
struct SavedGame {
  std::vector<Record> records;
  std::vector<SavedUnit> units;
};

Record RecordAt(const std::vector<std::uint8_t>& bytes, std::size_t index) {
  Record r{};
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(index * SaveRecordSize), SaveRecordSize, r.begin());
  return r;
}

SavedGame ParseSaveFile(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes = ReadWholeFile(path, "the saved game");
  if (bytes.size() % SaveRecordSize != 0 || bytes.size() < SaveHeaderRecords * SaveRecordSize) {
    throw IoError(Refusal(path, "wrong size"));
  }
  SavedGame game;
  std::size_t count = bytes.size() / SaveRecordSize;
  for (std::size_t i = 0; i < SaveHeaderRecords; ++i) game.records.push_back(RecordAt(bytes, i));

  const Record& header = game.records[0];
  int kind = GetU8(header, 2), difficulty = GetU8(header, 28);
  int player_count = GetU8(header, 53), enemy_count = GetU8(header, 54);
  if (kind < 1 || kind > 3 || difficulty < 1 || difficulty > 3) throw IoError(Refusal(path, "game kind or level"));
  if (player_count > MaxPlayerUnits || enemy_count > MaxEnemyUnits || GetU8(header, 22) > 20) {
    throw IoError(Refusal(path, "unit or group counts"));
  }
  if (GetU8(header, 23) == 0 || GetU16(header, 50) == 0) throw IoError(Refusal(path, "no scenario or map"));
  // The sides choose the unit name files.
  for (std::size_t off : {36u, 37u}) {
    if (GetU8(header, off) < 1 || GetU8(header, off) > 12) throw IoError(Refusal(path, "sides"));
  }
  if (GetU8(game.records[2], 2) > 101) throw IoError(Refusal(path, "loss log"));
  if (GetU8(game.records[49], 2) > 29) throw IoError(Refusal(path, "markers"));
  // A campaign records its missions at MissionIndex 1..16.
  const int mission_index = GetU8(game.records[19], 3);
  if (mission_index > 16 || (kind == KindCampaign && mission_index == 0)) throw IoError(Refusal(path, "campaign"));

  std::set<TUnitId> seen;
  for (std::size_t i = SaveHeaderRecords; i < count; ++i) {
    SavedUnit unit;
    unit.main = DecodeUnit(RecordAt(bytes, i));
    TUnitId id = unit.main.Id;
    bool player = id < EnemyUnitBase;
    int slot = id - (player ? PlayerUnitBase : EnemyUnitBase);
    if (!IsMainId(id) || slot > (player ? player_count : enemy_count) || !seen.insert(id).second) {
      throw IoError(Refusal(path, "unit id " + std::to_string(id)));
    }
    if (std::string bad = BadUnitField(unit.main); !bad.empty()) {
      throw IoError(Refusal(path, "unit " + std::to_string(id) + ": " + bad));
    }
    if (IsTwoCellClass(unit.main.Class)) {
      if (++i >= count) throw IoError(Refusal(path, "a ship without its rear"));
      unit.has_rear = true;
      unit.rear = DecodeUnit(RecordAt(bytes, i));
      if (unit.rear.Id != id + RearCellOffset || unit.rear.Heading > 7 || !IsCellOrNone(unit.rear.X, unit.rear.Y) ||
          !IsStoredValue(unit.rear.Under) || (unit.rear.UnitBelow != 0 && !IsUnitIdValue(unit.rear.UnitBelow))) {
        throw IoError(Refusal(path, "rear record of unit " + std::to_string(id)));
      }
    }
    game.units.push_back(unit);
  }
  // The counts announce every slot the file holds; a file cut short would leave slots to the
  // game before it.
  for (int k = 1; k <= player_count + enemy_count; ++k) {
    const auto id = static_cast<TUnitId>(k <= player_count ? PlayerUnitBase + k : EnemyUnitBase + k - player_count);
    if (!seen.contains(id)) throw IoError(Refusal(path, "no record of unit " + std::to_string(id)));
  }
  return game;
}

// A loaded cell code keeps its symbol only.
std::uint16_t SymbolOnly(std::uint16_t code) { return static_cast<std::uint16_t>(code - code % 100); }

void LayOver(const SavedGame& game, const std::filesystem::path& path) {
  const auto& rec = game.records;
  const Record& header = rec[0];
  GameKind = GetU8(header, 2);
  TurnNumber = GetU8(header, 3);
  AiGroupCount = GetU8(header, 22);
  ScenarioNumber = GetU8(header, 23);
  Difficulty = GetU8(header, 28);
  ScenarioCode = GetU8(header, 29);
  PlayerSide = GetU8(header, 36);
  EnemySide = GetU8(header, 37);
  ProductionPoints = GetU16(header, 40);
  if (GetU8(header, 24) != 0) ProductionPoints = -ProductionPoints;
  EnemyProductionPoints = GetU16(header, 42);
  MapNumber = GetU16(header, 50);
  PlayerUnitCount = GetU8(header, 53);
  EnemyUnitCount = GetU8(header, 54);

  LoadScenarioRecord(ScenarioNumber);
  ClearMap();
  if (!LoadMapFile(MapNumber)) throw IoError(Refusal(path, "its map cannot be read"));

  EnemyForceValue = GetU16(rec[1], 42);
  MissionScore = GetU16(rec[1], 40);
  Objectives[1].Arrived = GetU8(rec[1], 3);

  for (int j = 0; j < kLossRecords; ++j) {
    for (int b = 0; b < 12; ++b) {
      std::size_t off = kLossOffsets[b];
      std::uint8_t v = (off == 40 || off == 42 || off == 50) ? GetW(rec[2 + j], off) : GetU8(rec[2 + j], off);
      int byte = 12 * j + b;
      TLossEntry& e = LossLog[byte / 2];
      (byte % 2 == 0 ? e.Class : e.Owner) = v;
    }
  }

  const Record& campaign = rec[19];
  CampaignState.CampaignCode = GetU16(campaign, 0);
  CampaignState.RecordNo = GetU8(campaign, 2);
  CampaignState.MissionIndex = GetU8(campaign, 3);
  CampaignState.Name = GetStr<15>(campaign, 6).view();
  CampaignState.CarriedPoints = GetU16(campaign, 40);
  CampaignState.CampaignScore = GetU16(campaign, 42);
  CampaignState.Finished = GetU8(campaign, 47);
  CampaignState.Reserved = GetU16(campaign, 50);
  for (int k = 1; k <= 16; ++k) {
    CampaignState.Missions[k].Result = GetU8(rec[19 + k], 2);
    CampaignState.Missions[k].Score = GetU16(rec[19 + k], 40);
    CampaignState.Missions[k].MaxScore = GetU16(rec[19 + k], 50);
  }

  for (int j = 0; j <= 12; ++j) {
    const Record& r = rec[36 + j];
    for (int half = 0; half < 2; ++half) {
      int k = 2 * j + 1 + half;
      bool first = half == 0;
      std::uint8_t owner = first ? GetU8(r, 38) : GetW(r, 42);
      if (owner == 0) break;  // a missing first station: the second is not looked at either
      if (k > 25 || k > StationCount()) throw IoError(Refusal(path, "station " + std::to_string(k)));
      if (owner > 2) throw IoError(Refusal(path, "station owner"));
      TStation& s = StationTable[k];
      s.Owner = owner;
      s.InitialOwner = first ? GetW(r, 40) : GetU8(r, 44);
      s.Rank = first ? GetU8(r, 2) : GetU8(r, 3);
      // The rank picks the station's symbol on the map: the game writes only these two.
      if (s.Rank != RankMajor && s.Rank != RankNormal) throw IoError(Refusal(path, "station rank"));
      s.HeldByPlayer = first ? GetU8(r, 47) : GetU8(r, 52);
      int symbol = s.Rank == RankMajor ? (owner == OwnerPlayer ? 37 : 38) : (owner == OwnerPlayer ? 39 : 40);
      MapGrid[s.X][s.Y] = static_cast<TMapValue>(symbol * 100);
    }
  }

  for (int m = 0; m <= 29; ++m) {
    const Record& r = rec[49 + m];
    TLastSeenMarker& marker = LastSeenMarkers[m];
    marker.X = GetU8(r, 2);
    marker.Y = GetU8(r, 3);
    marker.SavedSymbol = GetU16(r, 40);
    if (m == 0 || marker.X * marker.Y == 0) continue;
    std::uint16_t value = GetU16(r, 42);
    if (!OnMap(marker.X, marker.Y) || value >= PlayerUnitBase) throw IoError(Refusal(path, "marker cell"));
    // The markers go back into the list too, so that the next phase end restores their cells.
    MapGrid[marker.X][marker.Y] = SymbolOnly(value);
  }

  for (int c = 1; c <= 12; ++c) {
    const Record& r = rec[78 + c];
    for (int kind = 1; kind <= 5; ++kind) {
      TechLevels[OwnerPlayer][c][kind] = GetU8(r, kPlayerTechOffsets[kind - 1]);
      TechLevels[OwnerComputer][c][kind] = kComputerTechWide[kind - 1] ? GetW(r, kComputerTechOffsets[kind - 1])
                                                                     : GetU8(r, kComputerTechOffsets[kind - 1]);
    }
  }

  // An aircraft back on its take-off cell stands over the unit it found there, which is its
  // Under: whichever of the two the file brings first, the aircraft ends up on the map.
  auto put_on_map = [&path](const TUnitRecord& u, TUnitId id) {
    if (u.X == 0 && u.Y == 0) return;
    if (!OnMap(u.X, u.Y)) throw IoError(Refusal(path, "unit cell"));
    TMapValue there = MapGrid[u.X][u.Y];
    if (IsUnitValue(there) && u.Under != there) {
      if (UnitTable[there].Under == id) return;  // the one on top is already there
      throw IoError(Refusal(path, "unit cell"));
    }
    MapGrid[u.X][u.Y] = id;
  };
  // The file holds the whole force: a slot it does not hold is empty, whatever the game before had,
  // and the groups are built again from the units it brings.
  UnitTable.Fill(TUnitRecord{});
  ClearAiGroups();
  for (const SavedUnit& saved : game.units) {
    TUnitId id = saved.main.Id;
    UnitTable[id] = saved.main;
    // Fire never passes the class's with the side's technology, which the file has just laid.
    const TUnitRecord& u = saved.main;
    const std::uint8_t side = id < EnemyUnitBase ? OwnerPlayer : OwnerComputer;
    if (u.Alive && u.Fire > ClassTable[u.Class].Fire + GetTechLevel(side, u.Class, TechFire))
      throw IoError(Refusal(path, "unit " + std::to_string(id) + ": fire"));
    if (saved.main.Alive) put_on_map(saved.main, id);
    if (!saved.has_rear) continue;
    auto rear_id = static_cast<TUnitId>(id + RearCellOffset);
    TUnitRecord& rear = UnitTable[rear_id];
    rear = TUnitRecord{};
    rear.Alive = saved.main.Alive;
    rear.Heading = saved.rear.Heading;
    rear.Visible = saved.rear.Visible;
    rear.Class = saved.rear.Class;
    rear.Under = saved.rear.Under;
    rear.Picture = saved.rear.Picture;
    rear.UnitBelow = saved.rear.UnitBelow;
    if (saved.main.Alive) {
      rear.X = saved.rear.X;
      rear.Y = saved.rear.Y;
      put_on_map(rear, rear_id);
    }
  }
  // Coverage, the move-range highlight and the hull marks are not saved with the map: the battle
  // start rebuilds them. Left in the codes under the units, they would be counted twice then.
  for (TUnitRecord& u : UnitTable)
    if (u.Under < PlayerUnitBase) u.Under = SymbolOnly(u.Under);
}

}  // namespace

void RestoreHullMarks() {
  auto restore = [](TUnitId base, int count) {
    for (int k = 1; k <= count; ++k) {
      auto id = static_cast<TUnitId>(base + k);
      const TUnitRecord& u = UnitTable[id];
      if (u.Alive && u.X > 0 && IsTwoCellClass(u.Class) && u.Heading % 2 == 1) UpdateHullMarks(id, false);
    }
  };
  restore(PlayerUnitBase, PlayerUnitCount);
  restore(EnemyUnitBase, EnemyUnitCount);
}

void ReadSaveFile(const std::filesystem::path& path) {
  SavedGame game = ParseSaveFile(path);
  const int scenario_number = GetU8(game.records[0], 23);
  if (scenario_number > static_cast<int>(ReadScenarioFile().size())) {
    throw IoError(Refusal(path, "its scenario is not in the scenario file"));
  }
  const GameBackup before;
  // A refused load shows no map box of its own: the refusal says why.
  try {
    LayOver(game, path);
  } catch (const GameError&) {
    before.Restore();
    throw;
  }
}

}  // namespace hv
