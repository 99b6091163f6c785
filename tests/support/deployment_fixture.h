#pragma once
// A 20 x 20 map of space for the deployment tests, with land and stations laid by the test.
#include "battle_fixture.h"
#include "stations.h"

namespace hv::test {

constexpr TMapValue kLand = 55500;  // terrain tile 5
constexpr TMapValue kSpace = 0;

class DeploymentFixture : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    EmptyMap(20, 20);
  }
  static void Land(int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) MapGrid[x][y] = kLand;
  }
  static void AddStation(int x, int y, int owner) {
    const int k = StationCount() + 1;
    StationTable[k] = TStation{static_cast<std::uint8_t>(x),
                               static_cast<std::uint8_t>(y),
                               static_cast<std::uint8_t>(owner),
                               static_cast<std::uint8_t>(owner),
                               0,
                               RankNormal,
                               0};
    StationTable[0].X = static_cast<std::uint8_t>(k);
  }
};

}  // namespace hv::test
