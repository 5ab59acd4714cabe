// Shared helpers of the UI and 2-D physics tests: building canvases and elements, and reading
// what the engine logged.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>


#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"

namespace uitest {

using namespace platform;

// Collects the log lines written while it lives.
// A root canvas of the reference size, origin at the bottom left.
inline GameObject* MakeCanvas(std::string name = "Canvas", int sortOrder = 0) {
  GameObject* object = GameObject::Create(std::move(name));
  object->AddComponent<Canvas>()->sortOrder = sortOrder;
  object->AddComponent<RectTransform>();
  return object;
}

// A fixed-size element whose centre sits `center` canvas pixels from its parent's bottom left.
inline RectTransform* MakeRect(GameObject* parent, std::string name, Vec2 center, Vec2 size) {
  GameObject* object = GameObject::Create(std::move(name), parent);
  auto* rt = object->AddComponent<RectTransform>();
  rt->Place(Vec2(0.0f), size, center);
  return rt;
}

inline Image* MakeImage(GameObject* parent, std::string name, Vec2 center, Vec2 size) {
  RectTransform* rt = MakeRect(parent, std::move(name), center, size);
  return rt->gameObject()->AddComponent<Image>();
}

}  // namespace uitest
