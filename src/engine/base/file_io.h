#pragma once
// Whole-file reads and safe replacing writes of binary files.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace hv {

// The file's bytes; IoError naming what (e.g. "the scenario file") and the path when it cannot be read.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path, const std::string& what);

// Writes bytes to a temporary file beside path and renames it over path only when complete, so a
// failed write never loses the previous file. IoError when it fails.
void WriteFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                        const std::string& what);

}  // namespace hv
