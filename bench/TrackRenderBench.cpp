// A frame of drawing at 480 x 800 offscreen of the real track content: the first five segments of
// one scene laid ahead of the run camera, with the sky and the skyline behind them, the world
// bending as in a run. One benchmark per scene (the argument is the scene's index).
// TRUNDELO_BENCH_SHOT_DIR=folder keeps a picture of each scene measured (scene<N>.png);
// TRUNDELO_BENCH_TRACK_DIR=folder reads another track folder (older content, a preview);
// TRUNDELO_BENCH_NO_BACKDROP=1 leaves the sky and the skyline out (what the track alone costs).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "content/Backdrop.h"
#include "content/TrackContentLoader.h"
#include "content/TrackContentValidator.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Materials.h"
#include "platform/Renderer.h"
#include "platform/Screenshot.h"
#include "platform/Window.h"
#include "platform/WorldBending.h"

namespace {

using namespace platform;

constexpr int kShownSegments = 5;

// Lays the scene's first codes one after another from just behind the camera's target.
bool LayScene(const content::TrackContent& track, int sceneIndex) {
  if (sceneIndex < 0 || sceneIndex >= static_cast<int>(track.scenes.size())) return false;
  const content::TrackScene& scene = track.scenes[static_cast<std::size_t>(sceneIndex)];
  float z = -10.0f;
  for (int i = 0; i < kShownSegments; ++i) {
    const content::TrackSegment* segment = track.FindSegment(scene.codes[static_cast<std::size_t>(i) % scene.codes.size()]);
    if (!segment) return false;
    GameObject* design = content::BuildSegmentTemplate(*segment);
    GameObject* laid = GameObject::Instantiate(*design, nullptr);
    laid->transform().localPosition = Vec3(0.0f, 0.0f, z + segment->length / 2.0f);
    z += segment->length;
  }
  return true;
}

void BM_RenderTrack(benchmark::State& state) {
  const int sceneIndex = static_cast<int>(state.range(0));
  // TRUNDELO_BENCH_TRACK_DIR measures (and pictures) another track folder.
  const char* other = std::getenv("TRUNDELO_BENCH_TRACK_DIR");
  content::TrackContentReadResult read =
      content::ReadTrackContent(other ? std::filesystem::path(other) : std::filesystem::path(TRUNDELO_CONTENT_DIR) / "track");
  if (!read.problems.empty()) {
    state.SkipWithError("the track content has problems");
    return;
  }
  std::unique_ptr<Window> window = Window::Open({.title = "bench", .hidden = true, .vsync = false, .offscreen = true});
  if (!window) {
    state.SkipWithError("no GL context");
    return;
  }
  Layers::Define(8, "VOD-Terrain");
  Layers::Define(9, "VOD-Barrier");
  {
    Engine engine;
    engine.AddSystem<Materials>();
    auto& bending = engine.AddSystem<WorldBending>();
    bending.enabled = true;
    bending.bendY = -0.0008f;
    bending.biasY = 20.0f;
    std::unique_ptr<Renderer> created = Renderer::Create({.contentDir = TRUNDELO_CONTENT_DIR});
    if (!created) {
      state.SkipWithError("no renderer");
      return;
    }
    Renderer& renderer = engine.AdoptSystem(std::move(created));
    renderer.SetTarget(window->drawableWidth(), window->drawableHeight(), window->letterbox());
    GameObject* camera = GameObject::Create("MainCamera");
    camera->transform().localPosition = Vec3(0.0f, 7.0f, -12.0f);
    camera->transform().localRotation = QuatFromEuler(Vec3(14.0f, 0.0f, 0.0f));
    camera->AddComponent<Camera>();
    if (!std::getenv("TRUNDELO_BENCH_NO_BACKDROP")) content::BuildBackdrop(*camera);
    if (!LayScene(read.content, sceneIndex)) {
      state.SkipWithError("no such scene");
      return;
    }
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);
    renderer.WaitForGpu();
    if (const char* dir = std::getenv("TRUNDELO_BENCH_SHOT_DIR"))
      SaveScreenshot(window->drawableWidth(), window->drawableHeight(),
                     std::filesystem::path(dir) / ("scene" + std::to_string(sceneIndex) + ".png"));
    const std::uint64_t before = bench::HeapAllocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
      engine.Frame(1.0f / 60.0f);
      renderer.WaitForGpu();
      window->Present();
      ++frames;
    }
    state.counters["draw_calls"] = renderer.drawCalls();
    state.counters["meshes"] = renderer.stats().meshes;
    state.counters["vertices"] = renderer.stats().vertices;
    state.counters["heap_allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(frames ? frames : 1));
  }
  Layers::ResetToDefaults();
}
BENCHMARK(BM_RenderTrack)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
