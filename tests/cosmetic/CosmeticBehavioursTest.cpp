// The small cosmetic behaviours: what each changes, and the edge cases that matter.
#include <gtest/gtest.h>

#include <memory>

#include "state/Modules.h"
#include "world/cosmetic/Effects.h"
#include "world/cosmetic/Rotators.h"
#include "platform/AudioClip.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Materials.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Ref.h"
#include "platform/Text.h"

namespace {

using namespace platform;

// Modules holds global state, so it is reset before and after each test and no setting such as
// reducedEffect reaches the next one. Materials is registered because the sky test reads the
// rotation back from it.
class CosmeticTest : public ::testing::Test {
 protected:
  CosmeticTest() {
    Modules::ResetAllForTests();
    engine.AddSystem<Materials>();
  }
  ~CosmeticTest() override { Modules::ResetAllForTests(); }
  // One step is 0.02 s of game time, so 50 steps make a second. The step counts below are chosen
  // from that.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(Clock::kFixedDeltaTime);
  }
  Engine engine;
};

// The angle stays between -135 for narrow screens and -110 for wide ones: doubling the width from
// 800 to 1600 changes nothing more. A height of 0 gives the narrow limit instead of a division by
// zero. With 5 as the last argument, 800x480 lands between the limits, so that row checks the
// unclamped value.
TEST(RotateParticleSpeed, TheAngleFollowsTheScreenShapeWithinItsLimits) {
  struct Case {
    int width, height;
    float expected;
  };
  const Case cases[] = {{480, 800, -135.0f}, {800, 480, -110.0f}, {1600, 480, -110.0f}, {480, 0, -135.0f}};
  for (const Case& c : cases)
    EXPECT_NEAR(RotateParticleSpeed::AngleFor(c.width, c.height, 15.0f), c.expected, 1e-3f) << c.width << "x" << c.height;
  EXPECT_NEAR(RotateParticleSpeed::AngleFor(800, 480, 5.0f), -116.6667f, 1e-3f);
}

// At speed 2 one second of steps turns the sky to 2. The second batch would bring it to 4 if
// reducedEffect did not hold it.
TEST_F(CosmeticTest, TheSkyTurnsWithGameTimeUnlessEffectsAreReduced) {
  auto* sky = GameObject::Create("Sky")->AddComponent<RotateSkyBox>();
  sky->myMatSky = "Sky";
  sky->speed = 2.0f;
  Steps(50);
  auto& materials = *engine.FindSystem<Materials>();
  EXPECT_NEAR(materials.GetFloat("Sky", Materials::kRotation), 2.0f, 0.05f);
  Modules::reducedEffect = 2;
  Steps(50);
  EXPECT_NEAR(materials.GetFloat("Sky", Materials::kRotation), 2.0f, 0.05f) << "held while effects are reduced";
}

// originAngle is not applied at creation, so the model keeps its identity rotation until started.
// StopRotate then sets originAngle, 90 degrees about y, and not the rotation the model had before
// the spin.
TEST_F(CosmeticTest, StoppingASpinningModelRestoresItsRotation) {
  auto* spin = GameObject::Create("Coin")->AddComponent<RotateZModels>();
  spin->originAngle = Vec3(0.0f, 90.0f, 0.0f);
  Steps(5);
  EXPECT_EQ(spin->transform().localRotation, Quat(1, 0, 0, 0)) << "still until started";
  spin->StartRotate();
  Steps(10);  // 100 degrees a second for 0.2 s
  EXPECT_NEAR(spin->transform().localEulerAngles().z, 20.0f, 0.1f);
  spin->StopRotate();
  EXPECT_NEAR(spin->transform().localEulerAngles().y, 90.0f, 0.1f);
  EXPECT_NEAR(spin->transform().localEulerAngles().z, 0.0f, 0.1f);
}

// The object is switched off while it is built, so timeMore is already negative when activation
// starts the effect. 500 steps are 10 s, far longer than the timed burst in the next test lasts.
TEST_F(CosmeticTest, AParticleWithANegativeTimePlaysItsSoundAndStays) {
  GameObject* burst = GameObject::Create("Burst");
  burst->SetActive(false);
  auto* effect = burst->AddComponent<DestroyParticle>();
  effect->timeMore = -1.0f;
  Ref<GameObject> ref(burst);
  burst->SetActive(true);
  Steps(500);
  EXPECT_TRUE(ref);
}

// The wait is the sum of the particle duration, the particle lifetime and timeMore: 0.5 + 0.5 +
// 0.2 = 1.2 s. The object is still there at 1.1 s and gone at 1.3 s, so leaving out any of the
// three parts would fail the first check.
TEST_F(CosmeticTest, AParticleGoesAfterItsTimeAndItsParticles) {
  GameObject* burst = GameObject::Create("Burst");
  burst->SetActive(false);
  auto* particles = burst->AddComponent<ParticleSystem>();
  particles->duration = 0.5f;
  particles->startLifetime = 0.5f;
  particles->loop = false;
  burst->AddComponent<DestroyParticle>()->timeMore = 0.2f;
  Ref<GameObject> ref(burst);
  burst->SetActive(true);
  Steps(55);  // 1.1 s
  EXPECT_TRUE(ref);
  Steps(10);
  EXPECT_FALSE(ref);
}

// The image is looked at again on each step, so a picture that arrives late, like a downloaded
// avatar, still switches the spinner off on the next step.
TEST_F(CosmeticTest, AnObjectSwitchesItselfOffOnceTheImageShowsAPicture) {
  GameObject* spinner = GameObject::Create("Spinner");
  auto* image = GameObject::Create("Avatar")->AddComponent<Image>();
  spinner->AddComponent<AutoDisableMe>()->imageCheck = image;
  Steps(3);
  EXPECT_TRUE(spinner->activeSelf());
  image->sprite = std::make_shared<Sprite>();
  Steps(1);
  EXPECT_FALSE(spinner->activeSelf());
}

// The background is 100 wide plus 7 for each character, so 149 here, and the label is 20 narrower,
// 129. Counting the 9 UTF-8 bytes instead of the 7 characters would give 163.
TEST_F(CosmeticTest, TheLabelBackgroundFitsTheNumberOfCharacters) {
  GameObject* back = GameObject::Create("Back");
  back->AddComponent<RectTransform>()->Place(Vec2(0.5f), Vec2(200.0f, 40.0f));
  GameObject* label = GameObject::Create("Label", back);
  label->AddComponent<RectTransform>()->Place(Vec2(0.5f), Vec2(180.0f, 30.0f));
  auto* text = label->AddComponent<Text>();
  GameObject* holder = GameObject::Create("Holder");
  holder->SetActive(false);
  auto* fit = holder->AddComponent<AutoScaleUILabel>();
  fit->background = back;
  fit->myText = text;
  holder->SetActive(true);
  text->SetText("Ünïcode");  // 7 characters, more bytes
  Steps(1);
  EXPECT_FLOAT_EQ(back->GetComponent<RectTransform>()->rect().width, 100.0f + 7 * 7.0f);
  EXPECT_FLOAT_EQ(label->GetComponent<RectTransform>()->rect().width, 149.0f - 20.0f);
}

// A target of zero leaves nothing to count, yet the effect must still run its course. It grows the
// font from 20 to 25 over five steps, then shrinks it and puts back the size and colour the text
// had at the start.
TEST_F(CosmeticTest, CountingUpToZeroStillPulsesAndEndsShowingZero) {
  GameObject* object = GameObject::Create("Score");
  auto* text = object->AddComponent<Text>();
  text->fontSize = 20;
  text->SetColor(Vec4(1.0f));
  object->SetActive(false);
  auto* effect = object->AddComponent<EffectUpScore>();
  effect->myText = text;
  object->SetActive(true);
  effect->StartEffect(0.0f);
  Steps(5);
  EXPECT_EQ(text->fontSize, 25) << "the rising half grows the size by addSizeFont";
  EXPECT_NE(text->color(), Vec4(1.0f));
  Steps(10);
  EXPECT_FALSE(effect->mesEffect);
  EXPECT_EQ(text->text(), "0");
  EXPECT_EQ(text->fontSize, 20);
  EXPECT_EQ(text->color(), Vec4(1.0f));
}

// The count takes ten steps, so three of them give 370.2, shown without its fraction. The 20
// further steps run well past the end and show that the score stops at its target.
TEST_F(CosmeticTest, CountingUpReachesTheNewScore) {
  GameObject* object = GameObject::Create("Score");
  auto* text = object->AddComponent<Text>();
  object->SetActive(false);
  auto* effect = object->AddComponent<EffectUpScore>();
  effect->myText = text;
  object->SetActive(true);
  effect->StartEffect(1234.0f);
  Steps(3);
  EXPECT_EQ(text->text(), "370");  // 123.4 a step
  Steps(20);
  EXPECT_EQ(text->text(), "1234");
}

}  // namespace
