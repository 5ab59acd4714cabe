// Every scalar and text field of Modules by name, read and written as text: the scenario runner
// and the debug console reach the game state through it. Formats: int and StatusGame as decimal
// ints (StatusGame also accepts its value names on set), float as the shortest text that reads
// back exactly, bool as "true"/"false" ("1"/"0" accepted on set), string as it is, 2-vector as
// "x,y", colour as "r,g,b,a". Lists and references are not reached.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/ModulesFields.h"

namespace Modules {

struct FieldInfo {
  std::string_view name;
  FieldRole role;
  std::string_view meaning;
};

// The field's value as text; nullopt for an unknown name.
std::optional<std::string> GetFieldText(std::string_view name);

// Sets the field from text. False, with the field unchanged, for an unknown name or a text that
// does not parse completely as the field's type (floats must be finite; a StatusGame must be one
// of its values).
bool SetFieldText(std::string_view name, std::string_view text);

// The names the registry reaches, role by role in declaration order.
const std::vector<std::string_view>& FieldNames();

// Name, role and meaning of a registry field; nullopt for an unknown name.
std::optional<FieldInfo> FindField(std::string_view name);

}  // namespace Modules
