/*
 * Lets the player choose the difficulty level and then opens the side selection. Each showing
 * resets the choice and hides the controls; the first painting draws the picture, brings the
 * controls back and draws the three sample panels. A click on a level writes the global Difficulty
 * at once, so OK has nothing left to store and only fills the scenario list and moves on.
 */
#include "difficulty_window.h"

#include <array>

#include "campaign_state.h"
#include "game_state.h"
#include "picture_cache.h"
#include "scenario_list.h"
#include "sound_effects.h"
#include "sprite_sheets.h"
#include "windows.h"

namespace hv {

namespace {
constexpr int kPanelCell = 42;
constexpr Color kPanelColour = Rgb(52, 55, 80);
constexpr Color kFrameColour = Rgb(128, 128, 128);
const char* const kBadgeSheet = "\\BMP\\MR_CIN.BMP";
const char* const kPicture = "\\BMP\\MENI\\QVlevel.JPG";

Font LevelFont(bool chosen) {
  return chosen ? Font{"Arial", PointsToPixels(14), true, false, false, clYellow}
                : Font{"Arial", PointsToPixels(10), true, false, false, clRed};
}
}  // namespace

TF130_TEKST::TF130_TEKST() {
  form.SetBorderless(true);
  form.SetColor(clBlack);
  for (SpeedButton* b : {&SBtCAD, &SBtCAP, &SBtADM}) {
    b->SetFlat(true);
    b->SetColor(clBlack);
  }
  LbTEZINA.SetFont({"Arial", 16, true, false, false, clYellow});
  SBtCAD.OnClick = [this] { SBtCADClick(); };
  SBtCAP.OnClick = [this] { SBtCAPClick(); };
  SBtADM.OnClick = [this] { SBtADMClick(); };
  Button1.OnClick = [this] { Button1Click(); };
  form.OnShow = [this] { FormShow(); };
  form.OnPaint = [this] { FormPaint(); };
}

// Each showing starts at CAPTAIN. A later activation of the same showing (an error box closing
// over it, the player coming back from another program) keeps the player's choice.
void TF130_TEKST::FormShow() {
  // Set before any painting of this showing, since the panels and all their items are placed from
  // it.
  PanelTop = PanelTopActive;
  LbTEZINA.SetVisible(false);
  ChooseLevel(Captain);
  // FormPaint shows them again once the background picture is drawn, so they don't appear ahead of
  // it.
  for (SpeedButton* b : {&SBtCAD, &SBtCAP, &SBtADM}) b->SetVisible(false);
}

void TF130_TEKST::FormPaint() {
  BuildRankBadgeList();
  form.GetCanvas().Draw(420, 280, CachedPicture(kPicture));
  for (SpeedButton* b : {&SBtCAD, &SBtCAP, &SBtADM}) b->SetVisible(true);
  LbTEZINA.SetVisible(true);
  DrawDifficultyPanels();
}

void TF130_TEKST::BuildRankBadgeList() {
  // The list is built once. If the sheet is empty the list stays empty, and the next painting
  // tries again.
  if (RankBadgeImages.Count() > 0) return;
  const Bitmap& sheet = CachedPicture(kBadgeSheet);
  if (sheet.Width() == 0) return;  // reported once by the cache
  // Badges are 15 pixels high and 16 apart, so the eight start at rows 0, 16 and so on to 112.
  for (int i = 0; i < 8; ++i) RankBadgeImages.Add(sheet, {0, 16 * i});
}

void TF130_TEKST::DrawDifficultyPanels() {
  Canvas& c = form.GetCanvas();
  c.pen = {kPanelColour, PenMode::Copy};
  c.brush = {kPanelColour, BrushStyle::Solid};
  for (int i = 1; i <= 3; ++i) {
    // Each panel is five cells square with a margin of 3 pixels, and the panels start six cells
    // apart. For i = 2 the left edge is 42 * 7 - 3 = 291 and the right edge 504 + 3 = 507.
    c.Rectangle(kPanelCell * (6 * i - 5) - 3, PanelTop - 3, 252 * i + 3, PanelTop + 213);
  }
  for (const TPanelItem& item : DifficultyPanelItems()) DrawPanelItem(item);
}

void TF130_TEKST::DrawPanelItem(const TPanelItem& item) {
  Canvas& c = form.GetCanvas();
  const TPanelItemPlace at = PlacePanelItem(item, PanelTop);
  switch (at.Kind) {
    case PanelItemKind::Unit:
      Pictures.UnitImages.Draw(c, at.X, at.Y, at.Image);
      // A negative RearImage means a unit of one cell; otherwise the rear half goes one cell below
      // the front.
      if (at.RearImage >= 0) Pictures.UnitImages.Draw(c, at.X, at.Y + kPanelCell, at.RearImage);
      break;
    case PanelItemKind::Frame:
      c.pen = {kFrameColour, PenMode::Copy, 3};
      // The clear brush leaves what is already drawn inside the frame visible.
      c.brush.style = BrushStyle::Clear;
      c.Rectangle(at.X, at.Y, at.X + 51, at.Y + 15);
      // The canvas keeps its pen between items, so the thick line is undone here.
      c.pen.width = 1;
      break;
    case PanelItemKind::Badge:
      RankBadgeImages.Draw(c, at.X, at.Y, at.Image);
      break;
  }
}

void TF130_TEKST::ChooseLevel(int level) {
  Difficulty = static_cast<std::uint8_t>(level);
  SBtCAD.SetFont(LevelFont(level == Cadet));
  SBtCAP.SetFont(LevelFont(level == Captain));
  SBtADM.SetFont(LevelFont(level == Admiral));
}

void TF130_TEKST::SBtCADClick() {
  PlaySoundEffect(253);
  ChooseLevel(Cadet);
}

void TF130_TEKST::SBtCAPClick() {
  PlaySoundEffect(253);
  ChooseLevel(Captain);
}

void TF130_TEKST::SBtADMClick() {
  PlaySoundEffect(253);
  ChooseLevel(Admiral);
}

void TF130_TEKST::Button1Click() {
  PlaySoundEffect(253);
  form.Close();
  // Filled before the next window opens, and after the level is final.
  FillScenarioList();
  Windows().F04_SIDE.form.ShowModal();
}

}  // namespace hv
