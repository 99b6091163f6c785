/*
 * Runs the mission briefing shown before a battle. The constructor styles the controls and binds
 * their handlers; each activation then sets up a new mission if none is ready and puts the texts
 * of BuildBriefingTexts into the labels. Painting is separate and draws the backdrop, the flag,
 * the emblem and, in a campaign, the medals already won. TurnNumber, ResumingSavedGame and
 * MissionSetupDone decide between a new mission, a loaded game and a look back during a battle, so
 * the order in which the handlers read and clear them matters.
 */
#include "briefing_window.h"

#include "application.h"
#include "battle_host.h"
#include "campaign_state.h"
#include "game_state.h"
#include "mission_start.h"
#include "picture_cache.h"
#include "sprite_sheets.h"
#include "start_up.h"
#include "title_block.h"
#include "windows.h"

namespace hv {

namespace {

// One line of the quick help. The position is relative to pnHELP, since the label is made on that
// panel.
struct HelpLine {
  int left, top;
  const char* text;
  Color color;
};

constexpr HelpLine QuickHelpTable[] = {
    {70, 2, " QUICK HELP ", clAqua},
    {4, 20, " MOVE UNIT ", clAqua},
    {12, 34, " LEFTCLICK ", clWhite},
    {110, 34, "to select unit", clYellow},
    {12, 48, " RIGHTCLICK ", clWhite},
    {110, 48, "to select destination", clYellow},
    {4, 66, " FIRE ", clAqua},
    {12, 80, " RIGHTCLICK ", clWhite},
    {110, 80, "to select target and fire", clYellow},
    {4, 98, " GROUP MOVE ", clAqua},
    {12, 112, " DRAG (LEFTCLICK)", clWhite},
    {22, 126, "to select area (rectangle)", clYellow},
    {4, 140, "( All units in area are ready for move )", clYellow},
    {12, 154, " RIGHTCLICK ", clWhite},
    {110, 154, "to select destination", clYellow},
};

// The medal of a won mission's result: 0 major victory, 1 victory, 2 minor victory; -1 for none.
int MedalOf(std::uint8_t result) { return result >= 1 && result <= 3 ? 3 - result : -1; }

void Hint(std::initializer_list<Control*> controls, const char* hint) {
  for (Control* c : controls) c->SetHint(hint);
}

}  // namespace

TF08_UVOD::TF08_UVOD() {
  form.SetBorderless(true);
  form.SetPlacement(Placement::Maximized);
  form.SetColor(clGray);
  for (Label* l : {&LBtxSCEN, &LbIMEsc, &lbKSC, &LBvreme, &LBtextOBJ1, &LBtextOBJ2, &lbCILJ1, &lbCILJ2, &Label1,
                   &Label2, &Label3, &lbT1, &lbT2, &lbT3, &lbTXrest, &lbREST1, &lbREST2, &Label20, &lbPP,
                   &LBLEVtext, &lbLEV})
    StyleLabel(*l, 13, clYellow);
  StyleLabel(LbIMEkamp, 13, clAqua);
  // With automatic sizing on, a label would shrink to its text and centring would have no effect;
  // the fixed 140 pixels keep the three thresholds in one column.
  for (Label* l : {&lbT1, &lbT2, &lbT3}) {
    l->SetAutoSize(false);
    l->SetAlignment(Alignment::Center);
    l->SetSize(140, 16);
  }
  for (SpeedButton* b : {&SBTproduct, &sbtTUTOR, &SBTok, &SBTback}) {
    b->SetFlat(true);
    b->SetColor(clBlack);
    b->SetFont({"Arial", 15, true, false, false, clYellow});
  }
  SBTback.SetVisible(false);

  Hint({&LBtxSCEN, &LbIMEsc}, "NAME OF THE CURRENT MISSION");
  Hint({&LbIMEkamp}, "NAME OF THE CURRENT CAMPAIGN");
  Hint({&IMzastava}, "PLAYER SIDE");
  Hint({&lbKSC}, "SALDO OF ALL PREVIOUS MISSION SCORES IN CURRENT CAMPAIGN");
  Hint({&LBtextOBJ1, &lbCILJ1}, "MISSION GOAL ");
  Hint({&Label1, &Label2, &Label3, &lbT1, &lbT2, &lbT3}, "VICTORY CONDITIONS FOR CURRENT MISSION");
  Hint({&lbTXrest, &lbREST1, &lbREST2}, "RESTRICTION FOR PURCHASING NEW UNITS");
  Hint({&Label20, &lbPP}, "NUMBER OF PRODUCTION POINTS");
  Hint({&LBLEVtext, &lbLEV}, "Level");
  Hint({&SBTproduct}, "PURCHASE NEW UNITS");
  Hint({&SBTok}, "TO THE GAME WINDOW");

  pnHELP.SetColor(clBlack);
  // The vector owns the labels and is declared after pnHELP, so they are destroyed before the
  // panel they stand on.
  for (const HelpLine& line : QuickHelpTable) {
    auto label = std::make_unique<Label>(pnHELP, line.left, line.top, line.text);
    StyleLabel(*label, 11, line.color);
    quickHelp.push_back(std::move(label));
  }
  StyleLabel(Label19, 12, clRed);
  Label19.SetCursor(Cursor::HandPoint);

  // The handlers capture this, so the window must stay at its address while they are bound; the
  // class deletes its copying for that.
  form.OnActivate = [this] { FormActivate(); };
  form.OnPaint = [this] { FormPaint(); };
  SBTproduct.OnClick = [this] { SBTproductClick(); };
  SBTok.OnClick = [this] { SBTokClick(); };
  Label19.OnClick = [this] { Label19Click(); };
  sbtTUTOR.OnClick = [this] { sbtTUTORClick(); };
}

// Only shows the form; the texts come from FormActivate, which the activation calls.
void TF08_UVOD::ShowObjectives() { form.Show(); }

void TF08_UVOD::FormActivate() {
  pnHELP.Repaint();
  Canvas& c = form.GetCanvas();
  c.font = {"Arial", 13, true, false, false, clYellow};
  c.brush.style = BrushStyle::Clear;
  // Written straight on the canvas and flushed before the set-up below, so it can be seen while
  // that runs. The Invalidate at the end brings on FormPaint, whose black fill removes it.
  c.TextOut(350, 290, "L O A D I N G");
  FlushPaint();
  MissionOver = 0;
  Windows().Form1.status.SetHQEnabled(true);
  // True for a loaded game or a battle under way: the mission exists already, so the labels are
  // filled without PrepareMission. A new mission has both values at 0 and goes through the set-up
  // below first.
  bool fill = ResumingSavedGame != 0 || TurnNumber > 0;
  SBTproduct.SetVisible(ResumingSavedGame == 0);
  // A later showing at turn 0 (back from the purchase screen or the tutorial) keeps its texts.
  if (!fill && MissionSetupDone == 0) {
    // Comes before BuildBriefingTexts, because the texts describe the mission this sets up. Should
    // it throw, the labels keep their former texts.
    PrepareMission();
    fill = true;
  }
  const TBriefingTexts texts = BuildBriefingTexts();
  // The campaign's name is refreshed at every activation, even when the other texts are kept.
  LbIMEkamp.SetVisible(texts.LbIMEkampVisible);
  LbIMEkamp.SetCaption(texts.LbIMEkamp);
  if (fill) FillBriefingTexts(texts);
  pnHELP.SetVisible(QuickHelpWanted == 1);
  form.Invalidate();
}

// Copies the prepared texts into the labels. LbIMEkamp is left out because FormActivate sets it
// itself; the score lbKSC also takes its visibility from the texts.
void TF08_UVOD::FillBriefingTexts(const TBriefingTexts& t) {
  LbIMEsc.SetCaption(t.LbIMEsc);
  LBtextOBJ1.SetCaption(t.LBtextOBJ1);
  LBtextOBJ2.SetCaption(t.LBtextOBJ2);
  lbCILJ1.SetCaption(t.lbCILJ1);
  lbCILJ2.SetCaption(t.lbCILJ2);
  lbT1.SetCaption(t.lbT1);
  lbT2.SetCaption(t.lbT2);
  lbT3.SetCaption(t.lbT3);
  LBvreme.SetCaption(t.LBvreme);
  lbREST1.SetCaption(t.lbREST1);
  lbREST2.SetCaption(t.lbREST2);
  lbPP.SetCaption(t.lbPP);
  lbLEV.SetCaption(t.lbLEV);
  lbKSC.SetVisible(t.lbKSCVisible);
  lbKSC.SetCaption(t.lbKSC);
}

void TF08_UVOD::FormPaint() {
  Canvas& c = form.GetCanvas();
  c.brush = {clBlack, BrushStyle::Solid};
  // Must come first: it covers the whole canvas, and everything after it is drawn on top.
  c.FillRect({0, 0, c.Width(), c.Height()});
  DrawPicture(c, 2, 4, "\\BMP\\MENI\\QVCORNER.JPG");
  // Sides count from 1 and flag images from 0, so side 1 draws image 0. A side outside the range
  // draws no flag.
  if (PlayerSide >= 1 && PlayerSide <= FlagCount)
    Pictures.FlagImages.Draw(IMzastava.GetCanvas(), 0, 0, PlayerSide - 1);
  Bitmap emblem = CachedPicture("\\BMP\\MENI\\QVZNAK.BMP");
  emblem.SetTransparent(true);
  // Half size, rounded down: a picture of 101 by 60 would cover 50 by 30 pixels from (4, 80).
  c.StretchDraw({4, 80, 4 + emblem.Width() / 2, 80 + emblem.Height() / 2}, emblem);
  if (GameKind == KindCampaign) DrawCampaignMedals();
  IMzastava.Repaint();
}

// Draws the medals of missions 1 to 15 as three rows of five, leaving a gap where a mission has
// none. Row 2, column 3 is mission 5 * 1 + 3 = 8, placed at x = 37 + 48 = 85 and y = 160 + 33 =
// 193.
void TF08_UVOD::DrawCampaignMedals() {
  if (medals_.Count() == 0) {
    const Bitmap& sheet = CachedPicture("\\BMP\\MR_MED.BMP");
    // Filled once, at the first campaign painting. The medals are 70 pixels wide and 71 apart on
    // the sheet, so they start at 0, 71 and 142.
    for (int i = 0; i < 3; ++i) medals_.Add(sheet, Point{71 * i, 0});
  }
  Bitmap work(70, 100);
  Canvas& c = form.GetCanvas();
  for (int j = 1; j <= 3; ++j) {
    for (int i = 1; i <= 5; ++i) {
      const int medal = MedalOf(CampaignState.Missions[5 * (j - 1) + i].Result);
      if (medal < 0) continue;
      // The medal goes onto the work bitmap at full size first, because only StretchDraw can bring
      // it down to 22 by 31.
      medals_.Draw(work.GetCanvas(), 0, 0, medal);
      const int x = 37 + 24 * (i - 1), y = 160 + 33 * (j - 1);
      c.StretchDraw({x, y, x + 22, y + 31}, work);
    }
  }
}

void TF08_UVOD::SBTproductClick() {
  Host().PlaySoundEffect(253);
  form.Close();
  Windows().F6_KUPI.form.Show();
}

void TF08_UVOD::SBTokClick() {
  Host().PlaySoundEffect(253);
  // StartNextMission gives this form the next mission's name before the briefing opens, and it may
  // still be showing when OK is pressed.
  Form& notice = Windows().F70_PORUKA.form;
  if (notice.Visible()) notice.Close();
  LoadTerrainTiles(TileSetNumber);
  // The battle window starts a new battle (turn 0) or resumes the loaded one; during a battle
  // the briefing only closes.
  const bool toBattle = TurnNumber == 0 || ResumingSavedGame != 0;
  // Cleared only after toBattle is worked out: a game loaded at turn 5 reaches the battle window
  // through this flag alone.
  ResumingSavedGame = 0;
  form.Close();
  if (toBattle) Windows().Form1.form.Show();
}

void TF08_UVOD::Label19Click() {
  Host().PlaySoundEffect(253);
  pnHELP.SetVisible(false);
  // Hiding the panel would last only until the next activation, when FormActivate reads this value
  // again.
  QuickHelpWanted = 0;
}

void TF08_UVOD::sbtTUTORClick() {
  Host().PlaySoundEffect(253);
  Windows().FTUTOR.ShowTutorial();
}

}  // namespace hv
