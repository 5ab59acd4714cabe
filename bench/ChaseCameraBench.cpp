// Cost of a run's frame for the pursuer, the camera, the bent world and the fake shadow, with the
// runner changing lanes and the pursuer dropping back and closing in, and the heap allocations
// those frames make (there should be none).
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "state/Modules.h"
#include "world/cosmetic/ShadowFixed.h"
#include "platform/Animation.h"
#include "platform/AnimationSystem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PhysicsComponents.h"
#include "platform/PhysicsWorld.h"
#include "platform/WorldBending.h"
#include "world/rivals/EnemyController.h"
#include "world/runner/HeroController.h"
#include "world/track/CameraController.h"
#include "world/track/CurvedController.h"

namespace {

using namespace platform;

// Builds the smallest scene in which the chase components work together, then moves the hero by
// script, so every run sees the same sequence of lanes, jumps and pursuer distances.
void BM_ChaseCameraFrame(benchmark::State& state) {
  Modules::ResetAllForTests();
  Engine engine;
  engine.AddSystem<PhysicsWorld>();
  engine.AddSystem<AnimationSystem>();
  engine.AddSystem<WorldBending>();
  GameObject* page = GameObject::Create("MainPage");
  Modules::containMainGame = page;
  GameObject* ground = GameObject::Create("Ground");
  ground->transform().localPosition = {0.0f, -1.5f, 0.0f};
  ground->transform().localScale = {15.0f, 1.0f, 200.0f};
  ground->AddComponent<BoxCollider>();

  GameObject* hero = GameObject::Create("Hero", page);
  auto* heroController = hero->AddComponent<HeroController>();
  Modules::mainCharacter = hero;
  auto* shadow = hero->AddComponent<ShadowFixed>();
  shadow->fakeShadow = GameObject::CreateTemplate("FakeShadow");
  shadow->pointRaycast = hero;

  GameObject* pursuerObject = GameObject::Create("Pursuer", page);
  GameObject::Create("Model", pursuerObject);
  auto* clips = pursuerObject->AddComponent<Animation>();
  // These names must match aniRun, aniJump and aniFall below, since the controller is given its
  // clips by name.
  for (const char* name : {"Run", "Jump", "Fall"}) clips->AddClip(std::make_shared<AnimationClip>(name, 0.4f));
  auto* pursuer = pursuerObject->AddComponent<EnemyController>();
  pursuer->aniEnemy = clips;
  pursuer->aniRun = "Run";
  pursuer->aniJump = "Jump";
  pursuer->aniFall = "Fall";

  GameObject* cameraObject = GameObject::Create("MainCamera", page);
  auto* menu = cameraObject->AddComponent<Animation>();
  // At 100 s the clip is far longer than the 10 s of warm-up frames.
  menu->AddClip(std::make_shared<AnimationClip>("CameraMenuRun", 100.0f));
  auto* camera = cameraObject->AddComponent<CameraController>();
  camera->originPoint = {0.0f, 6.0f, -8.0f};
  camera->originAngle = {20.0f, 0.0f, 0.0f};
  auto* curved = GameObject::Create("CurvedWorld")->AddComponent<CurvedController>();
  curved->minXBend = curved->minYBend = curved->minXBias = curved->minYBias = -1.0f;
  curved->maxXBend = curved->maxYBend = curved->maxXBias = curved->maxYBias = 1.0f;

  // The play state and speed are set before the camera and the pursuer are started, so both start
  // into a run already under way.
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 10.0f;
  Modules::allowUseHoverbike = false;
  camera->CallStart();
  menu->Play("CameraMenuRun");
  pursuer->ReStart(false);
  int frame = 0;
  // Lanes every 20 frames, a jump now and then, the pursuer's distance every 90 frames.
  const auto play = [&] {
    // Incremented first, so the first frame is number 1. The position, status and distance are all
    // set before engine.Frame, which lets the components see them in that same frame.
    ++frame;
    // The lane is -5, 0 or 5 and the height is 2 for the first 15 of every 60 frames. Frame 45
    // gives x = 5 at y = -0.5, running; frame 65 gives x = -5 at y = 2, jumping.
    hero->transform().localPosition = {static_cast<float>((frame / 20) % 3 - 1) * 5.0f,
                                       frame % 60 < 15 ? 2.0f : -0.5f, 0.0f};
    // Uses the same condition as the height above; if the two differed, the hero would be in the
    // air while marked as running.
    heroController->statusHero = frame % 60 < 15 ? StatusHero::jump : StatusHero::run;
    Modules::distanceEnemy = (frame / 90) % 2 == 0 ? 1 : 2;
    engine.Frame(1.0f / 60.0f);
  };
  // Lanes and jumps repeat every 60 frames and the distance every 180, so 600 frames go through
  // the whole pattern three times, and first-use allocations are over before the count.
  for (int i = 0; i < 600; ++i) play();

  const std::uint64_t before = bench::HeapAllocations();
  for (auto _ : state) play();
  // One iteration is exactly one call of play, so the state's own iteration count is the number of
  // frames.
  state.counters["allocs/frame"] =
      static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(state.iterations());
  Modules::ResetAllForTests();
}
BENCHMARK(BM_ChaseCameraFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
