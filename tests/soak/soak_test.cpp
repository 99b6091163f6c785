// Whole games played headless to their end (or a turn cap), with invariants checked after every
// order and every enemy phase, and a save and reload compared every few turns.
//
// Two worlds: a small one written in code (one record per objective kind and a two-mission
// campaign), and the game's own data set in the built game folder (every death match and mission
// at each difficulty). HV_SOAK_LONG=1 makes the long manual run: more seeds per game, and every
// campaign of the data set played through in sequence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "errors.h"
#include "game_state.h"
#include "game_folder.h"
#include "clock.h"
#include "game_runner.h"
#include "invariants.h"
#include "map_grid.h"
#include "mission_start.h"
#include "screen_state.h"
#include "stations.h"
#include "unit_classes.h"
#include "scenario.h"
#include "soak_world.h"

namespace hv::soak {
namespace {

// Unset, empty and "0" all select the short run. Any other text selects the long one, so even "no"
// switches it on.
bool LongRun() {
  const char* v = std::getenv("HV_SOAK_LONG");
  return v != nullptr && std::string(v) != "0" && std::string(v) != "";
}
int SeedsPerGame() { return LongRun() ? 6 : 1; }

// Only builds the path and creates nothing. The process id in the name keeps test processes
// running side by side from deleting each other's folders.
std::filesystem::path TempFolder(const std::string& what) {
  return std::filesystem::temp_directory_path() / ("hv_soak_" + std::to_string(::getpid()) + "_" + what);
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so "Soak Free Hunt"
// becomes "Soak_Free_Hunt". The cast matters because isalnum is undefined for negative char
// values, which accented names can hold.
std::string CaseName(const std::string& base) {
  std::string out;
  for (char c : base) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

// Turns a game report into test failures. The checks do not abort, so one run lists all faults
// together with the summary.
void ExpectClean(const GameReport& r, bool deadline_expected) {
  SCOPED_TRACE(r.Summary());
  for (const std::string& f : r.faults) ADD_FAILURE() << f;
  EXPECT_GE(r.missions, 1);
  EXPECT_GE(r.turns, 1);
  EXPECT_GE(r.orders, 1);
  // Reaching the turn cap is a legitimate end for a game without a deadline, and a failure only
  // for one whose objective should have closed it sooner.
  if (deadline_expected) {
    EXPECT_FALSE(r.capped) << "the mission outlived its own deadline";
  }
  // A game cut short by the cap or by a fault may leave its last mission open, so started and
  // ended missions are compared only after a full, faultless run.
  if (!r.capped && r.faults.empty()) {
    EXPECT_EQ(r.missions_ended, r.missions);
  }
  std::cout << r.Summary() << "\n";
}

// The field holding the deadline depends on the objective kind: Minor for the first three kinds,
// TurnLimit for the next three, with 0 meaning none. Soak Ports has Minor 20 and Soak Harbour
// TurnLimit 10, so both count as bounded. A kind missing here yields false, which lets its games
// run into the cap without failing.
bool HasDeadline(const TObjective& o) {
  switch (o.Kind) {
    case ObjectiveTakeMajorStations:
    case ObjectiveDestroyClass:
    case ObjectiveDestroyAll:
      return o.Minor > 0;
    case ObjectiveHoldMajorStations:
    case ObjectiveEscort:
    case ObjectiveHuntTransporters:
      return o.TurnLimit > 0;
    default:
      return false;
  }
}

// ---- the world written in code ----

struct WorldCase {
  int record;
  int difficulty;
};
void PrintTo(const WorldCase& c, std::ostream* os) { *os << "record " << c.record << " level " << c.difficulty; }

// GoogleTest calls this while registering tests, before any suite setup has run, so it must draw
// on the records in memory and not on the written folder. Seven records at three levels give 21
// cases.
std::vector<WorldCase> WorldCases() {
  std::vector<WorldCase> out;
  for (const TScenarioRecord& r : SoakScenarios())
    for (int d = 1; d <= 3; ++d) out.push_back({r.Id, d});
  return out;
}

// All cases share one folder, written once per suite. Setup first removes whatever an earlier
// process with the same id left behind; teardown uses the error_code overload so that a failed
// removal does not throw.
class WorldGame : public ::testing::TestWithParam<WorldCase> {
 protected:
  static void SetUpTestSuite() {
    folder_ = TempFolder("world");
    std::filesystem::remove_all(folder_);
    WriteSoakWorld(folder_);
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  static std::filesystem::path folder_;
};
std::filesystem::path WorldGame::folder_;

TEST_P(WorldGame, PlaysToItsEndWithEveryInvariantHolding) {
  const WorldCase c = GetParam();
  const TScenarioRecord rec = SoakScenarios()[static_cast<std::size_t>(c.record - 1)];
  for (int seed = 1; seed <= SeedsPerGame(); ++seed) {
    GameSetup setup;
    setup.game_folder = folder_.string();
    setup.kind = rec.Kind;
    setup.record = c.record;
    setup.difficulty = static_cast<std::uint8_t>(c.difficulty);
    // The stride of 101 keeps the generator seeds of different rounds and levels apart: round 1 at
    // level 3 gives 104, round 2 at level 1 gives 203.
    setup.seed = static_cast<std::uint32_t>(seed * 101 + c.difficulty);
    // The cap must stay above the largest deadline in the records, the 24 of Soak Melee; otherwise
    // a sound game would be reported as outliving its deadline.
    setup.turn_cap = 30;
    setup.save_every = 3;
    setup.save_folder = (folder_ / "SAVE").string();
    const GameReport r = PlayGame(setup);
    // The campaign's missions both have deadlines.
    ExpectClean(r, rec.Kind == KindCampaign || HasDeadline(rec.Objective1));
    EXPECT_GE(r.reloads, 1) << "no save and reload was compared";
    // Every game of this world starts with points to spend.
    if (rec.Restriction != 1) {
      EXPECT_GE(r.ships_bought, 1) << "the player bought no ship";
    }
    // The second mission is demanded only when the first one's result is at least 1. After a lower
    // result the number of missions is left unchecked.
    if (rec.Kind == KindCampaign && !r.results.empty() && r.results.front() >= 1) {
      EXPECT_EQ(r.missions, 2);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Soak, WorldGame, ::testing::ValuesIn(WorldCases()),
                         [](const ::testing::TestParamInfo<WorldCase>& param_info) {
                           const TScenarioRecord rec = SoakScenarios()[static_cast<std::size_t>(param_info.param.record - 1)];
                           return CaseName(rec.Name.str()) + "_level" + std::to_string(param_info.param.difficulty);
                         });

// ---- the checks themselves ----

// A freshly set-up mission of the world is clean, and each kind of damage is reported.
struct Damage {
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing and reach the game
  // through its globals.
  void (*apply)();
  const char* expected;  // a piece of the report line
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// Picks a ship whose damage touches a single cell: two-cell, fixed and aircraft classes are passed
// over, as are units with X 0. Returns 0 when there is none, and the damage lambdas use the result
// as an index unchecked, so the test asserts on it first.
TUnitId FirstLiveShip() {
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    const TUnitRecord& u = UnitTable[PlayerUnitBase + k];
    if (u.Alive == 1 && u.X != 0 && !IsTwoCellClass(u.Class) && !IsFixedClass(u.Class) && !IsAircraftClass(u.Class))
      return static_cast<TUnitId>(PlayerUnitBase + k);
  }
  return 0;
}

const Damage kDamages[] = {
    {"record off its cell", [] { UnitTable[FirstLiveShip()].X += 1; }, "whose record says"},
    {"dead unit on the map", [] { UnitTable[FirstLiveShip()].Alive = 0; }, "not alive"},
    {"Under not a cell code", [] { UnitTable[FirstLiveShip()].Under = PlayerUnitBase; }, "is not a cell code"},
    {"count beyond its band", [] { PlayerUnitCount = 95; }, "PlayerUnitCount"},
    {"hull-mark digit without a mark",
     [] {
       // A neighbour value below PlayerUnitBase is a cell code and is raised by one; a unit id
       // there is replaced by 1, since adding to it would only name another unit.
       const TUnitRecord& u = UnitTable[FirstLiveShip()];
       MapGrid[u.X + 1][u.Y] = static_cast<TMapValue>(MapGrid[u.X + 1][u.Y] < PlayerUnitBase ? MapGrid[u.X + 1][u.Y] + 1 : 1);
     },
     "hull marks"},
    {"stray highlight",
     [] {
       // With the selection cleared, no unit can account for a highlight on the map's last cell.
       SelectedUnit = 0;
       MapGrid[MapWidth][MapHeight] = static_cast<TMapValue>(MapGrid[MapWidth][MapHeight] + 50);
     },
     "highlighted"},
    {"station shown with another owner", [] { StationTable[1].Owner = OwnerComputer; }, "shows symbol"},
    {"id on two cells",
     [] { MapGrid[MapWidth][1] = FirstLiveShip(); },
     "found on the map 2 times"},
};

class InvariantCheck : public ::testing::TestWithParam<Damage> {
 protected:
  static void SetUpTestSuite() {
    folder_ = TempFolder("checks");
    std::filesystem::remove_all(folder_);
    WriteSoakWorld(folder_);
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // The order matters: clock and folder are in place before the game routines run, kind and level
  // are set after the resets so that those cannot overwrite them, and PrepareMission comes last
  // because it builds on the selected scenario. Record 2 is Soak Ports, which matches KindMission.
  // Preparing afresh for each test means damage never has to be undone.
  void SetUp() override {
    SetClock(&clock_);
    GameFolder = folder_.string();
    BuildClassTable();
    ResetGame();
    ResetCampaign();
    GameKind = KindMission;
    Difficulty = Captain;
    SelectScenario(2);
    PrepareMission();
  }
  // The clock is a member of the fixture, so the global pointer must be dropped before the fixture
  // is destroyed.
  void TearDown() override { SetClock(nullptr); }
  static std::filesystem::path folder_;
  TestClock clock_{36'000'000, 1};
};
std::filesystem::path InvariantCheck::folder_;

// The clean check comes first, so a report found after the damage can be put down to the damage.
// The calls to front() are evaluated only when an expectation fails; for the clean list that means
// it is not empty.
TEST_P(InvariantCheck, ACleanMissionPassesAndTheDamageIsReported) {
  ASSERT_NE(FirstLiveShip(), 0);
  const std::vector<std::string> clean = CheckInvariants();
  EXPECT_TRUE(clean.empty()) << clean.front();
  EXPECT_TRUE(CheckHullMarksAgainstShips().empty());
  GetParam().apply();
  const std::vector<std::string> broken = CheckInvariants();
  ASSERT_FALSE(broken.empty()) << GetParam().name << " went unnoticed";
  bool named = false;
  // One damage may break several invariants at once, so it is enough that any one line holds the
  // expected text.
  for (const std::string& line : broken) named = named || line.find(GetParam().expected) != std::string::npos;
  EXPECT_TRUE(named) << GetParam().name << ": " << broken.front();
}

INSTANTIATE_TEST_SUITE_P(Soak, InvariantCheck, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& param_info) { return CaseName(param_info.param.name); });

// Uses the fixture without a parameter, so GetParam must not be called here. The loose snapshot
// taken first stays the baseline throughout: a change it would notice is undone before the next
// step, while the raised Age may stay because the loose comparison leaves it out.
TEST_F(InvariantCheck, SnapshotsNameTheFieldThatDiffersAndForgiveWhatALoadCannotKeep) {
  const Snapshot before = TakeSnapshot(false);
  EXPECT_TRUE(CompareSnapshots(before, TakeSnapshot(false)).empty());
  const TUnitId id = FirstLiveShip();
  // The arithmetic wraps within a byte, so even an Energy of 0 becomes 255 here and returns to 0
  // below.
  UnitTable[id].Energy = static_cast<std::uint8_t>(UnitTable[id].Energy - 1);
  const std::vector<std::string> diff = CompareSnapshots(before, TakeSnapshot(false));
  ASSERT_EQ(diff.size(), 1u);
  EXPECT_NE(diff[0].find("unit " + std::to_string(id) + " Energy"), std::string::npos) << diff[0];
  UnitTable[id].Energy = static_cast<std::uint8_t>(UnitTable[id].Energy + 1);
  // A hull-mark digit is rebuilt after a load: left out of the loose comparison, not the exact one.
  const Snapshot exact = TakeSnapshot(true);
  MapGrid[MapWidth][MapHeight] = static_cast<TMapValue>(MapGrid[MapWidth][MapHeight] + 1);
  EXPECT_TRUE(CompareSnapshots(before, TakeSnapshot(false)).empty());
  EXPECT_FALSE(CompareSnapshots(exact, TakeSnapshot(true)).empty());
  MapGrid[MapWidth][MapHeight] = static_cast<TMapValue>(MapGrid[MapWidth][MapHeight] - 1);
  // A group's age is not saved, its zone is; the whole holders are compared, not a list of fields.
  ++AiGroups[1].Age;
  EXPECT_TRUE(CompareSnapshots(before, TakeSnapshot(false)).empty());
  EXPECT_FALSE(CompareSnapshots(exact, TakeSnapshot(true)).empty());
  AiGroups[1].Zone = static_cast<std::uint8_t>(AiGroups[1].Zone + 1);
  const std::vector<std::string> zone = CompareSnapshots(before, TakeSnapshot(false));
  ASSERT_EQ(zone.size(), 1u);
  EXPECT_NE(zone[0].find("AiGroups[1] Zone"), std::string::npos) << zone[0];
  AiGroups[1].Zone = static_cast<std::uint8_t>(AiGroups[1].Zone - 1);
  Screen.DeployPendingCount = static_cast<std::uint8_t>(Screen.DeployPendingCount + 1);
  EXPECT_FALSE(CompareSnapshots(before, TakeSnapshot(false)).empty());
}

// ---- the game's own data set ----

std::filesystem::path DataSetFolder() { return HV_GAME_DIR; }

// The records of the built scenario file; none when it cannot be read.
std::vector<TScenarioRecord> DataSetRecords() {
  // The reader finds its file through the global GameFolder, which is swapped for the call and
  // then put back, because this runs both during test registration and inside tests. A GameError
  // leaves the list empty.
  const std::string keep = GameFolder;
  GameFolder = DataSetFolder().string();
  std::vector<TScenarioRecord> out;
  try {
    out = ReadScenarioFile();
  } catch (const GameError&) {
  }
  GameFolder = keep;
  return out;
}

struct DataCase {
  int record;
  int kind;
  int difficulty;
  std::string name;
};
void PrintTo(const DataCase& c, std::ostream* os) {
  *os << "record " << c.record << " (" << c.name << ") level " << c.difficulty;
}

std::vector<DataCase> DataCases() {
  std::vector<DataCase> out;
  for (const TScenarioRecord& r : DataSetRecords()) {
    // A campaign gets a single case at level 2, while death matches and missions get one per
    // level. Other kinds are dropped.
    if (r.Kind == KindCampaign) {
      out.push_back({r.Id, r.Kind, 2, r.Name.str()});
      continue;
    }
    if (r.Kind != KindDeathMatch && r.Kind != KindMission) continue;
    for (int d = 1; d <= 3; ++d) out.push_back({r.Id, r.Kind, d, r.Name.str()});
  }
  // The placeholder makes a missing scenario file show up as a skipped test instead of a suite
  // without cases.
  if (out.empty()) out.push_back({0, 0, 0, "no scenario file"});
  return out;
}

class DataSetGame : public ::testing::TestWithParam<DataCase> {};

TEST_P(DataSetGame, PlaysToItsEndWithEveryInvariantHolding) {
  const DataCase c = GetParam();
  // Must precede the lookup below, where record 0 would give index -1.
  if (c.record == 0) GTEST_SKIP() << "the game folder has no scenario file";
  if (!std::filesystem::exists(DataSetFolder() / "BAZE" / "TAKT.TXT"))
    GTEST_SKIP() << "the data set has no force lists yet";
  if (c.kind == KindCampaign && !LongRun()) GTEST_SKIP() << "campaigns are played in the long run (HV_SOAK_LONG=1)";
  const std::vector<TScenarioRecord> records = DataSetRecords();
  // Records are looked up by position, so record n must be the nth in the file; this check keeps
  // the index within the list.
  ASSERT_LE(c.record, static_cast<int>(records.size()));
  const TScenarioRecord& rec = records[static_cast<std::size_t>(c.record - 1)];
  const std::filesystem::path saves = TempFolder("data_" + std::to_string(c.record) + "_" + std::to_string(c.difficulty));
  for (int seed = 1; seed <= SeedsPerGame(); ++seed) {
    GameSetup setup;
    setup.game_folder = DataSetFolder().string();
    setup.kind = static_cast<std::uint8_t>(c.kind);
    setup.record = c.record;
    setup.difficulty = static_cast<std::uint8_t>(c.difficulty);
    // Record 2 at level 3 in round 1 gives 7 + 62 + 3 = 72, the same on every run, so a failing
    // game can be repeated.
    setup.seed = static_cast<std::uint32_t>(seed * 7 + c.record * 31 + c.difficulty);
    setup.turn_cap = 60;
    setup.save_every = 4;
    setup.time_cap_seconds = LongRun() ? 900 : 150;
    setup.save_folder = saves.string();
    ExpectClean(PlayGame(setup), c.kind == KindCampaign || HasDeadline(rec.Objective1));
  }
  std::error_code ec;
  std::filesystem::remove_all(saves, ec);
}

INSTANTIATE_TEST_SUITE_P(Soak, DataSetGame, ::testing::ValuesIn(DataCases()),
                         [](const ::testing::TestParamInfo<DataCase>& param_info) {
                           // The record number keeps test names unique even when two records share
                           // a name.
                           return "r" + std::to_string(param_info.param.record) + "_" + CaseName(param_info.param.name) +
                                  "_level" + std::to_string(param_info.param.difficulty);
                         });

}  // namespace
}  // namespace hv::soak
