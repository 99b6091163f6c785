// The battle window's mouse on the map view and the two order buttons: pixels become map cells
// here, and the player's order rules decide what the press does.
#include <algorithm>
#include <string>

#include "U1_GLAVNI.h"
#include "battle_host.h"
#include "game_state.h"
#include "map_geometry.h"
#include "player_orders.h"
#include "screen_state.h"

namespace hv {

namespace {

constexpr int kHalfCell = CellSize / 2;

// Pixel p of an axis whose cells are size pixels wide, from origin: a pixel at or below 0 (the
// mouse held past the view's edge by a drag) is taken as 1, and the cell is kept on the map.
int CellOnAxis(int p, int size, int origin, int mapSize) {
  const int cell = origin + (std::max(p, 1) + size - 1) / size;
  return std::clamp(cell, 1, std::max(mapSize, 1));
}

TCell TacticalCell(int px, int py) {
  return {CellOnAxis(px, CellSize, ScrollX, MapWidth), CellOnAxis(py, CellSize, ScrollY, MapHeight)};
}

// The strategic view draws a 24-cell axis 42 pixels in; the cell under the mouse follows the picture.
TCell StrategicCell(int px, int py) {
  const TViewOrigin o = ViewOrigin(ViewMode::Strategic);
  const int marginX = MapWidth == 24 ? CellSize : 0, marginY = MapHeight == 24 ? CellSize : 0;
  return {CellOnAxis(px - marginX, kHalfCell, o.X, MapWidth), CellOnAxis(py - marginY, kHalfCell, o.Y, MapHeight)};
}

TUnitId MainId(TMapValue v) { return static_cast<TUnitId>(v > EnemyUnitBase + RearCellOffset ? v - RearCellOffset : v); }

}  // namespace

void TForm1::DrawBand() {
  Canvas& c = EKR.GetCanvas();
  const Pen pen = c.pen;
  const Brush brush = c.brush;
  c.pen = {clBlack, PenMode::NotXor};
  c.brush.style = BrushStyle::Clear;
  c.Rectangle(std::min(BandOrigin.x, BandCorner.x), std::min(BandOrigin.y, BandCorner.y),
              std::max(BandOrigin.x, BandCorner.x) + 1, std::max(BandOrigin.y, BandCorner.y) + 1);
  c.pen = pen;
  c.brush = brush;
}

void TForm1::EKRMouseDown(MouseButton button, ShiftState /*shift*/, int x, int y) {
  if (CurrentView != ViewMode::Tactical) return;
  const TCell cell = TacticalCell(x, y);
  if (button == MouseButton::Left && (OrderMode == 1 || DeploymentMode != 0)) {
    const MapPress press = MapLeftPress(cell.X, cell.Y);
    if (press == MapPress::BandStarted) {
      BandOrigin = BandCorner = {x, y};
      DrawBand();
    }
    deployment.AfterMapPress(press);
  } else if (button == MouseButton::Right) {
    MapRightPress(cell.X, cell.Y);
  }
}

void TForm1::EKRMouseMove(ShiftState /*shift*/, int x, int y) {
  const TCell cell = CurrentView == ViewMode::Tactical ? TacticalCell(x, y) : StrategicCell(x, y);
  if (RubberBandActive != 0) {
    DrawBand();
    BandCorner = {x, y};
    DrawBand();
  }
  if (DeploymentMode == 0) {
    const TMapValue v = MapGrid[cell.X][cell.Y];
    if (v > EnemyUnitBase && UnitTable[v].Visible == 1) {
      const TUnitId id = MainId(v);
      if (id != HoveredEnemy) {
        HoveredEnemy = id;
        Host().ShowUnitCard(id, true);
      }
    } else if (v <= EnemyUnitBase && HoveredEnemy != 0) {
      Host().ShowUnitCard(HoveredEnemy, false);
      HoveredEnemy = 0;
    }
  }
  status.lbX.SetCaption(std::to_string(cell.X));
  status.lbY.SetCaption(std::to_string(cell.Y));
  status.lbT.SetCaption(std::to_string(TurnNumber) + ". turn");
  T1SKROL.SetEnabled(false);
}

void TForm1::EKRMouseUp(MouseButton /*button*/, ShiftState /*shift*/, int x, int y) {
  if (RubberBandActive == 0) return;
  DrawBand();
  const TCell from = TacticalCell(BandOrigin.x, BandOrigin.y), to = TacticalCell(x, y);
  if (ReleaseBand(from.X, from.Y, to.X, to.Y) == BandRelease::GroupFormed) card.ShowGroupList();
}

void TForm1::btSTANDClick() { StandOrder(); }

void TForm1::BtREPAIRClick() { RepairOrder(); }

}  // namespace hv
