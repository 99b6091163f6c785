#include "screen_host.h"

#include "application.h"
#include "dialogs.h"
#include "error_boundary.h"
#include "mission_end.h"
#include "pause.h"
#include "sound_effects.h"
#include "windows.h"

namespace hv {

void ScreenHost::Pause(int ms) {
  FlushPaint();
  BusyWait(ms);
}

void ScreenHost::PlaySoundEffect(int code) { hv::PlaySoundEffect(code); }

void ScreenHost::MessageBox(const std::string& text) { ShowMessage(text); }

void ScreenHost::ShowNotice() {
  if (!notice_) return;
  notice_->form.Close();
  // The first turn's notice comes before the battle window's first paint: drawn now, the battle
  // stands behind the notice instead of an empty window or the battle played before.
  battle_.form.Repaint();
  notice_->form.ShowModal();
  battle_.EKR.Repaint();
}

std::string ScreenHost::AskSaveFileName(const std::string& folder, const std::string& suggested,
                                        const std::string& title) {
  return hv::AskSaveFileName({.title = title, .folder = folder, .fileName = suggested});
}

std::string ScreenHost::AskOpenFileName(const std::string& folder, const std::string& title) {
  return hv::AskOpenFileName({.title = title, .folder = folder, .fileName = ""});
}

void ScreenHost::ShowEndOfMission() {
  battle_.log.Clear();
  battle_.form.Close();
  Windows().F85_KRAJ.form.ShowModal();
}

void ScreenHost::WaitForFireOrders() {
  const unsigned endsBefore = MissionEndsCaught();
  WaitMessage();
  // The end-of-mission window may already have reset the game: the caught end is what tells.
  if (MissionEndsCaught() != endsBefore || MissionOver != 0 || Terminated()) throw MissionEnded{};
}

}  // namespace hv
