// Scroll view: drag, inertia, elastic or clamped bounds, normalized position.
#include "platform/ScrollView.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/VerticalLayoutGroup.h"

namespace platform {

namespace {

// Critically damped approach of `target`: the exact solution of the spring with a time constant
// of smoothTime / 2 over one step, stopping at the target instead of overshooting it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps a zero smoothTime from dividing by zero. A smoothTime of 0.1 gives an omega of
  // 20 per second.
  const float omega = 2.0f / std::max(smoothTime, 0.0001f);
  const float decay = std::exp(-omega * dt);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // True when the step passed the target from either side, or landed on it from above; the speed
  // is dropped too, so the next step does not carry on beyond it.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = 0.0f;
  }
  return result;
}

// How far an elastic drag carries the content past a bound: less and less as it is pulled further,
// never more than the viewport's size.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // In a view of 400, a pull of 400 gives 1 - 1 / 1.55, about 0.35, so the content shows about 142
  // past the bound.
  const float pulled = 1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f);
  return std::copysign(pulled * viewSize, overStretch);
}

// An axis scaled to zero yields no movement instead of an infinite position.
float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
Vec2 SafeDivide(Vec2 a, Vec2 b) { return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y)}; }

}  // namespace

// Settings are listed by hand: one added to the class must be added here too, or copies silently
// take its default.
ScrollView::ScrollView(const ScrollView& original)
    : ComponentT<ScrollView>(original),
      PointerTarget(original),
      content(original.content),
      viewport(original.viewport),
      horizontal(original.horizontal),
      vertical(original.vertical),
      movementType(original.movementType),
      elasticity(original.elasticity),
      inertia(original.inertia),
      decelerationRate(original.decelerationRate) {}

UiRect ScrollView::ViewRect() const {
  if (const RectTransform* view = viewport.Get()) return view->WorldRect();
  const auto* own = gameObject()->GetComponent<RectTransform>();
  return own ? own->WorldRect() : UiRect{};
}

UiRect ScrollView::ContentRect() const {
  const RectTransform* c = content.Get();
  return c ? c->WorldRect() : UiRect{};
}

Vec2 ScrollView::ContentScale() const {
  const RectTransform* c = content.Get();
  return c ? c->ParentFrame().scale : Vec2(1.0f);
}

// Works per axis and leaves locked axes at zero. With a view from 0 to 400 and content 600 long,
// content starting at 50 gives -50, while content starting at -250 ends at 350 and gives 50.
Vec2 ScrollView::BoundsOffset(Vec2 delta) const {
  const RectTransform* c = content.Get();
  if (!c || movementType == ScrollMovement::unrestricted) return Vec2(0.0f);
  const UiRect view = ViewRect();
  const UiRect rect = ContentRect();
  Vec2 offset(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    float contentMin = rect.min()[axis] + delta[axis];
    float contentSize = rect.size()[axis];
    const float viewMin = view.min()[axis];
    const float viewSize = view.size()[axis];
    // Content smaller than the view counts as view-sized, grown about its pivot.
    if (contentSize < viewSize) {
      // Content of 100 in a view of 400 with pivot 1 has its start moved back by 300, so it is in
      // bounds when its far end meets the view's far end.
      contentMin -= (viewSize - contentSize) * c->pivot[axis];
      contentSize = viewSize;
    }
    const float minOffset = viewMin - contentMin;
    const float maxOffset = (viewMin + viewSize) - (contentMin + contentSize);
    // The tolerance ignores rounding noise. Content is at least view-sized by now, so it cannot
    // leave a gap at both ends and one correction is enough.
    if (minOffset < -0.001f) {
      offset[axis] = minOffset;
    } else if (maxOffset > 0.001f) {
      offset[axis] = maxOffset;
    }
  }
  return offset;
}

void ScrollView::SetContentPosition(Vec2 anchoredPosition) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (horizontal) c->anchoredPosition.x = anchoredPosition.x;
  if (vertical) c->anchoredPosition.y = anchoredPosition.y;
}

// Stops a glide only; content out of elastic bounds still springs back in LateUpdate until the
// drag begins.
void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  RectTransform* c = content.Get();
  if (!c || !isActiveAndEnabled()) return;
  dragging_ = true;
  pointerStart_ = event.position;
  contentStart_ = c->anchoredPosition;
  // Restarts the speed measurement here, so that LateUpdate does not count movement from before
  // the drag.
  previousPosition_ = c->anchoredPosition;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  RectTransform* c = content.Get();
  if (!dragging_ || !c) return;
  const Vec2 scale = ContentScale();
  // Measured from the start of the drag rather than added up per event, so rubber-band resistance
  // never accumulates. At scale 2, a pointer travel of 100 moves the content by 50 units.
  Vec2 target = contentStart_ + SafeDivide(event.position - pointerStart_, scale);
  const Vec2 offset = BoundsOffset((target - c->anchoredPosition) * scale);
  // Puts the target exactly on the bound; the elastic case below then lets part of the overshoot
  // back out. An offset of -400 in a view of 400 leaves the content about 142 beyond the bound.
  target += SafeDivide(offset, scale);
  if (movementType == ScrollMovement::elastic) {
    const Vec2 viewSize = ViewRect().size();
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0.0f) target[axis] -= SafeDivide(RubberDelta(offset[axis], viewSize[axis]), scale[axis]);
  }
  SetContentPosition(target);
}

// The velocity gathered while dragging is kept, and LateUpdate glides on with it.
void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  // The content's own layout first, so that bounds see this frame's rows.
  if (auto* group = c->gameObject()->GetComponent<VerticalLayoutGroup>(); group && group->isActiveAndEnabled())
    group->Rebuild();
  const float dt = Time::UnscaledDeltaTime();
  // The drag speed below divides by dt.
  if (dt <= 0.0f) return;

  const Vec2 scale = ContentScale();
  const Vec2 offset = BoundsOffset(Vec2(0.0f));
  if (!dragging_ && (offset != Vec2(0.0f) || velocity_ != Vec2(0.0f))) {
    Vec2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (!Scrolls(axis)) {
        velocity_[axis] = 0.0f;
      } else if (movementType == ScrollMovement::elastic && offset[axis] != 0.0f) {
        const float target = position[axis] + SafeDivide(offset[axis], scale[axis]);
        float speed = velocity_[axis];
        // The glide's speed feeds the spring, so content flung past a bound slows down and returns
        // without a jump in speed.
        position[axis] = SmoothDamp(position[axis], target, speed, elasticity, dt);
        if (std::abs(speed) < 1.0f) speed = 0.0f;
        // Settles exactly instead of creeping towards the bound for ever.
        if (speed == 0.0f && std::abs(target - position[axis]) < 0.01f) position[axis] = target;
        velocity_[axis] = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
        // of 1000 is 135 after one second. Speeds under 1 are cut to zero, as the decay alone
        // would never end.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    if (movementType == ScrollMovement::clamped) {
      // Bounds are tested again at the new position, because the offset above was taken before the
      // glide moved it. An axis that hits a bound loses its speed.
      const Vec2 clamp = BoundsOffset((position - c->anchoredPosition) * scale);
      position += SafeDivide(clamp, scale);
      for (int axis = 0; axis < 2; ++axis)
        if (clamp[axis] != 0.0f) velocity_[axis] = 0.0f;
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia) {
    const Vec2 dragVelocity = (c->anchoredPosition - previousPosition_) / dt;
    // Blending smooths uneven pointer movement: at 60 frames per second a sixth of the new speed
    // is taken, from 0.1 seconds per frame all of it. Holding still before release lets the speed
    // fade.
    velocity_ = glm::mix(velocity_, dragVelocity, std::min(dt * 10.0f, 1.0f));
  }
  previousPosition_ = c->anchoredPosition;
}

Vec2 ScrollView::normalizedPosition() const {
  const UiRect view = ViewRect();
  const UiRect rect = ContentRect();
  Vec2 result(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    // With content of 1000 in a view of 400, 600 is hidden; a view starting 150 into the content
    // reads 0.25. Out of bounds, the result can leave 0..1.
    const float hidden = rect.size()[axis] - view.size()[axis];
    const float shown = view.min()[axis] - rect.min()[axis];
    if (hidden <= 0.001f) {
      result[axis] = shown > 0.0f ? 1.0f : 0.0f;
    } else {
      result[axis] = shown / hidden;
    }
  }
  return result;
}

void ScrollView::SetNormalizedAxis(int axis, float position) {
  RectTransform* c = content.Get();
  if (!c) return;
  const UiRect view = ViewRect();
  const UiRect rect = ContentRect();
  const float hidden = rect.size()[axis] - view.size()[axis];
  if (hidden <= 0.0f) return;  // nothing to scroll: the content rests where its pivot puts it
  // The inverse of normalizedPosition: 0.25 with 600 hidden puts the content's start 150 before
  // the view's. The position is not clamped, and the axis moves even when dragging along it is
  // turned off.
  const float desiredMin = view.min()[axis] - position * hidden;
  c->anchoredPosition[axis] += SafeDivide(desiredMin - rect.min()[axis], ContentScale()[axis]);
  velocity_[axis] = 0.0f;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetNormalizedAxis(0, position.x);
  SetNormalizedAxis(1, position.y);
}

void ScrollView::SetVerticalNormalizedPosition(float position) { SetNormalizedAxis(1, position); }
void ScrollView::SetHorizontalNormalizedPosition(float position) { SetNormalizedAxis(0, position); }

}  // namespace platform
