// The process-wide object table behind handles and Ref<T>.
#include "platform/Object.h"

#include <cassert>

#include "platform/Log.h"

namespace platform {

namespace {
// The innermost context on this thread. Object's copy constructor looks it up here because it has
// no parameter to receive one.
thread_local CloneContext* currentClone = nullptr;
}

ObjectTable& ObjectTable::Instance() {
  static ObjectTable table;
  return table;
}

// Reuses the most recently freed slot before growing the table. The handle resolves to nullptr
// until Bind, yet already counts as live.
Handle ObjectTable::Reserve() {
  std::uint32_t index = freeHead_;
  if (index != 0) {
    freeHead_ = slots_[index].nextFree;
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(Slot{});
  }
  // Taken only after push_back, which may move the slots.
  Slot& slot = slots_[index];
  slot.object = nullptr;
  ++live_;
  return Handle{index, slot.generation};
}

void ObjectTable::Bind(Handle handle, Object* object) {
  assert(handle.index < slots_.size() && slots_[handle.index].generation == handle.generation);
  slots_[handle.index].object = object;
}

void ObjectTable::Release(Handle handle) {
  if (handle.index == 0 || handle.index >= slots_.size()) return;
  Slot& slot = slots_[handle.index];
  // A stale handle, or a second release of the same one, stops here and can't free the slot's next
  // owner.
  if (slot.generation != handle.generation) return;
  slot.object = nullptr;
  // Releasing {5, 1} leaves slot 5 at generation 2: {5, 1} now resolves to nullptr, and the next
  // Reserve returns {5, 2}.
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;  // generation 0 never matches a live slot
  slot.nextFree = freeHead_;
  freeHead_ = handle.index;
  --live_;
}

Object* ObjectTable::Resolve(Handle handle) const {
  if (handle.index == 0 || handle.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

// Contexts nest, so they must end in reverse order on the thread that made them. Lookups consult
// the innermost alone.
CloneContext::CloneContext() : previous_(currentClone) { currentClone = this; }
CloneContext::CloneContext(FlatMap& storage) : flat_(&storage), previous_(currentClone) {
  storage.clear();
  currentClone = this;
}
CloneContext::~CloneContext() { currentClone = previous_; }

namespace {
std::uint64_t Key(Handle h) { return (std::uint64_t{h.index} << 32) | h.generation; }
}  // namespace

// If an original is mapped twice, the first copy wins in both storages: emplace keeps the existing
// entry, and the flat scan stops at the first match.
void CloneContext::Map(Handle original, Handle copy) {
  if (flat_ != nullptr)
    flat_->emplace_back(Key(original), copy);
  else
    map_.emplace(Key(original), copy);
}

Handle CloneContext::ReservedFor(Handle original) {
  if (!currentClone) return {};
  if (const FlatMap* flat = currentClone->flat_) {
    const std::uint64_t key = Key(original);
    for (const auto& [from, to] : *flat)
      if (from == key) return to;
    return {};
  }
  auto found = currentClone->map_.find(Key(original));
  return found != currentClone->map_.end() ? found->second : Handle{};
}

Handle CloneContext::Remap(Handle original) {
  Handle copy = ReservedFor(original);
  return copy.index != 0 ? copy : original;
}

Object::Object() : handle_(ObjectTable::Instance().Reserve()) {
  ObjectTable::Instance().Bind(handle_, this);
}

// Taking the reserved handle makes references remapped before this copy existed resolve to it once
// bound.
Object::Object(const Object& original) {
  Handle reserved = CloneContext::ReservedFor(original.handle_);
  handle_ = reserved.index != 0 ? reserved : ObjectTable::Instance().Reserve();
  ObjectTable::Instance().Bind(handle_, this);
}

// Runs after derived destructors, so the handle still resolves during them.
Object::~Object() { ObjectTable::Instance().Release(handle_); }

}  // namespace platform
