// Transform: world values derived from the parent chain, and the hierarchy operations.
#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

// Derives an object's world matrix, position, rotation and scale from its local values and its
// chain of parents, and moves objects within the hierarchy. Local values can be written directly,
// so each read of a world matrix compares them with the values the cached matrix was made from. A
// counter shared by all transforms stamps rebuilt local matrices and changed parent links, which
// tells a world matrix whether it is stale. Const reads write these caches too, so concurrent
// calls need outside locking.
Mat4 Transform::LocalMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

namespace {

// Advances whenever a cached local matrix is rebuilt or a parent chain changes.
std::uint64_t transformEpoch = 0;

// Compares bytes, not values: a NaN equals itself and so does not force a rebuild on each read,
// while 0.0 against -0.0 merely costs one extra rebuild.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

const Mat4& Transform::CachedLocal() const {
  if (localKnown_ && SameBits(madePosition_, localPosition) && SameBits(madeRotation_, localRotation) &&
      SameBits(madeScale_, localScale))
    return localMatrix_;
  madePosition_ = localPosition;
  madeRotation_ = localRotation;
  madeScale_ = localScale;
  localKnown_ = true;
  localMatrix_ = LocalMatrix();
  localEpoch_ = ++transformEpoch;
  return localMatrix_;
}

// Needed when the parent link changes but no local value does: CachedLocal would notice nothing,
// and the new ancestors' stamps may be older than worldEpoch_. Descendants see the new stamp as
// they walk up their chains.
void Transform::Invalidate() const { localEpoch_ = ++transformEpoch; }

const Mat4& Transform::CachedWorld() const {
  CachedLocal();
  std::uint64_t newest = localEpoch_;
  // The walk goes up to the root even when nothing changed, since a write to an ancestor's local
  // values notifies no one. It also refreshes each localMatrix_ that the multiplication below
  // reads.
  for (const GameObject* p = owner_->parent_; p; p = p->parent_) {
    p->transform_.CachedLocal();
    newest = std::max(newest, p->transform_.localEpoch_);
  }
  if (worldEpoch_ != 0 && worldEpoch_ >= newest) return worldMatrix_;
  // Child first, then each parent on the left: the order LocalToWorld has always multiplied in.
  Mat4 m = localMatrix_;
  for (const GameObject* p = owner_->parent_; p; p = p->parent_) m = p->transform_.localMatrix_ * m;
  worldMatrix_ = m;
  // Stamped with the shared counter, not `newest`: with chain stamps 5 and 7 and the counter at 9,
  // this stores 9. The next change in the chain gets at least 10 and forces a rebuild.
  worldEpoch_ = transformEpoch;
  return worldMatrix_;
}

Mat4 Transform::LocalToWorld() const { return CachedWorld(); }

Mat4 Transform::WorldToLocal() const { return glm::inverse(CachedWorld()); }

Vec3 Transform::position() const {
  if (!owner_->parent_) return localPosition;
  return Vec3(owner_->parent_->transform_.CachedWorld() * Vec4(localPosition, 1.0f));
}

void Transform::SetPosition(Vec3 world) {
  if (!owner_->parent_) {
    localPosition = world;
    return;
  }
  localPosition = Vec3(owner_->parent_->transform_.WorldToLocal() * Vec4(world, 1.0f));
}

Quat Transform::rotation() const {
  Quat q = localRotation;
  for (GameObject* p = owner_->parent_; p; p = p->parent_) q = p->transform_.localRotation * q;
  return q;
}

void Transform::SetRotation(Quat world) {
  localRotation = owner_->parent_ ? glm::inverse(owner_->parent_->transform_.rotation()) * world : world;
}

// Multiplies scales axis by axis and ignores rotation, so it is exact only while the axes line up.
// Under a parent scaled (2, 1, 1), a child turned 90 degrees about z is stretched along its own y,
// yet this reports 2 for x.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  for (GameObject* p = owner_->parent_; p; p = p->parent_) s *= p->transform_.localScale;
  return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(CachedWorld() * Vec4(local, 1.0f)); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1.0f)); }
// Uses rotation alone, so position and scale do not affect directions.
Vec3 Transform::TransformDirection(Vec3 local) const { return rotation() * local; }
Vec3 Transform::InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }
int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }
Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount())
    throw ContentError("child " + std::to_string(index) + " of '" + owner_->name_ + "' does not exist");
  return owner_->children_[static_cast<std::size_t>(index)]->transform_;
}

void Transform::SetParent(Transform* newParentTransform, bool worldPositionStays) {
  GameObject& self = *owner_;
  GameObject* newParent = newParentTransform ? &newParentTransform->gameObject() : nullptr;
  if (newParent == self.parent_) return;
  // Starts at newParent itself, so making an object its own parent is refused as well.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == &self) {
      Log().error("'{}' cannot become a child of its own descendant", self.name_);
      return;
    }
  }
  RootList targetList = newParent ? newParent->rootList_ : (self.isTemplate() ? RootList::templates : RootList::scene);
  if ((targetList == RootList::templates) != self.isTemplate()) {
    Log().error("'{}' cannot move between a template and the scene", self.name_);
    return;
  }
  // Read before the move, because these values depend on the old parent chain.
  Vec3 worldPosition = position();
  Quat worldRotation = rotation();
  Vec3 worldScale = lossyScale();

  auto& oldList = self.SiblingList();
  auto found = std::find_if(oldList.begin(), oldList.end(), [&](const auto& p) { return p.get() == &self; });
  std::unique_ptr<GameObject> owned = std::move(*found);
  oldList.erase(found);
  self.parent_ = newParent;
  // An object from the persistent list stays persistent when it becomes a root, instead of falling
  // back to the scene list.
  if (!newParent && self.rootList_ == RootList::persistent) targetList = RootList::persistent;
  auto mark = [targetList](auto& me, GameObject& o) -> void {
    o.rootList_ = targetList;
    for (auto& child : o.children_) me(me, *child);
  };
  mark(mark, self);
  // SiblingList is asked again because parent_ and rootList_ have changed; `owned` keeps the
  // object alive between the two lists.
  self.SiblingList().push_back(std::move(owned));
  Invalidate();

  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3(1.0f);
    // Divides out the new parent's scale: world scale 6 under a parent scale of 2 gives local 3. A
    // zero parent axis gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis)
      localScale[axis] = parentScale[axis] != 0.0f ? worldScale[axis] / parentScale[axis] : 0.0f;
  }
  self.RefreshActive(self.ParentActive());
}

int Transform::GetSiblingIndex() const {
  auto& list = owner_->SiblingList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == owner_) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = owner_->SiblingList();
  int current = GetSiblingIndex();
  if (current < 0) return;
  int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  std::unique_ptr<GameObject> owned = std::move(list[static_cast<std::size_t>(current)]);
  list.erase(list.begin() + current);
  // `target` is the final index, counted after the removal: moving A to 2 in A B C D leaves B C D,
  // then B C A D. Only the owning pointer moves, so the object's address stays valid.
  list.insert(list.begin() + target, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(owner_->SiblingList().size()) - 1); }

// Descends one child name per '/'-separated part. The first of several children with the same name
// wins with no backtracking, and an empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const GameObject* at = owner_;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : at->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return &const_cast<GameObject*>(at)->transform_;
}

}  // namespace platform
