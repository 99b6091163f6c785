// The command line that opens a battle directly.
#include "battle_options.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

// One command line and its outcome. Refused lines carry 0 for record and level, which are not
// compared.
struct OptionsCase {
  std::vector<std::string> args;
  bool accepted;
  int record;
  int level;
};

class BattleOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(BattleOptionsTest, Parses) {
  const OptionsCase& c = GetParam();
  const ParsedOptions p = ParseBattleOptions(c.args);
  // Stops the test before options is read when it is empty.
  ASSERT_EQ(p.options.has_value(), c.accepted) << p.error;
  if (!c.accepted) {
    EXPECT_FALSE(p.error.empty());
    return;
  }
  EXPECT_EQ(p.options->record, c.record);
  EXPECT_EQ(p.options->level, c.level);
}

// Without options the record is 0 and the level 2. Levels 1 to 3 pass while 0 and 4 fail, and a
// number must be whole: "3x" is refused like "x".
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BattleOptionsTest,
    ::testing::Values(OptionsCase{{}, true, 0, 2}, OptionsCase{{"--battle", "4"}, true, 4, 2},
                      OptionsCase{{"--battle", "7", "--level", "3"}, true, 7, 3},
                      OptionsCase{{"--level", "1"}, true, 0, 1}, OptionsCase{{"--level", "4"}, false, 0, 0},
                      OptionsCase{{"--level", "0"}, false, 0, 0}, OptionsCase{{"--battle", "x"}, false, 0, 0},
                      OptionsCase{{"--battle", "3x"}, false, 0, 0}, OptionsCase{{"--battle", "0"}, false, 0, 0},
                      OptionsCase{{"--battle"}, false, 0, 0}, OptionsCase{{"--fast"}, false, 0, 0}));

}  // namespace
}  // namespace hv
