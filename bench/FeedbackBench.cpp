// Cost of the in-run feedback that runs every frame or on every pickup: sound effects on the
// fixed pool of players and the power-up panels counting down, with the heap allocations they
// make (there should be none).
#include <memory>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "state/Modules.h"
#include "session/ModulesFeedback.h"
#include "state/ModulesEffects.h"
#include "ui/frontend/PanelShowUseItem.h"
#include "platform/AnimationSystem.h"
#include "platform/Animator.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Physics2D.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "world/runner/HeroController.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60.0f;

// Sounds as a run makes them: a coin every frame (most fall inside the 0.1 s gap) and another
// effect every fourth frame, on a pool of eight players.
void BM_PlayAudioClipFree(benchmark::State& state) {
  Modules::ResetAllForTests();
  Engine engine;
  engine.AddSystem<AudioSystem>();
  GameObject* pool = GameObject::Create("SoundPool");
  Modules::FillAudioSourcePool(*pool, 8);
  const AudioClipPtr coin = AudioClip::WithLength("EatCoin", 0.2f);
  const AudioClipPtr swipe = AudioClip::WithLength("Swipe", 0.4f);
  for (int i = 0; i < 60; ++i) engine.Frame(kFrame);

  const std::uint64_t before = bench::HeapAllocations();
  std::int64_t calls = 0;
  for (auto _ : state) {
    Modules::PlayAudioClipFree(coin, true);
    if (calls % 4 == 0) Modules::PlayAudioClipFree(swipe, false);
    engine.Frame(kFrame);
    ++calls;
  }
  const std::uint64_t after = bench::HeapAllocations();
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(calls ? calls : 1));
  Modules::ResetAllForTests();
}
BENCHMARK(BM_PlayAudioClipFree)->Unit(benchmark::kMicrosecond);

GameObject* PanelTemplate(const char* name) {
  GameObject* panel = GameObject::CreateTemplate(name);
  panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {200, 60});
  panel->AddComponent<Rigidbody2D>()->fixedRotation = true;
  panel->AddComponent<BoxCollider2D>()->size = {200, 60};
  auto* animator = panel->AddComponent<Animator>();
  animator->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::loop));
  animator->AddState("Open", std::make_shared<AnimationClip>("Open", 0.2f));
  animator->AddTransition({Animator::kAnyState, "Open", "TriOpen"});
  GameObject::Create("Icon", panel)->AddComponent<Image>();
  GameObject::Create("Number", panel)->AddComponent<Text>();
  GameObject::Create("RunTime", panel)->AddComponent<Image>();
  return panel;
}

// Six power-up panels counting down in their columns, frame after frame.
void BM_PanelsCounting(benchmark::State& state) {
  Modules::ResetAllForTests();
  Engine engine;
  engine.AddSystem<AnimationSystem>();
  engine.AddSystem<Physics2DWorld>();
  GameObject* container = GameObject::Create("ContainMesItems");
  container->AddComponent<RectTransform>();
  for (float x : {-490.0f, 250.0f}) {
    GameObject* floor = GameObject::Create("Floor", container);
    floor->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {200, 40}, {x, -50});
    floor->AddComponent<BoxCollider2D>()->size = {200, 40};
  }
  Modules::containMesItems = container;
  Modules::panelShowEatItemsLeft = PanelTemplate("PanelLeft");
  Modules::panelShowEatItemsRight = PanelTemplate("PanelRight");
  GameObject* runner = GameObject::Create("Runner");
  runner->AddComponent<HeroController>();
  Modules::mainCharacter = runner;
  Modules::statusGame = StatusGame::play;
  const auto icon = std::make_shared<Sprite>();
  for (Vec2* range : {&Modules::timeUsePower, &Modules::timeUseMagnet, &Modules::timeUseRocket,
                      &Modules::timeUseXPoint, &Modules::timeUseCable, &Modules::timeUseSkis})
    *range = Vec2(1.0e6f, 1.0e6f);  // never ends during the measurement
  for (TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::jetpack, TypeItems::xpoint,
                         TypeItems::hoverbike, TypeItems::hoverboard})
    Modules::SetPanelShowItem(kind, icon);
  for (int i = 0; i < 120; ++i) engine.Frame(kFrame);  // the panels come to rest

  const std::uint64_t before = bench::HeapAllocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine.Frame(kFrame);
    ++frames;
  }
  const std::uint64_t after = bench::HeapAllocations();
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(frames ? frames : 1));
  Modules::ResetAllForTests();
}
BENCHMARK(BM_PanelsCounting)->Unit(benchmark::kMicrosecond);

}  // namespace
