// Benchmark entry point, shared by every *Bench.cpp here.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
