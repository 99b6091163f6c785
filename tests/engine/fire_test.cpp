/*
 * Checks what one shot does to the attacker, the target, the map and the screen, and what the loss
 * of a unit does to the books. Each test places units in the global tables, calls the engine, then
 * compares those tables and the ordered list of calls that the host recorded as text. Since that
 * list keeps growing, tests that read its front or match it whole depend on a clear between
 * rounds. Ids from 60001 are player units and ids from 60201 are computer units; the second cell
 * of a two-cell ship has its id plus 100.
 */
#include <gtest/gtest.h>

#include "ai_groups.h"
#include "contacts.h"
#include "fire.h"
#include "loss_log.h"
#include "radar_fixture.h"

namespace hv::test {
namespace {

class FireTest : public RadarFixture {
 protected:
  // The map size is set after the base setup so that these values are the ones in force when the
  // test places its units.
  void SetUp() override {
    RadarFixture::SetUp();
    MapWidth = 30;
    MapHeight = 30;
  }
  std::vector<std::string> Frames() { return host.CallsStartingWith("DrawExplosionFrame"); }
};

// The last two arguments of Place are the shield and the shots left. A killing shot plays only
// sound 250, not the attacker's own 143, and draws frames 5 to 9. The record keeps its class after
// death while its position and map cell are cleared.
TEST_F(FireTest, ShieldOneTargetIsDestroyedByOneShot) {
  Place(60201, 43, 10, 10, 5, 2);
  Place(60001, 27, 11, 10, 1);
  FireAtUnit(60201, 60001);
  EXPECT_EQ(host.CallsStartingWith("PlaySoundEffect"), (std::vector<std::string>{"PlaySoundEffect 250"}));
  EXPECT_EQ(Frames(), (std::vector<std::string>{"DrawExplosionFrame 5", "DrawExplosionFrame 6", "DrawExplosionFrame 7",
                                                "DrawExplosionFrame 8", "DrawExplosionFrame 9"}));
  EXPECT_EQ(host.calls.back(), "Pause 1560");
  const TUnitRecord& t = UnitTable[60001];
  EXPECT_EQ(t.Alive, 0);
  EXPECT_EQ(t.X, 0);
  EXPECT_EQ(t.Y, 0);
  EXPECT_EQ(t.Class, 27);
  EXPECT_EQ(MapGrid[11][10], 0);
  EXPECT_EQ(UnitTable[60201].Fire, 1);
}

// Five shots at shield 5 give 4, 3, 2, 1 and then a kill, and the attacker's Fire goes from 9 to
// 4. A hit that the target survives starts at explosion frame 0, unlike a kill.
TEST_F(FireTest, EveryShotHitsForOnePoint) {
  Place(60001, 43, 10, 10, 5, 9);
  Place(60201, 27, 11, 10, 5);
  for (int shot = 1; shot <= 4; ++shot) {
    FireAtUnit(60001, 60201);
    EXPECT_EQ(UnitTable[60201].Shield, 5 - shot);
    EXPECT_EQ(UnitTable[60201].Alive, 1);
  }
  EXPECT_EQ(Frames().front(), "DrawExplosionFrame 0");
  EXPECT_EQ(host.CallsStartingWith("PlaySoundEffect").front(), "PlaySoundEffect 143");
  FireAtUnit(60001, 60201);
  EXPECT_EQ(UnitTable[60201].Alive, 0);
  EXPECT_EQ(UnitTable[60201].PatrolPasses, 100);
  EXPECT_EQ(UnitTable[60001].Fire, 4);
  // A computer unit hit by the player causes no sound wait.
  for (const std::string& p : host.CallsStartingWith("Pause")) EXPECT_EQ(p, "Pause 60");
}

// Two refusals are checked: an attacker with Fire 0, and a target already dead. In the second case
// the shot must not be spent, so Fire stays at 2.
TEST_F(FireTest, NoShotLeftAndGoneTargetsChangeNothing) {
  Place(60001, 43, 10, 10, 5, 0);
  Place(60201, 27, 11, 10, 3);
  FireAtUnit(60001, 60201);
  EXPECT_EQ(UnitTable[60201].Shield, 3);
  EXPECT_TRUE(host.calls.empty());
  UnitTable[60001].Fire = 2;
  UnitTable[60201].Alive = 0;
  FireAtUnit(60001, 60201);
  EXPECT_EQ(UnitTable[60201].Shield, 3);
  EXPECT_EQ(UnitTable[60001].Fire, 2);
}

// A shield may already be 0 while the unit lives. The shot must then kill without counting down,
// since one less than 0 would not read back as 0.
TEST_F(FireTest, ShieldNeverWrapsBelowZero) {
  Place(60001, 43, 10, 10, 5, 2);
  Place(60201, 27, 11, 10, 0);
  FireAtUnit(60001, 60201);
  EXPECT_EQ(UnitTable[60201].Shield, 0);
  EXPECT_EQ(UnitTable[60201].Alive, 0);
}

// The wait depends on the attacker's class, and the sound number is that class plus 100, so class
// 13 plays 113 and waits 1080. The target has shield 5 and survives, which keeps the destruction
// sound out of the record.
TEST_F(FireTest, PlayerTargetWaitsForTheAttackersSound) {
  struct Case {
    int attacker, wait;
  };
  const Case cases[] = {{13, 1080}, {27, 322}, {43, 466}, {53, 416}, {63, 484}, {86, 1000}, {103, 420}};
  for (const Case& c : cases) {
    ResetGame();
    // The sound check reads the first recorded entry, so calls left from the previous case would
    // be compared instead of this one's.
    host.calls.clear();
    Place(60201, c.attacker, 10, 10, 5, 1);
    Place(60001, 27, 12, 10, 5);
    FireAtUnit(60201, 60001);
    EXPECT_EQ(host.calls.back(), "Pause " + std::to_string(c.wait)) << "attacker class " << c.attacker;
    EXPECT_EQ(host.CallsStartingWith("PlaySoundEffect").front(), "PlaySoundEffect " + std::to_string(c.attacker + 100));
  }
}

// Headings run from 0 to 7 and wrap, with 0 toward larger x and 2 toward larger y. The turret
// takes the shorter way round, one heading at a time: from 6 to 1 is three steps up (7, 0, 1)
// against five down. At exactly four steps both ways are equal and it goes up.
TEST_F(FireTest, ArtilleryTurnsItsTurretFirst) {
  struct Case {
    int heading, tx, ty;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {0, 8, 10, {"1", "2", "3", "4"}},  // aim 4: clockwise, a reversal too
      {0, 8, 8, {"7", "6", "5"}},        // aim 5: counter-clockwise
      {0, 12, 10, {}},                   // already facing
      {6, 12, 11, {"7", "0", "1"}},      // across 0
  };
  for (const Case& c : cases) {
    ResetGame();
    host.calls.clear();
    TUnitRecord& gun = Place(60201, 103, 10, 10, 5, 1);
    gun.Heading = static_cast<std::uint8_t>(c.heading);
    Place(60001, 27, c.tx, c.ty, 5);
    std::vector<std::string> headings;
    // Records every heading the turret passes through.
    struct Watch : RecordingHost {
      std::vector<std::string>* out;
      void DrawUnit(std::uint16_t id) override {
        // The heading is read from the unit table at the moment of each redraw, so a turn that
        // jumped straight to its aim would show up as a single entry.
        if (id == 60201 && out) out->push_back(std::to_string(UnitTable[60201].Heading));
      }
    } watch;
    watch.out = &headings;
    SetHost(&watch);
    TurnTurret(60201, 10, 10, c.tx, c.ty);
    // The watching host lives only for this round of the loop, so the fixture's host has to be
    // back in place before it is destroyed.
    SetHost(&host);
    EXPECT_EQ(headings, c.steps) << "from " << c.heading;
  }
}

// The target lies straight along y, so the aim is 2. The two pauses of 120 belong to the turn; the
// wait for the class 103 sound is 420 and is not counted among them.
TEST_F(FireTest, ArtilleryShotTurnsTowardTheTarget) {
  Place(60201, 103, 10, 10, 5, 1);
  Place(60001, 27, 10, 12, 5);
  FireAtUnit(60201, 60001);
  EXPECT_EQ(UnitTable[60201].Heading, 2);
  EXPECT_EQ(host.CallsStartingWith("Pause 120").size(), 2u);
}

// Marks add up over several attackers: the first two shots make 23, and the class 80 shot adds 100
// to give 123 without disturbing the rest. Artillery is kept in a field of its own, which the
// other three kinds leave at 0.
TEST_F(FireTest, AttackMarksCollectByAttackerKind) {
  Place(60001, 27, 10, 10, 9);
  Place(60201, 13, 11, 10, 5, 3);
  Place(60202, 43, 12, 10, 5, 3);
  Place(60203, 80, 13, 10, 5, 3);
  Place(60204, 103, 14, 10, 5, 3);
  FireAtUnit(60201, 60001);
  FireAtUnit(60202, 60001);
  EXPECT_EQ(UnitTable[60001].AttackMarks, 23);
  FireAtUnit(60203, 60001);
  EXPECT_EQ(UnitTable[60001].AttackMarks, 123);
  EXPECT_EQ(UnitTable[60001].ArtilleryMark, 0);
  FireAtUnit(60204, 60001);
  EXPECT_EQ(UnitTable[60001].ArtilleryMark, 4);
  // A computer target gets no artillery mark.
  Place(60002, 103, 20, 20, 5, 3);
  FireAtUnit(60002, 60202);
  EXPECT_EQ(UnitTable[60202].ArtilleryMark, 0);
  EXPECT_EQ(UnitTable[60202].AttackMarks, 0);
}

// Close class numbers can need different words, as 80 and 83 do. The unit's number in the first
// line is its id less 60000, so 60001 is reported as Unit 1.
TEST_F(FireTest, UnderAttackReportNamesTheAttackerKind) {
  struct Case {
    int attacker;
    const char* line;
  };
  const Case cases[] = {
      {13, "          -under stealth attack"},   {27, "          -under ship attack"},
      {35, "          -under WarStar attack"},   {63, "          -under ship attack"},
      {80, "          -under fighter attack"},   {83, "          -under interceptor attack"},
      {86, "          -under bomber attack"},    {103, "          -under artillery attack"},
  };
  for (const Case& c : cases) {
    ResetGame();
    host.message_log.clear();
    Place(60201, c.attacker, 10, 10, 5, 1);
    Place(60001, 53, 13, 10, 9);
    FireAtUnit(60201, 60001);
    ReportUnderAttack(60201, 60001);
    // The size is asserted before the lines are indexed, so a short log stops the test instead of
    // reading past its end.
    ASSERT_EQ(host.message_log.size(), 2u);
    EXPECT_EQ(host.message_log[0], "Cr Unit 1");
    EXPECT_EQ(host.message_log[1], c.line) << "attacker " << c.attacker;
  }
}

// A ship has one effective shield, held in its main record. Firing at 60301 lowers 60201 from 2 to
// 1 while the rear record still reads 2, and the next shot removes both cells. The loss is logged
// once for the whole ship, with 2 as the side for a computer unit.
TEST_F(FireTest, SecondCellHitHitsTheShipAndBothCellsLeave) {
  Place(60001, 43, 10, 10, 5, 3);
  // These cell values are written before the ship is placed over them, so that its destruction has
  // something to restore.
  MapGrid[13][10] = 510;
  MapGrid[12][10] = 520;
  Place(60201, 53, 13, 10, 2);  // rear 60301 at (12, 10)
  FireAtUnit(60001, 60301);
  EXPECT_EQ(UnitTable[60201].Shield, 1);
  EXPECT_EQ(UnitTable[60301].Shield, 2);
  FireAtUnit(60001, 60301);
  EXPECT_EQ(UnitTable[60201].Alive, 0);
  EXPECT_EQ(UnitTable[60301].Alive, 0);
  EXPECT_EQ(UnitTable[60301].X, 0);
  EXPECT_EQ(MapGrid[13][10], 510);
  EXPECT_EQ(MapGrid[12][10], 520);
  // The other cell's destruction frames run one step behind.
  auto frames = Frames();
  // The last ten frames are the destruction: five steps, each drawing one frame for either cell,
  // so the list opens 5, 4 and closes on 8.
  std::vector<std::string> last(frames.end() - 10, frames.end());
  EXPECT_EQ(last.front(), "DrawExplosionFrame 5");
  EXPECT_EQ(last[1], "DrawExplosionFrame 4");
  EXPECT_EQ(last.back(), "DrawExplosionFrame 8");
  EXPECT_EQ(LossLog[0].Class, 1);
  EXPECT_EQ(LossLog[1], (TLossEntry{53, 2}));
}

TEST_F(FireTest, PlayerShotRedrawsTheStatBarsOrTheCards) {
  Place(60001, 43, 10, 10, 5, 3);
  Place(60201, 27, 11, 10, 3);
  FireAtUnit(60001, 60201);
  EXPECT_EQ(host.CallsStartingWith("DrawStatBar"),
            (std::vector<std::string>{"DrawStatBar 60001 1 100", "DrawStatBar 60201 2 100"}));
  // GroupMode switches the redraw from stat bars to unit cards. The target began with shield 3, so
  // it survives this second shot and still has a card to show.
  GroupMode = 1;
  host.calls.clear();
  FireAtUnit(60001, 60201);
  EXPECT_EQ(host.CallsStartingWith("ShowUnitCard"),
            (std::vector<std::string>{"ShowUnitCard 60001 1", "ShowUnitCard 60201 1"}));
}

class DestroyTest : public FireTest {};

// Slot 0 of the sightings holds the count and the others hold ids. Removing 60007 lowers the count
// from 2 to 1 and zeroes its slot, but later entries do not move up, so a reader must expect gaps.
TEST_F(DestroyTest, PlayerLossIsLoggedAndForgottenBySightings) {
  Place(60007, 53, 14, 9);
  ClassTable[53].Price = 650;
  ProductionPoints = 1000;
  SightedPlayerUnits[0] = 2;
  SightedPlayerUnits[3] = 60007;
  SightedPlayerUnits[5] = 60002;
  DestroyUnit(60007);
  EXPECT_EQ(ProductionPoints, 991);
  ASSERT_FALSE(host.message_log.empty());
  EXPECT_EQ(host.message_log[0], "Cr Unit 7     destroyed at 14-9");
  EXPECT_EQ(SightedPlayerUnits[0], 1);
  EXPECT_EQ(SightedPlayerUnits[3], 0);
  EXPECT_EQ(SightedPlayerUnits[5], 60002);
  EXPECT_EQ(LossLog[1], (TLossEntry{53, 1}));
  EXPECT_EQ(host.calls.back(), "DrawStatusStrip");
  EXPECT_EQ(UnitTable[60107].Alive, 0);
}

// The first loss only lowers MemberCount, so the count cannot be used as the index of the last
// used slot. When it reaches 0 the group is reset with Status 'H', but Number and PreviousZone
// survive.
TEST_F(DestroyTest, ComputerGroupIsWipedOutWithItsLastMember) {
  AiGroups[3].Sector = 2;
  AiGroups[3].Zone = 4;
  AiGroups[3].PreviousZone = 1;
  AiGroups[3].MemberCount = 2;
  AiGroups[3].Members[1] = 60201;
  AiGroups[3].Members[2] = 60202;
  AiGroups[3].Age = 7;
  AiGroups[3].TurnsInZone = 3;
  Place(60201, 43, 10, 10).Group = 3;
  Place(60202, 43, 12, 10).Group = 3;
  DestroyUnit(60201);
  EXPECT_EQ(AiGroups[3].MemberCount, 1);
  EXPECT_EQ(AiGroups[3].Members[1], 60201);  // a dead member keeps its slot
  EXPECT_EQ(AiGroups[3].Status, ' ');
  EXPECT_TRUE(host.message_log.empty());  // no line for a computer loss
  DestroyUnit(60202);
  const TAiGroup& g = AiGroups[3];
  EXPECT_EQ(g.MemberCount, 0);
  EXPECT_EQ(g.Status, 'H');
  EXPECT_EQ(g.Sector, 0);
  EXPECT_EQ(g.Zone, 0);
  EXPECT_EQ(g.Members[1], 0);
  EXPECT_EQ(g.Members[2], 0);
  EXPECT_EQ(g.Age, 0u);
  EXPECT_EQ(g.TurnsInZone, 0);
  EXPECT_EQ(g.Number, 3);
  EXPECT_EQ(g.PreviousZone, 1);
}

// Artillery skips the loss log, whose slot 0 holds the number of entries in its Class field, yet
// the points and the mission score are still credited.
TEST_F(DestroyTest, ArtilleryIsNotALossButStillScores) {
  Place(60201, 103, 10, 10);
  ProductionPoints = 0;
  DestroyUnit(60201);
  EXPECT_EQ(LossLog[0].Class, 0);
  EXPECT_EQ(ProductionPoints, 84);  // 0.14 x 600
  EXPECT_EQ(MissionScore, 6);
}

// With 101 entries the log takes no more: neither the count nor the last entry changes. The rest
// of the destruction must still run, which the dead unit and the raised points show.
TEST_F(DestroyTest, FullLossLogKeepsItsFirst101Entries) {
  for (int k = 1; k <= 101; ++k) LossLog[k] = TLossEntry{27, 1};
  LossLog[0].Class = 101;
  Place(60201, 43, 10, 10);
  int pp = ProductionPoints;
  DestroyUnit(60201);
  EXPECT_EQ(LossLog[0].Class, 101);
  EXPECT_EQ(LossLog[101], (TLossEntry{27, 1}));
  EXPECT_EQ(UnitTable[60201].Alive, 0);
  EXPECT_GT(ProductionPoints, pp);
}

// The later unit covers the earlier one's id in the map cell. Its destruction must put back 60002,
// not 0, and draw the ship again, or a living unit would vanish from the map.
TEST_F(DestroyTest, UnitOverAnotherGivesItsCellBack) {
  Place(60002, 53, 10, 10);
  Place(60003, 80, 10, 10);  // an aircraft that landed on the ship
  DestroyUnit(60003);
  EXPECT_EQ(MapGrid[10][10], 60002);
  EXPECT_EQ(host.CallsStartingWith("DrawUnit").back(), "DrawUnit 60002");
}

}  // namespace
}  // namespace hv::test
