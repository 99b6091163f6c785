#include "path_search.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game_state.h"
#include "map_geometry.h"
#include "map_grid.h"
#include "reach_window.h"

namespace hv {

Table<ReachColumn, -MaxReach, MaxReach> ReachGrid;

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

constexpr int WindowCells = (2 * MaxReach + 1) * (2 * MaxReach + 1);

struct TPathNode {
  std::uint8_t X = 0, Y = 0;
  std::int16_t Cell = 0;  // WindowIndex of the node's offset
  std::int16_t Parent = 0;
  std::uint8_t Heading = 0;
};

struct TOffset {
  int dx, dy;
  std::uint8_t heading;
};
constexpr std::array<TOffset, 4> OrthogonalSteps{{{0, -1, 6}, {0, 1, 2}, {-1, 0, 4}, {1, 0, 0}}};
constexpr std::array<TOffset, 4> DiagonalSteps{{{-1, -1, 5}, {1, -1, 7}, {-1, 1, 3}, {1, 1, 1}}};

// The state of one search, on the stack: no heap. open_ is 1 for a cell that may still be
// entered: reachable, on the map and not visited yet.
class PathSearch {
 public:
  PathSearch(int startX, int startY) : sx_(startX), sy_(startY) {
    nodes_[0] = {static_cast<std::uint8_t>(startX), static_cast<std::uint8_t>(startY),
                 static_cast<std::int16_t>(WindowIndex(0, 0)), 0, 0};
  }

  // The node (never node 0) that claims the target within the passes, or -1. A claimed node keeps
  // its parent, so the search ends there; it also ends once nothing new is claimed.
  int Run(int passes, int targetX, int targetY) {
    const int tx = targetX - sx_, ty = targetY - sy_;
    if (std::max(std::abs(tx), std::abs(ty)) > passes || !Enterable(tx, ty)) return -1;
    target_ = WindowIndex(tx, ty);
    for (int pass = 0; pass < passes; ++pass) {
      ForEachRingCell(pass + 1, [this](int dx, int dy) { open_[WindowIndex(dx, dy)] = Enterable(dx, dy) ? 1 : 0; });
      const int first = first_, last = count_;
      // Every frontier node takes its orthogonal steps before any node takes a diagonal one.
      for (int k = first; k <= last; ++k)
        if (Expand<false>(k, OrthogonalSteps)) return count_;
      for (int k = first; k <= last; ++k)
        if (Expand<true>(k, DiagonalSteps)) return count_;
      if (count_ == last) return -1;
      first_ = last + 1;
    }
    return -1;
  }

  const TPathNode& Node(int k) const { return nodes_[static_cast<std::size_t>(k)]; }

 private:
  bool Enterable(int dx, int dy) const {
    return (dx != 0 || dy != 0) && OnMap(sx_ + dx, sy_ + dy) && ReachGrid[dx][dy] == 1;
  }

  // True when the step claims the target.
  template <bool Diagonal>
  bool Expand(int k, const std::array<TOffset, 4>& steps) {
    const TPathNode node = nodes_[static_cast<std::size_t>(k)];
    for (const TOffset& step : steps) {
      const int cell = node.Cell + StepIndex(step.dx, step.dy);
      if (open_[static_cast<std::size_t>(cell)] == 0) continue;
      const int nx = node.X + step.dx;
      const int ny = node.Y + step.dy;
      // A mark beside a diagonal two-cell ship: this step would cross its hull.
      if (Diagonal && ((HullMarkDirectionBits(HullMarkGrid[nx][ny]) >> ((step.heading + 1) / 2)) & 1u) != 0) continue;
      open_[static_cast<std::size_t>(cell)] = 0;
      nodes_[static_cast<std::size_t>(++count_)] = {static_cast<std::uint8_t>(nx), static_cast<std::uint8_t>(ny),
                                                    static_cast<std::int16_t>(cell), static_cast<std::int16_t>(k),
                                                    step.heading};
      if (cell == target_) return true;
    }
    return false;
  }

  int sx_, sy_;
  WindowGrid open_{};
  std::array<TPathNode, WindowCells> nodes_;
  int count_ = 0;
  int first_ = 0;
  int target_ = -1;
};

}  // namespace

void FindPath(int startX, int startY, int targetX, int targetY, int steps, TPath& path) {
  path.Fill(TPathStep{});
  PathSearch search(startX, startY);
  // A node of pass p lies at most p cells out; passes beyond the window would leave it.
  const int found = search.Run(std::clamp(steps, 0, MaxReach), targetX, targetY);
  if (found > 0) {
    std::array<int, MaxReach> trace{};
    int length = 0;
    for (int k = found; length < MaxReach;) {
      trace[static_cast<std::size_t>(length++)] = k;
      if (search.Node(k).Parent == 0) break;
      k = search.Node(k).Parent;
    }
    for (int j = 1; j <= length; ++j) {
      const TPathNode& node = search.Node(trace[static_cast<std::size_t>(length - j)]);
      path[j] = {node.X, node.Y, node.Heading};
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
