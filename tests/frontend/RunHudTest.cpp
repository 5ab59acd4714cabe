// The heads-up display of a run in the real game scene: it shows what the run state holds.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "sim/GameRun.h"
#include "state/Modules.h"
#include "ui/frontend/RunHud.h"

namespace {

// Checks the score formatter on its own with a caller-owned buffer, and then the labels of a
// simulated run that a scripted tap brings into play. The label tests write the static run state
// in Modules directly and step the engine, so that the display picks the change up before the
// label text is read.
bool Playing() { return Modules::statusGame == StatusGame::play; }

class RunHudTest : public testing::Test {
 protected:
  RunHudTest() : run(R"({"modules": {"gameGuide": "NO"}, "inputs": [{"at": 6.0, "do": "tap"}]})") {}
  void StartPlaying() { ASSERT_TRUE(run.RunUntil(12.0, Playing)); }
  void Frame() { run.engine.Frame(GameRun::kFrame); }
  void Wait(double seconds) { run.RunUntil(run.Clock() + seconds); }
  static std::string Shown(const platform::Ref<platform::Text>& label) { return std::string(label->text()); }

  GameRun run;
};

TEST(RunHudFormat, TheScoreIsSevenDigitsAtLeastRoundedHalvesToEven) {
  // 2.5 and 3.5 both lie halfway and go to the even neighbours 2 and 4. The eight digits of
  // 12345678 show that seven is a minimum width and not a cut.
  const std::pair<float, const char*> cases[] = {
      {123.0f, "0000123"}, {12345678.0f, "12345678"}, {2.5f, "0000002"}, {3.5f, "0000004"}, {0.0f, "0000000"},
  };
  std::array<char, 48> buffer{};
  for (const auto& [score, text] : cases) EXPECT_EQ(RunHud::FormatScore(score, buffer), text) << score;
}

TEST(RunHudFormat, TheLargestScoreStaysInsideTheBuffer) {
  std::array<char, 48> buffer{};
  const std::string_view text = RunHud::FormatScore(std::numeric_limits<float>::max(), buffer);
  EXPECT_EQ(text.size(), 39u);  // 3.4e38 written out
  EXPECT_EQ(text.substr(0, 3), "340");
}

TEST_F(RunHudTest, TheLabelsFollowTheRunState) {
  StartPlaying();
  Modules::scorePlayer = 1234.5f;
  Modules::coinPlayer = 42;
  Frame();
  // Comparing four of the seven digits accepts any score from 1000 to 1999, so points added during
  // the frame do not matter.
  EXPECT_EQ(Shown(Modules::textScorePlay).substr(0, 4), "0001");
  EXPECT_EQ(Shown(Modules::textCoinPlay), "42");
  Modules::coinPlayer = 0;
  Frame();
  EXPECT_EQ(Shown(Modules::textCoinPlay), "0");
}

TEST_F(RunHudTest, ARisingMultiplierShowsAfterTheAddedPointsEffectAFallingOneAtOnce) {
  StartPlaying();
  const int start = Modules::xPointPlayer;
  EXPECT_EQ(Shown(Modules::textXPointPlay), "x" + std::to_string(start));
  Modules::xPointPlayer = start + 2;
  Frame();
  EXPECT_EQ(Shown(Modules::textXPointPlay), "x" + std::to_string(start));
  // The extra 0.05 seconds carry the run past the delay instead of stopping right on it.
  Wait(RunHud::kRaiseShowDelay + 0.05);
  EXPECT_EQ(Shown(Modules::textXPointPlay), "x" + std::to_string(start + 2));
  Modules::xPointPlayer = start;
  Frame();
  EXPECT_EQ(Shown(Modules::textXPointPlay), "x" + std::to_string(start));
}

}  // namespace
