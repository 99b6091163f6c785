// The battle-screen benchmarks draw text, so they run with the platform started.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "application.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int qtArgc = 1;
  static char name[] = "battle_bench";
  static char* qtArgv[] = {name, nullptr};
  hv::InitPlatform(qtArgc, qtArgv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
