// The fence light: red, green, yellow, red (red, green, red without yellow), each colour held
// for a random time between the two bounds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "world/track/ChangeLightFence.h"

namespace {

using platform::GameObject;

// Drives a fence light through simulated frames and compares the material names it shows with the
// expected colour order. The fixture names one material per colour, and Watch runs the engine and
// records each change of shownMaterial with its time, so the cycle tests read order and gaps from
// one list. The later tests fix the delay or call UpdateNewLight directly to check the flags that
// pick the next colour.
class ChangeLightFenceTest : public ModulesFixture {
 protected:
  ChangeLightFenceTest() {
    light = GameObject::Create("Light")->AddComponent<ChangeLightFence>();
    light->lightRed = "LightRed";
    light->lightGreen = "LightGreen";
    light->lightYellow = "LightYellow";
  }

  // The colours shown over `seconds`, with the time each appeared, in frames of 0.05 s.
  std::vector<std::pair<float, std::string>> Watch(float seconds) {
    std::vector<std::pair<float, std::string>> shown;
    std::string last = light->shownMaterial;
    // The bound is a point on the engine's clock, not a duration: a second call with the same
    // value would return an empty list.
    while (platform::Time::TimeSinceStart() < seconds) {
      engine.Frame(0.05f);
      if (light->shownMaterial != last) {
        last = light->shownMaterial;
        shown.emplace_back(platform::Time::TimeSinceStart(), last);
      }
    }
    return shown;
  }

  platform::Engine engine;
  ChangeLightFence* light = nullptr;
};

TEST_F(ChangeLightFenceTest, CyclesRedGreenYellowAtRandomIntervals) {
  const auto shown = Watch(80.0f);
  // With at most 10 s plus one frame per colour, seven changes take up to 70.35 s, while eight
  // could take 80.4 s.
  ASSERT_GE(shown.size(), 7u);
  const std::vector<std::string> cycle = {"LightGreen", "LightYellow", "LightRed"};
  float previous = 0.0f;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].second, cycle[i % 3]) << i;
    // A change is seen only at the end of a 0.05 s frame, so a gap may be off by about one frame.
    EXPECT_GE(shown[i].first - previous, 5.0f - 0.06f) << i;
    EXPECT_LE(shown[i].first - previous, 10.0f + 0.06f) << i;
    previous = shown[i].first;
  }
}

TEST_F(ChangeLightFenceTest, WithoutYellowCyclesRedGreen) {
  light->lightYellow.clear();
  const auto shown = Watch(60.0f);
  ASSERT_GE(shown.size(), 5u);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].second, i % 2 == 0 ? "LightGreen" : "LightRed") << i;
  }
}

TEST_F(ChangeLightFenceTest, StartingMaterialStaysUntilTheFirstChange) {
  // Equal bounds take the randomness out of the delay.
  light->timeChange = platform::Vec2(2.0f, 2.0f);
  light->lightRedNow = false;  // whatever it was set to, the light starts as red
  light->lightYellowNow = true;
  // 38 frames make 1.9 s, just short of the change, and the four further down reach 2.1 s.
  for (int i = 0; i < 38; ++i) engine.Frame(0.05f);
  EXPECT_TRUE(light->shownMaterial.empty());
  EXPECT_TRUE(light->lightRedNow);
  for (int i = 0; i < 4; ++i) engine.Frame(0.05f);
  EXPECT_EQ(light->shownMaterial, "LightGreen");
  EXPECT_FALSE(light->lightRedNow);
  EXPECT_FALSE(light->lightYellowNow);
}

TEST_F(ChangeLightFenceTest, EachChangeFollowsTheFlags) {
  // Both flags off stands for green, so yellow comes next.
  light->lightRedNow = false;
  light->lightYellowNow = false;
  light->UpdateNewLight();
  EXPECT_EQ(light->shownMaterial, "LightYellow");
  EXPECT_TRUE(light->lightYellowNow);
  light->UpdateNewLight();
  EXPECT_EQ(light->shownMaterial, "LightRed");
  EXPECT_TRUE(light->lightRedNow);
  light->UpdateNewLight();
  EXPECT_EQ(light->shownMaterial, "LightGreen");
  // Each change also schedules the following one.
  EXPECT_TRUE(light->IsInvoking("UpdateNewLight"));
}

}  // namespace
