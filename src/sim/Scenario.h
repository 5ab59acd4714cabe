// A scenario for a headless run: Modules fields and settings-store entries set before the start,
// inputs scheduled at times, and what to trace. Read from JSON; every fault is reported with its
// path inside the file.
//
// Times are seconds on the simulator's clock (frames x frame time since the start), which keeps
// running while the game is paused, so a scenario can press "resume" during a pause.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Math.h"
#include "platform/MethodRegistry.h"

namespace sim {

enum class InputKind : std::uint8_t {
  tap,         // press and release at a point (default: the middle of the screen)
  swipe,       // a drag from the middle in `direction` ("left", "right", "up", "down")
  doubleTap,   // two taps 0.1 s apart at the same point
  press,       // press at a point, released `hold` seconds later
  back,        // the back key
  button,      // click the Button on the named object
  call,        // send `method` (with `arg`) to the named object
  modules,     // a Modules operation by name, with its arguments
  set,         // set the Modules field `field` to `value`, at any moment of a run
  drag,        // a drag from `point` in `direction` (or at `angle`), `length` pixels over `duration` s
  give,        // the runner takes the pickup or power-up `item` where it is
};

struct ScheduledInput {
  double at = 0.0;
  InputKind kind = InputKind::tap;
  platform::Vec2 point{240.0f, 400.0f};  // reference-canvas pixels (480 x 800), y up
  std::string direction;                 // swipe
  double hold = 0.1;                     // press
  std::string object;                    // button, call
  std::string method;                    // call; modules: the operation
  platform::MessageArg arg;              // call
  std::vector<std::string> args;         // modules: the operation's arguments as text
  std::string field;                     // set: the Modules field; give: the item's content name
  std::string value;                     // set: the value as text
  double angle = 0.0;                    // drag: degrees from the right, counter-clockwise (up is 90)
  double length = 100.0;                 // drag: reference pixels
  double duration = 0.1;                 // drag: seconds from press to release
};

struct TraceRequest {
  std::vector<std::string> fields;  // Modules fields, or hero.* and pursuer.* values
  int every = 0;                    // frames between trace lines; 0: only at `at` and on changes
  std::vector<double> at;           // times of extra trace lines
};

struct Scenario {
  std::vector<std::pair<std::string, std::string>> modules;  // field name, value as text
  struct Setting {
    std::string key;
    std::variant<std::int64_t, std::string> value;
  };
  std::vector<Setting> settings;
  std::vector<ScheduledInput> inputs;  // sorted by time, stable
  TraceRequest trace;
};

struct ScenarioProblem {
  std::string path;  // e.g. "inputs[3].direction"
  std::string reason;
  std::string ToString() const { return path + ": " + reason; }
};

struct ScenarioReadResult {
  Scenario scenario;
  std::vector<ScenarioProblem> problems;  // empty when the scenario is sound
};

ScenarioReadResult ParseScenario(const std::string& json);
ScenarioReadResult ReadScenario(const std::filesystem::path& file);

// Names of the hero and pursuer values a trace may ask for, and of the run's panels and track
// (see RunTraceValues).
const std::vector<std::string>& TraceableValues();
// The power-up panels ("powerUpPanels": each panel's item, slot and position) and the track
// scheduler's segments ("terrain.shown": the shown codes in laying order, "terrain.pending":
// the codes waiting to be laid).
const std::vector<std::string>& RunTraceValues();

// Trace names that read the page's state: "text.<object>" is the text of the first object of that
// name with a Text (shown or not), "setting.<key>" a settings-store entry (a string or a number;
// null when the object, its Text or the entry is missing).
inline constexpr std::string_view kTraceTextPrefix = "text.";
inline constexpr std::string_view kTraceSettingPrefix = "setting.";
bool IsTextOrSettingTrace(const std::string& name);

}  // namespace sim
