/*
 * Builds the main menu and turns its buttons into changes of the game's state followed by the
 * opening of another window. The buttons that start or load a game share one path: sound, then the
 * RoadOpen check, then the state, then the next window. That window reads what was set, so the
 * state has to be complete before it opens. The first activation also loads the graphics.
 */
#include "menu_window.h"

#include <array>
#include <filesystem>

#include "ai_groups.h"
#include "application.h"
#include "battle_host.h"
#include "dialogs.h"
#include "display_mode.h"
#include "game_folder.h"
#include "game_state.h"
#include "hall_of_fame.h"
#include "save_game.h"
#include "screen_state.h"
#include "shell_mail.h"
#include "sprite_sheets.h"
#include "start_up.h"
#include "unit_classes.h"
#include "version.h"
#include "windows.h"

namespace hv {

namespace {

constexpr int AboutNotice = 53;
const char* const HelpPage = "\\help\\help.htm";

}  // namespace

TF2_MENI::TF2_MENI() {
  form.SetBorderless(true);
  form.SetPlacement(Placement::Maximized);
  form.SetColor(clBlack);
  form.SetFont({"Times New Roman", 12, true, false, false, clBlack});
  Shape3.SetPen(clLime);
  Shape3.SetBrush({clLime, BrushStyle::Solid});
  StyleLabel(lbVERZIJA, 15, clRed);
  lbVERZIJA.SetCaption(std::string(VersionText));

  const std::array<SpeedButton*, 9> buttons{&BTsSCEN, &SBtCAMP, &SBtDEATH, &SBtLOAD, &sbtTUTOR,
                                            &SBtHELP, &sbSKOR,  &SBtABOUT, &SBtEXIT};
  for (SpeedButton* b : buttons) {
    b->SetFlat(true);
    b->SetColor(clBlack);
    b->SetFont({"Arial", 15, true, false, false, b == &BTsSCEN || b == &SBtEXIT ? clRed : clYellow});
  }

  form.OnActivate = [this] { FormActivate(); };
  form.OnPaint = [this] { FormPaint(); };
  // The window manager's close is the way out too.
  form.OnCloseRequest = [this] { SBtEXITClick(); };
  BTsSCEN.OnClick = [this] { BTsSCENClick(); };
  SBtCAMP.OnClick = [this] { SBtCAMPClick(); };
  SBtDEATH.OnClick = [this] { SBtDEATHClick(); };
  SBtLOAD.OnClick = [this] { SBtLOADClick(); };
  sbtTUTOR.OnClick = [this] { sbtTUTORClick(); };
  SBtHELP.OnClick = [this] { SBtHELPClick(); };
  sbSKOR.OnClick = [this] { sbSKORClick(); };
  SBtABOUT.OnClick = [this] { SBtABOUTClick(); };
  SBtEXIT.OnClick = [this] { SBtEXITClick(); };
}

void TF2_MENI::FormActivate() {
  // The modal call returns only when the splash has closed, so the loading below comes after it.
  // The flag PicturesLoaded keeps later activations from loading the graphics again.
  if (SplashShown == 0) Windows().F0_KARA.form.ShowModal();
  if (PicturesLoaded == 0) {
    LoadGraphics();
    PicturesLoaded = 1;
  }
}

void TF2_MENI::FormPaint() {
  lbVERZIJA.SetCaption(std::string(VersionText));
  Canvas& c = form.GetCanvas();
  DrawPicture(c, 15, 0, "\\BMP\\MENI\\QVmeni.bmp");
  DrawEmblems(c);
}

bool TF2_MENI::RoadOpen() {
  TWindows& w = Windows();
  // The first visible window in this order is the one brought forward. Calling this is therefore
  // more than a test: callers must return when it gives true.
  for (Form* f : {&w.F130_TEKST.form, &w.F04_SIDE.form, &w.F08_UVOD.form, &w.F6_KUPI.form}) {
    if (f->Visible()) {
      f->Show();
      return true;
    }
  }
  return false;
}

void TF2_MENI::StartNewGame(std::uint8_t kind) {
  Host().PlaySoundEffect(253);
  // The check stands before any change of state, so a click during an open road cannot alter the
  // game kind or the selection window that road is using.
  if (RoadOpen()) return;
  Windows().Form1.status.sbtSTR.SetCaption("STR");
  Windows().F04_SIDE.SetUpForGame(kind);
  MissionOver = 0;
  GameKind = kind;
  ScenarioNumber = 1;
  Windows().F130_TEKST.Tag = 0;
  Windows().F130_TEKST.form.ShowModal();
}

void TF2_MENI::BTsSCENClick() { StartNewGame(KindMission); }

void TF2_MENI::SBtDEATHClick() { StartNewGame(KindDeathMatch); }

void TF2_MENI::SBtCAMPClick() {
  Host().PlaySoundEffect(253);
  // This check matters most for the campaign, whose next window leaves the menu's buttons within
  // reach: a second click ends here and raises the open window.
  if (RoadOpen()) return;
  Windows().Form1.status.sbtSTR.SetCaption("STR");
  Windows().F04_SIDE.SetUpForGame(KindCampaign);
  MissionOver = 0;
  GameKind = KindCampaign;
  Windows().F130_TEKST.Tag = 0;
  // Not modal: the menu stays usable while the difficulty screen is open.
  Windows().F130_TEKST.form.Show();
}

void TF2_MENI::SBtLOADClick() {
  Host().PlaySoundEffect(253);
  if (RoadOpen()) return;
  Windows().Form1.status.sbtSTR.SetCaption("STR");
  BuildClassTable();
  // A load that returns false stays in the menu with MissionOver and the two loading flags
  // unchanged. The class table has been rebuilt by then all the same.
  if (!LoadGame()) return;
  MissionOver = 0;
  BattleJustLoaded = 1;
  ResumingSavedGame = 1;
  // The groups are built from the loaded game, so this has to follow LoadGame and precede the
  // briefing.
  BuildAIGroups();
  Windows().F08_UVOD.form.ShowModal();
}

void TF2_MENI::sbtTUTORClick() {
  Host().PlaySoundEffect(253);
  Windows().FTUTOR.ShowTutorial();
}

void TF2_MENI::SBtHELPClick() {
  Host().PlaySoundEffect(253);
  const std::filesystem::path page = GamePath(HelpPage);
  // The file is checked first so that a missing page and a missing program to open it give
  // different messages.
  if (!std::filesystem::exists(page)) {
    ShowMessage("THE HELP PAGE " + page.string() + " IS MISSING");
  } else if (!OpenWithDesktop(page.string())) {
    ShowMessage("NO PROGRAM TO OPEN THE HELP PAGE " + page.string());
  }
}

void TF2_MENI::sbSKORClick() {
  Host().PlaySoundEffect(253);
  // Set before the window opens, because its first paint reads the kind; each visit from the menu
  // thus starts with the same table.
  ScoreTableKind = 1;
  Windows().F88_SKOR.form.ShowModal();
}

void TF2_MENI::SBtABOUTClick() {
  Host().PlaySoundEffect(253);
  // The notice window is shared, so the code that selects its text has to be set before it is
  // shown.
  NoticeCode = AboutNotice;
  Windows().F70_PORUKA.form.ShowModal();
}

void TF2_MENI::SBtEXITClick() {
  Host().PlaySoundEffect(253);
  RestoreDisplayMode();
  Windows().Form1.form.Close();
  Terminate();
}

}  // namespace hv
