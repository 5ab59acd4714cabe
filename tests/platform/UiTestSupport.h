// Shared helpers of the UI and 2-D physics tests: building canvases and elements, and reading
// what the engine logged.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include <spdlog/sinks/ringbuffer_sink.h>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"

namespace uitest {

using namespace platform;

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(128)) {
    Log().sinks().push_back(sink_);
  }
  ~LogCapture() {
    auto& sinks = Log().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(std::string_view text) const {
    for (const std::string& line : sink_->last_formatted())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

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
