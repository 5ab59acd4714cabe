// During a balloon flight the fog thins and the distant-city backdrop fades with the runner's
// height; the reset brings both back.
#include <gtest/gtest.h>

#include "state/Modules.h"
#include "core/ModulesFixture.h"
#include "world/cosmetic/ChangeHeightFog.h"
#include "platform/Camera.h"
#include "platform/Engine.h"

namespace {

class HeightFogTest : public ModulesFixture {
 protected:
  HeightFogTest() {
    runner = platform::GameObject::Create("Hero");
    Modules::mainCharacter = runner;
    platform::GameObject* cameraObject = platform::GameObject::Create("MainCamera");
    camera = cameraObject->AddComponent<platform::Camera>();
    fog = cameraObject->AddComponent<ChangeHeightFog>();
    fog->colorOrigin = {0.8f, 0.6f, 0.4f, 1.0f};
    Modules::statusGame = StatusGame::flyScene;
  }
  void StepAt(float height) {
    runner->transform().localPosition = {0.0f, height, 0.0f};
    engine.Frame(0.02f);
  }

  platform::Engine engine;
  platform::GameObject* runner = nullptr;
  platform::Camera* camera = nullptr;
  ChangeHeightFog* fog = nullptr;
};

TEST_F(HeightFogTest, FogAndBackdropByHeight) {
  struct Case {
    float height, fogStart, fogEnd, alpha;
  };
  const Case cases[] = {
      {0.0f, 70.0f, 130.0f, 1.0f},   // on the ground: as configured
      {25.0f, 35.0f, 65.0f, 0.5f},   // half way to maxHeight
      {40.0f, 14.0f, 30.0f, 0.2f},   // the end distance is held at its minimum
      {50.0f, 0.0f, 30.0f, 0.0f},    // at maxHeight
      {100.0f, 0.0f, 30.0f, 0.0f},   // above: never below the minimums, alpha not negative
  };
  for (const Case& c : cases) {
    StepAt(c.height);
    EXPECT_NEAR(camera->fogStart, c.fogStart, 1e-3f) << c.height;
    EXPECT_NEAR(camera->fogEnd, c.fogEnd, 1e-3f) << c.height;
    EXPECT_NEAR(fog->colorBGFakeCity.a, c.alpha, 1e-5f) << c.height;
    EXPECT_EQ(platform::Vec3(fog->colorBGFakeCity), platform::Vec3(0.8f, 0.6f, 0.4f));
  }
}

TEST_F(HeightFogTest, OnlyDuringTheFlightAndWithARunner) {
  Modules::statusGame = StatusGame::play;
  StepAt(25.0f);
  EXPECT_FLOAT_EQ(camera->fogStart, 60.0f) << "the camera's own value is untouched";
  Modules::statusGame = StatusGame::flyScene;
  platform::GameObject::DestroyImmediate(runner);
  engine.Frame(0.02f);
  EXPECT_FLOAT_EQ(camera->fogStart, 60.0f);
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

TEST_F(HeightFogTest, ResetValueRestoresTheFogAndTheBackdrop) {
  StepAt(30.0f);
  fog->ResetValue();
  EXPECT_FLOAT_EQ(camera->fogStart, 70.0f);
  EXPECT_FLOAT_EQ(camera->fogEnd, 130.0f);
  EXPECT_EQ(fog->colorBGFakeCity, fog->colorOrigin);
}

}  // namespace
