#pragma once
// The battle window's deployment list (PBAVION), shown in place of the unit card while bought
// aircraft, artillery and radars wait to be put down by hand: one row per listed unit, the
// selection line, the deployment timer's notice, and the end of the deployment. The rules are the
// engine's (deployment_list.h, player_orders.h); this view draws and forwards.
// Every waiting unit is listed: up to ten rows fit above the selection line; a longer list shows
// nine rows a page and a tenth row that turns to the next page.
#include <vector>

#include "deployment_list.h"
#include "paint_box.h"
#include "player_orders.h"
#include "timer.h"

namespace hv {

class DeploymentView {
 public:
  // list: PBAVION; card: the unit card's panel it stands in for; timer: TMavion.
  DeploymentView(PaintBox& list, PaintBox& card, Timer& timer);
  DeploymentView(const DeploymentView&) = delete;
  DeploymentView& operator=(const DeploymentView&) = delete;

  // The timer's tick: once the battle window is active, the deployment notice (once).
  void TMavionTimer();
  // Shows the list in place of the card and draws its rows (not the selection line).
  void ShowDeploymentList();
  // A left press on the map while deploying: the list follows what the placement did.
  void AfterMapPress(MapPress press);
  // A click in the list, any button: picks the unit of the row, or turns the page.
  void PBAVIONMouseDown(int y);
  // The card comes back in place of the list.
  void EndDeployment();

  int Page() const { return page_; }
  int PageCount() const;

 private:
  // The unit's row on the page shown; show = false blanks it.
  void DrawDeploymentRow(TUnitId id, bool show);
  void DrawPageRow();
  int RowsPerPage() const;
  bool Paged() const;

  PaintBox& list_;
  PaintBox& card_;
  Timer& timer_;
  std::vector<TDeploymentRow> rows_;
  int page_ = 0;
};

}  // namespace hv
