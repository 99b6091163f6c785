// The platform tests share one application object.
#include <gtest/gtest.h>

#include "application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  static int qtArgc = 1;
  static char name[] = "platform_tests";
  static char* qtArgv[] = {name, nullptr};
  hv::InitPlatform(qtArgc, qtArgv);
  return RUN_ALL_TESTS();
}
