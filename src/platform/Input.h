// Pointer, touch and key input as game code reads it: state per frame, with "pressed this frame"
// and "released this frame" edges. The window layer (or the headless simulator) feeds raw events
// to the InputSystem; they are applied at the start of the next frame.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/Screen.h"

namespace platform {

enum class TouchPhase : std::uint8_t { began, moved, stationary, ended, canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};       // screen pixels, origin bottom-left
  Vec2 deltaPosition{0.0f};  // since the previous frame
  TouchPhase phase = TouchPhase::began;
};

enum class Key : std::uint8_t {
  escape,  // also the Android back key
  left, right, up, down,
  a, d, w, s,
  space, p, enter, f11,
  count
};

class InputSystem : public EngineSystem {
 public:
  static constexpr int kMaxPointers = 10;

  InputSystem();
  void OnPhase(EnginePhase phase, float deltaTime) override;

  // Raw events, with the origin at the bottom left. Pointer 0 is also the mouse. The window
  // gives pointer positions in reference pixels (the 480 x 800 letter-boxed picture).
  void PointerDown(int id, Vec2 position);
  void PointerMove(int id, Vec2 position);
  void PointerUp(int id, Vec2 position);
  void KeyDown(Key key);
  void KeyUp(Key key);
  // The window gained or lost the input focus (the game pauses when it is lost).
  void FocusChanged(bool focused);
  // The real drawable size in pixels (what Screen reports).
  void SetScreenSize(int width, int height);

  // Takes this frame's key presses and releases away from everything that reads the input after
  // this call (an overlay that owns the keys, such as a full-screen advert); held keys stay held.
  void ConsumeKeyPresses();

  // Frame state.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
  bool mouseHeld() const { return mouseHeld_; }
  bool mousePressedThisFrame() const { return mouseDown_; }
  bool mouseReleasedThisFrame() const { return mouseUp_; }
  Vec2 mousePosition() const { return mousePosition_; }
  bool keyHeld(Key key) const { return keys_[Index(key)].held; }
  bool keyPressedThisFrame(Key key) const { return keys_[Index(key)].down; }
  bool keyReleasedThisFrame(Key key) const { return keys_[Index(key)].up; }
  bool hasFocus() const { return focused_; }
  bool focusLostThisFrame() const { return focusLost_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

 private:
  struct Event {
    enum class Kind : std::uint8_t { pointerDown, pointerMove, pointerUp, keyDown, keyUp, focus } kind;
    int id;
    Vec2 position;
  };
  struct KeyState {
    bool held = false, down = false, up = false;
  };
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  void BeginFrame();
  bool Apply(const Event& event);  // false: the event must wait for the next frame
  Touch* FindTouch(int id);

  std::vector<Event> pending_;
  std::vector<Event> applying_;
  std::vector<Touch> touches_;
  std::array<KeyState, static_cast<std::size_t>(Key::count)> keys_{};
  Vec2 mousePosition_{0.0f};
  bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
  bool focused_ = true, focusLost_ = false;
  int screenWidth_ = 480, screenHeight_ = 800;
};

// Static view of the running engine's input, for game code. Reads as "nothing pressed" when the
// engine has no input system.
class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);  // a default touch when out of range
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  // Whether the window has the input focus (true headless), and whether it lost it this frame.
  static bool hasFocus();
  static bool focusLostThisFrame();
};

}  // namespace platform
