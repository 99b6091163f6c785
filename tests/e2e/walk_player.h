#pragma once
// A player for the walks: plays a battle to its end through the windows only, reading the battle
// window from the screen as a person does: the strip of unit boxes along the foot (live and acted
// units), the blinking square of the unit whose turn it is, the aqua dots of its move range, the
// red shield pips of an enemy it can see, the greyed HQ button of the wait for fire orders, the
// greyed buttons under a notice, and on the mini-map the view's frame and the enemy's red marks.
// From the unit card it reads the current unit's energy, shield and radar, and whether it is a
// supply ship; it presses REPAIR whenever it is lit.
#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "walk.h"

namespace hv::e2e {

// The end-of-mission window: its OK button at the top right on the dark results screen.
bool EndOfMissionShown(const QImage& s);
// The battle window waits for the order of one of the player's units.
bool UnitTurnShown(const QImage& s);
// The notice window, a window of its own (346 x 240), is up.
bool NoticeShown(XScreen& screen);

class WalkPlayer {
 public:
  enum class Orders {
    Stand,    // every unit stands and scans
    // Warships move on the enemy's major station nearest the fleet (or its nearest mark); supply
    // ships keep with the fleet, and warships low on energy or badly damaged go back to them.
    Advance,
  };
  explicit WalkPlayer(Walk& walk, Orders orders = Orders::Advance) : walk_(walk), orders_(orders) {}

  // Plays from wherever the battle is (a turn notice, a unit's turn, the enemy phase) until the
  // end-of-mission window shows. False, with Why(), when a wait ran out, the turn cap passed, or the
  // walk met something no step expected. Each turn's notice is kept for the contact sheet.
  bool PlayToEnd(int turnCap = 40);

  int Turns() const { return turns_; }
  int OrdersGiven() const { return orders_given_; }
  int Shots() const { return shots_; }
  int Repairs() const { return repairs_; }
  const std::string& Why() const { return why_; }

 private:
  // Keeps the screen where the player stopped.
  bool Fail(std::string why);
  bool GiveOrder(const QImage& s);
  // Centres the view on the unit by a click on the mini-map; s becomes the screen after it.
  bool CentreOn(QImage& s, int i, int j);
  bool FireAtAContact(const QImage& s);
  // The map cell an Advance order sends the unit at view cell (i, j) toward, the unit's card
  // read; none to stand.
  struct MapCell {
    int x = 0, y = 0;
  };
  std::optional<MapCell> Goal(const QImage& s, int i, int j);

  // Where units were seen last, in map cells, and on which turn.
  struct Seen {
    int x = 0, y = 0, turn = 0;
    bool needy = false;  // a warship short of energy or shield
  };
  // Moves the sighting nearest (fromX, fromY) to (toX, toY), or adds it; forgets what was not
  // seen for two turns (lost, or taken for another).
  void Note(std::vector<Seen>& seen, int fromX, int fromY, int toX, int toY, bool needy);

  Walk& walk_;
  Orders orders_;
  int turns_ = 0, orders_given_ = 0, shots_ = 0, repairs_ = 0;
  std::string why_;
  std::vector<Seen> supply_ships_, warships_;
  std::vector<MapCell> majors_;  // the major stations' cells seen on the mini-map
  bool needy_ = false;           // the current unit, as Goal read its card
};

}  // namespace hv::e2e
