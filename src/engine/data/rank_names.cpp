/*
 * Parses the rank names into a map keyed by number, cutting each line by column widths, and
 * answers lookups from one copy shared by the calls.
 */
#include "rank_names.h"

#include "game_folder.h"
#include "read_once.h"
#include "text_reader.h"

namespace hv {

namespace {
std::string Trimmed(const std::string& s) {
  // The unsigned casts keep codes above 127, negative where char is signed, from being trimmed as
  // blanks.
  std::size_t begin = 0, end = s.size();
  while (begin < end && static_cast<unsigned char>(s[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(s[end - 1]) <= ' ') --end;
  return s.substr(begin, end - begin);
}
}  // namespace

std::filesystem::path RankNameFilePath() { return GamePath("\\BAZE\\RANK\\1RANK.TXT"); }

TRankNames ReadRankNameFile(const std::filesystem::path& path) {
  TextReader in = TextReader::FromFile(path);
  TRankNames names;
  while (!in.SeekEof()) {
    const std::uint8_t rank = in.ReadByte();
    in.ReadField(6);
    const std::string name = Trimmed(in.ReadField(23));
    in.SkipLine();
    names.emplace(rank, name);
  }
  return names;
}

std::string GetRankName(int /*side*/, int rank) {
  static ReadOnce<TRankNames> file;
  const TRankNames& names = file.Get(RankNameFilePath(), ReadRankNameFile);
  // Must come before the cast, which would wrap 256 to 0 and find rank 0's name.
  if (rank < 0 || rank > 255) return "";
  const auto it = names.find(static_cast<std::uint8_t>(rank));
  return it == names.end() ? "" : it->second;
}

}  // namespace hv
