// A small pickup world for the track tests: an engine, Modules at program start with the
// tutorial done and a run in play, the runner at the origin, and the ride-stream generator with
// its effect pools published as Modules::poolOthers.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "state/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/PhysicsComponents.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "world/track/HighItemsController.h"
#include "world/track/ItemInformation.h"

class PickupScene : public testing::Test {
 protected:
  using GameObject = platform::GameObject;
  using Vec3 = platform::Vec3;

  PickupScene() {
    Modules::ResetAllForTests();
    platform::Random::Seed(7);
    Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::play;
    hero = GameObject::Create("Hero");
    Modules::mainCharacter = hero;
    poolObject = GameObject::Create("PoolOthers");
    pool = poolObject->AddComponent<HighItemsController>();
    Modules::poolOthers = poolObject;
  }
  ~PickupScene() override { Modules::ResetAllForTests(); }

  // A pickup at `position`: its first child is the visible part, its second the spinning model,
  // and it carries a trigger collider.
  GameObject* MakePickup(const char* name, TypeItems kind, Vec3 position, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetPosition(position);
    GameObject::Create("Visible", object);
    GameObject* model = GameObject::Create("Model", object);
    auto* item = object->AddComponent<ItemInformation>();
    item->typeItem = kind;
    item->meshShow = model;
    object->AddComponent<platform::BoxCollider>()->isTrigger = true;
    return object;
  }
  GameObject* MakeCoin(Vec3 position, GameObject* parent = nullptr) {
    return MakePickup("Coin", TypeItems::coin, position, parent);
  }
  static ItemInformation& Item(GameObject* object) { return *object->GetComponent<ItemInformation>(); }

  // A finished particle effect that plays only when asked.
  GameObject* MakeEffect(const char* name, GameObject* parent = nullptr) {
    GameObject* effect = GameObject::Create(name, parent);
    auto* particles = effect->AddComponent<platform::ParticleSystem>();
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 1.0f;
    particles->startLifetime = 1.0f;
    particles->Stop(true);  // enabled before playOnAwake was cleared
    return effect;
  }
  static bool Playing(GameObject* effect) { return effect->GetComponent<platform::ParticleSystem>()->isPlaying(); }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.Frame(platform::Time::FixedDeltaTime());
  }

  platform::Engine engine;
  GameObject* hero = nullptr;
  GameObject* poolObject = nullptr;
  HighItemsController* pool = nullptr;
};
