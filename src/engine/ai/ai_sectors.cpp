#include "ai_sectors.h"

#include <algorithm>

#include "ai_groups.h"
#include "game_state.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "unit_classes.h"

namespace hv {

namespace {

constexpr int kMaxSectors = 30;
constexpr int kCornerSectors = 6;

// A cell a lane may end on: inside the map and not Land. A zone that reaches past the map edge
// (the map file does not forbid it) gets no lane end off the map.
bool IsOpenCell(int x, int y) {
  if (!OnMap(x, y)) return false;
  return DecodeMapCell(x, y).Land == 0;
}

int ClampX(int x) { return std::clamp(x, 1, std::max(1, static_cast<int>(MapWidth))); }
int ClampY(int y) { return std::clamp(y, 1, std::max(1, static_cast<int>(MapHeight))); }

// Bands of six rows (and of six columns) that get a lane sector. The table holds 30 sectors; a zone
// too large for them keeps its first bands and, without a station, its six diagonal sectors.
int LaneBands(const TAiZone& zone) {
  int k = zone.Size / 6;
  int room = zone.Station == 0 ? kMaxSectors - kCornerSectors : kMaxSectors;
  return std::min(k, room / 2);
}

int LaneWeight(int cls) {
  if (IsSmallShipClass(cls)) return 1;
  if (IsTwoCellClass(cls)) return 2;
  return 0;
}

}  // namespace

TAiZone* ZoneOrNull(int z) { return AiZones.InRange(z) ? &AiZones[z] : nullptr; }

TAiSector* SectorOrNull(int z, int s) {
  TAiZone* zone = ZoneOrNull(z);
  if (!zone || s < 1 || s > zone->SectorCount || !zone->Sectors.InRange(s)) return nullptr;
  return &zone->Sectors[s];
}

void BuildZoneSectors() {
  for (int z = 5; z <= 4 + AiZoneCount && z <= AiZones.High; ++z) {
    BuildLaneSectors(z);
    MeasureLanes(z);
    if (AiZones[z].Station == 0) BuildCornerSectors(z);
  }
  // A loaded game's groups keep the sectors their members patrol.
  for (int g = 1; g <= AiGroupCount && g <= AiGroups.High; ++g) {
    const TAiGroup& group = AiGroups[g];
    if (group.Sector == 0 || group.MemberCount == 0 || group.Zone < 5 || group.Zone > 4 + AiZoneCount) continue;
    TAiZone& zone = AiZones[group.Zone];
    if (group.Sector <= zone.SectorCount) zone.Sectors[group.Sector].Occupant = static_cast<std::uint8_t>(g);
  }
}

void BuildLaneSectors(int z) {
  TAiZone& zone = AiZones[z];
  int k = LaneBands(zone);
  zone.SectorCount = static_cast<std::uint8_t>(2 * k);
  static constexpr int kOffsets[3] = {0, 3, 5};
  for (int i = 1; i <= k; ++i) {
    TAiSector& h = zone.Sectors[i];
    TAiSector& v = zone.Sectors[k + i];
    h.Kind = 'H';
    v.Kind = 'V';
    h.Occupant = 0;
    v.Occupant = 0;
    for (int l = 1; l <= 3; ++l) {
      // Only the low byte of Fixed is ever kept.
      h.Lanes[l].Fixed = (zone.Y + 6 * (i - 1) + kOffsets[l - 1]) & 0xFF;
      v.Lanes[l].Fixed = (zone.X + 6 * (i - 1) + kOffsets[l - 1]) & 0xFF;
    }
  }
}

void MeasureLanes(int z) {
  TAiZone& zone = AiZones[z];
  const int size = zone.Size;
  for (int s = 1; s <= zone.SectorCount; ++s) {
    TAiSector& sector = zone.Sectors[s];
    const bool along_x = sector.Kind == 'H';
    int short_lanes = 0;
    for (int l = 1; l <= 3; ++l) {
      TAiLane& lane = sector.Lanes[l];
      auto cell = [&](int i, int& x, int& y) {
        if (along_x) {
          x = zone.X - 1 + i;
          y = lane.Fixed;
        } else {
          x = lane.Fixed;
          y = zone.Y - 1 + i;
        }
      };
      int first = 0, last = 0;
      for (int i = 1; i <= size && first == 0; ++i) {
        int x, y;
        cell(i, x, y);
        if (IsOpenCell(x, y)) first = i;
      }
      for (int i = size; i >= 1 && last == 0; --i) {
        int x, y;
        cell(i, x, y);
        if (IsOpenCell(x, y)) last = i;
      }
      int x1, y1, x2, y2;
      if (first != 0) {
        cell(first, x1, y1);
        cell(last, x2, y2);
      } else {
        // No open cell at all: both ends on the lane's first cell (kept on the map), a short lane.
        // Ends kept from an earlier battle or left at 0 would send the members off the zone.
        cell(1, x1, y1);
        x1 = ClampX(x1);
        y1 = ClampY(y1);
        x2 = x1;
        y2 = y1;
      }
      lane.X1 = x1;
      lane.Y1 = y1;
      lane.X2 = x2;
      lane.Y2 = y2;
      int length = along_x ? lane.X2 + 1 - lane.X1 : lane.Y2 + 1 - lane.Y1;
      if (length >= size * 75 / 100) {
        lane.LengthClass = 3;
      } else if (length < size * 45 / 100) {
        lane.LengthClass = 1;
      } else {
        lane.LengthClass = 2;
      }
      if (lane.LengthClass == 1) ++short_lanes;
    }
    sector.UsableLanes = static_cast<std::uint8_t>(3 - short_lanes);
  }
}

TStep StepToward(std::int8_t ax, std::int8_t ay, std::int8_t bx, std::int8_t by) {
  return TStep{ax > bx ? -1 : 1, ay > by ? -1 : 1};
}

void BuildCornerSectors(int z) {
  TAiZone& zone = AiZones[z];
  if (zone.SectorCount + kCornerSectors > kMaxSectors) return;  // LaneBands keeps room for them
  const int x0 = zone.X, y0 = zone.Y;
  const int x2 = zone.X + zone.Size - 1, y2 = zone.Y + zone.Size - 1;
  struct Ends {
    int ax, ay, bx, by, lanes;
  };
  const Ends table[kCornerSectors] = {
      {x0, y0, x2, y2, 3},         {x0, y0 + 4, x2 - 4, y2, 1}, {x0 + 4, y0, x2, y2 - 4, 1},
      {x0, y2, x2, y0, 3},         {x0 + 4, y2, x2, y0 + 4, 1}, {x0, y2 - 4, x2 - 4, y0, 1},
  };
  auto walk_off_land = [](std::int32_t& x, std::int32_t& y, int tx, int ty) {
    for (int steps = 0; steps < 5 && !IsOpenCell(x, y); ++steps) {
      TStep d = StepToward(static_cast<std::int8_t>(x), static_cast<std::int8_t>(y),
                           static_cast<std::int8_t>(tx), static_cast<std::int8_t>(ty));
      x += d.dx;
      y += d.dy;
    }
  };
  for (int k = 0; k < kCornerSectors; ++k) {
    TAiSector& sector = zone.Sectors[zone.SectorCount + 1 + k];
    const Ends& e = table[k];
    sector.Kind = 'K';
    sector.Occupant = 0;
    sector.UsableLanes = static_cast<std::uint8_t>(e.lanes);
    TAiLane lane;
    lane.Fixed = 0;
    lane.X1 = e.ax;
    lane.Y1 = e.ay;
    lane.X2 = e.bx;
    lane.Y2 = e.by;
    lane.LengthClass = 3;
    walk_off_land(lane.X1, lane.Y1, lane.X2, lane.Y2);
    walk_off_land(lane.X2, lane.Y2, lane.X1, lane.Y1);
    // A zone reaching past the map edge (bad map data) still gets lane ends on the map.
    lane.X1 = ClampX(lane.X1);
    lane.Y1 = ClampY(lane.Y1);
    lane.X2 = ClampX(lane.X2);
    lane.Y2 = ClampY(lane.Y2);
    // A one-lane sector also gets the lane in slots 2 and 3: a group whose first members are
    // destroyed gives its live member lane 2 or 3, which must not send it to stale or zero ends.
    sector.Lanes[1] = lane;
    sector.Lanes[2] = lane;
    sector.Lanes[3] = lane;
  }
  zone.SectorCount = static_cast<std::uint8_t>(zone.SectorCount + kCornerSectors);
}

void AssignLanes(int g) {
  if (g == 0) return;
  TAiGroup& group = AiGroups[g];
  int n = 0;
  int w = 0;
  for (int j = 1; j <= 4; ++j) {
    TUnitId id = group.Members[j];
    if (id == 0) continue;
    ++n;
    w += LaneWeight(UnitTable[id].Class);
  }
  for (int j = 1; j <= n && j <= 4; ++j) {
    TUnitId id = group.Members[j];
    if (id == 0) continue;
    TUnitRecord& u = UnitTable[id];
    if (j == 1) {
      u.Lane = 1;
    } else if (j == 2) {
      if (n == 2) u.Lane = w >= 3 ? 3 : 2;
      else if (n == 3 && w >= 3) u.Lane = 2;
    } else if (j == 3) {
      if (n == 3 && w >= 3) u.Lane = 3;
    }
  }
}

}  // namespace hv
