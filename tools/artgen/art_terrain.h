#pragma once
// Terrain tile sets: 25 x 10 tiles of 42 pixels (429 x 1074). Tile t = row x 10 + column.
#include "art_common.h"

namespace hv::art {

// Tile sets made by the build: 1..kTileSetCount. The count is HV_TILE_SET_COUNT of
// tools/CMakeLists.txt, the one place to raise it when the maps use more.
#ifndef HV_TILE_SET_COUNT
#define HV_TILE_SET_COUNT 8
#endif
inline constexpr int kTileSetCount = HV_TILE_SET_COUNT;

// The 250 tiles of tile set n, finished for the masked list.
std::vector<QImage> DrawTileSet(int n);
QImage TileSetSheet(int n);

// Multi-cell terrain bodies as blocks of the tile grid: top-left tile (row, col) and size.
struct TerrainBody { int row, col, size; };
const std::vector<TerrainBody>& TerrainBodies();

}  // namespace hv::art
