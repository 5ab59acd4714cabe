// Identity of engine objects (game objects and components) and the weak handles to them.
//
// Every object owns a slot in one process-wide table; a handle is the slot index plus the slot's
// generation. Destroying the object bumps the generation, so every handle to it reads as empty
// from then on and a reused slot can never be mistaken for the old object.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

struct Handle {
  std::uint32_t index = 0;  // 0 is never a live slot
  std::uint32_t generation = 0;
  friend bool operator==(Handle, Handle) = default;
};

class Object;

class ObjectTable {
 public:
  static ObjectTable& Instance();

  Handle Reserve();
  void Bind(Handle handle, Object* object);
  void Release(Handle handle);
  Object* Resolve(Handle handle) const;
  std::size_t LiveCount() const { return live_; }

 private:
  // 16 bytes: the table holds as many slots as objects were ever alive at once (over 30,000 while
  // the game loads), so a slot keeps only what a handle needs.
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t nextFree = 0;
  };
  std::vector<Slot> slots_{Slot{}};  // slot 0 stays unused
  std::uint32_t freeHead_ = 0;
  std::size_t live_ = 0;
};

// While a hierarchy is being copied, maps the handles of the originals onto the handles reserved
// for their copies, so that references between objects of the copied hierarchy point into the copy.
class CloneContext {
 public:
  // Pairs of handle keys and copies, kept by a caller that maps the same hierarchy again and
  // again (a reset), so that mapping allocates nothing once it is large enough.
  using FlatMap = std::vector<std::pair<std::uint64_t, Handle>>;

  CloneContext();
  explicit CloneContext(FlatMap& storage);
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  void Map(Handle original, Handle copy);
  // The copy's handle when `original` belongs to the hierarchy being copied, else `original`.
  static Handle Remap(Handle original);
  // The handle reserved for the copy of `original`, or an empty handle.
  static Handle ReservedFor(Handle original);

 private:
  std::unordered_map<std::uint64_t, Handle> map_;
  FlatMap* flat_ = nullptr;  // used instead of map_ when given
  CloneContext* previous_;
};

class Object {
 public:
  Handle handle() const { return handle_; }
  virtual ~Object();

 protected:
  Object();
  Object(const Object& original);  // a copy is a new object with its own identity
  Object& operator=(const Object&) { return *this; }

 private:
  Handle handle_;
};

}  // namespace platform
