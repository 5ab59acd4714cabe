// A main camera with its controller and its menu animation, and a runner to follow.
#pragma once

#include <memory>

#include "state/Modules.h"
#include "core/ModulesFixture.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationSystem.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "world/runner/HeroController.h"
#include "world/track/CameraController.h"

class CameraScene : public ModulesFixture {
 protected:
  CameraScene() {
    engine.AddSystem<platform::AnimationSystem>();
    hero = platform::GameObject::Create("Hero");
    hero->transform().localPosition = {0.0f, -1.0f, 0.0f};
    heroController = hero->AddComponent<HeroController>();
    Modules::mainCharacter = hero;

    cameraObject = platform::GameObject::Create("MainCamera");
    animator = cameraObject->AddComponent<platform::Animator>();
    animator->AddState("CameraMenu", std::make_shared<platform::AnimationClip>("CameraMenu", 1.0f));
    animator->AddState("CameraMenuRun", std::make_shared<platform::AnimationClip>("CameraMenuRun", 1.0f));
    camera = cameraObject->AddComponent<CameraController>();
    camera->originPoint = {0.0f, 6.0f, -8.0f};
    camera->originAngle = {20.0f, 0.0f, 0.0f};
  }

  // Frames of `dt` seconds until `seconds` have passed.
  void Run(float seconds, float dt = 0.02f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) engine.Frame(dt);
  }
  // The menu animation reaches its running state and the camera starts following.
  void StartFollowing() {
    camera->CallStart();
    animator->Play("CameraMenuRun");
    Run(0.12f);
  }
  platform::Vec3 CameraPosition() const { return cameraObject->transform().position(); }

  platform::Engine engine;
  platform::GameObject* hero = nullptr;
  HeroController* heroController = nullptr;
  platform::GameObject* cameraObject = nullptr;
  platform::Animator* animator = nullptr;
  CameraController* camera = nullptr;
};
