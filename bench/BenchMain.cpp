// Benchmark entry point, shared by every *Bench.cpp here.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "BenchChecks.h"
#include "session/SessionServices.h"

int main(int argc, char** argv) {
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);  // the allocator as the game's main sets it
  session::InstallServices();  // the game installs them with its scenes; benchmarks may build scenes without
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return bench::AnyCheckFailed() ? 1 : 0;
}
