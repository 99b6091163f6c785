// The main of every test binary with windows: the tests share one application object, as the
// windows and the drawing of text need the platform.
#include <gtest/gtest.h>

#include <cstdlib>

#include "application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Headless unless told otherwise (the test listing at build time has no display either).
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int qtArgc = 1;
  static char* qtArgv[] = {argv[0], nullptr};
  hv::InitPlatform(qtArgc, qtArgv);
  return RUN_ALL_TESTS();
}
