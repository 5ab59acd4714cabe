// The engine: owns the object tree, the scenes, the clock, the timed calls and routines, and the
// back-end systems (physics, audio, web, rendering ...), and runs the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/ContentError.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Time.h"

namespace platform {

// The process's heap thresholds, set once at the start of a program that runs the engine: free
// memory goes back to the system beyond 4 MiB, and blocks below 4 MiB come from the heap.
void SetHeapThresholds();

// The points of a frame at which back-end systems run (see Engine::Frame for the whole order).
enum class EnginePhase : std::uint8_t {
  frameStart,     // after the clock has advanced
  physicsStep,    // once per physics step, after the components' FixedUpdate: simulate
  physicsEvents,  // right after each step: contact and trigger callbacks
  beforeUpdate,   // input, web requests
  animate,        // after updates, timed calls and routines: clips and animators
  afterLateUpdate,// audio
  render,
  frameEnd,       // after deferred destruction and scene switches
};

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnPhase(EnginePhase phase, float deltaTime) = 0;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine. Exactly one exists at a time.
  static Engine& Get();
  static Engine* TryGet();

  // Runs one frame that lasted `realDeltaSeconds` of real time:
  //  1. clock: unscaled time advances by the real time, scaled time by it times the time scale
  //     (at most 1/3 s per frame); system phase frameStart
  //  2. pending Starts
  //  3. each due physics step of 0.02 s (none at time scale 0): components' FixedUpdate, then the
  //     simulation (phase physicsStep), then contact and trigger callbacks (phase physicsEvents)
  //  4. phase beforeUpdate (input, web polling); pending Starts; components' Update
  //  5. due timed calls, then routines whose wait is over
  //  6. phase animate; pending Starts; components' LateUpdate
  //  7. phase afterLateUpdate (audio), phase render
  //  8. deferred destruction, a requested scene switch, phase frameEnd
  // Within a phase components are called in creation order. A content error or other exception
  // thrown by a callback is logged and ends only that callback.
  void Frame(float realDeltaSeconds);

  const Clock& clock() const { return clock_; }
  void SetTimeScale(float scale) { clock_.timeScale = scale > 0.0f ? scale : 0.0f; }

  // Engine-owned back ends and services, one per type. Those derived from EngineSystem are also
  // called at every phase of the frame, in the order they were added; all are destroyed in
  // reverse order, after every object.
  template <class S, class... Args>
  S& AddSystem(Args&&... args) {
    return AdoptSystem(std::make_unique<S>(std::forward<Args>(args)...));
  }
  template <class S>
  S& AdoptSystem(std::unique_ptr<S> system) {
    S& ref = *system;
    std::size_t id = SystemId<S>();
    if (systemsById_.size() <= id) systemsById_.resize(id + 1, nullptr);
    systemsById_[id] = system.get();
    if constexpr (std::is_base_of_v<EngineSystem, S>) phased_.push_back(system.get());
    owned_.push_back(OwnedSystem(system.release(), [](void* p) { delete static_cast<S*>(p); }));
    return ref;
  }
  template <class S>
  S* FindSystem() const {
    std::size_t id = SystemId<S>();
    return id < systemsById_.size() ? static_cast<S*>(systemsById_[id]) : nullptr;
  }

  // Scenes are built by registered builders. LoadScene takes effect at the end of the frame:
  // every object of the current scene is destroyed (persistent ones stay), then the builder runs.
  void RegisterScene(std::string name, std::function<void()> builder);
  void LoadScene(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }

  const std::vector<std::unique_ptr<GameObject>>& roots(RootList list) const;

  // Runs `body` as a callback of `component`: a content error or other exception is logged with
  // the component and phase, and the engine goes on.
  template <class F>
  void Guarded(const Component* component, const char* phase, F&& body) {
    const Handle handle = component ? component->handle() : Handle{};
    try {
      body();
    } catch (const std::exception& error) {
      // The callback may have destroyed its own component before throwing.
      ReportCallbackError(handle, phase, error);
    }
  }
  // Errors caught at callback boundaries so far (tests read it).
  std::uint64_t callbackErrorCount() const { return callbackErrors_; }

  // Physics steps one frame may run to catch up with its time. The default never binds: a frame
  // counts at most Clock::kMaximumDeltaTime (17 steps with the carried fraction). A lower cap
  // trades the world's pace for the frame's cost on a slow device. At least 1.
  static constexpr int kDefaultMaxCatchUpSteps = 17;
  void SetMaxCatchUpSteps(int steps) { maxCatchUpSteps_ = steps < 1 ? 1 : steps; }
  int maxCatchUpSteps() const { return maxCatchUpSteps_; }

  // Number of live components in the update list (benchmarks and tests).
  std::size_t componentCount() const;
  // Number of components the frame loop visits (active, enabled, with an update phase).
  std::size_t updateListSize() const { return updateList_.size(); }

  // A notice to the whole scene: calls the method registered as `notice` (taking no argument) on
  // every live component that has it, active or not, in creation order. Components without it
  // are passed over; a component destroyed by an earlier receiver is skipped. Returns how many
  // received it. For rare events (a language change), not for every frame.
  std::size_t BroadcastNotice(std::string_view notice);

 private:
  friend class GameObject;
  friend class Component;

  struct TimedCall {
    Handle component;
    int method = -1;
    double due = 0.0;
    float rate = -1.0f;  // < 0: once
  };
  struct RoutineEntry {
    Handle owner;
    Routine::Handle coroutine;
    RoutineId id = 0;
    bool running = false;
    bool stopRequested = false;
  };

  template <class S>
  static std::size_t SystemId() {
    static const std::size_t id = nextSystemId_++;
    return id;
  }
  static inline std::size_t nextSystemId_ = 0;

  void AdvanceClock(float realDeltaSeconds);
  void RunPhase(EnginePhase phase, float deltaTime);
  void RunPhysicsSteps();
  void RunPendingStarts();
  template <class F>
  void ForEachStarted(UpdatePhase phase, const char* name, F&& call);
  void RunTimedCalls();
  void RunRoutines();
  void ResumeRoutine(std::size_t index);
  void EndFrame();

  // Object tree services for GameObject and Component.
  std::vector<std::unique_ptr<GameObject>>& RootsOf(RootList list);
  void Register(Component& component);
  void RegisterTree(GameObject& object);
  void QueueStart(Component& component);
  void Restart(Component& component);
  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void Deactivated(Component& component);  // its object went inactive: stop its routines
  void DestroyTreeCallbacks(GameObject& object);
  void Unregister(Component& component);
  // Puts the component into the update list or takes it out, as its state now says.
  void Relist(Component& component);
  void RelistComponentsOf(GameObject& object);

  void AddTimedCall(Component& component, std::string_view method, float delay, float rate);
  void CancelTimedCalls(const Component& component, int method);  // -1: all
  bool HasTimedCall(const Component& component, int method) const;
  RoutineId AddRoutine(Component& owner, Routine routine);
  void StopRoutine(const Component& owner, RoutineId id);
  void StopRoutinesOf(const Component& owner);

  void ReportCallbackError(Handle component, const char* phase, const std::exception& error);

  Clock clock_;
  double physicsAccumulator_ = 0.0;
  int maxCatchUpSteps_ = kDefaultMaxCatchUpSteps;

  std::vector<std::unique_ptr<GameObject>> sceneRoots_;
  std::vector<std::unique_ptr<GameObject>> persistentRoots_;
  std::vector<std::unique_ptr<GameObject>> templateRoots_;

  std::vector<Component*> components_;  // creation order; null where destroyed until compaction
  // The components the frame loop visits: active, enabled and with an update phase, in creation
  // order, kept as they change. While a phase runs, `visiting_` is the index being called; list
  // changes before it move it along, so that the pass goes on exactly where it was.
  std::vector<Component*> updateList_;
  std::size_t visiting_ = 0;
  bool inPass_ = false;
  std::uint64_t nextCreationOrder_ = 1;
  bool componentsHaveGaps_ = false;
  std::vector<Handle> startQueue_;
  std::vector<Handle> startBatch_;
  std::vector<Handle> destroyQueue_;

  std::vector<TimedCall> timedCalls_;
  std::vector<std::size_t> dueCalls_;
  std::vector<RoutineEntry> routines_;
  RoutineId nextRoutineId_ = 1;

  using OwnedSystem = std::unique_ptr<void, void (*)(void*)>;
  std::vector<OwnedSystem> owned_;
  std::vector<EngineSystem*> phased_;
  std::vector<void*> systemsById_;

  std::vector<std::pair<std::string, std::function<void()>>> sceneBuilders_;
  std::string activeScene_;
  std::string pendingScene_;
  bool sceneSwitchPending_ = false;
  bool shuttingDown_ = false;

  std::uint64_t callbackErrors_ = 0;
};

}  // namespace platform
