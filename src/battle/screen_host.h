#pragma once
// The one screen host of the program: the engine reaches every screen through it, and each call
// goes on, in one line, to the view that owns it (map view, mini-map, unit card, status
// panel and strip, message log).
#include "U1_GLAVNI.h"
#include "battle_host.h"
#include "notice_window.h"
#include "status_strip.h"

namespace hv {

class ScreenHost : public BattleHost {
 public:
  // notice: the notice window, made by the windows' owner; without it no notice shows.
  explicit ScreenHost(TForm1& battle, TF70_PORUKA* notice = nullptr) : battle_(battle), notice_(notice) {}

  void DrawTerrainCell(std::uint16_t code, int x, int y) override { battle_.mapView.DrawTerrainCell(code, x, y); }
  void DrawUnit(std::uint16_t id) override { battle_.mapView.DrawUnit(id); }
  void CopyCellToView(int px, int py) override { battle_.mapView.CopyCellToView(px, py); }
  void DrawMapView() override { battle_.mapView.DrawMapView(); }
  void DrawExplosionFrame(int frame) override { battle_.mapView.DrawExplosionFrame(frame); }
  void DrawRangeCircle(std::uint16_t id) override { battle_.mapView.DrawRangeCircle(id); }
  void DrawGroupMoveSquare(int tx, int ty) override { battle_.mapView.DrawGroupMoveSquare(tx, ty); }
  void DrawGroupMoveLine(std::uint16_t id) override { battle_.mapView.DrawGroupMoveLine(id); }

  void DrawMinimap() override { battle_.minimap.DrawMinimap(); }
  void DrawMinimapFrame() override { battle_.minimap.DrawMinimapFrame(); }
  void UpdateMinimapCells(int x1, int y1, int x2, int y2) override {
    battle_.minimap.UpdateMinimapCells(x1, y1, x2, y2);
  }

  void ShowUnitCard(std::uint16_t id, bool show) override { battle_.card.ShowUnitCard(id, show); }
  void DrawStatBar(std::uint16_t id, StatRow stat, StatBarLayout layout) override {
    battle_.card.DrawStatBar(id, stat, layout);
  }
  void DrawStatusStrip() override { hv::DrawStatusStrip(battle_.form.GetCanvas()); }

  void SetBanner(const std::string& caption, Color background, Color text, bool visible) override {
    battle_.status.SetBanner(caption, background, text, visible);
  }
  void SetRepairEnabled(bool enabled) override { battle_.status.SetRepairEnabled(enabled); }
  void SetHQEnabled(bool enabled) override { battle_.status.SetHQEnabled(enabled); }
  void SetPointsLabel(const std::string& caption) override { battle_.status.SetPointsLabel(caption); }
  void SetScoreLabel(const std::string& caption) override { battle_.status.SetScoreLabel(caption); }

  void AddLogLine(const std::string& text) override { battle_.log.AddLogLine(text); }
  void RepaintMessageLog() override { battle_.log.RepaintMessageLog(); }

  void EnableDeploymentTimer() override { battle_.TMavion.SetEnabled(true); }
  bool IsBattleWindowActive() override { return battle_.form.Active(); }

  // Shows what was drawn, then spins.
  void Pause(int ms) override;
  void PlaySoundEffect(int code) override;
  void MessageBox(const std::string& text) override;
  // Closes the notice if it is open (its modal loop may still be on the stack) and shows the
  // notice of NoticeCode modally over the battle window drawn afresh; the map view is shown again
  // when it closes.
  void ShowNotice() override;
  std::string AskSaveFileName(const std::string& folder, const std::string& suggested,
                              const std::string& title) override;
  std::string AskOpenFileName(const std::string& folder, const std::string& title) override;
  // Clears the log, closes the battle window and shows the end window (Windows().F85_KRAJ) modally.
  void ShowEndOfMission() override;
  // Handles the player's input until a handler ends the wait; a mission that ended meanwhile
  // unwinds the order that waited.
  void WaitForFireOrders() override;

 private:
  TForm1& battle_;
  TF70_PORUKA* notice_;
};

}  // namespace hv
