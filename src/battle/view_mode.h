#pragma once
// Which map view shows: the tactical view (14 x 14 cells of 42 pixels; the view switch reads
// "STR") or the strategic view (28 x 28 cells of 21 pixels; it reads "TAC"). The cell drawing
// picks its backgrounds and overlays by it.
namespace hv {

enum class ViewMode { Tactical, Strategic };

// The view on the battle window now.
extern ViewMode CurrentView;

}  // namespace hv
