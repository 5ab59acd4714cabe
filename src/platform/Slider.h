// A slider: a value between a minimum and a maximum (optionally whole numbers), set by code or by
// pressing and dragging along the slider's rectangle; it positions an optional fill and handle.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/MessageBinding.h"
#include "platform/RectTransform.h"
#include "platform/Selectable.h"

namespace platform {

enum class SliderDirection : std::uint8_t { leftToRight, rightToLeft, bottomToTop, topToBottom };

class Slider : public ComponentT<Slider, Selectable> {
 public:
  SliderDirection direction = SliderDirection::leftToRight;
  // Anchored to show the value: the fill spans from the start to the value, the handle sits at it.
  Ref<RectTransform> fillRect{"fillRect"};
  Ref<RectTransform> handleRect{"handleRect"};
  // Sent when the value changes; a binding without an argument receives the new value (float).
  std::vector<MessageBinding> onValueChanged;
  UiListeners<float> valueListeners;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  float value() const { return value_; }
  // 0 at the minimum, 1 at the maximum (0 when they are equal).
  float normalizedValue() const;

  // The value is clamped to the range (and rounded for whole numbers); NaN is ignored.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  void SetNormalizedValue(float normalized);
  // Changing the range or rounding re-clamps the value (and notifies when that changes it).
  void SetRange(float minValue, float maxValue);
  void SetWholeNumbers(bool wholeNumbers);

  bool HandlesDrag() const override { return true; }
  bool DragsAtOnce() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEnable() override;

  static void RegisterMethods(MethodTable& t);
  const char* TypeName() const override { return "Slider"; }

 private:
  void Set(float value, bool notify);
  float Constrain(float value) const;
  void SetFromPointer(Vec2 canvasPoint);
  void UpdateVisuals();
  bool horizontal() const {
    return direction == SliderDirection::leftToRight || direction == SliderDirection::rightToLeft;
  }
  bool reversed() const {
    return direction == SliderDirection::rightToLeft || direction == SliderDirection::topToBottom;
  }

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
};

}  // namespace platform
