// Frames of the runner on a flat track while the player keeps swiping: lane changes, jumps and
// rolls one after another, with their clips, the ground probes and the ceiling probe. Reports time
// per frame and heap allocations per frame once every action has been done a first time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "state/Modules.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationSystem.h"
#include "platform/PhysicsWorld.h"
#include "world/runner/HeroController.h"
#include "world/track/CameraController.h"

namespace {

using namespace platform;

// BuildScene gives these two layer numbers their names with Layers::Define and puts the ground on
// one and the hero and its body collider on the other, so the numbers and names have to change
// together.
constexpr int kTerrain = 8;
constexpr int kHero = 10;
constexpr float kFrame = 1.0f / 60.0f;

// Writes the name into the controller's field and registers a 0.6 s clip under that same name, so
// that what the controller asks for exists in the Animation.
void AddClip(Animation& clips, HeroClip& field, const std::string& name) {
  field = name;
  clips.AddClip(std::make_shared<AnimationClip>(name, 0.6f), name);
}
// The list form registers two variants: "JumpNormal" fills the field with JumpNormalA and
// JumpNormalB.
void AddClips(Animation& clips, HeroClipList& field, const std::string& name) {
  field.assign({name + "A", name + "B"});
  for (const std::string& entry : field) clips.AddClip(std::make_shared<AnimationClip>(entry, 0.6f), entry);
}

// Builds the page, camera, ground and hero, and returns the hero's controller. The hero stays
// inactive until its collider, probe, clips and speeds are set and Modules::mainCharacter points
// to it.
HeroController* BuildScene() {
  Layers::Define(kTerrain, "VOD-Terrain");
  Layers::Define(kHero, "VOD-Hero");
  GameObject* page = GameObject::Create("MainPage");
  Modules::containMainGame = page;
  GameObject::Create("MainCamera", page)->AddComponent<CameraController>();
  GameObject* ground = GameObject::Create("Ground");
  ground->SetLayer(kTerrain);
  // With a box of unit size, the ground spans y from -3 to -1, so its top meets the hero's origin
  // at -1.
  ground->transform().localPosition = Vec3(0.0f, -2.0f, 0.0f);
  ground->transform().localScale = Vec3(40.0f, 2.0f, 400.0f);
  ground->AddComponent<BoxCollider>();

  GameObject* hero = GameObject::Create("Hero", page);
  hero->SetActive(false);
  hero->SetLayer(kHero);
  hero->transform().localPosition = Vec3(0.0f, -1.0f, 0.0f);
  hero->AddComponent<Rigidbody>()->freezeRotation = true;
  GameObject* collider = GameObject::Create("BodyCollider", hero);
  collider->SetLayer(kHero);
  collider->transform().localPosition = Vec3(0.0f, 1.0f, 0.0f);
  collider->transform().localScale = Vec3(1.0f, 2.0f, 1.0f);
  collider->AddComponent<BoxCollider>();
  GameObject* probe = GameObject::Create("PointCheckRay", hero);
  probe->transform().localPosition = Vec3(0.0f, 1.0f, 0.0f);
  auto* clips = GameObject::Create("Model", hero)->AddComponent<Animation>();
  clips->playAutomatically = false;
  auto* controller = hero->AddComponent<HeroController>();
  controller->myCollider = collider;
  controller->pointCheckRay = probe;
  controller->aniHero = clips;
  controller->speedMoveLeftRight = 8.0f;
  controller->speedJumpNormal = 6.0f;
  AddClip(*clips, controller->aniRunNormal, "RunNormal");
  AddClip(*clips, controller->aniLeftNormal, "LeftNormal");
  AddClip(*clips, controller->aniRightNormal, "RightNormal");
  AddClip(*clips, controller->aniFallNormal, "FallNormal");
  AddClips(*clips, controller->aniJumpNormal, "JumpNormal");
  AddClips(*clips, controller->aniDownNormal, "DownNormal");
  Modules::mainCharacter = hero;
  hero->SetActive(true);
  return controller;
}

// One swipe every 0.4 s, in the order left, up, right, down (queued when the runner is busy).
void Swipe(HeroController& hero, int frame) {
  if (frame % 24 != 0) return;
  // Frames 0, 24, 48 and 72 give left, up, right and down, and frame 96 starts again with left.
  switch ((frame / 24) % 4) {
    case 0: hero.MoveLeft(true); break;
    case 1: hero.MoveUp(true); break;
    case 2: hero.MoveRight(true); break;
    default: hero.MoveDown(true); break;
  }
}

void BM_RunnerMotionFrame(benchmark::State& state) {
  Modules::ResetAllForTests();
  Layers::ResetToDefaults();
  {
    // The inner scope destroys the engine before the resets that follow it.
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    engine.AddSystem<AnimationSystem>();
    HeroController* hero = BuildScene();
    Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::play;
    hero->ReStart();
    int frame = 0;
    // These frames hold 25 swipes, six full rounds and one more left; the measured loop carries on
    // from frame 600 with up.
    for (; frame < 600; ++frame) {  // 10 s: every action and clip several times
      Swipe(*hero, frame);
      engine.Frame(kFrame);
    }
    // Read after the warm-up, so that first-use allocations stay out of the per-frame figure.
    const std::uint64_t heapBefore = bench::HeapAllocations();
    int laneChanges = 0;
    for (auto _ : state) {
      Swipe(*hero, frame++);
      // Read after the swipe and before the frame, so only lane changes made during engine.Frame
      // are counted.
      const int lane = hero->numberLaneOld;
      engine.Frame(kFrame);
      laneChanges += hero->numberLaneOld != lane ? 1 : 0;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["heapAllocsPerFrame"] = static_cast<double>(bench::HeapAllocations() - heapBefore) / frames;
    state.counters["runnerY"] = hero->transform().position().y;
    // Drops to 0 if the status has left play by the last frame, which tells that the timings are
    // not all of play.
    state.counters["inPlay"] = Modules::statusGame == StatusGame::play ? 1.0 : 0.0;
    state.counters["laneChanges"] = static_cast<double>(laneChanges);
    state.SetItemsProcessed(state.iterations());
  }
  // BuildScene and the benchmark leave their objects and status in Modules' shared state, so it is
  // cleared for the next benchmark.
  Modules::ResetAllForTests();
  Layers::ResetToDefaults();
}
// With no fixed iteration count the library may call the function several times, and each call
// builds and warms up its own scene.
BENCHMARK(BM_RunnerMotionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
