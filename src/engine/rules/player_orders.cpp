/*
 * Turns map presses, band releases and two button orders into changes of the unit records, and
 * passes moves on to ExecuteOrder. A left press places a unit, selects one or sets
 * RubberBandActive; ReleaseBand then fills GroupList and sets GroupMode to 1, which makes the next
 * right press a group move. GroupMode is 2 while a member's order runs and 0 without a group.
 * ExecuteOrder can leave by throwing MissionEnded, so the lines after a call may not run, and a
 * destructor clears the group.
 */
#include "player_orders.h"

#include <algorithm>
#include <string>

#include "battle_host.h"
#include "deployment_list.h"
#include "deployment_rules.h"
#include "fire.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "mission_goals.h"
#include "move_range.h"
#include "orders.h"
#include "pause.h"
#include "screen_state.h"
#include "turn_sequence.h"
#include "unit_classes.h"

namespace hv {

namespace {

constexpr int SoundClick = 253;
constexpr std::uint8_t NoticeRefusedCell = 54;
constexpr int GroupMoveMarksWait = 800;

// The player's main units 60001..60089: never a rear cell, never 60090..60100.
bool IsOwnMainUnit(TUnitId id) { return IsPlayerUnit(id) && id < PlayerUnitBase + RearCellOffset; }

// Takes every member out of the group and redraws it unselected.
void DissolveGroup() {
  for (int i = 1; i <= GroupList.Count; ++i) {
    const TUnitId id = GroupList.Members[i];
    if (id == 0) continue;
    UnitTable[id].Selected = 0;
    RedrawUnit(id);
  }
  GroupList = TGroupList{};
  GroupMode = 0;
}

MapPress PlaceDeployUnit(int x, int y) {
  // MapLeftPress sends every nonzero DeploymentMode here, so a press in a mode other than 1 ends
  // as Ignored and never becomes a selection.
  if (DeploymentMode != 1 || DeployUnit == 0) return MapPress::Ignored;
  // OnMap has to come first: the byte casts would turn column 257 into column 1.
  if (!OnMap(x, y) || !CanDeployAt(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), OwnerPlayer)) {
    NoticeCode = NoticeRefusedCell;
    Host().ShowNotice();
    return MapPress::PlacementRefused;
  }
  const TUnitId id = DeployUnit;
  TUnitRecord& u = UnitTable[id];
  u.X = static_cast<std::uint8_t>(x);
  u.Y = static_cast<std::uint8_t>(y);
  // Under takes the cell's old content, so it must be read before the id overwrites the cell
  // below.
  u.Under = MapGrid[x][y];
  // Artillery and radars act from the next turn; aircraft can still act in this one.
  if (IsFixedClass(u.Class)) u.Acted = 1;
  MapGrid[x][y] = id;
  Host().UpdateMinimapCells(x, y, x, y);
  RedrawUnit(id);
  return CountOffPlacedUnit() ? MapPress::DeploymentEnded : MapPress::Placed;
}

int SquaredDistance(TUnitId id, int tx, int ty) {
  const TUnitRecord& u = UnitTable[id];
  return (u.X - tx) * (u.X - tx) + (u.Y - ty) * (u.Y - ty);
}

// The group is dissolved however the move ends, the end of the mission included.
struct GroupMoveScope {
  GroupMoveScope() = default;
  GroupMoveScope(const GroupMoveScope&) = delete;
  GroupMoveScope& operator=(const GroupMoveScope&) = delete;
  // Selected flags are not touched here; MoveMembers has already cleared them before the first
  // order can throw.
  ~GroupMoveScope() {
    GroupList = TGroupList{};
    GroupMode = 0;
  }
};

void DrawGroupMoveMarks(int tx, int ty, int n) {
  Host().DrawGroupMoveSquare(tx, ty);
  for (int i = 1; i <= n; ++i) Host().DrawGroupMoveLine(GroupList.Members[i]);
}

void MoveMembers(int tx, int ty) {
  GroupMoveScope scope;
  const int n = GroupList.Count;
  int lowX = 250, highX = 0, lowY = 250, highY = 0;
  for (int i = 1; i <= n; ++i) {
    const TUnitId id = GroupList.Members[i];
    if (id == 0) continue;
    const TUnitRecord& u = UnitTable[id];
    lowX = std::min<int>(lowX, u.X);
    highX = std::max<int>(highX, u.X);
    lowY = std::min<int>(lowY, u.Y);
    highY = std::max<int>(highY, u.Y);
  }
  // The centre is that of the bounding box, not the mean. Members in columns 10, 11 and 20 give cx
  // = 15 and offsets -5, -4 and 5, so a target column of 40 sends them to 35, 36 and 45.
  const int cx = (lowX + highX) / 2, cy = (lowY + highY) / 2;
  // An exchange sort, nearest first: which of two equally near units moves first is its doing.
  for (int i = 1; i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (SquaredDistance(GroupList.Members[i], tx, ty) > SquaredDistance(GroupList.Members[j], tx, ty)) {
        std::swap(GroupList.Members[i], GroupList.Members[j]);
      }
    }
  }
  for (int i = 1; i <= n; ++i) {
    const TUnitId id = GroupList.Members[i];
    TUnitRecord& u = UnitTable[id];
    int ox = u.X - cx, oy = u.Y - cy;
    // An offset that would leave the map is dropped for that axis alone. With tx = 3 and ox = -5
    // the member heads for column 3 itself, so members may end up sharing a destination.
    if (tx + ox < 1 || tx + ox > MapWidth) ox = 0;
    if (ty + oy < 1 || ty + oy > MapHeight) oy = 0;
    u.DestX = static_cast<std::uint8_t>(tx + ox);
    u.DestY = static_cast<std::uint8_t>(ty + oy);
    u.Selected = 0;
    RedrawUnit(id);
  }
  DrawGroupMoveMarks(tx, ty, n);
  Pause(GroupMoveMarksWait);
  DrawGroupMoveMarks(tx, ty, n);
  for (int i = 1; i <= n; ++i) {
    const TUnitId id = GroupList.Members[i];
    // Read at the member's own turn, because the orders of the members before it have run since
    // the list was sorted.
    if (UnitTable[id].Alive == 0) continue;
    // Mode 2 keeps a right press handled inside the order from starting a second group move, since
    // MapRightPress tests for 1.
    GroupMode = 2;
    SelectedUnit = id;
    ExecuteOrder(id);
    GroupMode = 1;
    // The members after one whose scan revealed an enemy keep their destinations but stay.
    if (NewContactSeen != 0) break;
  }
}

}  // namespace

MapPress MapLeftPress(int x, int y) {
  if (DeploymentMode != 0) return PlaceDeployUnit(x, y);
  if (OrderMode != 1 || !OnMap(x, y)) return MapPress::Ignored;
  const TMapValue v = MapGrid[x][y];
  if (IsPlayerUnit(v)) {
    // A rear cell holds the main unit's id plus RearCellOffset, so 60093 selects 60003.
    const auto id = static_cast<TUnitId>(v > PlayerUnitBase + RearCellOffset ? v - RearCellOffset : v);
    if (GroupList.Count > 0) {
      DissolveGroup();
    } else {
      // DeselectCurrentUnit is given no id, so it runs while SelectedUnit still names the old
      // unit.
      DeselectCurrentUnit();
    }
    SelectedUnit = id;
    UpdateRepairButton(id);
    // The record's position is passed, not the pressed cell, which may be the ship's rear cell.
    SelectCurrentUnit(UnitTable[id].X, UnitTable[id].Y);
    return MapPress::Selected;
  }
  DeselectCurrentUnit();
  if (GroupList.Count > 0) DissolveGroup();
  RubberBandActive = 1;
  return MapPress::BandStarted;
}

MapPress MapRightPress(int x, int y) {
  if (DeploymentMode != 0 || !OnMap(x, y)) return MapPress::Ignored;
  if (GroupMode == 1) {
    DeselectCurrentUnit();
    MoveGroup(x, y);
    return MapPress::GroupMoved;
  }
  bool moved = false;
  if (IsOwnMainUnit(SelectedUnit)) {
    const TMapValue v = MapGrid[x][y];
    // A cell with an enemy not yet visible counts as open, since refusing the move would give the
    // enemy away. A visible enemy blocks the move and leaves the press to FireOrderAtCell.
    const bool open = v < EnemyUnitBase || (v > EnemyUnitBase && UnitTable[v].Visible == 0);
    if (DecodeMapCell(x, y).Highlight != 0 && open) {
      UnitTable[SelectedUnit].DestX = static_cast<std::uint8_t>(x);
      UnitTable[SelectedUnit].DestY = static_cast<std::uint8_t>(y);
      ExecuteOrder(SelectedUnit);
      moved = true;
    }
  }
  // Read the cell again: the order (or a press handled inside its fire-order wait) changed it.
  if (FireOrderAtCell(x, y)) return MapPress::Fired;
  return moved ? MapPress::Moved : MapPress::Ignored;
}

BandRelease ReleaseBand(int x1, int y1, int x2, int y2) {
  if (RubberBandActive == 0) return BandRelease::NoBand;
  RubberBandActive = 0;
  // A drag that left the view gathers nothing beyond its last visible column and row.
  const int xa = std::max({std::min(x1, x2), ScrollX + 1, 1});
  // The corners may come in either order. With ScrollX = 10 the first visible column is 11, so a
  // drag from column 14 back to 5 gathers 11 to 14. If the low bound passes the high one, the
  // loops do nothing.
  const int xb = std::min({std::max(x1, x2), ScrollX + ViewColumns, MapWidth});
  const int ya = std::max({std::min(y1, y2), ScrollY + 1, 1});
  const int yb = std::min({std::max(y1, y2), ScrollY + ViewRows, MapHeight});
  GroupList = TGroupList{};
  for (int y = ya; y <= yb; ++y) {
    for (int x = xa; x <= xb; ++x) {
      const TMapValue v = MapGrid[x][y];
      // Rear cells fail the test, so a two-cell ship joins once, through its main cell. Once the
      // list is full, later units in row order are left out.
      if (!IsOwnMainUnit(v) || GroupList.Count >= GroupList.Members.High) continue;
      TUnitRecord& u = UnitTable[v];
      if (u.Acted != 0 || IsAircraftClass(u.Class)) continue;
      GroupList.Count = static_cast<std::uint16_t>(GroupList.Count + 1);
      GroupList.Members[GroupList.Count] = v;
      u.Selected = 1;
      RedrawUnit(v);
      GroupMode = 1;
    }
  }
  if (GroupList.Count > 0) return BandRelease::GroupFormed;
  GroupMode = 0;
  // GroupList is already empty here, so flags left from an earlier selection can only be found by
  // going through every player slot.
  for (int k = 1; k <= MaxPlayerUnits; ++k) {
    const auto id = static_cast<TUnitId>(PlayerUnitBase + k);
    TUnitRecord& u = UnitTable[id];
    if (u.Alive == 0 || u.Selected == 0) continue;
    u.Selected = 0;
    RedrawUnit(id);
  }
  SelectNextUnit();
  return BandRelease::NoneGathered;
}

void MoveGroup(int tx, int ty) {
  MoveMembers(tx, ty);
  // The scope inside MoveMembers has ended by now, so the next unit is selected with GroupMode
  // back at 0.
  if (MissionOver == 0) SelectNextUnit();
}

bool StandOrder() {
  Host().PlaySoundEffect(SoundClick);
  if (DeploymentMode != 0 || !IsOwnMainUnit(SelectedUnit) || OrderMode != 1 || GroupMode == 1) return false;
  TUnitRecord& u = UnitTable[SelectedUnit];
  if (u.Alive != 1 || u.Acted != 0) return false;
  // Standing is a move to the unit's own cell, so it takes the same path through ExecuteOrder as
  // any other order.
  u.DestX = u.X;
  u.DestY = u.Y;
  ExecuteOrder(SelectedUnit);
  return true;
}

bool RepairOrder() {
  Host().PlaySoundEffect(SoundClick);
  if (GroupMode == 1 || !IsOwnMainUnit(SelectedUnit)) return false;
  const TUnitId id = SelectedUnit;
  TUnitRecord& u = UnitTable[id];
  const TSupplySource supply = FindSupplySource(id);
  const int missing = ClassTable[u.Class].Shield + u.ShieldBonus - u.Shield;
  // With class shield 100, bonus 20 and shield 90, 30 points are missing; a source with 25 gives
  // 25. The floor of 0 keeps a shield above its maximum from being lowered.
  const int amount = std::max(0, std::min(supply.Points, missing));
  u.Shield = static_cast<std::uint8_t>(u.Shield + amount);
  Host().AddLogLine("           repaired for " + std::to_string(amount) + " armor");
  Host().AddLogLine(ClassTable[u.Class].Code.str() + " " + TrimmedName(u));
  Host().ShowUnitCard(id, true);
  Host().SetRepairEnabled(false);
  ShowMoveRange(id, 0);
  u.Acted = 1;
  Host().DrawStatusStrip();
  CheckMissionGoals();
  if (MissionOver != 0) EndMissionAndUnwind();
  // In mode 2 MoveMembers picks the next unit itself, so the selection must not move on here.
  if (GroupMode == 0) SelectNextUnit();
  return true;
}

}  // namespace hv
