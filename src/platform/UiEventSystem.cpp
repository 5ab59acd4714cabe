// Pointer dispatch for the UI: hit-testing canvases topmost first, presses, clicks and drags.
#include "platform/UiEventSystem.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/RectMask.h"

namespace platform {

namespace {

// Climbs from `object` to the root and returns the first active, enabled component that accepts. A
// disabled handler does not block the search, so the press can reach one further up.
template <class Accepts>
Component* FindHandler(GameObject* object, Accepts accepts) {
  for (GameObject* o = object; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* target = dynamic_cast<PointerTarget*>(c.get()); target && accepts(*target)) return c.get();
    }
  }
  return nullptr;
}

// Calls `call` on the handler behind `ref` while it is alive, active and enabled.
template <class F>
void Send(const Ref<Component>& ref, const char* phase, F&& call) {
  Component* component = ref.Get();
  if (!component || !component->isActiveAndEnabled()) return;
  // The reference holds a plain Component, so its pointer interface has to be looked up again for
  // each call.
  auto* target = dynamic_cast<PointerTarget*>(component);
  if (!target) return;
  Engine::Get().Guarded(component, phase, [&] { call(*target); });
}

// Descends only until the first Canvas on each branch. A disabled one ends the descent too, so
// canvases nested in it are not collected either.
void CollectCanvases(GameObject& object, std::vector<Canvas*>& out) {
  if (!object.activeInHierarchy()) return;
  if (auto* canvas = object.GetComponent<Canvas>()) {
    if (canvas->enabled()) out.push_back(canvas);
    return;  // canvases below a root canvas are part of it
  }
  for (const auto& child : object.children()) CollectCanvases(*child, out);
}

}  // namespace

Component* FindPressHandler(GameObject* object) {
  return FindHandler(object, [](const PointerTarget& t) { return t.HandlesPress(); });
}

Component* FindDragHandler(GameObject* object) {
  return FindHandler(object, [](const PointerTarget& t) { return t.HandlesDrag(); });
}

UiEventSystem::UiEventSystem() {
  // Both event vectors are reserved because DispatchPending swaps them, and each serves as the
  // queue in turn.
  queue_.reserve(64);
  dispatching_.reserve(64);
  canvases_.reserve(16);
}

void UiEventSystem::PointerDown(int pointerId, Vec2 canvasPosition) {
  queue_.push_back({Kind::down, pointerId, canvasPosition});
}
void UiEventSystem::PointerMove(int pointerId, Vec2 canvasPosition) {
  queue_.push_back({Kind::move, pointerId, canvasPosition});
}
void UiEventSystem::PointerUp(int pointerId, Vec2 canvasPosition) {
  queue_.push_back({Kind::up, pointerId, canvasPosition});
}
void UiEventSystem::PointerCancel(int pointerId) { queue_.push_back({Kind::cancel, pointerId, Vec2(0.0f)}); }

void UiEventSystem::OnPhase(EnginePhase phase, float) {
  if (phase == EnginePhase::beforeUpdate) DispatchPending();
}

void UiEventSystem::DispatchPending() {
  // Handlers may queue further events; those wait for the next dispatch.
  dispatching_.swap(queue_);
  // Handlers append to queue_, not to the vector walked here, so the loop's references stay valid.
  // The clear below keeps the capacity for the next swap.
  for (const Event& event : dispatching_) Dispatch(event);
  dispatching_.clear();
}

UiEventSystem::Pointer* UiEventSystem::Find(int pointerId) {
  for (Pointer& p : pointers_)
    if (p.id == pointerId) return &p;
  return nullptr;
}

// Returns the slot already held by this id, else the first free one. With all slots taken the
// press is dropped, and its later moves and release are ignored because Find has no slot for them.
UiEventSystem::Pointer* UiEventSystem::Acquire(int pointerId) {
  if (Pointer* existing = Find(pointerId)) return existing;
  for (Pointer& p : pointers_) {
    if (p.id != -1) continue;
    p.id = pointerId;
    return &p;
  }
  Log().warn("UI: more than {} pointers pressed; pointer {} ignored", kMaxPointers, pointerId);
  return nullptr;
}

// A pointer pressed on empty space holds a slot but is not captured, as both its handler
// references are empty.
bool UiEventSystem::IsPointerCaptured(int pointerId) const {
  for (const Pointer& p : pointers_)
    if (p.id == pointerId) return p.press.Get() || p.drag.Get();
  return false;
}

void UiEventSystem::Dispatch(const Event& event) {
  // Only a press may open a slot. This check is also what lets the other cases below dereference
  // Find without testing it.
  if (event.kind != Kind::down && !Find(event.pointerId)) return;  // no press: no hover either
  switch (event.kind) {
    case Kind::down: {
      // The old press is ended as cancelled first, so its handlers get their release and the slot
      // is free again before the new press fills it.
      if (Pointer* held = Find(event.pointerId)) Up(*held, held->position, true);  // a lost release
      if (Pointer* pointer = Acquire(event.pointerId)) Down(*pointer, event.position);
      break;
    }
    case Kind::move: Move(*Find(event.pointerId), event.position); break;
    case Kind::up: Up(*Find(event.pointerId), event.position, false); break;
    case Kind::cancel: {
      Pointer& pointer = *Find(event.pointerId);
      // The event of a cancel carries only a placeholder position, so the last known one is used
      // and the delta is zero.
      Up(pointer, pointer.position, true);
      break;
    }
  }
}

PointerEvent UiEventSystem::EventFor(const Pointer& pointer, Vec2 delta) const {
  return {pointer.id, pointer.position, pointer.pressPosition, delta};
}

void UiEventSystem::Down(Pointer& pointer, Vec2 position) {
  pointer.pressPosition = pointer.position = position;
  pointer.dragging = false;
  Graphic* hit = Raycast(position);
  GameObject* object = hit ? hit->gameObject() : nullptr;
  // Press and drag are looked up separately and may be different components, the same one, or
  // none. They stay fixed for the whole press, wherever the pointer goes.
  pointer.press = FindPressHandler(object);
  pointer.drag = FindDragHandler(object);
  pointer.eligibleForClick = pointer.press.Get() != nullptr;
  const PointerEvent e = EventFor(pointer, Vec2(0.0f));
  Send(pointer.drag, "OnPotentialDrag", [&](PointerTarget& t) { t.OnPotentialDrag(e); });
  Send(pointer.press, "OnPointerDown", [&](PointerTarget& t) { t.OnPointerDown(e); });
}

void UiEventSystem::Move(Pointer& pointer, Vec2 position) {
  // The delta must be taken before the stored position is overwritten on the next line.
  const Vec2 delta = position - pointer.position;
  pointer.position = position;
  const PointerEvent e = EventFor(pointer, delta);
  if (!pointer.dragging) {
    Component* dragger = pointer.drag.Get();
    // A drag handler disabled since the press cannot start a drag, but it can on a later move once
    // it is enabled again.
    auto* target = dragger && dragger->isActiveAndEnabled() ? dynamic_cast<PointerTarget*>(dragger) : nullptr;
    // Measured straight from the press point, not along the path. With a threshold of 10, a press
    // at (100,100) moved to (106,108) is exactly 10 away and starts the drag.
    const bool far = glm::length(position - pointer.pressPosition) >= dragThreshold;
    if (target && (far || (target->DragsAtOnce() && delta != Vec2(0.0f)))) {
      // The drag takes the pointer from a different press handler: no click follows.
      if (pointer.press.Get() != dragger) {
        // Sent before the reference is reset, since Send finds the handler through it. When one
        // component handles both press and drag this block is skipped, so a click can still follow
        // its drag.
        Send(pointer.press, "OnPointerUp", [&](PointerTarget& t) { t.OnPointerUp(e); });
        pointer.press.Reset();
        pointer.eligibleForClick = false;
      }
      pointer.dragging = true;
      Send(pointer.drag, "OnBeginDrag", [&](PointerTarget& t) { t.OnBeginDrag(e); });
    }
  }
  Send(pointer.press, "OnPointerMove", [&](PointerTarget& t) { t.OnPointerMove(e); });
  // The move that starts a drag also delivers an OnDrag, right after OnBeginDrag and with the same
  // event.
  if (pointer.dragging) Send(pointer.drag, "OnDrag", [&](PointerTarget& t) { t.OnDrag(e); });
}

void UiEventSystem::Up(Pointer& pointer, Vec2 position, bool cancelled) {
  const Vec2 delta = position - pointer.position;
  pointer.position = position;
  const PointerEvent e = EventFor(pointer, delta);
  bool click = false;
  // The click is decided before any handler runs, because OnPointerUp may hide or move what lies
  // under the pointer. Testing press.Get() keeps a destroyed handler and a release over nothing,
  // both null, from comparing as equal.
  if (!cancelled && pointer.eligibleForClick && pointer.press.Get()) {
    Graphic* hit = Raycast(position);
    click = FindPressHandler(hit ? hit->gameObject() : nullptr) == pointer.press.Get();
  }
  Send(pointer.press, "OnPointerUp", [&](PointerTarget& t) { t.OnPointerUp(e); });
  if (click) Send(pointer.press, "OnPointerClick", [&](PointerTarget& t) { t.OnPointerClick(e); });
  if (pointer.dragging) Send(pointer.drag, "OnEndDrag", [&](PointerTarget& t) { t.OnEndDrag(e); });
  // Frees the slot by setting its id back to -1. It must come last, as the calls above still use
  // the handler references.
  pointer = Pointer{};
}

Graphic* UiEventSystem::Raycast(Vec2 canvasPosition) {
  // The list is rebuilt for each query, so it holds no canvas destroyed or disabled since the last
  // one.
  CollectCanvases();
  for (Canvas* canvas : canvases_) {
    GameObject& root = *canvas->gameObject();
    const auto* rt = root.GetComponent<RectTransform>();
    const UiFrame frame = CanvasFrame(canvas->referenceResolution, rt ? rt->pivot : Vec2(0.0f));
    Graphic* hit = nullptr;
    if (HitTest(root, frame, true, canvasPosition, hit)) return hit;
  }
  return nullptr;
}

void UiEventSystem::CollectCanvases() {
  canvases_.clear();
  const Engine& engine = Engine::Get();
  for (RootList list : {RootList::scene, RootList::persistent})
    for (const auto& root : engine.roots(list)) platform::CollectCanvases(*root, canvases_);
  // Topmost first: higher sort order, then the later root among equals (a stable insertion sort
  // of the reversed discovery order; there are only a few canvases).
  std::reverse(canvases_.begin(), canvases_.end());
  for (std::size_t i = 1; i < canvases_.size(); ++i) {
    Canvas* canvas = canvases_[i];
    std::size_t j = i;
    // The strict comparison keeps equals in place. Roots A(0), B(1), C(1) are reversed to C B A
    // and stay so: C, the later of the two equals, is tested first.
    for (; j > 0 && canvases_[j - 1]->sortOrder < canvas->sortOrder; --j) canvases_[j] = canvases_[j - 1];
    canvases_[j] = canvas;
  }
}

// `frame` is the object's own frame (the inherited one when it has no rectangle). Children are
// tested last-first before the object itself: they are drawn over it.
bool UiEventSystem::HitTest(GameObject& object, const UiFrame& frame, bool hasRect, Vec2 point, Graphic*& hit) {
  if (hasRect) {
    const auto* mask = object.GetComponent<RectMask>();
    // A point outside the mask rules out the whole subtree, the object's own graphics included.
    if (mask && mask->enabled() && !frame.World().Contains(point)) return false;
  }
  const auto& children = object.children();
  for (std::size_t i = children.size(); i-- > 0;) {
    GameObject& child = *children[i];
    if (!child.activeInHierarchy()) continue;
    const auto* rt = child.GetComponent<RectTransform>();
    // A child without a RectTransform passes the inherited frame on to its own children, but with
    // hasRect false its own graphics and mask are not considered.
    if (HitTest(child, rt ? rt->FrameIn(frame) : frame, rt != nullptr, point, hit)) return true;
  }
  if (!hasRect) return false;
  const auto& components = object.components();
  for (std::size_t i = components.size(); i-- > 0;) {
    auto* graphic = dynamic_cast<Graphic*>(components[i].get());
    if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
    // All graphics of an object share this one frame, so a miss on the first usable one settles it
    // for the rest.
    if (!frame.World().Contains(point)) return false;
    hit = graphic;
    return true;
  }
  return false;
}

}  // namespace platform
