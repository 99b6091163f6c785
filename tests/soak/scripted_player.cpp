/*
 * Plays the player's side by fixed rules, reading the game's global tables and assigning to none
 * of them itself. Picking a unit, ordering it, buying and aiming are separate calls. An order
 * starts from a goal cell, chosen by objective, damage and nearby contacts with a sweep of the map
 * as the last resort, and becomes a move to a highlighted cell near that goal. The move highlight
 * must therefore already belong to the unit being ordered. Between calls only each unit's last
 * cell, its stuck count and the random generator are kept.
 */
#include "scripted_player.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "ai_zones.h"
#include "contacts.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "objectives.h"
#include "purchase_rules.h"
#include "radar_patterns.h"
#include "screen_state.h"
#include "stations.h"
#include "turn_sequence.h"
#include "unit_classes.h"
#include "unit_creation.h"

namespace hv::soak {

namespace {

TUnitId PlayerId(int k) { return static_cast<TUnitId>(PlayerUnitBase + k); }
TUnitId EnemyId(int k) { return static_cast<TUnitId>(EnemyUnitBase + k); }

// X is 0 for a unit that stands nowhere on the map, so this test also keeps such a unit from being
// used to index MapGrid.
bool CanAct(const TUnitRecord& u) { return u.Alive == 1 && u.Acted == 0 && u.X > 0; }

// Squared, so limits compared with it are squares too: 9 means three cells in a straight line.
int Dist2(int ax, int ay, int bx, int by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by); }
int Chebyshev(int ax, int ay, int bx, int by) { return std::max(std::abs(ax - bx), std::abs(ay - by)); }

// The bonus counts as part of the full figure, so a unit with a raised shield is still due for
// repair at its class's plain value.
int FullShield(const TUnitRecord& u) { return ClassTable[u.Class].Shield + u.ShieldBonus; }

// The nearest station matching pred, or (0, 0).
template <typename Pred>
std::pair<int, int> NearestStation(const TUnitRecord& u, Pred pred) {
  std::pair<int, int> best{0, 0};
  int best_d = INT_MAX;
  for (int k = 1; k <= StationCount(); ++k) {
    const TStation& s = StationTable[k];
    if (!pred(s)) continue;
    const int d = Dist2(u.X, u.Y, s.X, s.Y);
    // Strictly less, so of two stations equally far the lower-numbered one wins.
    if (d < best_d) {
      best_d = d;
      best = {s.X, s.Y};
    }
  }
  return best;
}

// The nearest revealed computer unit, or (0, 0).
std::pair<int, int> NearestVisibleEnemy(const TUnitRecord& u, int within) {
  std::pair<int, int> best{0, 0};
  int best_d = INT_MAX;
  for (int k = 1; k <= EnemyUnitCount; ++k) {
    const TUnitRecord& e = UnitTable[EnemyId(k)];
    if (e.Alive != 1 || e.X == 0 || e.Visible != 1) continue;
    // The limit is a square around the unit, but the choice inside it goes by straight distance:
    // with a limit of 8, an enemy at offset (8, 8) counts and one at (9, 0) does not.
    if (Chebyshev(u.X, u.Y, e.X, e.Y) > within) continue;
    const int d = Dist2(u.X, u.Y, e.X, e.Y);
    if (d < best_d) {
      best_d = d;
      best = {e.X, e.Y};
    }
  }
  return best;
}

}  // namespace

TUnitId ScriptedPlayer::ChooseUnit() const {
  for (int k = 1; k <= PlayerUnitCount; ++k) {
    const TUnitId id = PlayerId(k);
    const TUnitRecord& u = UnitTable[id];
    if (!CanAct(u)) continue;
    const TMapValue top = MapGrid[u.X][u.Y];
    // A ship lying under a landed aircraft is not the value in its cell, so it is passed over
    // here. It can still be returned below if it is already the selected unit. A result of 0 means
    // that no unit can be given an order.
    if (top == id) return id;
  }
  if (SelectedUnit != 0 && IsPlayerUnit(SelectedUnit) && CanAct(UnitTable[SelectedUnit])) return SelectedUnit;
  return 0;
}

std::pair<int, int> ScriptedPlayer::HuntGoal(TUnitId id, const TUnitRecord& u) const {
  // Where the enemy was last seen, then the computer's stations, then its home zones, then the
  // middle of the map.
  std::pair<int, int> best{0, 0};
  int best_d = INT_MAX;
  // Entry 0 holds the number of markers in its X; the markers themselves start at 1.
  for (int m = 1; m <= std::min<int>(LastSeenMarkers[0].X, 29); ++m) {
    const TLastSeenMarker& mk = LastSeenMarkers[m];
    const int d = Dist2(u.X, u.Y, mk.X, mk.Y);
    if (mk.X > 0 && d < best_d) {
      best_d = d;
      best = {mk.X, mk.Y};
    }
  }
  if (best.first != 0) return best;
  best = NearestStation(u, [](const TStation& s) { return s.Owner == OwnerComputer; });
  // A computer station a few cells off is worth the trip; once there, or with none, the unit
  // sweeps the computer's zones one after the other, each unit starting at another zone.
  if (best.first != 0 && Dist2(u.X, u.Y, best.first, best.second) > 9) return best;
  std::vector<std::pair<int, int>> centres;
  const std::uint8_t alliance = GetAlliance(EnemySide);
  for (int z = 1; z <= std::min(26, 4 + AiZoneCount); ++z) {
    const TAiZone& zone = AiZones[z];
    if (zone.X == 0) continue;
    if (z <= 4 && zone.HomeCode != alliance) continue;
    // A zone's X and Y are moved by half its size to aim at its middle, 2 cells for the first four
    // zones. The result is then held to the map's edge.
    const int half = z <= 4 ? 2 : zone.Size / 2;
    centres.emplace_back(std::min<int>(MapWidth, zone.X + half), std::min<int>(MapHeight, zone.Y + half));
  }
  if (centres.empty()) return {std::max(1, MapWidth / 2), std::max(1, MapHeight / 2)};
  // Neighbouring ids start at neighbouring zones, and every six turns each unit moves on by one.
  // With 3 centres, unit 60001 takes index 1 in turns 0 to 5 and index 2 in turns 6 to 11.
  const std::size_t start = static_cast<std::size_t>(id) + TurnNumber / 6;
  return centres[start % centres.size()];
}

std::pair<int, int> ScriptedPlayer::Goal(TUnitId id) const {
  const TUnitRecord& u = UnitTable[id];
  const TObjective& goal = Objectives[1];
  const int slot = id - PlayerUnitBase;

  // Escorted ships head for their station whatever happens around them.
  if (goal.Kind == ObjectiveEscort && u.Class == goal.TargetClass && goal.Destination >= 1 &&
      goal.Destination <= StationCount()) {
    const TStation& s = StationTable[goal.Destination];
    return {s.X, s.Y};
  }
  // A badly damaged ship goes home to be repaired.
  if (!IsAircraftClass(u.Class) && u.Shield * 3 <= FullShield(u) && FindSupplySource(id).Points == 0) {
    // Reached at a third of the full shield or less: of 30, a ship turns back at 10 but not at 11.
    // One that already has a supply source is not sent away from it, and with no station of the
    // player's left the later rules decide.
    auto home = NearestStation(u, [](const TStation& s) { return s.Owner == OwnerPlayer; });
    if (home.first != 0) return home;
  }
  // Supply ships and transporters keep with the fleet: the centre of the player's warships.
  if (IsSupplyClass(u.Class) || IsTransporterClass(u.Class)) {
    long sx = 0, sy = 0, n = 0;
    for (int k = 1; k <= PlayerUnitCount; ++k) {
      const TUnitRecord& w = UnitTable[PlayerId(k)];
      if (w.Alive != 1 || w.X == 0 || IsSupplyClass(w.Class) || IsAircraftClass(w.Class) || IsFixedClass(w.Class))
        continue;
      sx += w.X;
      sy += w.Y;
      ++n;
    }
    // With no ship to gather round, n stays 0 and the unit follows the ordinary rules below.
    if (n > 0) return {static_cast<int>(sx / n), static_cast<int>(sy / n)};
  }
  // Contacts close by come first.
  auto enemy = NearestVisibleEnemy(u, 8);
  if (enemy.first != 0) return enemy;
  switch (goal.Kind) {
    case ObjectiveTakeMajorStations: {
      if (!NeverCapturesStations(u.Class)) {
        auto s = NearestStation(u, [](const TStation& st) { return st.Owner == OwnerComputer && st.Rank == RankMajor; });
        // Once no major station is left to take, any other computer station will do.
        if (s.first == 0) s = NearestStation(u, [](const TStation& st) { return st.Owner == OwnerComputer; });
        if (s.first != 0) return s;
      }
      break;
    }
    case ObjectiveHoldMajorStations: {
      // Every other unit guards a port (and takes it back if it fell).
      if (slot % 2 == 1) {
        auto s = NearestStation(u, [](const TStation& st) { return st.Rank == RankMajor && st.InitialOwner == OwnerPlayer; });
        if (s.first != 0) return s;
      }
      break;
    }
    case ObjectiveEscort: {
      if (goal.Destination >= 1 && goal.Destination <= StationCount()) {
        // The escorts share the escorted ships' destination, but only after the contact check
        // above, so they break off for a visible enemy within 8 cells.
        const TStation& s = StationTable[goal.Destination];
        return {s.X, s.Y};
      }
      break;
    }
    default:
      break;
  }
  return HuntGoal(id, u);
}

PlayerOrder ScriptedPlayer::Decide(TUnitId id, bool repair_enabled) {
  const TUnitRecord& u = UnitTable[id];
  // Returns before the position is recorded, so turns spent on repair never count as being stuck.
  if (repair_enabled && u.Shield < FullShield(u)) return {PlayerOrder::Repair};

  const auto [gx, gy] = Goal(id);
  const int here = Dist2(u.X, u.Y, gx, gy);
  // Stuck behind something for two orders: try a random reachable cell once.
  auto last = last_cell_.find(id);
  int& stuck = stuck_[id];
  // A squared distance of 2 is a diagonal neighbour, so a unit beside its goal is not stuck. The
  // comparison must come before last_cell_ is overwritten. A unit seen on the same cell in three
  // successive calls reaches 2 on the third.
  if (last != last_cell_.end() && last->second == std::make_pair(int{u.X}, int{u.Y}) && here > 2) ++stuck;
  else stuck = 0;
  last_cell_[id] = {u.X, u.Y};

  std::vector<std::pair<int, int>> cells;
  for (int dx = -10; dx <= 10; ++dx) {
    for (int dy = -10; dy <= 10; ++dy) {
      const int x = u.X + dx, y = u.Y + dy;
      if ((dx == 0 && dy == 0) || !OnMap(x, y)) continue;
      if (DecodeMapCell(x, y).Highlight == 0) continue;
      const TMapValue v = MapGrid[x][y];
      // A hidden computer unit's cell is offered like a free one, since the player could not know
      // that it is taken.
      const bool clickable = v < EnemyUnitBase || (v > EnemyUnitBase && UnitTable[v].Visible == 0);
      if (clickable) cells.emplace_back(x, y);
    }
  }
  if (cells.empty()) return {PlayerOrder::Stand};
  if (stuck >= 2) {
    stuck = 0;
    const auto& c = cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(rng_)];
    return {PlayerOrder::Move, c.first, c.second};
  }
  // The highlighted cell nearest the goal; near ties broken at random, as a hand would.
  int best_d = INT_MAX;
  std::vector<std::pair<int, int>> best;
  for (const auto& c : cells) {
    const int d = Dist2(c.first, c.second, gx, gy);
    // Only a gain of 2 or more clears the list: distances 12, 10, 11 and 8 in turn leave 12, then
    // 10, then 10 and 11, then 8 alone. The first cell always enters here, so best_d + 1 is never
    // computed from INT_MAX.
    if (d < best_d - 1) {
      best_d = d;
      best.assign(1, c);
    } else if (d <= best_d + 1) {
      best.push_back(c);
      best_d = std::min(best_d, d);
    }
  }
  if (best_d >= here) return {PlayerOrder::Stand};  // already as near as it gets this turn
  const auto& c = best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(rng_)];
  return {PlayerOrder::Move, c.first, c.second};
}

// Turns 2, 6, 10 and so on.
bool ScriptedPlayer::BuysThisTurn(int turn) { return turn % 4 == 2; }

std::uint8_t ScriptedPlayer::ShipToBuy() const {
  // Battleship, cruiser, destroyers, frigates, gunboats, explorer: dearest first.
  static constexpr std::uint8_t kShips[] = {63, 53, 50, 43, 40, 33, 30, 28, 25, 20};
  std::uint8_t best = 0;
  for (std::uint8_t cls : kShips) {
    if (CheckPurchase(cls).Verdict != PurchaseVerdict::Accepted) continue;
    // The price table decides, not the order of the list, which only settles equal prices. A
    // result of 0 means that no purchase would be accepted.
    if (best == 0 || ClassTable[cls].Price > ClassTable[best].Price) best = cls;
  }
  return best;
}

std::vector<std::pair<int, int>> ScriptedPlayer::FireChoices(TUnitId scanner) const {
  struct Choice {
    TUnitId id;
    int rank;
  };
  std::vector<Choice> contacts;
  const int n = std::min<int>(ScanContacts[0], 20);
  for (int i = 1; i <= n; ++i) {
    const TUnitId e = ScanContacts[i];
    if (e == 0 || e > 60400 || e <= PlayerUnitBase) continue;
    const TUnitRecord& t = UnitTable[e];
    if (t.Alive != 1 || t.X == 0) continue;
    // The objective's target class first, then the weakest (a shot more is a kill).
    int rank = t.Shield * 4;
    if (Objectives[1].TargetClass != 0 && t.Class == Objectives[1].TargetClass) rank -= 1000;
    if (IsTransporterClass(t.Class) && Objectives[1].Kind == ObjectiveHuntTransporters) rank -= 1000;
    contacts.push_back({e, rank});
  }
  // Stable, so contacts of equal rank keep their order in the scan list.
  std::stable_sort(contacts.begin(), contacts.end(), [](const Choice& a, const Choice& b) { return a.rank < b.rank; });
  std::vector<std::pair<int, int>> out;
  for (const Choice& c : contacts) {
    const TUnitRecord& t = UnitTable[c.id];
    out.emplace_back(t.X, t.Y);
    if (IsTwoCellClass(t.Class)) {
      const TUnitRecord& rear = UnitTable[c.id + RearCellOffset];
      // The rear cell follows directly after the main one, so both cells of a ship are offered
      // before the next target.
      if (rear.X > 0) out.emplace_back(rear.X, rear.Y);
    }
  }
  (void)scanner;
  return out;
}

}  // namespace hv::soak
