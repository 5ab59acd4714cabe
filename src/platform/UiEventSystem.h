// The UI event system: takes pointer presses, moves and releases in canvas pixels from the input
// layer, finds the element under the pointer and drives buttons, sliders and scroll views.
//
// Hit-testing looks at active, enabled graphics with raycastTarget set, inside root canvases
// (higher sortOrder first; a later root first among equals) from the topmost down: a later
// sibling is drawn over an earlier one and a child over its parent. RectMask rectangles clip.
// The press goes to the nearest press handler at or above the graphic hit, the drag to the
// nearest drag handler. A press that moves further than dragThreshold becomes a drag: when the
// drag handler is another component (a scroll view beneath a button) the press is cancelled and
// no click follows. A release over the pressed handler clicks it.
//
// Events are queued and dispatched in the beforeUpdate phase (or at once by DispatchPending).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/PointerTarget.h"
#include "platform/Ref.h"
#include "platform/RectTransform.h"

namespace platform {

class Canvas;
class Graphic;

class UiEventSystem : public EngineSystem {
 public:
  static constexpr int kMaxPointers = 10;

  UiEventSystem();

  float dragThreshold = 10.0f;  // canvas pixels

  void PointerDown(int pointerId, Vec2 canvasPosition);
  void PointerMove(int pointerId, Vec2 canvasPosition);
  void PointerUp(int pointerId, Vec2 canvasPosition);
  // The press ends without a click (focus lost, touch cancelled).
  void PointerCancel(int pointerId);
  void DispatchPending();

  // The topmost graphic that catches pointer events at that point, or nullptr.
  Graphic* Raycast(Vec2 canvasPosition);
  bool IsOverUi(Vec2 canvasPosition) { return Raycast(canvasPosition) != nullptr; }
  // Whether that pointer is pressed on a UI handler (game input should then ignore it).
  bool IsPointerCaptured(int pointerId) const;

  void OnPhase(EnginePhase phase, float deltaTime) override;

 private:
  enum class Kind : std::uint8_t { down, move, up, cancel };
  struct Event {
    Kind kind;
    int pointerId;
    Vec2 position;
  };
  struct Pointer {
    int id = -1;  // -1: free
    Vec2 pressPosition{0.0f};
    Vec2 position{0.0f};
    Ref<Component> press;
    Ref<Component> drag;
    bool dragging = false;
    bool eligibleForClick = false;
  };

  void Dispatch(const Event& event);
  void Down(Pointer& pointer, Vec2 position);
  void Move(Pointer& pointer, Vec2 position);
  void Up(Pointer& pointer, Vec2 position, bool cancelled);
  Pointer* Find(int pointerId);
  Pointer* Acquire(int pointerId);
  PointerEvent EventFor(const Pointer& pointer, Vec2 delta) const;

  void CollectCanvases();
  bool HitTest(GameObject& object, const UiFrame& frame, bool hasRect, Vec2 point, Graphic*& hit);

  std::vector<Event> queue_;
  std::vector<Event> dispatching_;
  std::array<Pointer, kMaxPointers> pointers_;
  std::vector<Canvas*> canvases_;
};

// The nearest component at or above `object` that handles presses (drags), or nullptr.
Component* FindPressHandler(GameObject* object);
Component* FindDragHandler(GameObject* object);

}  // namespace platform
