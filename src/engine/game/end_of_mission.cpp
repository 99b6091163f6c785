/*
 * Decides what a finished game leaves behind: a row in the hall of fame and the step to the next
 * mission or the menu. The position query and the name entry both go through ScoreForHallOfFame,
 * so they judge the game by the same score. They read MissionResult, the scores and CampaignState
 * as the mission left them, and so belong before ContinueAfterMission, which resets the game.
 */
#include "end_of_mission.h"

#include <vector>

#include "campaign.h"
#include "campaign_state.h"
#include "errors.h"
#include "game_state.h"
#include "hall_of_fame.h"
#include "ranks.h"
#include "scenario.h"
#include "screen_state.h"

namespace hv {

namespace {

constexpr std::uint8_t kNextMissionNotice = 55;

// The range test relies on the three victory results being consecutive, with minor the lowest and
// major the highest.
bool Won() { return MissionResult >= ResultMinorVictory && MissionResult <= ResultMajorVictory; }

std::uint8_t CampaignKey() { return static_cast<std::uint8_t>(CampaignState.CampaignCode & 0xFF); }

// The score the hall of fame of kind takes, or nothing for a game that earns no place.
bool ScoreForHallOfFame(std::uint8_t kind, std::uint16_t& score) {
  // A lost game leaves score untouched, so callers may use it only after a true result.
  if (!Won()) return false;
  if (kind == KindCampaign) {
    score = CampaignState.CampaignScore;
    // A campaign under way is refused even after a won mission; GetCampaignMission sets Finished
    // when it finds no further mission.
    return CampaignState.Finished != 0;
  }
  score = MissionScore;
  return true;
}

THallOfFameRecord EntryOf(std::uint8_t kind, std::string_view name, std::uint16_t score) {
  THallOfFameRecord e;
  e.PlayerName = name;
  e.Side = PlayerSide;
  e.GameKind = kind;
  e.Score = score;
  if (kind == KindCampaign) {
    e.ScenarioCode = CampaignKey();
    e.ScenarioName = CampaignState.Name;
    // A campaign entry counts its recorded missions by result, where a single game below marks
    // just one victory.
    for (const TCampaignMission& m : CampaignState.Missions) {
      if (m.Result == ResultMajorVictory) ++e.MajorVictories;
      if (m.Result == ResultVictory) ++e.Victories;
      if (m.Result == ResultMinorVictory) ++e.MinorVictories;
    }
    e.Rank = ComputeCampaignRank();
  } else {
    e.ScenarioCode = CurrentScenario.Code;
    e.ScenarioName = CurrentScenario.Name;
    if (MissionResult == ResultMajorVictory) e.MajorVictories = 1;
    if (MissionResult == ResultVictory) e.Victories = 1;
    if (MissionResult == ResultMinorVictory) e.MinorVictories = 1;
    e.Rank = ComputeMissionRank();
  }
  return e;
}

}  // namespace

std::uint8_t EarnedHallOfFamePosition() {
  std::uint16_t score = 0;
  if (!ScoreForHallOfFame(GameKind, score)) return 0;
  return FindHallOfFamePosition(GameKind, score);
}

NameEntry InsertHallOfFameEntry(std::uint8_t kind, std::string_view name) {
  // The name is judged before the file is read, so a refused name costs no file access.
  if (name.size() > HallOfFameNameLength) return NameEntry::TooLong;
  if (name.empty()) return NameEntry::Empty;
  std::uint16_t score = 0;
  if (!ScoreForHallOfFame(kind, score)) return NameEntry::NoPlace;
  THallOfFameTable table = ReadHallOfFameFile(kind);
  // The row is looked up in the same copy that is then changed and written, so position and
  // contents agree.
  const std::uint8_t p = FindHallOfFamePosition(table, score);
  if (p == 0) return NameEntry::NoPlace;
  InsertHallOfFameRow(table, p, EntryOf(kind, name, score));
  WriteHallOfFameFile(kind, table);
  return NameEntry::Stored;
}

std::string GetScenarioName(std::uint16_t recordNumber) {
  const std::vector<TScenarioRecord> records = ReadScenarioFile();
  if (recordNumber < 1 || recordNumber > records.size()) {
    throw IoError("the scenario file " + ScenarioFilePath().string() + " holds no record " +
                  std::to_string(recordNumber));
  }
  return records[recordNumber - 1].Name.str();
}

TAfterMission ContinueAfterMission() {
  // Everything read first, so that an unreadable file changes nothing.
  TAfterMission after;
  std::uint8_t next = 0;
  if (GameKind == KindCampaign && Won() && CampaignState.Finished == 0) {
    // A result of 0 also sets Finished, and the branch below then clears the campaign.
    next = GetCampaignMission(CampaignKey(), CampaignState.MissionIndex + 1);
    const std::uint16_t record = next != 0 ? FindScenarioRecord(next) : 0;
    // The campaign lists a mission that the scenario file lacks. Throwing here, ahead of
    // ResetGame, keeps the ended game intact.
    if (next != 0 && record == 0) {
      throw IoError("the scenario file " + ScenarioFilePath().string() + " holds no mission of code " +
                    std::to_string(next) + ", the next of campaign " + CampaignState.Name.str());
    }
    if (next != 0) after.NextMissionName = GetScenarioName(record);
  }

  ResetGame();
  if (GameKind == KindCampaign && !Won()) GameKind = KindMission;
  // next is nonzero only for a won campaign that goes on, so no other game reaches the step to a
  // next mission.
  if (GameKind != KindCampaign || next == 0) {
    ResetCampaign();
    return TAfterMission{};
  }
  ++CampaignState.MissionIndex;
  ScenarioCode = next;
  NoticeCode = kNextMissionNotice;
  after.Exit = AfterMissionExit::NextMission;
  return after;
}

}  // namespace hv
