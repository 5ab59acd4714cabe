/*
 * Turns platform events into input state that holds still for a frame. The event methods only
 * append to pending_; at frameStart, BeginFrame clears the one-frame flags and passes the events
 * in order to Apply, keeping those it refuses for the next frame. ConsumeKeyPresses and
 * SetScreenSize act at once instead. The static Screen and Input functions read the engine's
 * InputSystem and have fallback values for when there is none.
 */
#include "platform/Input.h"

#include <algorithm>

namespace platform {

InputSystem::InputSystem() {
  pending_.reserve(64);
  applying_.reserve(64);
  touches_.reserve(kMaxPointers);
}

void InputSystem::OnPhase(EnginePhase phase, float) {
  if (phase == EnginePhase::frameStart) BeginFrame();
}

void InputSystem::PointerDown(int id, Vec2 position) { pending_.push_back({Event::Kind::pointerDown, id, position}); }
void InputSystem::PointerMove(int id, Vec2 position) { pending_.push_back({Event::Kind::pointerMove, id, position}); }
void InputSystem::PointerUp(int id, Vec2 position) { pending_.push_back({Event::Kind::pointerUp, id, position}); }
void InputSystem::KeyDown(Key key) { pending_.push_back({Event::Kind::keyDown, static_cast<int>(key), {}}); }
void InputSystem::KeyUp(Key key) { pending_.push_back({Event::Kind::keyUp, static_cast<int>(key), {}}); }

void InputSystem::ConsumeKeyPresses() {
  // held is left alone, so a key kept down still reads as held and its repeats make no new press.
  for (KeyState& key : keys_) key.down = key.up = false;
}

void InputSystem::FocusChanged(bool focused) { pending_.push_back({Event::Kind::focus, focused ? 1 : 0, {}}); }

void InputSystem::SetScreenSize(int width, int height) {
  // A size with a zero or negative side is ignored whole, and the last good one stays.
  if (width > 0 && height > 0) {
    screenWidth_ = width;
    screenHeight_ = height;
  }
}

Touch* InputSystem::FindTouch(int id) {
  // An ended touch is not found, so the same finger may go down again in that frame and get a
  // second entry.
  for (Touch& touch : touches_)
    if (touch.fingerId == id && touch.phase != TouchPhase::ended) return &touch;
  return nullptr;
}

void InputSystem::BeginFrame() {
  // Touches that ended last frame are gone; the others become stationary until they move.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::ended || t.phase == TouchPhase::canceled; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::stationary;
    touch.deltaPosition = Vec2(0.0f);
  }
  mouseDown_ = mouseUp_ = false;
  focusLost_ = false;
  for (KeyState& key : keys_) key.down = key.up = false;
  // A press and release between two frames are seen over two frames (began, then ended), so a
  // quick tap is never lost. Later events of such a pointer wait with it.
  applying_.swap(pending_);
  pending_.clear();
  std::uint32_t waiting = 0;
  for (const Event& event : applying_) {
    const bool pointer = event.kind == Event::Kind::pointerDown || event.kind == Event::Kind::pointerMove ||
                         event.kind == Event::Kind::pointerUp;
    // One bit for each pointer id. Keys and focus changes get none, so they never wait behind a
    // pointer.
    const std::uint32_t bit = pointer && event.id >= 0 && event.id < 32 ? 1u << event.id : 0u;
    // For down, up, move of pointer 3 in one frame, the down applies, the up is refused and sets
    // bit 8, and the move then waits too, which keeps their order.
    if ((waiting & bit) || !Apply(event)) {
      waiting |= bit;
      pending_.push_back(event);
    }
  }
  applying_.clear();
}

bool InputSystem::Apply(const Event& event) {
  switch (event.kind) {
    case Event::Kind::pointerDown: {
      // A repeated down, or one beyond kMaxPointers, is dropped for good: the break leads to true,
      // so it is not retried.
      if (FindTouch(event.id) || touches_.size() >= static_cast<std::size_t>(kMaxPointers)) break;
      touches_.push_back(Touch{event.id, event.position, Vec2(0.0f), TouchPhase::began});
      // Pointer 0 doubles as the mouse's button 0.
      if (event.id == 0) {
        mouseHeld_ = mouseDown_ = true;
        mousePosition_ = event.position;
      }
      break;
    }
    case Event::Kind::pointerMove: {
      if (Touch* touch = FindTouch(event.id)) {
        // Moves within a frame add up: from 10 to 14 to 20 gives a delta of 10.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        // began survives a move, so the game still sees the start and a release in this frame
        // still waits.
        if (touch->phase != TouchPhase::began) touch->phase = TouchPhase::moved;
      }
      // Outside the touch check, so the mouse position also follows moves with no button down.
      if (event.id == 0) mousePosition_ = event.position;
      break;
    }
    case Event::Kind::pointerUp: {
      Touch* began = FindTouch(event.id);
      // Refused for this frame; the next BeginFrame makes the touch stationary first, and then the
      // release applies.
      if (began && began->phase == TouchPhase::began) return false;
      if (Touch* touch = began) {
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->phase = TouchPhase::ended;
      }
      if (event.id == 0) {
        mousePosition_ = event.position;
        // A release without a held press moves the mouse but reports no button up.
        if (mouseHeld_) mouseUp_ = true;
        mouseHeld_ = false;
      }
      break;
    }
    case Event::Kind::keyDown: {
      KeyState& key = keys_[static_cast<std::size_t>(event.id)];
      // Repeated downs of a held key do not count as new presses.
      if (!key.held) key.down = true;
      key.held = true;
      break;
    }
    case Event::Kind::keyUp: {
      KeyState& key = keys_[static_cast<std::size_t>(event.id)];
      // Unlike a pointer, a key tapped between two frames is not spread out: down and up are both
      // set in one frame, with held already false.
      if (key.held) key.up = true;
      key.held = false;
      break;
    }
    case Event::Kind::focus: {
      // Only the change from focused counts. Losing and regaining focus between two frames leaves
      // this flag set while focused_ is true again.
      if (focused_ && event.id == 0) focusLost_ = true;
      focused_ = event.id != 0;
      break;
    }
  }
  return true;
}

namespace {
const InputSystem* System() {
  Engine* engine = Engine::TryGet();
  return engine ? engine->FindSystem<InputSystem>() : nullptr;
}
}  // namespace

int Screen::width() { return System() ? System()->screenWidth() : 480; }
int Screen::height() { return System() ? System()->screenHeight() : 800; }

int Input::touchCount() { return System() ? System()->touchCount() : 0; }
Touch Input::GetTouch(int index) {
  const InputSystem* s = System();
  // An index out of range gives a default Touch, so a stale index is harmless.
  if (!s || index < 0 || index >= s->touchCount()) return Touch{};
  return s->touch(index);
}
// Only button 0 exists here; others read as not pressed.
bool Input::GetMouseButton(int button) { return button == 0 && System() && System()->mouseHeld(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && System() && System()->mousePressedThisFrame(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && System() && System()->mouseReleasedThisFrame(); }
Vec2 Input::mousePosition() { return System() ? System()->mousePosition() : Vec2(0.0f); }
bool Input::GetKey(Key key) { return System() && System()->keyHeld(key); }
bool Input::GetKeyDown(Key key) { return System() && System()->keyPressedThisFrame(key); }
bool Input::GetKeyUp(Key key) { return System() && System()->keyReleasedThisFrame(key); }
// Without an input system the game counts as focused, while the button and key queries answer
// false.
bool Input::hasFocus() { return !System() || System()->hasFocus(); }
bool Input::focusLostThisFrame() { return System() && System()->focusLostThisFrame(); }

}  // namespace platform
