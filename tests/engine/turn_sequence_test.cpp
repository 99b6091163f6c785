#include <gtest/gtest.h>

#include <algorithm>

#include "battle_fixture.h"
#include "fire.h"
#include "objectives.h"
#include "screen_state.h"
#include "stations.h"
#include "orders.h"
#include "turn_sequence.h"

namespace hv {
namespace {

class TurnSequence : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    Objectives[1].Kind = ObjectiveDestroyAll;
    Objectives[1].Minor = 50;
  }
  void Acted(std::initializer_list<TUnitId> ids) {
    for (TUnitId id : ids) UnitTable[id].Acted = 1;
  }
};

TEST_F(TurnSequence, RingSearchTakesTheNearestThenTopBottomLeftRight) {
  Place(60001, 43, 10, 10);
  Place(60002, 43, 12, 12);  // ring 2, bottom row
  Place(60003, 43, 8, 12);   // ring 2, bottom row, further left: first on that row
  Place(60004, 43, 11, 8);   // ring 2, top row
  Place(60005, 43, 3, 3);    // slot order would pick it
  SelectedUnit = 60001;
  Acted({60001});
  SelectNextUnit();
  EXPECT_EQ(SelectedUnit, 60004);
  Acted({60004});
  SelectedUnit = 60001;
  SelectNextUnit();
  EXPECT_EQ(SelectedUnit, 60003);
  EXPECT_EQ(SelectionBlink, 1);
  EXPECT_EQ(UnitTable[60003].Selected, 1);
  EXPECT_EQ(UnitTable[60001].Selected, 0);
}

// Ties within one ring: bottom row before the left column, left column before the right one,
// and a column is walked downwards.
TEST_F(TurnSequence, RingTiesGoBottomThenLeftThenRight) {
  struct Case {
    int ax, ay, bx, by;  // a must win over b (b has the lower slot)
  };
  const Case cases[] = {
      {11, 11, 9, 10},   // bottom row over left column
      {9, 10, 11, 10},   // left column over right column
      {12, 9, 12, 11},   // higher in the right column first (ring 2)
  };
  for (const Case& c : cases) {
    ResetGame();
    ClearMap();
    Place(60001, 43, 10, 10);
    Place(60002, 43, c.bx, c.by);
    Place(60003, 43, c.ax, c.ay);
    Acted({60001});
    SelectedUnit = 60001;
    SelectNextUnit();
    EXPECT_EQ(SelectedUnit, 60003) << c.ax << "," << c.ay;
  }
}

// A unit destroyed by its own order leaves the ring search at (0, 0): the unit nearest the
// view's top-left corner comes next, not the first in slot order.
TEST_F(TurnSequence, RingSearchFromADestroyedUnitStartsAtTheCorner) {
  Place(60001, 43, 10, 10);
  Place(60002, 43, 6, 6);
  Place(60003, 43, 2, 3);
  UnitTable[60001] = TUnitRecord{};
  MapGrid[10][10] = 0;
  SelectedUnit = 60001;
  SelectNextUnit();
  EXPECT_EQ(SelectedUnit, 60003);
}

TEST_F(TurnSequence, RearCellStandsForItsShip) {
  Place(60001, 43, 10, 10);
  Place(60002, 53, 13, 10, 0);  // rear at (12, 10), ring 2; main at ring 3
  Place(60003, 43, 10, 13);     // ring 3
  Acted({60001});
  SelectedUnit = 60001;
  SelectNextUnit();
  EXPECT_EQ(SelectedUnit, 60002);
}

TEST_F(TurnSequence, ViewShiftsByTheLeastAmountThenCentres) {
  Place(60001, 43, 10, 10);
  Place(60002, 43, 17, 10);  // 3 beyond the view's right edge (14)
  Acted({60001});
  SelectedUnit = 60001;
  SelectNextUnit();
  EXPECT_EQ(SelectedUnit, 60002);
  EXPECT_EQ(ScrollX, 3);
  EXPECT_EQ(ScrollY, 0);
  EXPECT_TRUE(host.CallsStartingWith("Pause").empty());

  Place(60003, 43, 27, 25);  // far away: a pause, then the view centres on it
  Acted({60002});
  SelectNextUnit();
  EXPECT_EQ(SelectedUnit, 60003);
  EXPECT_EQ(host.CallsStartingWith("Pause")[0], "Pause 150");
  EXPECT_EQ(ScrollX, 16);  // 27 - 7 = 20, lowered to 30 - 14
  EXPECT_EQ(ScrollY, 16);
}

TEST_F(TurnSequence, CentringKeepsInsideTheMapAndLeavesInnerUnits) {
  Place(60001, 43, 2, 3);
  ScrollX = 10;
  ScrollY = 10;
  CentreViewOnUnit(60001);
  EXPECT_EQ(ScrollX, 0);
  EXPECT_EQ(ScrollY, 0);
  host.calls.clear();
  CentreViewOnUnit(60001);  // strictly inside now: nothing
  EXPECT_TRUE(host.calls.empty());
  MapGrid[2][3] = 0;
  Stand(60001, 14, 3);      // on the last visible column: centred
  CentreViewOnUnit(60001);
  EXPECT_EQ(ScrollX, 7);
  MapWidth = 10;            // a map narrower than the view keeps its origin at 0
  MapGrid[14][3] = 0;
  Stand(60001, 9, 3);
  ScrollX = 20;
  CentreViewOnUnit(60001);
  EXPECT_EQ(ScrollX, 0);
}

TEST_F(TurnSequence, RefuellingThresholds) {
  // Energies with a bonus of 2: full is the class's energy + 2.
  struct Case { int cls; int energy; bool refuelled; };
  int k = 0;
  for (Case c : {Case{43, 32 - 4, false}, {43, 32 - 5, true}, {35, 31, false}, {35, 30, true}, {53, 47 - 5, true}}) {
    ++k;
    ResetGame();
    ClearMap();
    Place(60001, 93, 10, 10);  // an auxiliary ship supplies its neighbours
    TUnitRecord& u = Place(60002, c.cls, 11, 10);
    u.Energy = static_cast<std::uint8_t>(c.energy);
    u.EnergyBonus = 2;
    host.calls.clear();
    TurnNumber = 0;
    StartPlayerTurn();
    int full = ClassTable[c.cls].Energy + 2;
    EXPECT_EQ(u.Energy, c.refuelled ? full : c.energy) << k;
    auto lines = host.CallsStartingWith("AddLogLine");
    EXPECT_EQ(lines.size(), c.refuelled ? 1u : 0u) << k;
    if (c.refuelled) {
      EXPECT_EQ(lines[0], "AddLogLine " + ClassTable[c.cls].Code.str() + " U60002 refueled by Auxiliary Ship");
    }
  }
}

TEST_F(TurnSequence, SupplySources) {
  TUnitRecord& ship = Place(60001, 53, 10, 10, 0);  // rear on (9, 10)
  EXPECT_EQ(FindSupplySource(60001).Points, 0);
  Place(60002, 96, 8, 11);  // next to the rear only
  TSupplySource s = FindSupplySource(60001);
  EXPECT_EQ(s.Points, 4);
  EXPECT_EQ(s.Source, 96);
  UnitTable[60002].Alive = 0;
  int k = ++StationTable[0].X;
  StationTable[k] = TStation{11, 11, OwnerPlayer, OwnerPlayer, 0, RankNormal, 0};
  s = FindSupplySource(60001);
  EXPECT_EQ(s.Points, 3);
  EXPECT_EQ(s.Source, 1);
  StationTable[k].Owner = OwnerComputer;
  EXPECT_EQ(FindSupplySource(60001).Points, 0);
  Place(60003, 37, 11, 9);  // a WarStar reads as class 35
  EXPECT_EQ(FindSupplySource(60001).Source, 35);

  ship.Shield = static_cast<std::uint8_t>(ClassTable[53].Shield - 1);
  host.calls.clear();
  UpdateRepairButton(60001);
  EXPECT_EQ(host.calls.back(), "SetRepairEnabled 1");
  ship.Acted = 1;
  UpdateRepairButton(60001);
  EXPECT_EQ(host.calls.back(), "SetRepairEnabled 0");
}

TEST_F(TurnSequence, TurnNoticeComesAfterSelectionWithoutArtillery) {
  Place(60001, 43, 20, 20);
  StartPlayerTurn();
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_EQ(SelectedUnit, 60001);
  EXPECT_EQ(ScrollX, 13);
  ASSERT_FALSE(host.calls.empty());
  EXPECT_EQ(host.calls.back(), "ShowNotice 1");
}

TEST_F(TurnSequence, ArtilleryScansFirstAfterTheNotice) {
  Place(60001, 43, 5, 5);
  Place(60002, 103, 7, 7);
  Place(60201, 43, 25, 25);
  StartPlayerTurn();
  auto notices = host.CallsStartingWith("ShowNotice");
  ASSERT_EQ(notices.size(), 1u);
  size_t notice = 0, card = 0;
  for (size_t i = 0; i < host.calls.size(); ++i) {
    if (host.calls[i] == "ShowNotice 1") notice = i;
    if (card == 0 && host.calls[i] == "ShowUnitCard 60002 1") card = i;
  }
  EXPECT_LT(notice, card);
  EXPECT_EQ(UnitTable[60002].Acted, 1);  // the artillery has had its order
  EXPECT_EQ(UnitTable[60002].Selected, 0);
  EXPECT_EQ(SelectedUnit, 60001);
}

TEST_F(TurnSequence, EndOfPhaseBannersAircraftHomeAndNextTurn) {
  TUnitRecord& fighter = Place(60001, 80, 10, 10);
  fighter.TargetX = 4;
  fighter.TargetY = 4;
  Place(60002, 43, 4, 4);  // a ship on the take-off cell ends up under the aircraft
  fighter.Fire = 0;
  fighter.AttackMarks = 120;
  Place(60201, 43, 25, 25);
  Acted({60001, 60002});
  TurnNumber = 3;
  SelectedUnit = 60002;
  SelectNextUnit();  // nobody left: the phase ends, the enemy plays, turn 4 starts

  std::vector<std::string> banners = host.CallsStartingWith("SetBanner");
  std::vector<std::string> want = {"SetBanner END OF PLAYER PHASE", "SetBanner CLEARING RADAR RANGES",
                                   "SetBanner hidden", "SetBanner START OF ENEMY PHASE", "SetBanner ENEMY PHASE",
                                   "SetBanner END OF ENEMY PHASE", "SetBanner hidden"};
  EXPECT_EQ(banners, want);
  const std::vector<std::pair<Color, Color>> colours = {
      {clNavy, clYellow}, {clNavy, clAqua}, {clRed, clYellow}, {clRed, clBlack}, {clRed, clYellow}};
  EXPECT_EQ(host.banner_colours, colours);
  EXPECT_EQ(host.CallsStartingWith("Pause").front(), "Pause 500");
  EXPECT_EQ(fighter.X, 4);
  EXPECT_EQ(fighter.Y, 4);
  EXPECT_EQ(MapGrid[4][4], 60001);
  EXPECT_EQ(fighter.Under, 60002);
  EXPECT_EQ(MapGrid[10][10], 0);
  EXPECT_EQ(fighter.Fire, ClassTable[80].Fire);
  EXPECT_EQ(fighter.AttackMarks, 0);
  EXPECT_EQ(TurnNumber, 4);
  EXPECT_EQ(fighter.Acted, 0);
  EXPECT_EQ(SelectionBlink, 1);
}

TEST_F(TurnSequence, LosingTheLastUnitEndsTheMissionAtTurnEnd) {
  Place(60001, 43, 10, 10);
  Acted({60001});
  UnitTable[60001].Alive = 0;
  MapGrid[10][10] = 0;
  Place(60201, 43, 25, 25);
  SelectedUnit = 60001;
  bool ended = false;
  try {
    SelectNextUnit();
  } catch (const MissionEnded&) {
    ended = true;
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(MissionResult, ResultDefeat);
  EXPECT_EQ(TurnNumber, 0);  // no next turn started
  EXPECT_EQ(host.CallsStartingWith("ShowEndOfMission").size(), 1u);
}

}  // namespace
}  // namespace hv

namespace hv {
namespace {

TEST_F(TurnSequence, BannersAreTimedAsThePhaseEnds) {
  Place(60001, 43, 10, 10);
  Place(60201, 43, 25, 25);
  Acted({60001});
  SelectedUnit = 60001;
  SelectNextUnit();
  // Each banner: its caption, a 10 ms wait for the repaint, then its own wait.
  auto pauses_after = [&](const std::string& banner) {
    std::vector<std::string> out;
    auto it = std::find(host.calls.begin(), host.calls.end(), "SetBanner " + banner);
    EXPECT_NE(it, host.calls.end()) << banner;
    for (++it; it != host.calls.end() && it->rfind("Pause", 0) == 0; ++it) out.push_back(*it);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(pauses_after("END OF PLAYER PHASE"), (V{"Pause 10", "Pause 1000"}));
  EXPECT_EQ(pauses_after("CLEARING RADAR RANGES"), (V{"Pause 10", "Pause 700"}));
  EXPECT_EQ(pauses_after("START OF ENEMY PHASE"), (V{"Pause 10", "Pause 1000"}));
  EXPECT_EQ(pauses_after("END OF ENEMY PHASE"), (V{"Pause 10", "Pause 900"}));
}

TEST_F(TurnSequence, ArtilleryThatEndsTheMissionStopsTheTurnStart) {
  Objectives[1].Kind = ObjectiveDestroyClass;
  Objectives[1].TargetClass = 43;
  Objectives[1].TargetCount = 1;
  Objectives[1].Major = Objectives[1].Victory = Objectives[1].Minor = 20;
  Place(60001, 43, 5, 5);
  Place(60002, 103, 7, 7);
  Place(60201, 43, 8, 8);
  UnitTable[60201].Shield = 1;
  UnitTable[60201].Visible = 0;
  host.fire_order_script.push_back([] { FireOrderAtCell(8, 8); });
  bool ended = CatchMissionEnd([] { StartPlayerTurn(); });
  EXPECT_TRUE(ended);
  EXPECT_EQ(UnitTable[60201].Alive, 0);
  EXPECT_EQ(MissionResult, ResultMajorVictory);
  // Nothing after the artillery's order ran: no unit was selected for the turn.
  EXPECT_EQ(UnitTable[60001].Selected, 0);
  EXPECT_TRUE(host.CallsStartingWith("ShowUnitCard 60001").empty());
}

TEST_F(TurnSequence, TurnStartStaysInsideThePlayersBand) {
  for (int k = 1; k <= MaxPlayerUnits; ++k) {
    TUnitRecord& u = UnitTable[PlayerUnitBase + k];
    u.Alive = 1;
    u.Class = 43;
    u.Acted = 1;
  }
  PlayerUnitCount = MaxPlayerUnits;
  PlayerAircraftCount = 5;
  UnitTable[60090].Alive = 1;  // never a unit; must not be touched
  UnitTable[60090].Acted = 1;
  Place(60201, 43, 25, 25);
  StartPlayerTurn();
  EXPECT_EQ(UnitTable[60089].Acted, 0);
  EXPECT_EQ(UnitTable[60090].Acted, 1);
}

}  // namespace
}  // namespace hv
