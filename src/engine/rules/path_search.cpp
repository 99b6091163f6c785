#include "path_search.h"

#include <algorithm>
#include <array>

#include "game_state.h"
#include "map_geometry.h"
#include "map_grid.h"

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
  int Parent = 0;
  std::uint8_t Heading = 0;
};

struct TOffset {
  int dx, dy;
  std::uint8_t heading;
};
constexpr std::array<TOffset, 4> OrthogonalSteps{{{0, -1, 6}, {0, 1, 2}, {-1, 0, 4}, {1, 0, 0}}};
constexpr std::array<TOffset, 4> DiagonalSteps{{{-1, -1, 5}, {1, -1, 7}, {-1, 1, 3}, {1, 1, 1}}};

// The state of one search, on the stack: no heap.
class PathSearch {
 public:
  PathSearch(int startX, int startY) : sx_(startX), sy_(startY) {
    for (auto& column : visited_) column.Fill(0);
    visited_[0][0] = 1;
    nodes_[0] = {static_cast<std::uint8_t>(startX), static_cast<std::uint8_t>(startY), 0, 0};
  }

  void Run(int passes) {
    for (int pass = 0; pass < passes; ++pass) {
      // Every frontier node takes its orthogonal steps before any node takes a diagonal one.
      for (int k = first_; k <= last_; ++k) ExpandPathNodes(k, true);
      for (int k = first_; k <= last_; ++k) ExpandPathNodes(k, false);
      first_ = last_ + 1;
      last_ += added_;
      added_ = 0;
    }
  }

  // The first node (never node 0) on the target, or -1.
  int Find(int x, int y) const {
    for (int k = 1; k <= count_; ++k)
      if (nodes_[k].X == x && nodes_[k].Y == y) return k;
    return -1;
  }

  const TPathNode& Node(int k) const { return nodes_[static_cast<std::size_t>(k)]; }

 private:
  void ExpandPathNodes(int k, bool orthogonal) {
    const TPathNode node = nodes_[static_cast<std::size_t>(k)];
    for (const TOffset& step : orthogonal ? OrthogonalSteps : DiagonalSteps) {
      int nx = node.X + step.dx;
      int ny = node.Y + step.dy;
      if (!OnMap(nx, ny)) continue;
      int ox = nx - sx_;
      int oy = ny - sy_;
      if (visited_[ox][oy] != 0) continue;
      if (ReachGrid[ox][oy] != 1) continue;
      if (step.heading % 2 == 1) {
        // A mark beside a diagonal two-cell ship: this step would cross its hull.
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
  std::array<TPathNode, WindowCells> nodes_{};
  int count_ = 0;
  int first_ = 0;
  int last_ = 0;
  int added_ = 0;
};

}  // namespace

void FindPath(int startX, int startY, int targetX, int targetY, int steps, TPath& path) {
  path.Fill(TPathStep{});
  PathSearch search(startX, startY);
  // A node of pass p lies at most p cells out; passes beyond the window would leave it.
  search.Run(std::clamp(steps, 0, MaxReach));

  int found = search.Find(targetX, targetY);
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
