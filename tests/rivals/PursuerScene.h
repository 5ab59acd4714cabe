// A runner and a pursuer with a clip player, a model child and a pool of sound players: the
// pieces the pursuer's behaviour touches.
#pragma once

#include <memory>
#include <string>

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "core/ModulesFixture.h"
#include "platform/Animation.h"
#include "platform/AnimationSystem.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/NullAudioBackend.h"
#include "world/rivals/EnemyController.h"
#include "world/runner/HeroController.h"

class PursuerScene : public ModulesFixture {
 protected:
  PursuerScene() {
    engine.AddSystem<platform::AnimationSystem>();
    engine.AddSystem<platform::AudioSystem>(std::make_unique<platform::NullAudioBackend>(), 16);
    Modules::FillAudioSourcePool(*platform::GameObject::Create("SoundPool"), 2);
    Modules::audioPoNear = platform::AudioClip::WithLength("PursuerNear", 1.0f);
    Modules::audioPoFar = platform::AudioClip::WithLength("PursuerFar", 1.0f);

    hero = platform::GameObject::Create("Hero");
    hero->transform().localPosition = {0.0f, -0.5f, 0.0f};
    heroController = hero->AddComponent<HeroController>();
    Modules::mainCharacter = hero;

    pursuerObject = platform::GameObject::Create("Pursuer");
    model = platform::GameObject::Create("Model", pursuerObject);
    animation = pursuerObject->AddComponent<platform::Animation>();
    for (const char* clip : {"Run", "Jump", "Fall", "Stan", "Attack", "Idle"})
      animation->AddClip(std::make_shared<platform::AnimationClip>(clip, 0.5f));
    pursuer = pursuerObject->AddComponent<EnemyController>();
    pursuer->aniEnemy = animation;
    pursuer->aniRun = "Run";
    pursuer->aniJump = "Jump";
    pursuer->aniFall = "Fall";
    pursuer->aniStan = "Stan";
    pursuer->aniAttack = "Attack";
    pursuer->aniIdleStart = "Idle";
    pursuer->pointX = 0.5f;
    pursuer->pointZNear = -6.0f;
    pursuer->pointZFar = -30.0f;
    engine.Frame(0.02f);  // the pursuer's start, in the menu
  }

  // One frame of exactly one physics step.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Frame(0.02f);
  }
  // The run is on with the pursuer restarted behind the runner.
  void StartRun() {
    Modules::statusGame = StatusGame::play;
    Modules::distanceEnemy = 1;
    pursuer->ReStart(false);
  }
  platform::Vec3 PursuerPosition() const { return pursuerObject->transform().position(); }
  // The clip the pursuer's player is playing, or "" when none.
  std::string Playing() const {
    for (const char* clip : {"Run", "Jump", "Fall", "Stan", "Attack", "Idle"})
      if (animation->IsPlaying(clip)) return clip;
    return "";
  }
  // The clip the sound pool last played, or nullptr.
  platform::AudioClipPtr LastSound() const {
    platform::AudioClipPtr last;
    for (const auto& player : Modules::audioSource)
      if (player->isPlaying()) last = player->clip();
    return last;
  }

  platform::Engine engine;
  platform::GameObject* hero = nullptr;
  HeroController* heroController = nullptr;
  platform::GameObject* pursuerObject = nullptr;
  platform::GameObject* model = nullptr;
  platform::Animation* animation = nullptr;
  EnemyController* pursuer = nullptr;
};
