/*
 * Checks that constructing a TWindows makes it and its host the ones Windows() and Host() return,
 * that a second set is refused meanwhile, and that Windows() throws again once it is destroyed.
 */
#include "windows.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "battle_host.h"

namespace hv {
namespace {

TEST(Windows, OneSetInstallsItselfAndItsScreenHostUntilItGoes) {
  EXPECT_THROW(Windows(), std::logic_error);
  {
    TWindows windows;
    EXPECT_EQ(&Windows(), &windows);
    EXPECT_EQ(&Host(), &windows.host);
    EXPECT_THROW(TWindows{}, std::logic_error);
    EXPECT_EQ(&Windows(), &windows) << "a refused second set leaves the first in place";
    EXPECT_EQ(&Host(), &windows.host);
  }
  EXPECT_THROW(Windows(), std::logic_error);
}

}  // namespace
}  // namespace hv
