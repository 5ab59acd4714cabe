// Resetting a copy of a template in place: the destroy and creation callbacks of a new copy,
// without making one.
#include <algorithm>
#include <typeinfo>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

// The copy's first children are its original's, in order and by name; every object has the
// original's components, of the same classes, in order, none of them being destroyed.
bool GameObject::HasShapeOf(const GameObject& copy, const GameObject& original) {
  if (copy.destroyPending_ || copy.name_ != original.name_) return false;
  if (copy.components_.size() != original.components_.size()) return false;
  for (std::size_t i = 0; i < copy.components_.size(); ++i) {
    const Component& mine = *copy.components_[i];
    const Component& theirs = *original.components_[i];
    if (mine.destroyPending_ || theirs.destroyPending_ || typeid(mine) != typeid(theirs) || !mine.CanAssignFrom())
      return false;
  }
  if (copy.children_.size() < original.children_.size()) return false;
  for (std::size_t i = 0; i < original.children_.size(); ++i)
    if (!HasShapeOf(*copy.children_[i], *original.children_[i])) return false;
  return true;
}

// Depth-first, parents before children, as Instantiate copies them.
void GameObject::PairWithOriginal(const GameObject& original, GameObject& copy, ResetStorage& storage) {
  storage.objects.emplace_back(&original, &copy);
  for (std::size_t i = 0; i < original.children_.size(); ++i)
    PairWithOriginal(*original.children_[i], *copy.children_[i], storage);
}

// Last among `parent`'s children (or the roots of `list`), as a new copy would be.
void GameObject::MoveUnder(GameObject& copy, GameObject* parent, RootList list) {
  auto& oldList = copy.SiblingList();
  auto found = std::find_if(oldList.begin(), oldList.end(), [&](const auto& p) { return p.get() == &copy; });
  std::unique_ptr<GameObject> owned = std::move(*found);
  oldList.erase(found);
  copy.parent_ = parent;
  auto mark = [list](auto& self, GameObject& o) -> void {
    o.rootList_ = list;
    for (auto& child : o.children_) self(self, *child);
  };
  mark(mark, copy);
  copy.SiblingList().push_back(std::move(owned));
  copy.transform_.Invalidate();
}

bool GameObject::ResetCopy(GameObject& copy, const GameObject& original, GameObject* parent, ResetStorage& storage) {
  if (copy.isTemplate() || !HasShapeOf(copy, original)) return false;
  for (const GameObject* p = parent; p; p = p->parent_)
    if (p == &copy) return false;
  const RootList list = parent ? parent->rootList_ : (original.isTemplate() ? RootList::scene : original.rootList_);
  if (list == RootList::templates) return false;
  Engine& engine = Engine::Get();
  storage.objects.clear();
  PairWithOriginal(original, copy, storage);

  // 1. As destroying it: disable and destroy callbacks, parents before children, out of the
  // frame loop's lists.
  for (const auto& pair : storage.objects) {
    GameObject& object = *pair.second;
    object.destroyPending_ = true;
    const bool wasActive = object.activeInHierarchy_;
    object.activeInHierarchy_ = false;
    engine.RelistComponentsOf(object);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      Component& component = *object.components_[i];
      engine.StopRoutinesOf(component);
      engine.CancelTimedCalls(component, -1);
      if (wasActive && component.awoken_ && component.enabled_)
        engine.Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      Component& component = *object.components_[i];
      if (component.awoken_) engine.Guarded(&component, "OnDestroy", [&] { component.OnDestroy(); });
      engine.StopRoutinesOf(component);
      engine.CancelTimedCalls(component, -1);
      engine.Unregister(component);
    }
  }

  // 2. As copying the original: settings and state, references inside it remapped to the copy.
  {
    CloneContext context(storage.handles);
    for (const auto& [from, to] : storage.objects) {
      context.Map(from->handle(), to->handle());
      for (std::size_t i = 0; i < from->components_.size(); ++i)
        context.Map(from->components_[i]->handle(), to->components_[i]->handle());
    }
    for (const auto& [from, to] : storage.objects) {
      to->name_ = from->name_;
      to->tag_ = from->tag_;
      to->layer_ = from->layer_;
      to->activeSelf_ = from->activeSelf_;
      to->destroyPending_ = false;
      to->transform_.localPosition = from->transform_.localPosition;
      to->transform_.localRotation = from->transform_.localRotation;
      to->transform_.localScale = from->transform_.localScale;
      for (std::size_t i = 0; i < from->components_.size(); ++i) {
        Component& component = *to->components_[i];
        component.AssignFrom(*from->components_[i]);
        component.awoken_ = false;
        component.started_ = false;
        component.destroyPending_ = false;
      }
    }
  }

  // 3. As a new copy: last under its parent, registered in the order Instantiate registers, then
  // activated (Awake, OnEnable, Start queued).
  MoveUnder(copy, parent, list);
  for (const auto& [from, to] : storage.objects)
    for (auto& component : to->components_) engine.Register(*component);
  copy.RefreshActive(copy.ParentActive());
  return true;
}

}  // namespace platform
