#pragma once
// Map files written by tests: the file of map n in a game folder, and a builder of well-formed map
// text.
#include <filesystem>
#include <fstream>
#include <string>

namespace hv::test {

// A map file: size line, object lines, the kind-0 line, three skipped lines, zone lines, 0.
struct MapText {
  std::string objects;
  std::string zones;
  void Object(int code, int x, int y) {
    objects += "1 " + std::to_string(code) + " " + std::to_string(x) + " " + std::to_string(y) + " obj\r\n";
  }
  void Zone(int z, int size, int x, int y, int home, int station) {
    zones += std::to_string(z) + " " + std::to_string(size) + " " + std::to_string(x) + " " + std::to_string(y) +
             " 0 0 0 0 0 " + std::to_string(home) + " " + std::to_string(station) + "\r\n";
  }
  std::string Text(int w, int h) const {
    return std::to_string(w) + " " + std::to_string(h) + " 1\r\n" + objects + "0 0 0 0 END\r\n1\r\n1\r\n1\r\n" +
           zones + "0\r\n";
  }
};

// Where the game looks for map n, below the game folder.
inline std::string MapFileName(int n) { return "BAZE/ZEM/A" + std::to_string(n) + "_OST.TXT"; }

// Writes text as map n of the game folder, byte for byte.
inline void WriteMapFile(const std::filesystem::path& game_folder, int n, const std::string& text) {
  const std::filesystem::path p = game_folder / MapFileName(n);
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace hv::test
