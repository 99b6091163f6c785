#pragma once
// The end window's two loss tables: the player's lost units on the left, the destroyed enemy
// units on the right, a row for each family of classes with a small picture per loss and the
// count of each class under its short code.
#include <array>
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace hv {

constexpr int LossRows = 15;
constexpr int LossCodesPerRow = 4;
// A row's pictures stop at its panel's edge, before the other panel or the screen's edge.
constexpr int LossPicturesPerRow = 14;

struct TLossCode {
  const char* Code = nullptr;  // nullptr: no entry
  std::uint8_t Class = 0;
};

// The short codes of each row, as the table shows them.
const std::array<std::array<TLossCode, LossCodesPerRow>, LossRows + 1>& LossCodeTable();

// The row 1..15 of class c's pictures; 0 for a class the tables leave out.
int LossRowOfClass(int c);

struct TLossPanel {
  // Classes, in the log's order, as many as the row has room for; every loss is counted.
  std::array<std::vector<std::uint8_t>, LossRows + 1> Pictures;
  std::array<std::array<int, LossCodesPerRow>, LossRows + 1> Counts{};
};

// The losses of owner (1 player, 2 computer) in the loss log.
TLossPanel LossPanelOf(int owner);

// Draws both tables, with the two flags and headings, on the end window's canvas (bold labels)
// or the fleet list's losses page (regular labels).
void DrawLossSummary(Canvas& canvas, bool boldLabels = true);

}  // namespace hv
