/*
 * Gives a unit a name out of its side's name file. NameUnit turns the class into a group number,
 * ReadNameGroup scans the file for that group, and the names borne on the unit's side are then
 * collected from UnitTable so that a free one can be drawn. UnitTable is written in the last step,
 * after everything that can throw on a bad class or file.
 */
#include "unit_names.h"

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "battle_host.h"
#include "errors.h"
#include "game_folder.h"
#include "random.h"
#include "text_reader.h"

namespace hv {

// Related classes share a group: 20 to 24 all draw from group 20, while 80 to 88 have a group
// each. A class in a gap, such as 26 or 29, gets 0, which NameUnit turns into an error.
int NameGroupOf(int c) {
  if (c == 2 || c == 3 || c == 6 || c == 8) return c;
  if (c == 10 || c == 13) return 13;
  if (c == 14 || c == 16) return 16;
  if (c >= 20 && c <= 24) return 20;
  if (c == 25 || c == 27) return 25;
  if (c == 28) return 28;
  if (c == 30 || c == 32) return 30;
  if (c == 33) return 33;
  if (c == 35 || c == 36) return 35;
  if (c == 37 || c == 38) return 37;
  if (c == 40 || c == 42) return 40;
  if (c == 43 || c == 44) return 43;
  if (c == 46) return 46;
  if (c == 50 || c == 52) return 50;
  if (c == 53 || c == 54) return 53;
  if (c == 56 || c == 58) return 56;
  if (c == 63 || c == 64) return 63;
  if (c == 66 || c == 68) return 66;
  if (c == 70 || c == 72) return 70;
  if (c == 73 || c == 74) return 73;
  if (c == 76 || c == 78) return 76;
  if (c >= 80 && c <= 88) return c;
  if (c >= 90 && c <= 99) return 90;
  if (c >= 100 && c <= 103) return 100;
  if (c >= 104 && c <= 106) return 103;
  if (c >= 107 && c <= 109) return 109;
  return 0;
}

std::string NameFilePath(int side) {
  return std::string("\\BAZE\\IME\\F30_N") + SideFileCode(side) + ".TXT";
}

namespace {

constexpr std::size_t kGroupWidth = 4;
constexpr std::size_t kNameWidth = 16;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// Blanks around the number are dropped and one sign is allowed, so " 20 " gives 20. A blank field,
// a lone sign or a stray character gives no value. Callers pass at most four characters, so the
// sum cannot overflow.
std::optional<int> ParseGroupField(std::string_view field) {
  std::string_view t = Trim(field);
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  if (i >= t.size()) return std::nullopt;
  int value = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    value = value * 10 + (t[i] - '0');
  }
  return negative ? -value : value;
}

struct NameLine {
  std::optional<int> group;
  std::string names[5];
};

// A short line leaves the remaining names empty: 20 characters hold the group field and one name,
// since the second name would start at offset 20.
NameLine SplitNameLine(const std::string& line) {
  NameLine out;
  out.group = ParseGroupField(std::string_view(line).substr(0, std::min(line.size(), kGroupWidth)));
  for (std::size_t i = 0; i < 5; ++i) {
    std::size_t start = kGroupWidth + i * kNameWidth;
    if (start >= line.size()) break;
    out.names[i] = std::string(Trim(std::string_view(line).substr(start, kNameWidth)));
  }
  return out;
}

// The names of the group, 10, 15 or 20 of them.
std::vector<std::string> ReadNameGroup(TextReader& in, int group) {
  // Each line passed on the way is parsed, name lines of other groups included, so a blank line
  // ahead of the wanted group already raises the error.
  for (;;) {
    if (in.Eof()) {
      Host().MessageBox("NIX");
      throw ConvertError(in.Where("no name group " + std::to_string(group)));
    }
    std::string line = in.ReadLine();
    std::optional<int> field =
        ParseGroupField(std::string_view(line).substr(0, std::min(line.size(), kGroupWidth)));
    if (!field) throw ConvertError(in.Where("expected a name group number, found \"" + line.substr(0, 4) + "\""));
    if (*field == group) break;
  }
  NameLine lines[4];
  // A file that ends inside the group yields empty lines, which have no group field and so do not
  // raise the count of names.
  for (NameLine& l : lines) l = SplitNameLine(in.Eof() ? std::string() : in.ReadLine());
  std::size_t n = 10;
  if (lines[2].group == group) n = 15;
  if (lines[3].group == group) n = 20;
  std::vector<std::string> names;
  // Four lines of five columns give 20 names, so the result holds exactly n entries, blank columns
  // included.
  for (const NameLine& l : lines)
    for (const std::string& name : l.names)
      if (names.size() < n) names.push_back(name);
  return names;
}

}  // namespace

void NameUnit(TUnitId id) {
  const TUnitRecord& unit = UnitTable[id];
  int side = id < EnemyUnitBase ? PlayerSide : EnemySide;
  if (side < 1 || side > 12) throw IoError("no unit name file for side " + std::to_string(side));
  const std::filesystem::path path = GamePath(NameFilePath(side));
  int group = NameGroupOf(unit.Class);
  if (group == 0) throw IoError(path.string() + ": class " + std::to_string(unit.Class) + " has no name group");

  TextReader in = TextReader::FromFile(path);
  std::vector<std::string> names = ReadNameGroup(in, group);
  const int n = static_cast<int>(names.size());

  // Names that live units of the same side bear.
  TUnitId base = id < EnemyUnitBase ? PlayerUnitBase : EnemyUnitBase;
  // The unit itself is scanned too, so while it is alive its present name counts as taken.
  std::set<std::string, std::less<>> in_use;
  for (int k = 1; k <= 100; ++k) {
    const TUnitRecord& other = UnitTable[base + k];
    if (other.Alive == 1) in_use.insert(std::string(Trim(other.Name.view())));
  }

  // Names are numbered from 1 here, hence the extra element; names[k - 1] is the name of number k.
  std::vector<bool> rejected(static_cast<std::size_t>(n) + 1, false);
  int rejected_count = 0;
  int chosen = 0;
  // Random draws first; a bounded number of them, then the free names in order.
  for (int attempt = 0; attempt < 20 * n + 100 && chosen == 0 && rejected_count < n; ++attempt) {
    int k = static_cast<int>(FreshRandom(static_cast<std::uint32_t>(n))) + 1;
    if (rejected[k]) continue;
    if (in_use.count(names[k - 1]) != 0) {
      rejected[k] = true;
      ++rejected_count;
    } else {
      chosen = k;
    }
  }
  for (int k = 1; k <= n && chosen == 0; ++k)
    if (!rejected[k] && in_use.count(names[k - 1]) == 0) chosen = k;

  std::string name = chosen != 0 ? names[chosen - 1] : "M-" + std::to_string(FreshRandom(999));
  UnitTable[id].Name = name;
}

}  // namespace hv
