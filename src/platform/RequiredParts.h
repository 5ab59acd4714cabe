// Parts a scene's content must provide: a missing child or component stops the operation as a
// content error naming the object and what it lacks (the engine logs it and goes on).
#pragma once

#include <string>
#include <string_view>

#include "platform/ContentError.h"
#include "platform/GameObject.h"

namespace platform {

// The component of type T on `object`; `what` names it in the error.
template <class T>
T& RequiredComponent(const GameObject& object, std::string_view what) {
  if (T* component = object.GetComponent<T>()) return *component;
  throw ContentError("'" + object.name() + "' has no " + std::string(what));
}

// The child at `path` (names joined by '/') under `object`.
inline GameObject& RequiredChild(const GameObject& object, std::string_view path) {
  if (GameObject* child = object.FindChild(path)) return *child;
  throw ContentError("'" + object.name() + "' has no child '" + std::string(path) + "'");
}

}  // namespace platform
