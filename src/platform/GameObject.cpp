// Game objects: creation, copies of templates, activation and the hierarchy.
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

// Links every object into one owning list, either its parent's children or one of the engine's
// root lists, while parent_ is only a plain back pointer. Creating, copying and moving to the
// persistent list also set rootList_ through the tree, and that value decides whether an object
// may ever become active. Activation goes through RefreshActive, which compares the wanted state
// with activeInHierarchy_, runs the component callbacks and then goes down to the children.
// Components added later take the same steps in Attach, and destruction is handed to the engine.
GameObject::GameObject(std::string name, RootList rootList)
    : name_(std::move(name)), rootList_(rootList) {}

// Copies one object's own values; InstantiateAt fills in parent, children and components.
// activeInHierarchy_ stays false, so the later RefreshActive sees a change and runs the callbacks.
GameObject::GameObject(const GameObject& original, RootList rootList, int)
    : Object(original),
      name_(original.name_),
      tag_(original.tag_),
      layer_(original.layer_),
      rootList_(rootList),
      activeSelf_(original.activeSelf_) {
  // Transform cannot be copied, as it points to its owner, so only the local values are taken and
  // the cached matrices start out unknown.
  transform_.localPosition = original.transform_.localPosition;
  transform_.localRotation = original.transform_.localRotation;
  transform_.localScale = original.transform_.localScale;
}

GameObject::~GameObject() {
  // Components before children, as the engine's destruction callbacks ran already.
  components_.clear();
  children_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  Engine& engine = Engine::Get();
  RootList list = parent ? parent->rootList_ : RootList::scene;
  // The constructor is private, out of reach of std::make_unique.
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), list));
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    engine.RootsOf(list).push_back(std::move(object));
  }
  // A new object has no components, so the flag can be set without callbacks. Under a template the
  // parent is never active and this gives false.
  raw->activeInHierarchy_ = raw->activeSelf_ && raw->ParentActive();
  return raw;
}

GameObject* GameObject::CreateTemplate(std::string name) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), RootList::templates));
  GameObject* raw = object.get();
  Engine::Get().RootsOf(RootList::templates).push_back(std::move(object));
  return raw;
}

namespace {

// Reserves a handle for every object and component of the tree before anything is copied, so a
// reference to a part copied later already has a target.
void ReserveCopies(const GameObject& original, CloneContext& context) {
  context.Map(original.handle(), ObjectTable::Instance().Reserve());
  for (const auto& component : original.components()) context.Map(component->handle(), ObjectTable::Instance().Reserve());
  for (const auto& child : original.children()) ReserveCopies(*child, context);
}

}  // namespace

GameObject* GameObject::InstantiateAt(const GameObject& original, GameObject* parent,
                                      const Vec3* position, const Quat* rotation) {
  Engine& engine = Engine::Get();
  // Without a parent, a template's copy goes to the scene, while a copy of a persistent object
  // stays persistent.
  RootList list = parent ? parent->rootList_ : (original.isTemplate() ? RootList::scene : original.rootList_);
  std::unique_ptr<GameObject> copy;
  {
    // The context lives only for this block, so it is gone before any callback of the new copy
    // runs.
    CloneContext context;
    ReserveCopies(original, context);
    // Copies every object first and every component second, so that references between
    // components of the hierarchy all find their copies.
    struct Pair { const GameObject* from; GameObject* to; };
    std::vector<Pair> pairs;
    // A lambda has no name for itself inside its body, so it is passed in as `self` to recurse.
    auto copyTree = [&](auto& self, const GameObject& from, RootList rootList) -> std::unique_ptr<GameObject> {
      auto to = std::unique_ptr<GameObject>(new GameObject(from, rootList, 0));
      pairs.push_back({&from, to.get()});
      to->children_.reserve(from.children_.size());
      for (const auto& child : from.children_) {
        auto childCopy = self(self, *child, rootList);
        childCopy->parent_ = to.get();
        to->children_.push_back(std::move(childCopy));
      }
      return to;
    };
    copy = copyTree(copyTree, original, list);
    for (const Pair& pair : pairs) {
      pair.to->components_.reserve(pair.from->components_.size());
      for (const auto& component : pair.from->components_) {
        // A component waiting for destruction is left out, so the copy can have fewer components
        // than the original.
        if (component->destroyPending_) continue;
        auto cloned = component->Clone();
        cloned->owner_ = pair.to;
        pair.to->components_.push_back(std::move(cloned));
      }
    }
  }
  GameObject* raw = copy.get();
  if (parent) {
    // Linked before the pose is set, because SetPosition and SetRotation take world values and
    // need the parent to turn them into local ones.
    raw->parent_ = parent;
    parent->children_.push_back(std::move(copy));
  } else {
    engine.RootsOf(list).push_back(std::move(copy));
  }
  // Placed before activation so that Awake and OnEnable see the final pose.
  if (position) raw->transform_.SetPosition(*position);
  if (rotation) raw->transform_.SetRotation(*rotation);
  // A copy made under a template is a template too: it is neither registered nor activated.
  if (list != RootList::templates) {
    engine.RegisterTree(*raw);
    raw->RefreshActive(raw->ParentActive());
  }
  return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  // Null pointers keep the copied local pose. A local position of (1, 0, 0) under an unrotated,
  // unscaled parent at (5, 0, 0) ends up at (6, 0, 0) in the world.
  return InstantiateAt(original, parent, nullptr, nullptr);
}

GameObject* GameObject::Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                                    GameObject* parent) {
  return InstantiateAt(original, parent, &position, &rotation);
}

namespace {
GameObject* FindActive(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
  for (const auto& object : list) {
    // Skips the whole subtree, since nothing below an inactive object is active.
    if (!object->activeInHierarchy()) continue;
    if (object->name() == name) return object.get();
    if (GameObject* found = FindActive(object->children(), name)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  Engine& engine = Engine::Get();
  if (GameObject* found = FindActive(engine.RootsOf(RootList::scene), name)) return found;
  return FindActive(engine.RootsOf(RootList::persistent), name);
}

void GameObject::Destroy(GameObject* object) {
  if (object) Engine::Get().QueueDestroy(*object);
}

void GameObject::DestroyImmediate(GameObject* object) {
  if (object) Engine::Get().DestroyNow(*object);
}

void GameObject::Destroy(Component* component) {
  if (component) Engine::Get().QueueDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object || object->isTemplate()) return;
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  if (root->rootList_ == RootList::persistent) return;
  auto& scene = Engine::Get().RootsOf(RootList::scene);
  auto found = std::find_if(scene.begin(), scene.end(), [&](const auto& p) { return p.get() == root; });
  if (found == scene.end()) return;
  // Ownership is taken out first; erasing the entry while it still held the pointer would delete
  // the tree.
  std::unique_ptr<GameObject> owned = std::move(*found);
  scene.erase(found);
  // Each object stores its own rootList_, so the whole tree has to be marked, not just the root.
  auto mark = [](auto& self, GameObject& o) -> void {
    o.rootList_ = RootList::persistent;
    for (auto& child : o.children_) self(self, *child);
  };
  mark(mark, *owned);
  Engine::Get().RootsOf(RootList::persistent).push_back(std::move(owned));
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive parent only activeSelf_ changes: RefreshActive finds the same result as
  // before and no callback runs.
  RefreshActive(ParentActive());
}

void GameObject::RefreshActive(bool parentActive) {
  const bool now = activeSelf_ && parentActive && rootList_ != RootList::templates && !destroyPending_;
  if (now == activeInHierarchy_) return;
  // Set before the callbacks, so that they see the new state and a nested SetActive compares
  // against it.
  activeInHierarchy_ = now;
  Engine& engine = Engine::Get();
  engine.RelistComponentsOf(*this);
  // Index loops: callbacks may add components or children.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
    // The reference outlasts a reallocation of components_, which moves the owning pointers but
    // not the components.
    Component& component = *components_[i];
    if (now) {
      if (!component.awoken_) {
        // Marked before the call, so that a nested activation does not run Awake a second time.
        component.awoken_ = true;
        engine.Guarded(&component, "Awake", [&] { component.Awake(); });
      }
      // Awake may have switched the object off, so the state is checked again.
      if (component.enabled_ && activeInHierarchy_) {
        engine.Guarded(&component, "OnEnable", [&] { component.OnEnable(); });
        engine.QueueStart(component);
      }
    } else {
      engine.Deactivated(component);
      // A component that never woke or is disabled gets no OnDisable.
      if (component.awoken_ && component.enabled_)
        engine.Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
    }
  }
  if (activeInHierarchy_ != now) return;  // a callback switched it back; that call refreshed all
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(now);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  if (isTemplate()) return;
  Engine& engine = Engine::Get();
  engine.Register(c);
  // On an inactive object Awake waits until RefreshActive first activates it.
  if (!activeInHierarchy_) return;
  c.awoken_ = true;
  engine.Guarded(&c, "Awake", [&] { c.Awake(); });
  if (c.enabled_ && activeInHierarchy_) {
    engine.Guarded(&c, "OnEnable", [&] { c.OnEnable(); });
    engine.QueueStart(c);
  }
}

GameObject* GameObject::FindChild(std::string_view path) const {
  Transform* found = transform_.Find(path);
  return found ? &found->gameObject() : nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name, bool includeInactive) {
  // Templates are exempt: they are never active, so the check would hide everything in them.
  if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return nullptr;
  if (name_ == name) return this;
  for (auto& child : children_)
    if (GameObject* found = child->FindDescendant(name, includeInactive)) return found;
  return nullptr;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
  return parent_ ? parent_->children_ : Engine::Get().RootsOf(rootList_);
}

bool GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
  if (!activeInHierarchy_) return false;
  bool received = false;
  // Kept in a local, as the object may be gone when it is needed after a call.
  const Handle self = handle();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    const MethodTable::Entry* entry = component.Methods().Find(method);
    if (!entry) continue;
    // Counts even when the argument kind is wrong: that case logs the mismatch, not a missing
    // receiver, and still returns true.
    received = true;
    if (entry->kind != KindOf(arg)) {
      Log().error("message '{}' to '{}' takes {}, not {}", method, name_, ArgKindName(entry->kind),
                  ArgKindName(KindOf(arg)));
      continue;
    }
    entry->call(component, arg);
    // A receiver may destroy this object at once: nothing of it may be touched after that.
    if (ObjectTable::Instance().Resolve(self) != this) return true;
  }
  if (!received) Log().error("message '{}' has no receiver on '{}'", method, name_);
  return received;
}

}  // namespace platform
