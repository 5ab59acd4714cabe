// Parsing of outside JSON text by one set of rules: every nlohmann exception is caught and said in
// words, nesting is bounded (deep nesting would exhaust the stack of the code that walks or copies
// the value), and numbers are taken into the program's types only after a range check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Deepest nesting of arrays and objects accepted in outside JSON.
inline constexpr int kMaxJsonDepth = 64;
// Largest magnitude of a number in content (positions, sizes, speeds, times): far beyond any real
// value, small enough that sums and products of two stay finite in a float.
inline constexpr double kMaxContentMagnitude = 1e6;

// Whether `text` nests arrays and objects deeper than kMaxJsonDepth (ParseJsonText refuses it).
bool JsonTooDeep(std::string_view text);

// Parses `text` into `out`; false with `error` set (the reason and, for a syntax fault, where).
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error);

// The value as an int when it is an integer within the int range.
std::optional<int> JsonInt(const nlohmann::json& value);
// The value as a 64-bit integer when it is an integer within that range.
std::optional<std::int64_t> JsonInt64(const nlohmann::json& value);
// The value as a float when it is a finite number within ±kMaxContentMagnitude.
std::optional<float> JsonContentFloat(const nlohmann::json& value);

}  // namespace platform
