#pragma once
// The game selection's list: the scenario-file records of one game kind, in file order, and the
// selection of a row. Built by the difficulty screen's OK before the selection opens.
#include <cstdint>

#include "short_string.h"
#include "table.h"

namespace hv {

constexpr int ScenarioListRows = 56;

// One listed record: what the selection copies into the game state.
struct TScenarioListRow {
  std::uint16_t Id = 0;  // the record number in the scenario file
  std::uint8_t Code = 0;
  ShortString<25> Name;
  std::uint8_t PlayerSide = 0;
  std::uint8_t EnemySide = 0;
  std::uint16_t MapNumber = 0;         // death matches and missions
  std::uint16_t ProductionPoints = 0;  // death matches and missions
  std::uint8_t FirstMission = 0;       // campaigns: the code of the first mission
  bool operator==(const TScenarioListRow&) const = default;
};

struct TScenarioList {
  int Count = 0;  // rows 1..Count are filled
  Table<TScenarioListRow, 1, ScenarioListRows> Rows;
  bool operator==(const TScenarioList&) const = default;
};

// The list the selection window shows.
extern TScenarioList ScenarioListTable;

// The records of kind from the scenario file. IoError when the file cannot be read or holds more
// records of the kind than the list has rows.
TScenarioList ReadScenarioList(std::uint8_t kind);
// Empties ScenarioListTable, then fills it for GameKind; on an error it stays empty (and the error
// goes on to the caller).
void FillScenarioList();
// Selects listed row r (1..Count) for GameKind: a death match or mission through SelectScenario,
// a campaign through SelectCampaign. RangeError for a row that is not listed.
void SelectScenarioListRow(int row);

}  // namespace hv
