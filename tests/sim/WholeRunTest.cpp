// Whole runs of the real game through scenarios: from the menu into a run, the tutorial, a crash
// and its save-me offer, paid revives, declining into the first-game-over gift, pause and the
// resume countdown, the next target passing a rival, and traces that repeat exactly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "ui/frontend/MessagePauseGame.h"
#include "ui/frontend/MessageSaveMe.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/frontend/RunDialogs.h"
#include "ui/localisation/AllLanguages.h"
#include "platform/Button.h"
#include "platform/Time.h"
#include "world/runner/HeroController.h"
#include "GameRun.h"

namespace {

using platform::GameObject;

// Drives the real game through GameRun: a JSON scenario sets the starting Modules values and the
// timed inputs, RunUntil moves the game clock on, and the test then reads or changes the state
// shared in Modules, the main page and the dialogs. Several tests open alike: PlayScenario taps at
// 6.0 s, RunUntil waits for Playing until 12.0 s at the latest, and the rest is timed from the
// current clock. GameRun has to be built before the Modules objects are used. The last test starts
// the game binary twice instead and compares the two trace files.
constexpr double kMenuReady = 6.0;  // loading done, the menu shown

// Dereferences the character and its component unchecked on each call, so use it only once the
// main character exists, as it does when the menu is shown.
HeroController& Hero() { return *Modules::mainCharacter->GetComponent<HeroController>(); }
PageMainGame& Page() { return *PageMainGame::OnMainCamera(); }
// A null reference counts as not active, so a dialog that has not been made yet passes as hidden.
bool Active(const Modules::ObjectRef& ref) { return ref.Get() != nullptr && ref->activeInHierarchy(); }

// The ASSERT macros need a void function and return only from it: after a failed click the calling
// test still runs on. Click() has to return true, so a button that refuses the press is a failure
// too.
void Click(const char* name) {
  GameObject* object = GameObject::Find(name);
  ASSERT_NE(object, nullptr) << name;
  ASSERT_TRUE(object->GetComponent<platform::Button>()->Click()) << name;
}

// A scenario that skips the tutorial and taps to play once the menu is up.
std::string PlayScenario(const std::string& extraModules = "") {
  // extraModules is pasted into the modules object straight after gameGuide, so it must bring its
  // own leading comma: `, "totalKey": 10` gives {"gameGuide": "NO", "totalKey": 10}.
  return R"({"modules": {"gameGuide": "NO")" + extraModules + R"(},
             "inputs": [{"at": 6.0, "do": "tap"}],
             "trace": {"fields": ["statusGame"]}})";
}

bool Playing() { return Modules::statusGame == StatusGame::play; }

TEST(WholeRun, TheTapToPlayStartsARunFromTheMenu) {
  GameRun run(PlayScenario());
  // Stops at 5.9 s, just before the scripted tap at 6.0 s, so the menu is checked while it still
  // waits.
  run.RunUntil(kMenuReady - 0.1);
  ASSERT_EQ(Modules::statusGame, StatusGame::menu);
  ASSERT_NE(Modules::mainCharacter.Get(), nullptr) << "the menu shows the character";
  EXPECT_TRUE(Active(Page().containUIMenu));
  ASSERT_TRUE(run.RunUntil(12.0, Playing)) << "the run never started";
  EXPECT_TRUE(Active(Page().containUIPlay));
  EXPECT_FALSE(Active(Page().containUIMenu));
  EXPECT_EQ(Hero().statusHero, StatusHero::run);
  const std::string trace = run.Trace();
  // The trace holds the status as a number, so the text to look for is built from the enum, and
  // renumbering it does not break the test.
  const auto start = trace.find("\"statusGame\":" + std::to_string(static_cast<int>(StatusGame::start)));
  const auto play = trace.find("\"statusGame\":" + std::to_string(static_cast<int>(StatusGame::play)));
  EXPECT_NE(start, std::string::npos);
  // find gives the first match, so this compares the moments at which each status was first
  // traced.
  EXPECT_LT(start, play) << "start comes before play";
  // The track slides and the score grows.
  const float score = Modules::scorePlayer;
  // RunUntil takes a time on the game's clock, not a duration, so waits are written as Clock()
  // plus the seconds.
  run.RunUntil(run.Clock() + 2.0);
  EXPECT_GT(Modules::scorePlayer, score);
}

TEST(WholeRun, TheTutorialStepsThroughItsSwipesToItsEnd) {
  GameRun run(R"({"modules": {"gameGuide": "YES", "totalHeadStart": 0},
                  "inputs": [{"at": 6.0, "do": "tap"}]})");
  ASSERT_TRUE(run.RunUntil(12.0, Playing));
  EXPECT_TRUE(Active(Modules::panelGameGuide));
  EXPECT_EQ(Modules::distanceEnemy, 2);
  const char* swipes[] = {"left", "right", "up", "down"};
  // stepGuide counts from 0 and the four swipes take it to 4; it is read 1.5 s after each swipe.
  for (int step = 0; step < 4; ++step) {
    EXPECT_EQ(Modules::stepGuide, step);
    run.simulator->Swipe(swipes[step]);
    run.RunUntil(run.Clock() + 1.5);
    EXPECT_EQ(Modules::stepGuide, step + 1) << "after the " << swipes[step] << " swipe";
  }
  // The step from 4 to 5 is fed two taps on the same point. The 0.1 s between them lets frames
  // run, so they do not fall into one frame.
  run.simulator->Tap(platform::Vec2(240.0f, 400.0f));
  run.RunUntil(run.Clock() + 0.1);
  run.simulator->Tap(platform::Vec2(240.0f, 400.0f));
  run.RunUntil(run.Clock() + 0.3);
  EXPECT_EQ(Modules::stepGuide, 5);
  // The end of the tutorial turns the setting from the scenario's YES to NO, the value with which
  // the other scenarios skip the guide.
  EXPECT_EQ(Modules::gameGuide, "NO");
  // 0.3 s have already passed since the second tap, so the panel is checked 1.5 s after it.
  run.RunUntil(run.Clock() + 1.2);
  EXPECT_FALSE(Active(Modules::panelGameGuide)) << "the guide goes a second after the end";
}

TEST(WholeRun, ACrashOffersTheSaveMeDialogAfterItsDelay) {
  GameRun run(PlayScenario());
  ASSERT_TRUE(run.RunUntil(12.0, Playing));
  run.RunUntil(run.Clock() + 1.0);
  // The crash is reported to the hero directly instead of steering into a barrier, so its moment
  // is known exactly.
  Hero().ColliderWithBarrier(TypeFalling::front);
  const double crash = run.Clock();
  EXPECT_EQ(Hero().statusHero, StatusHero::fallA);
  // Both checks count from the saved crash time: still hidden at 0.9 s and shown at 1.2 s pins the
  // delay between the two.
  run.RunUntil(crash + 0.9);
  EXPECT_FALSE(Active(Modules::mesSaveMeBox)) << "too early";
  run.RunUntil(crash + 1.2);
  EXPECT_TRUE(Active(Modules::mesSaveMeBox));
  EXPECT_EQ(Modules::mesSaveMeBox->GetComponent<MessageSaveMe>()->textKey->text(), "1");
}

TEST(WholeRun, RevivesCostOneKeyThenTwo) {
  GameRun run(PlayScenario(R"(, "totalKey": 10)"));
  ASSERT_TRUE(run.RunUntil(12.0, Playing));
  // Both rounds belong to one run, since the price rises from one revive to the next: 10 keys
  // become 9, then 7.
  for (const int price : {1, 2}) {
    run.RunUntil(run.Clock() + 1.0);
    const int keys = Modules::totalKey;
    Hero().ColliderWithBarrier(TypeFalling::front);
    ASSERT_TRUE(run.RunUntil(run.Clock() + 3.0, [] { return Active(Modules::mesSaveMeBox); }));
    auto& offer = *Modules::mesSaveMeBox->GetComponent<MessageSaveMe>();
    EXPECT_EQ(offer.textKey->text(), std::to_string(price));
    run.RunUntil(run.Clock() + 0.2);
    offer.ButtonSaveMeClick();
    EXPECT_EQ(Modules::totalKey, keys - price);
    // The next round needs a running hero to crash, so play must be back before the loop goes on.
    ASSERT_TRUE(run.RunUntil(run.Clock() + 5.0, Playing)) << "the revive returns to play";
  }
}

TEST(WholeRun, DecliningGivesTheFirstGameOverGiftOnceThenTheRunEnds) {
  // bonusFirst 0 marks the gift as not yet given; giving it sets the value to 1.
  GameRun run(PlayScenario(R"(, "bonusFirst": 0, "totalCoin": 100)"));
  ASSERT_TRUE(run.RunUntil(12.0, Playing));
  run.RunUntil(run.Clock() + 1.0);
  Hero().ColliderWithBarrier(TypeFalling::back);
  ASSERT_TRUE(run.RunUntil(run.Clock() + 3.0, [] { return Active(Modules::mesSaveMeBox); }));
  // A click outside the panel declines the offer. No frame runs before the checks below, so the
  // dialog must close and the gift arrive within this call.
  Modules::mesSaveMeBox->GetComponent<MessageSaveMe>()->PanelOutsideClick();
  EXPECT_FALSE(Active(Modules::mesSaveMeBox));
  EXPECT_TRUE(Active(Modules::bonusFirstBox));
  EXPECT_EQ(Modules::bonusFirst, 1);
  // The gift adds 5000 coins to the scenario's 100.
  EXPECT_EQ(Modules::totalCoin, 5100);
  EXPECT_FALSE(Active(Modules::containHighScore) || Active(Modules::containAchievement))
      << "the end pages wait for the gift dialog";
  Modules::bonusFirstBox->GetComponent<MessageBonusFirst>()->ButtonCloseBox();
  run.RunUntil(run.Clock() + 3.0);
  // Either page may be the one that opens after a run, so one of the two is enough here, while
  // above neither may be shown.
  EXPECT_TRUE(Active(Modules::containHighScore) || Active(Modules::containAchievement));
}

TEST(WholeRun, TooFewKeysOpenTheBuyKeysDialogAndAFailedApplyEndsTheRun) {
  // With bonusFirst already 1 the gift dialog does not come between the end of the run and its
  // pages.
  GameRun run(PlayScenario(R"(, "totalKey": 0, "bonusFirst": 1)"));
  ASSERT_TRUE(run.RunUntil(12.0, Playing));
  run.RunUntil(run.Clock() + 1.0);
  Hero().ColliderWithBarrier(TypeFalling::front);
  ASSERT_TRUE(run.RunUntil(run.Clock() + 3.0, [] { return Active(Modules::mesSaveMeBox); }));
  run.RunUntil(run.Clock() + 0.2);
  // With 0 keys against a price of 1 the press opens the key dialog at once instead of reviving.
  Modules::mesSaveMeBox->GetComponent<MessageSaveMe>()->ButtonSaveMeClick();
  ASSERT_TRUE(Active(Modules::mesNotEnoughKey));
  // The expected text comes from the game's own table in the language in use, followed by the
  // price of 1, so a change of wording does not break the test.
  EXPECT_EQ(Page().textNeedKeys->text(),
            localisation::Text(localisation::AllLanguages::Get().playKeyNeed, Modules::indexLanguage) + " 1");
  EXPECT_EQ(Page().textTotalKeySave->text(), "0");
  // Nothing was bought, so totalKey is still 0. Closing the dialog and ending the game both happen
  // inside this call.
  Modules::mesNotEnoughKey->GetComponent<MessageBuyKeys>()->ButtonApply();
  EXPECT_FALSE(Active(Modules::mesNotEnoughKey));
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  run.RunUntil(run.Clock() + 3.0);
  EXPECT_TRUE(Active(Modules::containHighScore) || Active(Modules::containAchievement)) << "the run has ended";
}

TEST(WholeRun, TheRatePromptIsOfferedFromTheThirdLaunchUntilTheGameIsRated) {
  struct Case {
    int launches;
    int rated;
    bool offered;
  };
  // Only the unrated game with five launches gets the prompt; one launch is too few, and a rated
  // game is not asked however often it was started.
  for (const Case& c : {Case{5, 0, true}, Case{1, 0, false}, Case{5, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.launches) + " launches, rated " + std::to_string(c.rated));
    GameRun run(R"({"modules": {"gameGuide": "NO", "clickRate": )" + std::to_string(c.rated) +
                R"(}, "settings": {"SaveTotalUseGame": )" + std::to_string(c.launches) + "}}");
    // No tap is scripted, so the game stays in the menu. Running to 10 s without a prompt is the
    // expected result in two cases, so the outcome is kept, not asserted. The page may not exist
    // yet in early frames, hence the null check.
    const bool shown = run.RunUntil(10.0, [] {
      const PageMainGame* page = PageMainGame::OnMainCamera();
      return page != nullptr && Active(page->rateBox);
    });
    EXPECT_EQ(shown, c.offered);
    // Closing can be tested only where the prompt came; the other cases end here and the loop goes
    // on.
    if (!shown) continue;
    auto& prompt = *Page().rateBox->GetComponent<MessageRate>();
    EXPECT_EQ(prompt.textTitle->text(), localisation::Text(localisation::AllLanguages::Get().menuRate, 0));
    prompt.ButtonCloseClick();
    run.RunUntil(run.Clock() + 0.5);
    EXPECT_FALSE(Active(Page().rateBox));
  }
}

TEST(WholeRun, AScenarioCallsModulesOperationsByNameWithTheirArguments) {
  GameRun run(R"({"modules": {"gameGuide": "NO", "totalCoin": 10},
                  "inputs": [{"at": 7, "do": "modules", "operation": "BonusMissionsChallenge", "args": [0, "Mission", 500]},
                             {"at": 7, "do": "modules", "operation": "BonusMissionsChallenge", "args": [1]},
                             {"at": 7, "do": "modules", "operation": "NoSuchOperation"}]})");
  run.RunUntil(7.5);
  // Only the first call may take effect: 10 + 500 = 510. The other two must leave the coins alone.
  EXPECT_EQ(Modules::totalCoin, 510);
  EXPECT_TRUE(Modules::panelBonus->activeSelf()) << "the reward panel is shown";
  EXPECT_EQ(run.simulator->failedInputs(), 2) << "a wrong argument count and an unknown operation are refused";
}

TEST(WholeRun, PauseStopsTheRunAndTheResumeCountsThreeTwoOne) {
  GameRun run(PlayScenario());
  ASSERT_TRUE(run.RunUntil(12.0, Playing));
  Click("ButtonPause");
  EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
  const float score = Modules::scorePlayer;
  // The clock that RunUntil follows goes on at time scale 0, so a full second of frames passes
  // through the paused game.
  run.RunUntil(run.Clock() + 1.0);
  EXPECT_EQ(Modules::scorePlayer, score) << "nothing moves while paused";
  Click("ButtonResume");
  GameObject* countdown = Page().mesCountTime.Get();
  ASSERT_TRUE(countdown->activeInHierarchy());
  std::string shown;
  // The countdown plays while the time scale is still 0 and its end sets the scale back. The 30.0
  // is a point on the clock that ends the loop if time never restarts.
  while (platform::Time::TimeScale() == 0.0f && run.Clock() < 30.0) {
    run.RunUntil(run.Clock() + 0.1);
    for (const auto& child : countdown->children())
      if (auto* number = child->GetComponent<UpdateCountTime>()) {
        const std::string digit = std::to_string(number->timeBegin);
        // Polling each 0.1 s sees the same number many times, so one is added only when it differs
        // from the last: 3, 3, 2, 2, 1 gives "321".
        if (shown.empty() || shown.back() != digit.back()) shown += digit;
      }
  }
  EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
  // Only the first three characters are compared, so a value seen after the 1 does not matter.
  EXPECT_EQ(shown.substr(0, 3), "321");
  EXPECT_FALSE(countdown->activeInHierarchy());
}

TEST(WholeRun, TheNextTargetIsARivalThatTheRunPasses) {
  GameRun run(PlayScenario());
  run.RunUntil(kMenuReady - 0.5);
  // The three lists run in parallel, one entry each for the rival. They are filled at 5.5 s,
  // before the tap starts the run that picks its target from them.
  Modules::fbHighScore = {40.0f};
  Modules::fbNameEnemy = {"Ilse"};
  Modules::fbAvatarEnemy = {"Null"};
  ASSERT_TRUE(run.RunUntil(12.0, Playing));
  run.RunUntil(run.Clock() + 1.5);
  ASSERT_TRUE(Active(Modules::panelHighScoreNow));
  auto* name = Modules::panelHighScoreNow->FindDescendant("TextHighScore")->GetComponent<platform::Text>();
  EXPECT_EQ(name->text(), "ILSE");
  EXPECT_FLOAT_EQ(Modules::totalScoreNow, 40.0f);
  // 45 lies clearly beyond the rival's 40, and the half second after it gives the game frames in
  // which to update the list.
  ASSERT_TRUE(run.RunUntil(run.Clock() + 30.0, [] { return Modules::scorePlayer > 45.0f; }));
  run.RunUntil(run.Clock() + 0.5);
  EXPECT_TRUE(Modules::fbHighScore.empty()) << "the rival passed leaves the list";
}

// Two runs of the game binary with the same seed, scenario and a fresh profile each write the same
// trace, byte for byte (the bot plays, so lanes, jumps, pickups and crashes all take part).
TEST(WholeRun, TheSameSeedAndScenarioGiveTheSameTrace) {
  testing_support::TempFolder folder;
  const std::filesystem::path scenario = folder.Path() / "bot.json";
  std::ofstream(scenario) << R"({"modules": {"gameGuide": "NO"},
      "trace": {"fields": ["scorePlayer", "coinPlayer", "hero.position", "hero.lane", "hero.statusHero",
                           "hero.mesAniRunNow", "pursuer.position"], "every": 20}})";
  std::string traces[2];
  for (int run = 0; run < 2; ++run) {
    const std::filesystem::path trace = folder.Path() / ("trace" + std::to_string(run) + ".jsonl");
    // Each run has its own profile, as anything saved by the first would change the start of the
    // second.
    const std::filesystem::path profile = folder.Path() / ("profile" + std::to_string(run));
    // ALSOFT_DRIVERS=null lets OpenAL Soft run without a sound device. The single quotes keep
    // paths with spaces whole in the shell.
    const std::string command = std::string("ALSOFT_DRIVERS=null '") + TRUNDELO_BINARY +
                                "' --headless --seed 7 --seconds 45 --bot --scenario '" + scenario.string() +
                                "' --trace '" + trace.string() + "' --profile '" + profile.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(trace);
    traces[run].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Two empty traces would be equal as well, so the size and the play event first show that there
  // is something to compare.
  EXPECT_GT(traces[0].size(), 1000u);
  EXPECT_NE(traces[0].find("\"event\":\"statusGame\",\"statusGame\":2"), std::string::npos) << "the bot played";
  // Report the first line that differs, not the whole trace.
  std::istringstream a(traces[0]), b(traces[1]);
  std::string lineA, lineB;
  for (int line = 1; std::getline(a, lineA); ++line) {
    ASSERT_TRUE(std::getline(b, lineB)) << "the second trace ends at line " << line;
    ASSERT_EQ(lineA, lineB) << "line " << line;
  }
  // The loop ends with the first trace, so extra lines in the second show only here.
  EXPECT_FALSE(std::getline(b, lineB)) << "the second trace is longer";
}

}  // namespace
