/*
 * Lets the player pick a scenario from a list and shows what the choice means: sides, objectives,
 * turns, technology and a map preview. The menu calls SetUpForGame before the window is shown, and
 * FormShow then resets the fields and selects the first row. Each selection goes through
 * dg1SelectCell, where SelectScenarioListRow loads the scenario into the global state that the
 * drawing methods read. Campaigns show only the player's name and flag. FormPaint redraws from the
 * same state, so nothing drawn on the form itself has to be kept.
 */
#include "selection_window.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "briefing_texts.h"
#include "colors.h"
#include "display_mode.h"
#include "game_state.h"
#include "map_grid.h"
#include "map_preview.h"
#include "picture_cache.h"
#include "rounding.h"
#include "scenario_list.h"
#include "sound_effects.h"
#include "sprite_sheets.h"
#include "technology_table.h"
#include "unit_classes.h"
#include "windows.h"

namespace hv {

namespace {

constexpr Color kPanelColour = Rgb(52, 55, 80);
constexpr int kPreviewLeft = 446, kPreviewTop = 9;
constexpr int kTechLineFirstTop = 480, kTechLinePitch = 16, kTechLineHeight = 21;
// The pips end before the technology text at x 241: three marks.
constexpr int kMostPips = 3;
const char* const kCorner = "\\BMP\\MENI\\QVBLUECORNER.JPG";

// The scaled size is rounded to whole points before it is converted to pixels.
int FontPixels(int nominal) { return PointsToPixels(static_cast<int>(Round(FontScale * nominal))); }

// Cuts to at most n bytes; a shorter string comes back whole.
std::string Cut(const std::string& s, std::size_t n) { return s.substr(0, std::min(s.size(), n)); }

const char* KindCaption(int kind) {
  switch (kind) {
    case KindDeathMatch: return "DEATH MATCH:";
    case KindMission: return "MISSION:";
    case KindCampaign: return "CAMPAIGN:";
    default: return "";
  }
}

const char* TechText(int kind) {
  // Each text ends in a space because the level is appended directly: kind 3 at level 2 reads
  // "Extended Speed 2".
  static constexpr std::array<const char*, 5> texts{"Extended Shield ", "Extended Fire ", "Extended Speed ",
                                                    "Extended Radar ", "Extended Range "};
  return kind >= 1 && kind <= 5 ? texts[static_cast<std::size_t>(kind - 1)] : "";
}

// The preview colour of a map cell, later rules over earlier ones; none for a cell not drawn.
std::optional<Color> PreviewColour(const TCellInfo& info) {
  std::optional<Color> colour;
  // Each test overwrites the one before, so a land cell that is also MiniMapGrey comes out grey,
  // and a station symbol of 1 to 4 wins over both.
  if (info.Land) colour = Rgb(0, 128, 0);
  if (info.MiniMapDark) colour = Rgb(72, 72, 72);
  if (info.MiniMapGrey) colour = Rgb(128, 128, 128);
  if (info.StationSymbol == 1 || info.StationSymbol == 3) colour = Rgb(0, 0, 128);
  if (info.StationSymbol == 2 || info.StationSymbol == 4) colour = Rgb(255, 0, 0);
  return colour;
}

// A flag file may name side 0 or a side beyond the twelve: no flag then.
void DrawFlag(Canvas& c, int side) {
  if (side >= 1 && side <= FlagCount) Pictures.FlagImages.Draw(c, 0, 0, side - 1);
}

// Covers the whole image, so that no part of an earlier flag remains when the next side has none.
void Blacken(Image& image) {
  Canvas& c = image.GetCanvas();
  c.brush = {clBlack, BrushStyle::Solid};
  c.FillRect({0, 0, c.Width(), c.Height()});
}

// A unit picture of the 42 x 42 list, on black, stretched into r.
void DrawSmallUnitPicture(Canvas& c, const Rect& r, int image) {
  // The picture is first composed at full size on black and then stretched as one bitmap, so its
  // masked parts come out black whatever lies under r.
  Bitmap cell(CellSize, CellSize);
  Canvas& cc = cell.GetCanvas();
  cc.brush = {clBlack, BrushStyle::Solid};
  cc.FillRect({0, 0, CellSize, CellSize});
  Pictures.UnitImages.Draw(cc, 0, 0, image);
  c.StretchDraw(r, cell);
}

}  // namespace

TF04_SIDE::TF04_SIDE() {
  form.SetBorderless(true);
  form.SetColor(clBlack);
  LBtipIGRE.SetFont({"Arial", 20, true, false, false, clYellow});
  const Font caption{"Arial", 14, true, false, false, clYellow};
  const Font value{"Arial", 13, true, false, false, clWhite};
  for (Label* l : {&lbOBJ1, &lbOBJ2, &lbTIME, &Label1, &lbHUMAN, &LbVS, &lbPC}) l->SetFont(caption);
  for (Label* l : {&lbCILJ1, &lbCILJ2, &lbVREME, &lbPARE, &lbIME1, &lbIME2}) l->SetFont(value);
  for (Label* l : {&lbCILJ1, &lbCILJ2}) {
    // Automatic sizing goes off before the bounds are set, so the width stays at 410 whatever text
    // a selection brings.
    l->SetAutoSize(false);
    l->SetBounds(l->Left(), l->Top(), 410, 17);
  }
  for (Label* l : {&lbIME1, &lbIME2}) {
    l->SetAutoSize(false);
    l->SetBounds(l->Left(), l->Top(), 280, 17);
  }
  for (Image* i : {&IM1zastava, &IM2zastava}) i->SetColor(clBlack);
  for (Control* c : std::initializer_list<Control*>{&GBox1, &GBOX2, &GBox3, &Lb11, &Lb22, &Lb33, &Lb1SIDE, &Lb2MAP,
                                                    &Lb3RES}) {
    c->SetVisible(false);
  }
  for (SpeedButton* b : {&SBtBACK, &SBtNEXT}) {
    b->SetFlat(true);
    b->SetColor(clBlack);
    b->SetFont({"Arial", 16, true, false, false, clYellow});
  }

  dg1.SetColor(clBlack);
  dg1.SetFixedColor(clBlack);
  dg1.SetFont({"Courier New", 16, true, false, false, clYellow});
  dg1.SetColCount(5);
  dg1.SetFixedCols(0);
  dg1.SetFixedRows(1);
  dg1.SetDefaultRowHeight(20);
  dg1.SetRowCount(1);
  SetListColumns();
  dg1.OnDrawCell = [this](int col, int row, const Rect& cell, unsigned state) { dg1DrawCell(col, row, cell, state); };
  // The column is ignored: a click anywhere in a row selects the scenario.
  dg1.OnSelectCell = [this](int /*col*/, int row) { return dg1SelectCell(row); };

  SBtNEXT.OnClick = [this] { SBtNEXTClick(); };
  SBtBACK.OnClick = [this] { SBtBACKClick(); };
  form.OnShow = [this] { FormShow(); };
  form.OnPaint = [this] { FormPaint(); };
}

void TF04_SIDE::SetUpForGame(std::uint8_t kind) {
  // True for death matches as well as missions, as both show two sides and objectives. Hiding LbVS
  // for campaigns also has an effect later: DrawSideFlags tests it and then draws nothing.
  const bool mission = kind != KindCampaign;
  for (Control* c : std::initializer_list<Control*>{&lbOBJ1, &lbOBJ2, &lbCILJ1, &lbCILJ2, &lbTIME, &Label1, &lbVREME,
                                                    &lbPARE, &LbVS, &lbPC, &IM2zastava, &lbHUMAN}) {
    c->SetVisible(mission);
  }
  // Starting stays blocked until dg1SelectCell has loaded a scenario.
  SBtNEXT.SetEnabled(false);
  for (Control* c : std::initializer_list<Control*>{&GBox1, &GBOX2, &GBox3, &Lb11, &Lb22, &Lb33, &Lb1SIDE, &Lb2MAP,
                                                    &Lb3RES}) {
    c->SetVisible(false);
  }
}

void TF04_SIDE::SetListColumns() {
  // Zero hides a column, which leaves the row number and the name. The header row is needed as the
  // grid's fixed row but is squeezed to one pixel, so the list appears to start with scenario 1.
  static constexpr std::array<int, 5> widths{25, 0, 0, 250, 0};
  for (int c = 0; c < 5; ++c) dg1.SetColWidth(c, widths[static_cast<std::size_t>(c)]);
  dg1.SetRowHeight(0, 1);
}

// The list was filled by the difficulty screen's OK. Its first row is selected at once, so that
// the row the grid shows as current is the one in the game and START GAME can start it.
void TF04_SIDE::FormShow() {
  SBtNEXT.SetEnabled(false);
  // These sides stand only if the list is empty; otherwise the selection at the end of this method
  // works on top of them.
  PlayerSide = 1;
  EnemySide = 2;
  // Cleared before the first row is selected, since that selection sets it again. With an empty
  // list it stays false and FormPaint leaves the technology list out.
  selected_ = false;
  for (Label* l : {&lbCILJ1, &lbCILJ2, &lbVREME, &lbPARE, &lbIME1, &lbIME2}) l->SetCaption("");
  Blacken(IM1zastava);
  Blacken(IM2zastava);
  // One row more than the scenarios, for the header: 5 scenarios take rows 1 to 5 of 6. The count
  // must be set before row 1 can be selected.
  dg1.SetRowCount(ScenarioListTable.Count + 1);
  SetListColumns();
  SelectFirstRow();
}

void TF04_SIDE::SelectFirstRow() {
  if (ScenarioListTable.Count < 1) return;
  // Moving the grid to row 1 selects it through OnSelectCell. When row 1 is current already there
  // is no move to set that off, so the handler is called directly.
  if (dg1.Row() == 1) dg1SelectCell(1);
  else dg1.SetRow(1);
}

void TF04_SIDE::FormPaint() {
  form.GetCanvas().Draw(419, 283, CachedPicture(kCorner));
  SetListColumns();
  if (GameKind != KindCampaign) {
    DrawMapPreview();
    // The window is erased at every paint: the list goes with it unless drawn again.
    if (selected_) DrawScenarioTechList();
  }
  LBtipIGRE.SetCaption(KindCaption(GameKind));
}

void TF04_SIDE::dg1DrawCell(int col, int row, const Rect& cell, unsigned /*state*/) {
  std::string text;
  if (row == 0) {
    if (col == 3) text = "Name";
    if (col == 4) text = "Res.";
  } else if (row <= ScenarioListTable.Count) {
    if (col == 0) text = std::to_string(row);
    if (col == 2) text = std::to_string(ScenarioListTable.Rows[row].Id);
    if (col == 3) text = ScenarioListTable.Rows[row].Name.view();
  }
  // The header row and the hidden columns are too small to show their texts.
  if (text.empty() || cell.Width() <= 5 || cell.Height() <= 2) return;
  Canvas& c = dg1.GetCanvas();
  c.font = dg1.GetFont();
  c.TextOut(cell.left + 5, cell.top + 2, text);
}

bool TF04_SIDE::dg1SelectCell(int row) {
  // Must come first: the sides, map size, objectives and technologies used below are those of the
  // scenario this call selects.
  SelectScenarioListRow(row);
  if (GameKind == KindCampaign) {
    lbIME1.SetCaption(SideName(PlayerSide));
    lbIME2.SetCaption("");
    // The campaign flag is drawn here because DrawSideFlags returns at once while LbVS is hidden,
    // as it is for campaigns.
    Blacken(IM1zastava);
    DrawFlag(IM1zastava.GetCanvas(), PlayerSide);
    IM1zastava.Repaint();
  } else {
    DrawSideFlags(PlayerSide, EnemySide);
    DrawMapPreview();
    ShowScenarioDetails();
  }
  // From now on FormPaint draws the technology list again after each erase.
  selected_ = true;
  SBtNEXT.SetEnabled(true);
  return true;
}

// The selection has read the record (CurrentScenario and Objectives, for the level chosen).
void TF04_SIDE::ShowScenarioDetails() {
  lbPARE.SetCaption(std::to_string(ProductionPoints) + " PP");
  lbOBJ2.SetCaption("");
  LbVS.SetVisible(true);
  lbTIME.SetVisible(true);
  lbCILJ1.SetCaption(BuildObjectiveText(1));
  lbCILJ2.SetCaption(BuildObjectiveText(2));
  DrawScenarioTechList();
  lbIME1.SetCaption(SideName(PlayerSide));
  lbIME2.SetCaption(SideName(EnemySide));
  const TObjective& goal = Objectives[1];
  // These three goals are shown with their own turn limit, all others with the Victory value. An
  // escort with TurnLimit 20 reads "20 TURNS".
  const bool turnLimited = goal.Kind == ObjectiveHoldMajorStations || goal.Kind == ObjectiveEscort ||
                           goal.Kind == ObjectiveHuntTransporters;
  lbVREME.SetCaption(std::to_string(turnLimited ? goal.TurnLimit : goal.Victory) + " TURNS");
}

void TF04_SIDE::DrawMapPreview() {
  const TPreviewGeometry g = MapPreviewGeometry(MapWidth, MapHeight);
  const int s = g.CellSize;
  Canvas& c = preview_.GetCanvas();
  c.pen = {kPanelColour, PenMode::Copy};
  c.brush = {clBlack, BrushStyle::Solid};
  // The bitmap is reused for each scenario, so the whole box is cleared first; otherwise the edges
  // of a larger map would remain around a smaller one.
  c.Rectangle(0, 0, MapPreviewBox, MapPreviewBox);
  c.brush = {kPanelColour, BrushStyle::Solid};
  c.Rectangle(g.X0, g.Y0, g.X0 + MapWidth * s, g.Y0 + MapHeight * s);
  for (int x = 1; x <= MapWidth; ++x) {
    for (int y = 1; y <= MapHeight; ++y) {
      // Cells left out here, like those without a colour below, keep the panel colour already
      // filled in under the map.
      if (MapGrid[x][y] == 0) continue;
      const TCellInfo info = DecodeMapCell(x, y);
      const std::optional<Color> colour = PreviewColour(info);
      if (!colour) continue;
      const bool station = info.StationSymbol >= 1 && info.StationSymbol <= 4;
      // Stations get a yellow outline to stand out; other cells are outlined in their own colour
      // and so look solid.
      c.pen = {station ? clYellow : *colour, PenMode::Copy};
      c.brush = {*colour, BrushStyle::Solid};
      // Map cells count from 1 and pixels from 0. With s = 4, cell (3, 2) runs from X0 + 8 to X0 +
      // 12 and from Y0 + 4 to Y0 + 8.
      c.Rectangle(g.X0 + (x - 1) * s, g.Y0 + (y - 1) * s, g.X0 + x * s, g.Y0 + y * s);
    }
  }
  c.font = {"Arial", FontPixels(11), false, false, false, clYellow};
  c.brush = {clBlack, BrushStyle::Solid};
  c.TextOut(240, 280, std::to_string(MapWidth) + "x" + std::to_string(MapHeight));
  // The map is composed off screen and copied in one step, so the cells are not seen appearing one
  // by one.
  form.GetCanvas().Draw(kPreviewLeft, kPreviewTop, preview_);
}

void TF04_SIDE::DrawScenarioTechList() {
  Canvas& c = form.GetCanvas();
  c.pen = {clBlack, PenMode::Copy};
  c.brush = {clBlack, BrushStyle::Solid};
  // The old list is erased before the check for an empty one, so choosing a scenario without
  // technologies also removes the lines of the previous choice.
  c.Rectangle(1, 450, 351, 700);
  const TScenarioTechList& techs = CurrentScenario.StartTechs[1];
  bool any = false;
  // All ten slots are checked because a used one may follow an empty one; the headings appear only
  // if at least one is used.
  for (int i = 1; i <= 10; ++i) any = any || techs[i].Category > 0;
  if (!any) return;
  c.font = {"Arial", FontPixels(11), true, false, false, clYellow};
  c.TextOut(51, 450, "IMPLEMENTED TECHNOLOGY");
  c.font = {"Arial", FontPixels(8), false, false, false, clYellow};
  c.TextOut(93, 470, "CLASS:");
  c.TextOut(241, 470, "Technology:");
  int line = 0;
  for (int i = 1; i <= 10; ++i) {
    const TScenarioTech& t = techs[i];
    if (t.Category == 0) continue;
    const int y = kTechLineFirstTop + kTechLinePitch * ++line;
    if (y + kTechLineHeight > c.Height()) break;  // the lines that fit the window
    c.TextOut(93, y + 2, Cut(GetCategoryName(t.Category), 20));
    c.TextOut(241, y + 2, Cut(TechText(t.Kind) + std::to_string(t.Level), 20));
    // The category's first class stands for all of it in the picture; with class 0 the line has
    // only its text and pips.
    const int cls = GetCategoryClasses(t.Category)[1];
    if (cls != 0) {
      const int row = ClassTable[cls].PictureRow;
      DrawSmallUnitPicture(c, {72, y, 93, y + kTechLineHeight}, row * 8 + (IsFixedClass(cls) ? GetPictureVariant(cls) : 0));
      // The second half comes from the next picture row, eight images on, and goes to the left of
      // the first so that the two meet at x 72.
      if (IsTwoCellClass(cls)) DrawSmallUnitPicture(c, {51, y, 72, y + kTechLineHeight}, (row + 1) * 8);
    }
    // Level 2 gives marks at x 193 and 209. Level 5 still gives three, the last at 225, while the
    // text beside them shows the full level.
    for (int p = 1; p <= std::min<int>(t.Level, kMostPips); ++p) {
      Pictures.TechIcons.Draw(c, 193 + 16 * (p - 1), y, t.Kind - 1);
    }
  }
}

void TF04_SIDE::DrawSideFlags(int playerSide, int enemySide) {
  // LbVS is visible when two sides are shown, so this one test keeps campaigns out; dg1SelectCell
  // draws their single flag itself.
  if (!LbVS.Visible()) return;
  Canvas& mine = IM1zastava.GetCanvas();
  Blacken(IM1zastava);
  mine.pen = {clYellow, PenMode::Copy};
  mine.brush.style = BrushStyle::Clear;
  mine.Rectangle(0, 0, 50, 35);
  DrawFlag(mine, playerSide);
  if (GameKind != KindCampaign) {
    Blacken(IM2zastava);
    DrawFlag(IM2zastava.GetCanvas(), enemySide);
  }
  IM1zastava.Repaint();
  IM2zastava.Repaint();
}

void TF04_SIDE::SBtNEXTClick() {
  PlaySoundEffect(253);
  // The selection closes before the briefing opens, so the two are not visible together and
  // RoadOpen finds the briefing as the open road.
  form.Close();
  Windows().F08_UVOD.form.ShowModal();
}

// Back to the menu with the game as the last selection left it.
void TF04_SIDE::SBtBACKClick() {
  PlaySoundEffect(253);
  form.Close();
}

}  // namespace hv
