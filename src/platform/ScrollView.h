// A scroll view: dragging moves its content inside the viewport; released, the content glides on
// (inertia, slowing by decelerationRate per second) and, when out of bounds, springs back to them
// (elastic, critically damped over `elasticity` seconds) or is held inside (clamped).
//
// Bounds compare the content rectangle with the viewport's; content smaller than the viewport
// rests where its pivot puts it (a list anchored at the top rests at the top). Motion runs on
// unscaled time in LateUpdate, so lists scroll in a paused game. Velocity is in the content's
// anchoredPosition units (canvas pixels at scale 1) per second.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/PointerTarget.h"
#include "platform/RectTransform.h"
#include "platform/Ref.h"

namespace platform {

enum class ScrollMovement : std::uint8_t { unrestricted, elastic, clamped };

class ScrollView : public ComponentT<ScrollView>, public PointerTarget {
 public:
  Ref<RectTransform> content{"content"};
  Ref<RectTransform> viewport{"viewport"};  // empty: this object's rectangle
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second

  ScrollView() = default;
  ScrollView(const ScrollView& original);  // settings only; motion and drags are not copied
  ScrollView& operator=(const ScrollView&) = delete;  // not reset in place

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = Vec2(0.0f); }
  bool isDragging() const { return dragging_; }

  // 0 shows the content's left/bottom end, 1 its right/top end. Setting it stops motion along
  // that axis.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position);

  // How far (canvas pixels) the content must move to be within bounds; zero when it is.
  Vec2 OutOfBounds() const { return BoundsOffset(Vec2(0.0f)); }

  bool HandlesDrag() const override { return true; }
  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void LateUpdate() override;
  void OnDisable() override;

  const char* TypeName() const override { return "ScrollView"; }

 private:
  UiRect ViewRect() const;
  UiRect ContentRect() const;
  // Canvas pixels per unit of the content's anchoredPosition.
  Vec2 ContentScale() const;
  // The offset that brings the content, moved by `delta` (canvas pixels), within bounds.
  Vec2 BoundsOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 anchoredPosition);
  void SetNormalizedAxis(int axis, float position);
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }

  Vec2 velocity_{0.0f};
  bool dragging_ = false;
  Vec2 pointerStart_{0.0f};
  Vec2 contentStart_{0.0f};
  Vec2 previousPosition_{0.0f};
  bool hasPrevious_ = false;
};

}  // namespace platform
