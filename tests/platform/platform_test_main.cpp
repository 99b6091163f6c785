// The platform tests share one application object.
#include <gtest/gtest.h>

#include <cstdlib>

#include "application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Headless unless told otherwise (the test listing at build time has no display either).
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int qtArgc = 1;
  static char name[] = "platform_tests";
  static char* qtArgv[] = {name, nullptr};
  hv::InitPlatform(qtArgc, qtArgv);
  return RUN_ALL_TESTS();
}
