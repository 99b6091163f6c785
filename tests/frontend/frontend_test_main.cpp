// The front-end tests share one application object: the windows need the platform.

#include <gtest/gtest.h>

#include <cstdlib>

#include "application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int qtArgc = 1;
  static char name[] = "frontend_tests";
  static char* qtArgv[] = {name, nullptr};
  hv::InitPlatform(qtArgc, qtArgv);
  return RUN_ALL_TESTS();
}
