// Scroll views: content follows drags, glides with inertia, springs back to or is held within
// its bounds, and reports and takes a normalized position.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ScrollView.h"
#include "platform/UiEventSystem.h"
#include "UiTestSupport.h"

namespace {

using namespace platform;
using namespace uitest;

constexpr float kFrame = 1.0f / 60.0f;

// A 300 x 400 vertical list at the canvas centre (view y 200..600); content hangs from the top.
class ScrollViewTest : public testing::Test {
 protected:
  Engine engine;
  UiEventSystem& ui = engine.AddSystem<UiEventSystem>();
  GameObject* canvas = MakeCanvas();
  Image* frame = MakeImage(canvas, "List", {240, 400}, {300, 400});
  ScrollView* scroll = frame->gameObject()->AddComponent<ScrollView>();
  RectTransform* content = GameObject::Create("Content", frame->gameObject())->AddComponent<RectTransform>();

  void SetUp() override {
    scroll->horizontal = false;
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    SetContentHeight(1000);
    scroll->content = content;
    content->gameObject()->AddComponent<Image>();
  }
  void SetContentHeight(float height) { content->sizeDelta = {0, height}; }
  // Presses at `from`, moves in `steps` equal frames to `to`, releases there.
  void Drag(Vec2 from, Vec2 to, int steps) {
    ui.PointerDown(0, from);
    engine.Frame(kFrame);
    for (int i = 1; i <= steps; ++i) {
      ui.PointerMove(0, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      engine.Frame(kFrame);
    }
    ui.PointerUp(0, to);
    engine.Frame(kFrame);
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
};

TEST_F(ScrollViewTest, InertiaDecaysByTheDecelerationRate) {
  SetContentHeight(6000);
  Drag({240, 300}, {240, 500}, 10);
  ASSERT_GT(scroll->velocity().y, 300.0f);  // a quick flick upwards
  const float released = content->anchoredPosition.y;

  const float keptPerFrame = std::pow(scroll->decelerationRate, kFrame);
  float previousSpeed = scroll->velocity().y;
  float previousY = released;
  int frames = 0;
  while (scroll->velocity().y != 0.0f && frames < 1000) {
    engine.Frame(kFrame);
    ++frames;
    const float speed = scroll->velocity().y;
    if (speed != 0.0f) {
      EXPECT_NEAR(speed, previousSpeed * keptPerFrame, previousSpeed * 1e-4f);
    }
    EXPECT_NEAR(content->anchoredPosition.y - previousY, speed * kFrame, 1e-3f);
    previousSpeed = speed;
    previousY = content->anchoredPosition.y;
  }
  EXPECT_EQ(scroll->velocity(), Vec2(0.0f));
  EXPECT_GT(content->anchoredPosition.y, released + 100.0f);
  EXPECT_EQ(scroll->OutOfBounds(), Vec2(0.0f));
  // At rest it stays put.
  const float rest = content->anchoredPosition.y;
  RunFrames(30);
  EXPECT_EQ(content->anchoredPosition.y, rest);
}

TEST_F(ScrollViewTest, WithoutInertiaTheContentStopsOnRelease) {
  scroll->inertia = false;
  Drag({240, 300}, {240, 500}, 10);
  const float released = content->anchoredPosition.y;
  RunFrames(30);
  EXPECT_EQ(content->anchoredPosition.y, released);
}

TEST_F(ScrollViewTest, ElasticContentSpringsBackToTheNearestBound) {
  const struct {
    const char* name;
    float startNormalized;  // 1: top of the list shown, 0: bottom
    float pull;             // pointer movement, px
    float bound;            // the resting anchoredPosition.y
  } cases[] = {
      {"pulled down past the top", 1.0f, -200.0f, 0.0f},
      {"pushed up past the bottom", 0.0f, 200.0f, 600.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scroll->SetVerticalNormalizedPosition(c.startNormalized);
    ASSERT_NEAR(content->anchoredPosition.y, c.bound, 1e-3f);
    ui.PointerDown(0, {240, 400});
    engine.Frame(kFrame);
    for (int i = 1; i <= 10; ++i) {
      ui.PointerMove(0, {240, 400 + c.pull * static_cast<float>(i) / 10.0f});
      engine.Frame(kFrame);
    }
    // Past the bound the content lags behind the pointer (rubber band).
    const float stretched = content->anchoredPosition.y - c.bound;
    EXPECT_GT(std::abs(stretched), 1.0f);
    EXPECT_LT(std::abs(stretched), std::abs(c.pull) * 0.9f);
    EXPECT_EQ(std::signbit(stretched), std::signbit(c.pull));
    ui.PointerUp(0, {240, 400 + c.pull});
    for (int i = 0; i < 180; ++i) {
      engine.Frame(kFrame);
      // Critically damped: it stays on the side it was pulled to, never swinging through the bound.
      EXPECT_GE((content->anchoredPosition.y - c.bound) * (c.pull > 0 ? 1.0f : -1.0f), -1e-3f);
    }
    EXPECT_NEAR(content->anchoredPosition.y, c.bound, 0.01f);
    EXPECT_EQ(scroll->velocity(), Vec2(0.0f));
    EXPECT_EQ(scroll->OutOfBounds(), Vec2(0.0f));
  }
}

TEST_F(ScrollViewTest, SpringsBackWhileTheGameIsPaused) {
  engine.SetTimeScale(0.0f);
  Drag({240, 400}, {240, 250}, 10);
  ASSERT_LT(content->anchoredPosition.y, -1.0f);
  RunFrames(180);
  EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.01f);
}

TEST_F(ScrollViewTest, AFlickPastTheEndGlidesThenReturns) {
  scroll->SetVerticalNormalizedPosition(0.1f);  // 60 px from the bottom end
  Drag({240, 300}, {240, 500}, 5);
  float furthest = 0.0f;
  for (int i = 0; i < 240; ++i) {
    engine.Frame(kFrame);
    furthest = std::max(furthest, content->anchoredPosition.y);
  }
  EXPECT_GT(furthest, 600.5f);  // it overran the end ...
  EXPECT_NEAR(content->anchoredPosition.y, 600.0f, 0.01f);  // ... and came back to it
  EXPECT_EQ(scroll->velocity(), Vec2(0.0f));
}

TEST_F(ScrollViewTest, ClampedContentNeverLeavesItsBounds) {
  scroll->movementType = ScrollMovement::clamped;
  ui.PointerDown(0, {240, 400});
  engine.Frame(kFrame);
  for (int i = 1; i <= 10; ++i) {
    ui.PointerMove(0, {240, 400.0f - 30.0f * static_cast<float>(i)});
    engine.Frame(kFrame);
    EXPECT_EQ(content->anchoredPosition.y, 0.0f);
  }
  ui.PointerUp(0, {240, 100});
  Drag({240, 200}, {240, 600}, 4);  // a hard flick up, towards the bottom end
  for (int i = 0; i < 240; ++i) {
    engine.Frame(kFrame);
    EXPECT_LE(content->anchoredPosition.y, 600.0f + 1e-3f);
  }
  EXPECT_NEAR(content->anchoredPosition.y, 600.0f, 1e-3f);
}

TEST_F(ScrollViewTest, UnrestrictedContentGoesAnywhere) {
  scroll->movementType = ScrollMovement::unrestricted;
  scroll->inertia = false;
  Drag({240, 400}, {240, 250}, 5);
  RunFrames(60);
  EXPECT_NEAR(content->anchoredPosition.y, -150.0f + 30.0f, 1e-3f);  // less the first step
}

TEST_F(ScrollViewTest, ShortContentRestsAtItsPivotEnd) {
  SetContentHeight(250);
  Drag({240, 400}, {240, 450}, 5);
  RunFrames(180);
  EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.01f);
  EXPECT_EQ(content->WorldRect().max().y, 600.0f);
}

TEST_F(ScrollViewTest, NormalizedPositionMapsTheScrollRange) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(content->anchoredPosition.y, 600.0f, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(content->anchoredPosition.y, 450.0f, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
  // Only the enabled axis moves.
  scroll->SetNormalizedPosition({0.0f, 1.0f});
  EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 1e-3f);
  EXPECT_EQ(content->anchoredPosition.x, 0.0f);
}

TEST_F(ScrollViewTest, CopiesStartAtRest) {
  scroll->SetVelocity({0, 500});
  scroll->elasticity = 0.3f;
  auto* copy = GameObject::Instantiate(*frame->gameObject(), canvas)->GetComponent<ScrollView>();
  EXPECT_EQ(copy->velocity(), Vec2(0.0f));
  EXPECT_EQ(copy->elasticity, 0.3f);
  ASSERT_TRUE(copy->content.Get());
  EXPECT_NE(copy->content.Get(), content);  // the copy scrolls its own content
  EXPECT_EQ(copy->content->gameObject()->parent(), copy->gameObject());
}

}  // namespace
