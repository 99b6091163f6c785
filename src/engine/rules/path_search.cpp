#include "path_search.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game_state.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "reach_window.h"

namespace hv {

void ClearReachGrid() {
  for (auto& column : ReachGrid) column.Fill(0);
}

bool IsReachable(int dx, int dy) {
  if (dx < -MaxReach || dx > MaxReach || dy < -MaxReach || dy > MaxReach) return false;
  return ReachGrid[dx][dy] == 1;
}

int ClampToMapX(int x) {
  if (x > MapWidth) return MapWidth;
  if (x <= 0) return 1;
  return x;
}

int ClampToMapY(int y) {
  if (y > MapHeight) return MapHeight;
  if (y <= 0) return 1;
  return y;
}

namespace {

// The steps in the order they are tried, orthogonal ones before diagonal ones. A diagonal step
// of heading h crosses the hull marks of direction (h + 1) / 2, whose bit in the open grid is
// crossedBit.
struct TStep {
  int dx, dy;
  std::uint8_t heading;
  int cell = StepIndex(dx, dy);
  unsigned crossedBit = static_cast<unsigned>((heading + 1) / 2 + 1);
};
constexpr std::array<TStep, 4> OrthogonalSteps{{{0, -1, 6}, {0, 1, 2}, {-1, 0, 4}, {1, 0, 0}}};
constexpr std::array<TStep, 4> DiagonalSteps{{{-1, -1, 5}, {1, -1, 7}, {-1, 1, 3}, {1, 1, 1}}};

std::uint8_t StepHeading(int dx, int dy) {
  for (const auto& steps : {OrthogonalSteps, DiagonalSteps})
    for (const TStep& s : steps)
      if (s.dx == dx && s.dy == dy) return s.heading;
  return 0;
}

// One breadth-first search, on the stack. A cell is claimed once, by the first node of a pass to
// step into it, and keeps that parent; the nodes are the claimed cells in the order claimed.
class PathSearch {
 public:
  PathSearch(int startX, int startY) : sx_(startX), sy_(startY) {
    cells_[0] = static_cast<std::int16_t>(WindowIndex(0, 0));
  }

  // The node that claims the target within the passes, else -1 (node 0 is the start). The
  // search ends at the claim, or once a pass claims nothing.
  int Run(int passes, int targetX, int targetY) {
    const int tx = targetX - sx_, ty = targetY - sy_;
    const int targetRing = std::max(std::abs(tx), std::abs(ty));
    if (targetRing > passes || targetRing == 0 || !OnMap(targetX, targetY) || ReachGrid[tx][ty] != 1) return -1;
    target_ = WindowIndex(tx, ty);
    for (int pass = 0, first = 0; pass < passes; ++pass) {
      OpenRing(pass + 1);
      const int last = count_;
      // Every frontier node takes its orthogonal steps before any node takes a diagonal one.
      if (Sweep<false>(first, last) || Sweep<true>(first, last)) return count_ - 1;
      if (count_ == last) return -1;
      first = last;
    }
    return -1;
  }

  int Cell(int node) const { return cells_[static_cast<std::size_t>(node)]; }
  int Parent(int node) const { return parents_[static_cast<std::size_t>(node)]; }
  int X(int node) const { return sx_ + WindowDx(Cell(node)); }
  int Y(int node) const { return sy_ + WindowDy(Cell(node)); }

 private:
  // Nodes first..last - 1 take their steps; true when one claims the target.
  template <bool Diagonal>
  bool Sweep(int first, int last) {
    std::uint8_t* open = open_.data();
    std::int16_t* cells = cells_.data();
    std::int16_t* parents = parents_.data();
    const int target = target_;
    int count = count_;
    bool found = false;
    for (int k = first; k < last && !found; ++k) {
      const int from = cells[k];
      for (const TStep& step : Diagonal ? DiagonalSteps : OrthogonalSteps) {
        const int cell = from + step.cell;
        const unsigned v = open[cell];
        if (v == 0 || (Diagonal && ((v >> step.crossedBit) & 1u) != 0)) continue;
        open[cell] = 0;
        cells[count] = static_cast<std::int16_t>(cell);
        parents[count] = static_cast<std::int16_t>(k);
        ++count;
        if (cell == target) {
          found = true;
          break;
        }
      }
    }
    count_ = count;
    return found;
  }

  // For the ring's cells that are reachable and on the map: 1, and above it the bits of the
  // diagonals their hull marks lie across (HullMarkDirectionBits moved up by one).
  void OpenRing(int r) {
    const auto reachColumns = ReachGrid.begin();
    const auto markColumns = HullMarkGrid.begin();
    const int height = MapHeight;
    ForEachRingColumn(r, [&](int dx, int step) {
      const int x = sx_ + dx;
      if (x < 1 || x > MapWidth) return;
      const auto reach = reachColumns[dx + MaxReach].begin() + MaxReach;  // by dy
      const auto marks = markColumns[x - 1].begin();                      // by y - 1
      for (int dy = -r; dy <= r; dy += step) {
        const int y = sy_ + dy;
        const bool open = y >= 1 && y <= height && reach[dy] == 1;
        open_[static_cast<std::size_t>(WindowIndex(dx, dy))] =
            open ? static_cast<std::uint8_t>(1u | HullMarkDirectionBits(marks[y - 1]) << 1) : 0;
      }
    });
  }

  int sx_, sy_;
  WindowGrid open_{};
  // Node n: its cell, and the node it was claimed from.
  std::array<std::int16_t, WindowSide * WindowSide> cells_;
  std::array<std::int16_t, WindowSide * WindowSide> parents_;
  int count_ = 1;
  int target_ = -1;
};

}  // namespace

void FindPath(int startX, int startY, int targetX, int targetY, int steps, TPath& path) {
  path.Fill(TPathStep{});
  RequireMapInsideGrid();
  PathSearch search(startX, startY);
  // A node of pass p lies at most p cells out; passes beyond the window would leave it.
  const int found = search.Run(std::clamp(steps, 0, MaxReach), targetX, targetY);
  if (found > 0) {
    std::array<int, MaxReach> trace{};  // the target back to the first step
    int length = 0;
    for (int node = found; node != 0 && length < MaxReach; node = search.Parent(node))
      trace[static_cast<std::size_t>(length++)] = node;
    for (int j = 1; j <= length; ++j) {
      const int node = trace[static_cast<std::size_t>(length - j)];
      const int cell = search.Cell(node), from = search.Cell(search.Parent(node));
      path[j] = {static_cast<std::uint8_t>(search.X(node)), static_cast<std::uint8_t>(search.Y(node)),
                 StepHeading(WindowDx(cell) - WindowDx(from), WindowDy(cell) - WindowDy(from))};
    }
  }
  path[0] = {static_cast<std::uint8_t>(startX), static_cast<std::uint8_t>(startY), path[1].Heading};
}

int PathLength(const TPath& path) {
  int n = 0;
  for (int i = 1; i <= MaxReach; ++i)
    if (path[i].X > 0) n = i;
  return n;
}

}  // namespace hv
