// Components: enabling, timed calls, routines and calls by name.
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

Component::Component(const Component& original) : Object(original), enabled_(original.enabled_) {}

// Leaves the owner, creation order and the lifecycle and list flags alone: they describe this
// component's own place in the engine, not its settings.
Component& Component::operator=(const Component& original) {
  enabled_ = original.enabled_;
  return *this;
}

Component::~Component() {
  // The engine may already be gone. Otherwise routines, timed calls and the registration must go,
  // as they would refer to a dead component; -1 stands for every method.
  if (Engine* engine = Engine::TryGet()) {
    engine->StopRoutinesOf(*this);
    engine->CancelTimedCalls(*this, -1);
    engine->Unregister(*this);
  }
}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (registered_) Engine::Get().Relist(*this);
  // On an inactive object, or before Awake, no callback follows: only the flag and the engine's
  // listing have changed.
  if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
  Engine& engine = Engine::Get();
  if (enabled) {
    engine.Guarded(this, "OnEnable", [this] { OnEnable(); });
    engine.QueueStart(*this);
  } else {
    engine.Guarded(this, "OnDisable", [this] { OnDisable(); });
  }
}

void Component::Restart() {
  if (registered_) Engine::Get().Restart(*this);
}

void Component::Invoke(std::string_view method, float delay) {
  Engine::Get().AddTimedCall(*this, method, delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
  // Written as a negated test so that NaN is caught along with 0 and negatives; -1 is the rate
  // Invoke passes for a single call.
  if (!(rate > 0.0f)) {
    Log().error("InvokeRepeating '{}' on '{}' needs a rate above 0; called once", method, name());
    rate = -1.0f;
  }
  Engine::Get().AddTimedCall(*this, method, delay, rate);
}

void Component::CancelInvoke() { Engine::Get().CancelTimedCalls(*this, -1); }

void Component::CancelInvoke(std::string_view method) {
  int index = Methods().IndexOf(method);
  // An unknown name gives a negative index, which must stop here: passed on as -1 it would cancel
  // every timed call of the component.
  if (index >= 0) Engine::Get().CancelTimedCalls(*this, index);
}

bool Component::IsInvoking(std::string_view method) const {
  int index = Methods().IndexOf(method);
  return index >= 0 && Engine::Get().HasTimedCall(*this, index);
}

bool Component::IsInvoking() const { return Engine::Get().HasTimedCall(*this, -1); }

RoutineId Component::StartRoutine(Routine routine) {
  return Engine::Get().AddRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Get().StopRoutine(*this, id); }
void Component::StopAllRoutines() { Engine::Get().StopRoutinesOf(*this); }

const MethodTable& Component::Methods() const {
  static const MethodTable empty;
  return empty;
}

bool Component::CallMethod(std::string_view method, const MessageArg& arg) {
  const MethodTable::Entry* entry = Methods().Find(method);
  if (!entry) {
    Log().error("{} has no method '{}'", TypeName(), method);
    return false;
  }
  // No conversion is tried: the entry runs only when the argument's kind equals its own. The
  // result says whether the method was called, not how it fared.
  if (entry->kind != KindOf(arg)) {
    Log().error("{}.{} takes {}, not {}", TypeName(), method, ArgKindName(entry->kind),
                ArgKindName(KindOf(arg)));
    return false;
  }
  entry->call(*this, arg);
  return true;
}

}  // namespace platform
