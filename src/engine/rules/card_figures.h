#pragma once
// What the unit card and the status strip show of a unit, decided here once: the figures of a
// stat row and how many of its boxes fit the card, the technology marks by slot, the attack marks
// by slot, and the strip's boxes. The screen draws them where its layout puts them.
#include <array>
#include <cstdint>
#include <vector>

#include "battle_host.h"
#include "game_state.h"
#include "tech_levels.h"

namespace hv {

// Boxes of a stat row between its number box and the card's right part (attack marks, radar).
constexpr int StatBoxesShown = 14;
// Pixels of the energy bar in the same room.
constexpr int EnergyBarLongest = 71;

struct TStatFigures {
  int Value = 0;     // the unit's figure
  int Capacity = 0;  // the class's figure plus the unit's bonus
  int TallBoxes = 0;  // points present, at most StatBoxesShown
  int LowBoxes = 0;   // stubs up to the capacity, at most StatBoxesShown
  // The energy row: one bar of BarPixels (at most EnergyBarLongest) when HasBar.
  bool HasBar = false;
  int BarPixels = 0;
  bool operator==(const TStatFigures&) const = default;
};
TStatFigures StatFigures(TUnitId id, StatRow row);

// The technology kinds of a class's card, slot by slot: a level of n shows n icons of its kind,
// energy one whatever its level; at most the card's ten slots.
constexpr int CardTechSlots = 10;
std::vector<TTechKind> CardTechMarks(std::uint8_t owner, std::uint8_t cls);
// Whose levels a unit's card shows: its own party's.
std::uint8_t CardTechOwner(TUnitId id);

// The attack marks of a unit's card: the mark image (0..3) of slots 0..2, -1 for an empty slot.
// Only a live own main unit shows them; a fourth mark takes the last slot.
using TAttackMarkSlots = std::array<int, 3>;
TAttackMarkSlots CardAttackMarks(TUnitId id);

// The status strip: one box per live own unit, the acted ones filling from the left; no more
// boxes than the strip holds.
constexpr int StatusStripBoxes = 49;
struct TStripBoxes {
  int Live = 0;
  int Acted = 0;
  bool operator==(const TStripBoxes&) const = default;
};
TStripBoxes StatusStripBoxCounts();

}  // namespace hv
