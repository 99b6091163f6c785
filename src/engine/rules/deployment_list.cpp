/*
 * Runs the placing by hand of aircraft and fixed units. PrepareDeploymentList marks the waiting
 * units, PickDeploymentRow makes one of them DeployUnit, and CountOffPlacedUnit recounts after
 * each placement. Deployment ends when none is left, or when no allowed cell remains and the rest
 * are refunded. MarkCode keeps a unit in the list after it has been placed.
 */
#include "deployment_list.h"

#include "battle_host.h"
#include "deployment_rules.h"
#include "points.h"
#include "screen_state.h"
#include "unit_classes.h"
#include "unit_creation.h"

namespace hv {

namespace {

constexpr std::uint8_t NoticeDeploymentComplete = 51;
constexpr std::uint8_t NoticeHowToDeploy = 52;
constexpr std::uint8_t NoticeNoFreeArea = 250;

bool IsHandPlacedClass(int c) { return IsAircraftClass(c) || IsFixedClass(c); }

TUnitId PlayerSlot(int k) { return static_cast<TUnitId>(PlayerUnitBase + k); }

// X = 0 marks a unit that exists but has no cell yet.
bool IsWaiting(const TUnitRecord& u) { return u.Alive == 1 && u.X == 0 && IsHandPlacedClass(u.Class); }

std::vector<TDeploymentRow> ListedRows() {
  std::vector<TDeploymentRow> rows;
  for (int k = 1; k <= MaxPlayerUnits; ++k) {
    const TUnitRecord& u = UnitTable[PlayerSlot(k)];
    // Placed units keep their row with Waiting false, so row numbers stay the same while the
    // player works down the list.
    if (u.MarkCode == 1 && IsHandPlacedClass(u.Class)) rows.push_back({PlayerSlot(k), IsWaiting(u)});
  }
  return rows;
}

void ShowNotice(std::uint8_t code) {
  NoticeCode = code;
  Host().ShowNotice();
}

// The way out of a deployment that could never end: the units still waiting are not made after
// all, and the player gets their prices back.
bool ReturnUndeployableUnits() {
  const std::vector<TUnitId> waiting = WaitingForDeployment();
  if (waiting.empty() || HasAllowedDeploymentCell()) return false;
  ShowNotice(NoticeNoFreeArea);
  // The loop runs over a copy of the ids, so clearing Alive does not disturb it.
  for (TUnitId id : waiting) {
    TUnitRecord& u = UnitTable[id];
    ProductionPoints += ClassTable[u.Class].Price;
    u.Alive = 0;
    u.MarkCode = 0;
  }
  DeployUnit = 0;
  DeployPendingCount = 0;
  // Recounted only after the Alive flags are cleared, so that the returned units drop out.
  CountPlayerUnits();
  ShowPointsAndScore();
  EndDeployment();
  return true;
}

}  // namespace

std::vector<TUnitId> WaitingForDeployment() {
  std::vector<TUnitId> ids;
  for (int k = 1; k <= MaxPlayerUnits; ++k)
    if (IsWaiting(UnitTable[PlayerSlot(k)])) ids.push_back(PlayerSlot(k));
  return ids;
}

std::vector<TDeploymentRow> PrepareDeploymentList() {
  Host().SetHQEnabled(false);
  const std::vector<TUnitId> waiting = WaitingForDeployment();
  for (TUnitId id : waiting) UnitTable[id].MarkCode = 1;
  DeployPendingCount = static_cast<std::uint8_t>(waiting.size());
  return ListedRows();
}

TUnitId PickDeploymentRow(int row) {
  if (DeploymentMode == 0) return 0;
  const std::vector<TDeploymentRow> rows = ListedRows();
  // Rows count from 1; a row outside the list or already placed gives 0 and leaves DeployUnit as
  // it was.
  if (row < 1 || row > static_cast<int>(rows.size())) return 0;
  const TDeploymentRow& r = rows[static_cast<std::size_t>(row - 1)];
  if (!r.Waiting) return 0;
  DeployUnit = r.Id;
  return r.Id;
}

// Returns true when this placement ended the deployment, whether completed or broken off with a
// refund.
bool CountOffPlacedUnit() {
  DeployUnit = 0;
  const std::size_t left = WaitingForDeployment().size();
  DeployPendingCount = static_cast<std::uint8_t>(left);
  if (left == 0) {
    EndDeployment();
    return true;
  }
  return ReturnUndeployableUnits();
}

bool DeploymentTimerTick() {
  if (DeploymentMode == 0 || !Host().IsBattleWindowActive()) return false;
  ShowNotice(NoticeHowToDeploy);
  ReturnUndeployableUnits();
  return true;
}

void EndDeployment() {
  DeploymentMode = 0;
  DeployUnit = 0;
  Host().SetHQEnabled(true);
  ShowNotice(NoticeDeploymentComplete);
  // The marks go last, so the list still has its rows while the notice is showing.
  for (const TDeploymentRow& r : ListedRows()) UnitTable[r.Id].MarkCode = 0;
}

}  // namespace hv
