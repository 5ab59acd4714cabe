// Scenario files: every section read, inputs ordered by time, and every fault located by its path.
#include <gtest/gtest.h>

#include <string>

#include "state/Modules.h"
#include "sim/Scenario.h"

namespace {

using sim::InputKind;
using sim::ParseScenario;

// Feeds JSON text to ParseScenario and checks both halves of its result: the scenario it filled
// and the list of problems. A sound scenario must leave the list empty, while each faulty one must
// yield exactly one problem whose path names the offending entry. ReadScenario, which takes a file
// path, reports an unreadable file through the same list.
TEST(Scenario, ReadsEverySectionAndOrdersInputsByTime) {
  const auto result = ParseScenario(R"({
    "comment": "a whole run",
    "modules": {"gameGuide": "NO", "totalKey": 12, "allowUseHoverbike": true},
    "settings": {"SaveTotalUseGame": 4, "SaveBodyHero": "001"},
    "inputs": [
      {"at": 5, "do": "swipe", "direction": "left"},
      {"at": 1.5, "do": "tap"},
      {"at": 5, "do": "press", "x": 40, "y": 760, "hold": 0.3},
      {"at": 6, "do": "call", "object": "MainCamera", "method": "ClickPlayGame", "arg": true},
      {"at": 7, "do": "modules", "operation": "HandleReborn"},
      {"at": 8, "do": "button", "object": "ButtonPause"},
      {"at": 9, "do": "doubleTap"},
      {"at": 10, "do": "back"}
    ],
    "trace": {"fields": ["statusGame", "scorePlayer", "hero.lane", "pursuer.position"], "every": 30, "at": [9, 2]}
  })");
  ASSERT_TRUE(result.problems.empty()) << result.problems.front().ToString();
  const auto& s = result.scenario;
  // Module values keep the file's order and are held as text, so 12 is compared with "12" and true
  // with "true".
  ASSERT_EQ(s.modules.size(), 3u);
  EXPECT_EQ(s.modules[1].first, "totalKey");
  EXPECT_EQ(s.modules[1].second, "12");
  EXPECT_EQ(s.modules[2].second, "true");
  ASSERT_EQ(s.settings.size(), 2u);
  ASSERT_EQ(s.inputs.size(), 8u);
  // The tap is written second but comes first, as 1.5 s precedes the swipe's 5 s.
  EXPECT_EQ(s.inputs[0].kind, InputKind::tap);
  EXPECT_EQ(s.inputs[1].kind, InputKind::swipe);  // equal times keep the file's order
  EXPECT_EQ(s.inputs[2].kind, InputKind::press);
  EXPECT_FLOAT_EQ(s.inputs[2].point.y, 760.0f);
  // std::get throws if the argument was stored as another type than bool, so this checks the type
  // as well.
  EXPECT_EQ(std::get<bool>(s.inputs[3].arg), true);
  // A modules input keeps its operation in the same member that holds a call's method name.
  EXPECT_EQ(s.inputs[4].method, "HandleReborn");
  EXPECT_EQ(s.trace.every, 30);
  // Sample times are sorted too: the file gives 9 before 2.
  EXPECT_EQ(s.trace.at.front(), 2.0);
  EXPECT_EQ(s.trace.fields.size(), 4u);
}

TEST(Scenario, EveryFaultIsReportedWithItsPath) {
  struct Case {
    const char* json;
    const char* path;
  };
  // Array entries are located by a zero-based index. The last two cases, a top-level array and
  // JSON that breaks off, have no key to point at, so their path is empty. Fractions are refused
  // for a setting and for trace.every.
  const Case cases[] = {
      {R"({"modules": {"noSuchField": 1}})", "modules.noSuchField"},
      {R"({"modules": {"totalKey": [1]}})", "modules.totalKey"},
      {R"({"settings": {"SaveKey": 1.5}})", "settings.SaveKey"},
      {R"({"inputs": [{"do": "tap"}]})", "inputs[0].at"},
      {R"({"inputs": [{"at": -1, "do": "tap"}]})", "inputs[0].at"},
      {R"({"inputs": [{"at": 1, "do": "fly"}]})", "inputs[0].do"},
      {R"({"inputs": [{"at": 1, "do": "swipe", "direction": "diagonal"}]})", "inputs[0].direction"},
      {R"({"inputs": [{"at": 1, "do": "call", "object": "X"}]})", "inputs[0].method"},
      {R"({"inputs": [{"at": 1, "do": "button"}]})", "inputs[0].object"},
      {R"({"inputs": [{"at": 1, "do": "modules"}]})", "inputs[0].operation"},
      {R"({"trace": {"fields": ["hero.nothing"]}})", "trace.fields[0]"},
      {R"({"trace": {"every": 2.5}})", "trace.every"},
      {R"({"triggers": []})", "triggers"},
      {R"([1, 2])", ""},
      {R"({"inputs": )", ""},
  };
  // Requiring one problem also shows that a single fault sets off no follow-up reports.
  for (const Case& c : cases) {
    const auto result = ParseScenario(c.json);
    ASSERT_EQ(result.problems.size(), 1u) << c.json;
    EXPECT_EQ(result.problems.front().path, c.path) << c.json;
  }
}

TEST(Scenario, AMissingFileIsAProblemNotACrash) {
  const auto result = sim::ReadScenario("/nonexistent/scenario.json");
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_NE(result.problems.front().reason.find("cannot be read"), std::string::npos);
}

}  // namespace
