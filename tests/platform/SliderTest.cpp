// Sliders: clamped and rounded values, change notifications, and pointer dragging.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/UiEventSystem.h"
#include "UiTestSupport.h"

namespace {

using namespace platform;
using namespace uitest;

// Checks how a slider turns requested values and pointer positions into a stored value, and whom
// it tells about changes. This component records what reaches it by method name, in call order, so
// a test can compare whole lists and notice an extra or missing call. The fixture's track is 200
// wide, which ties pointer x and fill width to simple fractions of the range.
class VolumeReceiver : public ComponentT<VolumeReceiver> {
 public:
  std::vector<float> volumes;
  std::vector<int> counts;
  void SetVolume(float v) { volumes.push_back(v); }
  void Bump(int v) { counts.push_back(v); }
  // Bindings find their target by these strings, so they must match the method names the test
  // sets.
  static void RegisterMethods(MethodTable& t) {
    t.Add("SetVolume", &VolumeReceiver::SetVolume);
    t.Add("Bump", &VolumeReceiver::Bump);
  }
  const char* TypeName() const override { return "VolumeReceiver"; }
};

class SliderTest : public testing::Test {
 protected:
  Engine engine;
  GameObject* canvas = MakeCanvas();
  Image* track = MakeImage(canvas, "Volume", {240, 400}, {200, 40});  // x 140..340
  Slider* slider = track->gameObject()->AddComponent<Slider>();
};

TEST_F(SliderTest, ValuesAreClampedAndOptionallyRounded) {
  const struct {
    float min, max;
    bool whole;
    float in, out;
  } cases[] = {
      {0, 1, false, 0.3f, 0.3f},   {0, 1, false, -2, 0},      {0, 1, false, 7, 1},
      {10, 20, true, 14.4f, 14},   {10, 20, true, 14.6f, 15}, {10, 20, true, 25, 20},
      {10, 20, true, -3, 10},      {5, -5, false, 9, 5},      {5, -5, false, -9, -5},
      {0, 1, false, std::numeric_limits<float>::quiet_NaN(), 0.5f},
  };
  for (const auto& c : cases) {
    slider->SetWholeNumbers(c.whole);
    slider->SetRange(c.min, c.max);
    // Gives each case a known starting value. The NaN case expects 0.5 afterwards, because NaN is
    // ignored and the old value stays. A reversed range such as 5 to -5 still limits 9 to 5 and -9
    // to -5.
    slider->SetValue(0.5f);
    slider->SetValue(c.in);
    EXPECT_FLOAT_EQ(slider->value(), c.out) << "range " << c.min << ".." << c.max << " value " << c.in;
  }
}

TEST_F(SliderTest, ChangingTheRangeOrRoundingReclampsTheValue) {
  slider->SetRange(0, 10);
  slider->SetValue(7.6f);
  // Switching rounding on turns 7.6 into 8 at once, and the smaller range then cuts 8 to 5 without
  // another SetValue.
  slider->SetWholeNumbers(true);
  EXPECT_EQ(slider->value(), 8.0f);
  slider->SetRange(0, 5);
  EXPECT_EQ(slider->value(), 5.0f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(SliderTest, ChangesNotifyBindingsAndListenersOnce) {
  auto* receiver = GameObject::Create("Settings")->AddComponent<VolumeReceiver>();
  MessageBinding passValue;
  passValue.target = receiver->gameObject();
  passValue.method = "SetVolume";
  MessageBinding fixed;
  fixed.target = receiver->gameObject();
  fixed.method = "Bump";
  // This binding carries its own argument and sends 1 on every change, while passValue has none
  // set and passes on the slider's new value.
  fixed.arg = 1;
  slider->onValueChanged = {passValue, fixed};
  std::vector<float> heard;
  slider->valueListeners.AddListener([&](float v) { heard.push_back(v); });

  slider->SetValue(0.25f);
  slider->SetValue(0.25f);  // unchanged: silent
  slider->SetValue(9.0f);   // clamped to 1
  slider->SetValue(1.5f);   // still 1: silent
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(receiver->volumes, (std::vector<float>{0.25f, 1.0f}));
  EXPECT_EQ(receiver->counts, (std::vector<int>{1, 1}));
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));
  EXPECT_EQ(slider->value(), 0.5f);
  // Setting the value through a message by name notifies listeners just as a direct call does.
  EXPECT_TRUE(slider->gameObject()->SendMessage("SetValue", 0.75f));
  EXPECT_EQ(heard.back(), 0.75f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  auto* fill = GameObject::Create("Fill", track->gameObject())->AddComponent<RectTransform>();
  auto* knob = GameObject::Create("Handle", track->gameObject())->AddComponent<RectTransform>();
  // With no extra size, the fill spans exactly its anchors: value 1 of 0 to 4 is a quarter of 200,
  // so 50.
  fill->sizeDelta = Vec2(0.0f);
  slider->fillRect = fill;
  slider->handleRect = knob;
  slider->SetRange(0, 4);
  slider->SetValue(1);
  EXPECT_EQ(fill->anchorMin, Vec2(0, 0));
  EXPECT_EQ(fill->anchorMax, Vec2(0.25f, 1));
  EXPECT_EQ(fill->WorldRect().width, 50.0f);
  EXPECT_EQ(knob->anchorMin.x, 0.25f);
  slider->direction = SliderDirection::topToBottom;
  // The new direction shows once the value is set. 3 of 4 fills the upper three quarters, so the
  // lower edge sits at 1 - 0.75 = 0.25.
  slider->SetValue(3);
  EXPECT_EQ(fill->anchorMin, Vec2(0, 0.25f));
  EXPECT_EQ(fill->anchorMax, Vec2(1, 1));
  EXPECT_EQ(knob->anchorMin.y, 0.25f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
  auto& ui = engine.AddSystem<UiEventSystem>();
  // In a scroll view, the slider keeps the drag for itself.
  auto* scroll = canvas->AddComponent<ScrollView>();
  scroll->content = track->rectTransform();
  slider->SetRange(0, 100);
  slider->SetWholeNumbers(true);
  // The track starts at x 140, so 190 is 50 of 200, which gives 25. Likewise 292 gives 152 of 200,
  // or 76, and the change in y has no effect.
  ui.PointerDown(0, {190, 400});
  engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(slider->value(), 25.0f);
  ui.PointerMove(0, {292, 420});
  engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(slider->value(), 76.0f);
  ui.PointerMove(0, {500, 300});  // past the end, outside the slider
  engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(slider->value(), 100.0f);
  EXPECT_FALSE(scroll->isDragging());
  // The track is the scroll view's content, so it would have moved if the scroll view had taken
  // the drag.
  EXPECT_EQ(track->rectTransform()->anchoredPosition, Vec2(240, 400));
  ui.PointerUp(0, {500, 300});
  engine.Frame(1.0f / 60.0f);

  slider->SetInteractable(false);
  // An active slider would go to 5 here, so staying at 100 shows that the press was ignored.
  ui.PointerDown(0, {150, 400});
  engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(slider->value(), 100.0f);
}

}  // namespace
