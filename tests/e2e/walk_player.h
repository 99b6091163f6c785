#pragma once
// A player for the walks: plays a battle to its end through the windows only, reading the battle
// window from the screen as a person does: the strip of unit boxes along the foot (live and acted
// units), the blinking square of the unit whose turn it is, the aqua dots of its move range, the
// red shield pips of an enemy it can see, the greyed HQ button of the wait for fire orders, the
// greyed buttons under a notice, and on the mini-map the view's frame and the enemy's red marks.
#include <QImage>

#include <string>

#include "walk.h"

namespace hv::e2e {

// The end-of-mission window: its OK button at the top right on the dark results screen.
bool EndOfMissionShown(const QImage& s);
// The battle window waits for the order of one of the player's units.
bool UnitTurnShown(const QImage& s);

class WalkPlayer {
 public:
  enum class Orders {
    Stand,    // every unit stands and scans
    Advance,  // every unit moves toward the enemy's nearest major station (or mark) on the mini-map
  };
  explicit WalkPlayer(Walk& walk, Orders orders = Orders::Advance) : walk_(walk), orders_(orders) {}

  // Plays from wherever the battle is (a turn notice, a unit's turn, the enemy phase) until the
  // end-of-mission window shows. False, with Why(), when a wait ran out, the turn cap passed, or the
  // walk met something no step expected. Each turn's notice is kept for the contact sheet.
  bool PlayToEnd(int turnCap = 40);

  int Turns() const { return turns_; }
  int OrdersGiven() const { return orders_given_; }
  int Shots() const { return shots_; }
  const std::string& Why() const { return why_; }

 private:
  // Keeps the screen where the player stopped.
  bool Fail(std::string why);
  bool GiveOrder(const QImage& s);
  // Centres the view on the unit by a click on the mini-map; s becomes the screen after it.
  bool CentreOn(QImage& s, int i, int j);
  bool FireAtAContact(const QImage& s);

  Walk& walk_;
  Orders orders_;
  int turns_ = 0, orders_given_ = 0, shots_ = 0;
  std::string why_;
};

}  // namespace hv::e2e
