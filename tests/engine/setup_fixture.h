#pragma once
// Fixtures for unit creation and mission set-up: a fresh game, a scratch game folder with name and
// force list files written in code, a small map with home zones, a recording host and a test clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ai_zones.h"
#include "fresh_game.h"
#include "game_folder.h"
#include "game_state.h"
#include "map_grid.h"
#include "name_text.h"
#include "recording_host.h"
#include "scratch_folder.h"
#include "stations.h"
#include "tech_levels.h"
#include "unit_classes.h"

namespace hv::test {

// Cell codes of the terrain the tests lay down.
constexpr TMapValue kLand = 37000;         // solid terrain, tile 0
constexpr TMapValue kTile59 = 38400;       // land, tile 59
constexpr TMapValue kTile8 = 55800;        // land, tile 8
constexpr TMapValue kDarkLand = 55900;     // land, tile 9 (dark on the mini-map)
constexpr TMapValue kComputerStation = 4000;
constexpr TMapValue kPlayerStation = 3900;

class SetupFixture : public GameTest {
 protected:
  // Kind 0: no naming unless a test asks for it.
  SetupFixture()
      : GameTest({.kind = 0, .clock_start = 1000, .clock_step = 7, .map_width = 40, .map_height = 30, .clear_map = true}) {}

  void SetUp() override {
    GameTest::SetUp();
    std::filesystem::create_directories(folder / "BAZE" / "IME");
    GameFolder = folder.string();
    PlayerSide = 1;
    EnemySide = 2;
  }

  void WriteFile(const std::string& relative, const std::string& text) {
    std::filesystem::path p = folder / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  void WriteNames(const std::string& code, const std::vector<NameBlock>& blocks) {
    WriteFile("BAZE/IME/F30_N" + code + ".TXT", NameFileText(blocks));
  }
  // A name file for a side holding a group of 20 names for every class group in use.
  void WriteAllNames(const std::string& code, const std::string& prefix) {
    static const int groups[] = {2,  3,  6,  8,  13, 16, 20, 25, 28, 30, 33, 35, 37, 40, 43, 46, 50,
                                 53, 56, 63, 66, 70, 73, 76, 80, 81, 82, 83, 84, 85, 86, 87, 88, 90, 100, 103, 109};
    std::vector<NameBlock> blocks;
    for (int g : groups) blocks.push_back({g, g, g, Numbered(prefix + std::to_string(g) + "-", 20)});
    WriteNames(code, blocks);
  }

  // Lays v over a rectangle; cells holding a unit keep it (v goes under the unit).
  void Fill(int x1, int y1, int x2, int y2, TMapValue v) {
    for (int x = x1; x <= x2; ++x)
      for (int y = y1; y <= y2; ++y) {
        TMapValue old = MapGrid[x][y];
        if (old > PlayerUnitBase) {
          UnitTable[old].Under = v;
        } else {
          MapGrid[x][y] = v;
        }
      }
  }
  void HomeZone(int z, int code, int x, int y, int heading) {
    AiZones[z].HomeCode = static_cast<std::uint8_t>(code);
    AiZones[z].X = static_cast<std::uint8_t>(x);
    AiZones[z].Y = static_cast<std::uint8_t>(y);
    AiZones[z].Size = static_cast<std::uint8_t>(heading);
  }
  void NormalZone(int z, int size, int x, int y, int station = 0) {
    AiZones[z].Size = static_cast<std::uint8_t>(size);
    AiZones[z].X = static_cast<std::uint8_t>(x);
    AiZones[z].Y = static_cast<std::uint8_t>(y);
    AiZones[z].Station = static_cast<std::uint8_t>(station);
    if (z - 4 > AiZoneCount) AiZoneCount = static_cast<std::uint8_t>(z - 4);
  }
  int AddStation(int x, int y, int owner, int rank = 2, int zone = 0) {
    int n = StationTable[0].X + 1;
    StationTable[0].X = static_cast<std::uint8_t>(n);
    TStation& s = StationTable[n];
    s.X = static_cast<std::uint8_t>(x);
    s.Y = static_cast<std::uint8_t>(y);
    s.Owner = s.InitialOwner = static_cast<std::uint8_t>(owner);
    s.Rank = static_cast<std::uint8_t>(rank);
    s.Zone = static_cast<std::uint8_t>(zone);
    MapGrid[x][y] = owner == 1 ? kPlayerStation : kComputerStation;
    return n;
  }

  // Takes a unit off the map and empties its record.
  void LiftUnitForTest(int id) {
    TUnitRecord& u = UnitTable[id];
    if (u.X != 0 && MapGrid[u.X][u.Y] == id) MapGrid[u.X][u.Y] = u.Under;
    u = TUnitRecord{};
  }

  // Every unit on the map stands where its record says, and every record on the map is there.
  void ExpectMapAgreesWithUnits() {
    for (int x = 1; x <= 100; ++x)
      for (int y = 1; y <= 100; ++y) {
        TMapValue v = MapGrid[x][y];
        if (v < PlayerUnitBase) continue;
        ASSERT_TRUE(v > PlayerUnitBase && v <= 60400) << x << "," << y;
        EXPECT_EQ(UnitTable[v].X, x) << "unit " << v;
        EXPECT_EQ(UnitTable[v].Y, y) << "unit " << v;
        EXPECT_EQ(UnitTable[v].Alive, 1) << "unit " << v;
      }
    for (int id = 60001; id <= 60400; ++id) {
      const TUnitRecord& u = UnitTable[id];
      if (u.X != 0) {
        EXPECT_EQ(MapGrid[u.X][u.Y], id) << "unit " << id;
      }
    }
  }

  ScratchFolder scratch{"setup"};
  std::filesystem::path folder = scratch.path();
};

}  // namespace hv::test
