// The engine's side of the object tree: the update list, deferred and immediate destruction.
#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

// Keeps the engine's bookkeeping for components and takes objects apart. Registering gives a
// component a creation number and a slot in components_, and Relist then decides whether it
// belongs in updateList_, which stays sorted by that number. Changes to a component's state reach
// the update list through Relist, which also corrects visiting_ when a pass is under way.
// Destruction is either queued as a handle or done at once: callbacks run first, then the
// component is unregistered, then its owner's list lets go of it.
std::vector<std::unique_ptr<GameObject>>& Engine::RootsOf(RootList list) {
  switch (list) {
    case RootList::persistent: return persistentRoots_;
    case RootList::templates: return templateRoots_;
    // Leaves the switch, so the scene list is also the result for a value outside the enum.
    case RootList::scene: break;
  }
  return sceneRoots_;
}

const std::vector<std::unique_ptr<GameObject>>& Engine::roots(RootList list) const {
  return const_cast<Engine*>(this)->RootsOf(list);
}

void Engine::Register(Component& component) {
  if (component.registered_) return;
  component.registered_ = true;
  component.creationOrder_ = nextCreationOrder_++;
  component.listIndex_ = components_.size();
  components_.push_back(&component);
  // Must be set before Relist, which keeps a component with no phases off the update list.
  component.phases_ = component.UpdatePhases();
  Relist(component);
}

void Engine::RegisterTree(GameObject& object) {
  // An object's own components register before its children's, so parents get lower creation
  // numbers and update earlier.
  for (auto& component : object.components_) Register(*component);
  for (auto& child : object.children_) RegisterTree(*child);
}

void Engine::Unregister(Component& component) {
  if (!component.registered_) return;
  component.registered_ = false;
  if (component.listIndex_ < components_.size() && components_[component.listIndex_] == &component) {
    // The slot is emptied, not erased, so the listIndex_ of later components stays right.
    components_[component.listIndex_] = nullptr;
    componentsHaveGaps_ = true;
  }
  Relist(component);
}

void Engine::Relist(Component& component) {
  const bool wanted = component.registered_ && component.enabled_ && component.phases_ != 0 &&
                      component.owner_ != nullptr && component.owner_->activeInHierarchy_;
  // Repeated calls change nothing. Past this point a removal can count on the component being in
  // the list, at the place its creationOrder_ gives.
  if (wanted == component.listed_) return;
  component.listed_ = wanted;
  const auto at = std::lower_bound(updateList_.begin(), updateList_.end(), component.creationOrder_,
                                   [](const Component* c, std::uint64_t order) { return c->creationOrder_ < order; });
  const auto index = static_cast<std::size_t>(at - updateList_.begin());
  if (wanted) {
    updateList_.insert(at, &component);
    // With visiting_ at 3, an insert at 1 moves the component being called to 4, so visiting_
    // follows it and it is not called twice.
    if (inPass_ && index <= visiting_) ++visiting_;
  } else {
    updateList_.erase(at);
    // Taken out at or before the one being called: the pass resumes at the same next component.
    if (inPass_ && index <= visiting_) --visiting_;
  }
}

void Engine::Restart(Component& component) {
  if (component.listed_) {  // out under its old place in the order, back in under the new one
    const bool enabled = component.enabled_;
    // Switched off briefly so that Relist sees it as unwanted and erases it. The number must not
    // change while it is listed, or the binary search would look in the wrong place.
    component.enabled_ = false;
    Relist(component);
    component.enabled_ = enabled;
  }
  component.creationOrder_ = nextCreationOrder_++;
  Relist(component);
  component.started_ = false;
  QueueStart(component);
}

void Engine::RelistComponentsOf(GameObject& object) {
  for (auto& component : object.components_) Relist(*component);
}

void Engine::QueueDestroy(GameObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  // A handle is queued because the object may be gone before the queue is handled; destroyPending_
  // keeps it from being queued twice.
  destroyQueue_.push_back(object.handle());
}

void Engine::QueueDestroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  destroyQueue_.push_back(component.handle());
}

void Engine::Deactivated(Component& component) { StopRoutinesOf(component); }

// Disable and destroy callbacks for a whole hierarchy, parents before children.
void Engine::DestroyTreeCallbacks(GameObject& object) {
  object.destroyPending_ = true;
  // Read before the flag is cleared, since OnDisable is due only to components that were active.
  const bool wasActive = object.activeInHierarchy_;
  object.activeInHierarchy_ = false;
  RelistComponentsOf(object);
  // Every OnDisable on this object comes before its first OnDestroy. The size is read again each
  // round, so components appended by a callback are reached too.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    StopRoutinesOf(component);
    CancelTimedCalls(component, -1);
    if (wasActive && component.awoken_ && component.enabled_)
      Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.awoken_) Guarded(&component, "OnDestroy", [&] { component.OnDestroy(); });
    StopRoutinesOf(component);  // OnDestroy may have started one
    CancelTimedCalls(component, -1);
    Unregister(component);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) DestroyTreeCallbacks(*object.children_[i]);
}

void Engine::DestroyNow(GameObject& object) {
  Handle handle = object.handle();
  DestroyTreeCallbacks(object);
  // The callbacks may have destroyed or moved the object already.
  auto* alive = static_cast<GameObject*>(ObjectTable::Instance().Resolve(handle));
  if (!alive) return;
  auto& siblings = alive->SiblingList();
  auto found = std::find_if(siblings.begin(), siblings.end(),
                            [&](const auto& p) { return p.get() == alive; });
  if (found == siblings.end()) return;
  // Moved out first, so the sibling list no longer holds the object when its destructor runs.
  std::unique_ptr<GameObject> owned = std::move(*found);
  siblings.erase(found);
  owned.reset();  // destructors release every handle of the hierarchy
}

void Engine::DestroyNow(Component& component) {
  GameObject* owner = component.owner_;
  StopRoutinesOf(component);
  CancelTimedCalls(component, -1);
  if (owner && owner->activeInHierarchy_ && component.awoken_ && component.enabled_)
    Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
  if (component.awoken_) Guarded(&component, "OnDestroy", [&] { component.OnDestroy(); });
  StopRoutinesOf(component);
  CancelTimedCalls(component, -1);
  // Must precede the erase below, which frees the component: both engine lists hold plain pointers
  // to it.
  Unregister(component);
  if (!owner) return;
  auto& list = owner->components_;
  auto found = std::find_if(list.begin(), list.end(),
                            [&](const auto& p) { return p.get() == &component; });
  if (found != list.end()) list.erase(found);
}

}  // namespace platform
