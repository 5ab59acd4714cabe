// The general helpers: the fast decimal reader, durations in physics steps, power-up durations by
// upgrade level, child search and layers in a hierarchy.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "state/Modules.h"
#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Log.h"

namespace {

using platform::GameObject;
using platform::Vec2;

// Calls the general helpers of Modules directly with literal inputs and compares exact results.
// The number and step checks touch no shared state. The power-up checks write the static ranges,
// levels and per-level addition in Modules, so they derive from ModulesFixture, whose reset keeps
// one test's levels out of the next. The hierarchy checks build a small object tree beside a local
// engine and put the layer definitions back when each test ends.
TEST(IntParseFastTest, DigitArithmeticWithoutChecks) {
  struct Case {
    std::string text;
    int value;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"0", 0},
      {"7", 7},
      {"0042", 42},
      {"100", 100},
      {"2147483647", INT_MAX},
      // Non-digits add their own code difference: meaningless but harmless.
      {"-5", -25},         // ('-' - '0') * 10 + 5
      {"-", -3},
      {"12a", 169},        // 1 * 100 + 2 * 10 + ('a' - '0')
      {" 1", -159},        // (' ' - '0') * 10 + 1
      {"1.5", 1 * 100 + ('.' - '0') * 10 + 5},
      {std::string("\xff", 1), 0xff - '0'},  // bytes count as unsigned
      // Past the int range the number wraps modulo 2^32.
      {"2147483648", INT_MIN},
      {"4294967295", -1},
      {"4294967296", 0},
      {"99999999999", 1215752191},
      {"18446744073709551615", -1},  // 2^64 - 1
  };
  // The wrapped rows keep the low 32 bits, read as signed: 99999999999 is 23 * 2^32 + 1215752191,
  // so 1215752191 is left. The quotes in the message make a failing empty or blank input visible.
  for (const Case& c : cases) EXPECT_EQ(Modules::IntParseFast(c.text), c.value) << "'" << c.text << "'";
}

TEST(IntParseFastTest, VeryLongInputStaysDefined) {
  // A thousand nines: 10^1000 - 1, which is -1 modulo 2^32 exactly when 10^1000 is 0 modulo 2^32
  // (it is: 2^1000 divides it).
  EXPECT_EQ(Modules::IntParseFast(std::string(1000, '9')), -1);
  // Leading zeros keep the running value at 0 however many there are, so the 1002 characters end
  // as 1 * 10 + 5.
  EXPECT_EQ(Modules::IntParseFast(std::string(1000, '0') + "15"), 15);
}

TEST(SecondsToTimePerFrameTest, FiftyStepsPerSecondWithoutAnExtraStep) {
  const std::vector<std::pair<int, int>> cases = {
      {0, 0}, {1, 50}, {2, 100}, {3, 150}, {5, 250}, {7, 350}, {10, 500}, {60, 3000}, {1000, 50000}, {-2, -100},
  };
  for (const auto& [seconds, steps] : cases) EXPECT_EQ(Modules::SecondsToTimePerFrame(seconds), steps) << seconds;
  // INT_MAX seconds times 50 steps does not fit an int. The result must stop at the limit, since a
  // wrapped product could turn a huge duration into a short or negative one.
  EXPECT_EQ(Modules::SecondsToTimePerFrame(INT_MAX), INT_MAX);
  EXPECT_EQ(Modules::SecondsToTimePerFrame(INT_MIN), INT_MIN);
}

TEST(SecondsToTimePerFrameTest, PartStepsRoundUp) {
  struct Case {
    double seconds;
    double step;
    int steps;
  };
  // The quotient is rounded up with a small allowance for binary error: 3.0 over the float step is
  // about 150.000003 and must stay 150, while 1.001 / 0.02 = 50.05 is a real part step and must
  // give 51.
  const std::vector<Case> cases = {
      {1.0, 0.3, 4},     // 3.33 steps
      {0.5, 0.2, 3},     // 2.5 steps
      {0.01, 0.02, 1},   // half a step
      {0.9, 0.3, 3},     // 3 steps, though 0.9 / 0.3 is a hair above 3 in binary
      {1.0, 0.1, 10},
      {3.0, static_cast<double>(0.02f), 150},  // the float step length is a hair below 0.02
      {1.001, 0.02, 51},
      {-0.5, 0.2, -2},   // up is towards +infinity
      {1.0, 0.0, 0},     // no step length
      {1.0, -0.02, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Modules::StepsCovering(c.seconds, c.step), c.steps) << c.seconds << " / " << c.step;
}

class GetTimeItemUseTest : public ModulesFixture {};

TEST_F(GetTimeItemUseTest, InitialRangesAtLevelZero) {
  EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::hoverboard), Vec2(10.0f, 12.0f));
  EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::magnet), Vec2(5.0f, 10.0f));
  Modules::levelUpgradeMagnet = 4;
  // Each level adds timeAddPerLevel, 3 at program start, to both ends of the range: 5 + 4 * 3 = 17
  // and 10 + 4 * 3 = 22.
  EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::magnet), Vec2(17.0f, 22.0f));
}

TEST_F(GetTimeItemUseTest, EachKindUsesItsOwnRangeAndLevel) {
  // Distinct ranges and levels show any mix-up between kinds.
  Modules::timeUsePower = Vec2(1.0f, 2.0f);
  Modules::timeUseMagnet = Vec2(3.0f, 4.0f);
  Modules::timeUseRocket = Vec2(5.0f, 6.0f);
  Modules::timeUseXPoint = Vec2(7.0f, 8.0f);
  Modules::timeUseCable = Vec2(9.0f, 10.0f);
  Modules::timeUseSkis = Vec2(11.0f, 12.0f);
  Modules::levelUpgradePower = 1;
  Modules::levelUpgradeMagnet = 2;
  Modules::levelUpgradeRocket = 3;
  Modules::levelUpgradeXPoint = 4;
  Modules::levelUpgradeCable = 5;
  Modules::levelUpgradeSkis = 6;
  Modules::timeAddPerLevel = 0.5f;
  // The jetpack takes the Rocket fields, 5 + 3 * 0.5 = 6.5, and the hoverbike takes the Cable
  // fields, 9 + 5 * 0.5 = 11.5. The coin, balloon and endTunner rows have no range of their own
  // and get the Skis one, 11 + 6 * 0.5 = 14.
  const std::vector<std::pair<TypeItems, Vec2>> cases = {
      {TypeItems::sneaker, {1.5f, 2.5f}},    {TypeItems::magnet, {4.0f, 5.0f}},
      {TypeItems::jetpack, {6.5f, 7.5f}},    {TypeItems::xpoint, {9.0f, 10.0f}},
      {TypeItems::hoverbike, {11.5f, 12.5f}}, {TypeItems::hoverboard, {14.0f, 15.0f}},
      {TypeItems::trampoline, {14.0f, 15.0f}}, {TypeItems::coin, {14.0f, 15.0f}},
      {TypeItems::balloon, {14.0f, 15.0f}},  {TypeItems::endTunner, {14.0f, 15.0f}},
  };
  for (const auto& [kind, range] : cases) EXPECT_EQ(Modules::GetTimeItemUse(kind), range) << static_cast<int>(kind);
}

TEST_F(GetTimeItemUseTest, TrampolineFollowsTheHoverboardLevel) {
  Modules::levelUpgradeSkis = 2;
  Modules::levelUpgradeMagnet = 9;
  EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::trampoline), Vec2(16.0f, 18.0f));
  // At the top level, 10, the range is 10 + 10 * 3 = 40 to 12 + 10 * 3 = 42. The magnet level of 9
  // set above must have no effect.
  Modules::levelUpgradeSkis = Modules::maxLevelItem;
  EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::trampoline), Vec2(40.0f, 42.0f));
}

class HierarchyHelpersTest : public testing::Test {
 protected:
  // root
  //   A
  //     A1
  //       Skis      (grandchild of A, found first)
  //   Skis          (direct child, second)
  //     Inner
  //   Hidden        (inactive)
  //     Deep
  HierarchyHelpersTest() {
    root_ = GameObject::Create("root");
    a_ = GameObject::Create("A", root_);
    a1_ = GameObject::Create("A1", a_);
    deepSkis_ = GameObject::Create("Skis", a1_);
    skis_ = GameObject::Create("Skis", root_);
    inner_ = GameObject::Create("Inner", skis_);
    hidden_ = GameObject::Create("Hidden", root_);
    deep_ = GameObject::Create("Deep", hidden_);
    hidden_->SetActive(false);
  }
  // Layer definitions are static and outlive the fixture, so a name defined at 9 by one test would
  // otherwise still be known in the next.
  ~HierarchyHelpersTest() override { platform::Layers::ResetToDefaults(); }

  std::vector<GameObject*> All() const { return {root_, a_, a1_, deepSkis_, skis_, inner_, hidden_, deep_}; }

  platform::Engine engine_;
  GameObject* root_;
  GameObject* a_;
  GameObject* a1_;
  GameObject* deepSkis_;
  GameObject* skis_;
  GameObject* inner_;
  GameObject* hidden_;
  GameObject* deep_;
};

TEST_F(HierarchyHelpersTest, GetChildGameObjectSearchesDepthFirst) {
  // The search goes down through A and A1 before it looks at the second child of root. A
  // breadth-first search would return skis_ here.
  EXPECT_EQ(Modules::GetChildGameObject(*root_, "Skis"), deepSkis_);
  EXPECT_EQ(Modules::GetChildGameObject(*root_, "A"), a_);
  EXPECT_EQ(Modules::GetChildGameObject(*root_, "Inner"), inner_);
  EXPECT_EQ(Modules::GetChildGameObject(*root_, "Deep"), deep_);  // below an inactive child
  EXPECT_EQ(Modules::GetChildGameObject(*a_, "Skis"), deepSkis_);
  EXPECT_EQ(Modules::GetChildGameObject(*root_, "Missing"), nullptr);
}

TEST_F(HierarchyHelpersTest, GetChildGameObjectTestsAChildBeforeItsChildren) {
  // Both objects match, so a search that looked at the children first would return the inner one.
  GameObject* outer = GameObject::Create("Twin", root_);
  GameObject::Create("Twin", outer);
  EXPECT_EQ(Modules::GetChildGameObject(*root_, "Twin"), outer);
}

TEST_F(HierarchyHelpersTest, GetChildGameObjectNeverReturnsTheObjectItself) {
  EXPECT_EQ(Modules::GetChildGameObject(*root_, "root"), nullptr);
  EXPECT_EQ(Modules::GetChildGameObject(*deep_, "Deep"), nullptr);
}

TEST_F(HierarchyHelpersTest, SetLayerWithChildrenReachesEveryDescendant) {
  platform::Layers::Define(9, "VOD-Hero");
  Modules::SetLayer(*root_, "VOD-Hero", true);
  for (GameObject* object : All()) EXPECT_EQ(object->layer(), 9) << object->name();
}

TEST_F(HierarchyHelpersTest, SetLayerWithoutChildrenChangesOnlyTheParent) {
  platform::Layers::Define(9, "VOD-Hero");
  Modules::SetLayer(*skis_, "VOD-Hero", false);
  EXPECT_EQ(skis_->layer(), 9);
  EXPECT_EQ(inner_->layer(), 0);
  EXPECT_EQ(root_->layer(), 0);
  Modules::SetLayer(*a_, "UI", true);  // a built-in layer
  EXPECT_EQ(a_->layer(), platform::Layers::kUI);
  EXPECT_EQ(deepSkis_->layer(), platform::Layers::kUI);
  EXPECT_EQ(skis_->layer(), 9);
}

TEST_F(HierarchyHelpersTest, SetLayerWithAnUnknownNameChangesNothing) {
  platform::Layers::Define(9, "VOD-Hero");
  // Layer 9 is set first so that a fallback to layer 0 for an unknown name would show up in the
  // loop below.
  Modules::SetLayer(*root_, "VOD-Hero", true);
  platform::LogCapture log;
  Modules::SetLayer(*root_, "VOD-Nowhere", true);
  Modules::SetLayer(*root_, "", true);
  for (GameObject* object : All()) EXPECT_EQ(object->layer(), 9) << object->name();
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "VOD-Nowhere"));
}

}  // namespace
