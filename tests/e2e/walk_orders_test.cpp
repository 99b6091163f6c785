// The orders, the scrolling and the HQ with its windows, played in the real program through
// clicks and keys only. Both walks play the first turn of the mission "Space Defence" (record
// 9): a 36 x 36 map whose fleet starts round Alpha Station (26, 33) with the view's origin at
// (17, 22), next to the gun pad (21, 26) on which the computer's artillery stands hidden.
#include "walk_sights.h"

namespace hv::e2e {
namespace {

Sight Differs(const QImage& before, Area a) { return hv::e2e::Differs(before, a.x, a.y, a.width, a.height); }

const QColor yellow(255, 255, 0), cyan(0, 255, 255), lime(0, 255, 0), red(255, 0, 0);

// The view of the first turn: map cell (x, y) is centred at these screen pixels.
constexpr int originX = 17, originY = 22;
constexpr int CellX(int x) { return 42 * (x - originX) - 20; }
constexpr int CellY(int y) { return 42 * (y - originY) - 20; }
Area CellArea(int x, int y) { return {CellX(x) - 20, CellY(y) - 20, 40, 40}; }
constexpr Area view{1, 1, 588, 588};
// A ship's picture is light: empty space, its stars and a range circle through a cell have fewer
// than a hundred light pixels in it.
Sight ShipIn(int x, int y) {
  return [a = CellArea(x, y)](const QImage& s) {
    int light = 0;
    for (int j = a.y; j < a.y + a.height; ++j)
      for (int i = a.x; i < a.x + a.width; ++i) light += qGray(s.pixel(i, j)) >= 170 ? 1 : 0;
    return light >= 100;
  };
}

constexpr Area hqCaption{752, 472, 36, 12}, standCaption{596, 472, 36, 12};
constexpr int hqX = 770, hqY = 478, standX = 613, standY = 478, switchX = 725, switchY = 478;

// The mini-map (scale 4 on this map, from (622, 31)) frames the view in cyan, not-xor: its
// top-left corner at the view's origin, 14 cells a side in the tactical view and 28 in the
// strategic. Where the frame crosses a unit's square or a terrain square it is not cyan, so the
// frame is there when each of its sides is a quarter cyan and all four together are half.
Sight FrameAt(int scrollX, int scrollY, int cells = 14) {
  const int left = 622 + 4 * scrollX, top = 31 + 4 * scrollY, length = 4 * cells, last = length - 1;
  return [=](const QImage& s) {
    int sides[4] = {0, 0, 0, 0};
    for (int k = 0; k < length; ++k) {
      sides[0] += PixelNear(left, top + k, cyan, 30)(s) ? 1 : 0;
      sides[1] += PixelNear(left + last, top + k, cyan, 30)(s) ? 1 : 0;
      sides[2] += PixelNear(left + k, top, cyan, 30)(s) ? 1 : 0;
      sides[3] += PixelNear(left + k, top + last, cyan, 30)(s) ? 1 : 0;
    }
    int all = 0;
    for (const int side : sides) {
      if (4 * side < length) return false;
      all += side;
    }
    return all >= 2 * length;
  };
}
// A click on the mini-map centres the view on the cell under it (0-based cell x 4 pixels).
void MinimapClick(XScreen& screen, int cellX, int cellY) { screen.Click(622 + 4 * cellX + 2, 31 + 4 * cellY + 2); }

// The unit card: the name row, and the row of the shots left.
constexpr Area card{592, 202, 200, 120}, cardFire{660, 270, 76, 12};

void OpenFirstTurn(Walk& walk) {
  XScreen& screen = walk.screen();
  ASSERT_TRUE(walk.Until("briefing", BriefingShown, 60000)) << walk.Why();
  screen.Click(732, 562);  // OK
  ASSERT_TRUE(walk.Until("turn-notice", TurnNoticeShown, 60000)) << walk.Why();
  screen.Click(300, 250);
  ASSERT_TRUE(walk.Until("battle", Both(Not(TurnNoticeShown), FrameAt(originX, originY)))) << walk.Why();
}

TEST_F(WalkTest, OrdersFireScrollingAndTheViewSwitchOnTheFirstTurnOfAMission) {
  Start("orders", {"--battle", "9"});
  ASSERT_TRUE(walk().Started()) << walk().Why();
  OpenFirstTurn(walk());
  if (HasFatalFailure()) return;

  // The mothership (26, 28..29) by a left click: its card, and its move range round it.
  QImage before = screen().Grab();
  screen().Click(CellX(26), CellY(28));
  ASSERT_TRUE(walk().Until("mothership-selected",
                           Both(Differs(before, card), PixelNear(CellX(23) - 1, CellY(25), cyan, 30))))
      << walk().Why();

  // Moved by a right click on a highlighted cell; its scan reveals the artillery on the gun pad
  // and waits for fire orders: HQ is off while it waits.
  before = screen().Grab();
  screen().Click(CellX(23), CellY(25), 3);
  ASSERT_TRUE(walk().Until("moved-contact-waits-for-fire",
                           Both(Differs(before, CellArea(23, 25)), Not(Enabled(hqCaption))), 60000))
      << walk().Why();
  EXPECT_TRUE(AnyNear(CellArea(21, 26), QColor(255, 200, 70), 30)(screen().Grab()))
      << "the artillery is not shown on the gun pad";

  // Three shots at the contact in the range circle; each takes one from the card's shots, and
  // with none left the wait is over.
  for (const char* shot : {"shot-1", "shot-2"}) {
    before = screen().Grab();
    screen().Click(CellX(21), CellY(26), 3);
    ASSERT_TRUE(walk().Until(shot, Both(Differs(before, cardFire), Not(Enabled(hqCaption))))) << walk().Why();
  }
  before = screen().Grab();
  screen().Click(CellX(21), CellY(26), 3);
  ASSERT_TRUE(walk().Until("shot-3-wait-over", Both(Differs(before, card), Enabled(hqCaption)))) << walk().Why();

  // The stealth ship (24, 30) selected by a click; STAND: it scans where it stands (a stealth
  // radar does not see artillery, so no wait) and the next unit is selected.
  before = screen().Grab();
  screen().Click(CellX(24), CellY(30));
  ASSERT_TRUE(walk().Until("stealth-selected", Differs(before, card))) << walk().Why();
  before = screen().Grab();
  screen().Click(standX, standY);
  ASSERT_TRUE(walk().Until("stand", Both(Differs(before, card), Enabled(hqCaption)), 60000)) << walk().Why();

  // A group: the rubber band from the empty cell (28, 28) over (25..28, 28..31) takes the cruiser
  // (25, 29..30), the light cruiser (27, 29..30) and the stealth ship (28, 30); the card panel
  // shows the group. A right click on (23, 32) moves it, keeping its shape round the target, to
  // (22, 32), (24, 32) and (25, 33): out of the radar reach of the artillery on the gun pad and of
  // the guns that the set-up puts at random round the computer's station (33, 30).
  before = screen().Grab();
  screen().Drag(CellX(28), CellY(28), CellX(25), CellY(31));
  ASSERT_TRUE(walk().Until("group-selected", Both(Differs(before, card), Both(ShipIn(25, 30), ShipIn(27, 30)))))
      << walk().Why();
  before = screen().Grab();
  screen().Click(CellX(23), CellY(32), 3);
  ASSERT_TRUE(walk().Until("group-moved",
                           [&](const QImage& s) {
                             for (const auto& [x, y] : {std::pair{25, 29}, std::pair{25, 30}, std::pair{27, 29},
                                                        std::pair{27, 30}})
                               if (ShipIn(x, y)(s)) return false;
                             // The next unit to act stands off this view, which then moves to it.
                             return !FrameAt(originX, originY)(s) && Enabled(hqCaption)(s);
                           },
                           60000))
      << walk().Why();

  // The view: back to the first origin by the mini-map, then each edge strip scrolls it to that
  // edge of the map (36 - 14 = 22 the last origin), the pointer on the map stopping it, and the
  // mini-map brings it back.
  MinimapClick(screen(), originX + 7, originY + 7);
  ASSERT_TRUE(walk().Until("view-at-the-start", FrameAt(originX, originY))) << walk().Why();
  struct Strip {
    const char* name;
    int x, y, scrollX, scrollY;
  };
  for (const Strip& strip : {Strip{"scrolled-left", 1, 300, 0, originY}, Strip{"scrolled-up", 400, 1, 0, 0},
                             Strip{"scrolled-right", 798, 300, 22, 0}, Strip{"scrolled-down", 400, 598, 22, 22}}) {
    before = screen().Grab();
    screen().MoveTo(strip.x, strip.y);
    ASSERT_TRUE(walk().Until(strip.name, Both(FrameAt(strip.scrollX, strip.scrollY), Differs(before, view))))
        << walk().Why();
    screen().MoveTo(300, 300);  // off the strip: the scroll stops
  }
  before = screen().Grab();
  MinimapClick(screen(), originX + 7, originY + 7);
  ASSERT_TRUE(walk().Until("minimap-click", Both(FrameAt(originX, originY), Differs(before, view)))) << walk().Why();

  // The strategic view keeps the centre (origin 7 cells less, within the map: 36 - 28 = 8 at
  // most) and rests STAND; back in the tactical view the origin is 7 cells more.
  before = screen().Grab();
  screen().Click(switchX, switchY);
  ASSERT_TRUE(walk().Until("strategic-view", Both(Both(FrameAt(8, 8, 28), Differs(before, view)),
                                                  Not(Enabled(standCaption)))))
      << walk().Why();
  before = screen().Grab();
  screen().Click(switchX, switchY);
  ASSERT_TRUE(walk().Until("tactical-view",
                           Both(Both(FrameAt(15, 15), Differs(before, view)), Enabled(standCaption))))
      << walk().Why();

  screen().Key("F4", true);
  ASSERT_TRUE(walk().UntilDialog("game-over", "Halvernost")) << walk().Why();
  walk().AnswerDialog("Return");
  ASSERT_TRUE(walk().UntilExit()) << walk().Why();
}

// The HQ window: its caption in yellow, RETURN TO GAME in lime, and no white tutorial page over
// it (the HQ keeps its look behind the tutorial).
const Sight hqShown = Both(Both(AnyNear({75, 4, 60, 42}, yellow), AnyNear({649, 529, 147, 33}, lime)),
                           [](const QImage& s) { return !Light(s, 600, 480); });
void OpenFromHQ(Walk& walk, int y, const std::string& name, const Sight& shown) {
  walk.screen().Click(724, y);
  ASSERT_TRUE(walk.Until(name, Both(Not(hqShown), shown))) << walk.Why();
}

TEST_F(WalkTest, TheHQItsWindowsATechnologyAShipAndAnAircraftBoughtAndDeployed) {
  Start("hq", {"--battle", "9"});
  ASSERT_TRUE(walk().Started()) << walk().Why();
  OpenFirstTurn(walk());
  if (HasFatalFailure()) return;

  screen().Click(hqX, hqY);
  ASSERT_TRUE(walk().Until("hq", hqShown)) << walk().Why();
  // The roster: a row every 25 pixels from y 72, each with its class code on yellow; the fleet's
  // 16 live units fill rows 0..15.
  const auto rosterRow = [](int row) { return AnyNear({10, 72 + 25 * row, 10, 14}, yellow); };
  ASSERT_TRUE(rosterRow(15)(screen().Grab()) && !rosterRow(16)(screen().Grab())) << "the roster is not of 16 units";

  // The fleet list: the order of battle and the losses, each closed with its red OK.
  const Sight fleetShown = AnyNear({618, 3, 175, 33}, red, 60);
  for (const auto& [name, y] : {std::pair{"order-of-battle", 252}, std::pair{"destroyed-units", 288}}) {
    OpenFromHQ(walk(), y, name, fleetShown);
    if (HasFatalFailure()) return;
    screen().Click(705, 19);  // OK
    ASSERT_TRUE(walk().Until(std::string(name) + "-closed", hqShown)) << walk().Why();
  }

  // The technology centre opens at the SHIELD page, row 1 (transporters, mark 1, 450 PP) silver:
  // available. Bought, the row turns teal and the points shown drop.
  OpenFromHQ(walk(), 324, "technology-centre", AnyNear({5, 3, 180, 20}, yellow));
  if (HasFatalFailure()) return;
  const Sight rowOneAvailable = PixelNear(395, 80, QColor(192, 192, 192), 10);
  ASSERT_TRUE(rowOneAvailable(screen().Grab())) << "the first technology is not shown as available";
  QImage before = screen().Grab();
  screen().Click(655, 140);  // BUY TECHNOLOGY
  ASSERT_TRUE(walk().Until("technology-bought",
                           Both(PixelNear(395, 80, QColor(0, 128, 128), 10), Differs(before, {505, 6, 290, 18}))))
      << walk().Why();
  screen().Click(753, 564);  // Back to HQ
  ASSERT_TRUE(walk().Until("technology-centre-closed", hqShown)) << walk().Why();

  // Unit production: an explorer (row 1) and a fighter (row 32, reached by the arrow key), each
  // taking its price off the points and showing its picture in the row's queue; back in the HQ
  // the roster lists both.
  OpenFromHQ(walk(), 362, "unit-production", AnyNear({72, 20, 240, 20}, yellow));
  if (HasFatalFailure()) return;
  constexpr Area points{184, 387, 120, 20}, queue{480, 62, 300, 296};
  screen().Click(150, 83);
  before = screen().Grab();
  screen().Click(300, 423);  // PURCHASE
  ASSERT_TRUE(walk().Until("explorer-bought", Both(Differs(before, points), Differs(before, queue)))) << walk().Why();
  screen().Click(150, 83);  // the grid takes the keys
  for (int row = 1; row < 32; ++row) screen().Key("Down");
  ASSERT_TRUE(walk().Until("fighter-row", Differs(before, {8, 438, 205, 132}))) << walk().Why();
  before = screen().Grab();
  screen().Click(300, 423);
  ASSERT_TRUE(walk().Until("fighter-bought", Both(Differs(before, points), Differs(before, queue)))) << walk().Why();
  screen().Click(714, 585);  // FINISH
  ASSERT_TRUE(walk().Until("unit-production-finished", Both(hqShown, Both(rosterRow(16), rosterRow(17))), 60000))
      << walk().Why();

  OpenFromHQ(walk(), 399, "tutorial", [](const QImage& s) { return Light(s, 747, 72); });
  if (HasFatalFailure()) return;
  screen().Click(747, 72);  // CLOSE
  ASSERT_TRUE(walk().Until("tutorial-closed", hqShown)) << walk().Why();

  screen().Click(724, 435);  // HELP: the help page, through the desktop's opener
  ASSERT_TRUE(walk().UntilFile("the help page opened", walk().StandInRecord("xdg-open"))) << walk().Why();
  EXPECT_NE(ReadFile(walk().StandInRecord("xdg-open")).find("help/help.htm"), std::string::npos)
      << ReadFile(walk().StandInRecord("xdg-open"));

  // Back in the battle the fighter waits for its place: the notice tells how, then the list
  // shows its row (a blue thumbnail, a silver row) in place of the card.
  screen().Click(722, 545);  // RETURN TO GAME
  const Sight notice = Both(AnyNear({236, 180, 330, 18}, yellow), Not(TurnNoticeShown));
  ASSERT_TRUE(walk().Until("deploy-notice", notice, 60000)) << walk().Why();
  screen().Click(300, 250);
  const Sight listRow = Both(PixelNear(700, 218, QColor(192, 192, 192), 10), PixelNear(600, 218, QColor(0, 0, 255), 10));
  ASSERT_TRUE(walk().Until("deployment-list", Both(Not(notice), listRow))) << walk().Why();
  screen().Click(700, 218);
  ASSERT_TRUE(walk().Until("fighter-picked", AnyNear({592, 438, 200, 18}, yellow))) << walk().Why();

  // The deck (23, 34), three cells from Alpha Station: the fighter lands there, and with the last
  // unit placed a notice says the deployment is complete; the card panel comes back.
  ASSERT_TRUE(FrameAt(originX, originY)(screen().Grab())) << "the view moved";
  before = screen().Grab();
  screen().Click(CellX(23), CellY(34));
  ASSERT_TRUE(walk().Until("deployment-complete", Both(notice, Differs(before, CellArea(23, 34))))) << walk().Why();
  screen().Click(300, 250);
  ASSERT_TRUE(walk().Until("fighter-deployed", Both(Not(notice), Not(listRow)))) << walk().Why();
  EXPECT_TRUE(Differs(before, CellArea(23, 34))(screen().Grab())) << "the deck does not show the fighter";

  screen().Click(hqX, hqY);
  ASSERT_TRUE(walk().Until("hq-at-the-end", hqShown)) << walk().Why();
  screen().Click(724, 472);  // EXIT TO MENU
  ASSERT_TRUE(walk().UntilDialog("exit-to-menu-asked", "")) << walk().Why();
  walk().AnswerDialog("Return");  // Yes
  ASSERT_TRUE(walk().Until("mission-aborted", [](const QImage& s) { return Light(s, 760, 17) && !MenuShown(s); }))
      << walk().Why();
  screen().Click(760, 17);  // OK
  ASSERT_TRUE(walk().Until("menu-after-the-battle", MenuShown)) << walk().Why();
  screen().Click(88, 557);  // EXIT GAME
  ASSERT_TRUE(walk().UntilExit()) << walk().Why();
}

}  // namespace
}  // namespace hv::e2e
