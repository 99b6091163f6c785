#include "screen_host.h"

#include "application.h"
#include "dialogs.h"
#include "mission_end.h"
#include "mission_goals.h"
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
  notice_->form.ShowModal();
  battle_.EKR.Repaint();
}

std::string ScreenHost::AskSaveFileName(const std::string& folder, const std::string& suggested,
                                        const std::string& title) {
  return hv::AskSaveFileName({.title = title, .folder = folder, .fileName = suggested});
}

void ScreenHost::ShowEndOfMission() {
  battle_.log.Clear();
  battle_.form.Close();
  Windows().F85_KRAJ.form.ShowModal();
}

void ScreenHost::WaitForFireOrders() {
  // The end window resets the game before the handler that ended the mission returns here.
  const std::uint32_t ended = EndedMissionCount();
  WaitMessage();
  if (MissionOver != 0 || EndedMissionCount() != ended || Terminated()) throw MissionEnded{};
}

}  // namespace hv
