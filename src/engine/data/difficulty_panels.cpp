/*
 * Reads the panel items, checks each before keeping it, and turns a checked item into a pixel
 * position and an image number. PlacePanelItem relies on the checks in Fault and repeats none of
 * them.
 */
#include "difficulty_panels.h"

#include <string>

#include "errors.h"
#include "game_folder.h"
#include "read_once.h"
#include "text_reader.h"
#include "unit_classes.h"

namespace hv {

namespace {

constexpr int kCell = 42;

// The range test comes first, so ClassTable is indexed only with 1..150.
bool IsDefinedClass(int c) { return c >= 1 && c <= 150 && !ClassTable[c].Name.empty(); }

// What is wrong with an item, or empty.
std::string Fault(const TPanelItem& item) {
  auto outside = [](const char* what, int v, const char* range) {
    return std::string(what) + " " + std::to_string(v) + " outside " + range;
  };
  if (item.A < 10) {
    if (item.A < 1 || item.A > 3) return outside("panel", item.A, "1..3");
    if (item.B < 1 || item.B > 5) return outside("column", item.B, "1..5");
    if (item.C < 1 || item.C > 5) return outside("row", item.C, "1..5");
    if (!IsDefinedClass(item.D)) return "class " + std::to_string(item.D) + " is no unit class";
    return "";
  }
  // A is at least 10 here, so the quotient is at least 1 and only the upper bound needs a real
  // test.
  if (item.A / 10 > 3) return outside("panel", item.A / 10, "1..3");
  if (item.D != PanelFrameItem && item.D > 7) return outside("badge", item.D, "0..7 (or 10, a frame)");
  return "";
}

}  // namespace

std::filesystem::path DifficultyPanelFilePath() { return GamePath("/BAZE/LEVEL.TXT"); }

std::vector<TPanelItem> ReadDifficultyPanelFile(const std::filesystem::path& path) {
  TextReader in = TextReader::FromFile(path);
  std::vector<TPanelItem> items;
  // SeekEof passes over blank lines, so those at the end of the file do not become an item of
  // zeros.
  while (!in.SeekEof()) {
    TPanelItem item;
    item.A = in.ReadByte();
    item.B = in.ReadByte();
    item.C = in.ReadByte();
    item.D = in.ReadByte();
    const std::string fault = Fault(item);
    // Must come before SkipLine, which would move the reported line number on.
    if (!fault.empty()) throw IoError(in.Where(fault));
    in.SkipLine();
    items.push_back(item);
  }
  return items;
}

const std::vector<TPanelItem>& DifficultyPanelItems() {
  static ReadOnce<std::vector<TPanelItem>> file;
  return file.Get(DifficultyPanelFilePath(), ReadDifficultyPanelFile);
}

TPanelItemPlace PlacePanelItem(const TPanelItem& item, int panelTop) {
  TPanelItemPlace place;
  if (item.A < 10) {
    place.Kind = PanelItemKind::Unit;
    // Panels lie 6 cells apart: panel 2, column 3 gives 42 * 9 = 378.
    place.X = kCell * (6 * item.A - 6 + item.B);
    place.Y = panelTop + kCell * (item.C - 1);
    const int row = ClassTable[item.D].PictureRow;
    place.Image = row * 8 + 6;
    if (IsTwoCellClass(item.D)) place.RearImage = row * 8 + 14;
    return place;
  }
  const int panel = item.A / 10;
  // Offset 0 falls on the left edge of column 1: 42 for panel 1, 294 for panel 2.
  place.X = kCell * (6 * panel - 5) + item.B;
  // An offset C of 74 falls exactly on panelTop.
  place.Y = panelTop - 74 + item.C;
  place.Kind = item.D == PanelFrameItem ? PanelItemKind::Frame : PanelItemKind::Badge;
  place.Image = place.Kind == PanelItemKind::Badge ? item.D : 0;
  return place;
}

}  // namespace hv
