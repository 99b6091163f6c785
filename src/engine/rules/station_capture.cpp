/*
 * Flips a station to the other side when a unit stands on it, testing a two-cell ship's main and
 * rear cells in turn. A flip changes the station's Owner and its map code together, and in
 * missions about major stations the capture also gives orders to computer groups.
 * CheckStationGarrison gives the same garrison orders without a capture.
 */
#include "station_capture.h"

#include "ai_attacks.h"
#include "ai_groups.h"
#include "battle_host.h"
#include "map_grid.h"
#include "mission_goals.h"
#include "objectives.h"
#include "points.h"
#include "screen_state.h"
#include "stations.h"
#include "unit_classes.h"

namespace hv {

namespace {
bool MissionAboutMajorStations() {
  return Objectives[1].Kind == ObjectiveTakeMajorStations || Objectives[1].Kind == ObjectiveHoldMajorStations;
}
}  // namespace

void CheckCaptures(TUnitId id, int owner) {
  TUnitId cell = id;
  for (int pass = 0; pass < 2; ++pass) {
    // The goals are checked after the flip, so they see the new owner.
    if (CheckCaptureAt(cell, owner) && owner == OwnerComputer &&
        Objectives[1].Kind == ObjectiveTakeMajorStations) {
      CheckMissionGoals();
    }
    if (!IsTwoCellClass(UnitTable[id].Class)) break;
    cell = static_cast<TUnitId>(id + RearCellOffset);
  }
}

bool CheckCaptureAt(TUnitId id, int owner) {
  const TUnitRecord& u = UnitTable[id];
  if (NeverCapturesStations(u.Class)) return false;
  // X 0 means the unit is off the map.
  if (u.X == 0) return false;
  bool flipped = false;
  for (int k = 1; k <= StationCount(); ++k) {
    const TStation& s = StationTable[k];
    if (s.Owner != owner || s.X != u.X || s.Y != u.Y) continue;
    FlipStation(k);
    flipped = true;
    // Tests the parameter, since FlipStation has already changed s.Owner.
    if (owner == OwnerPlayer) {
      if (MissionAboutMajorStations()) GarrisonStation(k, id);
    } else if (s.Rank == RankMajor && MissionAboutMajorStations()) {
      OrderCounterattack(k);
    }
  }
  return flipped;
}

void FlipStation(int k) {
  TStation& s = StationTable[k];
  TMapValue v = MapGrid[s.X][s.Y];
  bool unit_there = v >= PlayerUnitBase;
  // A unit on the station hides its code in MapGrid, so the code is read from that unit's Under
  // and later written back there.
  int c = unit_there ? UnitTable[v].Under : v;
  // One flip, by the owner found at the start.
  if (s.Owner == OwnerPlayer) {
    // A code of 1512 becomes 1612 here, and a recapture takes the 100 off again.
    c += 100;
    s.Owner = OwnerComputer;
    NoticeCode = static_cast<std::uint8_t>(k + 130);
  } else if (s.Owner == OwnerComputer) {
    // HeldByPlayer is set below and not cleared on a loss, so winning the station back pays
    // nothing.
    if (s.HeldByPlayer == 0) {
      AwardPoints(s.Rank == RankMajor ? EventMajorStationLiberated : EventStationLiberated, 0);
    }
    c -= 100;
    s.Owner = OwnerPlayer;
    s.HeldByPlayer = 1;
    NoticeCode = static_cast<std::uint8_t>(k + 100);
  }
  if (unit_there) {
    UnitTable[v].Under = static_cast<std::uint16_t>(c);
  } else {
    MapGrid[s.X][s.Y] = static_cast<TMapValue>(c);
  }
  RedrawMapCell(s.X, s.Y);
  Host().ShowNotice();
}

void CheckStationGarrison(TUnitId id) {
  const TUnitRecord& u = UnitTable[id];
  int found = 0;
  for (int k = 1; k <= StationCount(); ++k)
    if (StationTable[k].Rank == RankMajor && StationTable[k].Zone == u.Zone) found = k;
  if (found == 0 || u.Zone == 0) return;
  const TStation& s = StationTable[found];
  if (s.X == u.X && s.Y == u.Y && MissionAboutMajorStations()) GarrisonStation(found, id);
}

void GarrisonStation(int k, TUnitId id) {
  int zone = StationTable[k].Zone;
  if (zone == 0) return;
  for (int g = 1; g <= AiGroupCount; ++g) {
    TAiGroup& group = AiGroups[g];
    if (group.Zone != zone) continue;
    // Only the first group of the zone gets orders. The holder's order comes after this loop,
    // because the unit may itself be a member and would otherwise be left with OrderWaitSector.
    // Without a group for the zone, nothing changes.
    for (TUnitId member : group.Members)
      if (member != 0) UnitTable[member].Order = OrderWaitSector;
    UnitTable[id].Order = OrderHold;
    return;
  }
}

}  // namespace hv
