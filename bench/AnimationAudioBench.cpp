// Per-frame cost of the animation, audio and particle components in steady state, and the
// number of heap allocations a frame makes (it should be none).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"

namespace {

using namespace platform;

// Builds animated characters with sound and particles, plus dialogs driven by triggers, and
// measures whole engine frames over them. RunCycle makes the clip that Character hands to each
// runner, while Dialog wires two short clips to triggers on its own animator. Receiver is the
// target of the clips' "Step" events and just counts them. The benchmark warms the engine up,
// notes the allocation count, asks for a cross-fade and fires a trigger every 45 frames, and
// divides the new allocations by the frames run.
class Receiver : public ComponentT<Receiver> {
 public:
  const char* TypeName() const override { return "Receiver"; }
  static void RegisterMethods(MethodTable& t) { t.Add("Step", &Receiver::Step); }
  void Step() { ++steps; }
  int steps = 0;
};

ClipPtr RunCycle() {
  auto clip = std::make_shared<AnimationClip>("run", 0.8f, WrapMode::loop);
  const char* bones[] = {"Hips", "Hips/Spine", "Hips/Spine/Head", "Hips/LegL", "Hips/LegR", "Hips/ArmL", "Hips/ArmR"};
  for (const char* bone : bones) {
    // The last key equals the first, so the loop restarts at 0.8 s without a jump in the pose.
    clip->AddCurve(bone, CurveProperty::localRotation,
                   {{0.0f, QuatFromEuler(Vec3(-20, 0, 0))}, {0.4f, QuatFromEuler(Vec3(20, 0, 0))},
                    {0.8f, QuatFromEuler(Vec3(-20, 0, 0))}});
    clip->AddCurve(bone, CurveProperty::localPosition, {{0.0f, Vec3(0)}, {0.4f, Vec3(0, 0.1f, 0)}, {0.8f, Vec3(0)}},
                   Interpolation::smooth);
  }
  clip->AddEvent(0.2f, "Step").AddEvent(0.6f, "Step");
  return clip;
}

GameObject* Character(const ClipPtr& run, const ClipPtr& jump) {
  GameObject* root = GameObject::Create("Runner");
  // Names and nesting must spell the bone paths used in RunCycle: Head under Spine under Hips
  // matches "Hips/Spine/Head". A renamed child would leave its curves without a target.
  GameObject* hips = GameObject::Create("Hips", root);
  GameObject* spine = GameObject::Create("Spine", hips);
  GameObject::Create("Head", spine);
  for (const char* limb : {"LegL", "LegR", "ArmL", "ArmR"}) GameObject::Create(limb, hips);
  root->AddComponent<Receiver>();
  auto* animation = root->AddComponent<Animation>();
  animation->AddClip(run);
  animation->AddClip(jump);
  animation->Play("run");
  auto* source = root->AddComponent<AudioSource>();
  source->SetClip(AudioClip::WithLength("steps", 0.5f));
  source->SetLoop(true);
  source->Play();
  root->AddComponent<ParticleSystem>()->emissionRate = 30.0f;
  return root;
}

// A dialog that opens and closes on triggers, fading its panel.
Animator* Dialog() {
  GameObject* root = GameObject::Create("Dialog");
  GameObject::Create("Box", root);
  root->AddComponent<Receiver>();
  auto open = std::make_shared<AnimationClip>("Open", 0.3f);
  open->AddCurve("Box", CurveProperty::localScale, {{0.0f, Vec3(0.0f)}, {0.3f, Vec3(1.0f)}});
  open->AddCurve("Box", CurveProperty::active, {{0.0f, 1.0f}});
  auto close = std::make_shared<AnimationClip>("Close", 0.3f);
  close->AddCurve("Box", CurveProperty::localScale, {{0.0f, Vec3(1.0f)}, {0.3f, Vec3(0.0f)}});
  close->AddEvent(0.3f, "Step");
  auto* animator = root->AddComponent<Animator>();
  animator->AddState("Open", open);
  animator->AddState("Close", close);
  // Both transitions start from kAnyState, so neither trigger depends on which of the two clips
  // was shown last.
  animator->AddTransition({Animator::kAnyState, "Open", "TriOpen"});
  animator->AddTransition({Animator::kAnyState, "Close", "TriClose"});
  return animator;
}

void BM_AnimatedCharacters(benchmark::State& state) {
  Engine engine;
  engine.AddSystem<AnimationSystem>();
  engine.AddSystem<AudioSystem>();
  ClipPtr run = RunCycle();
  auto jump = std::make_shared<AnimationClip>(*run);  // same curves under another name
  const int count = static_cast<int>(state.range(0));
  std::vector<Animation*> animations;
  for (int i = 0; i < count; ++i) animations.push_back(Character(run, jump)->GetComponent<Animation>());
  std::vector<Animator*> dialogs;
  for (int i = 0; i < 10; ++i) dialogs.push_back(Dialog());
  for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);  // binding and pools settle

  // Read after setup and warm-up, so building the objects is not charged to the frames. The first
  // cross-fade and the first triggers come at frame 0 of the measured loop, so whatever they
  // allocate is counted.
  const std::uint64_t before = bench::HeapAllocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    // 45 frames are 0.75 s, longer than the 0.3 s dialog clips, so one can finish before the
    // opposite trigger: TriOpen at frames 0, 90 and 180, TriClose at 45 and 135.
    if (frames % 45 == 0) {
      for (Animation* a : animations) a->CrossFade(frames % 90 == 0 ? "run" : "jump", 0.2f);
      for (Animator* d : dialogs) d->SetTrigger(frames % 90 == 0 ? "TriOpen" : "TriClose");
    }
    engine.Frame(1.0f / 60.0f);
    ++frames;
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(frames ? frames : 1));
  // One item is one character in one frame; the ten dialogs add to the time but not to the item
  // count.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AnimatedCharacters)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
