// Top-to-bottom layout of a UI element's children.
#include "platform/VerticalLayoutGroup.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/LayoutElement.h"
#include "platform/RectTransform.h"

namespace platform {

namespace {

// A disabled LayoutElement counts as none, so all its overrides, ignoreLayout included, stop
// applying.
const LayoutElement* ElementOf(const GameObject& child) {
  const auto* element = child.GetComponent<LayoutElement>();
  return element && element->enabled() ? element : nullptr;
}

// The child's RectTransform when the group places it.
RectTransform* LaidOut(const GameObject& child) {
  if (!child.activeSelf()) return nullptr;
  auto* rt = child.GetComponent<RectTransform>();
  if (!rt) return nullptr;
  const LayoutElement* element = ElementOf(child);
  return element && element->ignoreLayout ? nullptr : rt;
}

// HeightsOf keeps min <= preferred, which the shrinking in Rebuild relies on. `current` is the
// height the child has now, used when the group does not control heights.
struct Heights {
  float min;
  float preferred;
  float flexible;
  float current;
};

Heights HeightsOf(const GameObject& child, const RectTransform& rt) {
  const LayoutElement* element = ElementOf(child);
  Heights h{};
  h.current = rt.rect().height;
  // The preferred height comes from the element's override (negative means unset), else from a
  // nested enabled group, which measures its own children recursively, else from the current
  // rectangle.
  if (element && element->preferredHeight >= 0.0f) {
    h.preferred = element->preferredHeight;
  } else if (const auto* group = child.GetComponent<VerticalLayoutGroup>(); group && group->enabled()) {
    h.preferred = group->PreferredHeight();
  } else {
    h.preferred = h.current;
  }
  if (element && element->minHeight >= 0.0f) {
    h.min = element->minHeight;
    // The minimum wins over a smaller preference: preferred 30 with minimum 50 gives 50.
    h.preferred = std::max(h.preferred, h.min);
  } else {
    h.min = h.preferred;
  }
  h.flexible = element && element->flexibleHeight > 0.0f ? element->flexibleHeight : 0.0f;
  return h;
}

}  // namespace

VerticalLayoutGroup::Totals VerticalLayoutGroup::Measure() const {
  Totals totals;
  for (const auto& child : gameObject()->children()) {
    const RectTransform* rt = LaidOut(*child);
    if (!rt) continue;
    const Heights h = HeightsOf(*child, *rt);
    totals.min += h.min;
    totals.preferred += h.preferred;
    totals.flexible += h.flexible;
    ++totals.count;
  }
  // Gaps lie only between children: three with spacing 5 add 10. They go into both totals, so
  // their difference is purely what the children can give up.
  const float gaps = totals.count > 1 ? spacing * static_cast<float>(totals.count - 1) : 0.0f;
  totals.min += gaps;
  totals.preferred += gaps;
  return totals;
}

float VerticalLayoutGroup::PreferredHeight() const {
  return padding.top + padding.bottom + Measure().preferred;
}

float VerticalLayoutGroup::MinHeight() const { return padding.top + padding.bottom + Measure().min; }

void VerticalLayoutGroup::Rebuild() {
  auto* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) return;
  const Totals totals = Measure();
  // Resizing comes before the rectangle is read below, so the children are laid out in the new
  // height.
  if (fitContentHeight)
    rt->SetSizeWithCurrentAnchors(UiAxis::vertical, padding.top + padding.bottom + totals.preferred);

  const UiRect r = rt->rect();
  const float innerWidth = r.width - padding.left - padding.right;
  const float available = r.height - padding.top - padding.bottom;
  // Heights shrink from preferred towards minimum when space is short, and grow by share of the
  // leftover space when some children are flexible.
  float shrink = 1.0f;
  // With minimum 60, preferred 100 and 80 available, shrink is 0.5, and a child ranging from 20 to
  // 40 gets 30. Below the minimum it clamps to 0 and the children overflow. Equal totals are
  // handled apart to avoid dividing by zero.
  if (childControlHeight && available < totals.preferred)
    shrink = totals.preferred > totals.min ? Clamp01((available - totals.min) / (totals.preferred - totals.min)) : 0.0f;
  const float extra = childControlHeight && totals.flexible > 0.0f && available > totals.preferred
                          ? available - totals.preferred
                          : 0.0f;

  auto heightOf = [&](const Heights& h) {
    if (!childControlHeight) return h.current;
    if (shrink < 1.0f) return h.min + (h.preferred - h.min) * shrink;
    // Flexible children split the surplus by weight: 60 spare with weights 1 and 2 adds 20 and 40.
    // A positive `extra` implies a non-zero flexible total.
    return h.preferred + (extra > 0.0f ? extra * h.flexible / totals.flexible : 0.0f);
  };

  float used = 0.0f;
  for (const auto& child : gameObject()->children())
    if (const RectTransform* c = LaidOut(*child)) used += heightOf(HeightsOf(*child, *c));
  if (totals.count > 1) used += spacing * static_cast<float>(totals.count - 1);

  const Vec2 align = AnchorFraction(childAlignment);
  // Leftover space goes above the block according to the alignment: 100 available and 60 used
  // gives 0 for upper, 20 for middle and 40 for lower. An overflowing block starts at the top
  // padding.
  float cursor = padding.top + (used < available ? (available - used) * (1.0f - align.y) : 0.0f);
  for (const auto& child : gameObject()->children()) {
    RectTransform* c = LaidOut(*child);
    if (!c) continue;
    const Heights h = HeightsOf(*child, *c);
    const float height = heightOf(h);
    const LayoutElement* element = ElementOf(*child);
    // Read before the anchors and size are written below, since those writes change the rectangle.
    const float width = element && element->preferredWidth >= 0.0f ? element->preferredWidth : c->rect().width;

    c->anchorMin.y = c->anchorMax.y = 1.0f;
    c->sizeDelta.y = height;
    // The cursor runs down from the parent's top edge while y points up, hence the minus. Cursor
    // 10, height 40 and pivot 0.5 give -30.
    c->anchoredPosition.y = -(cursor + (1.0f - c->pivot.y) * height);
    if (childControlWidth) {
      c->anchorMin.x = 0.0f;
      c->anchorMax.x = 1.0f;
      c->sizeDelta.x = -(padding.left + padding.right);
      // Keeps the stretched child between the paddings for any pivot: left 10, right 30 and pivot
      // 0.5 give -10, the shift of the padded area's centre.
      c->anchoredPosition.x = padding.left - c->pivot.x * (padding.left + padding.right);
    } else {
      c->anchorMin.x = c->anchorMax.x = 0.0f;
      c->sizeDelta.x = width;
      c->anchoredPosition.x = padding.left + (innerWidth - width) * align.x + c->pivot.x * width;
    }
    cursor += height + spacing;
  }
}

}  // namespace platform
