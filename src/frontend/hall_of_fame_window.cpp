/*
 * Paints one hall of fame table at a time and lets the player switch, clear or submit tables.
 * ScoreTableKind is the shared state: the buttons set it and ask for a repaint, and FormPaint
 * reads the table afresh and draws it over the background. FormActivate has to run before rows
 * with medals are drawn, because it fills the image list they are taken from.
 */
#include "hall_of_fame_window.h"

#include <string>

#include "dialogs.h"
#include "display_mode.h"
#include "game_state.h"
#include "hall_of_fame.h"
#include "medals.h"
#include "picture_cache.h"
#include "random.h"
#include "rank_names.h"
#include "sound_effects.h"
#include "sprite_sheets.h"
#include "windows.h"

namespace hv {

namespace {

constexpr int RowPitch = 34;

const char* TableName(std::uint8_t kind) {
  switch (kind) {
    case KindDeathMatch: return "DEATH MATCH";
    case KindMission: return "MISSION";
    default: return "CAMPAIGN";
  }
}

const char* ClearName(std::uint8_t kind) {
  switch (kind) {
    case KindDeathMatch: return "Death Match";
    case KindMission: return "Mission";
    default: return "Campaign";
  }
}

// The background of the player's side; a side with none shows the window's black.
const char* SidePicture(int side) {
  switch (side) {
    case 1: return "\\BMP\\MENI\\VICTORY.JPG";
    case 2: return "\\BMP\\MENI\\QVMOON.JPG";
    case 3: return "\\BMP\\MENI\\SKUP.JPG";
    case 4: return "\\BMP\\MENI\\QVMEN1.JPG";
    default: return nullptr;
  }
}

}  // namespace

TF88_SKOR::TF88_SKOR() {
  form.SetBorderless(true);
  form.SetColor(clBlack);
  Label1.SetFont({"Arial", 24, true, false, false, clYellow});
  lbIME.SetFont({"Arial", 19, true, false, false, clRed});
  btDM.SetHint("DEATH-MATCH SCORE TABLE");
  ctMIS.SetHint("MISSION SCORE TABLE");
  btCAM.SetHint("CAMPAIGN SCORE TABLE");

  form.OnActivate = [this] { FormActivate(); };
  form.OnPaint = [this] { FormPaint(); };
  btOK.OnClick = [this] { btOKClick(); };
  btCLEAN.OnClick = [this] { btCLEANClick(); };
  btDM.OnClick = [this] { btDMClick(); };
  ctMIS.OnClick = [this] { ctMISClick(); };
  btCAM.OnClick = [this] { btCAMClick(); };
  btSUBMIT.OnClick = [this] { btSUBMITClick(); };
}

void TF88_SKOR::FormActivate() {
  HallOfFameMedalImages = BuildMedalList();
  btCLEAN.SetVisible(true);
}

void TF88_SKOR::FormPaint() {
  Canvas& canvas = form.GetCanvas();
  // With no side chosen, a side from 1 to 4 is drawn at random, matching the cases of SidePicture.
  // The draw is repeated at each paint, so the background can change when another table is shown.
  const int side = PlayerSide != 0 ? PlayerSide : static_cast<int>(FreshRandom(4)) + 1;
  if (const char* picture = SidePicture(side)) canvas.Draw(0, 0, CachedPicture(picture));
  const Bitmap& emblem = CachedPicture("\\BMP\\MENI\\QVZNAK.BMP");
  // The transparency is set on a copy, so the bitmap held by the picture cache stays as it was
  // loaded.
  Bitmap seeThrough = emblem;
  seeThrough.SetTransparent(true);
  canvas.StretchDraw({10, 5, 10 + emblem.Width() / 2, 5 + emblem.Height() / 2}, seeThrough);
  lbIME.SetCaption(TableName(ScoreTableKind));
  DrawHallOfFameTable(ScoreTableKind);
}

void TF88_SKOR::DrawHallOfFameTable(std::uint8_t kind) {
  ReadHallOfFame(kind);
  Canvas& canvas = form.GetCanvas();
  canvas.pen = {clSilver, PenMode::Copy};
  canvas.brush = {clSilver, BrushStyle::Solid};
  // Band 0 lies behind the headings and the others behind the rows. Each is 17 high, half the
  // pitch, which leaves equal gaps: band 1 covers y 100 to 117 and band 2 starts at 134.
  for (int i = 0; i <= HallOfFameSize; ++i) canvas.FillRect({2, 66 + RowPitch * i, 798, 83 + RowPitch * i});

  // From here text is drawn without a background of its own, so the silver bands stay visible
  // behind it.
  canvas.brush.style = BrushStyle::Clear;
  canvas.font = {"Arial", ScaledFontPixels(9), true, false, false, clRed};
  canvas.TextOut(22, 66, "NAME");
  canvas.TextOut(150, 66, "MISSION");
  canvas.TextOut(283, 66, "MEDAILS");
  canvas.TextOut(625, 66, "SCORE");
  canvas.TextOut(683, 66, "RANK");

  const Font numbers{"Times New Roman", ScaledFontPixels(10), false, false, false, clRed};
  for (int r = 1; r <= HallOfFameSize; ++r) {
    canvas.font = numbers;
    canvas.TextOut(3, 68 + RowPitch * r, std::to_string(r));
  }
  for (int r = 1; r <= HallOfFameSize; ++r) {
    const THallOfFameRecord& row = HallOfFameTable[r];
    // GameKind 0 marks an unused place. Its number has already been drawn by the loop above, so an
    // empty table still shows its numbering.
    if (row.GameKind == 0) continue;
    const int y = 68 + RowPitch * r;
    canvas.font = numbers;
    canvas.font.color = clNavy;
    canvas.TextOut(17, y, row.PlayerName.str());
    canvas.TextOut(150, y, row.ScenarioName.str());
    canvas.font.color = clRed;
    canvas.font.bold = true;
    canvas.TextOut(635, y, std::to_string(row.Score));
    const std::string rank = GetRankName(row.Side, row.Rank);
    canvas.font.color = clBlack;
    canvas.font.height = ScaledFontPixels(rank.size() > 15 ? 9 : 10);  // the names come trimmed
    canvas.TextOut(680, y, rank);
    Pictures.SmallFlagImages.Draw(canvas, 120, 70 + RowPitch * r, row.Side - 1);
    int n = 0;
    for (int medal : HallOfFameMedals(row)) {
      ++n;
      // A new bitmap for each medal keeps the one before from showing through the masked parts.
      // The n-th medal is shrunk to 22 x 31 at a step of 24: the first starts at x 284, the second
      // at x 308.
      Bitmap white(70, 100);
      HallOfFameMedalImages.Draw(white.GetCanvas(), 0, 0, medal);
      canvas.StretchDraw({260 + 24 * n, 61 + RowPitch * r, 282 + 24 * n, 92 + RowPitch * r}, white);
    }
  }
}

void TF88_SKOR::ShowTable(std::uint8_t kind) {
  PlaySoundEffect(253);
  lbIME.SetCaption(TableName(kind));
  // The kind must be stored before the repaint, since FormPaint takes both the caption and the
  // rows from ScoreTableKind.
  ScoreTableKind = kind;
  form.Repaint();
}

void TF88_SKOR::btDMClick() { ShowTable(KindDeathMatch); }
void TF88_SKOR::ctMISClick() { ShowTable(KindMission); }
void TF88_SKOR::btCAMClick() { ShowTable(KindCampaign); }

void TF88_SKOR::btCLEANClick() {
  // Any answer but yes leaves the table untouched. After clearing, the repaint reads the table
  // again and so shows it without its old rows.
  if (!AskYesNo(std::string(" Are you sure you want to delete ") + ClearName(ScoreTableKind) + "\n Score Table?")) return;
  ClearHallOfFame(ScoreTableKind);
  form.Repaint();
}

void TF88_SKOR::btSUBMITClick() { Windows().FSUBMIT.form.ShowModal(); }

void TF88_SKOR::btOKClick() {
  PlaySoundEffect(253);
  form.Close();
}

}  // namespace hv
