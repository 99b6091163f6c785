#pragma once
// The difficulty screen's panel file BAZE/LEVEL.TXT: one item a line, four numbers a b c d, each
// kept to its low 8 bits, the rest of the line skipped.
//   a 1..3:   a unit picture of class d in column b, row c (1..5 each) of panel a;
//   a 10..39: on panel a div 10, at pixel offsets b, c: a frame (d = 10) or rank badge d (0..7).
// A line outside these ranges refuses the whole file with the file and the line, so the screen
// never draws half of a broken file.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace hv {

struct TPanelItem {
  std::uint8_t A = 0, B = 0, C = 0, D = 0;
  bool operator==(const TPanelItem&) const = default;
};

enum class PanelItemKind : std::uint8_t { Unit, Frame, Badge };

// Where and what DrawPanelItem draws for the panels' top pixel row panelTop.
struct TPanelItemPlace {
  PanelItemKind Kind = PanelItemKind::Unit;
  int X = 0, Y = 0;
  int Image = 0;       // Unit: the UnitImages image (facing up); Badge: the RankBadgeImages image
  int RearImage = -1;  // a two-cell class: the rear half, drawn one cell lower; else -1
  bool operator==(const TPanelItemPlace&) const = default;
};

// The top pixel row of the panels: 88 at start, 78 once the screen is activated.
constexpr int PanelTopAtStart = 88;
constexpr int PanelTopActive = 78;
constexpr int PanelFrameItem = 10;

// GameFolder + "/BAZE/LEVEL.TXT".
std::filesystem::path DifficultyPanelFilePath();
// Every item in file order; IoError with file and line for a non-number or a value out of range.
// Needs the class table.
std::vector<TPanelItem> ReadDifficultyPanelFile(const std::filesystem::path& path);
// The items of the game folder's file, read at the first call (see ReadOnce).
const std::vector<TPanelItem>& DifficultyPanelItems();
// Placement of one checked item.
TPanelItemPlace PlacePanelItem(const TPanelItem& item, int panelTop);

}  // namespace hv
