// A small track world for the scheduler's tests: segment templates with a ground collider, a
// pool built over physics steps, and the scheduler on a camera object.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/PhysicsComponents.h"
#include "platform/Random.h"
#include "world/track/CreatePoolTerrains.h"
#include "world/track/TerrainController.h"
#include "world/track/TerrainInformation.h"

namespace terrain_test {

constexpr int kTerrainLayer = 8;

struct SegmentDesign {
  std::string code;
  float length = 10.0f;
  std::vector<std::string> variants = {};
  int percentRan = 0;
  bool supportMenu = true;
};

class TerrainScene : public ModulesFixture {
 protected:
  TerrainScene() {
    platform::Layers::Define(kTerrainLayer, "VOD-Terrain");
    StartOver();
  }

  // A fresh pool, scheduler object and shared state, for tables of cases in one test.
  void StartOver() {
    if (poolObject != nullptr) platform::GameObject::DestroyImmediate(poolObject);
    if (camera != nullptr) platform::GameObject::DestroyImmediate(camera);
    Modules::ResetAllForTests();
    platform::Random::Seed(1234);
    Modules::gameGuide = "NO";
    poolObject = platform::GameObject::Create("PoolTerrains");
    pool = poolObject->AddComponent<CreatePoolTerrains>();
    Modules::poolTerrains = poolObject;
    camera = platform::GameObject::Create("MainCamera");
    terrain = nullptr;
  }
  ~TerrainScene() override { platform::Layers::ResetToDefaults(); }

  // A segment template: a unit-box ground scaled to the lane width and the segment's length.
  platform::GameObject* AddDesign(const SegmentDesign& design) {
    platform::GameObject* root = platform::GameObject::CreateTemplate("Segment" + design.code);
    auto* info = root->AddComponent<TerrainInformation>();
    info->codeTerrain = design.code;
    info->lengthTerrain = design.length;
    info->listTerrainRan = design.variants;
    info->percentRan = design.percentRan;
    info->supportMenu = design.supportMenu;
    platform::GameObject* ground = platform::GameObject::Create("Ground", root);
    ground->SetLayer(kTerrainLayer);
    ground->transform().localPosition = platform::Vec3(0.0f, -1.5f, 0.0f);
    ground->transform().localScale = platform::Vec3(15.0f, 1.0f, design.length);
    ground->AddComponent<platform::BoxCollider>();
    pool->listTypeTerrain.emplace_back(root);
    return root;
  }

  void AddScene(std::vector<std::string> codes) { pool->listSceneTerrain.emplace_back(std::move(codes)); }

  // Builds the pool the way loading does: one instance per physics step.
  void BuildPool() {
    pool->CallStart();
    for (int frame = 0; frame < 10000 && !pool->IsBuilt(); ++frame) engine.Frame(0.02f);
    ASSERT_TRUE(pool->IsBuilt());
  }

  TerrainController* AddScheduler() {
    terrain = camera->AddComponent<TerrainController>();
    return terrain;
  }

  std::vector<std::string> ShownCodes() const {
    std::vector<std::string> codes;
    for (const auto& ref : terrain->listShowTerrain) codes.push_back(ref->codeTerrain);
    return codes;
  }

  static float Z(const TerrainController::SegmentRef& ref) { return ref->transform().position().z; }

  platform::Engine engine;
  platform::GameObject* poolObject = nullptr;
  CreatePoolTerrains* pool = nullptr;
  platform::GameObject* camera = nullptr;
  TerrainController* terrain = nullptr;
};

}  // namespace terrain_test
