// Handlers of UI events: calls by name bound in content (a target object, a method, an argument)
// and listeners added by code.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/MethodRegistry.h"
#include "platform/Ref.h"

namespace platform {

// Sends `method` with `arg` to every component of `target` that has it (GameObject::SendMessage).
struct MessageBinding {
  Ref<GameObject> target{"binding target"};
  std::string method;
  MessageArg arg;
};

// Sends `binding` on behalf of `owner` (named in the log when the target is gone). Errors thrown
// by the receiver are logged; the remaining handlers still run.
void SendBinding(const Component& owner, const char* event, const MessageBinding& binding,
                 const MessageArg& arg);

// Listeners added by code. Copies of a component start without them: they belong to the code that
// added them to that one component.
template <class... Args>
class UiListeners {
 public:
  using Listener = std::function<void(Args...)>;

  UiListeners() = default;
  UiListeners(const UiListeners&) {}
  UiListeners& operator=(const UiListeners&) { return *this; }

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    entries_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

  // Calls every listener; listeners may add or remove listeners meanwhile.
  template <class F>
  void Invoke(F&& guard, Args... args) const {
    if (entries_.empty()) return;
    std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) guard([&] { e.listener(args...); });
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace platform
