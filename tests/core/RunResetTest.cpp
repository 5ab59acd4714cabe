// The run reset: the run's fields back to their start values, the kept ones untouched, and its
// scene steps (panels, rival list, tutorial prompt, in-run buttons and panels, ride stream).
#include <gtest/gtest.h>

#include <string>

#include "core/LifecycleScene.h"
#include "session/ModulesLifecycle.h"

namespace lifecycle_test {
namespace {

// ResetGame works in a fixed order that these tests rely on: first the run's fields, then the
// cracked glass, the rival list and the rival view panel, later the tutorial prompt and the
// clearing of the last run's buttons and messages. The fixture adds nothing to LifecycleScene,
// whose scene starts out dirty, with panels open, children in the containers and "Double tap" as
// the guide text. The tests can therefore tell a step that ran from one that did not.
class RunResetTest : public LifecycleScene {};

// All values are texts, so a single table can hold flags, numbers and the game status and pass
// them through the field registry.
struct FieldCase {
  const char* name;
  const char* dirty;     // the value a run leaves
  const char* expected;  // after the reset
};

TEST_F(RunResetTest, RunFieldsGoBackToTheirStartAndKeptOnesStay) {
  // The status is set by name, "over", but read back as a number, so its expected text is "0". In
  // the kept rows both texts are the same, because the value the run left must survive.
  const FieldCase cases[] = {
      {"statusGame", "over", "0"},           {"startBonusRoad", "true", "false"},
      {"speedGame", "1.37", "0.78"},         {"speedAddMoreUse", "0.5", "1"},
      {"coinPlayer", "321", "0"},            {"scorePlayer", "4567.5", "0"},
      {"xPointPlayer", "6", "1"},            {"numberXpoint", "4", "1"},
      {"useSkis", "true", "false"},          {"usePower", "true", "false"},
      {"useMagnet", "true", "false"},        {"useRocket", "true", "false"},
      {"useJumper", "true", "false"},        {"useXPoint", "true", "false"},
      {"useCable", "true", "false"},         {"useBonus", "true", "false"},
      {"allowUseHoverbike", "false", "true"}, {"distanceEnemy", "0", "1"},
      {"timeSaveMe", "3", "0"},              {"totalMysteryBox", "2", "0"},
      {"pitchCoin", "0.79", "0.95"},         {"oldTime", "12.5", "0"},
      {"showScorePlay", "true", "false"},    {"runGameOverEffect", "true", "false"},
      {"getPointFirst", "true", "false"},    {"startViewOnline", "true", "false"},
      // kept by the reset
      {"autoTapPlay", "true", "true"},       {"runAffterDownBonus", "true", "true"},
      {"nextPageOpenBox", "ShopItems", "ShopItems"}, {"totalScoreNow", "900", "900"},
      {"totalCoin", "77", "77"},             {"totalKey", "5", "5"},
      {"totalScore", "1234", "1234"},        {"indexRunTerrain", "4", "4"},
  };
  // All fields are changed before the single reset. The assertion stops the test on an unknown
  // name or a refused text, which would make that row meaningless.
  for (const FieldCase& c : cases) ASSERT_TRUE(Modules::SetFieldText(c.name, c.dirty)) << c.name;
  Modules::ResetGame();
  for (const FieldCase& c : cases) EXPECT_EQ(Modules::GetFieldText(c.name), c.expected) << c.name;
  // Confirms through the typed field that the "0" in the table is the menu state.
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST_F(RunResetTest, ScenePartHidesPanelsRestartsRivalsAndClearsTheLastRun) {
  // The three lists describe the same rivals by position, so they are filled to equal length and
  // must be emptied together.
  Modules::fbNameEnemy = {"Ann", "Bo"};
  Modules::fbAvatarEnemy = {"Null", "Null"};
  Modules::fbHighScore = {900.0f, 500.0f};
  rivals->statusPost = true;
  Modules::ResetGame();

  for (GameObject* panel : panels) EXPECT_FALSE(panel->activeSelf()) << panel->name();
  EXPECT_FALSE(rivals->statusPost);
  EXPECT_TRUE(Modules::fbNameEnemy.empty());
  EXPECT_TRUE(Modules::fbAvatarEnemy.empty());
  EXPECT_TRUE(Modules::fbHighScore.empty());
  for (const auto& coin : stream->listCoins) EXPECT_FALSE(coin->activeSelf()) << coin->name();
  for (const auto& item : stream->listItems) EXPECT_FALSE(item->activeSelf()) << item->name();

  // The reset only marks the children for destruction, so they are still listed here. This must be
  // checked before the frame below, after which the loops would find no children and pass without
  // testing anything.
  for (const auto& child : containButtonBuy->children()) EXPECT_TRUE(child->destroyPending());
  for (const auto& child : containMesItems->children()) EXPECT_TRUE(child->destroyPending());
  // Running one frame carries out the pending destructions, so the child counts drop to zero only
  // now.
  engine.Frame(0.02f);
  EXPECT_EQ(containButtonBuy->transform().childCount(), 0);
  EXPECT_EQ(containMesItems->transform().childCount(), 0);
}

TEST_F(RunResetTest, TutorialShowsItsFirstPrompt) {
  Modules::gameGuide = "YES";
  // A step left over from an earlier tutorial; the reset must go back to step 0 and not resume at
  // 4.
  Modules::stepGuide = 4;
  Modules::ResetGame();
  EXPECT_EQ(Modules::stepGuide, 0);
  for (const auto& child : guide->children()) EXPECT_TRUE(child->activeSelf()) << child->name();
  EXPECT_EQ(guideText->text(), "Swipe left");
  const platform::Vec3 arrow = guideArrow->transform().eulerAngles();
  EXPECT_NEAR(glm::length(arrow), 0.0f, 1e-3f);
  EXPECT_FALSE(guideIcon->enabled());
}

TEST_F(RunResetTest, CompletedTutorialLeavesTheGuideAlone) {
  Modules::gameGuide = "NO";
  Modules::stepGuide = 6;
  Modules::ResetGame();
  EXPECT_EQ(Modules::stepGuide, 6);
  for (const auto& child : guide->children()) EXPECT_FALSE(child->activeSelf()) << child->name();
  // Still the scene's initial text: with gameGuide at "NO", the reset touches neither the step nor
  // the prompt.
  EXPECT_EQ(guideText->text(), "Double tap");
  EXPECT_TRUE(guideIcon->enabled());
}

TEST_F(RunResetTest, AcceptedMissionAndChallengeStartOver) {
  // The parts are separated by semicolons. The third, 3, becomes the mission's index and the
  // fourth, 25, its target, while the progress of 11 set next must fall to 0.
  Modules::dataMissionsUse = "7;x;3;25;1;2";
  Modules::runItemMissions = 11;
  // The third part, "RUN", is split into the single letters the player has to collect; the letters
  // already found are dropped.
  Modules::dataChallengeUse = "4;y;RUN;2;5,5";
  Modules::listTextColect = {"R", "U"};
  Modules::ResetGame();
  EXPECT_EQ(Modules::runItemMissions, 0);
  EXPECT_EQ(Modules::indexItemMissions, 3);
  EXPECT_EQ(Modules::totalItemMissions, 25);
  EXPECT_EQ(Modules::listTextRequire, (Modules::StringList{"R", "U", "N"}));
  EXPECT_TRUE(Modules::listTextColect.empty());
  EXPECT_EQ(Modules::totalBonusChallenge, 5);
}

TEST_F(RunResetTest, CrackedGlassIsOptional) {
  GameObject::DestroyImmediate(Modules::panelCrackGlass.Get());
  EXPECT_NO_THROW(Modules::ResetGame());
  EXPECT_TRUE(Modules::containMesItems->children().front()->destroyPending());  // the reset ran past the panels
}

TEST_F(RunResetTest, MissingPanelStopsTheResetWhereItIsMet) {
  Modules::gameGuide = "YES";
  Modules::fbNameEnemy = {"Ann"};
  Modules::panelViewEnemy.Reset();
  // There is no rollback: the steps before the missing panel keep their effect and those after it
  // do not run. Changing the order of steps in ResetGame changes which of the checks below hold.
  EXPECT_THROW(Modules::ResetGame(), platform::ContentError);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);       // the fields: done
  EXPECT_FALSE(Modules::panelCrackGlass->activeSelf());  // the cracked glass: done
  EXPECT_TRUE(Modules::fbNameEnemy.empty());              // the rival list: done
  EXPECT_EQ(guideText->text(), "Double tap");             // the tutorial prompt: not reached
  EXPECT_FALSE(Modules::containMesItems->children().front()->destroyPending());  // the last run's panels: not reached
}

TEST_F(RunResetTest, RivalHolderWithoutItsComponentIsAContentError) {
  GameObject::DestroyImmediate(rivals->gameObject());
  // The holder reference is valid again but its object lacks the rival list component, so the
  // error comes from the missing component and not from an empty reference. Unlike the cracked
  // glass, this component is required.
  Modules::listResources = GameObject::Create("ListResources");
  EXPECT_THROW(Modules::ResetGame(), platform::ContentError);
}

}  // namespace
}  // namespace lifecycle_test
