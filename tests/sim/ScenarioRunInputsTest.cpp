// The scenario inputs that act during a run (a Modules field set, drags of a length, direction
// and duration, a pickup given) and the trace of the power-up panels and the track's segments,
// read from files and played in the whole game.
#include <gtest/gtest.h>

#include <string>

#include "sim/GameRun.h"
#include "sim/Scenario.h"
#include "state/SaveLoadData.h"
#include "world/runner/HeroController.h"

namespace {

// Follows run-time inputs from JSON text to their effect on the game. ParseScenario is tested
// alone first, for the values it stores and the path it reports per fault. The later tests build a
// scenario with RunScenario, play it in a GameRun, and stop the clock between inputs to compare
// Modules, the hero or the settings store before and after. The clock only moves through RunUntil,
// so the checks depend on stopping at the right side of an input's time.
TEST(ScenarioRunInputs, AreReadWithTheirValuesAndFaultsWithTheirPaths) {
  const auto read = sim::ParseScenario(R"({"inputs": [
      {"at": 1, "do": "set", "field": "totalKey", "value": 7},
      {"at": 2, "do": "drag", "x": 100, "y": 300, "direction": "up", "length": 80, "duration": 0.25},
      {"at": 3, "do": "drag", "angle": 45, "length": 60},
      {"at": 4, "do": "give", "item": "magnet"}],
    "trace": {"fields": ["powerUpPanels", "terrain.shown", "terrain.pending"]}})");
  ASSERT_TRUE(read.problems.empty()) << read.problems.front().ToString();
  const auto& inputs = read.scenario.inputs;
  ASSERT_EQ(inputs.size(), 4u);
  EXPECT_EQ(inputs[0].kind, sim::InputKind::set);
  EXPECT_EQ(inputs[0].field, "totalKey");
  // A set value is held as text, whatever its JSON type: the number 7 becomes "7".
  EXPECT_EQ(inputs[0].value, "7");
  // A named direction is stored as an angle in degrees, up being 90, so the next drag's plain 45
  // lands in the same member.
  EXPECT_EQ(inputs[1].angle, 90.0);
  EXPECT_EQ(inputs[1].length, 80.0);
  EXPECT_EQ(inputs[1].duration, 0.25);
  EXPECT_FLOAT_EQ(inputs[1].point.x, 100.0f);
  EXPECT_EQ(inputs[2].angle, 45.0);
  EXPECT_EQ(inputs[3].field, "magnet");
  EXPECT_EQ(read.scenario.trace.fields.size(), 3u);

  // Each entry holds one fault, so exactly one problem is expected. A drag needs a direction or an
  // angle: with neither, the direction is blamed, with both, the angle. A length of 0 and a
  // duration of 11 lie outside the accepted ranges.
  const struct {
    const char* input;
    const char* path;
  } faults[] = {
      {R"({"at": 1, "do": "set", "value": 1})", "inputs[0].field"},
      {R"({"at": 1, "do": "set", "field": "noSuchField", "value": 1})", "inputs[0].field"},
      {R"({"at": 1, "do": "set", "field": "totalKey"})", "inputs[0].value"},
      {R"({"at": 1, "do": "set", "field": "totalKey", "value": [1]})", "inputs[0].value"},
      {R"({"at": 1, "do": "drag", "length": 50})", "inputs[0].direction"},
      {R"({"at": 1, "do": "drag", "direction": "sideways"})", "inputs[0].direction"},
      {R"({"at": 1, "do": "drag", "direction": "up", "angle": 3})", "inputs[0].angle"},
      {R"({"at": 1, "do": "drag", "direction": "up", "length": 0})", "inputs[0].length"},
      {R"({"at": 1, "do": "drag", "direction": "up", "duration": 11})", "inputs[0].duration"},
      {R"({"at": 1, "do": "give", "item": "pony"})", "inputs[0].item"},
      {R"({"at": 1, "do": "give"})", "inputs[0].item"},
  };
  for (const auto& fault : faults) {
    const auto result = sim::ParseScenario(std::string(R"({"inputs": [)") + fault.input + "]}");
    ASSERT_EQ(result.problems.size(), 1u) << fault.input;
    EXPECT_EQ(result.problems.front().path, fault.path) << fault.input;
  }
}

constexpr double kPlaying = 12.0;  // the tap at 6 s has started the run by now

// Both arguments are spliced into the JSON as raw text after an existing entry, so a non-empty one
// must begin with a comma, as in `, "valueSensitivity": 100`. The trace is sampled at 12.5 s, so a
// caller that reads it must run past that time.
std::string RunScenario(const std::string& modules, const std::string& inputs) {
  return R"({"modules": {"gameGuide": "NO", "missionServerBase": "http://127.0.0.1:9/")" + modules +
         R"(}, "inputs": [{"at": 6.0, "do": "tap"})" + inputs + R"(],
         "trace": {"fields": ["powerUpPanels", "terrain.shown", "terrain.pending", "hero.lane"], "at": [12.5]}})";
}

TEST(ScenarioRunInputs, AFieldSetDuringTheRunAndAGivenPowerUpShowInTheTrace) {
  GameRun run(RunScenario("", R"(, {"at": 12.0, "do": "set", "field": "totalKey", "value": 7},
                                 {"at": 12.0, "do": "give", "item": "magnet"})"));
  // Stops at 11.95 s, just before the inputs at 12.0, to show that totalKey was not 7 already.
  run.RunUntil(kPlaying - 0.05);
  ASSERT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_NE(Modules::totalKey, 7);
  run.RunUntil(12.6);
  EXPECT_EQ(Modules::totalKey, 7);
  EXPECT_TRUE(Modules::useMagnet);
  const std::string trace = run.Trace();
  const auto sample = trace.find("\"t\":12.5");
  ASSERT_NE(sample, std::string::npos) << trace;
  // Keeps to the one sample's line, so a match cannot come from a later sample. Were no newline to
  // follow, the count would still reach past the end and substr would take the rest.
  const std::string line = trace.substr(sample, trace.find('\n', sample) - sample);
  EXPECT_NE(line.find(R"("powerUpPanels":[{"item":3,"slot":)"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("terrain.shown":["A0)"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("terrain.pending":[)"), std::string::npos) << line;
}

// The lengths lie on both sides of each threshold: at sensitivity 0, 55 px stays in lane 0 and 70
// px moves to -1; at 100, 45 px moves and 35 px does not.
TEST(ScenarioRunInputs, ADragChangesLaneOnlyWhenLongerThanTheSensitivityThreshold) {
  struct Case {
    int sensitivity;  // thresholds 60 at 0, 40 at 100
    double length;
    int lane;
  } cases[] = {{0, 55.0, 0}, {0, 70.0, -1}, {100, 45.0, -1}, {100, 35.0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sensitivity " << c.sensitivity << ", " << c.length << " px");
    GameRun run(RunScenario(R"(, "valueSensitivity": )" + std::to_string(c.sensitivity),
                            R"(, {"at": 12.0, "do": "drag", "direction": "left", "length": )" + std::to_string(c.length) +
                                R"(, "duration": 0.1})"));
    // The drag begins at 12.0 s and lasts 0.1 s, which leaves half a second for the lane change to
    // register.
    run.RunUntil(12.6);
    ASSERT_NE(HeroController::Running(), nullptr);
    EXPECT_EQ(HeroController::Running()->numberLaneOld, c.lane);
  }
}

TEST(ScenarioRunInputs, GivenMissionItemsCompleteTheMissionAndItsCoinsAreRounded) {
  // Three items of a mission of three, with a reward of 250 coins: 200 are granted.
  GameRun run(RunScenario(R"(, "dataMissionsUse": "M01;20270101;0;3;0;250")",
                          R"(, {"at": 12.0, "do": "give", "item": "missions"},
                               {"at": 12.1, "do": "give", "item": "missions"},
                               {"at": 12.2, "do": "give", "item": "missions"},
                               {"at": 12.3, "do": "give", "item": "challenge"})"));
  // Stops between the first gift at 12.0 s and the second at 12.1 s: one item is counted, and the
  // coins are noted before the reward.
  run.RunUntil(12.05);
  const int coins = Modules::totalCoin;
  EXPECT_EQ(Modules::runItemMissions, 1);
  // The third gift, at 12.2 s, completes the mission. Its text then moves unchanged from
  // dataMissionsUse to dataMissionsOld and into the store, and the coins rise by 200, not 250.
  run.RunUntil(12.25);
  EXPECT_EQ(Modules::dataMissionsUse, "");
  EXPECT_EQ(Modules::dataMissionsOld, "M01;20270101;0;3;0;250");
  EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissionsOld", true), "M01;20270101;0;3;0;250");
  EXPECT_EQ(Modules::totalCoin, coins + 200);
  EXPECT_FALSE(Modules::newMissions);
  run.RunUntil(12.4);
  EXPECT_TRUE(Modules::listTextColect.empty()) << "no challenge accepted: a letter counts nothing";
}

}  // namespace
