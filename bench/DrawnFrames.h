// The measured loop of the drawn benchmarks: a frame, the GPU waited for, the picture presented;
// the heap allocations counted over the loop. With TRUNDELO_TRACE_ALLOCATIONS=drawn their call
// stacks are printed (bench/AllocationCounter.h, scripts/symbolise-allocations).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Window.h"

namespace bench {

// Runs the benchmark's iterations as drawn frames and returns the heap allocations a frame.
inline double MeasureDrawnFrames(benchmark::State& state, platform::Engine& engine, platform::Renderer& renderer,
                                 platform::Window& window) {
  const char* traced = std::getenv("TRUNDELO_TRACE_ALLOCATIONS");
  const bool tracing = traced != nullptr && std::string_view(traced) == "drawn";
  if (tracing) StartAllocationTrace();
  const std::uint64_t before = HeapAllocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine.Frame(1.0f / 60.0f);
    renderer.WaitForGpu();
    window.Present();
    ++frames;
  }
  const std::uint64_t allocations = HeapAllocations() - before;
  StopAllocationTrace();
  if (tracing) PrintAllocationTrace("drawn frames", 30);
  return static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}

}  // namespace bench
