// Reading clips from the JSON format described in AnimationClipLoader.h.
#include "platform/AnimationClipLoader.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/BoundedFile.h"
#include "platform/ContentError.h"
#include "platform/JsonText.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// Turns the JSON text of a clip into a finished AnimationClip, or throws a ContentError naming the
// source and the place in the document. Reader does the converting: its methods take a JSON value
// with its path, such as curves[0].keys[2].t, and return the result or end in Fail. FromFile reads
// the text and hands it to FromJson, which collects the curves and events first, because the
// clip's length may depend on them. Only then is the clip built, and AddCurve and AddEvent apply
// their own checks.
class Reader {
 public:
  explicit Reader(std::string_view source) : source_(source) {}

  // Being noreturn lets the converting methods end in a call to it without a return value. An
  // empty `where` means the document as a whole and leaves out the second colon.
  [[noreturn]] void Fail(const std::string& where, const std::string& reason) const {
    throw ContentError(fmt::format("{}: {}{}{}", source_, where, where.empty() ? "" : ": ", reason));
  }

  // An unknown field is an error so that a misspelt optional one doesn't quietly fall back to its
  // default. Callers check first that the value is an object.
  void OnlyFields(const Json& object, const std::string& where, std::initializer_list<const char*> allowed) const {
    for (auto it = object.begin(); it != object.end(); ++it) {
      bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; });
      if (!known) Fail(where, fmt::format("unknown field '{}'", it.key()));
    }
  }

  float Seconds(const Json& value, const std::string& where) const {
    if (!value.is_number()) Fail(where, "must be a number of seconds");
    double seconds = value.get<double>();
    // Written as a negated >= so that NaN fails too. The test runs on the double, before narrowing
    // to float.
    if (!(seconds >= 0.0) || seconds > 1e6) Fail(where, fmt::format("{} is not a time >= 0", seconds));
    return static_cast<float>(seconds);
  }

  // A finite number of sane size (JsonContentFloat).
  float Number(const Json& value, const std::string& where) const {
    const std::optional<float> number = JsonContentFloat(value);
    if (!number) Fail(where, fmt::format("{} is not finite or lies beyond +-{}", value.dump(), kMaxContentMagnitude));
    return *number;
  }

  // A null `fallback` makes the field required. A field that is present with the wrong type fails
  // even when there is a fallback.
  std::string Text(const Json& object, const char* field, const std::string& where, const char* fallback) const {
    auto it = object.find(field);
    if (it == object.end()) {
      if (!fallback) Fail(where, fmt::format("field '{}' is missing", field));
      return fallback;
    }
    if (!it->is_string()) Fail(Join(where, field), "must be a string");
    return it->get<std::string>();
  }

  static std::string Join(const std::string& where, const std::string& field) {
    return where.empty() ? field : where + "." + field;
  }

  WrapMode Wrap(const std::string& name, const std::string& where) const {
    if (name == "once") return WrapMode::once;
    if (name == "loop") return WrapMode::loop;
    if (name == "clampForever") return WrapMode::clampForever;
    if (name == "pingPong") return WrapMode::pingPong;
    Fail(where, fmt::format("'{}' is not a wrap mode (once, loop, clampForever, pingPong)", name));
  }

  // Compares with PropertyName so that files and messages share one spelling. A new property has
  // to be added to this list as well, or its name is refused.
  CurveProperty Property(const std::string& name, const std::string& where) const {
    for (CurveProperty p : {CurveProperty::localPosition, CurveProperty::localRotation, CurveProperty::localEulerAngles,
                            CurveProperty::localScale, CurveProperty::color, CurveProperty::alpha, CurveProperty::active})
      if (name == PropertyName(p)) return p;
    Fail(where, fmt::format("'{}' is not a property (localPosition, localRotation, localEulerAngles, localScale, "
                            "color, alpha, active)", name));
  }

  Interpolation Interp(const std::string& name, const std::string& where) const {
    if (name == "linear") return Interpolation::linear;
    if (name == "smooth") return Interpolation::smooth;
    if (name == "step") return Interpolation::step;
    Fail(where, fmt::format("'{}' is not an interpolation (linear, smooth, step)", name));
  }

  Vec4 Value(const Json& v, CurveProperty property, const std::string& where) const {
    const int expected = ValueCount(property);
    if (expected == 1) {
      // Only `active` accepts true and false, stored as 1 and 0; for alpha a boolean falls through
      // to the failure below.
      if (v.is_boolean() && property == CurveProperty::active) return Vec4(v.get<bool>() ? 1.0f : 0.0f, 0, 0, 0);
      if (v.is_number()) return Vec4(Number(v, where), 0, 0, 0);
      Fail(where, fmt::format("{} takes a number{}", PropertyName(property),
                              property == CurveProperty::active ? " or true/false" : ""));
    }
    if (!v.is_array()) Fail(where, fmt::format("{} takes an array of {} numbers", PropertyName(property), expected));
    // The count must match exactly: a localRotation given as [0, 0, 0] fails with "takes 4 values,
    // got 3".
    if (static_cast<int>(v.size()) != expected)
      Fail(where, fmt::format("{} takes {} values, got {}", PropertyName(property), expected, v.size()));
    Vec4 out(0.0f);
    for (int i = 0; i < expected; ++i) {
      const Json& component = v[static_cast<std::size_t>(i)];
      if (!component.is_number()) Fail(where, fmt::format("value {} is not a number", i));
      // The index goes into the path, so a bad number is reported as, say, curves[0].keys[2].v[1].
      out[i] = Number(component, fmt::format("{}[{}]", where, i));
    }
    return out;
  }

  AnimationCurve Curve(const Json& c, const std::string& where) const {
    if (!c.is_object()) Fail(where, "must be an object");
    OnlyFields(c, where, {"path", "property", "interpolation", "keys"});
    AnimationCurve curve;
    // Without a path the curve drives the animated object itself.
    curve.path = Text(c, "path", where, "");
    // Read before the keys, because the property decides what shape each key's value must have.
    curve.property = Property(Text(c, "property", where, nullptr), Join(where, "property"));
    curve.interpolation = Interp(Text(c, "interpolation", where, "linear"), Join(where, "interpolation"));
    auto keys = c.find("keys");
    if (keys == c.end()) Fail(where, "field 'keys' is missing");
    if (!keys->is_array() || keys->empty()) Fail(Join(where, "keys"), "must be an array of at least one key");
    for (std::size_t k = 0; k < keys->size(); ++k) {
      const std::string at = fmt::format("{}.keys[{}]", where, k);
      const Json& key = (*keys)[k];
      if (!key.is_object()) Fail(at, "must be an object {\"t\": seconds, \"v\": value}");
      OnlyFields(key, at, {"t", "v"});
      // Both fields are checked before they are read: indexing a const JSON object with an absent
      // key is undefined in this library.
      if (!key.contains("t")) Fail(at, "field 't' is missing");
      if (!key.contains("v")) Fail(at, "field 'v' is missing");
      Keyframe frame;
      frame.time = Seconds(key["t"], at + ".t");
      frame.value = Value(key["v"], curve.property, at + ".v");
      // AddCurve checks the order too, but here the message can give the key's place in the
      // document. The emptiness test comes first because back() needs a key.
      if (!curve.keys.empty() && frame.time < curve.keys.back().time)
        Fail(at, fmt::format("at {} s it comes before the previous key", frame.time));
      curve.keys.push_back(frame);
    }
    return curve;
  }

  MessageArg Arg(const Json& a, const std::string& where) const {
    if (a.is_null()) return {};
    if (a.is_boolean()) return a.get<bool>();
    // Integers are tested before numbers in general, since is_number holds for both. So 3 arrives
    // at the method as an int and 3.5 as a float.
    if (a.is_number_integer()) {
      auto value = a.get<long long>();
      // Read as long long first so that a value such as 3000000000 is refused instead of being cut
      // to an int.
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        Fail(where, "is out of the int range");
      return static_cast<int>(value);
    }
    if (a.is_number()) return Number(a, where);
    if (a.is_string()) return a.get<std::string>();
    Fail(where, "must be a number, a string or true/false");
  }

 private:
  // A view, not a copy: the text it refers to must outlive the reader.
  std::string_view source_;
};

}  // namespace

ClipPtr AnimationClipLoader::FromJson(std::string_view text, std::string_view source) {
  Reader reader(source);
  Json root;
  if (std::string fault; !ParseJsonText(text, root, fault)) reader.Fail("", fault);
  if (!root.is_object()) reader.Fail("", "a clip must be a JSON object");
  reader.OnlyFields(root, "", {"name", "length", "wrap", "curves", "events"});

  std::filesystem::path sourcePath{std::string(source)};
  // A source of clips/walk.json gives the name "walk"; a source without a stem is used whole. It
  // applies only when the document has no name field.
  const std::string fallbackName = sourcePath.has_stem() ? sourcePath.stem().string() : std::string(source);
  const std::string name = reader.Text(root, "name", "", fallbackName.c_str());
  const WrapMode wrap = reader.Wrap(reader.Text(root, "wrap", "", "once"), "wrap");

  std::vector<AnimationCurve> curves;
  // Curves and events are both optional, so a clip may consist of events alone.
  if (auto it = root.find("curves"); it != root.end()) {
    if (!it->is_array()) reader.Fail("curves", "must be an array");
    for (std::size_t i = 0; i < it->size(); ++i) curves.push_back(reader.Curve((*it)[i], fmt::format("curves[{}]", i)));
  }
  std::vector<AnimationEvent> events;
  if (auto it = root.find("events"); it != root.end()) {
    if (!it->is_array()) reader.Fail("events", "must be an array");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const std::string at = fmt::format("events[{}]", i);
      const Json& e = (*it)[i];
      if (!e.is_object()) reader.Fail(at, "must be an object");
      reader.OnlyFields(e, at, {"time", "method", "arg"});
      if (!e.contains("time")) reader.Fail(at, "field 'time' is missing");
      AnimationEvent event;
      event.time = reader.Seconds(e["time"], at + ".time");
      event.method = reader.Text(e, "method", at, nullptr);
      // Checked here, although AddEvent refuses an empty name too, so that the message points to
      // the event's index.
      if (event.method.empty()) reader.Fail(at + ".method", "is empty");
      if (e.contains("arg")) event.arg = reader.Arg(e["arg"], at + ".arg");
      events.push_back(std::move(event));
    }
  }

  float length = 0.0f;
  // A length in the document wins. Otherwise the latest key or event sets it: curves ending at 1.5
  // s and 2 s with an event at 2.5 s give 2.5 s.
  if (auto it = root.find("length"); it != root.end()) {
    length = reader.Seconds(*it, "length");
  } else {
    // The last key is the latest because Curve has checked the order, and it exists because Curve
    // refuses an empty list.
    for (const AnimationCurve& curve : curves) length = std::max(length, curve.keys.back().time);
    for (const AnimationEvent& event : events) length = std::max(length, event.time);
  }

  // Errors from the clip name the clip but not the source, so they are thrown again through Fail,
  // which puts the source in front. The reader's own failures happen outside this block and don't
  // get the prefix twice.
  try {
    auto clip = std::make_shared<AnimationClip>(name, length, wrap);
    // Moving the curves out is possible only now that the length has been taken from their keys.
    for (AnimationCurve& curve : curves) clip->AddCurve(std::move(curve));
    for (AnimationEvent& event : events) clip->AddEvent(event.time, std::move(event.method), std::move(event.arg));
    // The clip could be changed up to here; the returned pointer is to const, so callers can only
    // read it.
    return clip;
  } catch (const ContentError& error) {
    reader.Fail("", error.what());
  }
}

ClipPtr AnimationClipLoader::FromFile(const std::filesystem::path& path) {
  std::string text;
  const BoundedReadResult read = ReadBoundedFile(path, kContentFileLimit, text);
  // A missing file gets its own message; other read failures pass on the reason given by the
  // reader.
  if (read.status == BoundedReadStatus::missing)
    throw ContentError(fmt::format("{}: cannot open the clip file", path.string()));
  if (!read.ok()) throw ContentError(fmt::format("{}: cannot read the clip file: {}", path.string(), read.error));
  // The path serves as the source, so it prefixes errors and supplies the fallback name.
  return FromJson(text, path.string());
}

}  // namespace platform
