// Ref<T>: a scene reference that knows when its object is gone.
#pragma once

#include <string>

#include "platform/ContentError.h"
#include "platform/Object.h"

namespace platform {

[[noreturn]] void ThrowEmptyReference(const char* label);

template <class T>
class Ref {
 public:
  Ref() = default;
  // `label` names the reference in content errors (usually the field's name); it must outlive
  // the reference, so pass a literal.
  explicit Ref(const char* label) : label_(label) {}
  Ref(T* object) : handle_(object ? object->handle() : Handle{}) {}  // NOLINT: implicit by design
  Ref(T* object, const char* label) : handle_(object ? object->handle() : Handle{}), label_(label) {}

  // Copies made while a hierarchy is instantiated (or reset from its original) point into the copy.
  Ref(const Ref& other) : handle_(CloneContext::Remap(other.handle_)), label_(other.label_) {}
  Ref& operator=(const Ref& other) {
    handle_ = CloneContext::Remap(other.handle_);
    if (other.label_ != kNoLabel) label_ = other.label_;
    return *this;
  }
  Ref& operator=(T* object) {
    handle_ = object ? object->handle() : Handle{};
    return *this;
  }

  // The object, or nullptr once it is destroyed (or was never set).
  T* Get() const { return static_cast<T*>(ObjectTable::Instance().Resolve(handle_)); }
  explicit operator bool() const { return Get() != nullptr; }

  // Dereferencing an empty reference is a content error naming the reference.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }

  Handle handle() const { return handle_; }
  const char* label() const { return label_; }
  void Reset() { handle_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }

 private:
  static constexpr const char* kNoLabel = "reference";
  T* Checked() const {
    T* object = Get();
    if (!object) ThrowEmptyReference(label_);
    return object;
  }

  Handle handle_;
  const char* label_ = kNoLabel;
};

}  // namespace platform
