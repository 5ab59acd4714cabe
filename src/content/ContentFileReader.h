// Walks one content JSON file and records every problem against it with the JSON path inside the
// file and the reason, so that all faults of a content folder are reported together.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/TrackContent.h"
#include "platform/BoundedFile.h"
#include "platform/JsonText.h"
#include "platform/Math.h"

namespace content {

// Why `name` may not name a content file or folder ("" when it may): a content name is a relative
// path of plain parts that stays inside the content folder (no absolute path, no "..", no empty
// part, no control character or backslash).
inline std::string ContentNameFault(std::string_view name) {
  // Must come first, because front() below needs at least one character.
  if (name.empty()) return "an empty name";
  if (name.front() == '/') return "an absolute path; names stay inside the content folder";
  // The cast matters where char is signed: without it the bytes of a non-ASCII UTF-8 name would be
  // negative and count as control characters.
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f) return "a control character or backslash";
  std::string_view rest = name;
  // Takes one part per turn. "a/b" gives "a" and "b" and passes; "a//b" gives an empty second
  // part; "a/" leaves nothing after the slash, which is again an empty part.
  for (;;) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part.empty()) return "an empty part (\"//\" or a trailing '/')";
    if (part == "..") return "a \"..\" part; names stay inside the content folder";
    if (part == ".") return "a \".\" part";
    // No slash left means that this was the last part, and every part has passed.
    if (slash == std::string_view::npos) return {};
    rest.remove_prefix(slash + 1);
  }
}

// The reason of a failed read of a content file, without the full path (problems name the file).
inline std::string ReadFault(const platform::BoundedReadResult& read) {
  // Meant for reads that failed. A status without a case of its own gets the general reason, with
  // the reader's error text.
  switch (read.status) {
    case platform::BoundedReadStatus::missing: return "the file cannot be opened";
    case platform::BoundedReadStatus::notRegular: return "not a regular file (" + read.error + ")";
    case platform::BoundedReadStatus::tooLarge: return "the file is too large (" + read.error + ")";
    default: return "the file cannot be read (" + read.error + ")";
  }
}

// Walks one JSON file, recording problems against it.
class FileReader {
 public:
  // The list is held by reference and must outlive the reader. Several readers can add to one list
  // in turn, each under its own file name.
  FileReader(std::string file, std::vector<ContentProblem>& problems)
      : file_(std::move(file)), problems_(problems) {}

  const std::string& file() const { return file_; }

  void Problem(const std::string& path, std::string reason) {
    // An empty path means the whole document and is written "/". Fields are written as the path of
    // their object plus "/" and the key, so "code" in the root becomes "/code".
    problems_.push_back({file_, path.empty() ? "/" : path, std::move(reason)});
  }

  // Reads (a regular file of at most kContentFileLimit bytes) and parses one file.
  bool Parse(const std::filesystem::path& fullPath, nlohmann::json& out) {
    std::string text;
    const platform::BoundedReadResult read = platform::ReadBoundedFile(fullPath, platform::kContentFileLimit, text);
    if (!read.ok()) {
      Problem("", ReadFault(read));
      return false;
    }
    return ParseText(text, out);
  }

  // `out` is meant to be used only after true; a parse error is reported against the whole file.
  bool ParseText(std::string_view text, nlohmann::json& out) {
    std::string error;
    if (platform::ParseJsonText(text, out, error)) return true;
    Problem("", error);
    return false;
  }

  // A string field naming a file or folder inside the content folder (ContentNameFault).
  bool ContentName(const nlohmann::json& object, const char* key, const std::string& path, std::string& out,
                   bool required = false) {
    // The text is stored before it is judged, so after a refusal `out` holds the refused name.
    if (!String(object, key, path, out, required)) return false;
    if (const std::string fault = ContentNameFault(out); !fault.empty()) {
      Problem(path + "/" + key, "\"" + out + "\" is not a content name: " + fault);
      return false;
    }
    return true;
  }

  // Reports keys of `object` that are not in `allowed` (typing mistakes would be silently lost).
  void OnlyKeys(const nlohmann::json& object, const std::string& path,
                std::initializer_list<std::string_view> allowed) {
    // The value must be an object, since key() throws on other JSON types; callers test with
    // IsObject first. Notes in a file pass only where the caller lists "comment" among the allowed
    // keys.
    for (auto it = object.begin(); it != object.end(); ++it) {
      bool known = false;
      for (auto name : allowed) known = known || name == it.key();
      if (!known) Problem(path + "/" + it.key(), "unknown field");
    }
  }

  bool IsObject(const nlohmann::json& value, const std::string& path) {
    if (value.is_object()) return true;
    Problem(path, "wrong type: expected an object");
    return false;
  }

  // The field, or nullptr; a missing required field is a problem.
  const nlohmann::json* Field(const nlohmann::json& object, const char* key, const std::string& path, bool required) {
    // A field that is present with the value null is found, so the typed readers report it as a
    // wrong type and not as missing.
    auto it = object.find(key);
    if (it == object.end()) {
      if (required) Problem(path + "/" + key, "missing field");
      return nullptr;
    }
    // Points into the caller's document and is valid only as long as that document lives
    // unchanged.
    return &*it;
  }

  // The pattern of the typed readers below: true means that `out` was written. An absent optional
  // field gives false without a problem and leaves `out` alone, so callers put the default there
  // beforehand.
  bool Number(const nlohmann::json& object, const char* key, const std::string& path, float& out,
              bool required = false) {
    const nlohmann::json* value = Field(object, key, path, required);
    if (!value) return false;
    if (!value->is_number()) {
      Problem(path + "/" + key, "wrong type: expected a number");
      return false;
    }
    const std::optional<float> number = platform::JsonContentFloat(*value);
    if (!number) {
      Problem(path + "/" + key, OutOfRange(*value));
      return false;
    }
    out = *number;
    return true;
  }

  // The reason a number is refused by JsonContentFloat.
  static std::string OutOfRange(const nlohmann::json& value) {
    // The cast prints the limit as a whole number, without decimals.
    return "the number " + value.dump() + " is not finite or lies beyond +-" +
           std::to_string(static_cast<long>(platform::kMaxContentMagnitude));
  }

  bool Int(const nlohmann::json& object, const char* key, const std::string& path, int& out,
           bool required = false) {
    const nlohmann::json* value = Field(object, key, path, required);
    if (!value) return false;
    // A number with a decimal point is refused even if it is whole: 5 passes, 5.0 does not.
    if (!value->is_number_integer()) {
      Problem(path + "/" + key, "wrong type: expected an integer");
      return false;
    }
    // A well-formed integer can still be too big: 3000000000 lies above 2147483647, the largest
    // 32-bit int.
    const std::optional<int> number = platform::JsonInt(*value);
    if (!number) {
      Problem(path + "/" + key, "the integer " + value->dump() + " is out of the int range");
      return false;
    }
    out = *number;
    return true;
  }

  // An integer field that must lie in [low, high].
  bool IntIn(const nlohmann::json& object, const char* key, const std::string& path, int& out, int low, int high,
             bool required = false) {
    // Read into a copy, so a value outside the limits does not reach `out`. Both limits are
    // allowed: for 0 to 3, a 3 passes and a 4 is refused.
    int number = out;
    if (!Int(object, key, path, number, required)) return false;
    if (number < low || number > high) {
      Problem(path + "/" + key,
              "must be " + std::to_string(low) + " to " + std::to_string(high) + ", not " + std::to_string(number));
      return false;
    }
    out = number;
    return true;
  }

  // Returns nothing, so a caller learns of a fault only from the problem list. 0 and 100 are both
  // valid, and `out` keeps its value on any fault.
  void Percent(const nlohmann::json& object, const char* key, const std::string& path, int& out,
               bool required = false) {
    int number = out;
    if (Int(object, key, path, number, required)) {
      if (number < 0 || number > 100)
        Problem(path + "/" + key, "a chance in percent must be 0 to 100, not " + std::to_string(number));
      else
        out = number;
    }
  }

  bool Bool(const nlohmann::json& object, const char* key, const std::string& path, bool& out,
            bool required = false) {
    const nlohmann::json* value = Field(object, key, path, required);
    if (!value) return false;
    // The numbers 0 and 1 do not count as booleans.
    if (!value->is_boolean()) {
      Problem(path + "/" + key, "wrong type: expected true or false");
      return false;
    }
    out = value->get<bool>();
    return true;
  }

  bool String(const nlohmann::json& object, const char* key, const std::string& path, std::string& out,
              bool required = false) {
    const nlohmann::json* value = Field(object, key, path, required);
    if (!value) return false;
    if (!value->is_string()) {
      Problem(path + "/" + key, "wrong type: expected a string");
      return false;
    }
    // An empty text is a successful read; callers that cannot use one must test for it.
    out = value->get<std::string>();
    return true;
  }

  // Reads an array of exactly N numbers. They are gathered in `read` first, so `out` is written
  // completely or not at all.
  template <int N>
  bool Floats(const nlohmann::json& object, const char* key, const std::string& path, float* out,
              bool required) {
    const nlohmann::json* value = Field(object, key, path, required);
    if (!value) return false;
    // The length is tested before any element is touched, and the loop runs only while all is
    // well. For N = 3, [1, 2] fails here without an index past the end.
    bool ok = value->is_array() && value->size() == N;
    for (int i = 0; ok && i < N; ++i) ok = (*value)[i].is_number();
    if (!ok) {
      Problem(path + "/" + key, "wrong type: expected an array of " + std::to_string(N) + " numbers");
      return false;
    }
    float read[N];
    for (int i = 0; i < N; ++i) {
      const std::optional<float> number = platform::JsonContentFloat((*value)[i]);
      if (!number) {
        // Points at the single element: when the second number of "probe" is refused, the path
        // ends in "/probe/1".
        Problem(path + "/" + key + "/" + std::to_string(i), OutOfRange((*value)[i]));
        return false;
      }
      read[i] = *number;
    }
    for (int i = 0; i < N; ++i) out[i] = read[i];
    return true;
  }

  bool Vector3(const nlohmann::json& object, const char* key, const std::string& path, platform::Vec3& out,
               bool required = false) {
    // Left without values on purpose of speed or need: it is read only after Floats has filled it.
    float v[3];
    if (!Floats<3>(object, key, path, v, required)) return false;
    out = platform::Vec3(v[0], v[1], v[2]);
    return true;
  }

  bool Vector2(const nlohmann::json& object, const char* key, const std::string& path, platform::Vec2& out,
               bool required = false) {
    float v[2];
    if (!Floats<2>(object, key, path, v, required)) return false;
    out = platform::Vec2(v[0], v[1]);
    return true;
  }

  // A colour written "#rrggbb".
  bool Colour(const nlohmann::json& object, const char* key, const std::string& path, platform::Vec4& out,
              bool required = false) {
    std::string text;
    if (!String(object, key, path, text, required)) return false;
    // Gives the value of one hex digit, or -1 for any other character, which the check below
    // relies on.
    auto hex = [](char c) {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    // The length comes first, so the digits are looked up only in a text of seven characters.
    bool ok = text.size() == 7 && text[0] == '#';
    for (std::size_t i = 1; ok && i < 7; ++i) ok = hex(text[i]) >= 0;
    if (!ok) {
      Problem(path + "/" + key, "a colour is written #rrggbb, not \"" + text + "\"");
      return false;
    }
    // Joins two digits and scales them to 0..1. "#ff8000" gives 255/255 = 1, 128/255 = about 0.502
    // and 0. The indexes 1, 3 and 5 skip the '#'; alpha is fixed at 1.
    auto channel = [&](int i) { return static_cast<float>(hex(text[i]) * 16 + hex(text[i + 1])) / 255.0f; };
    out = platform::Vec4(channel(1), channel(3), channel(5), 1.0f);
    return true;
  }

  // Maps a text to its value by exact comparison, and the first match wins. An unknown text leaves
  // `out` alone and is reported with all the choices, joined by commas.
  template <class E>
  bool Enum(const nlohmann::json& object, const char* key, const std::string& path,
            const std::vector<std::pair<std::string_view, E>>& names, E& out, bool required) {
    std::string text;
    if (!String(object, key, path, text, required)) return false;
    for (const auto& [name, value] : names)
      if (name == text) {
        out = value;
        return true;
      }
    std::string choices;
    for (const auto& entry : names) choices += (choices.empty() ? "" : ", ") + std::string(entry.first);
    Problem(path + "/" + key, "unknown value \"" + text + "\" (one of: " + choices + ")");
    return false;
  }

  // Adds to `out` without clearing it. Elements of the wrong type are reported and skipped, and
  // the result is still true, so true does not mean that the list had no faults.
  bool StringList(const nlohmann::json& object, const char* key, const std::string& path,
                  std::vector<std::string>& out, bool required = false) {
    const nlohmann::json* value = Field(object, key, path, required);
    if (!value) return false;
    if (!value->is_array()) {
      Problem(path + "/" + key, "wrong type: expected an array of strings");
      return false;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
      if ((*value)[i].is_string())
        out.push_back((*value)[i].get<std::string>());
      else
        Problem(path + "/" + key + "/" + std::to_string(i), "wrong type: expected a string");
    }
    return true;
  }

  // Works like StringList. Skipped elements close up: [1, "x", 3] adds 1 and 3 and reports the
  // element at index 1, so positions in `out` can differ from those in the file.
  bool IntList(const nlohmann::json& object, const char* key, const std::string& path, std::vector<int>& out,
               bool required = false) {
    const nlohmann::json* value = Field(object, key, path, required);
    if (!value) return false;
    if (!value->is_array()) {
      Problem(path + "/" + key, "wrong type: expected an array of integers");
      return false;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
      if (!(*value)[i].is_number_integer())
        Problem(path + "/" + key + "/" + std::to_string(i), "wrong type: expected an integer");
      else if (const std::optional<int> number = platform::JsonInt((*value)[i]))
        out.push_back(*number);
      else
        Problem(path + "/" + key + "/" + std::to_string(i), "the integer " + (*value)[i].dump() + " is out of the int range");
    }
    return true;
  }

  // Calls `each(element, path)` for every element of an optional or required array field.
  template <class F>
  void Array(const nlohmann::json& object, const char* key, const std::string& path, bool required, F each) {
    // An absent or mistyped field returns without a call to `each`. The elements are passed on
    // unchecked, so `each` must test their type itself; the first of "attachments" in the root
    // arrives with the path "/attachments/0".
    const nlohmann::json* value = Field(object, key, path, required);
    if (!value) return;
    if (!value->is_array()) {
      Problem(path + "/" + key, "wrong type: expected an array");
      return;
    }
    for (std::size_t i = 0; i < value->size(); ++i)
      each((*value)[i], path + "/" + key + "/" + std::to_string(i));
  }

 private:
  std::string file_;
  std::vector<ContentProblem>& problems_;
};

}  // namespace content
