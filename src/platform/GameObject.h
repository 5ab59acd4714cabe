// Game objects: named, layered, active or not, with a transform in a parent/children hierarchy
// and the components that give them behaviour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/MethodRegistry.h"
#include "platform/Object.h"

namespace platform {

class GameObject;

// Position, rotation and scale relative to the parent; world values are derived on demand.
// The local fields are plain members that game code writes directly, so the matrices are cached
// against the exact bits they were made from: each transform keeps its local matrix with a copy
// of the local values, and its world matrix with the epoch it was worked out at. A query
// compares the values up the parent chain (no multiplication) and rebuilds only what changed,
// in the same order of products as always, so a cached matrix has the very bits of a fresh one.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 localPosition{0.0f};
  Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale{1.0f};

  GameObject& gameObject() const { return *owner_; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
  Vec3 localEulerAngles() const { return EulerFromQuat(localRotation); }
  void SetLocalEulerAngles(Vec3 degrees) { localRotation = QuatFromEuler(degrees); }
  Vec3 lossyScale() const;

  Mat4 LocalMatrix() const;
  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const;  // rotation only
  Vec3 InverseTransformDirection(Vec3 world) const;
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

  Transform* parent() const;
  int childCount() const;
  Transform& GetChild(int index) const;
  // Re-parents (nullptr: to the scene root). With `worldPositionStays` the world pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // A child by name, or a path of names separated by '/'; nullptr when absent.
  Transform* Find(std::string_view path) const;

 private:
  friend class GameObject;
  // The local matrix, rebuilt when a local value changed since it was made.
  const Mat4& CachedLocal() const;
  const Mat4& CachedWorld() const;
  // The parent chain changed: every cached world matrix below this transform is stale.
  void Invalidate() const;

  GameObject* owner_;
  mutable Vec3 madePosition_{0.0f};
  mutable Quat madeRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable Vec3 madeScale_{1.0f};
  mutable bool localKnown_ = false;
  mutable std::uint64_t localEpoch_ = 0;  // when the local matrix (or the chain) last changed
  mutable std::uint64_t worldEpoch_ = 0;  // when the world matrix was made; 0: never
  mutable Mat4 localMatrix_{1.0f};
  mutable Mat4 worldMatrix_{1.0f};
  // No inverse is kept: the few callers per frame (InverseTransformPoint, SetPosition under a
  // parent) invert the cached world matrix, and every pooled object would carry 72 bytes for it.
};

// Where a root object lives.
enum class RootList : std::uint8_t { scene, persistent, templates };

class GameObject final : public Object {
 public:
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // A new active object at the scene root, or under `parent`.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // A new inert template: never updated, never found, only copied by Instantiate.
  static GameObject* CreateTemplate(std::string name);
  // A deep copy of `original` (hierarchy, components, references inside it remapped to the copy).
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  static GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                                 GameObject* parent = nullptr);
  // What ResetCopy keeps from one reset to the next, so that a reset allocates nothing once it
  // has seen a hierarchy of that size.
  struct ResetStorage {
    CloneContext::FlatMap handles;
    std::vector<std::pair<const GameObject*, GameObject*>> objects;  // (original, copy), depth-first
  };
  // Brings `copy`, made from the template `original` by Instantiate, back to what a new copy made
  // now under `parent` (nullptr: the scene root) would be, reusing its objects, components and
  // their memory and keeping their handles. It runs the callbacks of destroying the copy
  // (OnDisable, OnDestroy) and of making one (Awake, OnEnable, then Start), gives the components
  // new places behind everything made so far in the frame loop's order, copies every setting and
  // state from `original` (references inside it pointing into `copy`) and puts `copy` last among
  // `parent`'s children. Children added to `copy` since it was made (after its original's
  // children) are kept as they are. Returns false, changing nothing, when `copy` no longer has
  // `original`'s objects and components, or one of its classes cannot be reset in place.
  static bool ResetCopy(GameObject& copy, const GameObject& original, GameObject* parent, ResetStorage& storage);

  // The first active object with that name, searched depth-first through the scene.
  static GameObject* Find(std::string_view name);
  // Destroyed at the end of the frame (with its children); `DestroyImmediate` at once.
  static void Destroy(GameObject* object);
  static void DestroyImmediate(GameObject* object);
  // Survives scene switches (moves its root to the persistent list).
  static void DontDestroyOnLoad(GameObject* object);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isTemplate() const { return rootList_ == RootList::templates; }
  bool destroyPending() const { return destroyPending_; }
  RootList rootList() const { return rootList_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Room for that many more children without a reallocation: for objects that take pooled
  // children during play (an effect parented to a pickup), so that play allocates nothing.
  void ReserveChildren(std::size_t more) { children_.reserve(children_.size() + more); }

  // The child at that path (names separated by '/'), or nullptr.
  GameObject* FindChild(std::string_view path) const;
  // This object or the first descendant with that name, depth-first, own name before children.
  GameObject* FindDescendant(std::string_view name, bool includeInactive = true);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (T* typed = ComponentAs<T>(c.get()); typed && !c->destroyPending_) return typed;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return;
    for (const auto& c : components_)
      if (T* typed = ComponentAs<T>(c.get()); typed && !c->destroyPending_) out.push_back(typed);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  static void Destroy(Component* component);

  // Calls `method` on every component of this object that has it. Returns false (and logs) when
  // none does. Inactive objects receive nothing.
  bool SendMessage(std::string_view method, const MessageArg& arg = {});

 private:
  friend class Engine;
  friend class Transform;
  GameObject(std::string name, RootList rootList);
  GameObject(const GameObject& original, RootList rootList, int);  // clone of one object
  static GameObject* InstantiateAt(const GameObject& original, GameObject* parent,
                                   const Vec3* position, const Quat* rotation);
  void Attach(std::unique_ptr<Component> component);
  // ResetCopy's steps (GameObjectReset.cpp).
  static bool HasShapeOf(const GameObject& copy, const GameObject& original);
  static void PairWithOriginal(const GameObject& original, GameObject& copy, ResetStorage& storage);
  static void MoveUnder(GameObject& copy, GameObject* parent, RootList list);
  void RefreshActive(bool parentActive);
  bool ParentActive() const { return parent_ ? parent_->activeInHierarchy_ : rootList_ != RootList::templates; }
  std::vector<std::unique_ptr<GameObject>>& SiblingList();

  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  RootList rootList_ = RootList::scene;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
};

}  // namespace platform
