// The measured loop of the drawn benchmarks: a frame, the GPU waited for, the picture presented;
// the heap allocations counted over the loop, and the process's CPU time a frame (the counter
// processCpuMsPerFrame: the main thread's and llvmpipe's rasteriser threads' together; the
// benchmark's own CPU time is the main thread's). With TRUNDELO_TRACE_ALLOCATIONS=drawn their call
// stacks are printed (bench/AllocationCounter.h, scripts/symbolise-allocations).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <time.h>

#include "AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Window.h"

namespace bench {

// CPU time of the calling thread or of the whole process (llvmpipe's rasteriser threads included), in ms.
inline double CpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double ProcessCpuMs() { return CpuMs(CLOCK_PROCESS_CPUTIME_ID); }

// Runs the benchmark's iterations as drawn frames and returns the heap allocations a frame.
inline double MeasureDrawnFrames(benchmark::State& state, platform::Engine& engine, platform::Renderer& renderer,
                                 platform::Window& window) {
  const char* traced = std::getenv("TRUNDELO_TRACE_ALLOCATIONS");
  const bool tracing = traced != nullptr && std::string_view(traced) == "drawn";
  if (tracing) StartAllocationTrace();
  const std::uint64_t before = HeapAllocations();
  const double cpuBefore = ProcessCpuMs();
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine.Frame(1.0f / 60.0f);
    renderer.WaitForGpu();
    window.Present();
    ++frames;
  }
  const std::uint64_t allocations = HeapAllocations() - before;
  state.counters["processCpuMsPerFrame"] = (ProcessCpuMs() - cpuBefore) / static_cast<double>(frames ? frames : 1);
  StopAllocationTrace();
  if (tracing) PrintAllocationTrace("drawn frames", 30);
  return static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}

}  // namespace bench
