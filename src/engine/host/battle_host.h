#pragma once
// The one seam between the rules and the screen. The engine calls the battle screen only through
// this interface; the methods carry the names of the screen routines the rules call. Every method
// has a harmless default so that a host implements what it shows.
#include <cstdint>
#include <string>

#include "colors.h"

namespace hv {

// The rows of the unit card's figures.
enum class StatRow : std::uint8_t { Fire = 1, Shield, Speed, Energy };
// The boxes of a stat row: the card's, or the narrow ones drawn straight on the panel during fire.
enum class StatBarLayout : std::uint8_t { Card = 0, Narrow = 100 };

class BattleHost {
 public:
  virtual ~BattleHost() = default;

  // Compose one map cell into the cell bitmap: from a cell code, or a unit's cell (main or rear).
  virtual void DrawTerrainCell(std::uint16_t /*code*/, int /*x*/, int /*y*/) {}
  virtual void DrawUnit(std::uint16_t /*id*/) {}
  // Copy the composed cell bitmap to the tactical map view at pixel (px, py).
  virtual void CopyCellToView(int /*px*/, int /*py*/) {}

  // Busy wait that paces animation; the real host also flushes what was drawn.
  virtual void Pause(int /*ms*/) {}
  virtual void PlaySoundEffect(int /*code*/) {}
  // Insert a line at the top of the message list.
  virtual void AddLogLine(const std::string& /*text*/) {}
  // A modal message box with a fixed text.
  virtual void MessageBox(const std::string& /*text*/) {}

  // The battle window is the active window (timers and turn starts act only then).
  virtual bool IsBattleWindowActive() { return true; }
  // The unit card: draws the card of id, or blanks its place.
  virtual void ShowUnitCard(std::uint16_t /*id*/, bool /*show*/) {}
  virtual void DrawStatusStrip() {}
  // Redraw the whole tactical or strategic map view.
  virtual void DrawMapView() {}
  // The mini-map: the whole of it, its view frame (drawn twice = erased), or the cells a unit
  // left and entered (x2 = 0: no new cell).
  virtual void DrawMinimap() {}
  virtual void DrawMinimapFrame() {}
  virtual void UpdateMinimapCells(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}
  // The phase banner: caption and colours; visible = false hides it.
  virtual void SetBanner(const std::string& /*caption*/, Color /*background*/, Color /*text*/, bool /*visible*/) {}
  virtual void SetRepairEnabled(bool /*enabled*/) {}
  // The notice window: closed if open, then shown modally with the notice of NoticeCode.
  virtual void ShowNotice() {}
  // The mission has ended: clear the message log, close the battle window and show the
  // end-of-mission window modally.
  virtual void ShowEndOfMission() {}

  // The save and load dialogs: folder, suggested name and title; the chosen path, or empty when
  // the player cancels.
  virtual std::string AskSaveFileName(const std::string& /*folder*/, const std::string& /*suggested*/,
                                      const std::string& /*title*/) {
    return "";
  }
  virtual std::string AskOpenFileName(const std::string& /*folder*/, const std::string& /*title*/) { return ""; }

  // The range circle around a player unit, drawn in not-xor: a second call erases it. Rules call
  // hv::DrawRangeCircle (move_range.h), which decides who gets a circle; the host draws the
  // ellipse in RangeCircleBox(id).
  virtual void DrawRangeCircle(std::uint16_t /*id*/) {}
  // One stat row drawn directly on the unit-card panel.
  virtual void DrawStatBar(std::uint16_t /*id*/, StatRow /*stat*/, StatBarLayout /*layout*/) {}
  // Draws explosion frame 0..9 over the composed cell bitmap.
  virtual void DrawExplosionFrame(int /*frame*/) {}
  virtual void SetHQEnabled(bool /*enabled*/) {}
  // Captions of the production-point label (LBpare) and the hidden score label (LbSKOR).
  virtual void SetPointsLabel(const std::string& /*caption*/) {}
  virtual void SetScoreLabel(const std::string& /*caption*/) {}
  // Repaints the message list at once (no messages are handled during a shot).
  virtual void RepaintMessageLog() {}
  // The wait for the player's fire orders: handle pending window messages, blocking until at
  // least one arrives (never spinning). The engine calls it again while OrderMode is 2. When the
  // mission ended inside a handler it ran, it throws MissionEnded (orders.h) once that handler is done.
  // A host without a player to answer it raises a GameError rather than wait for ever.
  virtual void WaitForFireOrders();
  // Switches on the battle window's deployment timer (TMavion), which shows the deployment notice.
  virtual void EnableDeploymentTimer() {}
  // The marks of a group move, in red not-xor (a second call erases them): the 7 x 7-cell square
  // round the target cell, and the line from a member to its destination.
  virtual void DrawGroupMoveSquare(int /*tx*/, int /*ty*/) {}
  virtual void DrawGroupMoveLine(std::uint16_t /*id*/) {}
};

// The host in use; a silent one unless the screen or a test installed another. nullptr restores it.
BattleHost& Host();
void SetHost(BattleHost* host);

}  // namespace hv
