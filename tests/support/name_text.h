#pragma once
// Unit name files written by tests: name groups of a 4-character group field and five
// 16-character names a line.
#include <cstdio>
#include <string>
#include <vector>

namespace hv::test {

// One name group of a name file: names[0..19]; fields 3 and 4 decide how many count.
struct NameBlock {
  int group;
  int field3;
  int field4;
  std::vector<std::string> names;  // up to 20; missing ones are written blank
};

inline std::string NameLine(int field, const std::vector<std::string>& names, std::size_t from) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%4d", field);
  std::string line = buf;
  for (std::size_t i = from; i < from + 5; ++i) {
    std::string n = i < names.size() ? names[i] : "";
    n.resize(16, ' ');
    line += n;
  }
  return line;
}

inline std::string NameFileText(const std::vector<NameBlock>& blocks) {
  std::string text;
  for (const NameBlock& b : blocks) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%4d  group header\r\n", b.group);
    text += buf;
    text += NameLine(0, b.names, 0) + "\r\n";
    text += NameLine(0, b.names, 5) + "\r\n";
    text += NameLine(b.field3, b.names, 10) + "\r\n";
    text += NameLine(b.field4, b.names, 15) + "\r\n";
  }
  return text;
}

// Names "<prefix>1".."<prefix>count".
inline std::vector<std::string> Numbered(const std::string& prefix, int count) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

}  // namespace hv::test
