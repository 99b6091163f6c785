// The map files. Each map is described by its size, tile set, look and stations; the terrain is
// scattered from a fixed seed around the places that the set-up and the computer opponent need
// open (entry areas, zone centres, the squares round the stations, the cells of fixed units), and
// the zone section is laid out from the size and the stations:
//   zones 1..4   the entry areas: 1 and 3 on the left edge (heading 0) for alliance 1, 2 and 4 on
//                the right edge (heading 4) for alliance 2;
//   zones 5..    a grid of square patrol zones over the middle of the map, neighbours across
//                their sides; the entry zones list the nearest column of them;
//   then         a zone of size 6 round each station, the computer's first.
// Every station gets a few single land cells (station decks) within 3 cells, where defences,
// aircraft and bought artillery are put down; every one of them borders open space.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "datagen.h"

namespace hv::data {
namespace {

struct Station {
  int code, x, y;  // map-file code: 1 player major, 2 computer major, 3 player, 4 computer
};
struct Cell {
  int x, y;
};
struct Rect {
  int x1, y1, x2, y2;
};

enum Look { kRocks, kBelt, kMoons, kNebula, kStorm };

struct MapSpec {
  int number, w, h, tileSet;
  std::vector<Look> looks;  // the kinds of single tiles scattered, drawn evenly
  int density;              // % of the open cells that get a single tile
  int clouds;               // dark nebula clouds (impassable, no defences on them)
  int bodies;               // multi-cell bodies (planets, moons, stations, asteroid clumps)
  std::vector<Station> stations;
  std::array<int, 2> leftY{0, 0}, rightY{0, 0};  // top rows of the entry areas; 0 = middle
  std::vector<Cell> tile59{};                    // gun platforms (tile 59)
  std::vector<Rect> clear{};                     // kept open (fixed units)
  int planets = 0;                               // of the bodies, how many are 5-cell planets
};

// clang-format off
const std::vector<MapSpec>& Specs() {
  static const std::vector<MapSpec> specs = {
    // 10: the Bayern front and the bank convoy. Station 4 is the bank.
    {10, 48, 48, 1, {kRocks, kBelt}, 9, 3, 4,
     {{1, 8, 44}, {2, 38, 8}, {2, 40, 40}, {3, 24, 5}, {4, 24, 24}, {4, 16, 14}},
     {26, 34}, {14, 22}, {}, {{6, 1, 14, 6}, {32, 22, 39, 29}}},
    // 20: three armoured stations round a small field.
    {20, 36, 36, 2, {kMoons, kRocks}, 8, 1, 2,
     {{4, 24, 7}, {4, 26, 29}, {4, 18, 18}, {3, 8, 30}, {3, 8, 5}}},
    // 30: the western front: a computer major station behind gun platforms.
    {30, 36, 36, 3, {kStorm, kRocks}, 8, 2, 2,
     {{2, 24, 10}, {4, 26, 28}, {3, 8, 30}},
     {12, 20}, {18, 26}, {{16, 7}, {17, 14}, {13, 24}}, {{1, 1, 7, 7}}},
    // 40: the dark nebula.
    {40, 60, 60, 4, {kNebula, kRocks}, 8, 6, 4,
     {{1, 8, 48}, {2, 52, 12}, {2, 52, 48}, {4, 30, 10}, {4, 30, 50}, {3, 14, 12}, {4, 40, 30}}, {}, {}, {}, {}, 1},
    // 60: a narrow asteroid belt.
    {60, 36, 36, 5, {kBelt}, 11, 1, 1,
     {{4, 18, 5}, {4, 18, 31}, {3, 6, 31}}},
    // 70: the search field.
    {70, 60, 48, 6, {kRocks, kMoons}, 9, 3, 4,
     {{1, 8, 40}, {2, 52, 8}, {4, 30, 8}, {4, 30, 40}, {3, 16, 6}, {4, 44, 24}}},
    // 80: the orbital shield round a planet.
    {80, 48, 48, 7, {kMoons, kBelt}, 8, 2, 4,
     {{1, 8, 40}, {2, 36, 10}, {2, 36, 38}, {4, 28, 24}, {3, 10, 8}}, {}, {}, {}, {}, 1},
    // 81: Station Fox (station 7) in the middle of the field.
    {81, 36, 36, 8, {kRocks}, 8, 1, 1,
     {{3, 6, 4}, {4, 26, 6}, {4, 25, 18}, {4, 26, 30}, {3, 6, 32}, {4, 16, 6}, {3, 17, 18}}},
    // 90: the Canadian approach; a task force waits at the centre.
    {90, 60, 60, 1, {kNebula, kBelt}, 8, 5, 4,
     {{1, 8, 50}, {2, 52, 10}, {4, 30, 8}, {4, 30, 52}, {3, 16, 10}, {4, 40, 42}, {2, 52, 50}},
     {}, {}, {}, {{34, 25, 45, 35}}},
    // 100: the Toronto sector.
    {100, 72, 72, 2, {kMoons, kRocks}, 8, 4, 6,
     {{1, 8, 56}, {2, 62, 14}, {2, 62, 58}, {4, 36, 10}, {4, 36, 62}, {3, 14, 14}, {3, 20, 64}, {4, 48, 36}}, {}, {}, {}, {}, 1},
    // 110: a long map; a landing party waits in the north.
    {110, 48, 60, 3, {kStorm, kBelt}, 8, 3, 3,
     {{2, 10, 50}, {2, 10, 12}, {1, 40, 50}, {4, 24, 30}, {3, 38, 10}, {4, 24, 50}},
     {}, {}, {}, {{18, 1, 30, 8}}},
    // 120: the WarStar yards.
    {120, 72, 60, 4, {kRocks, kNebula}, 8, 4, 5,
     {{1, 10, 50}, {2, 62, 10}, {4, 36, 8}, {4, 36, 52}, {3, 20, 10}, {4, 52, 48}, {3, 24, 40}, {4, 50, 26}},
     {}, {}, {}, {{26, 19, 36, 41}}, 1},
    // 130: the nuclear front.
    {130, 72, 60, 5, {kStorm, kMoons}, 8, 4, 5,
     {{1, 10, 50}, {2, 62, 12}, {2, 62, 48}, {4, 40, 8}, {4, 40, 52}, {4, 50, 30}, {3, 22, 10}, {3, 24, 40}},
     {}, {}, {}, {{14, 43, 26, 57}}, 1},
    // 140: the Ural line: three major stations of the player in the east.
    {140, 60, 48, 6, {kBelt, kRocks}, 9, 3, 3,
     {{1, 46, 8}, {1, 44, 24}, {1, 46, 40}, {2, 12, 40}, {4, 26, 8}, {4, 26, 40}, {4, 24, 24}}},
    // 150: the frontier, the largest map.
    {150, 96, 96, 7, {kRocks, kMoons, kBelt}, 8, 8, 10,
     {{1, 8, 70}, {2, 88, 20}, {2, 88, 76}, {2, 60, 48}, {4, 48, 12}, {4, 48, 84}, {4, 72, 32},
      {4, 72, 64}, {3, 20, 16}, {3, 20, 84}, {4, 34, 48}}, {}, {}, {}, {}, 2},
    // 160: a dense meteor field.
    {160, 60, 60, 8, {kRocks, kBelt}, 16, 3, 5,
     {{3, 8, 50}, {4, 52, 10}, {4, 30, 8}, {4, 30, 52}, {4, 44, 44}, {3, 14, 10}}},
    // 170: the Potsdam line: three major stations of the player in the east.
    {170, 60, 60, 1, {kMoons, kBelt}, 8, 3, 4,
     {{1, 50, 12}, {1, 44, 30}, {1, 50, 48}, {2, 10, 48}, {4, 30, 10}, {4, 30, 50}, {4, 22, 30}},
     {}, {}, {}, {{36, 22, 41, 38}, {40, 22, 45, 26}, {40, 34, 45, 38}}, 1},
    // 171: space defence: seven major stations of the player, each with its defenders.
    {171, 36, 36, 2, {kRocks}, 6, 0, 0,
     {{1, 26, 33}, {1, 23, 6}, {1, 6, 10}, {1, 18, 16}, {1, 12, 14}, {1, 31, 16}, {1, 13, 32},
      {4, 33, 4}, {4, 33, 30}},
     {19, 2}, {8, 21}, {{28, 9}, {27, 21}, {21, 26}},
     {{22, 27, 29, 31}, {22, 2, 24, 4}, {3, 11, 5, 13}, {17, 12, 19, 15}, {11, 16, 13, 18},
      {31, 17, 33, 19}, {12, 28, 14, 31}}},
    // 180: the firewall: a line of gun platforms across the middle.
    {180, 72, 72, 3, {kNebula, kRocks}, 7, 5, 5,
     {{1, 10, 56}, {2, 64, 16}, {2, 64, 56}, {4, 44, 12}, {4, 44, 60}, {4, 52, 36}, {3, 20, 14}, {3, 22, 60}},
     {}, {}, {{36, 4}, {36, 10}, {36, 16}, {36, 22}, {36, 28}, {36, 34}, {36, 40}, {36, 46}, {36, 52},
             {36, 58}, {36, 64}}, {}, 1},
    // 190: the moons of Saturn.
    {190, 84, 84, 4, {kMoons}, 7, 3, 9,
     {{1, 10, 64}, {2, 76, 20}, {4, 42, 10}, {4, 42, 74}, {4, 60, 26}, {4, 60, 58}, {3, 22, 20}, {3, 24, 70}}, {}, {}, {}, {}, 4},
  };
  return specs;
}
// clang-format on

constexpr int kPadCodes[] = {127, 128, 129};  // station decks, tiles 56..58
constexpr int kTile59Code = 130;
const std::vector<int> kBody2 = {63, 65, 83, 85, 191, 193, 195, 197, 199, 219, 239};
const std::vector<int> kBody3 = {131, 134, 137, 161, 164, 167, 216};
const std::vector<int> kBody5 = {58, 212};
// Pads round a station: each borders open space and keeps the garrison rows free.
constexpr Cell kPadOffsets[] = {{-3, 1}, {3, 3}, {0, -3}, {2, -3}, {-3, -2}};

int SingleCode(Look look, Rng& rng) {
  switch (look) {
    case kRocks: return rng.Range(9, 12);    // tiles 1..4
    case kBelt: return rng.Range(18, 27);    // tiles 10..19
    case kMoons: return rng.Chance(40) ? rng.Range(13, 15) : rng.Range(28, 37);  // 5..7, 20..29
    case kNebula: return rng.Range(38, 57);  // tiles 30..49, dark
    case kStorm: return rng.Range(121, 126); // tiles 50..55, dark
  }
  return 9;
}

struct Zone {
  int size = 0, x = 0, y = 0;
  std::array<int, 5> nb{};
  int home = 0, station = 0;
};

enum CellKind { kOpen, kSingle, kBody, kFixed };

class MapBuilder {
 public:
  explicit MapBuilder(const MapSpec& s) : s_(s), rng_(static_cast<unsigned>(s.number) * 7u + 3u) {
    kind_.assign((s.w + 2) * (s.h + 2), kOpen);
    reserved_.assign((s.w + 2) * (s.h + 2), 0);
    entry_.assign((s.w + 2) * (s.h + 2), 0);
  }

  std::string Build() {
    LayOutZones();
    ReserveAreas();
    PlaceFixedObjects();
    PlaceBodies();
    PlaceClouds();
    PlaceSingles();
    OpenPaths();
    return Text();
  }

 private:
  int& K(int x, int y) { return kind_[y * (s_.w + 2) + x]; }
  char& R(int x, int y) { return reserved_[y * (s_.w + 2) + x]; }
  char& E(int x, int y) { return entry_[y * (s_.w + 2) + x]; }
  bool In(int x, int y) const { return x >= 1 && y >= 1 && x <= s_.w && y <= s_.h; }
  bool Land(int x, int y) { return In(x, y) && K(x, y) != kOpen; }
  void Reserve(int x1, int y1, int x2, int y2) {
    for (int x = x1; x <= x2; ++x)
      for (int y = y1; y <= y2; ++y)
        if (In(x, y)) R(x, y) = 1;
  }
  bool LandAround(int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if ((dx || dy) && Land(x + dx, y + dy)) return true;
    return false;
  }
  int LeftY(int i) const { return s_.leftY[i] ? s_.leftY[i] : (i == 0 ? s_.h / 2 - 7 : s_.h / 2 + 1); }
  int RightY(int i) const { return s_.rightY[i] ? s_.rightY[i] : (i == 0 ? s_.h / 2 - 7 : s_.h / 2 + 1); }

  void LayOutZones() {
    zones_.assign(1, Zone{});  // zone 0 unused
    zones_.push_back({0, 2, LeftY(0), {}, 1, 0});
    zones_.push_back({4, s_.w - 6, RightY(0), {}, 2, 0});
    zones_.push_back({0, 2, LeftY(1), {}, 3, 0});
    zones_.push_back({4, s_.w - 6, RightY(1), {}, 4, 0});

    // The patrol grid over columns 9..w-8: the smallest side that keeps it to twelve zones.
    const int gx0 = 9, width = s_.w - 16;
    for (int size : {12, 18, 24, 30}) {
      cols_ = width / size;
      rows_ = s_.h / size;
      if (cols_ >= 1 && rows_ >= 1 && cols_ * rows_ <= 12) {
        side_ = size;
        break;
      }
    }
    const int x0 = gx0 + (width - cols_ * side_) / 2, y0 = 1 + (s_.h - rows_ * side_) / 2;
    auto gridZone = [&](int c, int r) { return 5 + r * cols_ + c; };
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < cols_; ++c) {
        Zone z{side_, x0 + c * side_, y0 + r * side_, {}, 0, 0};
        int k = 0;
        if (c + 1 < cols_) z.nb[k++] = gridZone(c + 1, r);
        if (c > 0) z.nb[k++] = gridZone(c - 1, r);
        if (r + 1 < rows_) z.nb[k++] = gridZone(c, r + 1);
        if (r > 0) z.nb[k++] = gridZone(c, r - 1);
        zones_.push_back(z);
      }
    // Entry zones lead into the nearest column of patrol zones, nearest rows first.
    for (int home = 1; home <= 4; ++home) {
      const int c = home % 2 == 1 ? 0 : cols_ - 1;
      std::vector<int> byRow;
      for (int r = 0; r < rows_; ++r) byRow.push_back(r);
      const int hy = zones_[home].y + 3;
      std::stable_sort(byRow.begin(), byRow.end(), [&](int a, int b) {
        return std::abs(y0 + a * side_ + side_ / 2 - hy) < std::abs(y0 + b * side_ + side_ / 2 - hy);
      });
      for (int k = 0; k < 3 && k < rows_; ++k) zones_[home].nb[k] = gridZone(c, byRow[k]);
    }
    // Station zones, the computer's stations first, then the player's major and other stations.
    for (int pass = 0; pass < 3; ++pass)
      for (std::size_t i = 0; i < s_.stations.size(); ++i) {
        const Station& st = s_.stations[i];
        const int p = (st.code == 2 || st.code == 4) ? 0 : st.code == 1 ? 1 : 2;
        if (p != pass || zones_.size() > 26) continue;
        Zone z{6, std::clamp(st.x - 2, 1, s_.w - 5), std::clamp(st.y - 2, 1, s_.h - 5), {}, 0,
               static_cast<int>(i) + 1};
        zones_.push_back(z);
      }
  }

  void MarkEntry(int x1, int y1, int x2, int y2) {
    for (int x = x1; x <= x2; ++x)
      for (int y = y1; y <= y2; ++y)
        if (In(x, y)) E(x, y) = 1;
    Reserve(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
  }

  void ReserveAreas() {
    // Entry areas: the first area of each alliance, the second, and the second moved 4 cells in.
    for (int home = 1; home <= 4; ++home) {
      const Zone& z = zones_[home];
      MarkEntry(z.x, z.y, z.x + 5, z.y + 5);
      if (home >= 3) {
        if (z.size == 0) MarkEntry(z.x + 4, z.y, z.x + 9, z.y + 5);
        else MarkEntry(z.x - 4, z.y, z.x + 1, z.y + 5);
      }
    }
    for (std::size_t z = 5; z < zones_.size(); ++z) {
      const Zone& zn = zones_[z];
      const int cx = zn.x + zn.size / 2, cy = zn.y + zn.size / 2;
      if (zn.size > 6) Reserve(cx - 4, cy - 4, cx + 4, cy + 4);
    }
    for (const Station& st : s_.stations) Reserve(st.x - 4, st.y - 4, st.x + 4, st.y + 4);
    for (const Cell& c : s_.tile59) Reserve(c.x - 1, c.y - 1, c.x + 1, c.y + 1);
    for (const Rect& r : s_.clear) Reserve(r.x1, r.y1, r.x2, r.y2);
  }

  void Line(int code, int x, int y, const char* what) {
    lines_ += "1 " + std::to_string(code) + " " + std::to_string(x) + " " + std::to_string(y) + " " + what +
              "\r\n";
  }

  void PlaceFixedObjects() {
    for (const Station& st : s_.stations) {
      Line(st.code, st.x, st.y, "station");
      K(st.x, st.y) = kOpen;  // a station is open space for ships
      stationCells_.push_back({st.x, st.y});
    }
    for (const Station& st : s_.stations)
      for (const Cell& o : kPadOffsets) {
        const int x = st.x + o.x, y = st.y + o.y;
        if (!In(x, y) || E(x, y) || Land(x, y) || IsStation(x, y) || InClear(x, y)) continue;
        K(x, y) = kFixed;
        Line(kPadCodes[rng_.Below(3)], x, y, "deck");
      }
    for (const Cell& c : s_.tile59) {
      K(c.x, c.y) = kFixed;
      Line(kTile59Code, c.x, c.y, "gun pad");
    }
  }
  bool InClear(int x, int y) const {
    for (const Rect& r : s_.clear)
      if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) return true;
    return false;
  }
  bool IsStation(int x, int y) const {
    for (const Cell& c : stationCells_)
      if (c.x == x && c.y == y) return true;
    return false;
  }
  bool FarFromStations(int x, int y, int d) const {
    for (const Cell& c : stationCells_)
      if (std::abs(c.x - x) < d && std::abs(c.y - y) < d) return false;
    return true;
  }

  void PlaceBodies() {
    for (int n = 0, tries = 0; n < s_.bodies && tries < 4000; ++tries) {
      const int pick = rng_.Below(10);
      const int size = n < s_.planets ? 5 : pick < 2 ? 5 : pick < 6 ? 3 : 2;
      const std::vector<int>& codes = size == 5 ? kBody5 : size == 3 ? kBody3 : kBody2;
      const int code = codes[rng_.Below(static_cast<int>(codes.size()))];
      const int x = rng_.Range(3, s_.w - 6), y = rng_.Range(2, s_.h - 6);
      const int bx1 = size == 5 ? x - 1 : x, bx2 = size == 5 ? x + 3 : x + size - 1;
      const int by2 = y + size - 1;
      bool ok = FarFromStations(x + size / 2, y + size / 2, 7);
      for (int cx = bx1 - 1; ok && cx <= bx2 + 1; ++cx)
        for (int cy = y - 1; ok && cy <= by2 + 1; ++cy)
          if (!In(cx, cy) || R(cx, cy) || Land(cx, cy)) ok = false;
      if (!ok) continue;
      for (int cx = bx1; cx <= bx2; ++cx)
        for (int cy = y; cy <= by2; ++cy) {
          const bool corner = size == 5 && (cx == bx1 || cx == bx2) && (cy == y || cy == by2);
          if (!corner) K(cx, cy) = kBody;
        }
      Line(code, x, y, "body");
      ++n;
    }
  }

  void PlaceClouds() {
    for (int n = 0; n < s_.clouds; ++n) {
      const int cx = rng_.Range(4, s_.w - 3), cy = rng_.Range(3, s_.h - 2);
      const int r = rng_.Range(2, 3);
      for (int x = cx - r; x <= cx + r; ++x)
        for (int y = cy - r; y <= cy + r; ++y) {
          if (!In(x, y) || R(x, y) || Land(x, y)) continue;
          if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r || !rng_.Chance(70)) continue;
          K(x, y) = kSingle;
          codes_.push_back({x, y, SingleCode(rng_.Chance(70) ? kNebula : kStorm, rng_)});
        }
    }
  }

  void PlaceSingles() {
    for (int y = 1; y <= s_.h; ++y)
      for (int x = 1; x <= s_.w; ++x) {
        if (R(x, y) || Land(x, y) || LandAround(x, y) || !rng_.Chance(s_.density)) continue;
        K(x, y) = kSingle;
        const Look look = s_.looks[rng_.Below(static_cast<int>(s_.looks.size()))];
        codes_.push_back({x, y, SingleCode(look, rng_)});
      }
  }

  // Every open place that matters is reached from the first left entry area: where it is not, the
  // scattered tiles on a straight way toward that area are taken away.
  std::vector<char> Reach() {
    std::vector<char> seen((s_.w + 2) * (s_.h + 2), 0);
    std::vector<Cell> queue;
    const Zone& start = zones_[1];
    for (int x = start.x; x <= start.x + 5; ++x)
      for (int y = start.y; y <= start.y + 5; ++y)
        if (In(x, y) && !Land(x, y)) {
          seen[y * (s_.w + 2) + x] = 1;
          queue.push_back({x, y});
        }
    for (std::size_t i = 0; i < queue.size(); ++i)
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const int x = queue[i].x + dx, y = queue[i].y + dy;
          if (!In(x, y) || Land(x, y) || seen[y * (s_.w + 2) + x]) continue;
          seen[y * (s_.w + 2) + x] = 1;
          queue.push_back({x, y});
        }
    return seen;
  }
  void OpenPaths() {
    std::vector<Cell> targets;
    for (int home = 2; home <= 4; ++home) targets.push_back({zones_[home].x + 2, zones_[home].y + 2});
    for (const Cell& c : stationCells_) targets.push_back(c);
    for (std::size_t z = 5; z < zones_.size(); ++z)
      targets.push_back({zones_[z].x + zones_[z].size / 2, zones_[z].y + zones_[z].size / 2});
    // Land cells that hold defences must border reachable space.
    for (int x = 1; x <= s_.w; ++x)
      for (int y = 1; y <= s_.h; ++y)
        if (K(x, y) == kFixed)
          for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
              if (In(x + dx, y + dy) && !Land(x + dx, y + dy)) targets.push_back({x + dx, y + dy});
    const Cell goal{zones_[1].x + 2, zones_[1].y + 2};
    for (const Cell& t : targets) {
      if (!In(t.x, t.y) || Land(t.x, t.y)) continue;
      if (Reach()[t.y * (s_.w + 2) + t.x]) continue;
      const int steps = std::max(std::abs(goal.x - t.x), std::abs(goal.y - t.y));
      for (int i = 0; i <= steps; ++i) {
        const int x = t.x + (goal.x - t.x) * i / std::max(steps, 1);
        const int y = t.y + (goal.y - t.y) * i / std::max(steps, 1);
        for (int dx = 0; dx <= 1; ++dx)
          if (In(x + dx, y) && K(x + dx, y) == kSingle) K(x + dx, y) = kOpen;
      }
    }
  }

  std::string Text() {
    for (const auto& c : codes_)
      if (K(c.x, c.y) == kSingle) Line(c.code, c.x, c.y, "terrain");
    std::string out =
        std::to_string(s_.w) + " " + std::to_string(s_.h) + " " + std::to_string(s_.tileSet) + "\r\n" + lines_;
    // Station-name labels: label k beside station k, for the stations that have names.
    const int labels = std::min<int>(10, static_cast<int>(s_.stations.size()));
    for (int k = 1; k <= labels; ++k) {
      const Station& st = s_.stations[k - 1];
      out += "1 " + std::to_string(100 + k) + " " + std::to_string(std::min(st.x + 1, s_.w)) + " " +
             std::to_string(std::min(st.y + 1, s_.h)) + " label\r\n";
    }
    out += "0 0 0 0 end\r\n";
    out += "1 zone section\r\n2 zones 1-4: entry areas, heading, x, y; then patrol and station zones\r\n";
    out += "3 zone size x y n1 n2 n3 n4 n5 home station\r\n";
    for (std::size_t z = 1; z < zones_.size(); ++z) {
      const Zone& zn = zones_[z];
      out += std::to_string(z) + " " + std::to_string(zn.size) + " " + std::to_string(zn.x) + " " +
             std::to_string(zn.y);
      for (int n : zn.nb) out += " " + std::to_string(n);
      out += " " + std::to_string(zn.home) + " " + std::to_string(zn.station) + "\r\n";
    }
    out += "0\r\n";
    return out;
  }

  struct Code {
    int x, y, code;
  };
  const MapSpec& s_;
  Rng rng_;
  std::vector<int> kind_;
  std::vector<char> reserved_, entry_;
  std::vector<Zone> zones_;
  std::vector<Cell> stationCells_;
  std::vector<Code> codes_;
  std::string lines_;
  int cols_ = 1, rows_ = 1, side_ = 12;
};

}  // namespace

FileSet MapFiles() {
  FileSet files;
  for (const MapSpec& s : Specs())
    files["BAZE/ZEM/A" + std::to_string(s.number) + "_OST.TXT"] = MapBuilder(s).Build();
  return files;
}

}  // namespace hv::data
