// Benchmark entry point, shared by every *Bench.cpp here.
#include <benchmark/benchmark.h>

#include "BenchChecks.h"
#include "platform/Engine.h"
#include "session/SessionServices.h"

int main(int argc, char** argv) {
  platform::SetHeapThresholds();  // the allocator as the game's main sets it
  session::InstallServices();  // the game installs them with its scenes; benchmarks may build scenes without
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return bench::AnyCheckFailed() ? 1 : 0;
}
