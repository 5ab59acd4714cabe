// The bot plays a fresh profile as a new player would: it follows the tutorial's prompts through
// every lesson, and goes through the pages that end a run by taps to the next run.
#include <gtest/gtest.h>

#include "sim/GameRun.h"

namespace {

TEST(BotTutorialTest, AFreshProfileIsTaughtAndTheNextRunStartsFromTheResultsPage) {
  // Seed 7: the bot's first run ends after a minute, so the pages that end it come soon.
  const sim::BotOptions options;
  GameRun game("{}", 7, &options);
  ASSERT_TRUE(game.RunUntil(60.0, [] { return Modules::gameGuide == "NO"; }))
      << "the tutorial stayed at step " << Modules::stepGuide;
  ASSERT_TRUE(game.RunUntil(200.0, [&] { return game.player->runsStarted() >= 2; }))
      << "no second run: the pages that end a run were not left (state " << static_cast<int>(Modules::statusGame)
      << ", results page " << Modules::containAchievement->activeSelf() << ", new best "
      << Modules::containHighScore->activeSelf() << ", boxes " << Modules::containOpenBox->activeSelf() << ", runs "
      << game.player->runSeconds().size() << ")";
}

}  // namespace
