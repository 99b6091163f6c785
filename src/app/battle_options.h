#pragma once
// The switch that opens a battle directly: --battle RECORD [--level 1..3].
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct BattleOptions {
  int record = 0;  // 0: the first death match of the scenario file
  std::uint8_t level = 2;
};

// The options, or the reason they are refused.
struct ParsedOptions {
  std::optional<BattleOptions> options;
  std::string error;
};
ParsedOptions ParseBattleOptions(const std::vector<std::string>& args);

}  // namespace hv
