// Saved games of the data set's own missions, loaded over a game in progress: a load brings the
// whole force of the file and nothing of the game before it, and a broken file is refused whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ai_groups.h"
#include "enemy_phase.h"
#include "errors.h"
#include "fresh_game.h"
#include "game_state.h"
#include "invariants.h"
#include "mission_start.h"
#include "purchase_list.h"
#include "save_game.h"
#include "scratch_folder.h"
#include "unit_classes.h"
#include "unit_creation.h"

namespace hv::soak {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

// Records of the data set: Viking Hunt (12 player units, cruisers in slots 1 and 2), Station Fox
// (15, cruisers in slots 11 and 12) and Free Hunt Frontier (a death match of 27 and 63 units).
constexpr int kVikingHunt = 1;
constexpr int kStationFox = 2;
constexpr int kFreeHuntFrontier = 11;

class DataSetSaves : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameFolder = HV_GAME_DIR;
  }

  static void StartMission(int record, std::uint8_t kind = KindMission) {
    test::StartFreshGame(kind);
    GameFolder = HV_GAME_DIR;
    Difficulty = Captain;
    SelectScenario(static_cast<std::uint8_t>(record));
    PrepareMission();
  }

  fs::path SaveOf(int record, const std::string& name, std::uint8_t kind = KindMission) {
    StartMission(record, kind);
    const fs::path file = scratch.path() / name;
    WriteSaveFile(file);
    return file;
  }

  static Bytes Read(const fs::path& file) {
    Bytes bytes(fs::file_size(file));
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
  }
  fs::path Write(const std::string& name, const Bytes& bytes) {
    const fs::path file = scratch.path() / name;
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  // The load must fail naming the file, and leave the game exactly as it was.
  static void ExpectRefusedAndNothingChanged(const fs::path& file) {
    const Snapshot before = TakeSnapshot(true);
    try {
      ReadSaveFile(file);
      ADD_FAILURE() << file.filename() << " was accepted";
    } catch (const IoError& e) {
      EXPECT_NE(std::string(e.what()).find(file.filename().string()), std::string::npos) << e.what();
    }
    for (const std::string& d : CompareSnapshots(before, TakeSnapshot(true))) ADD_FAILURE() << d;
  }

  test::ScratchFolder scratch{"dataset_saves"};
};

TEST_F(DataSetSaves, ALoadReplacesTheWholeForce) {
  const fs::path file = SaveOf(kVikingHunt, "viking.sav");
  const auto saved = UnitTable;
  const int saved_players = PlayerUnitCount;
  const int saved_computers = EnemyUnitCount;
  ASSERT_EQ(saved_players, 12);

  StartMission(kStationFox);
  ASSERT_EQ(PlayerUnitCount, 15);
  ASSERT_TRUE(IsTwoCellClass(UnitTable[60011].Class) && UnitTable[60111].Alive == 1);
  ASSERT_FALSE(IsTwoCellClass(saved[60011].Class));
  ReadSaveFile(file);
  BuildAIGroups();  // as the main menu does after a load

  EXPECT_EQ(PlayerUnitCount, saved_players);
  for (int k = 1; k <= MaxPlayerUnits; ++k) {
    const TUnitRecord& u = UnitTable[PlayerUnitBase + k];
    const TUnitRecord& rear = UnitTable[PlayerUnitBase + RearCellOffset + k];
    if (k > saved_players) {
      EXPECT_TRUE(u == TUnitRecord{}) << "slot " << k << " kept a unit of the game before";
    } else {
      EXPECT_EQ(u.Class, saved[PlayerUnitBase + k].Class) << k;
    }
    if (k > saved_players || !IsTwoCellClass(u.Class)) {
      EXPECT_TRUE(rear == TUnitRecord{}) << "rear of slot " << k << " kept a record of the game before";
    }
  }
  for (int k = saved_computers + 1; k <= MaxEnemyUnits; ++k) EXPECT_TRUE(UnitTable[EnemyUnitBase + k] == TUnitRecord{});
  for (const std::string& fault : CheckInvariants()) ADD_FAILURE() << fault;

  // A purchase counts only the units the file brought: the new one takes the first free slot.
  int row = 0;
  for (int r = 1; r <= PurchaseRowCount && row == 0; ++r)
    if (!IsTwoCellClass(LookupPurchaseList(r, 0).first) && !IsAircraftClass(LookupPurchaseList(r, 0).first)) row = r;
  ASSERT_NE(row, 0);
  PurchaseQueueCounts[row] = 1;
  CommitPurchases();
  EXPECT_EQ(PlayerUnitCount, saved_players + 1);
  EXPECT_EQ(UnitTable[PlayerUnitBase + saved_players + 1].Class, LookupPurchaseList(row, 0).first);
}

// The file keeps each computer unit's zone and sector: the groups rebuilt after a load stand
// where they stood, so that a group guarding a station still answers an attack on it.
TEST_F(DataSetSaves, TheGroupsComeBackInTheirZonesAndSectors) {
  StartMission(kStationFox);
  StartBattle();
  RunEnemyPhase();  // the groups draw their sectors
  const auto groups = AiGroups;
  const int group_count = AiGroupCount;
  int away = 0;
  for (int g = 1; g <= group_count; ++g) away += groups[g].Zone > 4 && groups[g].MemberCount > 0 ? 1 : 0;
  ASSERT_GT(away, 0) << "no group left its home zone";
  const fs::path file = scratch.path() / "groups.sav";
  WriteSaveFile(file);

  test::StartFreshGame(KindMission);
  GameFolder = HV_GAME_DIR;
  ReadSaveFile(file);
  BuildAIGroups();
  BattleJustLoaded = 1;
  StartBattle();
  for (int g = 1; g <= group_count; ++g) {
    if (groups[g].MemberCount == 0) continue;
    EXPECT_EQ(AiGroups[g].Zone, groups[g].Zone) << "group " << g;
    EXPECT_EQ(AiGroups[g].Sector, groups[g].Sector) << "group " << g;
    if (groups[g].Sector != 0 && groups[g].Zone > 4) {
      EXPECT_EQ(AiZones[groups[g].Zone].Sectors[groups[g].Sector].Occupant, g) << "group " << g;
    }
  }
}

TEST_F(DataSetSaves, AFileMustHoldEverySlotItsCountsAnnounce) {
  const fs::path file = SaveOf(kFreeHuntFrontier, "frontier.sav", KindDeathMatch);
  ASSERT_EQ(PlayerUnitCount, 27);
  ASSERT_EQ(EnemyUnitCount, 63);
  const Bytes whole = Read(file);
  const Bytes headers_only(whole.begin(), whole.begin() + SaveHeaderRecords * SaveRecordSize);
  // The last computer unit of this mission is a one-cell unit: its record is the file's last.
  const Bytes last_unit_cut(whole.begin(), whole.end() - SaveRecordSize);

  StartMission(kStationFox);
  ExpectRefusedAndNothingChanged(Write("headers.sav", headers_only));
  ExpectRefusedAndNothingChanged(Write("lastcut.sav", last_unit_cut));
}

// Every field that a later rule uses as an index is checked when the file is read: a broken group
// would only throw when the unit is destroyed, inside the fire or the enemy phase.
struct BadField {
  const char* what;
  std::size_t offset;  // in the first computer unit's record
  std::uint8_t value;
};

class DataSetSaveFields : public DataSetSaves, public ::testing::WithParamInterface<BadField> {};

TEST_P(DataSetSaveFields, ABadIndexFieldIsRefused) {
  const fs::path file = SaveOf(kVikingHunt, "fields.sav");
  Bytes bytes = Read(file);
  std::size_t first_computer = 0;
  for (std::size_t at = SaveHeaderRecords * SaveRecordSize; at < bytes.size() && first_computer == 0;
       at += SaveRecordSize) {
    const auto id = static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                               static_cast<std::uint8_t>(bytes[at + 1]) << 8);
    if (id == EnemyUnitBase + 1) first_computer = at;
  }
  ASSERT_NE(first_computer, 0u);
  bytes[first_computer + GetParam().offset] = static_cast<char>(GetParam().value);

  StartMission(kStationFox);
  ExpectRefusedAndNothingChanged(Write("broken.sav", bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DataSetSaveFields,
    ::testing::Values(BadField{"group_99", 33, 99}, BadField{"group_255", 33, 255}, BadField{"zone_27", 30, 27},
                      BadField{"sector_31", 31, 31}, BadField{"lane_4", 32, 4}, BadField{"heading_8", 4, 8},
                      BadField{"hull_mark_9", 5, 9}, BadField{"class_151", 38, 151},
                      BadField{"class_without_a_table_entry", 38, 1}, BadField{"x_200", 2, 200},
                      BadField{"alive_2", 52, 2}, BadField{"destination_x_180", 23, 180}),
    [](const ::testing::TestParamInfo<BadField>& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace hv::soak
