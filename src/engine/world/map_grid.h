#pragma once
// The battlefield grid. A cell value packs its facts in decimal digits:
// symbol x 100 + (highlight x 5 + coverage) x 10 + hull-mark count, or the id of the unit standing
// there (the cell's own code then waits in the unit's Under).
#include <cstdint>

#include "game_state.h"
#include "table.h"

namespace hv {

using TCellCode = std::uint16_t;
using THeading = std::uint8_t;  // 0 = +x, clockwise with y growing downwards
using TCoverage = std::uint8_t;  // 0 none, 1 radar, 2 anti-stealth, 3 anti-air, 4 both

// Unit ids held by map cells.
inline bool IsUnitValue(TMapValue v) { return v > PlayerUnitBase; }

struct TCellInfo {
  std::int32_t Symbol = 0;
  std::uint8_t Coverage = 0;
  std::uint8_t Tile = 0;
  std::uint8_t ObjectCode = 0;
  std::uint8_t StationSymbol = 0;
  std::uint8_t Highlight = 0;
  std::uint8_t MarkCount = 0;
  std::uint8_t Land = 0;
  std::uint8_t MiniMapDark = 0;
  std::uint8_t MiniMapGrey = 0;
  bool operator==(const TCellInfo&) const = default;
};

// Land symbols: a ship may not enter them (codes below 60000).
inline bool IsLandCode(TMapValue code) {
  const int h = code / 100;
  return (h >= 296 && h <= 366) || (h >= 370 && h <= 509) || (h >= 555 && h <= 599);
}

// The cell's code: the map value, or the Under of the unit standing there (of the ship below,
// for an aircraft standing over one).
TCellCode CellCodeAt(int x, int y);
// Decodes one cell code; a code of 60000 or more is not a cell code (RangeError).
TCellInfo DecodeCellCode(TMapValue code);
// Decodes map cell (x, y), looking under a unit that stands there.
TCellInfo DecodeMapCell(int x, int y);

// Empties both grids over the extent in force and draws the sector lines every 8 cells.
void ClearMap();

struct THullMarkInfo {
  std::uint8_t Mark = 0;
  std::uint8_t HullCode = 0;
  std::uint8_t Direction = 0;
  std::uint8_t Computer = 0;
  std::uint8_t Hidden = 0;
  bool operator==(const THullMarkInfo&) const = default;
};
using HullMarkPair = Table<THullMarkInfo, 1, 2>;

HullMarkPair DecodeHullMarkCell(int x, int y);

// The diagonal a hull mark lies across (1..4; 0 for no mark); a last digit of 5..8 is a shown mark.
inline std::uint8_t HullMarkDirection(std::uint8_t mark) {
  const int d = mark % 10;
  return static_cast<std::uint8_t>(d >= 5 ? d - 4 : d);
}
// Bit d set for the direction d of either mark of a HullMarkGrid value: the floods test a
// diagonal step with one look, and most cells have no mark at all.
inline unsigned HullMarkDirectionBits(std::uint16_t value) {
  if (value == 0) return 0;
  return (1u << HullMarkDirection(static_cast<std::uint8_t>(value / 100))) |
         (1u << HullMarkDirection(static_cast<std::uint8_t>(value % 100)));
}
// Adds (remove = false) or takes away the two hull marks of a diagonal two-cell ship and redraws
// the two crossed cells.
void UpdateHullMarks(TUnitId id, bool remove);

// Copies the composed cell bitmap to the tactical map view at map cell (x, y).
void CopyCellToView(int x, int y);
// Composes map cell (x, y) (the unit standing there, or its terrain) and copies it to the view.
void RedrawMapCell(int x, int y);
// Composes a unit's cell and copies it to the view; nothing for a unit off the map.
void RedrawUnit(TUnitId id);

}  // namespace hv
