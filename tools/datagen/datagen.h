#pragma once
// The data set's bulky text files, written into the game folder at build time: the map files, the
// force list file and the unit name files. Each writer returns the files' texts by relative path.
#include <map>
#include <string>

namespace hv::data {

using FileSet = std::map<std::string, std::string>;  // relative path -> contents

FileSet MapFiles();     // BAZE/ZEM/A<n>_OST.TXT
FileSet ForceFile();    // BAZE/TAKT.TXT
FileSet NameFiles();    // BAZE/IME/F30_N<code>.TXT

// A small deterministic generator, so that every build writes the same files.
class Rng {
 public:
  explicit Rng(unsigned seed) : s_(seed * 2654435761u + 0x9E3779B9u) {}
  unsigned Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<unsigned>(n)); }
  int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }  // lo..hi
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  unsigned s_;
};

}  // namespace hv::data
