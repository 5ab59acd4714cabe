// Components: the behaviour attached to game objects, called by the engine in a fixed order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/MethodRegistry.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
struct Collision;

// The frame's phases a component class takes part in (see UpdatePhases).
enum UpdatePhase : std::uint8_t {
  kFixedUpdatePhase = 1,
  kUpdatePhase = 2,
  kLateUpdatePhase = 4,
  kEveryUpdatePhase = 7,
};

// Identifies a component class for typed lookups: the address of a per-class object.
using ComponentKind = const void*;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  // Enabling calls OnEnable (and queues Start once) when the object is active; disabling calls
  // OnDisable. Routines and timed calls keep going either way.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Lifecycle, in this order: Awake and OnEnable when the object first becomes active (at
  // creation when it is created active), Start once before the first FixedUpdate, Update or
  // LateUpdate, OnDisable/OnEnable on every deactivation/activation, OnDestroy last.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Contacts of this object's colliders (or of the colliders of its rigid body).
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}

  // For pooled objects taken again: the component starts over as one made now would. It moves
  // behind every component made so far in the frame loop's order and skips the update phases
  // until its Start has run again, at the next point where new components start.
  void Restart();

  // Timed calls of this component's methods by name, on scaled time. They survive deactivation
  // and end with the component.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;

  // Waiting routines owned by this component.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // The methods of this class callable by name (see ComponentT::RegisterMethods).
  virtual const MethodTable& Methods() const;
  // Calls a method by name with `arg`. Returns false (and logs) when there is no such method
  // or it takes another kind of argument.
  bool CallMethod(std::string_view method, const MessageArg& arg = {});

  virtual std::unique_ptr<Component> Clone() const = 0;
  // Resetting a copy in place (GameObject::ResetCopy): whether this class can take the settings
  // and state of an original of its class by assignment, and the assignment itself, which must
  // leave the component as its copy constructor would make it (its back-end state aside, which
  // the disable and destroy callbacks before it and the creation callbacks after it look after).
  virtual bool CanAssignFrom() const { return false; }
  virtual void AssignFrom(const Component& original) { (void)original; }
  virtual const char* TypeName() const = 0;
  // Whether this component is of the class `kind` or of a class derived from it (classes made
  // with ComponentT; typed lookups of other classes use dynamic_cast).
  virtual bool IsKind(ComponentKind kind) const { return kind == nullptr; }
  // Which of FixedUpdate, Update and LateUpdate the class overrides: the frame loop visits a
  // component only in those. Unknown classes take part in all three.
  virtual std::uint8_t UpdatePhases() const { return kEveryUpdatePhase; }

 protected:
  Component() = default;
  Component(const Component& original);  // settings are copied, identity and state are not
  Component& operator=(const Component& original);  // the same: only the enabled setting

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* owner_ = nullptr;
  std::uint64_t creationOrder_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyPending_ = false;
  bool registered_ = false;  // in the engine's list of components
  bool listed_ = false;      // in the engine's list of active, enabled components with updates
  std::uint8_t phases_ = 0;
  std::size_t listIndex_ = 0;
};

namespace detail {
// Whether `Derived` overrides the callback as seen from outside (its pointer to member belongs to
// a class below Component). A callback that cannot be named from here counts as overridden.
#define TRUNDELO_OVERRIDES(callback)                                                        \
  template <class Derived>                                                                  \
  constexpr bool Overrides##callback() {                                                    \
    if constexpr (requires { &Derived::callback; })                                         \
      return !std::is_same_v<decltype(&Derived::callback), void (Component::*)()>;          \
    else                                                                                    \
      return true;                                                                          \
  }
TRUNDELO_OVERRIDES(FixedUpdate)
TRUNDELO_OVERRIDES(Update)
TRUNDELO_OVERRIDES(LateUpdate)
#undef TRUNDELO_OVERRIDES
}  // namespace detail

// Base for concrete components: copy-based cloning and the per-class method table.
// A class lists its callable methods in `static void RegisterMethods(MethodTable&)`.
template <class Derived, class Base = Component>
class ComponentT : public Base {
 public:
  using ComponentSelf = Derived;
  static ComponentKind ComponentKindTag() { return &kindTag_; }
  bool IsKind(ComponentKind kind) const override { return kind == &kindTag_ || Base::IsKind(kind); }
  std::uint8_t UpdatePhases() const override {
    return (detail::OverridesFixedUpdate<Derived>() ? kFixedUpdatePhase : 0) |
           (detail::OverridesUpdate<Derived>() ? kUpdatePhase : 0) |
           (detail::OverridesLateUpdate<Derived>() ? kLateUpdatePhase : 0);
  }

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  bool CanAssignFrom() const override { return std::is_copy_assignable_v<Derived>; }
  void AssignFrom(const Component& original) override {
    if constexpr (std::is_copy_assignable_v<Derived>)
      static_cast<Derived&>(*this) = static_cast<const Derived&>(original);
  }
  const MethodTable& Methods() const override {
    static const MethodTable table = [] {
      MethodTable t;
      if constexpr (requires { Derived::RegisterMethods(t); }) Derived::RegisterMethods(t);
      return t;
    }();
    return table;
  }

 private:
  static inline const char kindTag_ = 0;
};

// Whether T is a class made with ComponentT, so that it has a kind of its own.
template <class T>
concept KindedComponent = requires { typename T::ComponentSelf; } && std::is_same_v<typename T::ComponentSelf, T>;

// `component` as a T, or nullptr: by kind for classes made with ComponentT, else dynamic_cast.
template <class T>
T* ComponentAs(Component* component) {
  if constexpr (KindedComponent<T>) {
    return component->IsKind(T::ComponentKindTag()) ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace platform
