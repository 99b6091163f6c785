#pragma once
// State of the battle screen that the rules read and write: the view position, the selection,
// deployment, the notice to show and a few flags.
#include <cstdint>

#include "game_state.h"
#include "table.h"

namespace hv {

struct TGroupList {
  std::uint16_t Count = 0;
  Table<TUnitId, 1, 49> Members;
  bool operator==(const TGroupList&) const = default;
};

struct TScreenState {
  std::int32_t ScrollX = 0, ScrollY = 0;  // map cell left of / above the view's first cell

  // Selection.
  TUnitId SelectedUnit = 0;
  std::uint8_t OrderMode = 0;  // 1 during a scan, 2 while the player's fire order is awaited
  std::uint8_t GroupMode = 0;
  TUnitId HoveredEnemy = 0;
  std::uint8_t RubberBandActive = 0;
  TGroupList GroupList;
  std::uint8_t SelectionBlink = 0;

  // Mini-map scale and offsets.
  std::uint8_t MiniMapScale = 0;
  std::int32_t MiniMapOffsetX = 0, MiniMapOffsetY = 0;

  // Deployment of bought aircraft, artillery and radars.
  std::uint8_t DeploymentMode = 0;
  TUnitId DeployUnit = 0;
  std::uint8_t DeployPendingCount = 0;

  // What the notice window shows next.
  std::uint8_t NoticeCode = 0;

  std::uint8_t RangeCircleShown = 0;
  std::uint8_t NewContactSeen = 0;
  std::uint8_t EnemyPhaseActive = 0;

  bool operator==(const TScreenState&) const = default;
};

extern TScreenState Screen;

constinit inline auto& ScrollX = Screen.ScrollX;
constinit inline auto& ScrollY = Screen.ScrollY;
constinit inline auto& SelectedUnit = Screen.SelectedUnit;
constinit inline auto& OrderMode = Screen.OrderMode;
constinit inline auto& GroupMode = Screen.GroupMode;
constinit inline auto& HoveredEnemy = Screen.HoveredEnemy;
constinit inline auto& RubberBandActive = Screen.RubberBandActive;
constinit inline auto& GroupList = Screen.GroupList;
constinit inline auto& SelectionBlink = Screen.SelectionBlink;
constinit inline auto& MiniMapScale = Screen.MiniMapScale;
constinit inline auto& MiniMapOffsetX = Screen.MiniMapOffsetX;
constinit inline auto& MiniMapOffsetY = Screen.MiniMapOffsetY;
constinit inline auto& DeploymentMode = Screen.DeploymentMode;
constinit inline auto& DeployUnit = Screen.DeployUnit;
constinit inline auto& DeployPendingCount = Screen.DeployPendingCount;
constinit inline auto& NoticeCode = Screen.NoticeCode;
constinit inline auto& RangeCircleShown = Screen.RangeCircleShown;
constinit inline auto& NewContactSeen = Screen.NewContactSeen;
constinit inline auto& EnemyPhaseActive = Screen.EnemyPhaseActive;

// Back to the state of a new battle (part of ResetGame).
void ResetScreenState();

}  // namespace hv
