// Pointer dispatch: which element a press hits, clicks on release, and presses that turn into
// drags.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/RectMask.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/UiEventSystem.h"
#include "UiTestSupport.h"

namespace {

using namespace platform;
using namespace uitest;

constexpr float kFrame = 1.0f / 60.0f;

class UiEventSystemTest : public testing::Test {
 protected:
  Engine engine;
  UiEventSystem& ui = engine.AddSystem<UiEventSystem>();
  GameObject* canvas = MakeCanvas();

  Button* MakeButton(GameObject* parent, std::string name, Vec2 center, Vec2 size, int& clicks) {
    Image* image = MakeImage(parent, std::move(name), center, size);
    auto* button = image->gameObject()->AddComponent<Button>();
    button->clickListeners.AddListener([&clicks] { ++clicks; });
    return button;
  }
  void Press(Vec2 p, int id = 0) {
    ui.PointerDown(id, p);
    engine.Frame(kFrame);
  }
  void MoveTo(Vec2 p, int id = 0) {
    ui.PointerMove(id, p);
    engine.Frame(kFrame);
  }
  void Release(Vec2 p, int id = 0) {
    ui.PointerUp(id, p);
    engine.Frame(kFrame);
  }
  void Tap(Vec2 p) {
    Press(p);
    Release(p);
  }
  std::string HitName(Vec2 p) {
    Graphic* hit = ui.Raycast(p);
    return hit ? hit->gameObject()->name() : "none";
  }
};

TEST_F(UiEventSystemTest, TheTopmostActiveRaycastTargetIsHit) {
  Image* a = MakeImage(canvas, "A", {200, 400}, {200, 200});  // x 100..300
  Image* b = MakeImage(canvas, "B", {260, 400}, {200, 200});  // x 160..360, drawn over A
  EXPECT_EQ(HitName({250, 400}), "B");
  EXPECT_EQ(HitName({120, 400}), "A");
  EXPECT_EQ(HitName({20, 400}), "none");

  b->gameObject()->SetActive(false);
  EXPECT_EQ(HitName({250, 400}), "A");
  b->gameObject()->SetActive(true);
  b->raycastTarget = false;
  EXPECT_EQ(HitName({250, 400}), "A");
  b->raycastTarget = true;
  b->SetEnabled(false);
  EXPECT_EQ(HitName({250, 400}), "A");
  b->SetEnabled(true);

  // Reordering siblings changes which is on top.
  a->transform().SetAsLastSibling();
  EXPECT_EQ(HitName({250, 400}), "A");
  // A child is drawn over its parent, and under the parent's later siblings.
  Image* child = MakeImage(b->gameObject(), "BChild", {100, 100}, {50, 50});
  EXPECT_EQ(HitName({260, 400}), "A");
  b->transform().SetAsLastSibling();
  EXPECT_EQ(HitName({260, 400}), "BChild");
  child->gameObject()->SetActive(false);
  EXPECT_EQ(HitName({260, 400}), "B");
}

TEST_F(UiEventSystemTest, HigherCanvasSortOrderIsOnTop) {
  GameObject* popup = MakeCanvas("Popup", 5);  // a later root
  MakeImage(canvas, "Hud", {240, 400}, {100, 100});
  MakeImage(popup, "Dialog", {240, 400}, {100, 100});
  EXPECT_EQ(HitName({240, 400}), "Dialog");
  popup->GetComponent<Canvas>()->sortOrder = -1;
  EXPECT_EQ(HitName({240, 400}), "Hud");
  popup->GetComponent<Canvas>()->sortOrder = 0;  // equal orders: the later root is on top
  EXPECT_EQ(HitName({240, 400}), "Dialog");
  popup->SetActive(false);
  EXPECT_EQ(HitName({240, 400}), "Hud");
}

TEST_F(UiEventSystemTest, MasksClipWhatLiesOutsideThem) {
  MakeImage(canvas, "Background", {240, 400}, {480, 800});
  RectTransform* viewport = MakeRect(canvas, "Viewport", {240, 400}, {100, 100});
  viewport->gameObject()->AddComponent<RectMask>();
  MakeImage(viewport->gameObject(), "Row", {50, 50}, {400, 400});
  EXPECT_EQ(HitName({240, 400}), "Row");
  EXPECT_EQ(HitName({240, 520}), "Background");
}

TEST_F(UiEventSystemTest, ReleaseOverThePressedButtonClicks) {
  int clicks = 0;
  Button* button = MakeButton(canvas, "Play", {240, 400}, {200, 80}, clicks);
  // A label over the button does not take the press away from it.
  auto* label = GameObject::Create("Label", button->gameObject());
  label->AddComponent<RectTransform>()->Stretch();
  label->AddComponent<Text>()->raycastTarget = true;

  Press({240, 400});
  EXPECT_TRUE(button->isPressed());
  EXPECT_TRUE(ui.IsPointerCaptured(0));
  EXPECT_EQ(clicks, 0);
  Release({245, 405});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->isPressed());
  EXPECT_FALSE(ui.IsPointerCaptured(0));

  // Released elsewhere: no click. Pressed elsewhere, released on it: no click.
  Press({240, 400});
  Release({10, 10});
  Press({10, 10});
  Release({240, 400});
  // A small wobble under the drag threshold still clicks.
  Press({240, 400});
  MoveTo({246, 404});
  Release({246, 404});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventSystemTest, CancelledOrBlockedPressesDoNotClick) {
  int below = 0;
  int above = 0;
  MakeButton(canvas, "Below", {240, 400}, {200, 200}, below);
  Button* top = MakeButton(canvas, "Above", {240, 400}, {100, 100}, above);
  top->SetInteractable(false);
  Tap({240, 400});  // the disabled button still covers the one beneath
  EXPECT_EQ(above, 0);
  EXPECT_EQ(below, 0);
  Tap({320, 400});
  EXPECT_EQ(below, 1);

  Press({320, 400});
  ui.PointerCancel(0);
  engine.Frame(kFrame);
  Release({320, 400});
  EXPECT_EQ(below, 1);
}

TEST_F(UiEventSystemTest, TwoPointersPressTwoButtons) {
  int left = 0;
  int right = 0;
  MakeButton(canvas, "Left", {100, 100}, {80, 80}, left);
  MakeButton(canvas, "Right", {380, 100}, {80, 80}, right);
  Press({100, 100}, 1);
  Press({380, 100}, 2);
  Release({380, 100}, 2);
  EXPECT_EQ(right, 1);
  EXPECT_EQ(left, 0);
  Release({100, 100}, 1);
  EXPECT_EQ(left, 1);
}

TEST_F(UiEventSystemTest, ADraggedPressScrollsTheListInsteadOfClicking) {
  // A vertical list of buttons in a 300 x 400 scroll view at the canvas centre (y 200..600).
  Image* frame = MakeImage(canvas, "List", {240, 400}, {300, 400});
  frame->gameObject()->AddComponent<RectMask>();
  auto* scroll = frame->gameObject()->AddComponent<ScrollView>();
  scroll->horizontal = false;
  auto* content = GameObject::Create("Content", frame->gameObject())->AddComponent<RectTransform>();
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, 1600};
  scroll->content = content;
  int clicks = 0;
  // One tall row under the whole drag: the pointer is released over the button it pressed,
  // which would click had the drag not taken the press over.
  Button* row = MakeButton(content->gameObject(), "Row", {150, 800}, {300, 1600}, clicks);

  Press({240, 300});
  EXPECT_TRUE(row->isPressed());
  for (int i = 1; i <= 10; ++i) MoveTo({240, 300.0f + 20.0f * static_cast<float>(i)});
  EXPECT_FALSE(row->isPressed());
  EXPECT_TRUE(scroll->isDragging());
  const float dragged = content->anchoredPosition.y;
  // In bounds the content follows the pointer exactly from where the drag began (the first move,
  // past the threshold), so that it does not jump.
  EXPECT_NEAR(dragged, 180.0f, 0.01f);
  ASSERT_EQ(HitName({240, 500}), "Row");
  Release({240, 500});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(scroll->isDragging());
  EXPECT_GT(content->anchoredPosition.y, dragged);  // it glides on

  // A press on the gliding list stops it.
  Press({240, 400});
  const float stopped = content->anchoredPosition.y;
  engine.Frame(kFrame);
  EXPECT_EQ(content->anchoredPosition.y, stopped);
  EXPECT_EQ(scroll->velocity(), Vec2(0.0f));
  Release({240, 400});
}

}  // namespace
