// The measured loop of the drawn benchmarks: a frame, the GPU waited for, the picture presented;
// the heap allocations counted over the loop.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Window.h"

namespace bench {

// Runs the benchmark's iterations as drawn frames and returns the heap allocations a frame.
inline double MeasureDrawnFrames(benchmark::State& state, platform::Engine& engine, platform::Renderer& renderer,
                                 platform::Window& window) {
  const std::uint64_t before = HeapAllocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine.Frame(1.0f / 60.0f);
    renderer.WaitForGpu();
    window.Present();
    ++frames;
  }
  return static_cast<double>(HeapAllocations() - before) / static_cast<double>(frames ? frames : 1);
}

}  // namespace bench
