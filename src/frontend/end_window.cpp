/*
 * Shows how a mission ended and leads on from there. Activation fills the rank and score labels,
 * and painting draws the picture, flag, losses and medal that fit MissionResult. OK either
 * continues at once or, if the score earned a hall of fame place, opens a name entry; Enter stores
 * the name and shows the score table, and the second OK continues. Both ways end in
 * ContinueAfterMission, which closes the battle and this window and may queue the next campaign
 * mission. EndResultsVisible tells the painting whether the results or only the picture are
 * wanted.
 */
#include "end_window.h"

#include <string>

#include "battle_host.h"
#include "campaign_state.h"
#include "dialogs.h"
#include "end_of_mission.h"
#include "error_boundary.h"
#include "game_state.h"
#include "hall_of_fame.h"
#include "loss_summary.h"
#include "medals.h"
#include "picture_cache.h"
#include "rank_names.h"
#include "ranks.h"
#include "sound_effects.h"
#include "sprite_sheets.h"
#include "windows.h"

namespace hv {

namespace {

// Relies on the three victory grades being neighbouring values, with defeat and abort outside
// them.
bool Won() { return MissionResult >= ResultMinorVictory && MissionResult <= ResultMajorVictory; }

const char* ResultText(int result) {
  switch (result) {
    case ResultDefeat: return "DEFEAT";
    case ResultMinorVictory: return "MINOR VICTORY";
    case ResultVictory: return "VICTORY";
    case ResultMajorVictory: return "MAJOR VICTORY";
    default: return "MISSION ABORTED";
  }
}

const char* ResultPicture(int result) {
  if (result == ResultDefeat) return "\\BMP\\MENI\\GALAXY.JPG";
  if (result == ResultAborted) return "\\BMP\\MENI\\SKUP.JPG";
  return "\\BMP\\MENI\\victory.jpg";
}

// The next campaign mission, once nothing of the ended one is on the stack: its announcement,
// then its briefing, which sets it up.
void StartNextMission(const std::string& name) {
  // The caption has to be set before the notice is shown.
  Windows().F70_PORUKA.form.SetCaption(name);
  Host().ShowNotice();
  Windows().F08_UVOD.form.ShowModal();
}

}  // namespace

TF85_KRAJ::TF85_KRAJ() {
  form.SetBorderless(true);
  form.SetColor(clBlack);
  // The form sees keys before the focused control does, so its OnKeyDown hears Enter while the
  // player types in edIME.
  form.SetKeyPreview(true);
  const Font results{"Arial", 19, true, false, false, clBlue};
  for (Label* l : {&lbTEXT, &lbRANK, &lbmisSCORE, &LBcamSCORE}) {
    l->SetAutoSize(false);
    l->SetAlignment(Alignment::Center);
    // Stretched over the full 800 pixels, so that centred text stands in the middle of the window;
    // each label keeps its own height on the screen.
    l->SetBounds(0, l->Top(), 800, 24);
    l->SetFont(results);
  }
  SBttOK2.SetVisible(false);
  SHenter.SetPen(clNavy);
  SHenter.SetBrush({clNavy, BrushStyle::Solid});
  LBenter.SetFont({"Arial", 16, true, false, false, clYellow});
  LBenter.SetTransparent(false);
  LBenter.SetColor(clNavy);
  edIME.SetFont({"Courier New", 18, true, false, false, clYellow});
  edIME.SetColor(clNavy);
  edIME.SetText("Player 1");
  edIME.SetMaxLength(static_cast<int>(HallOfFameNameLength));
  // The casts give the list one element type; pointers to different control classes would not
  // deduce a common one.
  for (Control* c : {static_cast<Control*>(&SHenter), static_cast<Control*>(&LBenter), static_cast<Control*>(&edIME)})
    c->SetVisible(false);

  form.OnActivate = [this] { FormActivate(); };
  form.OnPaint = [this] { FormPaint(); };
  form.OnKeyDown = [this](int& key, ShiftState /*shift*/) { edIMEKeyPress(key); };
  SBtOK.OnClick = [this] { SBtOKClick(); };
  SBttOK2.OnClick = [this] { SBttOK2Click(); };
}

void TF85_KRAJ::FormActivate() {
  EndResultsVisible = true;
  // Hidden first, so each case below shows only the figures it has. An aborted mission shows none
  // of them and leaves here.
  for (Label* l : {&lbRANK, &lbmisSCORE, &LBcamSCORE}) l->SetVisible(false);
  if (MissionResult == ResultAborted) return;
  lbTEXT.SetVisible(true);
  lbRANK.SetVisible(true);
  const Color figures = MissionResult == ResultDefeat ? clYellow : clBlue;
  for (Label* l : {&lbRANK, &lbmisSCORE, &LBcamSCORE}) l->SetFontColor(figures);
  lbmisSCORE.SetVisible(true);
  // A single mission has its own rank and score; the campaign score stays hidden.
  if (GameKind != KindCampaign) {
    lbRANK.SetCaption("RANK: " + GetRankName(PlayerSide, ComputeMissionRank()));
    lbmisSCORE.SetCaption("SCORE: " + std::to_string(MissionScore));
    return;
  }
  // The rank is final only once the campaign is finished; until then the caption is empty.
  lbRANK.SetCaption(CampaignState.Finished != 0
                        ? "FINAL RANK: " + GetRankName(PlayerSide, ComputeCampaignRank())
                        : std::string());
  lbmisSCORE.SetCaption("MISSION SCORE: " + std::to_string(MissionScore));
  LBcamSCORE.SetCaption("CURRENT CAMPAIGN SCORE: " + std::to_string(CampaignState.CampaignScore));
  LBcamSCORE.SetVisible(true);
}

void TF85_KRAJ::FormPaint() {
  Canvas& canvas = form.GetCanvas();
  canvas.Draw(0, 0, CachedPicture(ResultPicture(MissionResult)));
  // False once the name is entered: the picture alone is then painted.
  if (!EndResultsVisible) return;
  Pictures.FlagImages.Draw(canvas, 369, 4, PlayerSide - 1);
  if (MissionResult != ResultAborted) DrawLossSummary(canvas);
  lbTEXT.SetCaption(ResultText(MissionResult));
  if (Won()) {
    // Built afresh at each painting and emptied in ContinueAfterMission.
    EndMedalImages = BuildMedalList();
    EndMedalImages.Draw(canvas, 362, 150, MedalOfResult(MissionResult));
  }
}

void TF85_KRAJ::SBtOKClick() {
  PlaySoundEffect(253);
  // Position 0 means no place was earned. Otherwise this OK button gives way to the name entry,
  // and the way on leads through Enter and the second button.
  if (EarnedHallOfFamePosition() == 0) {
    ContinueAfterMission();
    return;
  }
  SBtOK.SetVisible(false);
  edIME.SetText("");
  for (Control* c : {static_cast<Control*>(&SHenter), static_cast<Control*>(&LBenter), static_cast<Control*>(&edIME)})
    c->SetVisible(true);
  edIME.SetFocus();
}

void TF85_KRAJ::edIMEKeyPress(int& key) {
  // The form passes every key here, so all but Enter are ignored. The visibility test also stops a
  // second entry, since the field is hidden after the first.
  if (key != VK_RETURN || !edIME.Visible()) return;
  // The key is passed by reference; zero marks it as used.
  key = 0;
  // A name that is too long or empty leaves the field open for another try; the other two results
  // go on to the score table.
  switch (InsertHallOfFameEntry(GameKind, edIME.Text())) {
    case NameEntry::TooLong: ShowMessage("Maximum 15 characters"); return;
    case NameEntry::Empty: return;  // nothing to store: the entry stays open
    case NameEntry::Stored:
    case NameEntry::NoPlace: break;
  }
  for (Control* c : {static_cast<Control*>(&edIME), static_cast<Control*>(&lbRANK), static_cast<Control*>(&LBcamSCORE),
                     static_cast<Control*>(&lbmisSCORE), static_cast<Control*>(&lbTEXT),
                     static_cast<Control*>(&LBenter), static_cast<Control*>(&SHenter)})
    c->SetVisible(false);
  SBttOK2.SetVisible(true);
  // Must come before the Repaint, which reads it to leave out the results.
  EndResultsVisible = false;
  form.Repaint();
  // Makes the table show the list the name was just offered to, so it is set before the window
  // opens.
  ScoreTableKind = GameKind;
  Windows().F88_SKOR.form.ShowModal();
}

void TF85_KRAJ::SBttOK2Click() {
  PlaySoundEffect(253);
  SBttOK2.SetVisible(false);
  ContinueAfterMission();
}

void TF85_KRAJ::ContinueAfterMission() {
  // The prefix reaches the free function; without it the name would find this method.
  const TAfterMission after = hv::ContinueAfterMission();
  EndMedalImages.Clear();
  lbTEXT.SetVisible(true);
  SBtOK.SetVisible(true);
  Windows().Form1.form.Close();
  form.Close();
  if (after.Exit == AfterMissionExit::NextMission) {
    // The next mission waits until the calls of this ended one have returned. The name is copied
    // into the lambda because the local result is gone by then.
    AfterUnwinding([name = after.NextMissionName] { StartNextMission(name); });
  }
}

}  // namespace hv
