/*
 * Guards the way from outside text to typed numbers. A linear scan of the brackets comes first, so
 * text that nests too deep is refused before nlohmann builds a value from it; after that,
 * exceptions from the parser become a message and a false result. The number readers take an
 * already parsed value and return nothing, not a clamped or wrapped number, when it does not fit.
 */
#include "platform/JsonText.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

// The deepest nesting of `text`, counted outside strings; stops counting past the limit.
int NestingDepth(std::string_view text) {
  // Bracket kinds are not matched here, that is left to the parser; 64 open levels pass and the
  // 65th ends the scan.
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
    else if ((c == ']' || c == '}') && depth > 0) --depth;
    if (deepest > kMaxJsonDepth) break;
  }
  return deepest;
}

}  // namespace

bool JsonTooDeep(std::string_view text) { return NestingDepth(text) > kMaxJsonDepth; }

bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error) {
  if (JsonTooDeep(text)) {
    error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  try {
    out = nlohmann::json::parse(text.begin(), text.end());
    return true;
  } catch (const nlohmann::json::parse_error& fault) {
    error = std::string("not valid JSON: ") + fault.what();
  } catch (const nlohmann::json::out_of_range& fault) {
    error = std::string("a number out of range: ") + fault.what();
  } catch (const nlohmann::json::exception& fault) {
    error = std::string("not readable JSON: ") + fault.what();
  } catch (const std::bad_alloc&) {
    error = "too large to hold in memory";
  }
  // After a caught exception the caller gets null, not whatever out held before.
  out = nullptr;
  return false;
}

std::optional<std::int64_t> JsonInt64(const nlohmann::json& value) {
  // Tested first because is_number_integer is also true for unsigned values; 9223372036854775808
  // is refused here instead of wrapping to a negative number.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

std::optional<int> JsonInt(const nlohmann::json& value) {
  const auto number = JsonInt64(value);
  // 2147483648 passes JsonInt64 but is refused here.
  if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<float> JsonContentFloat(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::fabs(number) > kMaxContentMagnitude) return std::nullopt;
  return static_cast<float>(number);
}

}  // namespace platform
