#include "screen_state.h"

namespace hv {

std::int32_t ScrollX = 0, ScrollY = 0;
TUnitId SelectedUnit = 0;
std::uint8_t OrderMode = 0;
std::uint8_t GroupMode = 0;
TUnitId HoveredEnemy = 0;
std::uint8_t RubberBandActive = 0;
TGroupList GroupList;
std::uint8_t SelectionBlink = 0;
std::uint8_t MiniMapScale = 0;
std::int32_t MiniMapOffsetX = 0, MiniMapOffsetY = 0;
std::uint8_t DeploymentMode = 0;
TUnitId DeployUnit = 0;
std::uint8_t DeployPendingCount = 0;
std::uint8_t NoticeCode = 0;
std::uint8_t RangeCircleShown = 0;
std::uint8_t NewContactSeen = 0;
std::uint8_t EnemyPhaseActive = 0;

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
