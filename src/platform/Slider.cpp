// Slider value rules, pointer dragging and the fill and handle anchors.
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace platform {

float Slider::normalizedValue() const {
  // Equal ends would divide by zero. A range given backwards still works: from 10 to 0, the value
  // 4 gives -6 / -10 = 0.6.
  if (max_ == min_) return 0.0f;
  return Clamp01((value_ - min_) / (max_ - min_));
}

float Slider::Constrain(float value) const {
  // std::clamp requires its low bound not to exceed the high one, so the ends are sorted first.
  float constrained = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers_ ? std::round(constrained) : constrained;
}

void Slider::Set(float value, bool notify) {
  // NaN passes through clamp and never equals value_, so it would be stored, reach the anchors and
  // notify on each call.
  if (std::isnan(value)) return;
  const float next = Constrain(value);
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (!notify) return;
  // A handler may destroy this slider, so after each one the handle is looked up in the object
  // table before any member is touched again.
  const Handle self = handle();
  auto alive = [self] { return ObjectTable::Instance().Resolve(self) != nullptr; };
  // Fixed before the loop: if a handler sets the slider again, the remaining bindings still get
  // this value, whereas the listeners below get value_ as it stands after the bindings.
  const MessageArg passed = value_;
  for (std::size_t i = 0; i < onValueChanged.size(); ++i) {
    // Copied, and the size is read again each round, because a handler may change the vector while
    // it runs.
    const MessageBinding binding = onValueChanged[i];
    const bool fixedArg = !std::holds_alternative<std::monostate>(binding.arg);
    SendBinding(*this, "onValueChanged", binding, fixedArg ? binding.arg : passed);
    if (!alive()) return;
  }
  const float sent = value_;
  valueListeners.Invoke([&](auto&& call) {
    if (alive()) Engine::Get().Guarded(this, "onValueChanged", call);
  }, sent);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(min_ + (max_ - min_) * Clamp01(normalized));
}

void Slider::SetRange(float minValue, float maxValue) {
  min_ = minValue;
  max_ = maxValue;
  Set(value_, true);
  // Set returns early when the value itself stays the same, yet its place has moved: 5 sits at 0.5
  // in 0..10 but at 0.25 in 0..20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  wholeNumbers_ = wholeNumbers;
  Set(value_, true);
}

void Slider::SetFromPointer(Vec2 canvasPoint) {
  auto* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) return;
  const UiRect r = rt->WorldRect();
  const float span = horizontal() ? r.width : r.height;
  if (span <= 0.0f) return;
  float t = horizontal() ? (canvasPoint.x - r.x) / span : (canvasPoint.y - r.y) / span;
  // For example, right to left with r.x = 10, a width of 200 and a pointer at x = 60: t = 0.25, so
  // the slider goes to 0.75.
  SetNormalizedValue(reversed() ? 1.0f - Clamp01(t) : t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int axis = horizontal() ? 0 : 1;
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin = Vec2(0.0f);
    fill->anchorMax = Vec2(1.0f);
    if (reversed()) {
      fill->anchorMin[axis] = 1.0f - n;
    } else {
      fill->anchorMax[axis] = n;
    }
  }
  if (RectTransform* knob = handleRect.Get()) {
    knob->anchorMin = Vec2(0.0f);
    knob->anchorMax = Vec2(1.0f);
    // Equal anchors on the sliding axis pin the handle to one point, while the other axis keeps
    // its full 0..1 stretch.
    knob->anchorMin[axis] = knob->anchorMax[axis] = reversed() ? 1.0f - n : n;
  }
}

void Slider::RegisterMethods(MethodTable& t) {
  t.Add("SetValue", &Slider::SetValue);
  t.Add("SetInteractable", &Slider::SetInteractable);
}

}  // namespace platform
