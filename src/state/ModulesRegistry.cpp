// The by-name registry of Modules' scalar and text fields, built from the role lists.
#include "state/ModulesRegistry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <system_error>

#include "state/Modules.h"
#include "platform/Log.h"

namespace Modules {

namespace {

// ---- Text formats, one codec per field type the registry reaches ----

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // The result is a view into the caller's text, so it lives only as long as that text. Only
  // spaces and tabs go; a trailing line break stays and makes the number parsers refuse the text.
  return text;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
  text = Trim(text);
  if (text.empty()) return false;
  Number value{};
  // from_chars ignores the locale and stops at the first character it cannot use, so success alone
  // is not enough: "12abc" and, for an int, "12.5" both parse as 12 with `end` short of the text's
  // end. The comparison with the end refuses them. An out-of-range number comes back through
  // `error`, and a leading '+' is refused too.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return false;
  if constexpr (std::is_floating_point_v<Number>) {
    // from_chars accepts "inf" and "nan" for floating-point types, so they have to be turned away
    // here.
    if (!std::isfinite(value)) return false;
  }
  out = value;
  return true;
}

template <class Number>
std::string FormatNumber(Number value) {
  // Without a precision argument to_chars writes the shortest text that reads back to the same
  // value. 64 characters hold any int or float in that form, which is why the result's error code
  // is not looked at.
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// Components separated by ',' (spaces around them allowed), exactly `count` of them.
template <std::size_t count>
bool ParseComponents(std::string_view text, std::array<float, count>& out) {
  std::array<float, count> parsed{};
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t comma = text.find(',');
    const bool last = i + 1 == count;
    // A comma must follow every component except the last. With count 2, "1" fails at i = 0
    // because no comma is found, and "1,2,3" fails at i = 1 because one still is.
    if (last != (comma == std::string_view::npos)) return false;
    // For the last component `comma` is npos, so substr takes the whole rest. An empty component,
    // as in "1,", is refused by ParseNumber.
    if (!ParseNumber(text.substr(0, comma), parsed[i])) return false;
    if (!last) text.remove_prefix(comma + 1);
  }
  out = parsed;
  return true;
}

template <std::size_t count>
std::string FormatComponents(const std::array<float, count>& components) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += FormatNumber(components[i]);
  }
  return text;
}

template <class T>
struct Codec;  // no codec: the registry does not reach fields of that type

template <>
struct Codec<int> {
  static std::string Format(int value) { return FormatNumber(value); }
  static bool Parse(std::string_view text, int& out) { return ParseNumber(text, out); }
};

template <>
struct Codec<float> {
  static std::string Format(float value) { return FormatNumber(value); }
  static bool Parse(std::string_view text, float& out) { return ParseNumber(text, out); }
};

template <>
struct Codec<bool> {
  static std::string Format(bool value) { return value ? "true" : "false"; }
  static bool Parse(std::string_view text, bool& out) {
    text = Trim(text);
    if (text == "true" || text == "1") {
      out = true;
    } else if (text == "false" || text == "0") {
      out = false;
    } else {
      return false;
    }
    return true;
  }
};

template <>
struct Codec<std::string> {
  static std::string Format(const std::string& value) { return value; }
  // Text is taken verbatim, without the trimming the other codecs do: surrounding spaces become
  // part of the value, and an empty text is a valid one.
  static bool Parse(std::string_view text, std::string& out) {
    out.assign(text);
    return true;
  }
};

template <>
struct Codec<StatusGame> {
  // A name's position here is used as the enumerator's numeric value, so the order must follow
  // StatusGame, and a new state needs its name added or the range check in Parse refuses it.
  static constexpr std::array<std::string_view, 8> kNames = {"menu", "start", "play", "pause",
                                                             "flyScene", "over", "bonusEffect", "stop"};
  static std::string Format(StatusGame value) { return FormatNumber(static_cast<int>(value)); }
  static bool Parse(std::string_view text, StatusGame& out) {
    text = Trim(text);
    int value = -1;
    // ParseNumber writes only on success, so `value` is still -1 when the text is no number.
    // "play" then becomes 2 through the name table, while an unknown name stays -1 and fails the
    // range check just as "8" does.
    if (!ParseNumber(text, value)) {
      const auto named = std::find(kNames.begin(), kNames.end(), text);
      if (named != kNames.end()) value = static_cast<int>(named - kNames.begin());
    }
    if (value < 0 || value >= static_cast<int>(kNames.size())) return false;
    out = static_cast<StatusGame>(value);
    return true;
  }
};

template <>
struct Codec<Vec2> {
  static std::string Format(Vec2 value) { return FormatComponents<2>({value.x, value.y}); }
  static bool Parse(std::string_view text, Vec2& out) {
    std::array<float, 2> c{};
    if (!ParseComponents(text, c)) return false;
    out = Vec2(c[0], c[1]);
    return true;
  }
};

template <>
struct Codec<Vec4> {
  static std::string Format(Vec4 value) { return FormatComponents<4>({value.r, value.g, value.b, value.a}); }
  static bool Parse(std::string_view text, Vec4& out) {
    std::array<float, 4> c{};
    if (!ParseComponents(text, c)) return false;
    out = Vec4(c[0], c[1], c[2], c[3]);
    return true;
  }
};

// Codec's primary template is declared but never defined, so for a type without a specialization
// the expression is ill-formed and the concept is simply false instead of breaking the build.
template <class T>
concept TextField = requires { &Codec<T>::Format; };

// ---- The table ----

struct Entry {
  FieldInfo info;
  std::string (*get)();
  bool (*set)(std::string_view);
};

// The field itself is a template argument, so each field gets its own function and a plain
// function pointer is enough to reach it. It reads the variable at call time, so the table never
// holds a stale value.
template <class T, T& field>
std::string GetField() {
  return Codec<T>::Format(field);
}

// Parses into a scratch value first, so that a refused text leaves the field as it was.
template <class T, T& field>
bool SetField(std::string_view text) {
  T parsed{};
  if (!Codec<T>::Parse(text, parsed)) return false;
  field = std::move(parsed);
  return true;
}

// Rebuilds the links only after the base was accepted; a refused text leaves both the base and the
// links untouched.
template <class T, T& field>
bool SetServerBase(std::string_view text) {
  if (!SetField<T, field>(text)) return false;
  RebuildLinks();
  return true;
}

// A field whose type has no codec adds no entry and gives no error. To make a new type reachable
// by name, specialize Codec for it above this point.
template <class T, T& field, bool serverBase = false>
void Add(std::vector<Entry>& entries, std::string_view name, FieldRole role, std::string_view meaning) {
  if constexpr (TextField<T>) {
    entries.push_back({{name, role, meaning}, &GetField<T, field>,
                       serverBase ? &SetServerBase<T, field> : &SetField<T, field>});
  }
}

// `role` is not a macro parameter: it is picked up from the block where the list is expanded. The
// name and meaning are string literals, so the string_views stored in the entry stay valid for the
// whole program.
#define TRUNDELO_MODULES_ENTRY(type, name, initial, meaning) Add<type, name>(entries, #name, role, meaning);
// The run list has five columns; the reset column is dropped here because the registry has no use
// for it.
#define TRUNDELO_MODULES_ENTRY_RUN(type, name, initial, reset, meaning) \
  TRUNDELO_MODULES_ENTRY(type, name, initial, meaning)
#define TRUNDELO_MODULES_ENTRY_BASE(type, name, initial, meaning) \
  Add<type, name, true>(entries, #name, role, meaning);

// The order of the blocks decides the order of FieldNames. Each block has its own `role` constant
// for the entry macros to read.
std::vector<Entry> BuildEntries() {
  std::vector<Entry> entries;
  {
    const FieldRole role = FieldRole::progress;
    TRUNDELO_MODULES_PROGRESS(TRUNDELO_MODULES_ENTRY)
  }
  {
    const FieldRole role = FieldRole::settings;
    TRUNDELO_MODULES_SETTINGS(TRUNDELO_MODULES_ENTRY)
  }
  {
    const FieldRole role = FieldRole::run;
    TRUNDELO_MODULES_RUN(TRUNDELO_MODULES_ENTRY_RUN)
  }
  {
    const FieldRole role = FieldRole::tunables;
    TRUNDELO_MODULES_TUNABLES(TRUNDELO_MODULES_ENTRY)
  }
  {
    const FieldRole role = FieldRole::addresses;
    // Only the bases use the entry kind that rebuilds the links. Links and address parts are plain
    // fields that share the same role.
    TRUNDELO_MODULES_SERVER_BASES(TRUNDELO_MODULES_ENTRY_BASE)
    TRUNDELO_MODULES_LINKS(TRUNDELO_MODULES_ENTRY)
    TRUNDELO_MODULES_ADDRESS_PARTS(TRUNDELO_MODULES_ENTRY)
  }
  {
    const FieldRole role = FieldRole::social;
    TRUNDELO_MODULES_SOCIAL(TRUNDELO_MODULES_ENTRY)
  }
  {
    const FieldRole role = FieldRole::resources;
    TRUNDELO_MODULES_RESOURCES(TRUNDELO_MODULES_ENTRY)
  }
  {
    const FieldRole role = FieldRole::scene;
    TRUNDELO_MODULES_SCENE(TRUNDELO_MODULES_ENTRY)
  }
  return entries;
}

// The constructor indexes `entries`, which its member initializer has already filled. Find hands
// out pointers into that vector, so it must not grow or be reordered after construction.
struct Registry {
  std::vector<Entry> entries = BuildEntries();
  std::vector<std::string_view> names;
  std::map<std::string_view, std::size_t, std::less<>> byName;

  Registry() {
    names.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      names.push_back(entries[i].info.name);
      byName.emplace(entries[i].info.name, i);
    }
  }

  const Entry* Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &entries[found->second];
  }
};

// Built on the first call, so it does not depend on the initialization order of other source
// files, and then shared unchanged by all lookups.
const Registry& TheRegistry() {
  static const Registry registry;
  return registry;
}

}  // namespace

std::optional<std::string> GetFieldText(std::string_view name) {
  const Entry* entry = TheRegistry().Find(name);
  if (!entry) return std::nullopt;
  return entry->get();
}

bool SetFieldText(std::string_view name, std::string_view text) {
  const Entry* entry = TheRegistry().Find(name);
  if (!entry) {
    platform::Log().warn("Modules has no field '{}' to set", name);
    return false;
  }
  // The setter reports a refusal only by its result; the warning is logged here, where the field's
  // name is still known.
  if (!entry->set(text)) {
    platform::Log().warn("Modules::{}: '{}' is not a value of this field", name, text);
    return false;
  }
  return true;
}

const std::vector<std::string_view>& FieldNames() { return TheRegistry().names; }

// Returns a copy of the info, but its views point to string literals, so the caller may keep it.
std::optional<FieldInfo> FindField(std::string_view name) {
  const Entry* entry = TheRegistry().Find(name);
  if (!entry) return std::nullopt;
  return entry->info;
}

}  // namespace Modules
