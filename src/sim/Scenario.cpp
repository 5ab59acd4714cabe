/*
 * Turns the JSON text of a scenario into a Scenario: starting field values, settings, timed inputs
 * and what to trace. ReadScenario loads the file within a size limit and hands its text to
 * ParseScenario, which sends each top-level section to its own reader. Those readers share one
 * Reader, which checks basic types and appends to the result's problem list. A bad entry is
 * reported with its path and reading goes on, so one pass can list several mistakes. The scenario
 * can therefore come back partly filled beside a non-empty problem list, and it is that list that
 * tells whether the text was accepted.
 */
#include "sim/Scenario.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/TrackContentValidator.h"
#include "state/ModulesRegistry.h"
#include "platform/BoundedFile.h"
#include "platform/JsonText.h"

namespace sim {

namespace {

using json = nlohmann::ordered_json;

// Matched exactly, case included: "doubleTap" is found and "doubletap" is not. A kind added here
// also needs a case in ReadInput's switch if it takes parameters of its own, since the default
// case reads none.
const std::vector<std::pair<std::string, InputKind>> kInputKinds = {
    {"tap", InputKind::tap},         {"swipe", InputKind::swipe},   {"doubleTap", InputKind::doubleTap},
    {"press", InputKind::press},     {"back", InputKind::back},     {"button", InputKind::button},
    {"call", InputKind::call},       {"modules", InputKind::modules}, {"set", InputKind::set},
    {"drag", InputKind::drag},       {"give", InputKind::give}};

// The bool readers report the fault themselves, so a caller that gets false just returns or skips
// and adds no second message.
class Reader {
 public:
  explicit Reader(std::vector<ScenarioProblem>& problems) : problems_(problems) {}

  // Returns void so that void readers can write "return reader.Fault(...)" as one statement, while
  // bool readers append ", false" to it through the comma operator.
  void Fault(const std::string& path, const std::string& reason) { problems_.push_back({path, reason}); }

  // Accepts integers as well as fractions. A node of the wrong type leaves out untouched, so a
  // default already in it survives, but a non-finite number has been stored by the time false is
  // returned.
  bool Number(const json& node, const std::string& path, double& out) {
    if (!node.is_number()) {
      Fault(path, "must be a number");
      return false;
    }
    out = node.get<double>();
    if (!std::isfinite(out)) {
      Fault(path, "must be finite");
      return false;
    }
    return true;
  }

  bool Text(const json& node, const std::string& path, std::string& out) {
    if (!node.is_string()) {
      Fault(path, "must be a string");
      return false;
    }
    out = node.get<std::string>();
    return true;
  }

 private:
  // Held by reference, so the list must outlive the Reader; in ParseScenario both live in the same
  // call.
  std::vector<ScenarioProblem>& problems_;
};

// Strings are taken without quotes because dump() would add them: "abc" gives abc, 3 gives 3, and
// true gives true. The JSON type is lost, so "3" and 3 read the same. Lists, objects and null
// would come out as their JSON text, and callers that don't want those check first.
std::string ScalarText(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  return value.dump();
}

void ReadModules(const json& node, Scenario& out, Reader& reader) {
  if (!node.is_object()) return reader.Fault("modules", "must be an object of field names and values");
  for (const auto& [name, value] : node.items()) {
    const std::string path = "modules." + name;
    if (!Modules::FindField(name)) {
      reader.Fault(path, "is not a Modules field the registry reaches");
      continue;
    }
    // null counts as a primitive in the JSON library, so it has to be excluded separately from
    // lists and objects.
    if (!value.is_primitive() || value.is_null()) {
      reader.Fault(path, "must be a number, a string or a boolean");
      continue;
    }
    out.modules.emplace_back(name, ScalarText(value));
  }
}

void ReadSettings(const json& node, Scenario& out, Reader& reader) {
  if (!node.is_object()) return reader.Fault("settings", "must be an object of keys and values");
  for (const auto& [key, value] : node.items()) {
    // The parser stores non-negative integers as unsigned, so this test must come before the
    // signed read, which would wrap: 9223372036854775808 is one past the limit and would turn
    // negative. A number with a fraction or exponent, such as 5.0, is not an integer here and ends
    // in the last branch.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
      reader.Fault("settings." + key, "is beyond the 64-bit integer range");
    else if (value.is_number_integer())
      out.settings.push_back({key, value.get<std::int64_t>()});
    else if (value.is_string())
      out.settings.push_back({key, value.get<std::string>()});
    else
      reader.Fault("settings." + key, "must be an integer or a string");
  }
}

// The way a number is written picks the argument's type: 3 becomes an int and 3.0 a float. The
// integer test has to precede is_number(), which is true for both.
bool ReadArg(const json& node, const std::string& path, platform::MessageArg& out, Reader& reader) {
  if (node.is_boolean()) out = node.get<bool>();
  else if (node.is_number_integer()) {
    // Unsigned values are compared as unsigned, because 18446744073709551615 read as a signed
    // 64-bit value would become -1 and pass the range test.
    const bool fits = node.is_number_unsigned() ? node.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                                                : node.get<std::int64_t>() >= INT_MIN && node.get<std::int64_t>() <= INT_MAX;
    if (!fits) {
      reader.Fault(path, "is beyond the int range");
      return false;
    }
    out = static_cast<int>(node.get<std::int64_t>());
  } else if (node.is_number()) {
    const double number = node.get<double>();
    // Checked while still a double, since converting a value outside the float range is undefined.
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(FLT_MAX)) {
      reader.Fault(path, "must be a finite number within the float range");
      return false;
    }
    out = static_cast<float>(number);
  }
  else if (node.is_string()) out = node.get<std::string>();
  else {
    reader.Fault(path, "must be a boolean, a number or a string");
    return false;
  }
  return true;
}

// Runs for every kind of input, and a coordinate that is left out keeps the default already in the
// point. A fault here is reported but does not stop ReadInput from adding the input.
void ReadPoint(const json& input, const std::string& path, ScheduledInput& out, Reader& reader) {
  double x = out.point.x, y = out.point.y;
  // contains() has to come first: operator[] on a const JSON object with an absent key is
  // undefined. The other readers follow the same order.
  if (input.contains("x") && reader.Number(input["x"], path + ".x", x) && std::fabs(x) > platform::kMaxContentMagnitude)
    reader.Fault(path + ".x", "lies far off the screen");
  if (input.contains("y") && reader.Number(input["y"], path + ".y", y) && std::fabs(y) > platform::kMaxContentMagnitude)
    reader.Fault(path + ".y", "lies far off the screen");
  // One coordinate beyond the limit discards both, so the point is never half replaced by such a
  // pair. It also keeps a non-finite value left by Number from reaching the float conversion.
  if (std::fabs(x) > platform::kMaxContentMagnitude || std::fabs(y) > platform::kMaxContentMagnitude) return;
  out.point = platform::Vec2(static_cast<float>(x), static_cast<float>(y));
}

// "set": a Modules field the registry reaches and a scalar value.
bool ReadSet(const json& input, const std::string& path, ScheduledInput& out, Reader& reader) {
  if (!input.contains("field")) return reader.Fault(path + ".field", "is missing"), false;
  if (!reader.Text(input["field"], path + ".field", out.field)) return false;
  if (!Modules::FindField(out.field)) return reader.Fault(path + ".field", "'" + out.field + "' is not a Modules field"), false;
  if (!input.contains("value")) return reader.Fault(path + ".value", "is missing"), false;
  const json& value = input["value"];
  if (!value.is_string() && !value.is_number() && !value.is_boolean())
    return reader.Fault(path + ".value", "must be a string, a number or true or false"), false;
  out.value = ScalarText(value);
  return true;
}

// "drag": a direction by name or an angle, a length of 1 to 2000 pixels and a duration of up to
// 10 s.
bool ReadDrag(const json& input, const std::string& path, ScheduledInput& out, Reader& reader) {
  if (input.contains("direction") && input.contains("angle"))
    return reader.Fault(path + ".angle", "give a direction or an angle, not both"), false;
  if (input.contains("direction")) {
    std::string direction;
    if (!reader.Text(input["direction"], path + ".direction", direction)) return false;
    // Degrees counted from right through up, so an "angle" of 90 and the direction "up" give the
    // same drag.
    const std::pair<const char*, double> named[] = {{"right", 0.0}, {"up", 90.0}, {"left", 180.0}, {"down", 270.0}};
    const auto found = std::find_if(std::begin(named), std::end(named), [&](const auto& n) { return direction == n.first; });
    if (found == std::end(named)) return reader.Fault(path + ".direction", "must be left, right, up or down"), false;
    out.angle = found->second;
  } else if (input.contains("angle")) {
    if (!reader.Number(input["angle"], path + ".angle", out.angle)) return false;
  } else {
    return reader.Fault(path + ".direction", "is missing (or give an angle)"), false;
  }
  if (input.contains("length") && !reader.Number(input["length"], path + ".length", out.length)) return false;
  // Outside the contains() test, so the default length is held to the same range as a given one.
  // The duration below is treated likewise.
  if (out.length < 1.0 || out.length > 2000.0) return reader.Fault(path + ".length", "must be 1 to 2000 pixels"), false;
  if (input.contains("duration") && !reader.Number(input["duration"], path + ".duration", out.duration)) return false;
  if (out.duration < 0.0 || out.duration > 10.0) return reader.Fault(path + ".duration", "must be 0 to 10 seconds"), false;
  return true;
}

// "give": the content name of a pickup kind.
bool ReadGive(const json& input, const std::string& path, ScheduledInput& out, Reader& reader) {
  if (!input.contains("item")) return reader.Fault(path + ".item", "is missing"), false;
  // The pickup's name goes into the same field member that "set" uses for a Modules field; the
  // input's kind tells which meaning applies.
  if (!reader.Text(input["item"], path + ".item", out.field)) return false;
  if (!content::TypeItemFromName(out.field)) return reader.Fault(path + ".item", "'" + out.field + "' is not a pickup kind"), false;
  return true;
}

// Builds the input in a local and appends it only at the end, so an early return drops the whole
// entry. At most one fault outside the point is reported per entry, while the entries after it are
// still read.
void ReadInput(const json& input, const std::string& path, Scenario& out, Reader& reader) {
  if (!input.is_object()) return reader.Fault(path, "must be an object");
  ScheduledInput scheduled;
  if (!input.contains("at")) return reader.Fault(path + ".at", "is missing");
  if (!reader.Number(input["at"], path + ".at", scheduled.at)) return;
  if (scheduled.at < 0.0) return reader.Fault(path + ".at", "must not be negative");
  std::string kind;
  if (!input.contains("do")) return reader.Fault(path + ".do", "is missing");
  if (!reader.Text(input["do"], path + ".do", kind)) return;
  const auto found = std::find_if(kInputKinds.begin(), kInputKinds.end(), [&](const auto& k) { return k.first == kind; });
  if (found == kInputKinds.end())
    return reader.Fault(path + ".do", "'" + kind + "' is not one of tap, swipe, doubleTap, press, back, button, call, modules");
  scheduled.kind = found->second;
  ReadPoint(input, path, scheduled, reader);
  switch (scheduled.kind) {
    case InputKind::swipe: {
      if (!input.contains("direction")) return reader.Fault(path + ".direction", "is missing");
      if (!reader.Text(input["direction"], path + ".direction", scheduled.direction)) return;
      const std::string& d = scheduled.direction;
      if (d != "left" && d != "right" && d != "up" && d != "down")
        return reader.Fault(path + ".direction", "must be left, right, up or down");
      break;
    }
    case InputKind::press:
      if (input.contains("hold") && !reader.Number(input["hold"], path + ".hold", scheduled.hold)) return;
      break;
    // Both kinds need an object; only "call" goes on to require a method and to accept an
    // argument.
    case InputKind::button:
    case InputKind::call:
      if (!input.contains("object")) return reader.Fault(path + ".object", "is missing");
      if (!reader.Text(input["object"], path + ".object", scheduled.object)) return;
      if (scheduled.kind == InputKind::call) {
        if (!input.contains("method")) return reader.Fault(path + ".method", "is missing");
        if (!reader.Text(input["method"], path + ".method", scheduled.method)) return;
        if (input.contains("arg") && !ReadArg(input["arg"], path + ".arg", scheduled.arg, reader)) return;
      }
      break;
    case InputKind::modules:
      if (!input.contains("operation")) return reader.Fault(path + ".operation", "is missing");
      // The operation's name is kept in the method member, shared with "call".
      if (!reader.Text(input["operation"], path + ".operation", scheduled.method)) return;
      if (input.contains("args")) {
        if (!input["args"].is_array()) return reader.Fault(path + ".args", "must be a list");
        // Arguments become text without a type check, so a nested list [1,2] is passed on as the
        // text [1,2].
        for (const auto& arg : input["args"]) scheduled.args.push_back(ScalarText(arg));
      }
      break;
    case InputKind::set:
      if (!ReadSet(input, path, scheduled, reader)) return;
      break;
    case InputKind::drag:
      if (!ReadDrag(input, path, scheduled, reader)) return;
      break;
    case InputKind::give:
      if (!ReadGive(input, path, scheduled, reader)) return;
      break;
    default:
      break;
  }
  out.inputs.push_back(std::move(scheduled));
}

// The three parts are optional. An unknown field name is skipped and the rest kept, but "fields"
// that is not a list ends the reading of the whole section, including "every" and "at".
void ReadTrace(const json& node, Scenario& out, Reader& reader) {
  if (!node.is_object()) return reader.Fault("trace", "must be an object");
  if (node.contains("fields")) {
    if (!node["fields"].is_array()) return reader.Fault("trace.fields", "must be a list of names");
    const auto& values = TraceableValues();
    for (std::size_t i = 0; i < node["fields"].size(); ++i) {
      const std::string path = "trace.fields[" + std::to_string(i) + "]";
      std::string name;
      if (!reader.Text(node["fields"][i], path, name)) continue;
      const auto& run = RunTraceValues();
      // A name may come from the Modules registry, the text or setting prefixes, or one of the two
      // fixed lists. A new traceable value must be in one of these to be accepted.
      const bool known = Modules::FindField(name).has_value() || IsTextOrSettingTrace(name) ||
                         std::find(values.begin(), values.end(), name) != values.end() ||
                         std::find(run.begin(), run.end(), name) != run.end();
      if (!known)
        reader.Fault(path, "'" + name + "' is neither a Modules field, a hero, pursuer or run value, text.<object> nor setting.<key>");
      else out.trace.fields.push_back(name);
    }
  }
  if (node.contains("every")) {
    double every = 0;
    if (reader.Number(node["every"], "trace.every", every)) {
      // The test is on the value, not its spelling: 2.0 passes and 2.5 does not. The upper bound
      // of 1000000 keeps the cast to int in range.
      if (every < 0 || every != std::floor(every) || every > 1e6) reader.Fault("trace.every", "must be a whole number of frames");
      else out.trace.every = static_cast<int>(every);
    }
  }
  if (node.contains("at")) {
    if (!node["at"].is_array()) return reader.Fault("trace.at", "must be a list of times");
    for (std::size_t i = 0; i < node["at"].size(); ++i) {
      double at = 0;
      if (reader.Number(node["at"][i], "trace.at[" + std::to_string(i) + "]", at)) out.trace.at.push_back(at);
    }
    // Times may be written in any order; the scenario holds them ascending.
    std::sort(out.trace.at.begin(), out.trace.at.end());
  }
}

}  // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<std::string>& TraceableValues() {
  static const std::vector<std::string> values = {"hero.statusHero", "hero.position", "hero.lane",
                                                  "hero.mesAniRunNow", "pursuer.position"};
  return values;
}

const std::vector<std::string>& RunTraceValues() {
  static const std::vector<std::string> values = {"powerUpPanels", "terrain.shown", "terrain.pending"};
  return values;
}

bool IsTextOrSettingTrace(const std::string& name) {
  // The name must be longer than the prefix, so a prefix with nothing after it is refused. Whether
  // the object or key exists is not checked here.
  for (std::string_view prefix : {kTraceTextPrefix, kTraceSettingPrefix})
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) return true;
  return false;
}

ScenarioReadResult ParseScenario(const std::string& text) {
  ScenarioReadResult result;
  Reader reader(result.problems);
  json root;
  // Depth is measured on the raw text, before any tree is built from it.
  if (platform::JsonTooDeep(text)) {
    reader.Fault("", "nested deeper than " + std::to_string(platform::kMaxJsonDepth) + " levels");
    return result;
  }
  try {
    root = json::parse(text);
  } catch (const json::parse_error& error) {
    reader.Fault("", std::string("not valid JSON: ") + error.what());
    return result;
  } catch (const json::exception& error) {
    reader.Fault("", std::string("not readable JSON: ") + error.what());
    return result;
  }
  if (!root.is_object()) {
    reader.Fault("", "must be a JSON object");
    return result;
  }
  // Sections are handled in the order the text gives them, which ordered_json preserves, so
  // problems are listed in that order too. A "comment" section may hold any value and is ignored.
  for (const auto& [key, value] : root.items()) {
    if (key == "modules") ReadModules(value, result.scenario, reader);
    else if (key == "settings") ReadSettings(value, result.scenario, reader);
    else if (key == "trace") ReadTrace(value, result.scenario, reader);
    else if (key == "inputs") {
      if (!value.is_array()) {
        reader.Fault("inputs", "must be a list");
        continue;
      }
      for (std::size_t i = 0; i < value.size(); ++i)
        ReadInput(value[i], "inputs[" + std::to_string(i) + "]", result.scenario, reader);
    } else if (key != "comment") {
      reader.Fault(key, "is not a scenario section (modules, settings, inputs, trace, comment)");
    }
  }
  auto& inputs = result.scenario.inputs;
  // Stable, so inputs with the same time keep their written order: A at 2, B at 1 and C at 2
  // become B, A, C.
  std::stable_sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  return result;
}

ScenarioReadResult ReadScenario(const std::filesystem::path& file) {
  std::string text;
  const platform::BoundedReadResult read = platform::ReadBoundedFile(file, platform::kContentFileLimit, text);
  // A file that cannot be read yields an empty scenario with a single problem, whose path is the
  // file's rather than a place in the JSON.
  if (!read.ok()) {
    ScenarioReadResult result;
    result.problems.push_back({file.string(), "cannot be read: " + read.error});
    return result;
  }
  return ParseScenario(text);
}

}  // namespace sim
