// Methods of a component class callable by name: timed calls, messages, animation events and
// button bindings all go through one table per class, filled once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Component;

// The argument of a call by name: none, an int, a float, a string or a bool.
using MessageArg = std::variant<std::monostate, int, float, std::string, bool>;

enum class ArgKind : std::uint8_t { none, integer, real, text, boolean };

const char* ArgKindName(ArgKind kind);
ArgKind KindOf(const MessageArg& arg);

class MethodTable {
 public:
  struct Entry {
    std::string name;
    ArgKind kind;
    std::function<void(Component&, const MessageArg&)> call;
  };

  template <class T>
  void Add(std::string name, void (T::*method)()) {
    Put(std::move(name), ArgKind::none,
        [method](Component& c, const MessageArg&) { (static_cast<T&>(c).*method)(); });
  }
  template <class T>
  void Add(std::string name, void (T::*method)(int)) {
    Put(std::move(name), ArgKind::integer, [method](Component& c, const MessageArg& a) {
      (static_cast<T&>(c).*method)(std::get<int>(a));
    });
  }
  template <class T>
  void Add(std::string name, void (T::*method)(float)) {
    Put(std::move(name), ArgKind::real, [method](Component& c, const MessageArg& a) {
      (static_cast<T&>(c).*method)(std::get<float>(a));
    });
  }
  template <class T>
  void Add(std::string name, void (T::*method)(const std::string&)) {
    Put(std::move(name), ArgKind::text, [method](Component& c, const MessageArg& a) {
      (static_cast<T&>(c).*method)(std::get<std::string>(a));
    });
  }
  template <class T>
  void Add(std::string name, void (T::*method)(bool)) {
    Put(std::move(name), ArgKind::boolean, [method](Component& c, const MessageArg& a) {
      (static_cast<T&>(c).*method)(std::get<bool>(a));
    });
  }

  // The entry of that name, or nullptr.
  const Entry* Find(std::string_view name) const;
  // The index of that name (for storing in timers), or -1.
  int IndexOf(std::string_view name) const;
  const Entry& At(int index) const { return entries_[static_cast<std::size_t>(index)]; }
  std::size_t size() const { return entries_.size(); }

 private:
  void Put(std::string name, ArgKind kind, std::function<void(Component&, const MessageArg&)> call);
  std::vector<Entry> entries_;
};

}  // namespace platform
