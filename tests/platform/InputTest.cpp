// Input state per frame: touches and their phases, the mouse view of pointer 0, keys.
#include <gtest/gtest.h>

#include "platform/EngineTestSupport.h"
#include "platform/Input.h"

namespace enginetest {
namespace {

// Feeds pointer and key events to the input system and reads them back through the static Input
// calls, as game code would. Events sent between frames show up when the next engine frame runs,
// so each test sends events, runs a frame and then checks. Edges such as a press or release last
// one frame, while held state stays until the release.
class InputTest : public ::testing::Test {
 protected:
  Engine engine;
  InputSystem& input = engine.AddSystem<InputSystem>();
};

TEST_F(InputTest, TouchGoesThroughItsPhases) {
  input.PointerDown(0, {100, 200});
  engine.Frame(kFrame);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));

  engine.Frame(kFrame);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::stationary);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));

  input.PointerMove(0, {100, 260});
  engine.Frame(kFrame);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::moved);
  // The delta is the move since the frame before: y goes from 200 to 260 and x stays at 100.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 60));
  EXPECT_EQ(Input::mousePosition(), Vec2(100, 260));

  input.PointerUp(0, {100, 270});
  engine.Frame(kFrame);
  // The lifted finger is still listed for this one frame so that its end can be seen, although the
  // mouse button already reads as up. The frame after drops it.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  engine.Frame(kFrame);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, AQuickTapBetweenFramesIsSeenOverTwoFrames) {
  input.PointerDown(0, {10, 10});
  // Both events arrive before one frame. The release is held back to the next frame, since a touch
  // has one phase per frame and the press would otherwise be lost.
  input.PointerUp(0, {10, 10});
  engine.Frame(kFrame);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  engine.Frame(kFrame);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, SeveralFingersAreTrackedApart) {
  input.PointerDown(0, {10, 10});
  input.PointerDown(3, {300, 500});
  engine.Frame(kFrame);
  ASSERT_EQ(Input::touchCount(), 2);
  input.PointerUp(3, {300, 520});
  engine.Frame(kFrame);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::stationary);
  // GetTouch takes a position in the list, not a finger number: finger 3 is at position 1.
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::ended);
  EXPECT_TRUE(Input::GetMouseButton(0));  // finger 3 is not the mouse
}

TEST_F(InputTest, KeysHaveEdgesAndHeldState) {
  input.KeyDown(Key::escape);
  engine.Frame(kFrame);
  EXPECT_TRUE(Input::GetKeyDown(Key::escape));
  EXPECT_TRUE(Input::GetKey(Key::escape));
  engine.Frame(kFrame);
  EXPECT_FALSE(Input::GetKeyDown(Key::escape));
  EXPECT_TRUE(Input::GetKey(Key::escape));
  input.KeyUp(Key::escape);
  engine.Frame(kFrame);
  EXPECT_TRUE(Input::GetKeyUp(Key::escape));
  EXPECT_FALSE(Input::GetKey(Key::escape));
}

TEST_F(InputTest, ConsumedKeyPressesAreGoneForTheRestOfTheFrameOnly) {
  input.KeyDown(Key::escape);
  input.KeyDown(Key::enter);
  engine.Frame(kFrame);
  // Has to come after the frame that brings the presses in. It clears the press edges and leaves
  // the held state alone.
  input.ConsumeKeyPresses();
  EXPECT_FALSE(Input::GetKeyDown(Key::escape));
  EXPECT_FALSE(Input::GetKeyDown(Key::enter));
  EXPECT_TRUE(Input::GetKey(Key::escape)) << "still held";
  input.KeyUp(Key::escape);
  input.KeyDown(Key::p);
  engine.Frame(kFrame);
  EXPECT_TRUE(Input::GetKeyUp(Key::escape)) << "the next frame's edges are there again";
  EXPECT_TRUE(Input::GetKeyDown(Key::p));
}

TEST(InputWithoutSystem, ReadsAsNothingPressed) {
  Engine engine;
  engine.Frame(kFrame);
  // With no input system in the engine the static calls still answer, with no touches and no
  // buttons, and the screen reports 480 by 800.
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Screen::width(), 480);
  EXPECT_EQ(Screen::height(), 800);
}

}  // namespace
}  // namespace enginetest
