#pragma once
// What an enemy phase changes, kept so that every benchmark run starts from the same battle.
#include <cstdint>

#include "ai_groups.h"
#include "ai_zones.h"
#include "contacts.h"
#include "game_state.h"
#include "loss_log.h"
#include "map_grid.h"
#include "stations.h"
#include "table.h"

namespace hv {

struct BattleCopy {
  Table<TUnitRecord, 60001, 60400> units;
  Table<MapColumn, 1, 100> map;
  Table<Table<std::uint16_t, 1, 100>, 1, 100> marks;
  Table<TAiGroup, 1, 20> groups;
  Table<TAiZone, 1, 26> zones;
  Table<TStation, 0, 25> stations;
  Table<TLossEntry, 0, 101> losses;
  Table<TUnitId, 0, 30> sighted;
  std::int32_t points = 0;
  std::uint16_t score = 0;
  void Take() {
    units = UnitTable;
    map = MapGrid;
    marks = HullMarkGrid;
    groups = AiGroups;
    zones = AiZones;
    stations = StationTable;
    losses = LossLog;
    sighted = SightedPlayerUnits;
    points = ProductionPoints;
    score = MissionScore;
  }
  void Put() const {
    UnitTable = units;
    MapGrid = map;
    HullMarkGrid = marks;
    AiGroups = groups;
    AiZones = zones;
    StationTable = stations;
    LossLog = losses;
    SightedPlayerUnits = sighted;
    ProductionPoints = points;
    MissionScore = score;
    MissionOver = 0;
  }
};

}  // namespace hv
