/*
 * Keeps named calls in a list searched from the front, which Put alone writes, on behalf of the
 * Add templates, and Find and IndexOf read.
 */
#include "platform/MethodRegistry.h"

#include <algorithm>

namespace platform {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::none: return "no argument";
    case ArgKind::integer: return "an int";
    case ArgKind::real: return "a float";
    case ArgKind::text: return "a string";
    case ArgKind::boolean: return "a bool";
  }
  return "?";
}

// Casts the variant's index, so ArgKind must keep the order of MessageArg's alternatives: a float,
// at index 2, gives real.
ArgKind KindOf(const MessageArg& arg) { return static_cast<ArgKind>(arg.index()); }

const MethodTable::Entry* MethodTable::Find(std::string_view name) const {
  int index = IndexOf(name);
  // Points into the vector, so it lasts only until a new name is added.
  return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)];
}

int MethodTable::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return static_cast<int>(i);
  return -1;
}

void MethodTable::Put(std::string name, ArgKind kind,
                      std::function<void(Component&, const MessageArg&)> call) {
  auto same = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.name == name; });
  // Replacing in place keeps the position, so an index stored from IndexOf still leads to the same
  // name.
  if (same != entries_.end()) {
    *same = Entry{std::move(name), kind, std::move(call)};
    return;
  }
  entries_.push_back(Entry{std::move(name), kind, std::move(call)});
}

}  // namespace platform
