#pragma once
// The player's orders from the battle screen: a press on the map view (selection, rubber band,
// move, fire, the placement of a bought unit), the band's release, the group move, STAND and
// REPAIR. The screen turns pixels into map cells and acts on the verdict; every rule is here.
#include <cstdint>

#include "game_state.h"

namespace hv {

// What a press on the map did, for the screen to act on.
enum class MapPress : std::uint8_t {
  Ignored,           // nothing changed
  Selected,          // an own unit is selected (card and move range drawn)
  BandStarted,       // the screen starts a rubber band at the pressed pixel
  Placed,            // the picked unit stands on the cell: redraw the deployment list
  PlacementRefused,  // notice 54 was shown; the unit stays picked
  DeploymentEnded,   // the deployment list closes
  Moved,             // the selected unit carried out its order
  GroupMoved,        // the group carried out its move
  Fired,             // a fire order was given inside the fire-order wait
};

// A left press on map cell (x, y) of the tactical view: during deployment the placement of the
// picked unit, otherwise the selection of an own unit or the start of a rubber band.
MapPress MapLeftPress(int x, int y);
// A right press on map cell (x, y) of the tactical view: the group move, the move of the selected
// unit to a highlighted cell, then the fire order at a visible contact.
MapPress MapRightPress(int x, int y);

// The release of a rubber band whose corners lie in cells (x1, y1) and (x2, y2) (tactical cells).
enum class BandRelease : std::uint8_t {
  NoBand,        // no band was being dragged
  GroupFormed,   // the screen shows the group list in the card panel
  NoneGathered,  // the selection went on to the next unit
};
BandRelease ReleaseBand(int x1, int y1, int x2, int y2);

// Moves every member of GroupList toward (tx, ty), keeping the group's shape, nearest member
// first; stops moving members once a scan reveals a new contact. The group is dissolved after.
void MoveGroup(int tx, int ty);

// STAND: the selected unit stays and scans. True when it was ordered.
bool StandOrder();
// REPAIR: the selected unit takes shield points from the supply source next to it. True when it
// was repaired.
bool RepairOrder();

}  // namespace hv
