#pragma once
// State of the battle screen that the rules read and write: the view position, the selection,
// deployment, the notice to show and a few flags.
#include <cstdint>

#include "game_state.h"
#include "table.h"

namespace hv {

extern std::int32_t ScrollX, ScrollY;  // map cell left of / above the view's first cell

// Selection.
extern TUnitId SelectedUnit;
extern std::uint8_t OrderMode;  // 1 during a scan, 2 while the player's fire order is awaited
extern std::uint8_t GroupMode;
extern TUnitId HoveredEnemy;
extern std::uint8_t RubberBandActive;
struct TGroupList {
  std::uint16_t Count = 0;
  Table<TUnitId, 1, 49> Members;
};
extern TGroupList GroupList;
extern std::uint8_t SelectionBlink;

// Mini-map scale and offsets.
extern std::uint8_t MiniMapScale;
extern std::int32_t MiniMapOffsetX, MiniMapOffsetY;

// Deployment of bought aircraft, artillery and radars.
extern std::uint8_t DeploymentMode;
extern TUnitId DeployUnit;
extern std::uint8_t DeployPendingCount;

// What the notice window shows next.
extern std::uint8_t NoticeCode;

extern std::uint8_t RangeCircleShown;
extern std::uint8_t NewContactSeen;
extern std::uint8_t EnemyPhaseActive;

// Back to the state of a new battle (part of ResetGame).
void ResetScreenState();

}  // namespace hv
