// Anchor and pivot arithmetic of UI rectangles, through the parent chain up to the canvas.
#include "platform/RectTransform.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"

namespace platform {

// Computes where UI rectangles land in canvas pixels by composing frames down the parent chain.
// WorldFrame asks ParentFrame for the enclosing frame, which calls WorldFrame on the nearest
// RectTransform above, until a root canvas or the default size ends the recursion; FrameIn then
// applies one level of anchors, pivot and scale. Nothing is cached, so every rect or WorldRect
// call walks the chain again and sees current field values.
Vec2 UiFrame::ToLocal(Vec2 canvas) const {
  Vec2 d = canvas - origin;
  // An axis scaled to zero cannot be inverted, so it maps to the pivot (0) instead of dividing by
  // zero.
  return {scale.x != 0.0f ? d.x / scale.x : 0.0f, scale.y != 0.0f ? d.y / scale.y : 0.0f};
}

UiFrame CanvasFrame(Vec2 size, Vec2 pivot) {
  UiFrame frame;
  // Origin and rectangle shift oppositely, so any pivot covers 0..size: 480 wide with pivot 0.5
  // gives origin 240 and local -240..240.
  frame.origin = pivot * size;
  frame.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  return frame;
}

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

RectTransform* RectTransform::parentRect() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* rt = p->GetComponent<RectTransform>()) return rt;
  return nullptr;
}

const Canvas* RectTransform::rootCanvasHere() const {
  const Canvas* canvas = gameObject()->GetComponent<Canvas>();
  return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

UiFrame RectTransform::ParentFrame() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent()) {
    // Tested before Canvas so that a RectTransform on the canvas object supplies the frame, with
    // its own pivot.
    if (auto* rt = p->GetComponent<RectTransform>()) return rt->WorldFrame();
    if (auto* canvas = p->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
      return CanvasFrame(canvas->referenceResolution);
  }
  return CanvasFrame(Canvas::kReferenceResolution);
}

UiFrame RectTransform::FrameIn(const UiFrame& parent) const {
  const Vec2 parentMin = parent.rect.min();
  const Vec2 parentSize = parent.rect.size();
  const Vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
  // The pivot sits at the point of the anchor span that the pivot names, moved by anchoredPosition.
  const Vec2 reference = parentMin + parentSize * glm::mix(anchorMin, anchorMax, pivot);
  const Vec2 scale2(transform().localScale.x, transform().localScale.y);
  UiFrame frame;
  frame.origin = parent.ToCanvas(reference + anchoredPosition);
  // Scale stays out of rect, so children anchor to the unscaled size.
  frame.scale = parent.scale * scale2;
  frame.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  return frame;
}

UiFrame RectTransform::WorldFrame() const {
  if (const Canvas* canvas = rootCanvasHere()) return CanvasFrame(canvas->referenceResolution, pivot);
  return FrameIn(ParentFrame());
}

UiRect RectTransform::rect() const { return WorldFrame().rect; }
UiRect RectTransform::WorldRect() const { return WorldFrame().World(); }

void RectTransform::SetSizeWithCurrentAnchors(UiAxis axis, float size) {
  const int i = axis == UiAxis::horizontal ? 0 : 1;
  const Vec2 parentSize = ParentFrame().rect.size();
  // Inverts the size formula in FrameIn: 200 wide in a 480 parent with anchors 0..1 stores -280.
  sizeDelta[i] = size - parentSize[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 position) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
  anchoredPosition = position;
}

void RectTransform::Stretch(float inset) {
  anchorMin = Vec2(0.0f);
  anchorMax = Vec2(1.0f);
  sizeDelta = Vec2(-2.0f * inset);
  // With inset 10, pivot 0 gives +10, 0.5 gives 0 and 1 gives -10.
  anchoredPosition = inset * (Vec2(1.0f) - 2.0f * pivot);  // keeps the inset whatever the pivot
}

}  // namespace platform
