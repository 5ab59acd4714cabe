// UI image: fill clamping and native size.
#include "platform/Image.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace platform {

// Limits the fill amount, sizes an element to its sprite through the RectTransform, and registers
// the fill setter by name.
void Image::SetFillAmount(float amount) {
  // NaN is tested first because comparisons with it are false, so a clamp may not remove it.
  fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount);
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite || !rt) return;
  rt->SetSizeWithCurrentAnchors(UiAxis::horizontal, sprite->rect.width);
  rt->SetSizeWithCurrentAnchors(UiAxis::vertical, sprite->rect.height);
}

void Image::RegisterMethods(MethodTable& t) { t.Add("SetFillAmount", &Image::SetFillAmount); }

}  // namespace platform
