// Timed calls by name and waiting routines.
#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

// Runs work that waits for the clock: method calls booked by name, and coroutines resumed when
// their wait is over. Both lists name components by handle, so an entry whose component is gone is
// noticed and cleared. Cancelling blanks an entry rather than erasing it, which keeps indices
// valid during a run. AddTimedCall logs and counts an error for an unknown method or one that
// takes an argument, and treats a negative or non-finite delay as zero.
void Engine::AddTimedCall(Component& component, std::string_view method, float delay, float rate) {
  int index = component.Methods().IndexOf(method);
  if (index < 0) {
    ++callbackErrors_;
    Log().error("content error: {} has no method '{}' to call later", component.TypeName(), method);
    return;
  }
  if (component.Methods().At(index).kind != ArgKind::none) {
    ++callbackErrors_;
    Log().error("content error: {}.{} takes an argument and cannot be called later", component.TypeName(), method);
    return;
  }
  double safeDelay = std::isfinite(delay) && delay > 0.0f ? delay : 0.0;
  timedCalls_.push_back(TimedCall{component.handle(), index, clock_.time + safeDelay, rate});
}

void Engine::CancelTimedCalls(const Component& component, int method) {
  for (TimedCall& call : timedCalls_)
    if (call.component == component.handle() && (method < 0 || call.method == method)) call.component = {};
}

bool Engine::HasTimedCall(const Component& component, int method) const {
  return std::any_of(timedCalls_.begin(), timedCalls_.end(), [&](const TimedCall& call) {
    return call.component == component.handle() && (method < 0 || call.method == method);
  });
}

void Engine::RunTimedCalls() {
  // Calls due this frame run in the order of their due times; calls added meanwhile wait for
  // the next frame.
  dueCalls_.clear();
  // Due times are in scaled time, so at time scale 0 the clock stands still and no further calls
  // come due.
  for (std::size_t i = 0; i < timedCalls_.size(); ++i)
    if (timedCalls_[i].component.index != 0 && timedCalls_[i].due <= clock_.time) dueCalls_.push_back(i);
  // Ties keep the order the calls were made in; std::sort with the index as tie-break does not
  // allocate, unlike std::stable_sort.
  std::sort(dueCalls_.begin(), dueCalls_.end(), [this](std::size_t a, std::size_t b) {
    return timedCalls_[a].due < timedCalls_[b].due || (timedCalls_[a].due == timedCalls_[b].due && a < b);
  });
  for (std::size_t index : dueCalls_) {
    // Copied because the called method may book more calls and make the vector reallocate. A call
    // cancelled earlier in this loop shows up here with an empty handle.
    TimedCall call = timedCalls_[index];
    auto* component = static_cast<Component*>(ObjectTable::Instance().Resolve(call.component));
    if (!component) {
      timedCalls_[index].component = {};
      continue;
    }
    if (call.rate > 0.0f) {
      // A repeating call fires once per frame at most and keeps its rhythm.
      double next = call.due + call.rate;
      // Due at 1.0 with rate 0.5: handled at 1.1, the next is 1.5; handled at 1.7, 1.5 has already
      // passed, so it is dropped and the next is 2.2.
      if (next <= clock_.time) next = clock_.time + call.rate;
      timedCalls_[index].due = next;
    } else {
      // A single call is blanked before it runs, so HasTimedCall no longer reports it and the
      // method can book itself again.
      timedCalls_[index].component = {};
    }
    const MethodTable::Entry& entry = component->Methods().At(call.method);
    Guarded(component, entry.name.c_str(), [&] { entry.call(*component, MessageArg{}); });
  }
}

namespace detail {
void SetWait(Routine::promise_type& promise, RoutineWait::Kind kind, double seconds,
             std::function<bool()> condition) {
  const Clock& clock = Engine::Get().clock();
  promise.wait.kind = kind;
  promise.wait.setOnFrame = clock.frameCount;
  promise.wait.condition = std::move(condition);
  double span = std::isfinite(seconds) ? seconds : 0.0;
  // Turns the relative wait into an absolute time on the clock that RunRoutines will compare with,
  // scaled or unscaled.
  promise.wait.until = kind == RoutineWait::Kind::unscaledTime ? clock.unscaledTime + span : clock.time + span;
}
}  // namespace detail

RoutineId Engine::AddRoutine(Component& owner, Routine routine) {
  Routine::Handle coroutine = routine.Release();
  // Ids start at 1, so 0 tells the caller that no routine was started.
  if (!coroutine) return 0;
  RoutineId id = nextRoutineId_++;
  coroutine.promise().wait.setOnFrame = clock_.frameCount;
  routines_.push_back(RoutineEntry{owner.handle(), coroutine, id});
  // A routine runs at once up to its first wait, like a plain call.
  ResumeRoutine(routines_.size() - 1);
  return id;
}

void Engine::StopRoutine(const Component& owner, RoutineId id) {
  for (RoutineEntry& entry : routines_) {
    if (entry.id != id || entry.owner != owner.handle() || !entry.coroutine) continue;
    // A coroutine must not be destroyed while it executes, as when a routine stops itself;
    // ResumeRoutine destroys it once control returns.
    if (entry.running) {
      entry.stopRequested = true;
    } else {
      entry.coroutine.destroy();
      entry.coroutine = {};
    }
  }
}

void Engine::StopRoutinesOf(const Component& owner) {
  for (RoutineEntry& entry : routines_) {
    if (entry.owner != owner.handle() || !entry.coroutine) continue;
    if (entry.running) {
      entry.stopRequested = true;
    } else {
      entry.coroutine.destroy();
      entry.coroutine = {};
    }
  }
}

void Engine::RunRoutines() {
  const std::size_t count = routines_.size();  // routines started meanwhile wait a frame
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = routines_[i];
    if (!entry.coroutine) continue;
    const RoutineWait& wait = entry.coroutine.promise().wait;
    // A wait set in frame 10 ends in frame 11 at the earliest, even one of zero seconds.
    if (clock_.frameCount <= wait.setOnFrame) continue;
    bool ready = false;
    switch (wait.kind) {
      case RoutineWait::Kind::nextFrame: ready = true; break;
      case RoutineWait::Kind::scaledTime: ready = clock_.time >= wait.until; break;
      case RoutineWait::Kind::unscaledTime: ready = clock_.unscaledTime >= wait.until; break;
      case RoutineWait::Kind::condition: {
        auto* owner = static_cast<Component*>(ObjectTable::Instance().Resolve(entry.owner));
        // An empty condition counts as met. If the condition throws, ready stays false and it is
        // tried again next frame.
        Guarded(owner, "routine condition", [&] { ready = !wait.condition || wait.condition(); });
        break;
      }
    }
    if (ready) ResumeRoutine(i);
  }
}

void Engine::ResumeRoutine(std::size_t index) {
  // The vector may grow while the routine runs (it may start others): no reference is kept.
  Routine::Handle coroutine = routines_[index].coroutine;
  auto* owner = static_cast<Component*>(ObjectTable::Instance().Resolve(routines_[index].owner));
  if (!owner) {
    coroutine.destroy();
    routines_[index].coroutine = {};
    return;
  }
  routines_[index].running = true;
  Guarded(owner, "routine", [&] {
    coroutine.resume();
    // The promise holds an exception that escaped the routine; rethrowing it here lets Guarded log
    // it, and the finished coroutine is destroyed below.
    if (std::exception_ptr error = std::exchange(coroutine.promise().error, nullptr))
      std::rethrow_exception(error);
  });
  RoutineEntry& entry = routines_[index];
  entry.running = false;
  if (coroutine.done() || entry.stopRequested) {
    coroutine.destroy();
    entry.coroutine = {};
  }
}

}  // namespace platform
