// Per-frame overhead of the engine layer: objects with components updated every frame, and how
// the cost of a frame grows with live objects and with inactive pooled ones (the slope per
// object: docs/performance.md).
#include <benchmark/benchmark.h>

#include "platform/Engine.h"

namespace {

using namespace platform;

// Moves many objects under one root with a trivial component, so that most of a frame goes to the
// engine's own calls. Mover slides its object back in Update and wraps it in LateUpdate.
class Mover : public ComponentT<Mover> {
 public:
  const char* TypeName() const override { return "Mover"; }
  void Update() override { transform().localPosition.z -= 10.0f * Time::DeltaTime(); }
  void LateUpdate() override {
    // Moving by a fixed 200 keeps the overshoot: -100.1 becomes 99.9.
    if (transform().localPosition.z < -100.0f) transform().localPosition.z += 200.0f;
  }
};

void BM_EngineFrame(benchmark::State& state) {
  Engine engine;
  const int objects = static_cast<int>(state.range(0));
  GameObject* root = GameObject::Create("Track");
  for (int i = 0; i < objects; ++i) {
    GameObject* object = GameObject::Create("Piece", root);
    object->transform().localPosition = Vec3(static_cast<float>(i % 3) * 5.0f - 5.0f, 0.0f, static_cast<float>(i));
    object->AddComponent<Mover>();
  }
  for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60.0f);
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineFrame)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// 500 live movers beside `range(0)` inactive pooled pieces, each with a mover and a child with
// a quiet component: inactive objects should cost a frame nothing.
class Quiet : public ComponentT<Quiet> {
 public:
  const char* TypeName() const override { return "Quiet"; }
};

void BM_EngineFrameWithPool(benchmark::State& state) {
  Engine engine;
  GameObject* root = GameObject::Create("Track");
  for (int i = 0; i < 500; ++i) GameObject::Create("Piece", root)->AddComponent<Mover>();
  GameObject* pool = GameObject::Create("Pool");
  pool->SetActive(false);
  for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
    GameObject* pooled = GameObject::Create("Pooled", pool);
    pooled->AddComponent<Mover>();
    GameObject::Create("Part", pooled)->AddComponent<Quiet>();
  }
  for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60.0f);
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineFrameWithPool)->Arg(0)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

}  // namespace

