#pragma once
// The rank name file BAZE/RANK/1RANK.TXT: a line a rank, its number (low 8 bits), 6 characters
// skipped, then up to 23 characters of name, blanks and control characters trimmed.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace hv {

using TRankNames = std::map<std::uint8_t, std::string>;  // the first line of a number holds its name

// GameFolder + "\BAZE\RANK\1RANK.TXT".
std::filesystem::path RankNameFilePath();
// Every rank of the file; IoError with file and line for a non-number.
TRankNames ReadRankNameFile(const std::filesystem::path& path);
// The name of rank in the game folder's file (read at the first call, see ReadOnce); empty for a
// rank the file does not hold. The side does not choose the name.
std::string GetRankName(int side, int rank);

}  // namespace hv
