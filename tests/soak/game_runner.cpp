#include "game_runner.h"

#include <ctime>
#include <set>
#include <filesystem>
#include <optional>
#include <sstream>

#include "ai_groups.h"
#include "battle_host.h"
#include "campaign.h"
#include "campaign_state.h"
#include "clock.h"
#include "errors.h"
#include "fire.h"
#include "game_folder.h"
#include "game_state.h"
#include "invariants.h"
#include "map_grid.h"
#include "mission_start.h"
#include "objectives.h"
#include "orders.h"
#include "player_orders.h"
#include "purchase_rules.h"
#include "recording_host.h"
#include "save_game.h"
#include "scenario.h"
#include "screen_state.h"
#include "scripted_player.h"
#include "turn_sequence.h"
#include "unit_classes.h"

namespace hv::soak {

namespace {

// Unwinds to the runner once the turn after a save has been played (the game is then loaded).
struct ReloadNow {};
// Unwinds to the runner when a mission without a deadline reaches the turn cap.
struct CapReached {};
// A fault that stops the game: a hang caught by a cap, a player left with nothing to do, a broken
// invariant.
struct GameAborted {
  std::string why;
};

constexpr std::size_t kMaxCallsPerOrder = 3'000'000;
constexpr int kHardTurnLimit = 250;

const char* DifficultyName(int d) { return d == 1 ? "CADET" : d == 2 ? "CAPTAIN" : d == 3 ? "ADMIRAL" : "?"; }

class Runner;

class SoakHost : public test::RecordingHost {
 public:
  explicit SoakHost(Runner& runner) : runner_(runner) {}
  void ShowNotice() override;
  void SetBanner(const std::string& caption, Color bg, Color fg, bool visible) override;
  void ShowEndOfMission() override;
  void WaitForFireOrders() override;
  void Pause(int ms) override;
  void MessageBox(const std::string& text) override;
  void SetRepairEnabled(bool enabled) override {
    RecordingHost::SetRepairEnabled(enabled);
    repair_enabled = enabled;
  }
  bool repair_enabled = false;

 private:
  Runner& runner_;
};

class Runner {
 public:
  explicit Runner(const GameSetup& setup) : setup_(setup), host_(*this), player_(setup.seed * 2654435761u + 17) {}

  GameReport Run();

  // Host hooks.
  void OnTurnNotice();
  void OnBanner(const std::string& caption);
  void OnEndOfMission();
  void PrepareFireOrder();
  void OnPause();
  void OnMessageBox(const std::string& text);

 private:
  enum class Status { Continue, Ended, Reload, Capped, Broken };
  enum class Stage { None, Saved, Reloading, Replaying };

  template <typename Work>
  Status Guard(Work&& work);
  void Fault(const std::string& what);
  std::string Where() const;
  void Check(const std::string& when);

  void StartUp();
  void NewGame();
  void BattleStart();
  void RestoreHullMarksAtFirstPaint();
  bool PlayMission();
  void GiveOneOrder();
  void LeftClick(TUnitId id);
  void RightClick(int x, int y);
  void StandButton();
  void RepairButton();
  void BuyShips();
  bool NextCampaignMission();
  void SaveHere();
  void Reload();
  void ComparisonPoint(const std::string& what);
  int Deadline() const;

  GameSetup setup_;
  GameReport report_;
  SoakHost host_;
  TestClock clock_{0, 1};
  ScriptedPlayer player_;
  std::clock_t started_ = std::clock();
  int pauses_ = 0;
  int last_turn_ = 0;
  int turn_orders_ = 0;
  TUnitId ordering_ = 0;

  Stage stage_ = Stage::None;
  struct Pending {
    Snapshot at_notice;
    Snapshot at_point;
    std::string point;
    TestClock clock{0, 1};
    std::optional<ScriptedPlayer> player;
    std::filesystem::path file;
    int turn = 0;
    int scroll_x = 0, scroll_y = 0;
    // Each order of the saved game's turn: what the player did and the state after it, so that
    // the replay names the first order after which the two games part.
    std::vector<std::string> orders;
    std::vector<Snapshot> after_order;
    std::size_t replayed = 0;
    int orders_at_save = 0;  // the order that was running at the save (the last of the turn before)
    bool parted = false;
  } pending_;
  std::string last_order_;
  void CompareOrder();
  std::vector<std::filesystem::path> saves_;
  std::set<std::string> broken_kinds_;
};

void SoakHost::ShowNotice() {
  RecordingHost::ShowNotice();
  if (NoticeCode == 1) runner_.OnTurnNotice();
}
void SoakHost::SetBanner(const std::string& caption, Color bg, Color fg, bool visible) {
  RecordingHost::SetBanner(caption, bg, fg, visible);
  if (visible) runner_.OnBanner(caption);
}
void SoakHost::ShowEndOfMission() {
  RecordingHost::ShowEndOfMission();
  runner_.OnEndOfMission();
}
void SoakHost::WaitForFireOrders() {
  runner_.PrepareFireOrder();
  RecordingHost::WaitForFireOrders();
}
void SoakHost::Pause(int ms) {
  RecordingHost::Pause(ms);
  runner_.OnPause();
}
void SoakHost::MessageBox(const std::string& text) {
  RecordingHost::MessageBox(text);
  runner_.OnMessageBox(text);
}

template <typename Work>
Runner::Status Runner::Guard(Work&& work) {
  try {
    if (CatchMissionEnd(work)) return Status::Ended;
    return Status::Continue;
  } catch (const ReloadNow&) {
    return Status::Reload;
  } catch (const CapReached&) {
    return Status::Capped;
  } catch (const GameError& e) {
    Fault(std::string("an error escaped to the event loop: ") + e.what());
  } catch (const test::RecordingHost::ScriptRanDry& e) {
    Fault(e.what());
  }
  return Status::Broken;
}

std::string Runner::Where() const {
  std::ostringstream s;
  s << report_.name << ", turn " << TurnNumber << ", order " << report_.orders;
  if (ordering_ != 0) s << " (unit " << ordering_ << " class " << int{UnitTable[ordering_].Class} << ")";
  return s.str();
}

void Runner::Fault(const std::string& what) {
  if (report_.faults.size() < 30) report_.faults.push_back(Where() + ": " + what);
}

// A broken invariant is reported with where it first broke; the game goes on, so that one fault
// does not hide the next, but a break of the same kind (same text but for the numbers) is told once.
void Runner::Check(const std::string& when) {
  if (!setup_.checks) return;
  std::vector<std::string> broken = CheckInvariants();
  // A loaded game has its marks back only from the first paint, during the turn notice.
  if (BattleJustLoaded == 0) {
    for (std::string& line : CheckHullMarksAgainstShips()) broken.push_back(std::move(line));
  }
  for (const std::string& b : broken) {
    std::string kind;
    for (char c : b) {
      const bool digit = c >= '0' && c <= '9';
      if (!digit) kind += c;
      else if (kind.empty() || kind.back() != '#') kind += '#';
    }
    if (broken_kinds_.insert(kind).second) Fault(when + ": " + b);
  }
}

int Runner::Deadline() const {
  const TObjective& o = Objectives[1];
  switch (o.Kind) {
    case ObjectiveTakeMajorStations:
    case ObjectiveDestroyClass:
    case ObjectiveDestroyAll:
      return o.Minor;
    case ObjectiveHoldMajorStations:
    case ObjectiveEscort:
    case ObjectiveHuntTransporters:  // "... in TurnLimit turns"
      return o.TurnLimit;
    default:
      return 0;
  }
}

// ---- the host's hooks ----

void Runner::OnTurnNotice() {
  ++report_.turns;
  turn_orders_ = 0;
  if (TurnNumber != last_turn_ + 1) {
    Fault("turn number went from " + std::to_string(last_turn_) + " to " + std::to_string(TurnNumber));
  }
  last_turn_ = TurnNumber;
  Check("at the start of the turn");
  if (TurnNumber == 1 && MissionResult != ResultDefeat) {
    Fault("the mission starts with MissionResult " + std::to_string(MissionResult) +
          " left from the mission before; a goal check that misses keeps it as this mission's result");
  }
  const int deadline = Deadline();
  if (deadline > 0 && TurnNumber > deadline) {
    throw GameAborted{"turn " + std::to_string(TurnNumber) + " started although objective kind " +
                      std::to_string(Objectives[1].Kind) + " ends the mission by turn " + std::to_string(deadline)};
  }
  if (TurnNumber > kHardTurnLimit) throw GameAborted{"more than " + std::to_string(kHardTurnLimit) + " turns"};
  if (deadline == 0 && TurnNumber > setup_.turn_cap) throw CapReached{};

  if (stage_ == Stage::Reloading) {
    // The view is not saved: the player scrolls back to where he was.
    ScrollX = pending_.scroll_x;
    ScrollY = pending_.scroll_y;
    clock_ = pending_.clock;
    player_ = *pending_.player;
    RestoreHullMarksAtFirstPaint();
    // The selection is not saved, and the range of the selected unit was drawn before the first
    // paint put the hull marks back: the player clicks the unit he had selected (the turn start
    // picks the first that can act, which a ship bought at the notice may have become). A fixed
    // unit that the notice interrupted is not marked yet.
    const TUnitId had = pending_.at_notice.screen.SelectedUnit;
    if (had != 0 && IsPlayerUnit(had) && pending_.at_notice.battle.UnitTable[had].Selected == 1 &&
        UnitTable[had].Acted == 0 && UnitTable[had].Alive == 1 && UnitTable[had].X != 0 &&
        MapGrid[UnitTable[had].X][UnitTable[had].Y] == had) {
      LeftClick(had);
    }
    for (const std::string& d : CompareSnapshots(pending_.at_notice, TakeSnapshot(false)))
      Fault("the loaded game differs from the saved one at the turn notice: " + d);
    stage_ = Stage::Replaying;
    return;
  }
  // Before a save, so that the saved game holds the ships; the replay after a load starts from it.
  if (stage_ == Stage::None) BuyShips();
  if (stage_ == Stage::None && setup_.save_every > 0 && TurnNumber >= 2 && TurnNumber % setup_.save_every == 0) SaveHere();
}

void Runner::OnBanner(const std::string& caption) {
  if (caption == "START OF ENEMY PHASE") ComparisonPoint("the start of the enemy phase");
  if (caption == "END OF ENEMY PHASE") {
    ++report_.enemy_phases;
    Check("after the enemy phase");
  }
}

void Runner::OnEndOfMission() {
  if (MissionResult > ResultMajorVictory && MissionResult != ResultAborted)
    Fault("mission result " + std::to_string(MissionResult));
  ComparisonPoint("the end of the mission");
}

void Runner::PrepareFireOrder() {
  const TUnitId scanner = SelectedUnit;
  std::vector<std::pair<int, int>> choices = player_.FireChoices(scanner);
  if (choices.empty()) {
    throw GameAborted{"the fire-order wait of unit " + std::to_string(scanner) +
                      " goes on with no live contact on the map to fire at"};
  }
  host_.fire_order_script.push_back([this, scanner, choices] {
    for (const auto& [x, y] : choices) {
      if (FireOrderAtCell(x, y)) {
        ++report_.shots;
        return;
      }
    }
    std::string cells;
    for (const auto& [x, y] : choices) cells += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    throw GameAborted{"the fire-order wait of unit " + std::to_string(scanner) +
                      " cannot be ended: a right click on every contact cell is refused:" + cells};
  });
}

void Runner::OnPause() {
  if (host_.calls.size() > kMaxCallsPerOrder) {
    throw GameAborted{"one order made more than " + std::to_string(kMaxCallsPerOrder) + " screen calls"};
  }
  if (++pauses_ % 512 != 0) return;
  const double elapsed = static_cast<double>(std::clock() - started_) / CLOCKS_PER_SEC;
  if (elapsed > setup_.time_cap_seconds) {
    throw GameAborted{"the game ran past its time cap of " + std::to_string(setup_.time_cap_seconds) + " s"};
  }
}

void Runner::OnMessageBox(const std::string& text) { Fault("message box: " + text); }

// ---- the way into a game ----

void Runner::StartUp() {
  GameFolder = setup_.game_folder;
  BuildClassTable();
  ResetGame();
  ResetCampaign();
}

void Runner::NewGame() {
  const std::vector<TScenarioRecord> records = ReadScenarioFile();
  if (setup_.record < 1 || setup_.record > static_cast<int>(records.size()))
    throw GameAborted{"no scenario record " + std::to_string(setup_.record)};
  const TScenarioRecord& rec = records[static_cast<std::size_t>(setup_.record - 1)];
  report_.name = rec.Name.str() + " (record " + std::to_string(setup_.record) + ", kind " + std::to_string(rec.Kind) +
                 ", " + DifficultyName(setup_.difficulty) + ", seed " + std::to_string(setup_.seed) + ")";
  // The main menu, the difficulty screen, the game selection and the briefing.
  MissionOver = 0;
  GameKind = setup_.kind;
  Difficulty = setup_.difficulty;
  if (GameKind == KindCampaign) {
    SelectCampaign(static_cast<std::uint8_t>(setup_.record));
  } else {
    SelectScenario(static_cast<std::uint8_t>(setup_.record));
  }
  PrepareMission();
}

// The battle window's first activation (a new mission or a game just loaded).
void Runner::BattleStart() {
  host_.repair_enabled = false;
  StartBattle();
  RestoreHullMarksAtFirstPaint();
}

// The first paint after a load puts back the hull marks of diagonal two-cell ships. The turn
// notice is modal over the freshly shown battle window, so that paint comes while it is up.
void Runner::RestoreHullMarksAtFirstPaint() {
  if (BattleJustLoaded == 0) return;
  RestoreHullMarks();
  BattleJustLoaded = 0;
}

// ---- the player at the battle screen ----

// A left click on the unit's own cell; the player clicks only units he can see on top.
void Runner::LeftClick(TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  if (MapLeftPress(u.X, u.Y) != MapPress::Selected || SelectedUnit != id) {
    throw GameAborted{"a left click on unit " + std::to_string(id) + " at (" + std::to_string(u.X) + "," +
                      std::to_string(u.Y) + ") did not select it"};
  }
}

// A right click on a highlighted cell moves the unit; a click that orders nothing is followed
// by STAND.
void Runner::RightClick(int x, int y) {
  if (MapRightPress(x, y) == MapPress::Ignored) StandButton();
}

void Runner::StandButton() {
  if (!StandOrder()) throw GameAborted{"STAND refused for unit " + std::to_string(SelectedUnit)};
}

void Runner::RepairButton() {
  if (!RepairOrder()) throw GameAborted{"REPAIR refused for unit " + std::to_string(SelectedUnit)};
}

void Runner::GiveOneOrder() {
  const TUnitId id = player_.ChooseUnit();
  if (id == 0) throw GameAborted{"no player unit can act, yet the player phase has not ended"};
  if (++turn_orders_ > 3 * MaxPlayerUnits) throw GameAborted{"the player phase does not end"};
  if (SelectedUnit != id) LeftClick(id);
  ordering_ = id;
  const PlayerOrder order = player_.Decide(id, host_.repair_enabled);
  ++report_.orders;
  static const char* const kKinds[] = {"move", "stand", "repair"};
  last_order_ = std::string(kKinds[order.kind]) + " unit " + std::to_string(id) + " at (" + std::to_string(UnitTable[id].X) +
                "," + std::to_string(UnitTable[id].Y) + ") to (" + std::to_string(order.x) + "," + std::to_string(order.y) + ")";
  switch (order.kind) {
    case PlayerOrder::Move:
      RightClick(order.x, order.y);
      break;
    case PlayerOrder::Stand:
      StandButton();
      break;
    case PlayerOrder::Repair:
      RepairButton();
      break;
  }
}

// The HQ window's UNIT PRODUCTION, a ship or two, FINISH and back to the battle.
void Runner::BuyShips() {
  if (!ScriptedPlayer::BuysThisTurn(TurnNumber) || player_.ShipToBuy() == 0) return;
  const int points = ProductionPoints;
  ClearPurchaseQueue();
  std::vector<std::uint8_t> queued;
  for (int n = 0; n < ScriptedPlayer::kShipsPerVisit; ++n) {
    const std::uint8_t cls = player_.ShipToBuy();
    if (cls == 0) break;
    if (!PurchaseClick(cls)) {
      Fault("PURCHASE of class " + std::to_string(cls) + " refused although its checks passed");
      return;
    }
    queued.push_back(cls);
  }
  int spent = 0;
  for (std::uint8_t cls : queued) spent += ClassTable[cls].Price;
  if (ProductionPoints != points - spent)
    Fault("PURCHASE took " + std::to_string(points - ProductionPoints) + " points for ships costing " + std::to_string(spent));
  std::vector<bool> was_alive(MaxPlayerUnits + 1);
  for (int k = 1; k <= MaxPlayerUnits; ++k) was_alive[k] = UnitTable[PlayerUnitBase + k].Alive != 0;
  const PurchaseExit exit = FinishPurchasing();
  if (exit != PurchaseExit::HQ) Fault("FINISH in the battle did not go back to the HQ window");
  if (DeploymentMode != 0) Fault("buying ships only switched deployment on");
  for (int k = 1; k <= MaxPlayerUnits; ++k) {
    const TUnitRecord& u = UnitTable[PlayerUnitBase + k];
    if (was_alive[k] || u.Alive == 0) continue;
    ++report_.ships_bought;
    if (u.X == 0) Fault("bought ship " + std::to_string(PlayerUnitBase + k) + " is not on the map");
  }
  Check("after the purchases");
}

// ---- saving and loading ----

void Runner::SaveHere() {
  const std::uint16_t turn = TurnNumber;
  std::filesystem::create_directories(setup_.save_folder);
  host_.save_answer = (std::filesystem::path(setup_.save_folder) / ("Soak T" + std::to_string(turn))).string();
  TurnNumber = static_cast<std::uint16_t>(turn - 1);
  try {
    SaveGame();
  } catch (const GameError& e) {
    TurnNumber = turn;
    Fault(std::string("saving failed: ") + e.what());
    return;
  }
  TurnNumber = turn;
  pending_.file = SaveFilePathFor(host_.save_answer);
  saves_.push_back(pending_.file);
  if (!std::filesystem::exists(pending_.file)) {
    Fault("SAVE GAME wrote no file " + pending_.file.string());
    return;
  }
  pending_.at_notice = TakeSnapshot(false);
  pending_.orders.clear();
  pending_.after_order.clear();
  pending_.replayed = 0;
  pending_.parted = false;
  pending_.orders_at_save = report_.orders;
  pending_.clock = clock_;
  pending_.player = player_;
  pending_.scroll_x = ScrollX;
  pending_.scroll_y = ScrollY;
  pending_.turn = turn;
  stage_ = Stage::Saved;
}

void Runner::CompareOrder() {
  if (stage_ == Stage::Saved) {
    if (report_.orders <= pending_.orders_at_save) return;
    pending_.orders.push_back(last_order_);
    pending_.after_order.push_back(TakeSnapshot(false));
    return;
  }
  if (stage_ != Stage::Replaying || pending_.parted) return;
  const std::size_t k = pending_.replayed++;
  if (k >= pending_.orders.size()) return;
  const std::vector<std::string> d = CompareSnapshots(pending_.after_order[k], TakeSnapshot(false), 4);
  if (last_order_ != pending_.orders[k] || !d.empty()) {
    pending_.parted = true;
    std::string what = "the loaded game parts from the saved one at order " + std::to_string(k + 1) + " of the turn: " +
                       last_order_ + (last_order_ == pending_.orders[k] ? "" : " where the saved game did " + pending_.orders[k]);
    for (const std::string& line : d) what += "; " + line;
    Fault(what);
  }
}

void Runner::ComparisonPoint(const std::string& what) {
  if (stage_ == Stage::Saved) {
    pending_.at_point = TakeSnapshot(false);
    pending_.point = what;
    stage_ = Stage::Reloading;
    throw ReloadNow{};
  }
  if (stage_ != Stage::Replaying) return;
  stage_ = Stage::None;
  ++report_.reloads;
  if (what != pending_.point) {
    Fault("the loaded game reached " + what + " where the saved one reached " + pending_.point);
    return;
  }
  for (const std::string& d : CompareSnapshots(pending_.at_point, TakeSnapshot(false)))
    Fault("the loaded game went on differently, at " + what + ": " + d);
}

// Back to the main menu, LOAD GAME, the briefing's OK and the battle window's activation.
void Runner::Reload() {
  ResetGame();
  ResetCampaign();
  BuildClassTable();
  host_.open_answer = pending_.file.string();
  if (!LoadGame()) throw GameAborted{"LOAD GAME found no file"};
  MissionOver = 0;
  BattleJustLoaded = 1;
  ResumingSavedGame = 1;
  BuildAIGroups();
  ResumingSavedGame = 0;
  last_turn_ = pending_.turn - 1;
  BattleStart();
}

bool Runner::NextCampaignMission() {
  if (GameKind != KindCampaign) return false;
  const std::uint8_t result = MissionResult;
  ResetGame();
  if (result == ResultDefeat || result == ResultAborted) {
    GameKind = KindMission;
    ResetCampaign();
    return false;
  }
  CampaignState.MissionIndex = static_cast<std::uint8_t>(CampaignState.MissionIndex + 1);
  ScenarioCode = GetCampaignMission(static_cast<std::uint8_t>(CampaignState.CampaignCode & 0xFF),
                                    CampaignState.MissionIndex);
  if (CampaignState.Finished != 0 || ScenarioCode == 0) {
    ResetCampaign();
    return false;
  }
  if (setup_.before_next_mission) setup_.before_next_mission();
  PrepareMission();
  last_turn_ = 0;
  return true;
}

// One mission from its battle start to its end; false when the game stops here.
bool Runner::PlayMission() {
  ++report_.missions;
  last_turn_ = 0;
  Status s = Guard([this] { BattleStart(); });
  if (s == Status::Continue && setup_.at_battle_start && !setup_.at_battle_start(report_.missions)) return false;
  for (;;) {
    if (s == Status::Reload) {
      s = Guard([this] { Reload(); });
      continue;
    }
    if (s != Status::Capped) Check(s == Status::Ended ? "when the mission ended" : "after the order");
    if (s == Status::Ended) {
      ++report_.missions_ended;
      report_.results.push_back(MissionResult);
      return true;
    }
    if (s == Status::Capped) {
      report_.capped = true;
      return false;
    }
    if (s == Status::Broken) return false;
    host_.calls.clear();
    host_.message_log.clear();
    s = Guard([this] { GiveOneOrder(); });
    if (s == Status::Continue) CompareOrder();
  }
}

GameReport Runner::Run() {
  SetHost(&host_);
  SetClock(&clock_);
  host_.clock = &clock_;
  host_.recording = setup_.checks;
  clock_ = TestClock(36'000'000u + setup_.seed * 7919u, 1);
  report_.name = "record " + std::to_string(setup_.record);
  try {
    StartUp();
    NewGame();
    while (PlayMission() && NextCampaignMission()) {
    }
  } catch (const GameAborted& a) {
    Fault(a.why);
  } catch (const std::exception& e) {
    Fault(std::string("error outside the battle: ") + e.what());
  }
  SetHost(nullptr);
  SetClock(nullptr);
  std::error_code ec;
  for (const auto& f : saves_) std::filesystem::remove(f, ec);
  return report_;
}

}  // namespace

std::string GameReport::Summary() const {
  std::ostringstream s;
  s << name << ": " << missions << " mission(s), " << missions_ended << " ended (results";
  for (int r : results) s << " " << r;
  s << ")" << (capped ? ", stopped at the turn cap" : "") << ", " << turns << " turns, " << orders << " orders, "
    << enemy_phases << " enemy phases, " << shots << " shots, " << ships_bought << " ships bought, " << reloads << " reloads compared, "
    << faults.size() << " fault(s)";
  return s.str();
}

GameReport PlayGame(const GameSetup& setup) { return Runner(setup).Run(); }

}  // namespace hv::soak
