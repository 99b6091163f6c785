// Writes the data set's generated text files into the game folder given as the only argument.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "datagen.h"

namespace {

// Writes a file only when its contents change, through a temporary file.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  {
    std::ifstream old(path, std::ios::binary);
    if (old) {
      std::ostringstream have;
      have << old.rdbuf();
      if (have.str() == text) return;
    }
  }
  std::filesystem::path temp = path;
  temp += ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + temp.string());
  }
  std::filesystem::rename(temp, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <game folder>\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path root = argv[1];
    for (const auto& set : {hv::data::MapFiles(), hv::data::ForceFile(), hv::data::NameFiles()})
      for (const auto& [name, text] : set) Write(root / name, text);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "datagen: %s\n", e.what());
    return 1;
  }
  return 0;
}
