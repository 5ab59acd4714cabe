// Walks one content JSON file and records every problem against it with the JSON path inside the
// file and the reason, so that all faults of a content folder are reported together.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/TrackContent.h"
#include "platform/Math.h"

namespace content {

// Walks one JSON file, recording problems against it.
class FileReader {
 public:
  // Keeps a reference to the caller's problem list, so that list must outlive the reader. Several
  // readers can append to one list, which leaves the problems in reading order.
  FileReader(std::string file, std::vector<ContentProblem>& problems)
      : file_(std::move(file)), problems_(problems) {}

  const std::string& file() const { return file_; }

  // The root of the document is the empty path. Children are named by appending "/" and the key or
  // index, so a field "name" at the root becomes "/name", and only a problem with the root itself
  // is shown as "/".
  void Problem(const std::string& path, std::string reason) {
    problems_.push_back({file_, path.empty() ? "/" : path, std::move(reason)});
  }

  // Records at most one problem and returns false on failure. The caller should then stop, because
  // there is no document to walk.
  bool Parse(const std::filesystem::path& fullPath, nlohmann::json& out) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
      Problem("", "the file cannot be opened");
      return false;
    }
    try {
      // A parse failure throws before the assignment happens, so `out` keeps its former value.
      out = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& error) {
      Problem("", std::string("not valid JSON: ") + error.what());
      return false;
    }
    return true;
  }

  // Reports keys of `object` that are not in `allowed` (typing mistakes would be silently lost).
  void OnlyKeys(const nlohmann::json& object, const std::string& path,
                std::initializer_list<std::string_view> allowed) {
    // Call this only on a value known to be an object, for instance after IsObject: key() throws
    // for the elements of an array. Only the keys of this level are compared; nested objects need
    // their own call.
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
    // The pointer refers into `object` and stays valid only while that document is alive and
    // unchanged. A field written as null counts as present, so the typed readers report it as a
    // wrong type, not as missing. On a value that is not an object find() returns end(), so every
    // field looks absent.
    auto it = object.find(key);
    if (it == object.end()) {
      if (required) Problem(path + "/" + key, "missing field");
      return nullptr;
    }
    return &*it;
  }

  // False means either absent or of the wrong type, and `out` is then untouched, so a default set
  // by the caller beforehand survives. The other single-value readers keep the same rule.
  bool Number(const nlohmann::json& object, const char* key, const std::string& path, float& out,
              bool required = false) {
    const nlohmann::json* value = Field(object, key, path, required);
    if (!value) return false;
    // Integers pass too: both 2 and 2.5 are accepted.
    if (!value->is_number()) {
      Problem(path + "/" + key, "wrong type: expected a number");
      return false;
    }
    out = value->get<float>();
    return true;
  }

  bool Int(const nlohmann::json& object, const char* key, const std::string& path, int& out,
           bool required = false) {
    const nlohmann::json* value = Field(object, key, path, required);
    if (!value) return false;
    // The test is on how the number is written: 2 passes, 2.0 is reported as a wrong type.
    if (!value->is_number_integer()) {
      Problem(path + "/" + key, "wrong type: expected an integer");
      return false;
    }
    out = value->get<int>();
    return true;
  }

  void Percent(const nlohmann::json& object, const char* key, const std::string& path, int& out,
               bool required = false) {
    // The range is tested only when a value was read, so a caller's default is never judged. `out`
    // already holds the value by then: 120 is reported and also stored.
    if (Int(object, key, path, out, required) && (out < 0 || out > 100))
      Problem(path + "/" + key, "a chance in percent must be 0 to 100, not " + std::to_string(out));
  }

  bool Bool(const nlohmann::json& object, const char* key, const std::string& path, bool& out,
            bool required = false) {
    const nlohmann::json* value = Field(object, key, path, required);
    if (!value) return false;
    // Numbers and strings do not convert, so 0, 1 and "true" are all reported.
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
    out = value->get<std::string>();
    return true;
  }

  template <int N>
  bool Floats(const nlohmann::json& object, const char* key, const std::string& path, float* out,
              bool required) {
    const nlohmann::json* value = Field(object, key, path, required);
    if (!value) return false;
    // The array must have exactly N elements. Every element is checked before the first is
    // written, so `out` is never left half filled.
    bool ok = value->is_array() && value->size() == N;
    for (int i = 0; ok && i < N; ++i) ok = (*value)[i].is_number();
    if (!ok) {
      Problem(path + "/" + key, "wrong type: expected an array of " + std::to_string(N) + " numbers");
      return false;
    }
    for (int i = 0; i < N; ++i) out[i] = (*value)[i].get<float>();
    return true;
  }

  bool Vector3(const nlohmann::json& object, const char* key, const std::string& path, platform::Vec3& out,
               bool required = false) {
    float v[3];
    // `v` is uninitialised until Floats succeeds, so the early return must come before it is used.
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
    auto hex = [](char c) {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    // The length is tested first, because the digit loop and the channel reads index up to
    // position 6 without further checks.
    bool ok = text.size() == 7 && text[0] == '#';
    for (std::size_t i = 1; ok && i < 7; ++i) ok = hex(text[i]) >= 0;
    if (!ok) {
      Problem(path + "/" + key, "a colour is written #rrggbb, not \"" + text + "\"");
      return false;
    }
    // Two hex digits make one channel from 0 to 1. "#ff8000" gives 255/255 = 1 for red, 128/255 =
    // about 0.502 for green and 0 for blue; alpha is fixed at 1.
    auto channel = [&](int i) { return static_cast<float>(hex(text[i]) * 16 + hex(text[i + 1])) / 255.0f; };
    out = platform::Vec4(channel(1), channel(3), channel(5), 1.0f);
    return true;
  }

  // Maps a string to a value through the caller's table. The comparison is exact, including case,
  // and the first matching entry wins.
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
    // The separator is left out while the list is empty, so names "a" and "b" are shown as "a, b".
    for (const auto& entry : names) choices += (choices.empty() ? "" : ", ") + std::string(entry.first);
    Problem(path + "/" + key, "unknown value \"" + text + "\" (one of: " + choices + ")");
    return false;
  }

  // Appends to `out` without clearing it. True means only that the field was an array: wrong
  // elements are reported and skipped, so ["a", 5, "b"] adds "a" and "b", records a problem at
  // index 1 and still returns true. Positions in `out` can therefore differ from those in the
  // file.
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

  // Follows the same rules as StringList: it appends, skips wrong elements after reporting them,
  // and returns true for any array.
  bool IntList(const nlohmann::json& object, const char* key, const std::string& path, std::vector<int>& out,
               bool required = false) {
    const nlohmann::json* value = Field(object, key, path, required);
    if (!value) return false;
    if (!value->is_array()) {
      Problem(path + "/" + key, "wrong type: expected an array of integers");
      return false;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
      if ((*value)[i].is_number_integer())
        out.push_back((*value)[i].get<int>());
      else
        Problem(path + "/" + key + "/" + std::to_string(i), "wrong type: expected an integer");
    }
    return true;
  }

  // Calls `each(element, path)` for every element of an optional or required array field.
  template <class F>
  void Array(const nlohmann::json& object, const char* key, const std::string& path, bool required, F each) {
    // An absent optional field and an empty array look the same to the caller: `each` is not
    // called. Elements are passed on unchecked and in file order, so `each` must test their type
    // itself, for example with IsObject. The third element of "models" at the root gets the path
    // "/models/2".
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
