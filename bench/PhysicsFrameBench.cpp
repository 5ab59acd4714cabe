// Frames of a running game's physics: 500 track objects sliding toward the runner (200 of them
// colliders: ground, barriers, coin triggers), recycled ahead when they pass, and one dynamic
// runner probing the ground. Reports time per frame and heap allocations per frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/PhysicsWorld.h"

namespace {

using namespace platform;

constexpr int kTerrain = 8;
constexpr int kPickup = 9;
constexpr float kTrackLength = 200.0f;

constexpr float kSpeed = 15.0f;
constexpr float kBehind = -20.0f;

// Slides the piece along -z and puts it back ahead once it is behind the runner.
class TrackMover : public ComponentT<TrackMover> {
 public:
  const char* TypeName() const override { return "TrackMover"; }
  void Update() override {
    Vec3& p = transform().localPosition;
    p.z -= kSpeed * Time::DeltaTime();
    if (p.z < kBehind) p.z += kTrackLength;
  }
};

// A pickup that goes back to the pool when touched (with pooling on) and comes back ahead
// when the track would have recycled it.
class Coin : public ComponentT<Coin> {
 public:
  const char* TypeName() const override { return "Coin"; }
  static void RegisterMethods(MethodTable& t) { t.Add("Respawn", &Coin::Respawn); }
  void OnTriggerEnter(Collider&) override {
    if (!pooled) return;
    const float z = transform().localPosition.z;
    gameObject()->SetActive(false);
    Invoke("Respawn", (z - kBehind) / kSpeed);
  }
  void Respawn() {
    transform().localPosition.z = kBehind + kTrackLength;
    gameObject()->SetActive(true);
  }
  bool pooled = false;
};

// The runner: keeps its lane, probes the ground every step.
class RunnerControl : public ComponentT<RunnerControl> {
 public:
  const char* TypeName() const override { return "RunnerControl"; }
  void FixedUpdate() override {
    auto* body = gameObject()->GetComponent<Rigidbody>();
    body->SetVelocity(Vec3(0.0f, body->velocity().y, 0.0f));
    RaycastHit hit;
    grounded = PhysicsWorld::Find()->Raycast(transform().position(), Vec3(0.0f, -1.0f, 0.0f), 1.2f,
                                             Layers::MaskOf(kTerrain), &hit);
  }
  void OnCollisionEnter(const Collision&) override { ++contacts; }
  bool grounded = false;
  int contacts = 0;
};

// Pooled track (recycled by deactivating and reactivating pickups) when `pooled`.
void BuildTrack(bool pooled) {
  Layers::Define(kTerrain, "VOD-Terrain");
  Layers::Define(kPickup, "VOD-Pickup");
  GameObject* track = GameObject::Create("Track");
  for (int i = 0; i < 500; ++i) {
    GameObject* piece = GameObject::Create("Piece", track);
    piece->AddComponent<TrackMover>();
    Transform& t = piece->transform();
    if (i < 60) {  // ground: 20 pieces of 10 m in each of the three lanes
      t.localPosition = Vec3(static_cast<float>(i % 3 - 1) * 5.0f, -1.5f, static_cast<float>(i / 3) * 10.0f);
      t.localScale = Vec3(4.8f, 1.0f, 10.0f);
      piece->AddComponent<BoxCollider>();
      piece->SetLayer(kTerrain);
    } else if (i < 120) {  // barriers in the outer lanes
      t.localPosition = Vec3(i % 2 ? -5.0f : 5.0f, 0.0f, 5.0f + static_cast<float>(i - 60) * 3.3f);
      t.localScale = Vec3(4.0f, 2.0f, 1.0f);
      piece->AddComponent<BoxCollider>();
    } else if (i < 200) {  // coins along the runner's lane
      t.localPosition = Vec3(0.0f, 0.0f, static_cast<float>(i - 120) * 2.5f);
      auto* sphere = piece->AddComponent<SphereCollider>();
      sphere->radius = 0.4f;
      sphere->isTrigger = true;
      piece->SetLayer(kPickup);
      piece->AddComponent<Coin>()->pooled = pooled;
    } else {  // scenery
      t.localPosition = Vec3(static_cast<float>(i % 2 ? -9 : 9), 0.0f, static_cast<float>(i - 200) * 0.66f);
    }
  }
  GameObject* runner = GameObject::Create("Runner");
  runner->transform().localPosition = Vec3(0.0f, -0.09f, 0.0f);
  auto* body = runner->AddComponent<Rigidbody>();
  body->freezeRotation = true;
  runner->AddComponent<RunnerControl>();
  GameObject* shape = GameObject::Create("Shape", runner);
  shape->AddComponent<BoxCollider>()->size = Vec3(0.8f, 1.8f, 0.8f);
}

void BM_PhysicsFrame(benchmark::State& state) {
  const bool pooled = state.range(0) != 0;
  Layers::ResetToDefaults();
  Engine engine;
  auto& physics = engine.AddSystem<PhysicsWorld>();
  physics.autoSyncTransforms = state.range(1) != 0;
  BuildTrack(pooled);
  for (int i = 0; i < 900; ++i) engine.Frame(1.0f / 60.0f);  // 15 s: every piece recycled

  const std::uint64_t heapBefore = bench::HeapAllocations();
  const std::uint64_t bulletBefore = PhysicsWorld::backendAllocationCount();
  const std::uint64_t stepsBefore = physics.stepCount();
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
  const auto frames = static_cast<double>(state.iterations());
  state.counters["heapAllocsPerFrame"] = static_cast<double>(bench::HeapAllocations() - heapBefore) / frames;
  state.counters["bulletAllocsPerFrame"] =
      static_cast<double>(PhysicsWorld::backendAllocationCount() - bulletBefore) / frames;
  state.counters["stepsPerFrame"] = static_cast<double>(physics.stepCount() - stepsBefore) / frames;
  state.counters["colliders"] = static_cast<double>(physics.colliderCount());
  state.counters["touching"] = static_cast<double>(physics.touchingPairCount());
  auto* runner = GameObject::Find("Runner");
  state.counters["runnerY"] = runner ? runner->transform().position().y : 0.0;
  state.SetItemsProcessed(state.iterations());
}
// pooled: pickups collected and re-activated (6 a second); autoSync: the runner's ground probe
// first brings every collider up to date (off: it sees the poses of the last step).
BENCHMARK(BM_PhysicsFrame)
    ->ArgNames({"pooled", "autoSync"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
