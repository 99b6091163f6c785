#pragma once
// What must hold in a game at every quiet moment (after an order, after an enemy phase, at a turn
// start), and a whole-state snapshot to compare a reloaded game with the one that was saved.
#include <cstdint>
#include <string>
#include <vector>

#include "campaign_state.h"
#include "game_state.h"
#include "screen_state.h"

namespace hv::soak {

// Every broken rule, one line each ("" when none). Checks:
// - the map and the unit table agree: every unit on the map stands on a cell that holds its id
//   (or lies under the unit standing there, as a ship under a landed aircraft), and every cell
//   holding an id belongs to a live unit standing at that cell; rear cells included, next to
//   their main cell; no id on two cells;
// - every map value is a cell code or a unit id, every Under a cell code or the id of a unit on
//   the same cell, and every cell code decodes;
// - counts within their bands (units, aircraft, groups, zones, stations, losses, markers,
//   contacts, sightings, group list) and unit figures within their class and technology;
// - the move-range highlight lies only within the reach of the selected unit while it may act;
// - the fields the rules use as indices (group, zone, sector, lane, heading, class, radar) lie
//   within their tables.
std::vector<std::string> CheckInvariants();

// The hull-mark grid against the diagonal two-cell ships on the map: every cell that a hull
// crosses holds that hull's mark, and no other cell holds one.
std::vector<std::string> CheckHullMarksAgainstShips();

// The three holders of the game state, whole. A loose snapshot (exact = false) sets what a saved
// game cannot hold to what a load gives back, so that a loaded game compares equal to the saved one.
struct Snapshot {
  TBattle battle;
  TCampaignCarry carry;
  TScreenState screen;
  bool exact = true;
};
Snapshot TakeSnapshot(bool exact);
// The first differences, labelled; empty when equal.
std::vector<std::string> CompareSnapshots(const Snapshot& expected, const Snapshot& actual, int max_lines = 12);

}  // namespace hv::soak
