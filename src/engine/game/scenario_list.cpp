/*
 * Lists the scenario-file records of one game kind and turns a chosen row into a selected scenario
 * or campaign. FillScenarioList must run first, and GameKind must stay the same until a row is
 * selected, since the rows do not store their kind.
 */
#include "scenario_list.h"

#include <string>

#include "errors.h"
#include "game_state.h"
#include "mission_start.h"
#include "scenario.h"

namespace hv {

TScenarioList ScenarioListTable;

namespace {
const char* KindName(std::uint8_t kind) {
  switch (kind) {
    case KindDeathMatch: return "death matches";
    case KindMission: return "missions";
    case KindCampaign: return "campaigns";
    default: return "records of that kind";
  }
}
}  // namespace

TScenarioList ReadScenarioList(std::uint8_t kind) {
  TScenarioList list;
  for (const TScenarioRecord& rec : ReadScenarioFile()) {
    if (rec.Kind != kind) continue;
    // Checked before the row is added, so 56 matching records fit and the 57th throws.
    if (list.Count == ScenarioListRows) {
      throw IoError("the scenario file " + ScenarioFilePath().string() + " holds more than " +
                    std::to_string(ScenarioListRows) + " " + KindName(kind) + "; the list has " +
                    std::to_string(ScenarioListRows) + " rows");
    }
    // Count goes up first, so the first record lands in row 1.
    TScenarioListRow& row = list.Rows[++list.Count];
    row.Id = rec.Id;
    row.Code = rec.Code;
    row.Name = rec.Name;
    row.PlayerSide = rec.PlayerSide;
    row.EnemySide = rec.EnemySide;
    if (kind == KindCampaign) {
      row.FirstMission = rec.Missions[1];
    } else {
      row.MapNumber = rec.MapNumber;
      row.ProductionPoints = rec.ProductionPoints;
    }
  }
  return list;
}

void FillScenarioList() {
  // Emptied before reading, so a throw from the next line cannot leave the previous kind's rows
  // listed.
  ScenarioListTable = TScenarioList{};
  ScenarioListTable = ReadScenarioList(GameKind);
}

void SelectScenarioListRow(int row) {
  if (row < 1 || row > ScenarioListTable.Count) {
    throw RangeError("row " + std::to_string(row) + " is not listed (" + std::to_string(ScenarioListTable.Count) +
                     " rows)");
  }
  // The row's Id is passed on, not the row number: with other kinds in between, row 3 may be
  // record 12.
  const std::uint8_t record = static_cast<std::uint8_t>(ScenarioListTable.Rows[row].Id);
  if (GameKind == KindCampaign) {
    SelectCampaign(record);
  } else {
    SelectScenario(record);
  }
}

}  // namespace hv
