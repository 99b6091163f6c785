#pragma once
// Where a bought aircraft, artillery or radar unit may be put by hand: a free land cell within
// 3 cells in x and in y of a station of its side.
#include <cstdint>

namespace hv {

// (x, y) is a free land cell near a station of side, and no own aircraft that took off there this
// turn will come back to it (that case also tells the player so).
bool CanDeployAt(std::uint8_t x, std::uint8_t y, std::uint8_t side);
// The player has at least one free land cell near a station of his.
bool HasFreeDeploymentCell();
// ... and one that CanDeployAt allows (no aircraft comes back to it); tells the player nothing.
bool HasAllowedDeploymentCell();

}  // namespace hv
