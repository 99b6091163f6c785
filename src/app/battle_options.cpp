/*
 * Reads the command line as pairs of a switch and its number, the last of a repeated switch
 * winning. The first bad pair ends the parse with a reason and no options; an empty list gives the
 * defaults.
 */
#include "battle_options.h"

#include <charconv>

namespace hv {

namespace {
std::optional<int> Number(const std::string& s) {
  int v = 0;
  // The end check refuses trailing text such as "12x"; an empty string already fails through ec.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}
}  // namespace

ParsedOptions ParseBattleOptions(const std::vector<std::string>& args) {
  BattleOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if ((a != "--battle" && a != "--level") || i + 1 >= args.size()) return {std::nullopt, "unknown argument " + a};
    const std::optional<int> v = Number(args[++i]);
    if (a == "--battle") {
      if (!v || *v < 1 || *v > 255) return {std::nullopt, "--battle takes a scenario record number 1..255"};
      o.record = *v;
    } else {
      if (!v || *v < 1 || *v > 3) return {std::nullopt, "--level takes 1 (CADET), 2 (CAPTAIN) or 3 (ADMIRAL)"};
      o.level = static_cast<std::uint8_t>(*v);
    }
  }
  return {o, ""};
}

}  // namespace hv
