// Mission items and challenge letters taken by the runner: progress on the run's panels, letters
// only in order, completion with its saves and reward, and the challenge panel hiding itself.
#include <gtest/gtest.h>

#include "ui/progression/ModulesMissions.h"
#include "progression/RunPanelsScene.h"
#include "runner/PowerUpsFixture.h"

namespace {

using namespace platform;
using poweruptest::PowerUpsFixture;

// Feeds mission and letter pickups to the runner and follows them into the counters, the panels
// and the saved values. A record has to be accepted first: it is written to Modules, and the
// matching reset prepares the run's progress from it. Pickups then go through RunFunctionItem, and
// the last one needed completes the record, which moves from the current field to the old one and
// grants its reward. The panels are built per test, while the progress lives in the static Modules
// fields.
class PowerUpMissionsTest : public PowerUpsFixture {
 protected:
  PowerUpMissionsTest() : panels(runpanels::BuildRunPanels()) {
    // The mission below is of item kind 2, used as an index, so the list needs at least three
    // entries. Each has its own sprite, so the icon check can tell them apart.
    for (int i = 0; i < 3; ++i) Modules::listMissions.push_back({std::make_shared<Sprite>(), {}});
  }
  void AcceptMission(const char* record) {
    Modules::dataMissionsUse = record;
    Modules::ResetMissions();
  }
  void AcceptChallenge(const char* record) {
    // The record goes in before the reset, which splits its word into the required letters: CAT
    // gives three entries.
    Modules::dataChallengeUse = record;
    Modules::ResetChallenge();
  }
  void TakeLetter(int index, const char* letter) {
    // A letter pickup passes its position and text through these two fields and not as arguments,
    // so they must be set before the call.
    hero->indexChallenge = index;
    hero->valueChallenge = letter;
    hero->RunFunctionItem(TypeItems::challenge, 0.0f, false);
  }
  std::string MissionText() const {
    // The label is nested: an outer object holds a child of the same name, and the child carries
    // the text.
    return panels.missions->FindChild("TextMissions")->FindChild("TextMissions")->GetComponent<Text>()->text();
  }

  runpanels::RunPanels panels;
};

TEST_F(PowerUpMissionsTest, AMissionOfThreeNeedsThreePickupsThenGrantsItsRewardAndIsStoredAsDone) {
  const char* record = "7;Collect;2;3;1;5";  // item kind 2, three of them, five keys
  AcceptMission(record);
  Modules::newMissions = true;
  Modules::totalKey = 10;
  hero->RunFunctionItem(TypeItems::missions, 0.0f, false);
  hero->RunFunctionItem(TypeItems::missions, 0.0f, false);
  EXPECT_EQ(Modules::runItemMissions, 2);
  EXPECT_TRUE(panels.missions->activeSelf());
  EXPECT_EQ(MissionText(), "2/3");
  EXPECT_EQ(panels.missions->FindChild("IconMissions")->GetComponent<Image>()->sprite, Modules::listMissions[2].icon);
  EXPECT_EQ(Modules::totalKey, 10);

  // The third of three completes the mission: the keys go from 10 to 10 + 5 = 15, and the record
  // moves to the old slot both in memory and in the save.
  hero->RunFunctionItem(TypeItems::missions, 0.0f, false);
  EXPECT_FALSE(Modules::newMissions);
  EXPECT_EQ(Modules::dataMissionsOld, record);
  EXPECT_EQ(Modules::dataMissionsUse, "");
  EXPECT_EQ(Stored("SaveDataMissionsOld"), record);
  EXPECT_EQ(Stored("SaveDataMissions"), "");
  EXPECT_FALSE(panels.missions->activeSelf());
  EXPECT_EQ(Modules::totalKey, 15);
  EXPECT_EQ(Stored("SaveKey"), "15");
  EXPECT_TRUE(panels.bonus->activeSelf());
  EXPECT_EQ(panels.bonusAmount->text(), "x5");
}

TEST_F(PowerUpMissionsTest, WithoutAnAcceptedMissionAPickupShowsNothing) {
  hero->RunFunctionItem(TypeItems::missions, 0.0f, false);
  // The counter rises even without a mission; only the panels stay closed.
  EXPECT_EQ(Modules::runItemMissions, 1);
  EXPECT_FALSE(panels.missions->activeSelf());
  EXPECT_FALSE(panels.bonus->activeSelf());
}

TEST_F(PowerUpMissionsTest, LettersCountOnlyInOrderAndThePanelHidesTwoSecondsAfterEach) {
  AcceptChallenge("3;Word;CAT;0;250,251");
  ASSERT_EQ(Modules::listTextRequire.size(), 3u);
  // With nothing collected yet only position 0 is accepted, so position 1 is ignored and does not
  // open the panel either.
  TakeLetter(1, "A");  // placed before the C was taken
  EXPECT_TRUE(Modules::listTextColect.empty());
  EXPECT_FALSE(panels.challenge->activeSelf());

  TakeLetter(0, "C");
  EXPECT_EQ(Modules::listTextColect, (std::vector<std::string>{"C"}));
  EXPECT_TRUE(panels.challenge->activeSelf());
  EXPECT_EQ(panels.challengeContent->children().size(), 3u) << "one text per letter";
  Frames(95);  // 1.9 s
  EXPECT_TRUE(panels.challenge->activeSelf());
  Frames(10);  // 2.1 s
  EXPECT_FALSE(panels.challenge->activeSelf());

  // One letter is held, so position 1 is due next and a second C at position 0 adds nothing.
  TakeLetter(0, "C");  // the same position again
  EXPECT_EQ(Modules::listTextColect.size(), 1u);
}

TEST_F(PowerUpMissionsTest, TheLastLetterCompletesTheChallengeWithItsReward) {
  const char* record = "3;Word;OK;0;250,251";
  AcceptChallenge(record);
  Modules::newChallenge = true;
  Modules::totalCoin = 0;
  TakeLetter(0, "O");
  TakeLetter(1, "K");
  EXPECT_FALSE(Modules::newChallenge);
  EXPECT_EQ(Modules::dataChallengeOld, record);
  EXPECT_EQ(Modules::dataChallengeUse, "");
  EXPECT_EQ(Stored("SaveDataChallengeOld"), record);
  // No frame has run since the last letter, so completion closes the panel itself without waiting
  // for the two-second timer.
  EXPECT_FALSE(panels.challenge->activeSelf());
  EXPECT_EQ(Modules::totalCoin, 200) << "250 coins are granted as 200";
  EXPECT_EQ(panels.bonusAmount->text(), "x200");
}

}  // namespace
