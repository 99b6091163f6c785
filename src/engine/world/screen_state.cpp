#include "screen_state.h"

namespace hv {

constinit TScreenState Screen;

void ResetScreenState() {
  ScrollX = 0;
  ScrollY = 0;
  SelectedUnit = 0;
  RubberBandActive = 0;
  GroupList = TGroupList{};
  MiniMapScale = 0;
  MiniMapOffsetX = 0;
  MiniMapOffsetY = 0;
  DeploymentMode = 0;
  DeployUnit = 0;
  DeployPendingCount = 0;
  OrderMode = 0;
  GroupMode = 0;
  HoveredEnemy = 0;
  NoticeCode = 0;
  RangeCircleShown = 0;
}

}  // namespace hv
