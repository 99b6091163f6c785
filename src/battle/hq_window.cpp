/*
 * Runs the battle's command screen as a modal window: ShowHQ opens it, FormPaint redraws it from
 * the game's tables, and the buttons open other windows or leave the mission. No unit data is kept
 * here, so the status line and roster follow Objectives and UnitTable at each paint. The drawing
 * helpers share one canvas and leave its colours and brush changed, so the next step has to set
 * what it relies on. On quitting, the handlers close the window and ShowHQ decides, after its
 * modal loop, whether the end of the mission still has to run.
 */
#include "hq_window.h"

#include <string>

#include "application.h"
#include "dialogs.h"
#include "display_mode.h"
#include "game_folder.h"
#include "game_state.h"
#include "mission_goals.h"
#include "objectives.h"
#include "orders.h"
#include "picture_cache.h"
#include "scaled_font.h"
#include "shell_mail.h"
#include "sound_effects.h"
#include "sprite_sheets.h"
#include "unit_classes.h"
#include "unit_thumbnail.h"
#include "windows.h"

namespace hv {

namespace {

// The roster lists units 1..42 in two columns of at most 21 rows.
constexpr int RosterLastIndex = 42;
constexpr int RosterColumnRows = 21;

Font Bold12(Color colour) { return {"Arial", 12, true, false, false, colour}; }

// Yellow one pixel right of and below the place, then blue at the place.
void ShadowedText(Canvas& c, int x, int y, const std::string& text) {
  c.font.color = clYellow;
  c.TextOut(x + 1, y + 1, text);
  c.font.color = clBlue;
  c.TextOut(x, y, text);
}

void Legend(Canvas& c, int fire, int armor, int speed, int energy) {
  c.font.color = clRed;
  c.TextOut(fire, 56, "Fire");
  c.font.color = clBlue;
  c.TextOut(armor, 56, "Armor");
  c.font.color = clAqua;
  c.TextOut(speed, 56, "Speed");
  c.font.color = clLime;
  c.TextOut(energy, 56, "Energy");
}

// One square per point, 3 x 3 at a pitch of 4 pixels.
void PipBar(Canvas& c, int x, int y, int points, Color colour) {
  c.brush = {colour, BrushStyle::Solid};
  // Three points from x = 182 fill squares at 182, 186 and 190; zero points draw nothing.
  for (int i = 0; i < points; ++i) c.FillRect({x + 4 * i, y, x + 4 * i + 3, y + 3});
}

// The picture column the roster shows: the variant for WarStars, artillery and radars, else
// the picture facing right.
int RosterPicture(int cls) {
  // Eight pictures make a row, so PictureRow 5 starts at picture 40.
  const int row = ClassTable[cls].PictureRow * 8;
  return IsWarStarClass(cls) || IsFixedClass(cls) ? row + GetPictureVariant(cls) : row;
}

void RosterEntry(Canvas& c, int x0, int y, const TUnitRecord& u) {
  const TUnitClass& cls = ClassTable[u.Class];
  c.brush = {clYellow, BrushStyle::Solid};
  c.font.color = clBlack;
  c.TextOut(x0, y, cls.Code.str());
  c.brush.style = BrushStyle::Clear;
  c.font.color = clBlue;
  c.TextOut(x0 + 21, y + 1, u.Name.str());
  c.font.color = clAqua;
  c.TextOut(x0 + 20, y, u.Name.str());

  const ImageList& units = Pictures.UnitImages;
  // Composed on black, the window's own colour, then fitted into a 21-pixel square. The second
  // cell of a two-cell unit goes to the left, behind a unit that faces right.
  c.StretchDraw({x0 + 141, y - 2, x0 + 162, y + 19}, ComposedUnitPicture(units, RosterPicture(u.Class), clBlack));
  if (IsTwoCellClass(u.Class))
    c.StretchDraw({x0 + 120, y - 2, x0 + 141, y + 19},
                  ComposedUnitPicture(units, (cls.PictureRow + 1) * 8, clBlack));

  PipBar(c, x0 + 172, y + 6, u.Fire, clRed);
  PipBar(c, x0 + 205, y + 6, u.Shield, clBlue);
  PipBar(c, x0 + 258, y + 6, u.Speed, clAqua);
  // PipBar leaves a solid brush behind; without this the energy figure would stand on an aqua box.
  c.brush.style = BrushStyle::Clear;
  c.font.color = clLime;
  c.TextOut(x0 + 298, y, std::to_string(u.Energy));
}

}  // namespace

TF95_HQ::TF95_HQ() {
  form.SetBorderless(true);
  form.SetPlacement(Placement::Maximized);
  form.SetColor(clBlack);
  form.SetFont({"Arial", 12, false, false, false, clBlack});
  Label1.SetFont({"Arial", 40, true, false, false, clBlue});
  lbHQ.SetFont({"Arial", 40, true, false, false, clYellow});
  LBIMEZEMLJE.SetFont({"Arial", 15, true, false, false, clYellow});
  IMzastava.SetColor(clBlack);

  struct Look {
    SpeedButton* button;
    Color colour;
    const char* hint;
  };
  const Look looks[] = {
      {&BTobj, clYellow, "Mission objective, victory conditions, quick help"},
      {&btORDER, clYellow, ""},
      {&btLOSSES, clYellow, "List of friendly/enemy destroyed units"},
      {&sbtTECH, clAqua, ""},
      {&btBUY, clAqua, "Purchase new units"},
      {&sbtTUTOR, clYellow, ""},
      {&btHELP, clYellow, ""},
      {&btEND, clYellow, "QUIT THE GAME AND BACK TO MENU"},
      {&btWIN, clRed, ""},
      {&btRETURN, clLime, ""},
  };
  for (const Look& l : looks) {
    l.button->SetFlat(true);
    l.button->SetFont(Bold12(l.colour));
    // An empty string in the table means no hint is set.
    if (*l.hint) l.button->SetHint(l.hint);
  }
  // Replaces the font the loop has just given this button, so it must stay after the loop.
  btBUY.SetFont({"Arial", 13, true, false, true, clAqua});

  form.OnPaint = [this] { FormPaint(); };
  BTobj.OnClick = [this] { BTobjClick(); };
  btORDER.OnClick = [this] { btORDERClick(); };
  btLOSSES.OnClick = [this] { btLOSSESClick(); };
  sbtTECH.OnClick = [this] { sbtTECHClick(); };
  btBUY.OnClick = [this] { btBUYClick(); };
  sbtTUTOR.OnClick = [this] { sbtTUTORClick(); };
  btHELP.OnClick = [this] { btHELPClick(); };
  btEND.OnClick = [this] { btENDClick(); };
  btWIN.OnClick = [this] { btWINClick(); };
  btRETURN.OnClick = [this] { btRETURNClick(); };
}

void TF95_HQ::ShowHQ() {
  // A second ShowModal on an open window would nest another loop, so an open HQ is just brought
  // forward.
  if (form.Visible()) {
    form.Show();
    return;
  }
  PlaySoundEffect(251);
  form.ShowModal();
  // Reached once the HQ has closed. btWINClick sets MissionOver too but also terminates the
  // program, and the Terminated test then skips the end of the mission.
  if (MissionOver != 0 && !Terminated()) EndMissionAndUnwind();
}

void TF95_HQ::FormPaint() {
  Canvas& c = form.GetCanvas();
  c.Draw(500, 0, CachedPicture("\\BMP\\MENI\\QVbluemoon.BMP"));
  // Sides count from 1 and flag images from 0, so side 2 takes image 1. The flag goes onto the
  // image's own canvas, hence the separate repaint.
  Pictures.FlagImages.Draw(IMzastava.GetCanvas(), 0, 0, PlayerSide - 1);
  IMzastava.Repaint();
  Bitmap emblem = CachedPicture("\\BMP\\MENI\\QVZNAK.BMP");
  emblem.SetTransparent(true);
  c.StretchDraw({683, 6, 683 + emblem.Width() / 2, 6 + emblem.Height() / 2}, emblem);
  // The red line under the title.
  c.brush = {clRed, BrushStyle::Solid};
  c.FillRect({0, 69, 801, 70});
  DrawHQStatus();
  LBIMEZEMLJE.SetCaption(SideName(PlayerSide));
}

void TF95_HQ::DrawHQStatus() {
  Canvas& c = form.GetCanvas();
  // Text needs a clear brush here: with a solid one the blue pass of ShadowedText would paint over
  // its yellow shadow.
  c.brush.style = BrushStyle::Clear;
  // Only the first objective is reported, and kinds other than these two get no status line.
  const TObjective& goal = Objectives[1];
  if (goal.Kind == ObjectiveEscort) {
    c.font = ScaledArial(10, false, clBlue);
    ShadowedText(c, 179, 25, "MISSION OBJECTIVE: Safely escorted ships: " + std::to_string(goal.Arrived));
  } else if (goal.Kind == ObjectiveDestroyAll) {
    int active = 0;
    for (int k = 1; k <= EnemyUnitCount; ++k)
      if (UnitTable[EnemyUnitBase + k].Alive != 0) ++active;
    c.font = ScaledArial(11, true, clBlue);
    ShadowedText(c, 179, 25, "TOTAL ACTIVE ENEMY UNITS: " + std::to_string(active));
  }

  c.font = ScaledArial(9, true, clRed);
  // These places match the bars in RosterEntry: with the column at x = 10, fire starts at 182,
  // shield at 215, speed at 268 and energy at 308. Moving one means moving the other.
  Legend(c, 179, 214, 254, 295);
  int alive = 0;
  for (int k = 1; k <= PlayerUnitCount; ++k)
    if (UnitTable[PlayerUnitBase + k].Alive != 0) ++alive;
  if (alive > RosterColumnRows) {
    Legend(c, 509, 544, 592, 635);
    c.pen = {clRed, PenMode::Copy};
    c.MoveTo(328, 33);
    c.LineTo(328, 595);
  }

  // By count: the 22nd live unit starts the second column, so neither column runs past the
  // screen's foot whichever units are gone.
  int listed = 0;
  for (int k = 1; k <= PlayerUnitCount && k <= RosterLastIndex; ++k) {
    const TUnitRecord& u = UnitTable[PlayerUnitBase + k];
    if (u.Alive == 0) continue;
    // The 21st live unit has listed = 20 and takes column 0, row 20, at y = 572; the next takes
    // column 1, row 0, back at y = 72.
    const int column = listed / RosterColumnRows, row = listed % RosterColumnRows;
    RosterEntry(c, column == 0 ? 10 : 340, 72 + 25 * row, u);
    ++listed;
  }
}

void TF95_HQ::BTobjClick() {
  PlaySoundEffect(253);
  Windows().F08_UVOD.form.Show();
}

void TF95_HQ::ShowFleetPage(int mode) {
  PlaySoundEffect(253);
  TF90_FLOTA& fleet = Windows().F90_FLOTA;
  // Set before the window is shown, because its paint handler picks the page from this value.
  fleet.FleetScreenMode = static_cast<std::uint8_t>(mode);
  fleet.form.Show();
}

void TF95_HQ::btORDERClick() { ShowFleetPage(1); }

void TF95_HQ::btLOSSESClick() { ShowFleetPage(2); }

void TF95_HQ::sbtTECHClick() {
  PlaySoundEffect(253);
  Windows().F_TECH.form.ShowModal();
}

void TF95_HQ::btBUYClick() {
  PlaySoundEffect(253);
  // The battle window is hidden while the HQ stays open beneath the purchase screen, so ShowHQ
  // finds it visible on the way back.
  Windows().Form1.form.Hide();
  Windows().F6_KUPI.form.Show();
}

void TF95_HQ::sbtTUTORClick() {
  PlaySoundEffect(253);
  Windows().FTUTOR.ShowTutorial();
}

void TF95_HQ::btHELPClick() {
  PlaySoundEffect(253);
  OpenWithDesktop(GamePath("\\help\\help.htm").string());
}

void TF95_HQ::btENDClick() {
  PlaySoundEffect(253);
  if (!AskYesNo("Are you sure you want to quit the mission?")) return;
  // Comes before the closing calls, so the mission's state is settled when ShowModal returns and
  // ShowHQ tests MissionOver.
  AbortMission();
  form.Close();
  Windows().Form1.form.Close();
}

void TF95_HQ::btWINClick() {
  PlaySoundEffect(253);
  // Answering no returns before any state has changed or any window has closed.
  if (!AskYesNo("Are you sure you want to quit the game?")) return;
  MissionOver = 1;
  TWindows& w = Windows();
  w.Form1.form.Hide();
  form.Close();
  w.Form1.form.Close();
  RestoreDisplayMode();
  w.F2_MENI.form.Close();
  // The program ends here, whichever window is its main one.
  Terminate();
}

void TF95_HQ::btRETURNClick() {
  PlaySoundEffect(253);
  PlaySoundEffect(252);
  form.Close();
  // Shown explicitly because btBUYClick may have hidden the battle window.
  Windows().Form1.form.Show();
}

}  // namespace hv
