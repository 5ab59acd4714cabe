// UI image and text settings: fill clamping, native size, the colour interface.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Text.h"
#include "UiTestSupport.h"

namespace {

using namespace platform;
using namespace uitest;

// Sets properties on images and texts under a shared canvas and reads them back, both through
// direct calls and through calls by method name. It covers clamping of the fill amount, sizing
// from a sprite, the product of colour and tint, and what a copied object keeps. No test runs a
// frame, so every setter has to take effect at once.
class ImageTest : public testing::Test {
 protected:
  Engine engine;
  // Members are initialised in declaration order, so the engine already exists when MakeCanvas
  // runs; keep canvas after it.
  GameObject* canvas = MakeCanvas();
};

TEST_F(ImageTest, FillAmountIsClampedToTheUnitRange) {
  Image* image = MakeImage(canvas, "Bar", {100, 100}, {100, 20});
  EXPECT_EQ(image->fillAmount(), 1.0f);
  // Infinity clamps to 1 like any large value. NaN compares false with everything, so the result
  // of a plain min/max clamp would depend on argument order; here it must be 0.
  const struct {
    float in;
    float out;
  } cases[] = {{0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {-0.5f, 0.0f}, {3.0f, 1.0f},
               {std::numeric_limits<float>::infinity(), 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const auto& c : cases) {
    image->SetFillAmount(c.in);
    EXPECT_EQ(image->fillAmount(), c.out) << "input " << c.in;
  }
}

TEST_F(ImageTest, FillAmountIsSettableByName) {
  Image* image = MakeImage(canvas, "Bar", {100, 100}, {100, 20});
  image->fillMethod = FillMethod::horizontal;
  // SendMessage goes through the game object, CallMethod straight to the component. Both return
  // true when the method is found, and clamping still applies: 1.5 becomes 1.
  EXPECT_TRUE(image->gameObject()->SendMessage("SetFillAmount", 1.5f));
  EXPECT_EQ(image->fillAmount(), 1.0f);
  EXPECT_TRUE(image->CallMethod("SetFillAmount", 0.4f));
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);
}

TEST_F(ImageTest, NativeSizeTakesTheSpritePixels) {
  Image* image = MakeImage(canvas, "Icon", {100, 100}, {10, 10});
  image->SetNativeSize();  // no sprite: unchanged
  EXPECT_EQ(image->rectTransform()->sizeDelta, Vec2(10, 10));
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "coin";
  sprite->texture = "atlas";
  // The rect is x, y, width, height, so the native size is 64 by 48 and the offset 32 plays no
  // part.
  sprite->rect = {32, 0, 64, 48};
  image->sprite = sprite;
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->WorldRect().size(), Vec2(64, 48));
  EXPECT_FALSE(sprite->hasBorder());
}

TEST_F(ImageTest, ColourAndTintCombineForDrawing) {
  Image* image = MakeImage(canvas, "Panel", {100, 100}, {10, 10});
  Text* label = GameObject::Create("Label", canvas)->AddComponent<Text>();
  // The casts give both list elements one type, which the braced list needs, so the loop tests the
  // shared Graphic interface.
  for (Graphic* graphic : {static_cast<Graphic*>(image), static_cast<Graphic*>(label)}) {
    graphic->SetColor({1.0f, 0.5f, 0.25f, 0.8f});
    graphic->SetTint({0.5f, 0.5f, 1.0f, 0.5f});
    EXPECT_EQ(graphic->color(), Vec4(1.0f, 0.5f, 0.25f, 0.8f));
    // Each channel is multiplied: green 0.5 * 0.5 = 0.25, alpha 0.8 * 0.5 = 0.4. The tint leaves
    // color() itself unchanged.
    EXPECT_EQ(graphic->drawColor(), Vec4(0.5f, 0.25f, 0.25f, 0.4f));
  }
}

TEST_F(ImageTest, CopiesKeepSettings) {
  Image* image = MakeImage(canvas, "Bar", {100, 100}, {100, 20});
  image->SetColor({0, 1, 0, 1});
  // A new image starts at 1.0, so a copy that fell back to defaults would fail.
  image->SetFillAmount(0.3f);
  image->fillMethod = FillMethod::radial360;
  image->fillOrigin = 2;
  image->raycastTarget = false;
  // The source is an ordinary scene object, not a template; Instantiate accepts either.
  auto* copy = GameObject::Instantiate(*image->gameObject(), canvas)->GetComponent<Image>();
  EXPECT_EQ(copy->color(), Vec4(0, 1, 0, 1));
  EXPECT_FLOAT_EQ(copy->fillAmount(), 0.3f);
  EXPECT_EQ(copy->fillMethod, FillMethod::radial360);
  EXPECT_EQ(copy->fillOrigin, 2);
  EXPECT_FALSE(copy->raycastTarget);
}

TEST_F(ImageTest, TextIsSetByCodeOrByName) {
  Text* text = GameObject::Create("Score", canvas)->AddComponent<Text>();
  text->SetText("12 345");
  EXPECT_EQ(text->text(), "12 345");
  // The argument is wrapped so that it travels as a std::string, not a char pointer. text()
  // returns the markup unparsed.
  EXPECT_TRUE(text->gameObject()->SendMessage("SetText", std::string("<color=#ff0>x2</color>")));
  EXPECT_EQ(text->text(), "<color=#ff0>x2</color>");
  // Nothing here sets the flag: text does not take raycasts by default.
  EXPECT_FALSE(text->raycastTarget);
}

}  // namespace
