// The bent world: four values drift between their limits at rates drawn from their ranges times
// the game speed, only during play, and the player's setting switches the bending off.
#include <gtest/gtest.h>

#include <cmath>

#include "state/Modules.h"
#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/WorldBending.h"
#include "world/track/CurvedController.h"

namespace {

// Holds the engine, its bending values and one controller object. Tests build the controller with
// Bender, advance it with Step and read the outcome from `bending`, so the mode, speed and seed
// set in the constructor decide every expected number unless a test changes them.
class BentWorldTest : public ModulesFixture {
 protected:
  BentWorldTest() : bending(engine.AddSystem<platform::WorldBending>()) {
    // A fixed seed makes the drawn rates the same on every run.
    platform::Random::Seed(7);
    Modules::statusGame = StatusGame::play;
    // Rates are multiplied by this speed: a drawn 0.01 becomes a move of 0.1 per step.
    Modules::speedGame = 10.0f;
  }
  // Gives all four values the same symmetric limits and leaves the speed ranges at the component's
  // own settings. The object is kept in the fixture so a test can switch it off and on.
  CurvedController* Bender(float limit = 1.0f) {
    object = platform::GameObject::Create("CurvedWorld");
    auto* curved = object->AddComponent<CurvedController>();
    curved->minXBend = curved->minYBend = curved->minXBias = curved->minYBias = -limit;
    curved->maxXBend = curved->maxYBend = curved->maxXBias = curved->maxYBias = limit;
    return curved;
  }
  // Index order is bendX, bendY, biasX, biasY. The index is not checked, so callers must stay
  // within 0 to 3.
  static float Value(const platform::WorldBending& b, int i) {
    const float values[] = {b.bendX, b.bendY, b.biasX, b.biasY};
    return values[i];
  }
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Frame(0.02f);
  }

  // Must be declared before `bending`: members are initialised in declaration order, and the
  // reference is bound to a system this engine creates.
  platform::Engine engine;
  platform::WorldBending& bending;
  platform::GameObject* object = nullptr;
};

TEST_F(BentWorldTest, AtGameSpeedTenAValueMovesAtMostATenthPerStepAndStaysWithinItsLimits) {
  Bender(0.5f);
  // A copy, not a reference, so it keeps the values of the previous step while `bending` changes.
  platform::WorldBending before = bending;
  float largest = 0.0f;
  for (int step = 0; step < 2000; ++step) {
    Step();
    for (int i = 0; i < 4; ++i) {
      const float move = std::fabs(Value(bending, i) - Value(before, i));
      // 0.1 is a rate of 0.01 times the speed of 10; the small extra allows for float rounding in
      // the subtraction.
      EXPECT_LE(move, 0.1f + 1e-6f);
      largest = std::max(largest, move);
      EXPECT_GE(Value(bending, i), -0.5f);
      EXPECT_LE(Value(bending, i), 0.5f);
    }
    before = bending;
  }
  // Guards the upper bounds above: a world that never moved would satisfy them too.
  EXPECT_GT(largest, 0.05f) << "the rates use most of the range";
  EXPECT_TRUE(bending.enabled);
}

TEST_F(BentWorldTest, TheFirstStepDrawsTheFourRatesInOrderAndMovesNothing) {
  CurvedController* curved = Bender();
  // Four different ranges, so that a value taken from the wrong range or in another order shows up
  // in the comparison below.
  curved->speedXBend = {0.01f, 0.02f};
  curved->speedYBend = {-0.03f, -0.02f};
  curved->speedXBias = {0.0f, 0.005f};
  curved->speedYBias = {-0.01f, 0.01f};
  // Seeded right before the step, so the controller's four draws are the first of the sequence and
  // can be replayed after the same seed.
  platform::Random::Seed(99);
  Step();
  EXPECT_TRUE(curved->mesRunXBend && curved->mesRunYBend && curved->mesRunXBias && curved->mesRunYBias);
  EXPECT_EQ(bending.bendX, 0.0f);
  EXPECT_EQ(bending.biasY, 0.0f);
  platform::Random::Seed(99);
  // Each Range call advances the generator, so these four lines must stay in the order XBend,
  // YBend, XBias, YBias. A draw of 0.015 would be stored as 0.15.
  EXPECT_FLOAT_EQ(curved->valueXBend, platform::Random::Range(0.01f, 0.02f) * 10.0f);
  EXPECT_FLOAT_EQ(curved->valueYBend, platform::Random::Range(-0.03f, -0.02f) * 10.0f);
  EXPECT_FLOAT_EQ(curved->valueXBias, platform::Random::Range(0.0f, 0.005f) * 10.0f);
  EXPECT_FLOAT_EQ(curved->valueYBias, platform::Random::Range(-0.01f, 0.01f) * 10.0f);
  Step();
  // The value started at 0 and one step adds the rate once, so the two are equal. The largest
  // possible step here, 0.3, stays well inside the limit of 1.
  EXPECT_FLOAT_EQ(bending.bendX, curved->valueXBend);
  EXPECT_FLOAT_EQ(bending.bendY, curved->valueYBend);
}

TEST_F(BentWorldTest, AValueStopsAtItsLimitAndADrawLaterTurnsIt) {
  CurvedController* curved = Bender(0.5f);
  curved->speedXBend = {0.02f, 0.03f};  // at speed 10: 0.2 to 0.3 up per step
  Step();                               // draw
  Step(2);                              // at most 0.6: at the limit
  EXPECT_FLOAT_EQ(bending.bendX, 0.5f);
  EXPECT_FALSE(curved->mesRunXBend) << "the drift ended at the limit";
  Step();  // a new draw: the value holds
  EXPECT_FLOAT_EQ(bending.bendX, 0.5f);
  EXPECT_TRUE(curved->mesRunXBend);
  curved->speedXBend = {-0.03f, -0.02f};
  // Clearing the flag makes the next step draw from the new range instead of carrying on with the
  // old rate.
  curved->mesRunXBend = false;
  // One step draws and one moves: 0.2 to 0.3 down from 0.5 leaves the value at 0.2 to 0.3.
  Step(2);
  EXPECT_LT(bending.bendX, 0.5f);
  // Ten steps at 0.2 or more would cover at least 2, twice the distance between the limits, so the
  // lower limit has to hold the value.
  Step(10);
  EXPECT_GE(bending.bendX, -0.5f);
}

TEST_F(BentWorldTest, TheBendHoldsItsShapeOutsidePlay) {
  Bender();
  Step(20);
  const platform::WorldBending shape = bending;
  for (StatusGame status : {StatusGame::menu, StatusGame::over, StatusGame::flyScene, StatusGame::start}) {
    Modules::statusGame = status;
    Step(20);
    EXPECT_EQ(bending.bendX, shape.bendX) << static_cast<int>(status);
    EXPECT_EQ(bending.biasY, shape.biasY);
  }
  // Back in play, so the zero time scale is the one thing left that can hold the shape.
  Modules::statusGame = StatusGame::play;
  engine.SetTimeScale(0.0f);
  for (int i = 0; i < 10; ++i) engine.Frame(0.05f);
  EXPECT_EQ(bending.bendX, shape.bendX) << "paused";
}

TEST_F(BentWorldTest, WithTheSettingOffTheWorldStaysFlatUntilItIsSwitchedOn) {
  // Cleared before the controller is created, to cover a game that starts with the bending off.
  Modules::curvedWorld = 0;
  Bender();
  Step(30);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_FALSE(bending.enabled);
  EXPECT_EQ(bending.bendX, 0.0f);
  EXPECT_EQ(bending.biasY, 0.0f);
  Modules::curvedWorld = 1;
  object->SetActive(true);  // the settings dialog
  // Checked with no step in between: activating the object is what enables the bending, not a
  // later frame.
  EXPECT_TRUE(bending.enabled);
  Step(30);
  EXPECT_NE(bending.bendX, 0.0f);
  object->SetActive(false);
  EXPECT_FALSE(bending.enabled);
}

// The engine here has no WorldBending system, so the controller has to start, run and be switched
// off without it.
class BentWorldWithoutRendererTest : public ModulesFixture {
 protected:
  platform::Engine engine;
};

TEST_F(BentWorldWithoutRendererTest, WithoutTheBendingValuesNothingHappens) {
  Modules::statusGame = StatusGame::play;
  platform::GameObject* object = platform::GameObject::Create("CurvedWorld");
  auto* curved = object->AddComponent<CurvedController>();
  for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
  // Deactivation normally clears `enabled` on the bending values, so this path must also cope with
  // their absence.
  object->SetActive(false);
  EXPECT_FALSE(curved->mesRunXBend) << "no values to drift";
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

}  // namespace
