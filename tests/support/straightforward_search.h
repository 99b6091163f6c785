/*
 * Floods outward from a unit's cell, one ring of neighbours per pass, in two separate searches
 * that meet in ReachGrid. The move range writes a 1 there for each cell it reaches; the path
 * search enters only cells holding a 1, so the marks must already be in place, laid around the
 * same start. Both index the grid by offset from the start, not by map position.
 */
#pragma once
// The path search and the mark-only move range written the plain way: checked tables, every
// pass run, every cell decoded through the general routines. The differential tests and the
// benchmarks hold the engine's flat versions against these.
#include <algorithm>
#include <array>
#include <cstdint>

#include "game_state.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "move_range.h"
#include "path_search.h"
#include "table.h"
#include "unit_classes.h"

namespace hv::test {

namespace straightforward {

// Parent is an index into the search's node array; 0 is the start cell.
struct Node {
  std::uint8_t X = 0, Y = 0;
  int Parent = 0;
  std::uint8_t Heading = 0;
};

struct Step {
  int dx, dy;
  std::uint8_t heading;
};
// Headings run in eighths of a turn from 0 at +x towards +y, so even ones are orthogonal and odd
// ones diagonal, which Expand relies on. The order matters too: the first step to reach a cell
// keeps it.
inline constexpr std::array<Step, 4> Orthogonal{{{0, -1, 6}, {0, 1, 2}, {-1, 0, 4}, {1, 0, 0}}};
inline constexpr std::array<Step, 4> Diagonal{{{-1, -1, 5}, {1, -1, 7}, {-1, 1, 3}, {1, 1, 1}}};

class Search {
 public:
  Search(int startX, int startY) : sx_(startX), sy_(startY) {
    for (auto& column : visited_) column.Fill(0);
    visited_[0][0] = 1;
    nodes_[0] = {static_cast<std::uint8_t>(startX), static_cast<std::uint8_t>(startY), 0, 0};
  }

  // Nodes first_ to last_ are the newest ring. All its orthogonal steps go before any diagonal
  // one, so a cell reachable both ways gets an orthogonal parent. Once a ring adds nothing, the
  // remaining passes have nothing to expand.
  void Run(int passes) {
    for (int pass = 0; pass < passes; ++pass) {
      for (int k = first_; k <= last_; ++k) Expand(k, true);
      for (int k = first_; k <= last_; ++k) Expand(k, false);
      first_ = last_ + 1;
      last_ += added_;
      added_ = 0;
    }
  }

  // Starts at 1, so the start cell itself is never found.
  int Find(int x, int y) const {
    for (int k = 1; k <= count_; ++k)
      if (nodes_[static_cast<std::size_t>(k)].X == x && nodes_[static_cast<std::size_t>(k)].Y == y) return k;
    return -1;
  }

  const Node& At(int k) const { return nodes_[static_cast<std::size_t>(k)]; }

 private:
  void Expand(int k, bool orthogonal) {
    const Node node = nodes_[static_cast<std::size_t>(k)];
    for (const Step& step : orthogonal ? Orthogonal : Diagonal) {
      const int nx = node.X + step.dx;
      const int ny = node.Y + step.dy;
      if (!OnMap(nx, ny)) continue;
      const int ox = nx - sx_;
      const int oy = ny - sy_;
      if (visited_[ox][oy] != 0) continue;
      if (ReachGrid[ox][oy] != 1) continue;
      if (step.heading % 2 == 1) {
        // The corner of the entered cell that faces back to the old one: heading 5 steps by (-1,
        // -1) and gives 3, the (1, 1) corner.
        const int crossing = (step.heading + 1) / 2;
        HullMarkPair marks = DecodeHullMarkCell(nx, ny);
        if (marks[1].Direction == crossing || marks[2].Direction == crossing) continue;
      }
      ++count_;
      ++added_;
      nodes_[static_cast<std::size_t>(count_)] = {static_cast<std::uint8_t>(nx), static_cast<std::uint8_t>(ny), k,
                                                  step.heading};
      visited_[ox][oy] = 1;
    }
  }

  int sx_, sy_;
  Table<Table<std::uint8_t, -MaxReach, MaxReach>, -MaxReach, MaxReach> visited_;
  std::array<Node, (2 * MaxReach + 1) * (2 * MaxReach + 1)> nodes_{};
  int count_ = 0;
  int first_ = 0;
  int last_ = 0;
  int added_ = 0;
};

// Numbers the corner a diagonal step leaves through; 0 means the step is not diagonal.
inline int CornerDirection(int dx, int dy) {
  if (dx == -1 && dy == -1) return 1;
  if (dx == 1 && dy == -1) return 2;
  if (dx == 1 && dy == 1) return 3;
  if (dx == -1 && dy == 1) return 4;
  return 0;
}

}  // namespace straightforward

inline void StraightforwardFindPath(int startX, int startY, int targetX, int targetY, int steps, TPath& path) {
  path.Fill(TPathStep{});
  straightforward::Search search(startX, startY);
  // The clamp keeps offsets from the start within the tables' -MaxReach to MaxReach.
  search.Run(std::clamp(steps, 0, MaxReach));
  const int found = search.Find(targetX, targetY);
  if (found > 0) {
    std::array<int, MaxReach> trace{};
    int length = 0;
    // Walks from the target back to the first step, so the trace is reversed when copied into
    // path[1] onwards.
    for (int k = found; length < MaxReach;) {
      trace[static_cast<std::size_t>(length++)] = k;
      if (search.At(k).Parent == 0) break;
      k = search.At(k).Parent;
    }
    for (int j = 1; j <= length; ++j) {
      const straightforward::Node& node = search.At(trace[static_cast<std::size_t>(length - j)]);
      path[j] = {node.X, node.Y, node.Heading};
    }
  }
  // Without a route, path[1] is still blank and only the start position is filled in.
  path[0] = {static_cast<std::uint8_t>(startX), static_cast<std::uint8_t>(startY), path[1].Heading};
}

// FindMoveRange(id, 1): ReachGrid gets the cells the unit can reach.
inline void StraightforwardMarkMoveRange(TUnitId id) {
  const TUnitRecord& unit = UnitTable[id];
  // Returns before the clearing, so earlier marks stay.
  if (unit.Speed == 0) return;
  const bool flies = IsAircraftClass(unit.Class);
  const int ux = unit.X;
  const int uy = unit.Y;
  struct Cell {
    int X, Y;
  };
  std::array<std::array<Cell, 441>, 2> lists{};
  std::array<std::size_t, 2> sizes{1, 0};
  int now = 0;
  ClearReachGrid();
  lists[0][0] = {ux, uy};
  const int passes = MoveReach(unit);
  for (int pass = 0; pass < passes; ++pass) {
    const auto cur = static_cast<std::size_t>(now), nxt = static_cast<std::size_t>(1 - now);
    for (std::size_t c = 0; c < sizes[cur]; ++c) {
      const int x = lists[cur][c].X;
      const int y = lists[cur][c].Y;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (!OnMap(nx, ny)) continue;
          if (MapGrid[nx][ny] >= PlayerUnitBase) continue;
          if (ReachGrid[nx - ux][ny - uy] == 1) continue;
          const TCellInfo info = DecodeMapCell(nx, ny);
          if (info.Land == 1 && !flies) continue;
          if (const int corner = straightforward::CornerDirection(dx, dy)) {
            // Marks are read in the cell being left, whereas the path search reads them in the
            // cell entered.
            HullMarkPair marks = DecodeHullMarkCell(x, y);
            if (marks[1].Direction == corner || marks[2].Direction == corner) continue;
          }
          lists[nxt][sizes[nxt]++] = {nx, ny};
          // Marked on being listed, so no other neighbour lists the cell again.
          ReachGrid[nx - ux][ny - uy] = 1;
        }
      }
    }
    sizes[cur] = 0;
    now = 1 - now;
  }
}

}  // namespace hv::test
