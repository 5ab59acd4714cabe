// The runner, the pursuer and the police car are kept from one run to the next and reset in
// place: the second run of a game starts from exactly the state the first run of a new game
// starts from, object by object and field by field, and the end of a run makes none of them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/PhysicsComponents.h"
#include "sim/GameRun.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/online/PageAchievement.h"
#include "ui/online/PageCharacter.h"
#include "world/rivals/EnemyController.h"
#include "world/runner/HeroController.h"

namespace {

using platform::GameObject;

std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", value);
  return buffer;
}

std::string Vector(platform::Vec3 v) { return "(" + Number(v.x) + " " + Number(v.y) + " " + Number(v.z) + ")"; }
std::string Quaternion(platform::Quat q) {
  return "(" + Number(q.w) + " " + Number(q.x) + " " + Number(q.y) + " " + Number(q.z) + ")";
}

void DescribeComponent(const platform::Component& component, std::ostringstream& out, bool world) {
  out << "  " << component.TypeName() << " enabled=" << component.enabled();
  if (const auto* body = dynamic_cast<const platform::Rigidbody*>(&component))
    out << " velocity=" << Vector(body->velocity()) << " angular=" << Vector(body->angularVelocity())
        << " kinematic=" << body->isKinematic << " gravity=" << body->useGravity << " sleeping=" << body->IsSleeping();
  if (const auto* collider = dynamic_cast<const platform::Collider*>(&component))
    out << " trigger=" << collider->isTrigger << " center=" << Vector(collider->center)
        << " bounds=" << (world ? Vector(collider->bounds().center) : "") << Vector(collider->bounds().extents)
        << " body=" << (collider->attachedRigidbody() != nullptr);
  if (const auto* animation = dynamic_cast<const platform::Animation*>(&component)) {
    for (const char* clip : {"Idle", "Run", "Jump", "Roll", "OhNo"})
      if (const platform::AnimationState* state = animation->State(clip))
        out << " " << clip << "=" << state->isPlaying() << "/" << Number(state->time()) << "/" << Number(state->weight());
    out << " playing=" << animation->IsPlaying();
  }
  if (const auto* animator = dynamic_cast<const platform::Animator*>(&component))
    out << " state=" << animator->currentStateName() << "/" << Number(animator->stateTime());
  out << "\n";
}

// Every object of the hierarchy (path, flags, local pose) and every component with its state.
// The police car stands on the track's first segment, whose height differs from run to run:
// its local poses are compared, not its world ones.
void Describe(const GameObject& object, const std::string& path, std::ostringstream& out, bool world) {
  // The police car's looping clip moves its body for as long as the menu was shown, which
  // differs between a first and a later run: that one pose is left out.
  const bool animatedByLoop = !world && object.name() == "body";
  out << path << " active=" << object.activeSelf() << "/" << object.activeInHierarchy() << " layer=" << object.layer()
      << " tag=" << object.tag() << " position=" << (animatedByLoop ? "" : Vector(object.transform().localPosition))
      << " rotation=" << Quaternion(object.transform().localRotation) << " scale=" << Vector(object.transform().localScale);
  if (world) out << " world=" << Vector(object.transform().position());
  out << "\n";
  for (const auto& component : object.components()) DescribeComponent(*component, out, world);
  for (const auto& child : object.children()) Describe(*child, path + "/" + child->name(), out, world);
}

std::vector<std::string> Lines(const GameObject* object, bool world = true) {
  std::ostringstream out;
  if (object != nullptr) Describe(*object, object->name(), out, world);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The runner's controller: its plain parts compared whole, its own fields as text.
struct RunnerState {
  HeroLanes lanes;
  HeroJumps jumps;
  HeroContacts contacts;
  HeroGear gear;
  HeroClips clips;
  std::string fields;
};

RunnerState RunnerStateOf(const HeroController& hero) {
  std::ostringstream out;
  out << "statusHero=" << static_cast<int>(hero.statusHero) << " onlyShowMenu=" << hero.onlyShowMenu
      << " idHero=" << hero.idHero << " codeBody=" << hero.codeBody << " numSpeedAct=" << Number(hero.numSpeedAct)
      << " timeFlying=" << Number(hero.timeFlying) << " runTimeFlying=" << Number(hero.runTimeFlying)
      << " speedFlying=" << Number(hero.speedFlying) << " isFlying=" << hero.isFlying
      << " mesFlyBalloon=" << hero.mesFlyBalloon << " hideMeshBonus=" << hero.hideMeshBonus
      << " overBonusRoad=" << hero.overBonusRoad << " balloon=" << (hero.myHotAirBalloon.Get() != nullptr)
      // References inside the runner point into the runner itself.
      << " colliderInside=" << (hero.myCollider->transform().parent() == &hero.transform())
      << " probeInside=" << (hero.pointCheckRay->transform().parent() == &hero.transform());
  RunnerState state{hero, hero, hero, hero, hero, {}};
  // Handles and object identities differ from game to game: what they point to is compared.
  out << " aniHeroInside=" << (hero.aniHero.Get() == hero.gameObject()->GetComponent<platform::Animation>())
      << " mySkis=" << (hero.mySkis.Get() != nullptr ? hero.mySkis->name() : "-")
      << " skisNow=" << (hero.skisNow.Get() != nullptr) << " skisHide=" << (hero.skisHide.Get() != nullptr)
      << " bumped=" << hero.listCollCheck.size() << " itemCamera=" << (hero.itemCamera.Get() != nullptr)
      << " standsOnSomething=" << (hero.checkEnterExitCol != 0);
  state.clips.aniHero.Reset();
  state.gear.mySkis.Reset();
  state.gear.skisNow.Reset();
  state.gear.skisHide.Reset();
  state.contacts.listCollCheck.clear();
  state.contacts.itemCamera.Reset();
  state.contacts.checkEnterExitCol = 0;
  state.fields = out.str();
  return state;
}

std::string PursuerStateOf(const EnemyController& enemy) {
  std::ostringstream out;
  out << "now=" << static_cast<int>(enemy.mesRunAniNow) << " old=" << static_cast<int>(enemy.mesRunAniOld)
      << " detal=" << Vector(enemy.detalPoint) << " distance=" << enemy.oldDistanceEnemy
      << " moving=" << enemy.mesMoveNearFar << " over=" << enemy.overGame << " newPoint=" << Vector(enemy.pointNewEnemy)
      << " speed=" << Number(enemy.speedMove) << " sight=" << enemy.sightCheckMove;
  return out.str();
}

// What the test compares at the first frame of a run.
struct StartState {
  const GameObject* runner = nullptr;
  const GameObject* pursuer = nullptr;
  const GameObject* car = nullptr;
  std::vector<std::string> objects[3];
  RunnerState runnerState;
  std::string pursuerState;
};

StartState Capture() {
  StartState state;
  const PageMainGame* page = PageMainGame::OnMainCamera();
  if (page == nullptr) return state;
  state.runner = Modules::mainCharacter.Get();
  state.pursuer = page->createEnemyLeft.Get();
  state.car = page->carPolice.Get();
  state.objects[0] = Lines(state.runner);
  state.objects[1] = Lines(state.pursuer);
  state.objects[2] = Lines(state.car, false);
  if (state.runner != nullptr) state.runnerState = RunnerStateOf(*state.runner->GetComponent<HeroController>());
  if (state.pursuer != nullptr) state.pursuerState = PursuerStateOf(*state.pursuer->GetComponent<EnemyController>());
  return state;
}

// The first frame of play of run `run` (1 the first).
StartState PlayToStartOfRun(GameRun& game, int run) {
  const bool reached = game.RunUntil(900.0, [&] {
    return game.player->runsStarted() >= run && Modules::statusGame == StatusGame::play;
  });
  EXPECT_TRUE(reached) << "run " << run << " did not start";
  return Capture();
}

const sim::BotOptions kBot{};
constexpr const char* kScenario = R"({"modules": {"gameGuide": "NO"}})";

// Two runs in one game, the bot playing, against a new game's first run, at the first frame of
// play.
TEST(KeptCharactersTest, TheSecondRunStartsAsTheFirstRunOfANewGame) {
  StartState second;
  {
    GameRun played(kScenario, 7, &kBot);
    const StartState first = PlayToStartOfRun(played, 1);
    second = PlayToStartOfRun(played, 2);
    // Kept: the same objects again, not new copies.
    EXPECT_EQ(second.runner, first.runner);
    EXPECT_EQ(second.pursuer, first.pursuer);
    EXPECT_EQ(second.car, first.car);
  }
  GameRun fresh(kScenario, 7, &kBot);
  const StartState start = PlayToStartOfRun(fresh, 1);
  const char* names[3] = {"runner", "pursuer", "police car"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(start.objects[i].empty()) << names[i];
    ASSERT_EQ(second.objects[i].size(), start.objects[i].size()) << names[i] << ": objects and components";
    for (std::size_t line = 0; line < start.objects[i].size(); ++line)
      EXPECT_EQ(second.objects[i][line], start.objects[i][line]) << names[i] << ", line " << line;
  }
  EXPECT_TRUE(second.runnerState.lanes == start.runnerState.lanes);
  EXPECT_TRUE(second.runnerState.jumps == start.runnerState.jumps);
  EXPECT_TRUE(second.runnerState.contacts == start.runnerState.contacts);
  EXPECT_TRUE(second.runnerState.gear == start.runnerState.gear);
  EXPECT_TRUE(second.runnerState.clips == start.runnerState.clips);
  EXPECT_EQ(second.runnerState.fields, start.runnerState.fields);
  EXPECT_EQ(second.pursuerState, start.pursuerState);
}

// The results page shows the chosen character every time it opens (here from the menu's
// ranking button, as after a run): the same copy while the choice stands, a new one of the new
// choice after it changed (the character page sets codeHeroUse).
TEST(KeptCharactersTest, TheResultsPageKeepsItsCharacterWhileItIsTheChosenOne) {
  GameRun game(kScenario, 7);
  PageAchievement* results = nullptr;
  const auto resultsShown = [&] {
    GameObject* page = Modules::containAchievement.Get();
    GameObject* camera = page != nullptr && page->activeInHierarchy() ? page->FindChild("MainCamera") : nullptr;
    results = camera != nullptr ? camera->GetComponent<PageAchievement>() : nullptr;
    return results != nullptr && results->mainCharacter.Get() != nullptr;
  };
  const auto openResults = [&] {
    EXPECT_TRUE(game.RunUntil(game.Clock() + 20.0, [] {
      const PageMainGame* main = PageMainGame::OnMainCamera();
      return main != nullptr && main->containUIMenu.Get() != nullptr && main->containUIMenu->activeInHierarchy();
    }));
    game.RunUntil(std::max(game.Clock() + 0.5, 8.5));  // past the start-up splash
    GameObject* ranking = Modules::containMainGame->FindDescendant("ButtonTopRun");
    if (ranking == nullptr || !game.simulator->TapOn(*ranking)) return false;
    return game.RunUntil(game.Clock() + 3.0, resultsShown);
  };
  ASSERT_TRUE(openResults());
  GameObject* shown = results->mainCharacter.Get();
  EXPECT_TRUE(shown->activeInHierarchy());
  EXPECT_EQ(shown->GetComponent<HeroController>()->idHero, Modules::codeHeroUse);
  game.RunUntil(game.Clock() + 1.0);
  GameObject* home = Modules::containAchievement->FindDescendant("ButtonGoHome");
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(game.simulator->TapOn(*home));
  ASSERT_TRUE(openResults());
  EXPECT_EQ(results->mainCharacter.Get(), shown);

  const std::string chosen = Modules::codeHeroUse;
  for (const auto& entry : Modules::listHeroUse) {
    const auto* hero = entry.Get() != nullptr ? entry->GetComponent<HeroController>() : nullptr;
    if (hero != nullptr && hero->idHero != chosen) {
      Modules::codeHeroUse = hero->idHero;
      break;
    }
  }
  ASSERT_NE(Modules::codeHeroUse, chosen);
  HeroController* other = pages::ShowCharacter(results->mainCharacter, *results->gameObject(), platform::Vec3(0.0f),
                                               platform::Vec3(0.0f), 1.0f);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->idHero, Modules::codeHeroUse);
  EXPECT_EQ(results->mainCharacter.Get(), other->gameObject());
  EXPECT_TRUE(shown->destroyPending());
}

}  // namespace
