// The trace's page values: "text.<object>" reads a label as the player sees it, "setting.<key>" a
// settings-store entry (text as a string, integers as numbers, null when missing).
#include <gtest/gtest.h>

#include <string>

#include "sim/GameRun.h"
#include "sim/Scenario.h"

namespace {

// Checks the names of page values in two stages. ParseScenario alone first accepts two sound names
// and refuses four near misses, then a whole GameRun samples such values at 6.5 s and the trace
// text is searched for them. The second stage shows that an unknown label or key passes parsing
// and is traced as null.
TEST(PageTrace, TextAndSettingNamesAreReadAndEmptyOnesRefused) {
  const auto good = sim::ParseScenario(R"({"trace": {"fields": ["text.TextTapToPlay", "setting.SaveCoin"]}})");
  EXPECT_TRUE(good.problems.empty());
  EXPECT_EQ(good.scenario.trace.fields.size(), 2u);
  // The names miss by one detail: nothing after the dot, a misspelt prefix, or a capital letter in
  // the prefix.
  for (const char* name : {"text.", "setting.", "texts.TextTapToPlay", "Setting.SaveCoin"}) {
    const auto bad = sim::ParseScenario(std::string(R"({"trace": {"fields": [")") + name + R"("]}})");
    ASSERT_EQ(bad.problems.size(), 1u) << name;
    EXPECT_EQ(bad.problems.front().path, "trace.fields[0]") << name;
  }
}

TEST(PageTrace, ALineShowsTheLabelsTextAndTheStoreEntriesAsTheyAre) {
  GameRun run(R"({"modules": {"gameGuide": "NO"}, "settings": {"SaveTotalUseGame": 4, "SaveNote": "a \"b\""},
    "trace": {"fields": ["text.TextTapToPlay", "text.NoSuchLabel", "setting.SaveTotalUseGame", "setting.SaveNote",
                         "setting.NoSuchKey"], "at": [6.5]}})");
  run.RunUntil(6.6);
  const std::string trace = run.Trace();
  // Cuts off what precedes the 6.5 s sample; substr throws if find returned npos.
  const auto line = trace.substr(trace.find("\"t\":6.5"));
  EXPECT_NE(line.find(R"("text.TextTapToPlay":"Tap to play")"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("text.NoSuchLabel":null)"), std::string::npos) << line;
  // Starts at 4 in the settings above and reads 5.
  EXPECT_NE(line.find(R"("setting.SaveTotalUseGame":5)"), std::string::npos) << "this launch counted: " << line;
  EXPECT_NE(line.find(R"("setting.SaveNote":"a \"b\"")"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("setting.NoSuchKey":null)"), std::string::npos) << line;
}

}  // namespace
