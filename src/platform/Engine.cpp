// The frame loop, the clock, pending starts and deferred destruction.
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <malloc.h>

#include "platform/Log.h"
#include "platform/MethodRegistry.h"

namespace platform {

namespace {

// A scene switch follows a load: the memory the old scene and the loading's workers freed goes
// back to the system. glibc keeps a heap's free pages below its trim threshold, which rises with
// every large block freed, and a worker's arena never trims itself once the worker is done.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}
Engine* running = nullptr;
constexpr std::size_t kReservedComponents = 4096;
constexpr std::size_t kReservedTimedCalls = 256;
constexpr std::size_t kReservedRoutines = 128;
}  // namespace

void SetHeapThresholds() {
#if defined(__GLIBC__)
  // Fixed, so that glibc's own do not rise with every large block freed and then keep that much
  // free memory; 4 MiB both, so that the driver's per-frame blocks (llvmpipe's, up to a few MiB)
  // are neither mapped and unmapped nor trimmed and faulted in again every frame.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

Engine::Engine() {
  assert(running == nullptr && "only one engine at a time");
  running = this;
  components_.reserve(kReservedComponents);
  updateList_.reserve(kReservedComponents);
  startQueue_.reserve(kReservedComponents);
  startBatch_.reserve(kReservedComponents);
  destroyQueue_.reserve(256);
  timedCalls_.reserve(kReservedTimedCalls);
  dueCalls_.reserve(kReservedTimedCalls);
  routines_.reserve(kReservedRoutines);
}

Engine::~Engine() {
  shuttingDown_ = true;
  // Objects go first, with their callbacks, so that components can leave the systems.
  for (RootList list : {RootList::scene, RootList::persistent}) {
    auto& roots = RootsOf(list);
    while (!roots.empty()) DestroyNow(*roots.back());
  }
  templateRoots_.clear();
  for (RoutineEntry& entry : routines_)
    if (entry.coroutine) entry.coroutine.destroy();
  routines_.clear();
  while (!owned_.empty()) owned_.pop_back();  // reverse order of addition
  phased_.clear();
  systemsById_.clear();
  running = nullptr;
}

Engine& Engine::Get() {
  assert(running && "no engine is running");
  return *running;
}

Engine* Engine::TryGet() { return running; }

void Engine::Frame(float realDeltaSeconds) {
  AdvanceClock(realDeltaSeconds);
  RunPhase(EnginePhase::frameStart, clock_.deltaTime);
  RunPendingStarts();
  RunPhysicsSteps();

  RunPhase(EnginePhase::beforeUpdate, clock_.deltaTime);
  RunPendingStarts();
  ForEachStarted(kUpdatePhase, "Update", [](Component& c) { c.Update(); });
  RunTimedCalls();
  RunRoutines();

  RunPhase(EnginePhase::animate, clock_.deltaTime);
  RunPendingStarts();
  ForEachStarted(kLateUpdatePhase, "LateUpdate", [](Component& c) { c.LateUpdate(); });

  RunPhase(EnginePhase::afterLateUpdate, clock_.deltaTime);
  RunPhase(EnginePhase::render, clock_.deltaTime);
  EndFrame();
  RunPhase(EnginePhase::frameEnd, clock_.deltaTime);
}

void Engine::AdvanceClock(float realDeltaSeconds) {
  float real = std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0f;
  ++clock_.frameCount;
  clock_.unscaledDeltaTime = real;
  clock_.unscaledTime += real;
  // The cap applies before the time scale: a 1 s hitch at scale 2 advances scaled time by 2/3 s,
  // while unscaled time gets the full second.
  float scaled = std::min(real, Clock::kMaximumDeltaTime) * clock_.timeScale;
  clock_.deltaTime = scaled;
  clock_.time += scaled;
  clock_.smoothDeltaTime = clock_.frameCount == 1 ? scaled : clock_.smoothDeltaTime * 0.8f + scaled * 0.2f;
  physicsAccumulator_ += scaled;
}

void Engine::RunPhase(EnginePhase phase, float deltaTime) {
  for (EngineSystem* system : phased_) system->OnPhase(phase, deltaTime);
}

void Engine::RunPhysicsSteps() {
  // A small tolerance keeps 60 Hz frames from drifting a step late through float rounding.
  constexpr double kStep = Clock::kFixedDeltaTime;
  constexpr double kTolerance = 1e-6;
  float frameDelta = clock_.deltaTime;
  int steps = 0;
  while (physicsAccumulator_ + kTolerance >= kStep) {
    if (steps == maxCatchUpSteps_) {
      // Behind by more than the cap allows: the world slows down instead of spending ever more
      // of each frame catching up. The fraction of a step stays for the next frame.
      physicsAccumulator_ = std::fmod(physicsAccumulator_, kStep);
      break;
    }
    ++steps;
    physicsAccumulator_ -= kStep;
    clock_.fixedTime += kStep;
    clock_.inFixedStep = true;
    clock_.deltaTime = Clock::kFixedDeltaTime;
    ForEachStarted(kFixedUpdatePhase, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
    RunPhase(EnginePhase::physicsStep, Clock::kFixedDeltaTime);
    RunPhase(EnginePhase::physicsEvents, Clock::kFixedDeltaTime);
    clock_.inFixedStep = false;
    clock_.deltaTime = frameDelta;
    RunPendingStarts();
  }
  if (physicsAccumulator_ < 0.0) physicsAccumulator_ = 0.0;
}

template <class F>
void Engine::ForEachStarted(UpdatePhase phase, const char* name, F&& call) {
  // Callbacks may change the list (activation, creation, destruction); Relist keeps visiting_ on
  // the component being called.
  inPass_ = true;
  for (visiting_ = 0; visiting_ < updateList_.size(); ++visiting_) {
    Component* component = updateList_[visiting_];
    if (!component->started_ || (component->phases_ & phase) == 0) continue;
    Guarded(component, name, [&] { call(*component); });
  }
  inPass_ = false;
}

void Engine::QueueStart(Component& component) {
  if (!component.started_) startQueue_.push_back(component.handle());
}

void Engine::RunPendingStarts() {
  // Starts may create objects whose starts are queued in turn; run until none is left.
  while (!startQueue_.empty()) {
    // Swapping lets a Start append to startQueue_ without disturbing the batch being walked, and
    // both vectors keep their capacity.
    startBatch_.swap(startQueue_);
    for (Handle handle : startBatch_) {
      auto* component = static_cast<Component*>(ObjectTable::Instance().Resolve(handle));
      // An inactive component is dropped here, not kept, so it must be queued again to start. A
      // duplicate entry is caught by started_.
      if (!component || component->started_ || !component->isActiveAndEnabled()) continue;
      // Set before the call, so a Start that throws is not run again.
      component->started_ = true;
      Guarded(component, "Start", [&] { component->Start(); });
    }
    startBatch_.clear();
  }
}

std::size_t Engine::componentCount() const {
  return static_cast<std::size_t>(
      std::count_if(components_.begin(), components_.end(), [](Component* c) { return c; }));
}

std::size_t Engine::BroadcastNotice(std::string_view notice) {
  std::vector<Handle> receivers;
  for (Component* component : components_)
    if (component != nullptr && component->Methods().Find(notice) != nullptr) receivers.push_back(component->handle());
  std::size_t received = 0;
  for (Handle handle : receivers) {
    auto* component = static_cast<Component*>(ObjectTable::Instance().Resolve(handle));
    if (component == nullptr) continue;
    const MethodTable::Entry* entry = component->Methods().Find(notice);
    if (entry == nullptr || entry->kind != ArgKind::none) continue;
    ++received;
    Guarded(component, "notice", [&] { entry->call(*component, MessageArg{}); });
  }
  return received;
}

void Engine::ReportCallbackError(Handle handle, const char* phase, const std::exception& error) {
  ++callbackErrors_;
  const bool content = dynamic_cast<const ContentError*>(&error) != nullptr;
  const auto* component = static_cast<const Component*>(ObjectTable::Instance().Resolve(handle));
  // Index 0 is the empty handle Guarded passes when it has no component; a nonzero one that no
  // longer resolves belonged to a component destroyed meanwhile.
  const char* type = component ? component->TypeName() : (handle.index ? "destroyed component" : "engine");
  const std::string& object = component && component->gameObject() ? component->gameObject()->name()
                                                                    : activeScene_;
  Log().error("{} in {}.{} on '{}': {}", content ? "content error" : "error", type, phase, object,
              error.what());
}

void Engine::RegisterScene(std::string name, std::function<void()> builder) {
  for (auto& [existing, build] : sceneBuilders_) {
    if (existing == name) {
      build = std::move(builder);
      return;
    }
  }
  sceneBuilders_.emplace_back(std::move(name), std::move(builder));
}

void Engine::LoadScene(std::string_view name) {
  // A later request before the switch replaces this one. The name is looked up only in EndFrame,
  // where an unknown one is logged and the current scene stays.
  pendingScene_.assign(name);
  sceneSwitchPending_ = true;
}

void Engine::EndFrame() {
  // Destruction first: destroying may queue more destruction (OnDestroy of a parent ...).
  while (!destroyQueue_.empty()) {
    Handle handle = destroyQueue_.back();
    destroyQueue_.pop_back();
    Object* object = ObjectTable::Instance().Resolve(handle);
    if (auto* go = dynamic_cast<GameObject*>(object)) {
      DestroyNow(*go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
      DestroyNow(*component);
    }
  }

  if (sceneSwitchPending_) {
    sceneSwitchPending_ = false;
    auto found = std::find_if(sceneBuilders_.begin(), sceneBuilders_.end(),
                              [&](const auto& entry) { return entry.first == pendingScene_; });
    if (found == sceneBuilders_.end()) {
      Log().error("scene '{}' does not exist", pendingScene_);
    } else {
      while (!sceneRoots_.empty()) DestroyNow(*sceneRoots_.back());
      activeScene_ = pendingScene_;
      found->second();
      ReturnFreedMemory();
    }
  }

  if (componentsHaveGaps_) {
    std::size_t kept = 0;
    for (Component* component : components_) {
      if (!component) continue;
      component->listIndex_ = kept;
      components_[kept++] = component;
    }
    components_.resize(kept);
    componentsHaveGaps_ = false;
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.coroutine; });
  std::erase_if(timedCalls_, [](const TimedCall& c) { return c.component.index == 0; });
}

}  // namespace platform
