#pragma once
// The one seam between the rules and the screen. The engine calls the battle screen only through
// this interface; the methods carry the names of the screen routines the rules call. Every method
// has a harmless default so that a host implements what it shows.
#include <cstdint>
#include <string>

namespace hv {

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
};

// The host in use; a silent one unless the screen or a test installed another. nullptr restores it.
BattleHost& Host();
void SetHost(BattleHost* host);

}  // namespace hv
